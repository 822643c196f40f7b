// The selection modes and the mouse, wheel and key handling of the single image view.
#include "imageprocessinggui/views/RVSingleImageView.h"

#include <QCursor>
#include <QGraphicsPixmapItem>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

// Every mode change passes through disableSelection() first, so a mode that is neither point nor
// region correction ends as no selection, with hand scrolling on.
void RVSingleImageView::setRedEyeMode(RVRedEyeWidget::CORRECTION_MODE theMode)
{
    // The one selection rectangle serves every mode, so a side ratio set for an earlier use is
    // replaced before region correction shows it.
    setRectangleSideRatio(0.0, true);
    disableSelection();
    if (theMode == RVRedEyeWidget::POINT_CORRECTION)
        setRedEyeModePointSelection();
    else if (theMode == RVRedEyeWidget::REGION_CORRECTION)
        enableRectangleSelect();
}

void RVSingleImageView::setRedEyeModeNoSelection()
{
    disableSelection();
}

void RVSingleImageView::setRedEyeModeRectangleSelection()
{
    enableRectangleSelect();
}

// disableSelection() must come first: it sets the open hand, ScrollHandDrag and NO_SELECTION, and
// would overwrite the three settings below if it ran after them.
void RVSingleImageView::setRedEyeModePointSelection()
{
    disableSelection();
    setDragMode(QGraphicsView::NoDrag);
    myImageItem->setCursor(Qt::ArrowCursor);
    mySelectionMode = POINT_SELECTION;
}

void RVSingleImageView::enableRectangleSelect()
{
    mySelectionMode = RECTANGLE_SELECTION;
    // With ScrollHandDrag left on, QGraphicsView would scroll the image on a left drag that is
    // meant for the rectangle.
    setDragMode(QGraphicsView::NoDrag);
    myImageItem->setCursor(Qt::CrossCursor);
    // The rectangle is set from the current image before it is shown, so the geometry of an
    // earlier selection doesn't appear.
    updateSelectionRectangle();
    mySelectionRectangle.showSelectionRectangle();
}

// ScrollHandDrag hands left drags to QGraphicsView; presses get there because mousePressEvent()
// takes neither selection branch in this mode.
void RVSingleImageView::disableSelection()
{
    mySelectionMode = NO_SELECTION;
    myImageItem->setCursor(Qt::OpenHandCursor);
    setDragMode(QGraphicsView::ScrollHandDrag);
    mySelectionRectangle.hideSelectionRectangle();
}

void RVSingleImageView::updateSelectionRectangle()
{
    mySelectionRectangle.setSceneRectForceAspectRatio(imageSceneRect());
    // The markers come second because they are placed around the rectangle just set, for the
    // current view transform.
    mySelectionRectangle.adjustMarkerToNewSelectionRectangle(transform());
}

void RVSingleImageView::hideSelectionRectangle()
{
    mySelectionRectangle.hideSelectionRectangle();
}

void RVSingleImageView::resetSelectionRectangle()
{
    mySelectionRectangle.reset();
    mySelectionRectangle.stopSelection();
}

// Sets the mode directly instead of calling disableSelection(), which needs myImageItem; here only
// the scene is used. The rectangle stays hidden until enableRectangleSelect() shows it.
void RVSingleImageView::createSelectionRectangle()
{
    mySelectionMode = NO_SELECTION;
    mySelectionRectangle.stopSelection();
    mySelectionRectangle.setScene(myScene);
    hideSelectionRectangle();
}

void RVSingleImageView::setRectangleSideRatio(double theRatio, bool theAdjustMarkers)
{
    mySelectionRectangle.setRectangleSideRatio(theRatio, transform(), theAdjustMarkers);
}

void RVSingleImageView::setRectangleSideRatio(double theRatio)
{
    setRectangleSideRatio(theRatio, true);
}

// The rectangle lies above the image because itemAt() returns the topmost item: with the order
// reversed, the mouse handlers would find the image where a marker or border is drawn.
void RVSingleImageView::setZValue()
{
    myImageItem->setZValue(2.0);
    mySelectionRectangle.adjustZValues(3.0);
}

// A null item counts as a hit, so a drag may begin or go on beside the image; the callers clamp
// the position. An unrelated item lying on top is refused.
bool RVSingleImageView::rectangleSelectionItemHit(QGraphicsItem *theItem)
{
    return !theItem || theItem == myImageItem || mySelectionRectangle.isPartOfRectangle(theItem);
}

// Changes thePos in place to the clamped position. A press on a border or marker picks what the
// drag will move; any other press begins a new rectangle unless a selection is already under way.
void RVSingleImageView::startRectangleSelectionIfNecesarry(QPoint &thePos, QGraphicsItem *theHit)
{
    const QRectF imageRect = imageViewRect();
    thePos = RVRectangleSelectionItem::clampPointToRect(thePos, imageRect);
    const QPointF scenePos = mapToScene(thePos);
    mySelectionRectangle.resetTransform();
    // Null and the image itself are ruled out first, so the border and marker tests get an item
    // that can belong to the rectangle.
    if (theHit && theHit != myImageItem &&
        (mySelectionRectangle.isEqualToBorder(scenePos, theHit) || mySelectionRectangle.isAdorner(theHit)))
        mySelectionRectangle.chooseSelectionMode(theHit);
    else if (!mySelectionRectangle.selectionStarted())
        mySelectionRectangle.initSelection(thePos, imageRect, theHit, scenePos, transform());
    mySelectionRectangle.startSelection();
    // The anchor for the first mouse move, taken from the clamped position and not from the raw
    // one.
    myLastDragPoint = mapToScene(thePos);
    mySelectionRectangle.showSelectionRectangle();
}

