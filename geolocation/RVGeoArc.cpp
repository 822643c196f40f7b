/*
 * Keeps an angle as one decimal number and splits it into degrees, minutes and seconds on request.
 */
#include "RVGeoArc.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double INVALID_ANGLE = 720.0;
}

RVGeoArc::RVGeoArc()
    : RVGeoArc(int(INVALID_ANGLE), 0, 0.0)
{
}

RVGeoArc::RVGeoArc(int theDegrees, int theMinutes, double theSeconds)
    : myAngle(theSeconds / 3600.0 + (theDegrees + theMinutes / 60.0))
{
}

int RVGeoArc::degree() const
{
    return int(std::trunc(myAngle));
}

int RVGeoArc::minute() const
{
    return int(std::fmod(std::trunc(myAngle * 60.0), 60.0));
}

double RVGeoArc::second() const
{
    // For -8.3125 the degrees are -8 and the minutes -18, which leaves -29925 - (-498 * 60) = -45
    // seconds.
    return myAngle * 3600.0 - (degree() * 60.0 + minute()) * 60.0;
}

bool RVGeoArc::isValid() const
{
    return myAngle >= -360.0 && myAngle <= 360.0;
}

QString RVGeoArc::toExifRational() const
{
    return QStringLiteral("%1/1 %2/1 %3/1")
        .arg(std::abs(degree()))
        .arg(std::abs(minute()))
        .arg(int(std::trunc(std::fabs(second()))));
}
