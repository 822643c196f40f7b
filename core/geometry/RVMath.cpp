/*
 * Converts lengths and angles, turns points, polygons and rectangles, fits sizes into one another
 * and draws random numbers and strings. The functions keep no state of their own; the random ones
 * draw from the process-wide generator of rand(), so initRandom has to run before the first draw
 * if runs are to differ. Larger helpers build on smaller ones: conversions from points go through
 * inches, the quarter-turn functions ask swapsSides whether width and height trade places, and the
 * step from QSizeF to QSize passes through roundToInt and safeSize.
 */
#include "core/geometry/RVMath.h"

#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QImage>
#include <QTime>
#include <QTransform>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <unistd.h>

double RVMath::inch2pixel(double theInch, int theDpi)
{
    return theInch * theDpi;
}

double RVMath::inch2meter(double theInch)
{
    return theInch * ourMetersPerInch;
}

double RVMath::meter2inch(double theMeter)
{
    return theMeter / ourMetersPerInch;
}

double RVMath::meter2pixel(double theMeter, int theDpm)
{
    return theMeter * theDpm;
}

double RVMath::point2inch(int thePoints)
{
    // The divisor is a double, so whole points keep their fraction: 36 points give 0.5 inch.
    return thePoints / ourPointsPerInch;
}

double RVMath::inch2point(double theInch)
{
    return theInch * ourPointsPerInch;
}

double RVMath::pixelToPoint(double thePixel, double theDpi)
{
    return inch2point(thePixel / theDpi);
}

double RVMath::point2meter(int thePoints)
{
    return inch2meter(point2inch(thePoints));
}

double RVMath::point2pixel(int thePoints, int theDpi)
{
    // At 96 dpi, 12 points are 12 / 72 inch and so 16 pixels.
    return inch2pixel(point2inch(thePoints), theDpi);
}

double RVMath::dpi2dpm(double theDpi)
{
    // A metre holds 1 / 0.0254 inches, so the division that turns metres into inches also turns
    // dots per inch into dots per metre: 200 gives about 7874.
    return meter2inch(theDpi);
}

double RVMath::dpm2dpi(double theDpm)
{
    return inch2meter(theDpm);
}

double RVMath::printerResolution2dpm()
{
    return dpi2dpm(ourPrinterResolution);
}

double RVMath::degreeToRadiant(double theDegrees)
{
    return theDegrees * ourPi / 180.0;
}

double RVMath::radiantToDegree(double theRadiants)
{
    return theRadiants * 180.0 / ourPi;
}

double RVMath::radiantToPositiveDegree(double theRadiants)
{
    const double degrees = radiantToDegree(theRadiants);
    // One added turn is enough for the half turn either way that atan2 returns; a value below -360
    // would stay negative.
    return degrees >= 0.0 ? degrees : degrees + 360.0;
}

int RVMath::normalizeRotation(int theAngle)
{
    const int remainder = theAngle % 360;
    // The remainder takes the sign of the dividend: -725 leaves -5 and becomes 355.
    return theAngle < 0 ? remainder + 360 : remainder;
}

void RVMath::normalizeDegrees(double &theAngle)
{
    // fmod would turn an infinite angle into NaN, so it has to leave before that.
    if (!std::isfinite(theAngle))
        return;
    // Far out, stepping by 360 would not terminate; the remainder keeps the same result.
    if (std::fabs(theAngle) > 1e6) {
        theAngle = std::fmod(theAngle, 360.0);
        // A positive multiple of 360 leaves 0 here, whereas the loop below stops at 360, as it
        // does for 720.
        if (theAngle == 0.0)
            theAngle = 360.0;
    }
    // Both ends of the range stay as they are, 0 as 0 and 360 as 360, while 725 becomes 5 and -5
    // becomes 355.
    while (theAngle > 360.0)
        theAngle -= 360.0;
    while (theAngle < 0.0)
        theAngle += 360.0;
}

QPointF RVMath::positionalVector(double theAngle)
{
    const double radiants = degreeToRadiant(theAngle);
    return QPointF(std::cos(radiants), std::sin(radiants));
}

