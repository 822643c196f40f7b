#pragma once

#include "geolocation/position/RVGeoPosition.h"
#include "rvgeolocation_export.h"

#include <QDateTime>
#include <QDomElement>
#include <QString>

/*
 * One point of a GPX track: where, how high (whole metres), when and a note. The default
 * point has an invalid position, elevation 0, a null time and no description.
 */
class RVGEOLOCATION_EXPORT RVGPXTrackPoint
{
public:
    RVGPXTrackPoint() = default;
    /**
     * Reads a "trkpt" element: the attributes "lat" and "lon" (a decimal comma is accepted)
     * and the children "ele" (truncated, a decimal comma reads as 0), "time" (ISO 8601) and
     * "desc". Without a "lat" and a "lon" that are numbers the position stays invalid.
     */
    explicit RVGPXTrackPoint(const QDomElement &theElement);
    RVGPXTrackPoint(const RVGPXTrackPoint &theOther) = default;
    RVGPXTrackPoint &operator=(const RVGPXTrackPoint &theOther) = default;
    virtual ~RVGPXTrackPoint();

    RVGeoPosition position() const { return myPosition; }
    int elevation() const { return myElevation; }
    QDateTime timeStamp() const { return myTimeStamp; }
    QString description() const { return myDescription; }

    bool operator==(const RVGPXTrackPoint &theOther) const;
    bool operator!=(const RVGPXTrackPoint &theOther) const { return !operator==(theOther); }

    /// Appends a "trkpt" with "lat" and "lon" (10 significant digits) and always the children
    /// "ele", "time" (empty for a null time) and "desc".
    void toXml(QDomElement &theParent) const;

private:
    RVGeoPosition myPosition;
    int myElevation = 0;
    QDateTime myTimeStamp;
    QString myDescription;
};
