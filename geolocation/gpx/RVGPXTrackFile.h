#pragma once

#include "geolocation/gpx/RVGPXTrack.h"
#include "rvgeolocation_export.h"

#include <QFileInfo>
#include <QVector>

/*
 * The tracks of a GPX file; waypoints, routes and everything else are ignored. Nothing is
 * reported: an unreadable file or one without points simply has no tracks.
 */
class RVGEOLOCATION_EXPORT RVGPXTrackFile
{
public:
    RVGPXTrackFile() = default;
    /**
     * Reads every "trk" child of the root that holds a point. An unnamed one is named after
     * the file's base name and its place among the root's "trk" elements, dropped ones
     * counted: "alps 3".
     */
    explicit RVGPXTrackFile(const QFileInfo &theFile);

    QVector<RVGPXTrack> tracks() const { return myTracks; }
    /// At least one track.
    bool isValid() const { return !myTracks.isEmpty(); }

private:
    QVector<RVGPXTrack> myTracks;
};
