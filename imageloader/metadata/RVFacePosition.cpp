/*
 * Holds one face as a rectangle in fractions of the image's width and height, with the engine that
 * found it, and converts it to pixels, to another orientation and to text. serialize() and the
 * constructor from text are counterparts: four numbers and the engine, parted by commas. A text
 * that is refused leaves an empty rectangle, which isValid() reports.
 */
#include "imageloader/metadata/RVFacePosition.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Keeps pixel values so far inside int that a QRect built from two of them (x + w - 1)
// cannot overflow either; an infinite product lands on the bound, never on int().
int clampedPixels(double theValue)
{
    constexpr double bound = double((1 << 30) - 1);
    return int(std::clamp(theValue, -bound, bound));
}

} // namespace

RVFacePosition::RVFacePosition()
    : myEngine(FACE_DETECTION_ENGINE_NONE)
{
}

RVFacePosition::RVFacePosition(const QRectF &theRect, RVFaceDetectionEngineType theEngine)
    : myRect(theRect)
    , myEngine(theEngine)
{
}

RVFacePosition::RVFacePosition(const RVFacePosition &theOther) = default;

RVFacePosition::RVFacePosition(const QString &theText)
    : myEngine(FACE_DETECTION_ENGINE_NONE)
{
    const QStringList parts = theText.split(QLatin1Char(','));
    if (parts.size() != 5) {
        qCWarning(rvImageLoaderLog) << "RVFacePosition::RVFacePosition - Fehler beim deserialisieren.";
        return;
    }
    double values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = parts[i].toDouble();
        if (!std::isfinite(values[i]))
            return;
    }
    myRect = QRectF(values[0], values[1], values[2], values[3]);
    // An engine field that is no number becomes 0, the value for no engine.
    myEngine = RVFaceDetectionEngineType(parts[4].toInt());
}

RVFacePosition &RVFacePosition::operator=(const RVFacePosition &theOther) = default;

RVFacePosition::~RVFacePosition() = default;

bool RVFacePosition::isValid() const
{
    return myRect.width() > 0 && myRect.height() > 0;
}

double RVFacePosition::coveredArea() const
{
    return area(myRect);
}

double RVFacePosition::area(const QRectF &theRect) const
{
    return theRect.width() * theRect.height();
}

bool RVFacePosition::operator==(const RVFacePosition &theOther) const
{
    return qFuzzyCompare(myRect.x(), theOther.myRect.x()) && qFuzzyCompare(myRect.y(), theOther.myRect.y()) &&
        qFuzzyCompare(myRect.width(), theOther.myRect.width()) &&
        qFuzzyCompare(myRect.height(), theOther.myRect.height()) && myEngine == theOther.myEngine;
}

bool RVFacePosition::isSeriouslyOverlapping(const RVFacePosition &theOther) const
{
    // Measuring against either face also catches a small one inside a large one: 0.1 x 0.1 within
    // 0.5 x 0.5 shares 0.01, more than 0.75 of the small area. Faces that do not meet share 0.
    const double shared = area(myRect.intersected(theOther.myRect));
    return shared > 0.75 * coveredArea() || shared > 0.75 * theOther.coveredArea();
}

QRect RVFacePosition::rectStretched(const QSize &theSize) const
{
    // On 4000 x 3000 pixels the fractions 0.25, 0.5, 0.125, 0.25 give the rectangle 1000, 1500,
    // 500, 750.
    return QRect(clampedPixels(theSize.width() * myRect.x()), clampedPixels(theSize.height() * myRect.y()),
                 clampedPixels(theSize.width() * myRect.width()), clampedPixels(theSize.height() * myRect.height()));
}

QPoint RVFacePosition::centerStretched(const QSize &theSize) const
{
    return QPoint(clampedPixels((myRect.x() + myRect.width() * 0.5) * theSize.width()),
                  clampedPixels((myRect.y() + myRect.height() * 0.5) * theSize.height()));
}

RVFacePosition RVFacePosition::rotated(RVImageOrientation theOrientation) const
{
    // The centre is moved within the unit square and the rectangle rebuilt around it, so no corner
    // has to be traced. Turned 90 degrees clockwise, a centre at (0.25, 0.5) goes to (0.5, 0.25).
    const double cx = myRect.x() + myRect.width() / 2;
    const double cy = myRect.y() + myRect.height() / 2;
    QPointF centre;
    switch (theOrientation) {
    case IMAGE_ORIENTATION_MIRROR_HORIZONTAL:
        centre = QPointF(1 - cx, cy);
        break;
    case IMAGE_ORIENTATION_ROTATE_180:
        centre = QPointF(1 - cx, 1 - cy);
        break;
    case IMAGE_ORIENTATION_MIRROR_VERTICAL:
        centre = QPointF(cx, 1 - cy);
        break;
    case IMAGE_ORIENTATION_TRANSPOSE:
        centre = QPointF(cy, cx);
        break;
    case IMAGE_ORIENTATION_ROTATE_90_CW:
        centre = QPointF(1 - cy, cx);
        break;
    case IMAGE_ORIENTATION_TRANSVERSE:
        centre = QPointF(1 - cy, 1 - cx);
        break;
    case IMAGE_ORIENTATION_ROTATE_90_CCW:
        centre = QPointF(cy, 1 - cx);
        break;
    default:
        return *this;
    }
    // Width and height change places when the axes do. The comparison relies on the four
    // orientations that swap them having the highest enum values.
    const QSizeF size = theOrientation >= IMAGE_ORIENTATION_TRANSPOSE ? myRect.size().transposed() : myRect.size();
    return RVFacePosition(
        QRectF(centre.x() - size.width() / 2, centre.y() - size.height() / 2, size.width(), size.height()), myEngine);
}

QString RVFacePosition::serialize() const
{
    // QString::number() writes a decimal point in any locale, so a comma in the text is always a
    // separator when it is split again.
    return QStringLiteral("%1,%2,%3,%4,%5")
        .arg(QString::number(myRect.x(), 'g', 12), QString::number(myRect.y(), 'g', 12),
             QString::number(myRect.width(), 'g', 12), QString::number(myRect.height(), 'g', 12),
             QString::number(myEngine));
}