double RVMath::calcRotationAroundCenter(const QPointF &thePoint, const QPointF &theCenter)
{
    // This turn takes (x, y) to (y, -x), which puts zero degrees straight below the centre: (0, 1)
    // becomes (1, 0), whose atan2 is 0.
    const QPointF turned = QTransform().rotate(-90).map(thePoint - theCenter);
    // ourPi is slightly smaller than the pi behind atan2, so a quarter turn converts to a trace
    // more than 90 degrees. A point to the right has -pi/2, which lands just under 270 once 360 is
    // added, and truncation makes it 269.
    return std::trunc(radiantToPositiveDegree(std::atan2(turned.y(), turned.x())));
}

double RVMath::calcRotation(const QTransform &theTransform)
{
    // Without the translation, a pure rotation by a takes the upward vector (0, -1) to (sin a,
    // -cos a), from which the angle is read back.
    const QTransform linear(theTransform.m11(), theTransform.m12(), theTransform.m21(), theTransform.m22(), 0, 0);
    const QPointF n = normalize(linear.map(QPointF(0, -1)));
    // Rounding may leave a unit component a hair above 1, where asin has no value.
    const double a1 = std::asin(qBound(-1.0, n.x(), 1.0)) / ourPi * 180.0;
    const double a2 = std::asin(qBound(-1.0, n.y(), 1.0)) / ourPi * 180.0;
    // asin covers just -90 to 90 degrees, so the signs of both components pick the quadrant. A
    // turn of 120 gives n = (0.87, 0.5), a2 = 30 and 30 + 90; 210 gives (-0.5, 0.87), a2 = 60 and
    // 270 - 60; 300 gives (-0.87, -0.5), a1 = -60 and -60 + 360. Without rotation n.x is 0, which
    // is not above 0, so the result is 360.
    if (n.x() > 0)
        return n.y() < 0 ? a1 : a2 + 90.0;
    return n.y() < 0 ? a1 + 360.0 : 270.0 - a2;
}

double RVMath::squaredNorm(const QPointF &theVector)
{
    return theVector.x() * theVector.x() + theVector.y() * theVector.y();
}

double RVMath::vectorLength(const QPointF &theVector)
{
    return std::sqrt(squaredNorm(theVector));
}

double RVMath::norm(const QPointF &theVector)
{
    return vectorLength(theVector);
}

double RVMath::dotProduct(const QPointF &theFirst, const QPointF &theSecond)
{
    return theFirst.x() * theSecond.x() + theFirst.y() * theSecond.y();
}

QPointF RVMath::normalize(const QPointF &theVector)
{
    const double length = vectorLength(theVector);
    // Callers cannot count on unit length: a zero vector stays zero instead of being divided by
    // its length.
    return length > ourEpsilon ? theVector / length : theVector;
}

QPointF RVMath::projected(const QPointF &theVector, const QPointF &theDirection)
{
    const double squared = squaredNorm(theDirection);
    // Dividing by the squared length allows a direction of another length than 1: (3, 4) onto (2,
    // 0) gives 6 / 4 * (2, 0) = (3, 0).
    if (squared > ourEpsilon)
        return dotProduct(theVector, theDirection) / squared * theDirection;
    return QPointF(0, 0);
}

bool RVMath::epsilonEqual(const double &theFirst, const double &theSecond, const double &theEpsilon)
{
    // The tolerance is absolute and its limits count as equal; a NaN operand makes the result
    // false.
    return theFirst <= theSecond + theEpsilon && theFirst >= theSecond - theEpsilon;
}

bool RVMath::insideNormalizedCoordinates(const QPointF &thePoint)
{
    return thePoint.x() >= 0 && thePoint.x() <= 1 && thePoint.y() >= 0 && thePoint.y() <= 1;
}

QPointF RVMath::rotatePoint(const QPointF &thePoint, double theAngle, const QPointF &theCenter)
{
    // The shortcut returns the point exactly; subtracting and adding the centre could round it.
    if (theAngle == 0.0)
        return thePoint;
    const double radiants = theAngle * ourDegreeToRadiant;
    const double c = std::cos(radiants);
    const double s = std::sin(radiants);
    const QPointF d = thePoint - theCenter;
    return QPointF(d.x() * c - d.y() * s + theCenter.x(), d.x() * s + d.y() * c + theCenter.y());
}

