/*
 * Adds a video handle to the photo area, which itself shows the code picture. The video travels
 * through XML as a local path in one attribute and is turned back into a handle by the base's
 * fotoOfFile(). The code picture is not generated here; it has to be passed in or read as the
 * area's photo.
 */
#include "templates/areas/RVTemplateAreaDefinitionQRCode.h"

#include "xml/dom/RVXMLParser.h"

namespace {
const QString VIDEO_ATTRIBUTE = QStringLiteral("video");
} // namespace

// theVideo is kept as passed, valid or not; buildXML() does the checking.
RVTemplateAreaDefinitionQRCode::RVTemplateAreaDefinitionQRCode(const RVAreaDescription &theDescription,
                                                               const QPointF &theImageTopLeft, double theZoomFactor,
                                                               bool theUseABK, const RVFoto &theFoto,
                                                               const RVFoto &theVideo,
                                                               RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinitionFotoAbstract(theDescription, theImageTopLeft, theZoomFactor, theUseABK, theFoto,
                                           QString(), theConstraint, false, 0, RVVideoStripConfig())
    , myVideo(theVideo)
{
}

// Without the attribute the path is empty, and fotoOfFile() then gives a null video.
RVTemplateAreaDefinitionQRCode::RVTemplateAreaDefinitionQRCode(const QDomElement &theElement,
                                                               const QSizeF &theTotalSize)
    : RVTemplateAreaDefinitionFotoAbstract(theElement, theTotalSize)
    , myVideo(fotoOfFile(RVXMLParser::attribute(theElement, VIDEO_ATTRIBUTE, QString())))
{
}

RVTemplateAreaDefinitionQRCode::RVTemplateAreaDefinitionQRCode(const RVTemplateAreaDefinitionQRCode &theSource,
                                                               RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinitionFotoAbstract(theSource, theRule)
    , myVideo(theSource.myVideo)
{
}

QDomElement RVTemplateAreaDefinitionQRCode::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinitionFotoAbstract::buildXML(theParent, theSize);
    // An invalid video leaves the attribute out, so it is read back as no video. The plain path is
    // written, not the URL, because fotoOfFile() expects a path.
    if (myVideo.isValid())
        element.setAttribute(VIDEO_ATTRIBUTE, myVideo.url().toLocalFile());
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionQRCode::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionQRCode(*this, theRule);
}

bool RVTemplateAreaDefinitionQRCode::operator==(const RVTemplateAreaDefinitionQRCode &theOther) const
{
    // Two areas with the same code picture still differ when their videos do.
    return RVTemplateAreaDefinitionFotoAbstract::operator==(theOther) && myVideo == theOther.myVideo;
}
