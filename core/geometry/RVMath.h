#pragma once

#include "rvcore_export.h"

#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QImage;
class QTransform;

/*
 * Unit, angle, vector, rectangle and random helpers shared by every library.
 *
 * Angles are in degrees unless a name says radians ("Radiant"); a positive angle turns
 * clockwise on a screen whose y axis points down. Pi is deliberately the ten-decimal value
 * 3.1415926535: stored angles and their expected values were computed with it, so never
 * replace it by M_PI.
 */
class RVCORE_EXPORT RVMath
{
public:
    static constexpr double ourMetersPerInch = 0.0254;
    static constexpr double ourPointsPerInch = 72.0;
    static constexpr int ourPrinterResolution = 200;
    static constexpr double ourPi = 3.1415926535;
    static constexpr double ourDegreeToRadiant = 0.017453292519444445;
    static constexpr double ourEpsilon = 1e-6;

    // Units
    static double inch2pixel(double theInch, int theDpi);
    static double inch2meter(double theInch);
    static double meter2inch(double theMeter);
    static double meter2pixel(double theMeter, int theDpm);
    static double point2inch(int thePoints);
    static double inch2point(double theInch);
    static double pixelToPoint(double thePixel, double theDpi);
    static double point2meter(int thePoints);
    static double point2pixel(int thePoints, int theDpi);
    /// Dots per inch to dots per metre.
    static double dpi2dpm(double theDpi);
    /// Dots per metre to dots per inch.
    static double dpm2dpi(double theDpm);
    /// 200 dpi in dots per metre.
    static double printerResolution2dpm();

    // Angles
    static double degreeToRadiant(double theDegrees);
    static double radiantToDegree(double theRadiants);
    /// As radiantToDegree, with 360 added once to a negative result.
    static double radiantToPositiveDegree(double theRadiants);
    /// 0..359 for non-negative angles; a negative one gets 360 added to its remainder,
    /// so -1 gives 359 and -360 gives 360.
    static int normalizeRotation(int theAngle);
    /// Brings the angle into [0, 360] in place (720 gives 360). Infinite and NaN angles stay.
    static void normalizeDegrees(double &theAngle);
    static QPointF positionalVector(double theAngle);
    /// The whole degrees of thePoint around theCenter: below 0, left 90, above 180, right 269.
    static double calcRotationAroundCenter(const QPointF &thePoint, const QPointF &theCenter);
    /// The clockwise rotation of the transform's linear part in (0, 360]; no rotation gives 360.
    static double calcRotation(const QTransform &theTransform);

    // Vectors
    static double squaredNorm(const QPointF &theVector);
    static double vectorLength(const QPointF &theVector);
    static double norm(const QPointF &theVector);
    static double dotProduct(const QPointF &theFirst, const QPointF &theSecond);
    /// The unit vector; a vector of length 1e-6 or less comes back unchanged.
    static QPointF normalize(const QPointF &theVector);
    /// theVector projected onto theDirection; (0, 0) for a direction of squared length <= 1e-6.
    static QPointF projected(const QPointF &theVector, const QPointF &theDirection);
    static bool epsilonEqual(const double &theFirst, const double &theSecond, const double &theEpsilon);
    static bool insideNormalizedCoordinates(const QPointF &thePoint);

    // Turning
    static QPointF rotatePoint(const QPointF &thePoint, double theAngle, const QPointF &theCenter);
    /// The same turn on integer points; each coordinate is truncated.
    static QPoint rotatePoint(const QPoint &thePoint, double theAngle, const QPoint &theCenter);
    static QPolygonF rotatePolygon(const QPolygonF &thePolygon, double theAngle, const QPointF &theCenter);
    static QPolygon rotatePolygon(const QPolygon &thePolygon, double theAngle, const QPoint &theCenter);
    /// Turned about its own centre by a multiple of 90 degrees; other angles log a warning
    /// and return the rectangle unchanged.
    static QRectF rotateRect(const QRectF &theRect, int theAngle);
    /// Turned about its own centre, then its centre turned about theCenter.
    static QRectF rotateRect(const QRectF &theRect, int theAngle, const QPointF &theCenter);
    static QRect rotateRect(const QRect &theRect, int theAngle);
    static QSizeF rotateSize(const QSizeF &theSize, int theAngle);
    static QSize rotateSize(const QSize &theSize, int theAngle);

    // Rectangles and sizes
    /// Every side <= 0 becomes 1.
    static QSize safeSize(const QSize &theSize);
    static QSize safeSizeFromSizeF(const QSizeF &theSize);
    /// The factor that fits theFrom inside theTo.
    static double stretchFactor(const QSize &theFrom, const QSize &theTo);
    static double qualityRatio(const QSize &theFirst, const QSize &theSecond);
    static QPoint topLeftCentered(const QRect &theRect, const QSize &theSize);
    static QRectF shrinkRectToFit(const QRectF &theRect, const QSizeF &theSize);
    static QRectF scaleRect(const QRectF &theRect, const QSizeF &theFactors);
    static QPointF relativeRectangleCoordinates(const QRectF &theRect, const QPointF &theNormalized);
    static QPointF normalizedRectangleCoordinates(const QRectF &theRect, const QPointF &thePoint);
    static QRectF relativeRectangleCoordinates(const QRectF &theOuter, const QRectF &theInner);
    /// theInner clipped to theOuter, as fractions of theOuter.
    static QRectF normalizedRectangleCoordinates(const QRectF &theOuter, const QRectF &theInner);
    /// Right and bottom are int(W·(x + w)) and int(H·(y + h)) taken as inclusive pixel
    /// coordinates, so the full rectangle reaches one pixel past the image (width W + 1).
    /// Stored selections rely on this; croppers intersect the result with the image's rect().
    static QRect normalizedRectToImageRect(const QRectF &theNormalized, const QImage &theImage);

    // Integers and random values
    /// The nearest int, a half going away from zero (-0.5 gives -1); saturated to the int
    /// range, NaN gives 0.
    static int roundToInt(double theValue);
    /// Truncated toward zero; saturated to the int range, NaN gives 0.
    static int truncateToInt(double theValue);
    static int ggt(int theFirst, int theSecond);
    /// The least common multiple; 0 when both are 0, saturated to the int range.
    static int kgv(int theFirst, int theSecond);
    /// Seeds the process-wide generator of rand() from the clock and the process id.
    static void initRandom();
    /// A number between the two bounds, both inclusive, in either order.
    static int randint(int theFirst, int theSecond);
    /// theLength lower-case hexadecimal digits.
    static QString multipartBoundary(int theLength);
    /// theLength capitals without L and W; the third is never "A".
    static QString randString(int theLength);

private:
    /// Whether a turn by theAngle swaps width and height; false with a warning naming
    /// theFunction in *theValid when the angle is no multiple of 90.
    static bool swapsSides(int theAngle, const char *theFunction, bool *theValid);
};
