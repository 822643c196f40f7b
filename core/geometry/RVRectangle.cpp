/*
 * Models a rectangle turned about its own centre: an unrotated QRectF plus an angle that is
 * applied when corners, axes or the outline are asked for. A corner resize takes its offset along
 * the rectangle's own axes, limits it by the minimum size, reshapes the unrotated rectangle around
 * the origin and then lets placeCenter put the centre where the opposite corner stays fixed on the
 * page. symmetricalResize keeps the centre instead, and resizeOffset computes a change of size for
 * such a centred resize without applying it. Most corner methods log a warning and do nothing
 * useful for a handle that is no corner.
 */
#include "core/geometry/RVRectangle.h"

#include "core/geometry/RVMath.h"
#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QDebugStateSaver>

#include <cmath>
#include <limits>

// Marks "no minimum size" when stored in myMinimumSize; it is never meant as a limit to enforce,
// and clampSize turns it into 0 x 0.
const QSize RVRectangle::myMaximumPossibleRectangleSize(std::numeric_limits<int>::max(),
                                                        std::numeric_limits<int>::max());

namespace {

// Logs the warning of a switch over the handles that met a non-corner.
bool isCornerOrWarn(const RVRectangleVertex &theVertex, const char *theFunction)
{
    if (theVertex.isCorner())
        return true;
    qCWarning(rvCoreLog).noquote() << QStringLiteral("RVRectangle::%1, default case branch should never be executed !")
                                          .arg(QLatin1String(theFunction));
    return false;
}

} // namespace

RVRectangle::RVRectangle()
    : RVRectangle(QRectF(0, 0, 0, 0), 0.0)
{
}

// The angle is held twice, as myRotation for the corner calculations and as myMatrix for
// placeCenter. Both have to describe the same turn, or resizing would move the corner that should
// stay fixed.
RVRectangle::RVRectangle(const QRectF &theRect, double theRotation)
    : myRect(theRect)
    , myMinimumSize(myMaximumPossibleRectangleSize)
    , myRotation(theRotation)
    , myMatrix(QTransform().rotate(theRotation))
{
}

QRectF RVRectangle::unrotatedRectangle() const
{
    return myRect;
}

void RVRectangle::setRect(const QRectF &theRect)
{
    myRect = theRect;
}

QSizeF RVRectangle::size() const
{
    return myRect.size();
}

double RVRectangle::rotation() const
{
    return myRotation;
}

QPointF RVRectangle::center() const
{
    return QPointF(myRect.left() + myRect.width() * 0.5, myRect.top() + myRect.height() * 0.5);
}

void RVRectangle::setCenter(const QPointF &theCenter)
{
    // Size and angle stay, and since the turn is about the centre, the whole shape moves along
    // unchanged.
    myRect.moveTopLeft(QPointF(theCenter.x() - myRect.width() * 0.5, theCenter.y() - myRect.height() * 0.5));
}

void RVRectangle::translate(const QPointF &theOffset)
{
    myRect.translate(theOffset);
}

QSizeF RVRectangle::minimumSize() const
{
    return myMinimumSize;
}

void RVRectangle::setMinimumSize(const QSizeF &theSize)
{
    myMinimumSize = theSize;
}

void RVRectangle::setUnlimitedSize()
{
    myMinimumSize = myMaximumPossibleRectangleSize;
}

bool RVRectangle::hasMinimumSize() const
{
    return myMinimumSize != QSizeF(myMaximumPossibleRectangleSize);
}

double RVRectangle::diagonal() const
{
    return std::sqrt(myRect.width() * myRect.width() + myRect.height() * myRect.height());
}

double RVRectangle::minimumDiagonal() const
{
    // Without a minimum this is a huge number, not 0, so resizeCornerProportional asks
    // hasMinimumSize before using it as a lower limit.
    if (!hasMinimumSize())
        return double(std::numeric_limits<float>::max());
    return std::sqrt(myMinimumSize.width() * myMinimumSize.width() + myMinimumSize.height() * myMinimumSize.height());
}

