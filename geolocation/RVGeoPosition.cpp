/*
 * Stores both angles as given, without checking their range.
 */
#include "RVGeoPosition.h"

RVGeoPosition::RVGeoPosition(const RVGeoArc &theLatitude, const RVGeoArc &theLongitude)
    : myLongitude(theLongitude)
    , myLatitude(theLatitude)
{
}
