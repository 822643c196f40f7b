#pragma once

#include "geolocation/gpx/RVGPXTrackSelection.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvtemplates_export.h"
#include "templates/areas/RVTemplateAreaDefinitionFotoAbstract.h"

/*
 * A map image (LOCRMAPAREA) with its map settings and the GPS tracks drawn over it. An
 * area read from a file is an empty map: its settings and tracks are not written back.
 */
class RVTEMPLATES_EXPORT RVTemplateAreaDefinitionLocrMap : public RVTemplateAreaDefinitionFotoAbstract
{
public:
    /// An empty map takes the default settings and no tracks, whatever is passed.
    RVTemplateAreaDefinitionLocrMap(const RVAreaDescription &theDescription, const QPointF &theImageTopLeft,
                                    double theZoomFactor, bool theUseABK, const RVFoto &theFoto,
                                    const RVLocrMapConfig &theConfiguration, const RVGPXTrackSelection &theTracks,
                                    const QString &thePassepartout, RVAreaPositioningConstraint theConstraint,
                                    bool theEmptyMap);
    RVTemplateAreaDefinitionLocrMap(const QDomElement &theElement, const QSizeF &theTotalSize);
    RVTemplateAreaDefinitionLocrMap(const RVTemplateAreaDefinitionLocrMap &theSource, RVTemplateMirrorRule theRule);

    QDomElement buildXML(QDomElement &theParent, const QSizeF &theSize) const override;
    RVTemplateAreaDefinition *clone(RVTemplateMirrorRule theRule) const override;
    RVAreaType type() const override { return RVAreaType(LOCRMAPAREA); }

    RVLocrMapConfig configuration() const { return myConfiguration; }
    RVGPXTrackSelection gpxTrack() const { return myTracks; }

    bool operator==(const RVTemplateAreaDefinitionLocrMap &theOther) const;
    bool operator!=(const RVTemplateAreaDefinitionLocrMap &theOther) const { return !(*this == theOther); }

private:
    RVLocrMapConfig myConfiguration;
    RVGPXTrackSelection myTracks;
    bool myEmptyMap;
};
