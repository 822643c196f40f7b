#pragma once

#include "RVGeoArc.h"
#include "rvgeolocation_export.h"

/// A latitude and a longitude; valid when both angles are.
class RVGEOLOCATION_EXPORT RVGeoPosition
{
public:
    RVGeoPosition(const RVGeoArc &theLatitude, const RVGeoArc &theLongitude);

    RVGeoArc latitude() const { return myLatitude; }
    RVGeoArc longitude() const { return myLongitude; }
    bool isValid() const { return myLatitude.isValid() && myLongitude.isValid(); }

private:
    RVGeoArc myLongitude;
    RVGeoArc myLatitude;
};
