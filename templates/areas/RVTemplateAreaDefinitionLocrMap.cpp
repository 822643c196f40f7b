/*
 * Adds map settings, GPS tracks and an empty-map flag to the photo area. The flag decides what is
 * kept at construction and what buildXML() writes, and clones carry it along. The base class
 * handles the picture itself, and the settings and tracks read and write themselves on the area's
 * own element.
 */
#include "templates/areas/RVTemplateAreaDefinitionLocrMap.h"

// theEmptyMap is also handed to the base as theNoFoto, so an empty map drops its photo together
// with its settings and tracks.
RVTemplateAreaDefinitionLocrMap::RVTemplateAreaDefinitionLocrMap(
    const RVAreaDescription &theDescription, const QPointF &theImageTopLeft, double theZoomFactor, bool theUseABK,
    const RVFoto &theFoto, const RVLocrMapConfig &theConfiguration, const RVGPXTrackSelection &theTracks,
    const QString &thePassepartout, RVAreaPositioningConstraint theConstraint, bool theEmptyMap)
    : RVTemplateAreaDefinitionFotoAbstract(theDescription, theImageTopLeft, theZoomFactor, theUseABK, theFoto,
                                           thePassepartout, theConstraint, theEmptyMap, 0, RVVideoStripConfig())
    , myConfiguration(theEmptyMap ? RVLocrMapConfig(QDomElement()) : theConfiguration)
    , myTracks(theEmptyMap ? RVGPXTrackSelection() : theTracks)
    , myEmptyMap(theEmptyMap)
{
}

// Settings and tracks are still read from the element and available through the getters, although
// the flag keeps buildXML() from writing them.
RVTemplateAreaDefinitionLocrMap::RVTemplateAreaDefinitionLocrMap(const QDomElement &theElement,
                                                                 const QSizeF &theTotalSize)
    : RVTemplateAreaDefinitionFotoAbstract(theElement, theTotalSize)
    , myConfiguration(theElement)
    , myTracks(theElement)
    , myEmptyMap(true)
{
}

// The flag is copied, not worked out again, so the clone of an area writes the same parts as its
// source.
RVTemplateAreaDefinitionLocrMap::RVTemplateAreaDefinitionLocrMap(const RVTemplateAreaDefinitionLocrMap &theSource,
                                                                 RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinitionFotoAbstract(theSource, theRule)
    , myConfiguration(theSource.myConfiguration)
    , myTracks(theSource.myTracks)
    , myEmptyMap(theSource.myEmptyMap)
{
}

QDomElement RVTemplateAreaDefinitionLocrMap::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinitionFotoAbstract::buildXML(theParent, theSize);
    if (!myEmptyMap) {
        myConfiguration.toXML(element);
        myTracks.toXml(element);
    }
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionLocrMap::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionLocrMap(*this, theRule);
}

// The flag counts too: an area read from XML differs from one constructed with theEmptyMap false,
// even when picture, settings and tracks agree.
bool RVTemplateAreaDefinitionLocrMap::operator==(const RVTemplateAreaDefinitionLocrMap &theOther) const
{
    return RVTemplateAreaDefinitionFotoAbstract::operator==(theOther) && myConfiguration == theOther.myConfiguration &&
        myTracks == theOther.myTracks && myEmptyMap == theOther.myEmptyMap;
}
