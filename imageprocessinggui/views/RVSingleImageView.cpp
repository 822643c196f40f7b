/*
 * Shows a single photo as a pixmap item in its own scene and keeps the overlay items and the
 * selection rectangle aligned with it. Zoom steps and percentages both end in setPixmapScale,
 * which changes the view transform, shifts the image to hold its place, repositions the overlays
 * and reports the zoom. Because that shift moves the image item away from the scene origin,
 * coordinate conversions measure from the item's current scene rectangle. The saved zoom, position
 * and scroll values let a view state be restored later.
 */
#include "imageprocessinggui/views/RVSingleImageView.h"

#include "core/geometry/RVMath.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QScrollBar>

#include <algorithm>

QPoint RVSingleImageView::ourLastMousePos;

RVSingleImageView::RVSingleImageView(QWidget *theParent, const QColor &theRectangleColor, const QColor &theAdornerColor)
    : QGraphicsView(theParent)
    , mySelectionRectangle(theRectangleColor, theAdornerColor)
{
    // Hidden scroll bars still hold the scroll position, which saveTransform reads and
    // restoreTransform sets.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(false);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setFocusPolicy(Qt::StrongFocus);
    myScene = new QGraphicsScene(this);
    // An empty pixmap item stands in until the first setImage, so zooming and fitting can use
    // myImageItem without a null test.
    myImageItem = myScene->addPixmap(QPixmap());
    setScene(myScene);
    setZValue();
    createSelectionRectangle();
}

RVSingleImageView::~RVSingleImageView() = default;

void RVSingleImageView::setAdditionalItems(const QList<QPair<QGraphicsItem *, QPointF>> &theItems)
{
    for (const auto &item : qAsConst(myAdditionalItems))
        if (item.first->scene() == myScene)
            myScene->removeItem(item.first);
    myAdditionalItems = theItems;
    for (const auto &item : theItems) {
        item.first->setPos(item.second);
        // The flag keeps the item's drawn size constant under zoom; its position still scales,
        // which positionOverlayItems makes up for horizontally.
        item.first->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        myScene->addItem(item.first);
    }
}

void RVSingleImageView::setImage(const QImage &theImage)
{
    QGraphicsPixmapItem *oldItem = myImageItem;
    myImage = QPixmap::fromImage(theImage);
    myScene->removeItem(oldItem);
    reset();
    resetItemTransform();
    myImageItem = myScene->addPixmap(myImage);
    myImageItem->setTransformationMode(Qt::SmoothTransformation);
    // Deleting a graphics item deletes its children, so the overlays must move to the new image
    // item before oldItem goes. Reparenting also returns them to the scene, which they left
    // together with the old item.
    for (const auto &item : qAsConst(myAdditionalItems))
        item.first->setParentItem(myImageItem);
    delete oldItem;
    myScene->setSceneRect(myImageItem->boundingRect());
    positionOverlayItems();
    updateSelectionRectangle();
}

void RVSingleImageView::updatePixmap(const QImage &theImage)
{
    reset();
    setImage(theImage);
    update();
}

double RVSingleImageView::getZoom() const
{
    return transform().m11() * myImageItem->transform().m11() * 100.0;
}

// Adds the same amount to both axes, so a stretched view keeps the difference between its scales
// until one reaches a limit. The limits are divided by the item's scale to bound the effective
// zoom: 1.0 plus one step gives 1.05, and one step down from 20.0, which zoomTo permits, lands on
// 8.0.
void RVSingleImageView::zoom(int theSteps)
{
    const QTransform view = transform();
    const QTransform item = myImageItem->transform();
    double scaleX = view.m11() + 0.05 * theSteps;
    double scaleY = view.m22() + 0.05 * theSteps;
    clampToRange(scaleX, 0.125 / item.m11(), 8.0 / item.m11());
    clampToRange(scaleY, 0.125 / item.m22(), 8.0 / item.m22());
    setPixmapScale(scaleX, scaleY);
    emitZoomChanged();
}

void RVSingleImageView::zoomIn()
{
    zoom(1);
}

void RVSingleImageView::zoomOut()
{
    zoom(-1);
}

void RVSingleImageView::zoomTo(double thePercent)
{
    // One range for both axes: a restored fit of a large photo asks for less than 10 %, and
    // a tighter horizontal bound would draw it squashed.
    double scale = thePercent / 100.0;
    clampToRange(scale, 0.05, 20.0);
    const QTransform item = myImageItem->transform();
    setPixmapScale(scale / item.m11(), scale / item.m22());
}