// Gives a handle relative to the centre, before rotation. Side centres are covered too, and an
// unknown handle gives (0, 0), which symmetricalResize treats as a factor of 1 on both axes.
QPointF RVRectangle::cornerInRectangleCoordinates(const RVRectangleVertex &theVertex) const
{
    const double x = myRect.width() / 2;
    const double y = myRect.height() / 2;
    switch (theVertex.toEnum()) {
    case RECTANGLE_VERTEX_TOP_LEFT:
        return QPointF(-x, -y);
    case RECTANGLE_VERTEX_TOP_CENTER:
        return QPointF(0, -y);
    case RECTANGLE_VERTEX_TOP_RIGHT:
        return QPointF(x, -y);
    case RECTANGLE_VERTEX_RIGHT_CENTER:
        return QPointF(x, 0);
    case RECTANGLE_VERTEX_BOTTOM_RIGHT:
        return QPointF(x, y);
    case RECTANGLE_VERTEX_BOTTOM_CENTER:
        return QPointF(0, y);
    case RECTANGLE_VERTEX_BOTTOM_LEFT:
        return QPointF(-x, y);
    case RECTANGLE_VERTEX_LEFT_CENTER:
        return QPointF(-x, 0);
    default:
        return QPointF(0, 0);
    }
}

QPointF RVRectangle::cornerUnrotated(const RVRectangleVertex &theCorner) const
{
    if (!isCornerOrWarn(theCorner, "cornerUnrotated(const RVRectangleVertex& theCorner) const"))
        return QPointF(0, 0);
    switch (theCorner.toEnum()) {
    case RECTANGLE_VERTEX_TOP_LEFT:
        return myRect.topLeft();
    case RECTANGLE_VERTEX_TOP_RIGHT:
        return QPointF(myRect.left() + myRect.width(), myRect.top());
    case RECTANGLE_VERTEX_BOTTOM_RIGHT:
        return QPointF(myRect.left() + myRect.width(), myRect.top() + myRect.height());
    // The check above has removed handles that are no corners, so bottom left is what remains
    // here.
    default:
        return QPointF(myRect.left(), myRect.top() + myRect.height());
    }
}

QPointF RVRectangle::applyRotation(const QPointF &theVector) const
{
    return RVMath::rotatePoint(theVector, myRotation, QPointF(0, 0));
}

QPointF RVRectangle::rotatebackwards(const QPointF &theVector) const
{
    // Brings a vector from the page into the rectangle's own axes, the ones in which the corner
    // resizes take their offsets.
    return RVMath::rotatePoint(theVector, -myRotation, QPointF(0, 0));
}

QPointF RVRectangle::localXAxis() const
{
    return applyRotation(QPointF(1, 0));
}

QPointF RVRectangle::localYAxis() const
{
    return applyRotation(QPointF(0, 1));
}

QPointF RVRectangle::topLeft() const
{
    return corner(RECTANGLE_VERTEX_TOP_LEFT);
}

QPointF RVRectangle::topRight() const
{
    return corner(RECTANGLE_VERTEX_TOP_RIGHT);
}

QPointF RVRectangle::bottomRight() const
{
    return corner(RECTANGLE_VERTEX_BOTTOM_RIGHT);
}

QPointF RVRectangle::bottomLeft() const
{
    return corner(RECTANGLE_VERTEX_BOTTOM_LEFT);
}

QPointF RVRectangle::corner(const RVRectangleVertex &theCorner) const
{
    if (!isCornerOrWarn(theCorner, "corner(const RVRectangleVertex& theCorner) const"))
        return QPointF(0, 0);
    const QPointF middle = center();
    // The corner is turned as an offset from the centre. For a 100 x 40 rectangle at (0, 0) turned
    // by 90 degrees, the top left offset (-50, -20) becomes (20, -50), so the corner lies at (70,
    // -30).
    return middle + applyRotation(cornerUnrotated(theCorner) - middle);
}

bool RVRectangle::topOrBottomFormsUpperEdge() const
{
    // Expects an angle from 0 to 360. Exactly 45 and 315 count as top or bottom, exactly 135 and
    // 225 do not.
    return myRotation >= 315 || myRotation <= 45 || (myRotation > 135 && myRotation < 225);
}

