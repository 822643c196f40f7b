/*
 * Keeps the list of configured tracks for a map area, filled from the area's XML or from GPX files
 * and written back in list order. The bounds are worked out on each call by extreme() from the
 * bounds of the single tracks.
 */
#include "geolocation/gpx/RVGPXTrackSelection.h"

#include "geolocation/gpx/RVGPXBounds.h"
#include "geolocation/gpx/RVGPXTrackFile.h"
#include "xml/dom/RVXMLBuilder.h"

#include <functional>

namespace {

template <typename Before>
double extreme(const QList<RVGPXConfiguredTrack> &theTracks, double (RVGPXTrack::*theBound)() const, Before theBefore)
{
    // Tracks that are not valid stay out, since a placeholder bound of 0.0 would stretch the box:
    // with real tracks between latitude 47 and 48, the minimum would drop to 0.
    return RVGPXBounds::extreme(
        theTracks, [](const RVGPXConfiguredTrack &theTrack) { return theTrack.track().isValid(); },
        [theBound](const RVGPXConfiguredTrack &theTrack) { return (theTrack.track().*theBound)(); }, theBefore);
}

} // namespace

RVGPXTrackSelection::RVGPXTrackSelection(const QDomElement &theOwner)
{
    const QString trackTag = QStringLiteral("configuredTrack");
    // Without this child the element is null and so is its first child, so the loop below does not
    // run.
    const QDomElement selection = theOwner.firstChildElement(QStringLiteral("gpxtrack"));
    for (QDomElement child = selection.firstChildElement(trackTag); !child.isNull();
         child = child.nextSiblingElement(trackTag))
        myTracks.append(RVGPXConfiguredTrack(child));
}

void RVGPXTrackSelection::removeAt(int theIndex)
{
    if (theIndex >= 0 && theIndex < myTracks.size())
        myTracks.removeAt(theIndex);
}

void RVGPXTrackSelection::addTrackFile(const QFileInfo &theFile)
{
    // A file that yields no tracks adds nothing; the dialog relies on this to notice a failed
    // read.
    for (const RVGPXTrack &track : RVGPXTrackFile(theFile).tracks())
        myTracks.append(RVGPXConfiguredTrack(track, QColor(Qt::blue), RVGPXConfiguredTrack::DEFAULT_PEN_SIZE));
}

double RVGPXTrackSelection::minLatitude() const
{
    return extreme(myTracks, &RVGPXTrack::minLatitude, std::less<double>());
}

double RVGPXTrackSelection::maxLatitude() const
{
    return extreme(myTracks, &RVGPXTrack::maxLatitude, std::greater<double>());
}

double RVGPXTrackSelection::minLongitude() const
{
    return extreme(myTracks, &RVGPXTrack::minLongitude, std::less<double>());
}

double RVGPXTrackSelection::maxLongitude() const
{
    return extreme(myTracks, &RVGPXTrack::maxLongitude, std::greater<double>());
}

void RVGPXTrackSelection::toXml(QDomElement &theOwner) const
{
    QDomElement selection = RVXMLBuilder::buildDomElement(theOwner, QStringLiteral("gpxtrack"));
    for (const RVGPXConfiguredTrack &track : myTracks)
        track.toXml(selection);
}
