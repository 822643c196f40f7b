#pragma once

#include "geolocation/gpx/RVGPXTrackPoint.h"
#include "rvgeolocation_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QVector>

/// The points of one "trkseg", in file order.
class RVGEOLOCATION_EXPORT RVGPXTrackSegment
{
public:
    RVGPXTrackSegment() = default;
    /// Every "trkpt" child with a valid position, in document order.
    explicit RVGPXTrackSegment(const QDomElement &theElement);
    RVGPXTrackSegment(const RVGPXTrackSegment &theOther) = default;
    RVGPXTrackSegment &operator=(const RVGPXTrackSegment &theOther) = default;
    virtual ~RVGPXTrackSegment();

    QVector<RVGPXTrackPoint> trackPoints() const { return myPoints; }
    /// At least one point.
    bool isValid() const { return !myPoints.isEmpty(); }

    /// The time of the first (last) point as the file has it, unsorted; null without points.
    QDateTime startDate() const;
    QDateTime endDate() const;

    /// The bounds of the points in decimal degrees; 0.0 without points.
    double minLatitude() const;
    double maxLatitude() const;
    double minLongitude() const;
    double maxLongitude() const;

    bool operator==(const RVGPXTrackSegment &theOther) const { return myPoints == theOther.myPoints; }
    bool operator!=(const RVGPXTrackSegment &theOther) const { return !operator==(theOther); }

    /// Appends a "trkseg" with one "trkpt" per point.
    void toXml(QDomElement &theParent) const;

private:
    QVector<RVGPXTrackPoint> myPoints;
};
