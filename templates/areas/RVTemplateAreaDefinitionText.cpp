/*
 * Holds a text area's default text, colour, outline and format, and converts them to and from XML.
 * In memory the default text belongs to the one scale ourFontScale; the XML constructor converts
 * to it and buildXML() records it. Values equal to what the reader assumes for a missing attribute
 * may be left out when writing, so the defaults on both sides have to stay in step. Geometry and
 * mirroring are handled by the base class.
 */
#include "templates/areas/RVTemplateAreaDefinitionText.h"

#include "core/geometry/RV254DPI.h"
#include "xml/dom/RVXMLParser.h"

#include <QLocale>

namespace {
// The constructor that reads and buildXML() share these names; changing one makes the attribute in
// existing templates go unread.
const QString DEFAULT_TEXT_ATTRIBUTE = QStringLiteral("defaulttext");
const QString FONT_SCALE_ATTRIBUTE = QStringLiteral("vkh34fontsize");
const QString BACKGROUND_ATTRIBUTE = QStringLiteral("backgroundcolor");
const QString CHANGES_ATTRIBUTE = QStringLiteral("textFormatChanges");
const QString OUTLINE_TAG = QStringLiteral("outline");
/// The scale of templates written before the scale was recorded.
const double OLD_FONT_SCALE = 2.65;
} // namespace

// The text format keeps its default and no property is marked as changed; the same holds for the
// next constructor.
RVTemplateAreaDefinitionText::RVTemplateAreaDefinitionText(const RVAreaDescription &theDescription,
                                                           const QColor &theBackgroundColor,
                                                           const RVOutlineConfig &theOutline,
                                                           const QString &theDefaultText,
                                                           RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinition(theDescription, theConstraint, 0)
    , myDefaultText(theDefaultText)
    , myBackgroundColor(theBackgroundColor)
    , myOutline(theOutline)
{
}

RVTemplateAreaDefinitionText::RVTemplateAreaDefinitionText(const RVRotatedRect &theRect, bool theResizable,
                                                           const RVAreaDecoration &theDecoration,
                                                           RVAreaPositioningConstraint theConstraint,
                                                           RVImageFXs theImageFXs, const QString &theDefaultText,
                                                           const QColor &theBackgroundColor,
                                                           const RVOutlineConfig &theOutline, const QSizeF &theSize)
    : RVTemplateAreaDefinition(theRect, theResizable, theDecoration, theConstraint, theImageFXs, theSize, 0, QString())
    , myDefaultText(theDefaultText)
    , myBackgroundColor(theBackgroundColor)
    , myOutline(theOutline)
{
}

// Default text and outline also start at their defaults here. A text set later with
// setDefaultText() is stored as it is, so its point sizes must already fit ourFontScale.
RVTemplateAreaDefinitionText::RVTemplateAreaDefinitionText(const RVRotatedRect &theRect, bool theResizable,
                                                           RVAreaPositioningConstraint theConstraint,
                                                           const QString &theName, const RVTextFormat &theFormat,
                                                           RVTextFormatChanges theChanges)
    : RVTemplateAreaDefinition(theRect, theResizable, RVAreaDecoration(), theConstraint, IMAGE_FX_NONE, QSizeF(-1, -1),
                               0, theName)
    , myTextFormat(theFormat)
    , myTextFormatChanges(theChanges)
{
}

RVTemplateAreaDefinitionText::RVTemplateAreaDefinitionText(const QDomElement &theElement, const QSizeF &theTotalSize)
    : RVTemplateAreaDefinition(theElement, theTotalSize)
{
    // An element without the attribute gets the old scale, which gives a factor of 2.65 / 2.36,
    // about 1.123: a size of 20 becomes about 22.5. An element that records 2.36 gets the factor 1
    // and keeps its sizes.
    const double scale = RVXMLParser::doubleAttribute(theElement, FONT_SCALE_ATTRIBUTE, OLD_FONT_SCALE);
    myDefaultText = RV254DPI::multiplyFontSizes(RVXMLParser::attribute(theElement, DEFAULT_TEXT_ATTRIBUTE, QString()),
                                                scale / ourFontScale);
    myBackgroundColor = RVXMLParser::colorAttribute(theElement, BACKGROUND_ATTRIBUTE, QColor(Qt::transparent));
    // Without an outline child the configuration is built from a null element; buildXML() leaves
    // the child out for a disabled outline.
    myOutline = RVOutlineConfig(theElement.firstChildElement(OUTLINE_TAG));
    myTextFormat.read(theElement);
    // The fallback is the encoded word for no changes, so a missing attribute passes through the
    // same decoder as a written one.
    myTextFormatChanges = EnumHelper::decodeTextFormatChanges(RVXMLParser::attribute(
        theElement, CHANGES_ATTRIBUTE, EnumHelper::encodeExclusiveTextFormatChanges(TEXT_FORMAT_CHANGE_NONE)));
}

// All text properties are copied as they are; the mirror rule affects only what the base class
// holds.
RVTemplateAreaDefinitionText::RVTemplateAreaDefinitionText(const RVTemplateAreaDefinitionText &theSource,
                                                           RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource, theRule)
    , myDefaultText(theSource.myDefaultText)
    , myBackgroundColor(theSource.myBackgroundColor)
    , myOutline(theSource.myOutline)
    , myTextFormat(theSource.myTextFormat)
    , myTextFormatChanges(theSource.myTextFormatChanges)
{
}

QDomElement RVTemplateAreaDefinitionText::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinition::buildXML(theParent, theSize);
    element.setAttribute(DEFAULT_TEXT_ATTRIBUTE, myDefaultText);
    // The shortest form that reads back as the same double is written, here 2.36, so the next
    // reading divides equal numbers and gets exactly 1.
    element.setAttribute(FONT_SCALE_ATTRIBUTE, QString::number(ourFontScale, 'g', QLocale::FloatingPointShortest));
    // Invalid and fully transparent colours are not written. The reader takes a missing attribute
    // as transparent, so an invalid colour comes back as transparent too.
    if (myBackgroundColor.isValid() && myBackgroundColor != QColor(Qt::transparent))
        element.setAttribute(BACKGROUND_ATTRIBUTE, myBackgroundColor.name());
    if (myOutline.enabled())
        myOutline.buildXML(element);
    myTextFormat.write(element);
    // Written even when nothing is marked as changed, unlike the background and the outline.
    element.setAttribute(CHANGES_ATTRIBUTE, EnumHelper::encodeTextFormatChanges(myTextFormatChanges));
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionText::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionText(*this, theRule);
}

bool RVTemplateAreaDefinitionText::operator==(const RVTemplateAreaDefinitionText &theOther) const
{
    // The texts can be compared directly because both sides hold their sizes in the same scale.
    return RVTemplateAreaDefinition::operator==(theOther) && myDefaultText == theOther.myDefaultText &&
        myBackgroundColor == theOther.myBackgroundColor && myOutline == theOther.myOutline &&
        myTextFormat == theOther.myTextFormat && myTextFormatChanges == theOther.myTextFormatChanges;
}
