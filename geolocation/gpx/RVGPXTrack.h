#pragma once

#include "geolocation/gpx/RVGPXTrackSegment.h"
#include "rvgeolocation_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <QVector>

/// One "trk" of a GPX file: a name, a description and its segments in file order.
class RVGEOLOCATION_EXPORT RVGPXTrack
{
public:
    RVGPXTrack() = default;
    /// Reads "name", "desc" (the last of each wins) and every "trkseg" that holds a point.
    /// Tag names are case-sensitive.
    explicit RVGPXTrack(const QDomElement &theElement);
    RVGPXTrack(const RVGPXTrack &theOther) = default;
    RVGPXTrack &operator=(const RVGPXTrack &theOther) = default;
    virtual ~RVGPXTrack();

    QString name() const { return myName; }
    void setName(const QString &theName) { myName = theName; }
    QString description() const { return myDescription; }
    QVector<RVGPXTrackSegment> segments() const { return mySegments; }
    /// The points of all segments, segment after segment.
    QVector<RVGPXTrackPoint> allPoints() const;
    /// At least one segment.
    bool isValid() const { return !mySegments.isEmpty(); }

    /// The earliest segment start and the latest segment end; segments without a time do
    /// not count. Null when no segment has one.
    QDateTime startDate() const;
    QDateTime endDate() const;

    /// The bounds over all segments in decimal degrees; 0.0 without segments.
    double minLatitude() const;
    double maxLatitude() const;
    double minLongitude() const;
    double maxLongitude() const;

    /// Name and segments; the description does not count.
    bool operator==(const RVGPXTrack &theOther) const;
    bool operator!=(const RVGPXTrack &theOther) const { return !operator==(theOther); }

    /// Appends a "trk" with "name" and the segments; the description is not written.
    void toXml(QDomElement &theParent) const;

private:
    QString myName;
    QString myDescription;
    QVector<RVGPXTrackSegment> mySegments;
};