QPolygonF RVRectangle::polygon() const
{
    const double width = myRect.width();
    const double height = myRect.height();
    if (width <= 0 || height <= 0)
        return QPolygonF();
    const QPointF middle = center();
    QTransform placement;
    placement.translate(middle.x(), middle.y());
    placement.rotate(myRotation);
    // The rectangle is built around the origin because the turn is applied first and the shift to
    // the centre second.
    return placement.map(QPolygonF(QRectF(-width / 2, -height / 2, width, height)));
}

void RVRectangle::setCorner(const QPointF &theNewPosition, const RVRectangleVertex &theCorner)
{
    if (!isCornerOrWarn(theCorner, "setCorner(const QPointF& theNewPosition, const RVRectangleVertex& theCorner)"))
        return;
    // Each QRectF setter keeps the opposite corner in place, so the size changes with the corner.
    switch (theCorner.toEnum()) {
    case RECTANGLE_VERTEX_TOP_LEFT:
        myRect.setTopLeft(theNewPosition);
        break;
    case RECTANGLE_VERTEX_TOP_RIGHT:
        myRect.setTopRight(theNewPosition);
        break;
    case RECTANGLE_VERTEX_BOTTOM_RIGHT:
        myRect.setBottomRight(theNewPosition);
        break;
    default:
        myRect.setBottomLeft(theNewPosition);
        break;
    }
}

void RVRectangle::placeCenter(const QPointF &theOldCenter, const QPointF &theLocalShift)
{
    // Moving one corner by a local shift moves the centre by half of it, and the matrix turns that
    // half into page directions. At 90 degrees a shift of (20, 0) moves the centre by (0, 10).
    myRect.moveCenter(theOldCenter + myMatrix.map(theLocalShift) / 2);
}

void RVRectangle::moveCornerAndAdjustCenter(const RVRectangleVertex &theCorner, const QPointF &theOffset)
{
    if (!isCornerOrWarn(theCorner,
                        "moveCornerAndAdjustCenter(const RVRectangleVertex& theCorner, const QPointF& theOffset)"))
        return;
    // The old centre has to be saved before the rectangle is parked at the origin, since
    // placeCenter measures from it.
    const QPointF oldCenter = center();
    myRect.moveCenter(QPointF(0, 0));
    setCorner(cornerUnrotated(theCorner) + theOffset, theCorner);
    placeCenter(oldCenter, theOffset);
}

QSizeF RVRectangle::clampSize() const
{
    // Passing the marker on would force each resize up to the largest int; 0 x 0 still keeps the
    // sides from turning negative.
    return hasMinimumSize() ? myMinimumSize : QSizeF(0, 0);
}

QPointF RVRectangle::clampedCornerOffset(const RVRectangleVertex &theCorner, const QPointF &theOffset) const
{
    const QSizeF minimum = clampSize();
    const double width = myRect.width();
    const double height = myRect.height();
    const RVRectangleVertexEnum vertex = theCorner.toEnum();
    double dx = theOffset.x();
    double dy = theOffset.y();
    // At the left corners a positive dx shrinks the width, at the right ones it widens it, so the
    // limit changes sign. With width 100 and minimum 40, a dx of 80 at the left becomes 60, and
    // -80 at the right becomes -60. A rectangle already below the minimum grows to it even for a
    // zero offset.
    if (vertex == RECTANGLE_VERTEX_TOP_LEFT || vertex == RECTANGLE_VERTEX_BOTTOM_LEFT) {
        if (minimum.width() > width - dx)
            dx = width - minimum.width();
    } else if (minimum.width() > width + dx) {
        dx = minimum.width() - width;
    }
    if (vertex == RECTANGLE_VERTEX_TOP_LEFT || vertex == RECTANGLE_VERTEX_TOP_RIGHT) {
        if (minimum.height() > height - dy)
            dy = height - minimum.height();
    } else if (minimum.height() > height + dy) {
        dy = minimum.height() - height;
    }
    return QPointF(dx, dy);
}

void RVRectangle::resizeCorner(const RVRectangleVertex &theCorner, const QPointF &theOffset, bool theKeepRatio)
{
    if (theKeepRatio)
        resizeCornerProportional(theOffset, theCorner);
    else
        moveCornerAndAdjustCenter(theCorner, clampedCornerOffset(theCorner, theOffset));
}

void RVRectangle::resizeTopLeft(const QPointF &theOffset, bool theKeepRatio)
{
    resizeCorner(RECTANGLE_VERTEX_TOP_LEFT, theOffset, theKeepRatio);
}

