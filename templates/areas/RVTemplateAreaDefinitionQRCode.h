/*
 * Declares the area for a QR code picture that remembers which video it belongs to, on top of what
 * the photo base keeps.
 */
#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"

/// A QR code picture for a video (QRCODEAREA); the photo is the code, the video is kept
/// by its local path.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionQRCode : public RVTemplateAreaDefinitionFotoAbstract
{
public:
    // theFoto is the picture shown, theVideo the film it stands for; both have the same type, so
    // swapping them compiles.
    RVTemplateAreaDefinitionQRCode(const RVAreaDescription &theDescription, const QPointF &theImageTopLeft,
                                   double theZoomFactor, bool theUseABK, const RVFoto &theFoto, const RVFoto &theVideo,
                                   RVAreaPositioningConstraint theConstraint);
    RVTemplateAreaDefinitionQRCode(const QDomElement &theElement, const QSizeF &theTotalSize);
    // The video is copied whatever the mirror rule.
    RVTemplateAreaDefinitionQRCode(const RVTemplateAreaDefinitionQRCode &theSource, RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(QRCODEAREA); }

    // Null when the element read had no video path.
    RVFoto video() const { return myVideo; }

    bool operator==(const RVTemplateAreaDefinitionQRCode &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionQRCode &theOther) const { return !(*this == theOther); }

private:
    RVFoto myVideo;
};
