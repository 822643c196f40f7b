/*
 * Draws and reshapes a selection rectangle made of an outline and eight round markers, which are
 * separate scene items tied together only by this class. A press sets the selection mode through
 * chooseSelectionMode() or initSelection(), and each move passes the last and new point to
 * moveSelectionRectangleCornerAndKeepAspectRatioIfNecesarry(), which returns a rectangle without
 * applying it. The result can be limited to the image, and is applied with setSceneRect().
 * adjustMarkerToNewSelectionRectangle() must follow, as the markers don't follow the outline by
 * themselves. Selection mode and side ratio are shared state; a ratio of 0 means free proportions.
 */
#include "imageprocessinggui/views/RVRectangleSelectionItem.h"

#include <QBrush>
#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPen>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// In scene units, so the band looks wider on screen when the view is zoomed in.
constexpr double BORDER_BAND = 50.0;

// Relies on the enum order: the four corner modes must come before all others, with BOTTOM_RIGHT
// the last of them.
bool isCornerMode(RVRectangleSelectionItem::rectangleSelectionMode theMode)
{
    return theMode <= RVRectangleSelectionItem::BOTTOM_RIGHT;
}

} // namespace

RVRectangleSelectionItem::RVRectangleSelectionItem(const QColor &theRectangleColor, const QColor &theAdornerColor)
    : myOutline(new QGraphicsRectItem)
    , myTopLeftMarker(new QGraphicsEllipseItem)
    , myTopRightMarker(new QGraphicsEllipseItem)
    , myBottomRightMarker(new QGraphicsEllipseItem)
    , myBottomLeftMarker(new QGraphicsEllipseItem)
    , myRightMarker(new QGraphicsEllipseItem)
    , myLeftMarker(new QGraphicsEllipseItem)
    , myTopMarker(new QGraphicsEllipseItem)
    , myBottomMarker(new QGraphicsEllipseItem)
    , myAdornerColor(theAdornerColor)
    , myRectangleColor(theRectangleColor)
{
    myOutline->setPen(QPen(theRectangleColor));
    // markers() reads the member pointers, so this can only run once the initialiser list has
    // created all the items.
    for (QGraphicsEllipseItem *marker : markers())
        marker->setBrush(QBrush(theAdornerColor, Qt::SolidPattern));
    adjustZValues(0.0);
    hideSelectionRectangle();
}

// The check reads the items themselves, so they must still exist: this object has to be destroyed
// before the scene that took them over.
RVRectangleSelectionItem::~RVRectangleSelectionItem()
{
    // Items in a scene belong to it; only those never handed to one are ours.
    for (QGraphicsEllipseItem *marker : markers())
        if (!marker->scene())
            delete marker;
    if (!myOutline->scene())
        delete myOutline;
}

// Hands all nine items to the scene, which owns them from then on. theScene must not be null.
void RVRectangleSelectionItem::setScene(QGraphicsScene *theScene)
{
    for (QGraphicsItem *item : std::initializer_list<QGraphicsItem *> {
             myTopLeftMarker, myTopRightMarker, myBottomRightMarker, myBottomLeftMarker, myLeftMarker, myRightMarker,
             myTopMarker, myBottomMarker, myOutline})
        theScene->addItem(item);
}

void RVRectangleSelectionItem::setRectangleColor(const QColor &theColor)
{
    myRectangleColor = theColor;
}

void RVRectangleSelectionItem::setAdornerColor(const QColor &theColor)
{
    myAdornerColor = theColor;
}

// The markers lie one level above the outline, so they are drawn over it and are found first where
// the two overlap.
void RVRectangleSelectionItem::adjustZValues(double theZ)
{
    myOutline->setZValue(theZ);
    for (QGraphicsEllipseItem *marker : markers())
        marker->setZValue(theZ + 1.0);
}

// The outline's own rectangle does not change when moveItems() shifts the item, so it has to be
// mapped through the item's position and transform to get the true place.
QRectF RVRectangleSelectionItem::sceneRect() const
{
    return myOutline->mapRectToScene(myOutline->rect());
}

// Reverses sceneRect(): the item keeps its position and transform, and the local rectangle is
// chosen so that it appears at theRect. The markers stay where they are until they are adjusted.
void RVRectangleSelectionItem::setSceneRect(const QRectF &theRect)
{
    myOutline->setRect(myOutline->mapRectFromScene(theRect));
}