void RVSingleImageView::setPixmapScale(const double &theScaleX, const double &theScaleY)
{
    const QRect available = rect();
    const QPoint centre(int(width() * 0.5), int(height() * 0.5));
    // Taken before setTransform; the same view point mapped again afterwards shows how far the
    // scene slid under the centre. If it goes from x = 100 to x = 120, moving the image by +20
    // puts the same image point back there.
    const QPointF oldCenterScene = mapToScene(centre);
    const QTransform t = transform();
    setTransform(QTransform(theScaleX, t.m12(), t.m13(), t.m21(), theScaleY, t.m23(), t.m31(), t.m32(), t.m33()));
    adjustPositionToNewZoom(available, oldCenterScene, mapToScene(centre));
    positionOverlayItems();
    emitZoomChanged();
    repaint();
}

// Must run after the new transform is set, because it maps the view's corners through it.
void RVSingleImageView::adjustPositionToNewZoom(const QRect &theAvailableRect, const QPointF &theOldCenterScene,
                                                const QPointF &theNewCenterScene)
{
    const QPointF topLeft = mapToScene(theAvailableRect.topLeft());
    const QPointF bottomRight = mapToScene(theAvailableRect.bottomRight());
    const double visibleWidth = bottomRight.x() - topLeft.x();
    const double visibleHeight = bottomRight.y() - topLeft.y();
    const QRectF image = imageSceneRect();
    QPointF delta = theNewCenterScene - theOldCenterScene;
    // Centring needs both dimensions to be smaller than the view; otherwise the centre-keeping
    // shift stands. With 1000 units visible from x = -100 and an image 400 wide, the target is
    // -100 + 300 = 200, and delta is the way there from the item's present x.
    if (visibleWidth > image.width() && visibleHeight > image.height())
        delta = QPointF(topLeft.x() + (visibleWidth - image.width()) * 0.5 - myImageItem->x(),
                        topLeft.y() + (visibleHeight - image.height()) * 0.5 - myImageItem->y());
    myImageItem->moveBy(delta.x(), delta.y());
    // The outline takes the same shift as the image and so keeps selecting the same pixels.
    mySelectionRectangle.moveItems(delta.x(), delta.y());
    mySelectionRectangle.adjustMarkerToNewSelectionRectangle(transform());
}

void RVSingleImageView::fitImageIntoView()
{
    fitInView(myImageItem, Qt::IgnoreAspectRatio);
    positionOverlayItems();
    mySelectionRectangle.adjustMarkerToNewSelectionRectangle(transform());
    emitZoomChanged();
}

void RVSingleImageView::fitImageIntoViewKeepAspectRatio()
{
    reset();
    resetItemTransform();
    fitInView(myImageItem, Qt::KeepAspectRatio);
    centerOn(myImageItem);
    horizontalScrollBar()->setSliderPosition(0);
    verticalScrollBar()->setSliderPosition(0);
    positionOverlayItems();
    mySelectionRectangle.adjustMarkerToNewSelectionRectangle(transform());
    emitZoomChanged();
}

void RVSingleImageView::centerOnImage()
{
    const QRectF image = imageSceneRect();
    centerOn(QPointF(image.width() * 0.5, image.height() * 0.5));
    emitZoomChanged();
}

void RVSingleImageView::centerPixmap()
{
    centerOn(myImageItem);
}

void RVSingleImageView::reset()
{
    resetTransform();
}

void RVSingleImageView::resetItemTransform()
{
    myImageItem->resetTransform();
    myImageItem->setPos(0, 0);
}

void RVSingleImageView::saveTransform()
{
    mySavedImagePosition = myImageItem->pos();
    mySavedVerticalScroll = verticalScrollBar()->value();
    mySavedHorizontalScroll = horizontalScrollBar()->value();
    mySavedScaleFactor = transform().m11() * myImageItem->transform().m11();
}

// The zoom comes first: it moves the image item, which setPos then overrides, and it changes the
// scroll ranges that limit the slider positions. With nothing saved the factor is 0, which zoomTo
// raises to 5 %.
void RVSingleImageView::restoreTransform()
{
    zoomTo(100.0 * mySavedScaleFactor);
    emitZoomChanged();
    myImageItem->setPos(mySavedImagePosition);
    horizontalScrollBar()->setSliderPosition(RVMath::truncateToInt(mySavedHorizontalScroll));
    verticalScrollBar()->setSliderPosition(RVMath::truncateToInt(mySavedVerticalScroll));
    setUpdatesEnabled(true);
    update();
}

