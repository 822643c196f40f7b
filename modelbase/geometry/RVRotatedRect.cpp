#include "modelbase/geometry/RVRotatedRect.h"

#include "core/geometry/RVMath.h"

#include <QtGlobal>

#include <climits>
#include <utility>

namespace {

/// The mirror rules that move or turn a rectangle; the bit 4 is taken apart.
constexpr int MIRROR_MASK = MIRROR_X_AXIS | MIRROR_Y_AXIS | MIRROR_X_AXIS_NO_ROTATE | MIRROR_Y_AXIS_NO_ROTATE;
constexpr int MIRROR_HALF_TURN = 0x4;

/// Normalised like any rotation; rotations read from files may lie anywhere in the int
/// range, so a sum or negation past it is reduced first instead of overflowing.
int normalizedRotation(qint64 theAngle)
{
    if (theAngle < INT_MIN || theAngle > INT_MAX)
        theAngle %= 360;
    return RVMath::normalizeRotation(int(theAngle));
}

/// The reciprocal, or 0 for 0.
double inverted(double theFactor)
{
    return theFactor != 0 ? 1 / theFactor : 0;
}

} // namespace

RVRotatedRect::RVRotatedRect(const QRectF &theRect, int theRotationCW)
    : myRect(theRect)
    , myRotationCW(RVMath::normalizeRotation(theRotationCW))
{
}

RVRotatedRect::RVRotatedRect(const RVRotatedRect &theSource, RVTemplateMirrorRule theRule)
    : RVRotatedRect(theSource)
{
    const double flippedY = 1 - myRect.y() - myRect.height();
    const double flippedX = 1 - myRect.x() - myRect.width();
    switch (theRule & MIRROR_MASK) {
    case MIRROR_X_AXIS:
        myRect.moveTop(flippedY);
        myRotationCW = normalizedRotation(-qint64(myRotationCW));
        break;
    case MIRROR_Y_AXIS:
        myRect.moveLeft(flippedX);
        myRotationCW = normalizedRotation(-qint64(myRotationCW));
        break;
    case MIRROR_BOTH:
    case MIRROR_BOTH_NO_ROTATE:
        myRect.moveTop(flippedY);
        myRect.moveLeft(flippedX);
        break;
    case MIRROR_X_AXIS_NO_ROTATE:
        myRect.moveTop(flippedY);
        break;
    case MIRROR_Y_AXIS_NO_ROTATE:
        myRect.moveLeft(flippedX);
        break;
    default:
        break;
    }
    if (theRule & MIRROR_HALF_TURN)
        myRotationCW = normalizedRotation(qint64(myRotationCW) + 180);
}

bool RVRotatedRect::operator==(const RVRotatedRect &theOther) const
{
    return qFuzzyCompare(myRect.x(), theOther.myRect.x()) && qFuzzyCompare(myRect.y(), theOther.myRect.y()) &&
        qFuzzyCompare(myRect.width(), theOther.myRect.width()) &&
        qFuzzyCompare(myRect.height(), theOther.myRect.height()) && myRotationCW == theOther.myRotationCW;
}

void RVRotatedRect::normalize(const QSizeF &thePageSize)
{
    // A page with a side of 0 would give infinite or undefined fractions, which the int
    // truncations of layouts and thumbnails cannot take.
    if (!(thePageSize.width() > 0 && thePageSize.height() > 0))
        return;
    myRect = QRectF(myRect.x() / thePageSize.width(), myRect.y() / thePageSize.height(),
                    myRect.width() / thePageSize.width(), myRect.height() / thePageSize.height());
}

RVRotatedRect RVRotatedRect::scale(const QSizeF &theSize, bool theInvert) const
{
    double factorX = theSize.width();
    double factorY = theSize.height();
    if (theInvert) {
        factorX = inverted(factorX);
        factorY = inverted(factorY);
    }
    const QPointF centre = myRect.center();
    if (!isTurned()) {
        const double width = myRect.width() * factorX;
        const double height = myRect.height() * factorY;
        return RVRotatedRect(QRectF(centre.x() * factorX - width / 2, centre.y() * factorY - height / 2, width, height),
                             myRotationCW);
    }
    // Along its own axes: the width lies along the page height, the centre's coordinates
    // are exchanged.
    const double width = myRect.width() * factorY;
    const double height = myRect.height() * factorX;
    if (theInvert)
        std::swap(factorX, factorY);
    return RVRotatedRect(QRectF(centre.y() * factorX - width / 2, centre.x() * factorY - height / 2, width, height),
                         myRotationCW);
}

bool RVRotatedRect::isTurned() const
{
    const qint64 magnitude = qAbs(qint64(myRotationCW));
    return (magnitude >= 46 && magnitude <= 134) || (magnitude >= 226 && magnitude <= 314);
}
