/*
 * Holds border, shadow and alpha in a shared data block and moves them to and from the two stored
 * forms. Copies share the block until one is changed: in a non-const method, access through d
 * detaches first, so the other copies keep their values. Alpha is read and written here, while
 * border and shadow are left to their own classes. Two merge methods combine decorations, one
 * letting the other win, the other only filling gaps.
 */
#include "modelbase/areas/RVAreaDecoration.h"

#include "modelbase/errors/RVModelLoaderError.h"
#include "xml/dom/RVXMLParser.h"

#include <QCoreApplication>
#include <QSharedData>

namespace {

// Used only for reading; the elements are written by the buildXML() of border and shadow, so these
// names must match what those write.
const QString STR_BORDER = QStringLiteral("border");
const QString STR_SHADOW = QStringLiteral("shadow");
const QString STR_ALPHA = QStringLiteral("alpha");

} // namespace

class RVAreaDecorationImpl : public QSharedData
{
public:
    RVAreaDecorationImpl() = default;
    RVAreaDecorationImpl(const RVBorderConfig &theBorder, const RVShadowConfig &theShadow, double theAlpha)
        : myBorder(theBorder)
        , myShadow(theShadow)
        , myAlpha(theAlpha)
    {
    }
    // QSharedDataPointer uses this copy when it detaches, so a new field has to be copyable, and
    // has to be added to operator== as well.
    RVAreaDecorationImpl(const RVAreaDecorationImpl &theOther) = default;
    virtual ~RVAreaDecorationImpl() = default;

    RVBorderConfig myBorder;
    RVShadowConfig myShadow;
    double myAlpha = 1.0;
};

RVAreaDecoration::RVAreaDecoration()
    : d(new RVAreaDecorationImpl)
{
}

RVAreaDecoration::RVAreaDecoration(const RVBorderConfig &theBorder, const RVShadowConfig &theShadow, double theAlpha)
    : d(new RVAreaDecorationImpl(theBorder, theShadow, theAlpha))
{
}

RVAreaDecoration::RVAreaDecoration(const RVAreaDecoration &theOther) = default;
RVAreaDecoration &RVAreaDecoration::operator=(const RVAreaDecoration &theOther) = default;
RVAreaDecoration::~RVAreaDecoration() = default;

// Two copies that still share a block are equal without comparing values; QSharedDataPointer
// compares the pointers.
bool RVAreaDecoration::operator==(const RVAreaDecoration &theOther) const
{
    return d == theOther.d ||
        (d->myBorder == theOther.d->myBorder && d->myShadow == theOther.d->myShadow &&
         d->myAlpha == theOther.d->myAlpha);
}

RVBorderConfig RVAreaDecoration::borderConfig() const
{
    return d->myBorder;
}

RVShadowConfig RVAreaDecoration::shadowConfig() const
{
    return d->myShadow;
}

double RVAreaDecoration::alpha() const
{
    return d->myAlpha;
}

void RVAreaDecoration::setBorderConfig(const RVBorderConfig &theBorder)
{
    d->myBorder = theBorder;
}

void RVAreaDecoration::setShadowConfig(const RVShadowConfig &theShadow)
{
    d->myShadow = theShadow;
}

void RVAreaDecoration::setAlpha(double theAlpha)
{
    d->myAlpha = theAlpha;
}

void RVAreaDecoration::disableBorder()
{
    d->myBorder.setIsEnabled(false);
}

void RVAreaDecoration::disableShadow()
{
    d->myShadow.setEnabled(false);
}

// An other with border and shadow switched off still overwrites alpha: 0.5 here and 1.0 there
// gives 1.0.
void RVAreaDecoration::updateWith(const RVAreaDecoration &theOther)
{
    if (theOther.d->myShadow.enabled())
        d->myShadow = theOther.d->myShadow;
    if (theOther.d->myBorder.enabled())
        d->myBorder = theOther.d->myBorder;
    d->myAlpha = theOther.d->myAlpha;
}

// Supplies starting values for a border or shadow that may be switched on later, without changing
// what is visible now.
void RVAreaDecoration::fillUpWith(const RVAreaDecoration &theOther, bool theFillBorder, bool theFillShadow)
{
    if (!d->myShadow.enabled() && theFillShadow) {
        d->myShadow = theOther.d->myShadow;
        // The copy brings the other's enabled state along, so it is cleared afterwards; before the
        // copy it would have no effect.
        d->myShadow.setEnabled(false);
    }
    if (!d->myBorder.enabled() && theFillBorder) {
        d->myBorder = theOther.d->myBorder;
        d->myBorder.setIsEnabled(false);
    }
    // Only an exact 0.0 counts as not set; 0.01 stays. No flag governs this step.
    if (d->myAlpha == 0.0)
        d->myAlpha = theOther.d->myAlpha;
}

void RVAreaDecoration::toXml(QDomElement &theElement) const
{
    theElement.setAttribute(STR_ALPHA, d->myAlpha);
    d->myBorder.buildXML(theElement);
    d->myShadow.buildXML(theElement);
}

RVAreaDecoration RVAreaDecoration::createFromXml(const QDomElement &theElement)
{
    const double alpha = RVXMLParser::doubleAttribute(theElement, STR_ALPHA, 1.0);
    const RVShadowConfig shadow = RVShadowConfig::createFromXML(theElement.firstChildElement(STR_SHADOW));
    const RVBorderConfig border = RVBorderConfig::createFromXML(theElement.firstChildElement(STR_BORDER));
    return RVAreaDecoration(border, shadow, alpha);
}

void RVAreaDecoration::toPqd(QDomElement &theElement) const
{
    theElement.setAttribute(STR_ALPHA, d->myAlpha);
    d->myBorder.toPQD(theElement);
    d->myShadow.toPQD(theElement);
}

// Shadow and border get the whole element, not a child as in createFromXml(), because this form
// keeps their values as attributes of the area itself.
RVAreaDecoration RVAreaDecoration::createFromPqd(const QDomElement &theElement, RVModelLoaderError *theErrors,
                                                 const QSizeF &theAreaSize)
{
    const double alpha = RVXMLParser::doubleAttribute(theElement, STR_ALPHA, 1.0);
    // An output of the shadow reader; it starts as false so that no warning appears unless a
    // conversion is reported.
    bool converted = false;
    const RVShadowConfig shadow = RVShadowConfig::createFromPQD(theElement, converted, theAreaSize);
    const RVBorderConfig border = RVBorderConfig::createFromPQD(theElement);
    // Without theErrors the converted shadow is still used, just with no message.
    if (converted && theErrors)
        theErrors->recordWarning(QCoreApplication::translate(
            "RVAreaDecoration",
            "Die Darstellung der Schatten hat sich geändert. Bitte überprüfen Sie die Schatten im Produkt."));
    return RVAreaDecoration(border, shadow, alpha);
}
