#pragma once

#include "rvgeolocation_export.h"

#include <QString>
#include <QVariant>

/*
 * One geographic angle, a latitude or a longitude, in decimal degrees; negative for south
 * and west. 720 degrees is the invalid angle: valid angles lie within -360 to 360, NaN is
 * not valid. Two angles are equal when they differ by at most 1e-7 degrees.
 */
class RVGEOLOCATION_EXPORT RVGeoArc
{
public:
    static constexpr double EPSILON = 1e-7;

    /// The invalid angle.
    RVGeoArc();
    explicit RVGeoArc(double theDecimalGrad);
    /// degrees + minutes / 60 + seconds / 3600, each part with its own sign.
    RVGeoArc(int theDegrees, int theMinutes, double theSeconds);

    double decimalGrad() const { return myAngle; }
    void setDecimalGrad(double theDecimalGrad) { myAngle = theDecimalGrad; }
    /// The decimal degrees of degrees, minutes and seconds; leaves this angle alone.
    double decimalGrad(int theDegrees, int theMinutes, double theSeconds) const;
    void setDegree(int theDegrees, int theMinutes, double theSeconds);

    /// Whole degrees, truncated toward zero.
    int degree() const;
    /// Whole minutes: the angle times 60 truncated, modulo 60 with the angle's sign.
    int minute() const;
    /// The remaining seconds, with the angle's sign.
    double second() const;

    /// Exactly 0.0.
    bool isNull() const { return myAngle == 0.0; }
    /// Within -360 to 360; NaN is not.
    bool isValid() const;

    /// The sum of the decimal degrees, not normalised.
    RVGeoArc operator+(const RVGeoArc &theOther) const;
    bool operator==(const RVGeoArc &theOther) const;
    bool operator!=(const RVGeoArc &theOther) const { return !operator==(theOther); }

    QVariant toVariant() const { return QVariant(myAngle); }
    /// The invalid angle for a null variant.
    static RVGeoArc fromVariant(const QVariant &theVariant);

    /**
     * "50°, 6', 36\" ": degrees and minutes as integers, seconds with 6 significant digits,
     * all with the angle's sign. Empty for a null or invalid angle.
     */
    QString toString() const;
    /**
     * Reads the form of toString(): the marks, blanks and hemisphere letters are dropped,
     * then at least three comma-separated parts (empty ones skipped) give degrees, minutes and
     * seconds; a part that is no number counts as 0. S or W (any case) anywhere in the text
     * makes the angle negative, N or E positive, and N or E wins. A text that gives no valid
     * angle gives the invalid one.
     */
    static RVGeoArc fromString(const QString &theText);

    /// The absolute degrees, minutes and whole seconds as EXIF GPS rationals: "8/1 30/1 0/1".
    /// Without sign: the hemisphere comes from the sign of decimalGrad().
    QString toExifRational() const;

private:
    double myAngle;
};
