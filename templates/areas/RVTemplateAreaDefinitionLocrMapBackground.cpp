/*
 * Combines the photo area with a background position, map settings and GPS tracks. It derives from
 * the photo base directly and borrows the position's XML handling from the photo background, so
 * both store it alike. Unlike the plain map area it has no empty state: what is read from an
 * element is written again by buildXML().
 */
#include "templates/areas/RVTemplateAreaDefinitionLocrMapBackground.h"

#include "templates/areas/RVTemplateAreaDefinitionFotoBackground.h"

// The false is theNoFoto: a valid photo is kept. Passe-partout and film strip are left at their
// empty defaults.
RVTemplateAreaDefinitionLocrMapBackground::RVTemplateAreaDefinitionLocrMapBackground(
    const RVAreaDescription &theDescription, const QPointF &theImageTopLeft, double theZoomFactor, bool theUseABK,
    const RVFoto &theFoto, RVImageBackgroundPosition thePosition, const RVLocrMapConfig &theConfiguration,
    const RVGPXTrackSelection &theTracks, RVAreaPositioningConstraint theConstraint)
    : RVTemplateAreaDefinitionFotoAbstract(theDescription, theImageTopLeft, theZoomFactor, theUseABK, theFoto,
                                           QString(), theConstraint, false, 0, RVVideoStripConfig())
    , myBackgroundPosition(thePosition)
    , myConfiguration(theConfiguration)
    , myTracks(theTracks)
{
}

// The position, the settings and the tracks come from the same element that the base reads,
// matching how buildXML() puts them all on one node.
RVTemplateAreaDefinitionLocrMapBackground::RVTemplateAreaDefinitionLocrMapBackground(const QDomElement &theElement,
                                                                                     const QSizeF &theTotalSize)
    : RVTemplateAreaDefinitionFotoAbstract(theElement, theTotalSize)
    , myBackgroundPosition(RVTemplateAreaDefinitionFotoBackground::readBackgroundPosition(theElement))
    , myConfiguration(theElement)
    , myTracks(theElement)
{
}

// Only the base receives the mirror rule; position, settings and tracks are taken over unchanged.
RVTemplateAreaDefinitionLocrMapBackground::RVTemplateAreaDefinitionLocrMapBackground(
    const RVTemplateAreaDefinitionLocrMapBackground &theSource, RVTemplateMirrorRule theRule)
    : RVTemplateAreaDefinitionFotoAbstract(theSource, theRule)
    , myBackgroundPosition(theSource.myBackgroundPosition)
    , myConfiguration(theSource.myConfiguration)
    , myTracks(theSource.myTracks)
{
}

QDomElement RVTemplateAreaDefinitionLocrMapBackground::buildXML(QDomElement &theParent, const QSizeF &theSize) const
{
    QDomElement element = RVTemplateAreaDefinitionFotoAbstract::buildXML(theParent, theSize);
    // Has to go through this function, as the attribute name is private to the photo background's
    // source file.
    RVTemplateAreaDefinitionFotoBackground::writeBackgroundPosition(element, myBackgroundPosition);
    myConfiguration.toXML(element);
    myTracks.toXml(element);
    return element;
}

RVTemplateAreaDefinition *RVTemplateAreaDefinitionLocrMapBackground::clone(RVTemplateMirrorRule theRule) const
{
    return new RVTemplateAreaDefinitionLocrMapBackground(*this, theRule);
}

bool RVTemplateAreaDefinitionLocrMapBackground::operator==(
    const RVTemplateAreaDefinitionLocrMapBackground &theOther) const
{
    // The cheap position comparison comes before settings and tracks, which are compared only if
    // all before them agree.
    return RVTemplateAreaDefinitionFotoAbstract::operator==(theOther) &&
        myBackgroundPosition == theOther.myBackgroundPosition && myConfiguration == theOther.myConfiguration &&
        myTracks == theOther.myTracks;
}