void RVRectangleSelectionItem::setSceneRectForceAspectRatio(const QRectF &theRect)
{
    setSceneRect(forceAspectRatio(theRect));
}

// Returns the largest rectangle with width / height equal to the side ratio that fits into
// theRect, centred in it. For a ratio of 2, a 100 × 100 square at (0, 0) becomes 100 × 50 at (0,
// 25); for 0.5 it becomes 50 × 100 at (25, 0). A ratio of 0 leaves it unchanged.
QRectF RVRectangleSelectionItem::forceAspectRatio(const QRectF &theRect) const
{
    const double q = mySideRatio;
    if (q == 0.0)
        return theRect;
    if (q * theRect.height() > theRect.width()) {
        const double height = theRect.width() / q;
        return QRectF(theRect.x(), theRect.y() + (theRect.height() - height) / 2, theRect.width(), height);
    }
    const double width = q * theRect.height();
    return QRectF(theRect.x() + (theRect.width() - width) / 2, theRect.y(), width, theRect.height());
}

int RVRectangleSelectionItem::markerDiameter(int theScreenWidth)
{
    return theScreenWidth >= 1024 ? 12 : 10;
}

// Kept apart from the side markers because the corners stay usable with a fixed side ratio, while
// the sides are hidden then.
std::array<QGraphicsEllipseItem *, 4> RVRectangleSelectionItem::cornerMarkers() const
{
    return {myTopLeftMarker, myTopRightMarker, myBottomRightMarker, myBottomLeftMarker};
}

std::array<QGraphicsEllipseItem *, 4> RVRectangleSelectionItem::sideMarkers() const
{
    return {myRightMarker, myLeftMarker, myTopMarker, myBottomMarker};
}

std::array<QGraphicsEllipseItem *, 8> RVRectangleSelectionItem::markers() const
{
    return {myTopLeftMarker, myTopRightMarker, myBottomRightMarker, myBottomLeftMarker,
            myRightMarker,   myLeftMarker,     myTopMarker,         myBottomMarker};
}

QRectF RVRectangleSelectionItem::markerSquare(const QPointF &theCentre, double theDiameter) const
{
    const double half = theDiameter / 2;
    return QRectF(theCentre.x() - half, theCentre.y() - half, theDiameter, theDiameter);
}

// Places the markers on the corners and side centres of the current outline and keeps them and the
// line at a constant size on screen by dividing by the view scale. At a scale of 2 a diameter of
// 12 becomes 6 scene units and the line width 2, which the view enlarges to 12 and 4 again. Only
// m11 is read, so the scale must be non-zero and the same in both directions.
void RVRectangleSelectionItem::adjustMarkerToNewSelectionRectangle(const QTransform &theViewTransform)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the width counts as 0, which selects the smaller marker.
    const int screenWidth = screen ? screen->availableGeometry().width() : 0;
    const double scale = theViewTransform.m11();
    const double d = markerDiameter(screenWidth) / scale;
    const QRectF s = sceneRect();
    const double midX = s.left() + s.width() / 2;
    const double midY = s.top() + s.height() / 2;
    const std::pair<QGraphicsEllipseItem *, QPointF> centres[] = {{myTopLeftMarker, {s.left(), s.top()}},
                                                                  {myTopRightMarker, {s.right(), s.top()}},
                                                                  {myBottomRightMarker, {s.right(), s.bottom()}},
                                                                  {myBottomLeftMarker, {s.left(), s.bottom()}},
                                                                  {myRightMarker, {s.right(), midY}},
                                                                  {myLeftMarker, {s.left(), midY}},
                                                                  {myBottomMarker, {midX, s.bottom()}},
                                                                  {myTopMarker, {midX, s.top()}}};
    // Every marker has its own position, which moveItems() may have changed, so each square is
    // mapped into that marker's coordinates.
    for (const auto &centre : centres)
        centre.first->setRect(centre.first->mapRectFromScene(markerSquare(centre.second, d)));
    // Changes a copy of the current pen, so the colour set earlier survives.
    QPen pen = myOutline->pen();
    pen.setWidthF(4.0 / scale);
    myOutline->setPen(pen);
}

