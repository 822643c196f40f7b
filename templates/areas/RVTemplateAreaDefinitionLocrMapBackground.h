/*
 * Declares the page background that shows a map, joining the photo base with a position on the
 * spread, map settings and GPS tracks. The three values are fixed at construction and only read
 * afterwards; a change means building a new area. Copies come from clone(), which uses the
 * constructor taking a mirror rule.
 */
#pragma once

#include "enums/RVImageBackgroundPosition.h"
#include "geolocation/gpx/RVGPXTrackSelection.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"

/// A map as page background (LOCRMAPBACKGROUNDAREA), with the part of the spread it covers;
/// its settings and tracks are always written.
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionLocrMapBackground : public RVTemplateAreaDefinitionFotoAbstract
{
public:
    RVTemplateAreaDefinitionLocrMapBackground(const RVAreaDescription &theDescription, const QPointF &theImageTopLeft,
                                              double theZoomFactor, bool theUseABK, const RVFoto &theFoto,
                                              RVImageBackgroundPosition thePosition,
                                              const RVLocrMapConfig &theConfiguration,
                                              const RVGPXTrackSelection &theTracks,
                                              RVAreaPositioningConstraint theConstraint);
    // A missing position attribute reads as LEFT_OR_TOP, as for the photo background.
    RVTemplateAreaDefinitionLocrMapBackground(const QDomElement &theElement, const QSizeF &theTotalSize);
    // The mirror rule does not touch the position.
    RVTemplateAreaDefinitionLocrMapBackground(const RVTemplateAreaDefinitionLocrMapBackground &theSource,
                                              RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    // Returns a new area owned by the caller.
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(LOCRMAPBACKGROUNDAREA); }

    RVImageBackgroundPosition backgroundPosition() const { return myBackgroundPosition; }
    // Returned by value, so changing the result does not alter the area.
    RVLocrMapConfig configuration() const { return myConfiguration; }
    RVGPXTrackSelection gpxTrack() const { return myTracks; }

    // Not an override: it applies when both operands are known as this class.
    bool operator==(const RVTemplateAreaDefinitionLocrMapBackground &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionLocrMapBackground &theOther) const { return !(*this == theOther); }

private:
    RVImageBackgroundPosition myBackgroundPosition;
    RVLocrMapConfig myConfiguration;
    RVGPXTrackSelection myTracks;
};
