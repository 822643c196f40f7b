#pragma once

#include "core/geometry/RVRectangleVertex.h"
#include "rvcore_export.h"

#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QTransform>

class QDebug;

/*
 * The rotated rectangle of a page element that the user edits with handles.
 *
 * The rectangle is stored unrotated; its centre is the centre of rotation, and a point p of
 * the unrotated rectangle lies on the page at centre + R(rotation)·(p − centre). Angles are
 * degrees, positive clockwise, y down. The rotation is fixed at construction.
 *
 * Resize offsets are given in the local frame (along the rectangle's edges). A corner
 * resize keeps the opposite corner's page position; a symmetrical resize keeps the centre.
 * Resizes honour the minimum size; while none is set they only keep sizes from going
 * negative.
 */
class RVCORE_EXPORT RVRectangle
{
public:
    /// Marks "no minimum size" in myMinimumSize.
    static const QSize myMaximumPossibleRectangleSize;

    RVRectangle();
    RVRectangle(const QRectF &theRect, double theRotation);

    QRectF unrotatedRectangle() const;
    void setRect(const QRectF &theRect);
    QSizeF size() const;
    double rotation() const;
    QPointF center() const;
    void setCenter(const QPointF &theCenter);
    void translate(const QPointF &theOffset);

    QSizeF minimumSize() const;
    void setMinimumSize(const QSizeF &theSize);
    void setUnlimitedSize();
    bool hasMinimumSize() const;
    double diagonal() const;
    /// The minimum size's diagonal; the largest float (3.4028234663852886e38) without one.
    double minimumDiagonal() const;

    /// The handle's offset from the centre in the local frame; (0, 0) for the centre.
    QPointF cornerInRectangleCoordinates(const RVRectangleVertex &theVertex) const;
    /// A corner of the unrotated rectangle; other vertices log a warning and give (0, 0).
    QPointF cornerUnrotated(const RVRectangleVertex &theCorner) const;
    /// Turns a vector from the local into the page frame.
    QPointF applyRotation(const QPointF &theVector) const;
    /// Turns a vector from the page into the local frame.
    QPointF rotatebackwards(const QPointF &theVector) const;
    QPointF localXAxis() const;
    QPointF localYAxis() const;
    QPointF topLeft() const;
    QPointF topRight() const;
    QPointF bottomRight() const;
    QPointF bottomLeft() const;
    /// The page position of a corner; other vertices log a warning and give (0, 0).
    QPointF corner(const RVRectangleVertex &theCorner) const;
    /// Whether the top or bottom edge is the upper one for the stored (unnormalised) angle.
    bool topOrBottomFormsUpperEdge() const;
    /// The closed outline on the page; empty for a rectangle without area.
    QPolygonF polygon() const;

    /// Moves a corner of the unrotated rectangle to a point in its own coordinates; the
    /// diagonally opposite corner stays.
    void setCorner(const QPointF &theNewPosition, const RVRectangleVertex &theCorner);
    /// Moves a corner by a local offset; the opposite corner keeps its page position.
    void moveCornerAndAdjustCenter(const RVRectangleVertex &theCorner, const QPointF &theOffset);
    void resizeTopLeft(const QPointF &theOffset, bool theKeepRatio);
    void resizeTopRight(const QPointF &theOffset, bool theKeepRatio);
    void resizeBottomRight(const QPointF &theOffset, bool theKeepRatio);
    void resizeBottomLeft(const QPointF &theOffset, bool theKeepRatio);
    void resizeRight(const QPointF &theOffset);
    void resizeBottom(const QPointF &theOffset);
    void resizeLeft(const QPointF &theOffset);
    void resizeTop(const QPointF &theOffset);
    /// The resize of the handle; keepRatio applies to corners only; the centre does nothing.
    void resize(const RVRectangleVertex &theVertex, const QPointF &theOffset, bool theKeepRatio);
    /// The corner resize without keeping the ratio; other vertices do nothing.
    void moveCorner(QPointF theOffset, const RVRectangleVertex &theCorner);
    /// Moves a corner along the diagonal: the aspect ratio and the opposite corner stay.
    void resizeCornerProportional(const QPointF &theOffset, const RVRectangleVertex &theCorner);
    /// The change of width and height that dragging the handle causes when both opposite
    /// sides move; the rectangle is not changed.
    QPointF resizeOffset(const RVRectangleVertex &theVertex, const QPointF &theOffset, bool theKeepRatio) const;
    /// Resizes about the fixed centre.
    void symmetricalResize(const RVRectangleVertex &theVertex, const QPointF &theOffset, bool theKeepRatio);

private:
    /// The minimum that the clamps use: (0, 0) while no minimum size is set.
    QSizeF clampSize() const;
    QPointF clampedCornerOffset(const RVRectangleVertex &theCorner, const QPointF &theOffset) const;
    void resizeCorner(const RVRectangleVertex &theCorner, const QPointF &theOffset, bool theKeepRatio);
    /// Centres myRect on theOldCenter shifted by half of theLocalShift, turned into the page frame.
    void placeCenter(const QPointF &theOldCenter, const QPointF &theLocalShift);

    QRectF myRect;
    QSizeF myMinimumSize;
    double myRotation;
    QTransform myMatrix;
};

RVCORE_EXPORT QDebug operator<<(QDebug theDebug, const RVRectangle &theRectangle);