// Shifts the item positions and leaves their rectangles alone, so the outline and markers stay
// aligned without another adjustment, and sceneRect() reports the new place.
void RVRectangleSelectionItem::moveItems(double theDx, double theDy)
{
    for (QGraphicsEllipseItem *marker : markers())
        marker->moveBy(theDx, theDy);
    myOutline->moveBy(theDx, theDy);
}

// Clears only the transform matrix of the outline. An offset from moveItems() is a position and
// stays.
void RVRectangleSelectionItem::resetTransform()
{
    myOutline->resetTransform();
}

void RVRectangleSelectionItem::showSelectionRectangle()
{
    myOutline->show();
    for (QGraphicsEllipseItem *marker : cornerMarkers())
        marker->show();
    // Pulling a single side would break a fixed ratio, so the side markers appear only when the
    // ratio is free.
    if (mySideRatio == 0.0)
        showMarkersOnSides();
}

void RVRectangleSelectionItem::hideSelectionRectangle()
{
    myOutline->hide();
    for (QGraphicsEllipseItem *marker : cornerMarkers())
        marker->hide();
    hideMarkersOnSides();
}

void RVRectangleSelectionItem::showMarkersOnSides()
{
    for (QGraphicsEllipseItem *marker : sideMarkers())
        marker->show();
}

void RVRectangleSelectionItem::hideMarkersOnSides()
{
    for (QGraphicsEllipseItem *marker : sideMarkers())
        marker->hide();
}

// Empties the rectangles and hides everything. The side ratio, selection mode, item positions and
// started flag keep their values.
void RVRectangleSelectionItem::reset()
{
    myOutline->setRect(QRectF());
    for (QGraphicsEllipseItem *marker : markers())
        marker->setRect(QRectF());
    hideSelectionRectangle();
}

// Stores the ratio and, if it is fixed, shrinks the existing rectangle to it with the top left
// corner staying in place; forceAspectRatio() centres instead. theAdjustMarkers matters only for
// ratio 0, where it decides whether the side markers are shown at once, for instance not while the
// rectangle is hidden.
void RVRectangleSelectionItem::setRectangleSideRatio(double theRatio, const QTransform &theViewTransform,
                                                     bool theAdjustMarkers)
{
    mySideRatio = theRatio;
    if (theRatio == 0.0) {
        if (theAdjustMarkers)
            showMarkersOnSides();
        return;
    }
    hideMarkersOnSides();
    QRectF r = myOutline->rect();
    // An empty rectangle has no ratio to compare and would cause a division by zero; a matching
    // one needs no change.
    if (r.width() == 0.0 || r.height() == 0.0 || r.width() / r.height() == theRatio)
        return;
    // Always shortens the side that is too long, so the rectangle never grows past its old bounds:
    // with ratio 2, 100 × 100 becomes 100 × 50 and 300 × 100 becomes 200 × 100.
    if (theRatio > r.width() / r.height())
        r.setHeight(r.width() / theRatio);
    else
        r.setWidth(theRatio * r.height());
    myOutline->setRect(r);
    adjustMarkerToNewSelectionRectangle(theViewTransform);
}

double RVRectangleSelectionItem::rectangleSideRatio() const
{
    return mySideRatio;
}

// The flag is only kept for the caller; none of the methods here act on it.
void RVRectangleSelectionItem::startSelection()
{
    mySelectionStarted = true;
}

void RVRectangleSelectionItem::stopSelection()
{
    mySelectionStarted = false;
}

bool RVRectangleSelectionItem::selectionStarted() const
{
    return mySelectionStarted;
}

void RVRectangleSelectionItem::setSelectionMode(rectangleSelectionMode theMode)
{
    mySelectionMode = theMode;
}

RVRectangleSelectionItem::rectangleSelectionMode RVRectangleSelectionItem::selectionMode() const
{
    return mySelectionMode;
}

// Translates the pressed item into what the drag will change. If theItem is null or not part of
// the rectangle, the previous mode stays in force. The outline means MOVE wherever it was hit;
// whether the point is near its edge is a separate question for isEqualToBorder().
void RVRectangleSelectionItem::chooseSelectionMode(QGraphicsItem *theItem)
{
    const std::pair<QGraphicsItem *, rectangleSelectionMode> modes[] = {{myTopLeftMarker, TOP_LEFT},
                                                                        {myTopRightMarker, TOP_RIGHT},
                                                                        {myBottomLeftMarker, BOTTOM_LEFT},
                                                                        {myBottomRightMarker, BOTTOM_RIGHT},
                                                                        {myLeftMarker, LEFT},
                                                                        {myRightMarker, RIGHT},
                                                                        {myTopMarker, TOP},
                                                                        {myBottomMarker, BOTTOM},
                                                                        {myOutline, MOVE}};
    for (const auto &mode : modes)
        if (mode.first == theItem)
            mySelectionMode = mode.second;
}