void RVRectangle::resizeTopRight(const QPointF &theOffset, bool theKeepRatio)
{
    resizeCorner(RECTANGLE_VERTEX_TOP_RIGHT, theOffset, theKeepRatio);
}

void RVRectangle::resizeBottomRight(const QPointF &theOffset, bool theKeepRatio)
{
    resizeCorner(RECTANGLE_VERTEX_BOTTOM_RIGHT, theOffset, theKeepRatio);
}

void RVRectangle::resizeBottomLeft(const QPointF &theOffset, bool theKeepRatio)
{
    resizeCorner(RECTANGLE_VERTEX_BOTTOM_LEFT, theOffset, theKeepRatio);
}

void RVRectangle::resizeRight(const QPointF &theOffset)
{
    // A side is dragged as one of its corners with the other component set to 0, so that dimension
    // changes only if it is below the minimum.
    resizeBottomRight(QPointF(theOffset.x(), 0), false);
}

void RVRectangle::resizeBottom(const QPointF &theOffset)
{
    resizeBottomLeft(QPointF(0, theOffset.y()), false);
}

void RVRectangle::resizeLeft(const QPointF &theOffset)
{
    resizeBottomLeft(QPointF(theOffset.x(), 0), false);
}

void RVRectangle::resizeTop(const QPointF &theOffset)
{
    resizeTopLeft(QPointF(0, theOffset.y()), false);
}

void RVRectangle::resize(const RVRectangleVertex &theVertex, const QPointF &theOffset, bool theKeepRatio)
{
    switch (theVertex.toEnum()) {
    case RECTANGLE_VERTEX_TOP_CENTER:
        resizeTop(theOffset);
        break;
    case RECTANGLE_VERTEX_RIGHT_CENTER:
        resizeRight(theOffset);
        break;
    case RECTANGLE_VERTEX_BOTTOM_CENTER:
        resizeBottom(theOffset);
        break;
    case RECTANGLE_VERTEX_LEFT_CENTER:
        resizeLeft(theOffset);
        break;
    default:
        // Other handles are ignored without a warning, unlike in the corner methods.
        if (theVertex.isCorner())
            resizeCorner(theVertex, theOffset, theKeepRatio);
        break;
    }
}

void RVRectangle::moveCorner(QPointF theOffset, const RVRectangleVertex &theCorner)
{
    if (theCorner.isCorner())
        resizeCorner(theCorner, theOffset, false);
}

void RVRectangle::resizeCornerProportional(const QPointF &theOffset, const RVRectangleVertex &theCorner)
{
    if (!isCornerOrWarn(theCorner,
                        "resizeCornerProportional(const QPointF& theOffset, const RVRectangleVertex& theCorner)"))
        return;
    const QPointF corner = cornerInRectangleCoordinates(theCorner);
    const QPointF direction = RVMath::normalize(corner);
    // The drag counts along the diagonal alone. For 80 x 60 the bottom right corner is (40, 30)
    // with direction (0.8, 0.6), and an offset of (10, 0) gives 0.8 * 50 + 0.6 * 30 = 58 instead
    // of 50.
    const double dragged = RVMath::dotProduct(direction, corner + theOffset);
    // The new diagonal is the corner's distance plus half the old diagonal; it must not
    // fall below the minimum one.
    const double minimumDiagonal = hasMinimumSize() ? this->minimumDiagonal() : 0.0;
    const double lowest = minimumDiagonal - diagonal() * 0.5;
    // Without a minimum the lower limit is minus half the diagonal, where the dragged corner meets
    // the opposite one and the size is 0.
    const double distance = lowest > dragged ? lowest : dragged;
    const QPointF oldCenter = center();
    myRect.moveCenter(QPointF(0, 0));
    // The distance is measured from the centre, so this works only while the rectangle is centred
    // on the origin. In the example the corner goes to (46.4, 34.8) and the size to 86.4 x 64.8,
    // still 4 to 3.
    setCorner(distance * direction, theCorner);
    placeCenter(oldCenter, distance * direction - corner);
}

