/*
 * Keeps an angle as one number of decimal degrees and derives the other forms from it on demand.
 * degree(), minute() and second() split it, toString() and toExifRational() format those parts,
 * and fromString() joins parts again through the three-part constructor. Constructors and setters
 * accept values out of range, so callers ask isValid(); fromString() asks it itself.
 */
#include "geolocation/position/RVGeoArc.h"

#include "core/geometry/RVMath.h"

#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int INVALID_DEGREES = 720;
}

RVGeoArc::RVGeoArc()
    : RVGeoArc(INVALID_DEGREES, 0, 0.0)
{
}

RVGeoArc::RVGeoArc(double theDecimalGrad)
    : myAngle(theDecimalGrad)
{
}

RVGeoArc::RVGeoArc(int theDegrees, int theMinutes, double theSeconds)
    : myAngle(decimalGrad(theDegrees, theMinutes, theSeconds))
{
}

double RVGeoArc::decimalGrad(int theDegrees, int theMinutes, double theSeconds) const
{
    // 50, 6, 36 gives 0.01 + (50 + 0.1) = 50.11. Signs are not carried over: -49, -30, 0 is -49.5,
    // but -49, 30, 0 is -48.5.
    return theSeconds / 3600.0 + (theDegrees + theMinutes / 60.0);
}

void RVGeoArc::setDegree(int theDegrees, int theMinutes, double theSeconds)
{
    myAngle = decimalGrad(theDegrees, theMinutes, theSeconds);
}

int RVGeoArc::degree() const
{
    return RVMath::truncateToInt(myAngle);
}

int RVGeoArc::minute() const
{
    // 50.11 * 60 = 3006.6, truncated to 3006, leaves 6. For -0.5 the result is -30, which keeps
    // the sign that degree() loses as 0.
    return int(std::fmod(double(RVMath::truncateToInt(myAngle * 60.0)), 60.0));
}

double RVGeoArc::second() const
{
    // 50.11 * 3600 = 180396, minus (50 * 60 + 6) * 60 = 180360, leaves 36 up to rounding.
    return myAngle * 3600.0 - (degree() * 60.0 + minute()) * 60.0;
}

bool RVGeoArc::isValid() const
{
    return myAngle >= -360.0 && myAngle <= 360.0;
}

RVGeoArc RVGeoArc::operator+(const RVGeoArc &theOther) const
{
    return RVGeoArc(myAngle + theOther.myAngle);
}

bool RVGeoArc::operator==(const RVGeoArc &theOther) const
{
    return RVMath::epsilonEqual(myAngle, theOther.myAngle, EPSILON);
}

RVGeoArc RVGeoArc::fromVariant(const QVariant &theVariant)
{
    return theVariant.isNull() ? RVGeoArc() : RVGeoArc(theVariant.toReal());
}

QString RVGeoArc::toString() const
{
    if (isNull() || !isValid())
        return QString();
    return QStringLiteral("%1°, %2', %3\" ").arg(degree()).arg(minute()).arg(second(), 0, 'g', 6);
}

RVGeoArc RVGeoArc::fromString(const QString &theText)
{
    static const QRegularExpression blanksAndHemispheres(QStringLiteral("\\s|S|s|N|n|E|e|W|w"));
    QString text = theText;
    text.remove(QStringLiteral("°")).remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    text.remove(blanksAndHemispheres);
    // The comma separates the parts, so seconds written "36,5" become 36 and a fourth part that is
    // ignored.
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return RVGeoArc();

    int degrees = parts.at(0).toInt();
    int minutes = parts.at(1).toInt();
    bool ok = false;
    double seconds = parts.at(2).toDouble(&ok);
    if (!ok)
        seconds = 0.0;
    // std::abs(INT_MIN) overflows.
    const auto magnitude = [](int theValue) { return theValue == INT_MIN ? INT_MAX : std::abs(theValue); };
    // Looks at theText because text has already lost its letters. The sign goes to all three
    // parts: "49, 30, 0 S" becomes -49, -30, 0, which is -49.5. Without a letter each part keeps
    // its written sign.
    if (theText.contains(QLatin1Char('S'), Qt::CaseInsensitive) ||
        theText.contains(QLatin1Char('W'), Qt::CaseInsensitive)) {
        degrees = -magnitude(degrees);
        minutes = -magnitude(minutes);
        seconds = -std::fabs(seconds);
    }
    if (theText.contains(QLatin1Char('N'), Qt::CaseInsensitive) ||
        theText.contains(QLatin1Char('E'), Qt::CaseInsensitive)) {
        degrees = magnitude(degrees);
        minutes = magnitude(minutes);
        seconds = std::fabs(seconds);
    }
    const RVGeoArc angle(degrees, minutes, seconds);
    return angle.isValid() ? angle : RVGeoArc();
}

QString RVGeoArc::toExifRational() const
{
    // Widened because std::abs of the smallest int overflows; minutes stay within -59 to 59.
    return QStringLiteral("%1/1 %2/1 %3/1")
        .arg(std::abs(qint64(degree())))
        .arg(std::abs(minute()))
        .arg(RVMath::truncateToInt(std::fabs(second())));
}
