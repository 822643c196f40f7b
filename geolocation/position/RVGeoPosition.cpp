/*
 * Converts kilometres to degrees and moves positions by them, treating latitude and longitude
 * separately. A move returns a new position and adds the degrees without wrapping, so a long way
 * can lead past 90 or 180 degrees.
 */
#include "geolocation/position/RVGeoPosition.h"

#include <cmath>

namespace {
constexpr double KILOMETRES_PER_NAUTICAL_MILE = 1.852;
// The stored positions were computed with these two values, not with pi and the WGS 84 degree.
constexpr double PI_APPROXIMATION = 3.1415;
constexpr double KILOMETRES_PER_DEGREE = 111.17419444444444;
} // namespace

RVGeoPosition::RVGeoPosition(const RVGeoArc &theLatitude, const RVGeoArc &theLongitude)
    : myLongitude(theLongitude)
    , myLatitude(theLatitude)
{
}

RVGeoPosition::~RVGeoPosition() = default;

double RVGeoPosition::latitudeDeviation(double theKilometres) const
{
    // 111.12 km are 60 nautical miles, thus 60 minutes or 1 degree.
    return theKilometres == 0.0 ? 0.0 : theKilometres / KILOMETRES_PER_NAUTICAL_MILE / 60.0;
}

double RVGeoPosition::longitudeDeviation(double theKilometres) const
{
    if (theKilometres == 0.0)
        return 0.0;
    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees it is about
    // 55.6 km, so 111.17 km span about 2 degrees. Close to a pole the result grows very large.
    return theKilometres / (std::cos(myLatitude.decimalGrad() * PI_APPROXIMATION / 180.0) * KILOMETRES_PER_DEGREE);
}

RVGeoPosition RVGeoPosition::moveNorthBy(double theKilometres) const
{
    return RVGeoPosition(myLatitude + RVGeoArc(latitudeDeviation(theKilometres)), myLongitude);
}

RVGeoPosition RVGeoPosition::moveEastBy(double theKilometres) const
{
    // The width of a degree is taken at the starting latitude, which the move leaves unchanged.
    return RVGeoPosition(myLatitude, myLongitude + RVGeoArc(longitudeDeviation(theKilometres)));
}

RVGeoPosition RVGeoPosition::operator+(const RVGeoPosition &theOther) const
{
    return RVGeoPosition(myLatitude + theOther.myLatitude, myLongitude + theOther.myLongitude);
}

bool RVGeoPosition::operator==(const RVGeoPosition &theOther) const
{
    return myLatitude == theOther.myLatitude && myLongitude == theOther.myLongitude;
}

QString RVGeoPosition::toString() const
{
    return myLatitude.toString() + QStringLiteral(", ") + myLongitude.toString();
}
