#pragma once

#include "geolocation/gpx/RVGPXConfiguredTrack.h"
#include "rvgeolocation_export.h"

#include <QDomElement>
#include <QFileInfo>
#include <QList>

/*
 * The tracks drawn over one map area, in the order they were added, which is the drawing
 * order. Stored as the "gpxtrack" child of the area's element.
 */
class RVGEOLOCATION_EXPORT RVGPXTrackSelection
{
public:
    RVGPXTrackSelection() = default;
    /// Every "configuredTrack" of theOwner's first "gpxtrack" child; empty without one.
    explicit RVGPXTrackSelection(const QDomElement &theOwner);

    /// At least one track.
    bool isValid() const { return !myTracks.isEmpty(); }
    int count() const { return myTracks.size(); }

    /// These need an index from 0 to count() - 1.
    RVGPXConfiguredTrack at(int theIndex) const { return myTracks.at(theIndex); }
    double penSize(int theIndex) const { return myTracks.at(theIndex).penSize(); }
    void setPenSize(int theIndex, double thePenSize) { myTracks[theIndex].setPenSize(thePenSize); }
    QColor color(int theIndex) const { return myTracks.at(theIndex).color(); }
    void setColor(int theIndex, const QColor &theColor) { myTracks[theIndex].setColor(theColor); }

    QList<RVGPXConfiguredTrack> tracks() const { return myTracks; }
    /// An index outside 0 to count() - 1 is ignored.
    void removeAt(int theIndex);
    /// Appends the file's tracks, blue with pen size 10, in file order.
    void addTrackFile(const QFileInfo &theFile);
    void addSelection(const RVGPXTrackSelection &theOther) { myTracks += theOther.myTracks; }

    /// The box of all tracks with points; 0.0 when there is none.
    double minLatitude() const;
    double maxLatitude() const;
    double minLongitude() const;
    double maxLongitude() const;

    /// The same tracks in the same order.
    bool operator==(const RVGPXTrackSelection &theOther) const { return myTracks == theOther.myTracks; }
    bool operator!=(const RVGPXTrackSelection &theOther) const { return !operator==(theOther); }

    /// Appends a "gpxtrack", also when the selection is empty.
    void toXml(QDomElement &theOwner) const;

private:
    QList<RVGPXConfiguredTrack> myTracks;
};
