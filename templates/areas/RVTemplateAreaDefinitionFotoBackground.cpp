/*
 * Extends the photo area with one more value, the background position, and carries it through
 * construction, XML, cloning and comparison. Each step lets the base class handle the photo first
 * and then adds the position. Reading and writing go through two static functions, so the map
 * background can store the same attribute without deriving from this class.
 */
#include "templates/areas/RVTemplateAreaDefinitionFotoBackground.h"

#include "xml/dom/RVXMLParser.h"

namespace {
// Used for both reading and writing; under another name, stored positions would no longer be found
// and would fall back to the default.
const QString POSITION_ATTRIBUTE = QStringLiteral("backgroundPosition");
} // namespace

// A background takes no passe-partout and no film strip: the base gets an empty name and a default
// strip configuration. The false is theNoFoto, so a valid photo is kept.
RVTemplateAreaDefinitionFotoBackground::RVTemplateAreaDefinitionFotoBackground(
    const RVAreaDescription &theDescription, const QPointF &theImageTopLeft, double theZoomFactor, bool theUseABK,
    const RVFoto &theFoto, RVImageBackgroundPosition thePosition, RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinitionFotoAbstract(theDescription, theImageTopLeft, theZoomFactor, theUseABK, theFoto,
                                           QString(), theConstraint, false, 0, RVVideoStripConfig())
    , myBackgroundPosition(thePosition)
{
}

RVTemplateAreaDefinitionFotoBackground::RVTemplateAreaDefinitionFotoBackground(const QDomElement &theElement,
                                                                               const QSizeF &theTotalSize)
    : RVTemplateAreaDefinitionFotoAbstract(theElement, theTotalSize)
    , myBackgroundPosition(readBackgroundPosition(theElement))
{
}

RVTemplateAreaDefinitionFotoBackground::RVTemplateAreaDefinitionFotoBackground(
    const RVTemplateAreaDefinitionFotoBackground &theSource, RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinitionFotoAbstract(theSource, theRule)
    , myBackgroundPosition(theSource.myBackgroundPosition)
{
}

QDomElement RVTemplateAreaDefinitionFotoBackground::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    // The base creates the element. QDomElement is a handle to a shared node, so the attribute set
    // afterwards lands in the same node.
    QDomElement element = RVTemplateAreaDefinitionFotoAbstract::buildXML(theParent, theSize);
    writeBackgroundPosition(element, myBackgroundPosition);
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionFotoBackground::clone(RVTemplateMirrorRule theRule) const
{
    // The caller owns the new area.
    return new RVTemplateAreaDefinitionFotoBackground(*this, theRule);
}

// Chosen by the static type of the operands: it does not override the base operator, so comparing
// through base references leaves the position out.
bool RVTemplateAreaDefinitionFotoBackground::operator==(const RVTemplateAreaDefinitionFotoBackground &theOther) const
{
    return RVTemplateAreaDefinitionFotoAbstract::operator==(theOther) &&
        myBackgroundPosition == theOther.myBackgroundPosition;
}

RVImageBackgroundPosition RVTemplateAreaDefinitionFotoBackground::readBackgroundPosition(const QDomElement &theElement)
{
    // The number is cast straight to the enum, so the enum's numeric values are part of the stored
    // format and must not be renumbered.
    return RVImageBackgroundPosition(
        RVXMLParser::intAttribute(theElement, POSITION_ATTRIBUTE, BACKGROUND_POSITION_LEFT_OR_TOP));
}

void RVTemplateAreaDefinitionFotoBackground::writeBackgroundPosition(QDomElement &theElement,
                                                                     RVImageBackgroundPosition thePosition)
{
    theElement.setAttribute(POSITION_ATTRIBUTE, int(thePosition));
}
