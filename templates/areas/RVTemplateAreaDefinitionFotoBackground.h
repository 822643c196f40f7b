#pragma once

#include "enums/RVImageBackgroundPosition.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"

/// A photo as page background (IMAGEBACKGROUNDAREA), with the part of the spread it covers.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionFotoBackground : public RVTemplateAreaDefinitionFotoAbstract
{
public:
    RVTemplateAreaDefinitionFotoBackground(const RVAreaDescription &theDescription, const QPointF &theImageTopLeft,
                                           double theZoomFactor, bool theUseABK, const RVFoto &theFoto,
                                           RVImageBackgroundPosition thePosition,
                                           RVAreaPositioningConstraint theConstraint);
    /// "backgroundPosition" as a number, LEFT_OR_TOP when missing.
    RVTemplateAreaDefinitionFotoBackground(const QDomElement &theElement, const QSizeF &theTotalSize);
    /// A mirror rule leaves the position as it is.
    RVTemplateAreaDefinitionFotoBackground(const RVTemplateAreaDefinitionFotoBackground &theSource,
                                           RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(IMAGEBACKGROUNDAREA); }

    RVImageBackgroundPosition backgroundPosition() const { return myBackgroundPosition; }

    bool operator==(const RVTemplateAreaDefinitionFotoBackground &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionFotoBackground &theOther) const { return !(*this == theOther); }

    /// Shared with the map background, which stores the same attribute.
    static RVImageBackgroundPosition readBackgroundPosition(const QDomElement &theElement);
    static void writeBackgroundPosition(QDomElement &theElement, RVImageBackgroundPosition thePosition);

private:
    RVImageBackgroundPosition myBackgroundPosition;
};
