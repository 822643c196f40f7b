#pragma once

#include "rvgeolocation_export.h"

#include <QString>

/*
 * One geographic angle, a latitude or a longitude, in decimal degrees; negative for south
 * and west. 720 degrees is the invalid angle: valid angles lie within -360 to 360.
 */
class RVGEOLOCATION_EXPORT RVGeoArc
{
public:
    /// The invalid angle.
    RVGeoArc();
    /// degrees + minutes / 60 + seconds / 3600, each part with its own sign.
    RVGeoArc(int theDegrees, int theMinutes, double theSeconds);

    double decimalGrad() const { return myAngle; }
    /// Whole degrees, truncated toward zero.
    int degree() const;
    /// Whole minutes: the angle times 60 truncated, modulo 60 with the angle's sign.
    int minute() const;
    /// The remaining seconds, with the angle's sign.
    double second() const;
    /// Within -360 to 360; NaN is not.
    bool isValid() const;

    /// The absolute degrees, minutes and whole seconds as EXIF GPS rationals: "8/1 30/1 0/1".
    QString toExifRational() const;

private:
    double myAngle;
};
