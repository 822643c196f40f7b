#pragma once

#include "enums/RVTriState.h"
#include "foto/model/RVFoto.h"
#include "foto/video/RVVideoStripConfig.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinition.h"

#include <QPointF>

class RVDecorationPassepartout;

/*
 * An area that shows a picture: the photo placed in it (by reference, with its corner and
 * zoom inside the area), the photo's ABK setting, an optional passe-partout laid over it
 * and the film-strip settings when the photo is a video frame.
 *
 * The reference names a file of the project; it is turned into a photo handle only
 * through the photo model, never loaded here. The passe-partout is kept by name and looked
 * up anew on each passepartoutAsObject().
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionFotoAbstract : public RVTemplateAreaDefinition
{
public:
    /// The photo and its film strip are kept only when theFoto is valid and theNoFoto is false.
    RVTemplateAreaDefinitionFotoAbstract(const RVAreaDescription &theDescription, const QPointF &theImageTopLeft,
                                         double theZoomFactor, bool theUseABK, const RVFoto &theFoto,
                                         const QString &thePassepartout, RVAreaPositioningConstraint theConstraint,
                                         bool theNoFoto, RVTemplateAreaDefinitionCreationRules theCreationRule,
                                         const RVVideoStripConfig &theVideoStrip);
    RVTemplateAreaDefinitionFotoAbstract(const RVRotatedRect &theRect, bool theResizable,
                                         const RVAreaDecoration &theDecoration,
                                         RVAreaPositioningConstraint theConstraint, RVImageFXs theImageFXs,
                                         const QString &thePassepartout, const QSizeF &theSize,
                                         const QString &theFotoReference, const QPointF &theImageTopLeft,
                                         double theZoomFactor, RVTemplateAreaDefinitionCreationRules theCreationRule);
    RVTemplateAreaDefinitionFotoAbstract(const QDomElement &theElement, const QSizeF &theTotalSize);
    /// The picture's place inside the area is not mirrored.
    RVTemplateAreaDefinitionFotoAbstract(const RVTemplateAreaDefinitionFotoAbstract &theSource,
                                         RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;

    virtual void setPassepartout(const QString &theName);
    /// A name has been set, an empty one included.
    virtual bool hasPassepartout() const;
    virtual QString passepartout() const;
    /// Looked up by name each time; null when no mask bears the name.
    virtual RVDecorationPassepartout *passepartoutAsObject() const;

    QPointF imageTopLeft() const { return myImageTopLeft; }
    double imageZoomFactor() const { return myImageZoomFactor; }
    RVTriState useABK() const { return myUseABK; }
    RVVideoStripConfig videoStripConfig() const { return myVideoStripConfig; }
    /// The photo of the reference ("file://" dropped in any case); null without one.
    RVFoto foto() const;

    /// "fading" with the passe-partout name, when it is not empty.
    void addPassepartoutToXML(QDomElement &theElement) const;
    /// A new "image" child of theArea.
    static QDomElement createImageElement(QDomElement &theArea);

    /// ABK and film strip take no part; the corner may differ by 1e-12.
    bool operator==(const RVTemplateAreaDefinitionFotoAbstract &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionFotoAbstract &theOther) const { return !(*this == theOther); }

protected:
    /// The still photo of a local file; null for an empty path.
    static RVFoto fotoOfFile(const QString &thePath);

private:
    QString myFotoReference;
    QPointF myImageTopLeft;
    double myImageZoomFactor = 1;
    RVTriState myUseABK = TRI_UNDEFINED;
    QString myPassepartout;
    RVVideoStripConfig myVideoStripConfig;
};
