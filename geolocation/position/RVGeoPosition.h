#pragma once

#include "geolocation/position/RVGeoArc.h"
#include "rvgeolocation_export.h"

#include <QString>

/// A latitude and a longitude; valid when both angles are. The default has both invalid.
class RVGEOLOCATION_EXPORT RVGeoPosition
{
public:
    RVGeoPosition() = default;
    /// Latitude first.
    RVGeoPosition(const RVGeoArc &theLatitude, const RVGeoArc &theLongitude);
    RVGeoPosition(const RVGeoPosition &theOther) = default;
    RVGeoPosition &operator=(const RVGeoPosition &theOther) = default;
    virtual ~RVGeoPosition();

    RVGeoArc latitude() const { return myLatitude; }
    RVGeoArc longitude() const { return myLongitude; }
    void setLatitude(const RVGeoArc &theLatitude) { myLatitude = theLatitude; }
    void setLongitude(const RVGeoArc &theLongitude) { myLongitude = theLongitude; }

    /// The degrees of latitude that theKilometres north-south span: a minute is a nautical mile.
    double latitudeDeviation(double theKilometres) const;
    /// The degrees of longitude that theKilometres east-west span at this latitude.
    double longitudeDeviation(double theKilometres) const;
    RVGeoPosition moveNorthBy(double theKilometres) const;
    RVGeoPosition moveEastBy(double theKilometres) const;

    /// Latitude plus latitude, longitude plus longitude.
    RVGeoPosition operator+(const RVGeoPosition &theOther) const;
    bool operator==(const RVGeoPosition &theOther) const;
    bool operator!=(const RVGeoPosition &theOther) const { return !operator==(theOther); }

    bool isValid() const { return myLatitude.isValid() && myLongitude.isValid(); }
    /// The two angles' texts joined by ", ", latitude first.
    QString toString() const;

private:
    RVGeoArc myLongitude;
    RVGeoArc myLatitude;
};