QPoint RVMath::rotatePoint(const QPoint &thePoint, double theAngle, const QPoint &theCenter)
{
    const double radiants = theAngle * ourDegreeToRadiant;
    const double c = std::cos(radiants);
    const double s = std::sin(radiants);
    // Widened before the subtraction, because the difference of two ints may leave the int range.
    const double dx = double(thePoint.x()) - theCenter.x();
    const double dy = double(thePoint.y()) - theCenter.y();
    // The cut is toward zero: (10, 0) turned by 45 degrees about the origin is (7.07, 7.07) and
    // becomes (7, 7).
    return QPoint(int(dx * c - dy * s + theCenter.x()), int(dx * s + dy * c + theCenter.y()));
}

namespace {

QTransform turnAbout(double theAngle, const QPointF &theCenter)
{
    // QTransform applies the call written last first: the centre moves to the origin, the turn
    // happens there, and the centre moves back.
    return QTransform()
        .translate(theCenter.x(), theCenter.y())
        .rotate(theAngle, Qt::ZAxis)
        .translate(-theCenter.x(), -theCenter.y());
}

} // namespace

QPolygonF RVMath::rotatePolygon(const QPolygonF &thePolygon, double theAngle, const QPointF &theCenter)
{
    return turnAbout(theAngle, theCenter).map(thePolygon);
}

QPolygon RVMath::rotatePolygon(const QPolygon &thePolygon, double theAngle, const QPoint &theCenter)
{
    // QTransform rounds integer points to the nearest, while rotatePoint truncates them, so the
    // two can differ by one for the same point.
    return turnAbout(theAngle, theCenter).map(thePolygon);
}

// The quotient by 90 is 1 for 90 (swap), 2 for 180 (no swap) and -3 for -270, whose remainder by 2
// is -1; hence the test against 0, not 1. A false result means either no swap or an invalid angle,
// and theValid tells them apart.
bool RVMath::swapsSides(int theAngle, const char *theFunction, bool *theValid)
{
    *theValid = theAngle % 90 == 0;
    if (!*theValid) {
        qCWarning(rvCoreLog).noquote() << QStringLiteral("Fehler RVMath::%1( %2 ): Winkel ist ungültig")
                                              .arg(QLatin1String(theFunction))
                                              .arg(theAngle);
        return false;
    }
    // One swap per quarter turn, in either direction.
    return (theAngle / 90) % 2 != 0;
}

QRectF RVMath::rotateRect(const QRectF &theRect, int theAngle)
{
    bool valid = false;
    if (!swapsSides(theAngle, "rotateRect", &valid))
        return theRect;
    // A 100 x 40 rectangle at (0, 0) has its centre at (50, 20) and becomes 40 x 100 at (30, -30).
    QRectF turned(0, 0, theRect.height(), theRect.width());
    turned.moveCenter(theRect.center());
    return turned;
}

QRectF RVMath::rotateRect(const QRectF &theRect, int theAngle, const QPointF &theCenter)
{
    QRectF turned = rotateRect(theRect, theAngle);
    turned.moveCenter(rotatePoint(theRect.center(), theAngle, theCenter));
    return turned;
}

QRect RVMath::rotateRect(const QRect &theRect, int theAngle)
{
    bool valid = false;
    const bool swap = swapsSides(theAngle, "rotateRect", &valid);
    // A half turn yields no swap either, so the flag has to decide whether to stop here.
    if (!valid)
        return theRect;
    const int width = swap ? theRect.height() : theRect.width();
    const int height = swap ? theRect.width() : theRect.height();
    const QPoint center = theRect.center();
    return QRect(center.x() - width / 2, center.y() - height / 2, width, height);
}

QSizeF RVMath::rotateSize(const QSizeF &theSize, int theAngle)
{
    bool valid = false;
    return swapsSides(theAngle, "rotateSize", &valid) ? theSize.transposed() : theSize;
}