// Tries the selection modes first, then the context click. What none of them takes goes to
// QGraphicsView, including any left press with a modifier key held, so hand scrolling can begin
// there.
void RVSingleImageView::mousePressEvent(QMouseEvent *theEvent)
{
    QPoint pos = theEvent->localPos().toPoint();
    QGraphicsItem *hit = itemAt(pos);
    const bool plain = theEvent->modifiers() == Qt::NoModifier;
    const bool left = theEvent->button() == Qt::LeftButton && plain;
    if (mySelectionMode == RECTANGLE_SELECTION && left && rectangleSelectionItemHit(hit)) {
        startRectangleSelectionIfNecesarry(pos, hit);
        return;
    }
    if (mySelectionMode == POINT_SELECTION && left && hit == myImageItem) {
        mySelectedImagePoint = normalizedPointCoordinates(pos);
        emit imagePointClicked(mySelectedImagePoint);
        return;
    }
    if (theEvent->button() == Qt::RightButton && plain && hit == myImageItem) {
        // The signal carries the global screen position, unlike pos, which is relative to the
        // view.
        emit rightClickOnImage(QCursor::pos());
        return;
    }
    QGraphicsView::mousePressEvent(theEvent);
}

// A running rectangle drag comes first, then scrolling with Shift, then the cursor over the
// rectangle's parts. The first two can't both apply, as the drag requires that no modifier is
// held.
void RVSingleImageView::mouseMoveEvent(QMouseEvent *theEvent)
{
    const QPoint pos = theEvent->localPos().toPoint();
    const QPointF scenePos = mapToScene(pos);
    // Old minus new: a move to the right gives a negative x, which lowers the scroll bar value and
    // so shifts the image to the right.
    const QPoint delta = ourLastMousePos - pos;
    // Stored before any branch returns, so that the first Shift scroll after other moves doesn't
    // jump by the whole distance covered since.
    ourLastMousePos = pos;
    theEvent->ignore();
    QGraphicsItem *hit = itemAt(pos);
    // buttons() holds the buttons being held; button() is always NoButton for a move event.
    const bool leftHeld = theEvent->buttons() & Qt::LeftButton;
    if (rectangleSelectionItemHit(hit) && mySelectionRectangle.selectionStarted() && leftHeld &&
        theEvent->modifiers() == Qt::NoModifier) {
        const QRectF selection = mySelectionRectangle.sceneRect();
        const QRectF image = imageSceneRect();
        const QPoint clamped = RVRectangleSelectionItem::clampPointToRect(pos, imageViewRect());
        QPointF newPoint = mapToScene(clamped);
        // Works in scene coordinates with the step from the last anchor to the new point, so each
        // move changes the rectangle by a small amount.
        QRectF moved = mySelectionRectangle.moveSelectionRectangleCornerAndKeepAspectRatioIfNecesarry(
            myLastDragPoint, newPoint, selection, image);
        // Keeping the side ratio can push an edge beyond the image, so the result is fitted into
        // the image before it is set.
        moved = mySelectionRectangle.forceRectIntoAnotherRectAndKeepAspectRatio(moved, image);
        // The next step starts from the clamped position, so movement outside the image isn't
        // added up.
        myLastDragPoint = mapToScene(clamped);
        mySelectionRectangle.setSceneRect(moved);
        mySelectionRectangle.adjustMarkerToNewSelectionRectangle(transform());
        return;
    }
    if (leftHeld && theEvent->modifiers() & Qt::ShiftModifier) {
        // The image follows the mouse.
        QScrollBar *horizontal = horizontalScrollBar();
        QScrollBar *vertical = verticalScrollBar();
        // Ten pixels to the right with a single step of 20 give -10 * 20 * 0.1 = -20, so a value
        // of 100 becomes 80.
        horizontal->setValue(int(horizontal->value() + delta.x() * horizontal->singleStep() * 0.1));
        vertical->setValue(int(vertical->value() + delta.y() * vertical->singleStep() * 0.1));
        myImageItem->setCursor(Qt::ClosedHandCursor);
        return;
    }
    if (mySelectionRectangle.isPartOfRectangle(hit)) {
        myImageItem->setCursor(mySelectionRectangle.getCursor(scenePos, hit));
        return;
    }
    // Also replaces the closed hand that a Shift scroll leaves behind.
    myImageItem->setCursor(Qt::ArrowCursor);
    QGraphicsView::mouseMoveEvent(theEvent);
}

void RVSingleImageView::mouseReleaseEvent(QMouseEvent *theEvent)
{
    if (theEvent->modifiers() == Qt::NoModifier)
        mySelectionRectangle.stopSelection();
    // The base class gets every release, since it has to end a hand scroll that it began on the
    // press.
    QGraphicsView::mouseReleaseEvent(theEvent);
}

// The divisions are integer ones: 240 gives 2, -120 gives -1, and 60 gives 60 / 8 = 7, then 7 / 15
// = 0. The base class isn't called, so the wheel doesn't scroll.
void RVSingleImageView::wheelEvent(QWheelEvent *theEvent)
{
    // 120 is one notch of a common wheel: 8 units to the degree, 15 degrees to the notch.
    zoom(theEvent->angleDelta().y() / 8 / 15);
}

void RVSingleImageView::keyPressEvent(QKeyEvent *theEvent)
{
    // Every other key is swallowed; the owner's keys are application-wide shortcuts.
    if (theEvent->key() == Qt::Key_Plus)
        zoomIn();
    else if (theEvent->key() == Qt::Key_Minus)
        zoomOut();
}
