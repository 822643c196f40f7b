#include "imageprocessing/decoration/RVBorderConfig.h"

#include "imageprocessing/framework/RVParameterDescriptionMaker.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QObject>
#include <QSharedData>

class RVBorderConfigImpl : public QSharedData
{
public:
    RVBorderConfigImpl(const QColor &theColor, int theWidth, bool theEnabledFlag)
        : myColor(theColor)
        , myWidth(theWidth)
        , myEnabled(theEnabledFlag)
    {
    }

    QColor myColor;
    int myWidth;
    bool myEnabled;
};

namespace {
const QString WIDTH_PARAMETER = QStringLiteral("Width");
const QString COLOR_PARAMETER = QStringLiteral("Color");

// Function-local, so that borders made during other libraries' static set-up share it too.
const QSharedDataPointer<RVBorderConfigImpl> &noBorderData()
{
    static const QSharedDataPointer<RVBorderConfigImpl> data(new RVBorderConfigImpl(QColor(0, 0, 0, 255), -1, false));
    return data;
}
} // namespace

const RVBorderConfig RVBorderConfig::NoBorder;

RVBorderConfig::RVBorderConfig()
    : d(noBorderData())
{
}

RVBorderConfig::RVBorderConfig(const QColor &theColor, int theWidth, bool theEnabledFlag)
    : d(new RVBorderConfigImpl(theColor, theWidth, theEnabledFlag))
{
}

RVBorderConfig::RVBorderConfig(const QDomElement &theElement)
    : d(new RVBorderConfigImpl(QColor(), -1, false))
{
    if (theElement.isNull())
        return;
    d->myWidth = RVXMLParser::intAttribute(theElement, QStringLiteral("width"), -1);
    d->myColor = RVXMLParser::colorAttribute(theElement, QStringLiteral("color"), QColor(Qt::transparent));
    d->myEnabled = RVXMLParser::boolAttribute(theElement, QStringLiteral("enabled"), d->myWidth >= 0);
}

RVBorderConfig::RVBorderConfig(const RVParameterDescriptionContainer &theContainer)
    : d(new RVBorderConfigImpl(theContainer.value(COLOR_PARAMETER).value<QColor>(),
                               theContainer.value(WIDTH_PARAMETER).toInt(), theContainer.checked()))
{
}

RVBorderConfig::RVBorderConfig(const RVBorderConfig &theOther) = default;
RVBorderConfig &RVBorderConfig::operator=(const RVBorderConfig &theOther) = default;
RVBorderConfig::~RVBorderConfig() = default;

QColor RVBorderConfig::color() const
{
    return d->myColor;
}

int RVBorderConfig::width() const
{
    return d->myWidth;
}

bool RVBorderConfig::enabled() const
{
    return d->myEnabled;
}

void RVBorderConfig::setColor(const QColor &theColor)
{
    d->myColor = theColor;
}

void RVBorderConfig::setWidth(int theWidth)
{
    d->myWidth = theWidth;
}

void RVBorderConfig::setIsEnabled(bool theEnabledFlag)
{
    d->myEnabled = theEnabledFlag;
}

bool RVBorderConfig::operator==(const RVBorderConfig &theOther) const
{
    return d == theOther.d ||
        (d->myWidth == theOther.d->myWidth && d->myColor == theOther.d->myColor &&
         d->myEnabled == theOther.d->myEnabled);
}

bool RVBorderConfig::operator!=(const RVBorderConfig &theOther) const
{
    return !(*this == theOther);
}

RVBorderConfig RVBorderConfig::createFromXML(const QDomElement &theElement)
{
    return theElement.isNull() ? NoBorder : RVBorderConfig(theElement);
}

QDomElement RVBorderConfig::buildXML(QDomElement &theParent) const
{
    QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("border"));
    RVXMLBuilder::addAttribute(element, QStringLiteral("width"), d->myWidth);
    RVXMLBuilder::addAttribute(element, QStringLiteral("color"), d->myColor.name());
    RVXMLBuilder::addAttribute(element, QStringLiteral("enabled"), int(d->myEnabled));
    return element;
}

RVBorderConfig RVBorderConfig::createFromPQD(const QDomElement &theElement)
{
    const int width = RVXMLParser::intAttribute(theElement, QStringLiteral("sizeborder"), 0);
    if (!RVXMLParser::boolAttribute(theElement, QStringLiteral("borderenabled"), width > 0))
        return NoBorder;
    return RVBorderConfig(RVXMLParser::colorAttribute(theElement, QStringLiteral("colorborder"), Qt::transparent),
                          width, true);
}

void RVBorderConfig::toPQD(QDomElement &theElement) const
{
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("sizeborder"), d->myWidth);
    if (d->myColor.isValid())
        RVXMLBuilder::addAttribute(theElement, QStringLiteral("colorborder"), d->myColor.name());
    RVXMLBuilder::addAttribute(theElement, QStringLiteral("borderenabled"), int(d->myEnabled));
}

RVParameterDescriptionContainer RVBorderConfig::parameters() const
{
    RVParameterDescriptionContainer container(QStringLiteral("RVBorderConfig"));
    container.setCheckable(true);
    container.setChecked(d->myEnabled);

    QSharedPointer<RVParameterDescriptionNumber> width =
        RVParameterDescriptionMaker::number(WIDTH_PARAMETER, QObject::tr("Breite"), 4, 0.0, 1000.0);
    width->setValue(d->myWidth);
    width->setUserVisibleRange(0.0, 100.0);
    width->setUIUnit(QStringLiteral("mm"));
    container.add(width);

    QSharedPointer<RVParameterDescription> color =
        RVParameterDescriptionMaker::plain(COLOR_PARAMETER, QObject::tr("Farbe"), QColor(Qt::red));
    color->setValue(d->myColor);
    container.add(color);
    return container;
}