QSize RVMath::rotateSize(const QSize &theSize, int theAngle)
{
    bool valid = false;
    return swapsSides(theAngle, "rotateSize", &valid) ? theSize.transposed() : theSize;
}

QSize RVMath::safeSize(const QSize &theSize)
{
    return QSize(theSize.width() <= 0 ? 1 : theSize.width(), theSize.height() <= 0 ? 1 : theSize.height());
}

int RVMath::roundToInt(double theValue)
{
    // Converting a double outside the int range is undefined, so the bounds are tested in doubles.
    if (std::isnan(theValue))
        return 0;
    const double rounded = std::round(theValue);
    // Both int bounds are exact as doubles, so these comparisons lose nothing.
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(rounded);
}

int RVMath::truncateToInt(double theValue)
{
    // The value is whole after trunc, so roundToInt adds just the saturation and the NaN rule:
    // -2.7 gives -2.
    return roundToInt(std::trunc(theValue));
}

QSize RVMath::safeSizeFromSizeF(const QSizeF &theSize)
{
    // Rounding comes before the lower bound: 0.3 x 20 becomes 0 x 20 and then 1 x 20.
    return safeSize(QSize(roundToInt(theSize.width()), roundToInt(theSize.height())));
}

double RVMath::stretchFactor(const QSize &theFrom, const QSize &theTo)
{
    // The tighter side decides: 400 x 300 into 200 x 200 gives min(0.5, 0.67) = 0.5. theFrom needs
    // non-zero sides, or a quotient is infinite or NaN.
    return qMin(double(theTo.width()) / theFrom.width(), double(theTo.height()) / theFrom.height());
}

double RVMath::qualityRatio(const QSize &theFirst, const QSize &theSecond)
{
    return qMin(double(theFirst.width()) / theSecond.width(), double(theFirst.height()) / theSecond.height());
}

QPoint RVMath::topLeftCentered(const QRect &theRect, const QSize &theSize)
{
    return QPoint(theRect.left() + (theRect.width() - theSize.width()) / 2,
                  theRect.top() + (theRect.height() - theSize.height()) / 2);
}

QRectF RVMath::shrinkRectToFit(const QRectF &theRect, const QSizeF &theSize)
{
    // Scaling also enlarges: 40 x 20 in a 100 x 100 rectangle becomes 100 x 50, placed 25 below
    // the top.
    const QSizeF fitted = theSize.scaled(theRect.size(), Qt::KeepAspectRatio);
    const double left =
        theRect.width() > fitted.width() ? theRect.left() + (theRect.width() - fitted.width()) / 2 : theRect.left();
    const double top =
        theRect.height() > fitted.height() ? theRect.top() + (theRect.height() - fitted.height()) / 2 : theRect.top();
    return QRectF(QPointF(left, top), fitted);
}

QRectF RVMath::scaleRect(const QRectF &theRect, const QSizeF &theFactors)
{
    QRectF scaled(0, 0, theRect.width() * theFactors.width(), theRect.height() * theFactors.height());
    scaled.moveCenter(theRect.center());
    return scaled;
}

QPointF RVMath::relativeRectangleCoordinates(const QRectF &theRect, const QPointF &theNormalized)
{
    // In a 200 x 100 rectangle at (10, 20), the fractions (0.25, 0.5) give (60, 70); the point
    // version of normalizedRectangleCoordinates reverses this.
    return QPointF(theNormalized.x() * theRect.width() + theRect.left(),
                   theNormalized.y() * theRect.height() + theRect.top());
}

QPointF RVMath::normalizedRectangleCoordinates(const QRectF &theRect, const QPointF &thePoint)
{
    return QPointF((thePoint.x() - theRect.left()) / theRect.width(),
                   (thePoint.y() - theRect.top()) / theRect.height());
}