QPointF RVSingleImageView::selectedImagePoint()
{
    return mySelectedImagePoint;
}

QPointF RVSingleImageView::selectedImagePointAbsoluteCoordinates()
{
    if (!hasImage())
        return {};
    // The point names a pixel, so the right and bottom edges belong to the last one.
    double x = myImage.width() * mySelectedImagePoint.x();
    double y = myImage.height() * mySelectedImagePoint.y();
    // For an image 400 pixels wide, 0.5 gives 200 and 1.0 gives 400, limited to 399. Fractions are
    // kept.
    clampToRange(x, 0.0, myImage.width() - 1.0);
    clampToRange(y, 0.0, myImage.height() - 1.0);
    return {x, y};
}

QPointF RVSingleImageView::normalizedPointCoordinates(const QPointF &theViewPoint)
{
    if (!hasImage())
        return {};
    const QPointF scenePoint =
        mapToScene(QPoint(RVMath::truncateToInt(theViewPoint.x()), RVMath::truncateToInt(theViewPoint.y())));
    const QRectF image = imageSceneRect();
    // Points left of or above the image count as 0. With the image at x = 50 and 400 wide, scene x
    // = 150 gives 0.25, and 500 gives 1.125, limited to 1 below.
    double x = std::max(scenePoint.x() - image.x(), 0.0) / image.width();
    double y = std::max(scenePoint.y() - image.y(), 0.0) / image.height();
    clampToRange(x, 0.0, 1.0);
    clampToRange(y, 0.0, 1.0);
    return {x, y};
}

QRectF RVSingleImageView::normalizedCoordinates()
{
    if (!hasImage())
        return {};
    return RVMath::normalizedRectangleCoordinates(imageSceneRect(), mySelectionRectangle.sceneRect());
}

QRect RVSingleImageView::selectedImageRegion()
{
    if (!hasImage())
        return {};
    // Right and bottom edges exclusive, so the whole image gives the image's rectangle and a
    // rectangle of size zero (a single click) gives none. Taken from the scene rather than
    // from the normalised rectangle, whose round trip puts an edge at 229.99999 for 230.
    const QRectF image = imageSceneRect();
    const QRectF selection = mySelectionRectangle.sceneRect();
    const int width = myImage.width();
    const int height = myImage.height();
    const double scaleX = width / image.width();
    const double scaleY = height / image.height();
    // Edges are truncated separately and the size is their difference. At scale 1 with the image
    // at x = 20, a selection from 30 to 70 gives left 10, right 50 and width 40; one lying within
    // a single pixel column gives width 0 and thus an empty region.
    const int left = RVMath::truncateToInt((selection.left() - image.left()) * scaleX);
    const int top = RVMath::truncateToInt((selection.top() - image.top()) * scaleY);
    const int right = RVMath::truncateToInt((selection.right() - image.left()) * scaleX);
    const int bottom = RVMath::truncateToInt((selection.bottom() - image.top()) * scaleY);
    const QRect region = QRect(left, top, right - left, bottom - top).intersected(QRect(0, 0, width, height));
    return region.isEmpty() ? QRect() : region;
}

// Tests the pixmap, since the image item exists even before a photo is set.
bool RVSingleImageView::hasImage() const
{
    return !myImage.isNull();
}

QRectF RVSingleImageView::imageSceneRect() const
{
    return myImageItem->sceneBoundingRect();
}

// mapFromScene returns whole view pixels, so the edges are rounded; the result holds only until
// the next zoom, scroll or image move.
QRectF RVSingleImageView::imageViewRect() const
{
    const QRectF image = imageSceneRect();
    return QRectF(mapFromScene(image.topLeft()), mapFromScene(image.bottomRight()));
}

// Needs a horizontal scale other than 0. Dividing by it cancels the view's scaling: x = 10 at
// scale 0.25 becomes 40 image units, again 10 screen pixels from the image's left edge. The stored
// positions stay unchanged, so repeated calls do not add up.
void RVSingleImageView::positionOverlayItems()
{
    const double scale = transform().m11();
    for (const auto &item : qAsConst(myAdditionalItems))
        item.first->setPos(item.second.x() / scale, item.second.y());
}

void RVSingleImageView::emitZoomChanged()
{
    emit zoomChanged(RVMath::truncateToInt(getZoom()));
}
