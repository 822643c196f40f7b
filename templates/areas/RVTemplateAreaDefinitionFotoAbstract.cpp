/*
 * Keeps what photo areas share: the reference to a photo, its crop and zoom, a passepartout name
 * and a video strip configuration. The photo is stored as text, and foto() builds an object from
 * it on each call. In XML these values sit in an image child of the area element. That child is
 * written in full when there is a photo, with the passepartout alone when there is only that, and
 * not at all when there is neither.
 */
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"

#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "modelbase/decorations/RVDecorationRegistry.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <QLocale>

#include <cmath>

namespace {
const QString IMAGE_TAG = QStringLiteral("image");
const QString FADING_ATTRIBUTE = QStringLiteral("fading");
const QString FILE_NAME_ATTRIBUTE = QStringLiteral("fileName");
const QString ZOOM_ATTRIBUTE = QStringLiteral("zoomFactor");
const QString LEFT_ATTRIBUTE = QStringLiteral("left");
const QString TOP_ATTRIBUTE = QStringLiteral("top");
const QString ABK_ATTRIBUTE = QStringLiteral("useABK");
const QString FILE_SCHEME = QStringLiteral("file://");
// Absorbs rounding noise in calculated offsets; it is far too small to cover the rounding to whole
// numbers done by buildXML().
const double TOP_LEFT_TOLERANCE = 1e-12;
} // namespace

RVTemplateAreaDefinitionFotoAbstract::RVTemplateAreaDefinitionFotoAbstract(
    const RVAreaDescription &theDescription, const QPointF &theImageTopLeft, double theZoomFactor, bool theUseABK,
    const RVFoto &theFoto, const QString &thePassepartout, RVAreaPositioningConstraint theConstraint, bool theNoFoto,
    RVTemplateAreaDefinitionCreationRules theCreationRule, const RVVideoStripConfig &theVideoStrip)
    : RVTemplateAreaDefinition(theDescription, theConstraint, theCreationRule)
    , myImageTopLeft(theImageTopLeft)
    , myImageZoomFactor(theZoomFactor)
    , myUseABK(theUseABK ? TRI_TRUE : TRI_FALSE)
    , myPassepartout(thePassepartout)
{
    // Without a usable photo the reference stays null, which makes buildXML() leave out crop, zoom
    // and strip as well.
    if (theFoto.isValid() && !theNoFoto) {
        myFotoReference = theFoto.url().toString();
        myVideoStripConfig = theVideoStrip;
    }
}

// Sets neither myUseABK nor myVideoStripConfig; both keep their initial values.
RVTemplateAreaDefinitionFotoAbstract::RVTemplateAreaDefinitionFotoAbstract(
    const RVRotatedRect &theRect, bool theResizable, const RVAreaDecoration &theDecoration,
    RVAreaPositioningConstraint theConstraint, RVImageFXs theImageFXs, const QString &thePassepartout,
    const QSizeF &theSize, const QString &theFotoReference, const QPointF &theImageTopLeft, double theZoomFactor,
    RVTemplateAreaDefinitionCreationRules theCreationRule)
    : RVTemplateAreaDefinition(theRect, theResizable, theDecoration, theConstraint, theImageFXs, theSize,
                               theCreationRule, QString())
    , myFotoReference(theFotoReference)
    , myImageTopLeft(theImageTopLeft)
    , myImageZoomFactor(theZoomFactor)
    , myPassepartout(thePassepartout)
{
}

RVTemplateAreaDefinitionFotoAbstract::RVTemplateAreaDefinitionFotoAbstract(const QDomElement &theElement,
                                                                           const QSizeF &theTotalSize)
    : RVTemplateAreaDefinition(theElement, theTotalSize)
    , myPassepartout(presentAttribute(theElement, FADING_ATTRIBUTE))
{
    const QDomElement image = theElement.firstChildElement(IMAGE_TAG);
    // Without an image child the passepartout named on the area element itself remains in force.
    if (image.isNull())
        return;
    // The image child takes precedence even when it has no fading attribute: the name from the
    // area element is then replaced by an empty one.
    myPassepartout = presentAttribute(image, FADING_ATTRIBUTE);
    myFotoReference = RVXMLParser::attribute(image, FILE_NAME_ATTRIBUTE, QString());
    // An image child may carry a passepartout only, as buildXML() writes it for areas without a
    // photo; crop, zoom and strip then keep their initial values.
    if (myFotoReference.isEmpty())
        return;
    // A missing attribute falls back to the text for TRI_UNDEFINED, so that present and missing
    // values pass through the same decoding.
    myUseABK = EnumHelper::decodeTriState(
        RVXMLParser::attribute(image, ABK_ATTRIBUTE, EnumHelper::encodeExclusiveTriState(TRI_UNDEFINED)));
    myImageZoomFactor = RVXMLParser::doubleAttribute(image, ZOOM_ATTRIBUTE, 1);
    myImageTopLeft = QPointF(RVXMLParser::doubleAttribute(image, LEFT_ATTRIBUTE, 0),
                             RVXMLParser::doubleAttribute(image, TOP_ATTRIBUTE, 0));
    // foto() works from myFotoReference, so the reference must be assigned before this call. The
    // photo's parent in the registry is then used as the video for the strip.
    const RVFoto video = RVFotoParentChildRelationshipRegistry::instance()->parent(foto(), RELATIONSHIP_ANY);
    myVideoStripConfig = RVVideoStripConfig(image, video);
}