// Numbers the nine fields around theRect row by row from 0 at the top left to 8 at the bottom
// right, with 4 for the rectangle itself. A point exactly on an edge counts as inside, so one
// above the top edge and right of the right edge gives 0 * 3 + 2 = 2.
int RVRectangleSelectionItem::rectPosition(const QPoint &thePoint, const QRectF &theRect)
{
    const int column = thePoint.x() < theRect.left() ? 0 : thePoint.x() > theRect.right() ? 2 : 1;
    const int row = thePoint.y() < theRect.top() ? 0 : thePoint.y() > theRect.bottom() ? 2 : 1;
    return row * 3 + column;
}

// For a press beside the image, picks the corner that will follow the mouse as it comes in. From
// the upper right (2) the rectangle can only grow left and down, so its bottom left corner is
// dragged. For fields such as straight below (7) the default may not match the drag, but
// swapCornersIfNecesarry() switches the corner as soon as the mouse crosses the start.
void RVRectangleSelectionItem::choosePossibleSelectionMode(const QPoint &thePoint, const QRectF &theRect)
{
    switch (rectPosition(thePoint, theRect)) {
    case 2:
        mySelectionMode = BOTTOM_LEFT;
        break;
    case 5:
    case 8:
        mySelectionMode = TOP_LEFT;
        break;
    case 6:
        mySelectionMode = TOP_RIGHT;
        break;
    default:
        mySelectionMode = BOTTOM_RIGHT;
        break;
    }
}

// Begins a new rectangle of size zero at theScenePos. If nothing was hit, thePos is also changed
// for the caller to the nearest point of theImageViewRect; theScenePos is used as passed and gets
// no clamping here. thePos and theImageViewRect must be in the same coordinates.
void RVRectangleSelectionItem::initSelection(QPoint &thePos, const QRectF &theImageViewRect,
                                             const QGraphicsItem *theHit, const QPointF &theScenePos,
                                             const QTransform &theViewTransform)
{
    mySelectionMode = BOTTOM_RIGHT;
    if (!theHit) {
        // Must come before the clamping, which moves the point onto the edge and so erases the
        // side it came from.
        choosePossibleSelectionMode(thePos, theImageViewRect);
        thePos = clampPointToRect(thePos, theImageViewRect);
    }
    setSceneRect(QRectF(theScenePos.x(), theScenePos.y(), 0, 0));
    adjustMarkerToNewSelectionRectangle(theViewTransform);
}

bool RVRectangleSelectionItem::isPartOfRectangle(QGraphicsItem *theItem) const
{
    return theItem == myOutline || isAdorner(theItem);
}

// Compares pointers only, so null or a foreign item is simply not found.
bool RVRectangleSelectionItem::isAdorner(QGraphicsItem *theItem) const
{
    const auto all = markers();
    return std::find(all.begin(), all.end(), theItem) != all.end();
}

// True if the outline was hit within the band along its edge, that is, outside the rectangle
// shrunk by 50 on each side. For 300 × 200 at (50, 40) the inner part is 200 × 100 at (100, 90):
// the point (70, 140) lies in the band, (200, 140) does not.
bool RVRectangleSelectionItem::isEqualToBorder(const QPointF &theScenePoint, QGraphicsItem *theItem) const
{
    const QRectF s = sceneRect();
    const QRectF outer(s.x() - BORDER_BAND, s.y() - BORDER_BAND, s.width() + 2 * BORDER_BAND,
                       s.height() + 2 * BORDER_BAND);
    const QRectF inner(s.x() + BORDER_BAND, s.y() + BORDER_BAND, s.width() - 2 * BORDER_BAND,
                       s.height() - 2 * BORDER_BAND);
    return outer.contains(theScenePoint) && !inner.contains(theScenePoint) && theItem == myOutline;
}

