/*
 * Declares the concrete photo area on top of the abstract photo class, adding no field of its own.
 * Comparison is therefore inherited, and a new field here would need its own operator== as well as
 * a place in the copying constructor and buildXML().
 */
#pragma once

#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"

/// A photo area (IMAGEAREA); the one kind that writes its creation rule.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionFoto : public RVTemplateAreaDefinitionFotoAbstract
{
public:
    // Starts from a photo object, which is reduced to its URL text.
    RVTemplateAreaDefinitionFoto(const RVAreaDescription &theDescription, const QPointF &theImageTopLeft,
                                 double theZoomFactor, bool theUseABK, const RVFoto &theFoto,
                                 const QString &thePassepartout, RVAreaPositioningConstraint theConstraint,
                                 bool theNoFoto, RVTemplateAreaDefinitionCreationRules theCreationRule,
                                 const RVVideoStripConfig &theVideoStrip);
    // Starts from a bare rectangle and a reference string, and so carries no video strip and no
    // choice for theUseABK.
    RVTemplateAreaDefinitionFoto(const RVRotatedRect &theRect, bool theResizable, const RVAreaDecoration &theDecoration,
                                 RVAreaPositioningConstraint theConstraint, RVImageFXs theImageFXs,
                                 const QString &thePassepartout, const QSizeF &theSize, const QString &theFotoReference,
                                 const QPointF &theImageTopLeft, double theZoomFactor,
                                 RVTemplateAreaDefinitionCreationRules theCreationRule);
    RVTemplateAreaDefinitionFoto(const QDomElement &theElement, const QSizeF &theTotalSize);
    // Mirrors the area data by theRule; the photo data is copied as it is.
    RVTemplateAreaDefinitionFoto(const RVTemplateAreaDefinitionFoto &theSource, RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(IMAGEAREA); }
};