// The crop offset is copied as it is, whatever the rule; only the base data is mirrored.
RVTemplateAreaDefinitionFotoAbstract::RVTemplateAreaDefinitionFotoAbstract(
    const RVTemplateAreaDefinitionFotoAbstract &theSource, RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinition(theSource, theRule)
    , myFotoReference(theSource.myFotoReference)
    , myImageTopLeft(theSource.myImageTopLeft)
    , myImageZoomFactor(theSource.myImageZoomFactor)
    , myUseABK(theSource.myUseABK)
    , myPassepartout(theSource.myPassepartout)
    , myVideoStripConfig(theSource.myVideoStripConfig)
{
}

QDomElement RVTemplateAreaDefinitionFotoAbstract::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinition::buildXML(theParent, theSize);
    if (!myFotoReference.isEmpty()) {
        QDomElement image = createImageElement(element);
        image.setAttribute(FILE_NAME_ATTRIBUTE, myFotoReference);
        // The shortest text that still identifies the exact double, so 0.1 is written as "0.1".
        // This matters because operator== compares zoom factors without tolerance.
        image.setAttribute(ZOOM_ATTRIBUTE, QString::number(myImageZoomFactor, 'g', QLocale::FloatingPointShortest));
        // Offsets are stored as whole numbers: 10.4 is written as 10. An area read back from that
        // differs by 0.4 and is not equal to the one written.
        image.setAttribute(LEFT_ATTRIBUTE, roundHalfUp(myImageTopLeft.x()));
        image.setAttribute(TOP_ATTRIBUTE, roundHalfUp(myImageTopLeft.y()));
        image.setAttribute(ABK_ATTRIBUTE, EnumHelper::encodeExclusiveTriState(myUseABK));
        addPassepartoutToXML(image);
        myVideoStripConfig.toXML(image);
    } else if (!myPassepartout.isEmpty()) {
        QDomElement image = createImageElement(element);
        addPassepartoutToXML(image);
    }
    return element;
}

// A null string removes the passepartout; an empty one counts as set for hasPassepartout() but is
// not written to XML.
void RVTemplateAreaDefinitionFotoAbstract::setPassepartout(const QString &theName)
{
    myPassepartout = theName;
}

bool RVTemplateAreaDefinitionFotoAbstract::hasPassepartout() const
{
    return !myPassepartout.isNull();
}

QString RVTemplateAreaDefinitionFotoAbstract::passepartout() const
{
    return myPassepartout;
}

RVDecorationPassepartout *RVTemplateAreaDefinitionFotoAbstract::passepartoutAsObject() const
{
    if (!hasPassepartout())
        return nullptr;
    // An empty name passes the check above and is looked up like any other.
    return RVDecorationRegistry::instance()->findPassepartout(myPassepartout);
}

RVFoto RVTemplateAreaDefinitionFotoAbstract::foto() const
{
    QString path = myFotoReference;
    if (path.startsWith(FILE_SCHEME, Qt::CaseInsensitive))
        path.remove(0, FILE_SCHEME.size());
    return fotoOfFile(path);
}

// An empty path gives a default-constructed photo; whether the file exists is not checked here.
RVFoto RVTemplateAreaDefinitionFotoAbstract::fotoOfFile(const QString &thePath)
{
    if (thePath.isEmpty())
        return RVFoto();
    return RVFoto(RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0));
}

void RVTemplateAreaDefinitionFotoAbstract::addPassepartoutToXML(QDomElement &theElement) const
{
    // Leaving the attribute out loses nothing, since a missing one is read as the same empty name.
    if (!myPassepartout.isEmpty())
        theElement.setAttribute(FADING_ATTRIBUTE, myPassepartout);
}

QDomElement RVTemplateAreaDefinitionFotoAbstract::createImageElement(QDomElement &theArea)
{
    return RVXMLBuilder::buildDomElement(theArea, IMAGE_TAG);
}

// Offsets may differ by up to 1e-12 on each axis, while reference and zoom factor must match
// exactly. A null and an empty passepartout are equal here, as QString does not tell them apart in
// comparisons.
bool RVTemplateAreaDefinitionFotoAbstract::operator==(const RVTemplateAreaDefinitionFotoAbstract &theOther) const
{
    return RVTemplateAreaDefinition::operator==(theOther) && myFotoReference == theOther.myFotoReference &&
        myImageZoomFactor == theOther.myImageZoomFactor &&
        std::abs(myImageTopLeft.x() - theOther.myImageTopLeft.x()) <= TOP_LEFT_TOLERANCE &&
        std::abs(myImageTopLeft.y() - theOther.myImageTopLeft.y()) <= TOP_LEFT_TOLERANCE &&
        myPassepartout == theOther.myPassepartout;
}