QPointF RVRectangle::resizeOffset(const RVRectangleVertex &theVertex, const QPointF &theOffset, bool theKeepRatio) const
{
    // Doubled because the opposite side moves by the same amount the other way when the centre
    // stays.
    const double ox = 2 * theOffset.x();
    const double oy = 2 * theOffset.y();
    double dw = 0;
    double dh = 0;
    switch (theVertex.toEnum()) {
    case RECTANGLE_VERTEX_TOP_LEFT:
        dw = -ox;
        dh = -oy;
        break;
    case RECTANGLE_VERTEX_TOP_CENTER:
        dh = -oy;
        break;
    case RECTANGLE_VERTEX_TOP_RIGHT:
        dw = ox;
        dh = -oy;
        break;
    case RECTANGLE_VERTEX_RIGHT_CENTER:
        dw = ox;
        break;
    case RECTANGLE_VERTEX_BOTTOM_RIGHT:
        dw = ox;
        dh = oy;
        break;
    case RECTANGLE_VERTEX_BOTTOM_CENTER:
        dh = oy;
        break;
    case RECTANGLE_VERTEX_BOTTOM_LEFT:
        dw = -ox;
        dh = oy;
        break;
    case RECTANGLE_VERTEX_LEFT_CENTER:
        dw = -ox;
        break;
    default:
        break;
    }
    const QSizeF minimum = clampSize();
    const double width = myRect.width();
    const double height = myRect.height();
    if (minimum.width() > width + dw)
        dw = minimum.width() - width;
    if (minimum.height() > height + dh)
        dh = minimum.height() - height;
    // Without both sides there is no ratio to keep.
    if (theKeepRatio && theVertex.isCorner() && width != 0 && height != 0) {
        // The change of larger magnitude leads. A 100 x 50 rectangle dragged at the bottom right
        // by (10, 2) has dw = 20 and dh = 4; dw wins, dh becomes 10, and the result would be 120 x
        // 60.
        const double ratio = width / height;
        if (std::fabs(dw) > std::fabs(dh))
            dh = dw / ratio;
        else
            dw = ratio * dh;
    }
    return QPointF(dw, dh);
}

void RVRectangle::symmetricalResize(const RVRectangleVertex &theVertex, const QPointF &theOffset, bool theKeepRatio)
{
    const QPointF handle = cornerInRectangleCoordinates(theVertex);
    // Projecting on the line from the centre to the handle drops sideways movement. For 80 x 60
    // and an offset of (10, 0) at the bottom right, (50, 30) projects to (46.4, 34.8), a factor of
    // 1.16 on both axes.
    const QPointF dragged = RVMath::projected(handle + theOffset, handle);
    // A side centre has one coordinate of 0; the factor 1 keeps that dimension and avoids dividing
    // by it.
    const double fx = handle.x() != 0 ? dragged.x() / handle.x() : 1.0;
    const double fy = handle.y() != 0 ? dragged.y() / handle.y() : 1.0;
    const QSizeF minimum = clampSize();
    const double width = myRect.width();
    const double height = myRect.height();
    const QSizeF target(fx * width > minimum.width() ? fx * width : minimum.width(),
                        fy * height > minimum.height() ? fy * height : minimum.height());
    // Expanding matters once the minimum has changed one side more than the other. Halving 80 x 60
    // with a minimum of 60 x 60 gives the target 60 x 60, which is widened to 80 x 60 to keep the
    // ratio.
    const Qt::AspectRatioMode mode =
        theKeepRatio && theVertex.isCorner() ? Qt::KeepAspectRatioByExpanding : Qt::IgnoreAspectRatio;
    const QPointF oldCenter = center();
    myRect.setSize(myRect.size().scaled(target, mode));
    // setSize keeps the top left corner, so the rectangle is moved back around the old centre.
    myRect.moveTopLeft(QPointF(oldCenter.x() - myRect.width() / 2, oldCenter.y() - myRect.height() / 2));
}

QDebug operator<<(QDebug theDebug, const RVRectangle &theRectangle)
{
    QDebugStateSaver saver(theDebug);
    // The corner is printed after rotation but the size before it, so the two do not describe one
    // upright rectangle unless the angle is 0.
    theDebug.space() << "topleft=" << theRectangle.topLeft() << "size =" << theRectangle.size();
    return theDebug;
}
