#pragma once

#include "rvimageprocessinggui_export.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <array>

class QGraphicsEllipseItem;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;

/// Limits theValue to [theLow, theHigh]; the upper bound is tested first, so with theLow above
/// theHigh a value above theHigh ends at theHigh.
template <typename T>
void clampToRange(T &theValue, T theLow, T theHigh)
{
    if (theValue > theHigh)
        theValue = theHigh;
    else if (theLow > theValue)
        theValue = theLow;
}

/// The crop and region rectangle of the single image view: an outline with eight round
/// handles at its corners and side midpoints, an optional fixed side ratio (width / height,
/// 0 = free) and the geometry of one drag step. It owns no items once they are in a scene,
/// and works in scene coordinates, in which one unit is one image pixel.
class RVIMAGEPROCESSINGGUI_EXPORT RVRectangleSelectionItem
{
public:
    /// What a drag changes; the value is fixed (corners 0..3, sides 4..7, move 8).
    enum rectangleSelectionMode {
        TOP_LEFT = 0,
        TOP_RIGHT = 1,
        BOTTOM_LEFT = 2,
        BOTTOM_RIGHT = 3,
        LEFT = 4,
        RIGHT = 5,
        TOP = 6,
        BOTTOM = 7,
        MOVE = 8
    };

    RVRectangleSelectionItem(const QColor &theRectangleColor, const QColor &theAdornerColor);
    ~RVRectangleSelectionItem();
    RVRectangleSelectionItem(const RVRectangleSelectionItem &) = delete;
    RVRectangleSelectionItem &operator=(const RVRectangleSelectionItem &) = delete;

    /// Adds the markers and then the outline to theScene, which owns them from then on.
    void setScene(QGraphicsScene *theScene);
    /// Only stored: existing items keep the pen and brush of construction.
    void setRectangleColor(const QColor &theColor);
    void setAdornerColor(const QColor &theColor);
    /// The outline at theZ, the markers one above.
    void adjustZValues(double theZ);

    // Rectangle and markers
    QRectF sceneRect() const;
    void setSceneRect(const QRectF &theRect);
    void setSceneRectForceAspectRatio(const QRectF &theRect);
    /// The largest rectangle of the side ratio centred in theRect; theRect itself when free.
    QRectF forceAspectRatio(const QRectF &theRect) const;
    /// Places the markers (a constant screen size) and the outline's pen width (4 screen pixels).
    void adjustMarkerToNewSelectionRectangle(const QTransform &theViewTransform);
    /// The handle diameter in screen pixels on a primary screen theScreenWidth pixels wide.
    static int markerDiameter(int theScreenWidth);
    void moveItems(double theDx, double theDy);
    /// Resets the outline's transform; its position stays.
    void resetTransform();
    /// The outline and the corner markers, and the side markers while the ratio is free.
    void showSelectionRectangle();
    void hideSelectionRectangle();
    void showMarkersOnSides();
    void hideMarkersOnSides();
    /// Every item gets an empty rectangle and is hidden.
    void reset();
    /// Sets the ratio; a fixed ratio shrinks the rectangle around its top-left corner.
    void setRectangleSideRatio(double theRatio, const QTransform &theViewTransform, bool theAdjustMarkers);
    double rectangleSideRatio() const;

    // Drag state
    void startSelection();
    void stopSelection();
    bool selectionStarted() const;
    void setSelectionMode(rectangleSelectionMode theMode);
    rectangleSelectionMode selectionMode() const;
    /// The mode of a marker, or moving for the outline; any other item leaves the mode.
    void chooseSelectionMode(QGraphicsItem *theItem);
    /// The corner that lies toward theRect from thePoint (bottom-right when inside).
    void choosePossibleSelectionMode(const QPoint &thePoint, const QRectF &theRect);
    /// Where thePoint lies against theRect: row × 3 + column, 4 inside (edges count as inside).
    static int rectPosition(const QPoint &thePoint, const QRectF &theRect);
    /// Starts a new rectangle of size zero at theScenePos; a press beside every item (theHit
    /// null) is clamped into theImageViewRect, written back into thePos.
    void initSelection(QPoint &thePos, const QRectF &theImageViewRect, const QGraphicsItem *theHit,
                       const QPointF &theScenePos, const QTransform &theViewTransform);

    // Hit tests
    bool isPartOfRectangle(QGraphicsItem *theItem) const;
    bool isAdorner(QGraphicsItem *theItem) const;
    /// theItem is the outline and theScenePoint lies within 50 units of its edges.
    bool isEqualToBorder(const QPointF &theScenePoint, QGraphicsItem *theItem) const;
    Qt::CursorShape getCursor(const QPointF &theScenePoint, QGraphicsItem *theItem) const;

    // Geometry of one drag step
    /// The rectangle after the mouse went from theLastPoint to theNewPoint; moving writes the
    /// clamped centre back into theNewPoint.
    QRectF moveSelectionRectangleCornerAndKeepAspectRatioIfNecesarry(const QPointF &theLastPoint, QPointF &theNewPoint,
                                                                     const QRectF &theSelectionRect,
                                                                     const QRectF &theImageRect);
    /// The dragged corner's new place on the diagonal through the opposite, fixed corner.
    QPointF moveTopLeftAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const;
    QPointF moveTopRightAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const;
    QPointF moveBottomLeftAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const;
    QPointF moveBottomRightAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const;
    /// A handle pulled across the opposite edge becomes the mirrored handle, and theRect
    /// collapses onto the edge that stays.
    void swapCornersIfNecesarry(QPointF &theCorner, QRectF &theRect);
    /// theRect clipped to theBounds and, with a fixed ratio, shrunk back to it around the
    /// corner opposite the dragged one.
    QRectF forceRectIntoAnotherRectAndKeepAspectRatio(const QRectF &theRect, const QRectF &theBounds) const;
    static QRectF clampRectToAnotherRect(const QRectF &theRect, const QRectF &theBounds);
    static QPointF clampPointToRect(const QPointF &thePoint, const QRectF &theRect);
    static QPoint clampPointToRect(const QPoint &thePoint, const QRectF &theRect);

private:
    std::array<QGraphicsEllipseItem *, 4> cornerMarkers() const;
    std::array<QGraphicsEllipseItem *, 4> sideMarkers() const;
    std::array<QGraphicsEllipseItem *, 8> markers() const;
    QRectF markerSquare(const QPointF &theCentre, double theDiameter) const;

    QGraphicsRectItem *myOutline;
    QGraphicsEllipseItem *myTopLeftMarker;
    QGraphicsEllipseItem *myTopRightMarker;
    QGraphicsEllipseItem *myBottomRightMarker;
    QGraphicsEllipseItem *myBottomLeftMarker;
    QGraphicsEllipseItem *myRightMarker;
    QGraphicsEllipseItem *myLeftMarker;
    QGraphicsEllipseItem *myTopMarker;
    QGraphicsEllipseItem *myBottomMarker;
    double mySideRatio = 0.0;
    bool mySelectionStarted = false;
    rectangleSelectionMode mySelectionMode = BOTTOM_RIGHT;
    QColor myAdornerColor;
    QColor myRectangleColor;
};