QRectF RVMath::relativeRectangleCoordinates(const QRectF &theOuter, const QRectF &theInner)
{
    // The position is held at 0 or above but the size is kept, so an inner rectangle that starts
    // outside is shifted, not cut.
    return QRectF(qMax(0.0, theInner.left() - theOuter.left()), qMax(0.0, theInner.top() - theOuter.top()),
                  theInner.width(), theInner.height());
}

QRectF RVMath::normalizedRectangleCoordinates(const QRectF &theOuter, const QRectF &theInner)
{
    const double width = theOuter.width();
    const double height = theOuter.height();
    // The four margins are held at 0, which does the clipping. For an outer 200 x 100 at (0, 0)
    // and an inner 100 x 60 at (50, -10) they are left 50, top 0, right 50 and bottom 50, giving
    // (0.25, 0, 0.5, 0.5).
    const double left = qMax(0.0, theInner.left() - theOuter.left());
    const double top = qMax(0.0, theInner.top() - theOuter.top());
    const double right = qMax(0.0, (theOuter.left() + width) - (theInner.left() + theInner.width()));
    const double bottom = qMax(0.0, (theOuter.top() + height) - (theInner.top() + theInner.height()));
    return QRectF(left / width, top / height, 1 - right / width - left / width, 1 - bottom / height - top / height);
}

QRect RVMath::normalizedRectToImageRect(const QRectF &theNormalized, const QImage &theImage)
{
    const double width = theImage.width();
    const double height = theImage.height();
    // For a 400 x 300 image, (0.25, 0.5, 0.5, 0.25) gives the corners (100, 150) and (300, 225),
    // so a QRect of 201 x 76.
    return QRect(QPoint(int(width * theNormalized.x()), int(height * theNormalized.y())),
                 QPoint(int(width * (theNormalized.x() + theNormalized.width())),
                        int(height * (theNormalized.y() + theNormalized.height()))));
}

int RVMath::ggt(int theFirst, int theSecond)
{
    // In 64 bits, so that INT_MIN % -1 cannot overflow.
    qint64 a = theFirst;
    qint64 b = theSecond;
    // Euclid's algorithm: 18 and 12 become 12 and 6, then 6 and 0. If one argument is 0, the other
    // comes back.
    while (b != 0) {
        const qint64 remainder = a % b;
        a = b;
        b = remainder;
    }
    return int(a);
}

int RVMath::kgv(int theFirst, int theSecond)
{
    const int divisor = ggt(theFirst, theSecond);
    if (divisor == 0)
        return 0;
    // Dividing first keeps the product small: 4 and 6 have divisor 2 and give 4 / 2 * 6 = 12.
    const qint64 multiple = qint64(theFirst) / divisor * theSecond;
    return int(qBound<qint64>(std::numeric_limits<int>::min(), multiple, std::numeric_limits<int>::max()));
}

void RVMath::initRandom()
{
    const quint32 seconds = quint32(std::time(nullptr));
    // The unsigned product wraps around without harm, and the process id separates processes
    // started in the same millisecond.
    const quint32 seed = (seconds * 1000u + quint32(QTime::currentTime().msec())) ^ quint32(getpid());
    std::srand(seed);
}

int RVMath::randint(int theFirst, int theSecond)
{
    // In 64 bits the span high - low + 1 cannot overflow, even for the full int range; equal
    // bounds give a span of 1 and so that number.
    const qint64 low = qMin(theFirst, theSecond);
    const qint64 high = qMax(theFirst, theSecond);
    return int(low + std::rand() % (high - low + 1));
}

QString RVMath::multipartBoundary(int theLength)
{
    static const QString characters = QStringLiteral("abcdef0123456789");
    QString boundary;
    for (int i = 0; i < theLength; ++i)
        boundary.append(characters.at(randint(0, 15)));
    return boundary;
}

QString RVMath::randString(int theLength)
{
    static const QString characters = QStringLiteral("ABCDEFGHIJKMNOPQRSTUVXYZ");
    QString text;
    // Index 0 is the "A", so starting at 1 for the third character leaves it out; 23 is the last
    // of the 24 letters.
    for (int i = 0; i < theLength; ++i)
        text.append(characters.at(randint(i == 2 ? 1 : 0, 23)));
    return text;
}