// A marker decides by itself, with opposite corners sharing the same diagonal. For the outline the
// point matters too: the move cursor appears only in the border band, and everything else gets the
// arrow.
Qt::CursorShape RVRectangleSelectionItem::getCursor(const QPointF &theScenePoint, QGraphicsItem *theItem) const
{
    const std::pair<QGraphicsItem *, Qt::CursorShape> cursors[] = {
        {myTopLeftMarker, Qt::SizeFDiagCursor},    {myTopRightMarker, Qt::SizeBDiagCursor},
        {myBottomLeftMarker, Qt::SizeBDiagCursor}, {myBottomRightMarker, Qt::SizeFDiagCursor},
        {myLeftMarker, Qt::SizeHorCursor},         {myRightMarker, Qt::SizeHorCursor},
        {myTopMarker, Qt::SizeVerCursor},          {myBottomMarker, Qt::SizeVerCursor}};
    for (const auto &cursor : cursors)
        if (cursor.first == theItem)
            return cursor.second;
    return isEqualToBorder(theScenePoint, theItem) ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

// Computes the rectangle after one mouse move from theSelectionRect and the current mode, all in
// the same coordinates. It may change the mode when a corner or side passes its opposite, so the
// next move must use the updated mode. theNewPoint is overwritten only in MOVE mode, with the new
// centre. Only that mode respects theImageRect; resized rectangles can reach beyond it and need
// forceRectIntoAnotherRectAndKeepAspectRatio() afterwards.
QRectF RVRectangleSelectionItem::moveSelectionRectangleCornerAndKeepAspectRatioIfNecesarry(
    const QPointF &theLastPoint, QPointF &theNewPoint, const QRectF &theSelectionRect, const QRectF &theImageRect)
{
    const QPointF delta = theNewPoint - theLastPoint;
    QRectF result = theSelectionRect;
    QPointF corner = theNewPoint;
    if (mySelectionMode == MOVE) {
        const double w = theSelectionRect.width();
        const double h = theSelectionRect.height();
        // The area the centre may occupy, so that no edge leaves the image. For 300 × 200 at (50,
        // 40) in a 400 × 300 image it is x 150 to 250 and y 100 to 200; a move by (30, 10) takes
        // the centre from (200, 140) to (230, 150), and one by (100, 0) stops at x = 250.
        const QRectF allowed(theImageRect.x() + w / 2, theImageRect.y() + h / 2, theImageRect.width() - w,
                             theImageRect.height() - h);
        theNewPoint = clampPointToRect(theSelectionRect.center() + delta, allowed);
        result.moveCenter(theNewPoint);
        return result;
    }
    // With a fixed ratio the corner can't simply follow the mouse: it is worked out from the
    // movement so that the opposite corner stays in place.
    if (mySideRatio != 0.0) {
        switch (mySelectionMode) {
        case TOP_LEFT:
            corner = moveTopLeftAndKeepAspectRatio(delta, result);
            break;
        case TOP_RIGHT:
            corner = moveTopRightAndKeepAspectRatio(delta, result);
            break;
        case BOTTOM_LEFT:
            corner = moveBottomLeftAndKeepAspectRatio(delta, result);
            break;
        case BOTTOM_RIGHT:
            corner = moveBottomRightAndKeepAspectRatio(delta, result);
            break;
        default:
            break;
        }
    }
    // Has to run before the mode is read again below: after a crossing, the edge to set is the
    // opposite one. Dragging RIGHT to x = 80 on a span of 100 to 200 first collapses it to 100,
    // changes the mode to LEFT and then sets the left edge to 80, giving 80 to 100.
    swapCornersIfNecesarry(corner, result);
    const bool free = mySideRatio == 0.0;
    switch (mySelectionMode) {
    case TOP_LEFT:
        result.setLeft(corner.x());
        result.setTop(corner.y());
        break;
    case TOP_RIGHT:
        result.setRight(corner.x());
        result.setTop(corner.y());
        break;
    case BOTTOM_LEFT:
        result.setLeft(corner.x());
        result.setBottom(corner.y());
        break;
    case BOTTOM_RIGHT:
        result.setRight(corner.x());
        result.setBottom(corner.y());
        break;
    // A single side moves only with free proportions; with a fixed ratio this and the other side
    // modes set nothing.
    case LEFT:
        if (free)
            result.setLeft(corner.x());
        break;
    case RIGHT:
        if (free)
            result.setRight(corner.x());
        break;
    case TOP:
        if (free)
            result.setTop(corner.y());
        break;
    case BOTTOM:
        if (free)
            result.setBottom(corner.y());
        break;
    case MOVE:
        break;
    }
    return result;
}

// The axis with the larger movement leads and the other coordinate follows from the ratio, with
// the bottom right corner fixed. Ratio 2, a 200 × 100 rectangle at (0, 0) and a movement of (20,
// 5) give x = 20 and y = 100 - 180 / 2 = 10, so 180 × 90 remain. Equal movements let y lead. The
// ratio must not be 0, which the caller has checked.
QPointF RVRectangleSelectionItem::moveTopLeftAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const
{
    const double q = mySideRatio;
    if (std::abs(theDelta.x()) > std::abs(theDelta.y())) {
        const double x = theRect.left() + theDelta.x();
        return {x, theRect.bottom() - (theRect.right() - x) / q};
    }
    const double y = theRect.top() + theDelta.y();
    return {theRect.right() - (theRect.bottom() - y) * q, y};
}

// Here the bottom left corner stays fixed. On the same 200 × 100 rectangle a movement of (-20, 5)
// puts the corner at (180, 10).
QPointF RVRectangleSelectionItem::moveTopRightAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const
{
    const double q = mySideRatio;
    if (std::abs(theDelta.x()) > std::abs(theDelta.y())) {
        const double x = theRect.right() + theDelta.x();
        return {x, theRect.bottom() - (x - theRect.left()) / q};
    }
    const double y = theRect.top() + theDelta.y();
    return {theRect.left() + (theRect.bottom() - y) * q, y};
}

// The top right corner stays fixed, so the height is measured down from the top edge: a movement
// of (20, 5) puts the corner at (20, 90).
QPointF RVRectangleSelectionItem::moveBottomLeftAndKeepAspectRatio(const QPointF &theDelta, const QRectF &theRect) const
{
    const double q = mySideRatio;
    if (std::abs(theDelta.x()) > std::abs(theDelta.y())) {
        const double x = theRect.left() + theDelta.x();
        return {x, theRect.top() + (theRect.right() - x) / q};
    }
    const double y = theRect.bottom() + theDelta.y();
    return {theRect.right() - (y - theRect.top()) * q, y};
}

// The top left corner stays fixed. A movement of (10, 30) is led by y: the bottom goes to 130 and
// the right edge to 130 * 2 = 260.
QPointF RVRectangleSelectionItem::moveBottomRightAndKeepAspectRatio(const QPointF &theDelta,
                                                                    const QRectF &theRect) const
{
    const double q = mySideRatio;
    if (std::abs(theDelta.x()) > std::abs(theDelta.y())) {
        const double x = theRect.right() + theDelta.x();
        return {x, theRect.top() + (x - theRect.left()) / q};
    }
    const double y = theRect.bottom() + theDelta.y();
    return {theRect.left() + (y - theRect.top()) * q, y};
}

// Keeps the rectangle from turning inside out. When the dragged corner or side reaches the
// opposite edge, the rectangle is collapsed onto that edge and the mode changes to the mirrored
// one, so the caller then extends it to the other side. Touching the edge already counts as
// reaching it.
void RVRectangleSelectionItem::swapCornersIfNecesarry(QPointF &theCorner, QRectF &theRect)
{
    // All four comparisons are made before theRect is changed, since collapsing one edge would
    // alter their outcome.
    const bool leftReached = theCorner.x() <= theRect.left();
    const bool rightReached = theCorner.x() >= theRect.right();
    const bool topReached = theCorner.y() <= theRect.top();
    const bool bottomReached = theCorner.y() >= theRect.bottom();
    if (isCornerMode(mySelectionMode)) {
        // Bit 0 of a corner mode says right, bit 1 says bottom.
        const bool draggedRight = mySelectionMode & 1;
        const bool draggedBottom = mySelectionMode & 2;
        const bool crossesHorizontally = draggedRight ? leftReached : rightReached;
        const bool crossesVertically = draggedBottom ? topReached : bottomReached;
        // Both directions are handled independently, each flipping its own bit. BOTTOM_RIGHT (3)
        // crossing only the left edge becomes 3 ^ 1 = 2, BOTTOM_LEFT; TOP_LEFT (0) crossing both
        // becomes 3, BOTTOM_RIGHT.
        int mode = mySelectionMode;
        if (crossesHorizontally) {
            if (draggedRight)
                theRect.setRight(theRect.left());
            else
                theRect.setLeft(theRect.right());
            mode ^= 1;
        }
        if (crossesVertically) {
            if (draggedBottom)
                theRect.setBottom(theRect.top());
            else
                theRect.setTop(theRect.bottom());
            mode ^= 2;
        }
        mySelectionMode = rectangleSelectionMode(mode);
        return;
    }
    switch (mySelectionMode) {
    case LEFT:
        if (rightReached) {
            theRect.setLeft(theRect.right());
            mySelectionMode = RIGHT;
        }
        break;
    case RIGHT:
        if (leftReached) {
            theRect.setRight(theRect.left());
            mySelectionMode = LEFT;
        }
        break;
    case TOP:
        if (bottomReached) {
            theRect.setTop(theRect.bottom());
            mySelectionMode = BOTTOM;
        }
        break;
    case BOTTOM:
        if (topReached) {
            theRect.setBottom(theRect.top());
            mySelectionMode = TOP;
        }
        break;
    default:
        break;
    }
}

// Cuts theRect to theBounds and, with a fixed ratio, shrinks the remainder until the ratio holds
// again. With ratio 2, 200 × 100 at (300, 100) in a 400 × 300 image is cut to 100 × 100 and then
// reduced to 100 × 50.
QRectF RVRectangleSelectionItem::forceRectIntoAnotherRectAndKeepAspectRatio(const QRectF &theRect,
                                                                            const QRectF &theBounds) const
{
    // An empty rectangle has no usable ratio, and one already inside needs no cut, so both are
    // returned as they are.
    if (theRect.width() <= 0 || theRect.height() <= 0 || theBounds.contains(theRect))
        return theRect;
    const QRectF k = clampRectToAnotherRect(theRect, theBounds);
    const double q = mySideRatio;
    if (q == 0.0)
        return k;
    const QSizeF size =
        q > k.width() / k.height() ? QSizeF(k.width(), k.width() / q) : QSizeF(q * k.height(), k.height());
    // The corner opposite the dragged one stays put, so the rectangle shrinks on the side where
    // the mouse is. In the side and MOVE modes there is no such corner, and the cut rectangle is
    // returned.
    switch (mySelectionMode) {
    case BOTTOM_RIGHT:
        return QRectF(k.topLeft(), size);
    case BOTTOM_LEFT:
        return QRectF(QPointF(k.right() - size.width(), k.top()), size);
    case TOP_RIGHT:
        return QRectF(QPointF(k.left(), k.bottom() - size.height()), size);
    case TOP_LEFT:
        return QRectF(QPointF(k.right() - size.width(), k.bottom() - size.height()), size);
    default:
        return k;
    }
}

// Clamps two opposite corners, which amounts to an intersection when the two overlap. A rectangle
// wholly beyond an edge collapses onto it: x from 500 to 600 against bounds ending at 400 leaves
// width 0 at 400.
QRectF RVRectangleSelectionItem::clampRectToAnotherRect(const QRectF &theRect, const QRectF &theBounds)
{
    return QRectF(clampPointToRect(theRect.topLeft(), theBounds), clampPointToRect(theRect.bottomRight(), theBounds));
}

QPointF RVRectangleSelectionItem::clampPointToRect(const QPointF &thePoint, const QRectF &theRect)
{
    double x = thePoint.x();
    double y = thePoint.y();
    clampToRange(x, theRect.left(), theRect.left() + theRect.width());
    clampToRange(y, theRect.top(), theRect.top() + theRect.height());
    return {x, y};
}

QPoint RVRectangleSelectionItem::clampPointToRect(const QPoint &thePoint, const QRectF &theRect)
{
    // The explicit QPointF selects the floating-point overload; passing thePoint itself would call
    // this method again without end.
    const QPointF clamped = clampPointToRect(QPointF(thePoint), theRect);
    // Drops the fraction instead of rounding, so for positive coordinates the point does not step
    // past the right or bottom edge: 599.7 becomes 599.
    return QPoint(int(clamped.x()), int(clamped.y()));
}
