#pragma once

#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/views/RVRectangleSelectionItem.h"
#include "rvimageprocessinggui_export.h"

#include <QGraphicsView>
#include <QList>
#include <QPair>
#include <QPixmap>

class QGraphicsPixmapItem;
class QGraphicsScene;

/// Shows one photo large: zoom (keys, wheel, an owner's slider), fitting into the window,
/// hand panning, a saved and restored zoom and scroll position, and three selection modes:
/// none (the photo can be dragged), a rectangle (crop, red-eye region; optionally with a
/// fixed side ratio) and a point (red-eye point). Zoom is a view transform; the image item
/// itself is never scaled, so one scene unit is one image pixel. The view changes no image.
///
/// An owner shows a photo with updatePixmap, reset, resetItemTransform and then one of
/// centerOnImage, fitImageIntoViewKeepAspectRatio or fitImageIntoView. Only + and - are handled
/// as keys; every other key press is swallowed, so an owner's keys must be application-wide
/// shortcuts.
class RVIMAGEPROCESSINGGUI_EXPORT RVSingleImageView : public QGraphicsView
{
    Q_OBJECT

public:
    /// theRectangleColor draws the selection outline, theAdornerColor fills its handles.
    RVSingleImageView(QWidget *theParent, const QColor &theRectangleColor, const QColor &theAdornerColor);
    ~RVSingleImageView() override;

    /// Overlay items (badges) and their positions. The view never deletes them; they ignore
    /// transformations, become children of the image item at the next setImage and sit at
    /// (x / horizontal scale, y), so they keep their screen size and distance from the left edge.
    void setAdditionalItems(const QList<QPair<QGraphicsItem *, QPointF>> &theItems);

    /// The selection rectangle in pixels of the shown image, right and bottom edges exclusive and
    /// clipped to the image; empty when nothing is selected (a single click) or no image is shown.
    QRect selectedImageRegion();

public slots:
    void setImage(const QImage &theImage);
    /// reset(), setImage() and update().
    void updatePixmap(const QImage &theImage);

    /// The effective zoom in per cent: view scale times image item scale.
    double getZoom() const;
    /// Steps of 5 percentage points within 12.5 % and 800 %; emits zoomChanged twice.
    void zoom(int theSteps);
    void zoomIn();
    void zoomOut();
    /// Zooms to thePercent, kept within 5 % and 2000 % on both axes.
    void zoomTo(double thePercent);
    /// Sets the view's scale factors and keeps the image point under the view's centre (or
    /// centres an image smaller than the view); repaints at once.
    void setPixmapScale(const double &theScaleX, const double &theScaleY);
    /// Moves the image item (rather than scrolling) after a scale change.
    void adjustPositionToNewZoom(const QRect &theAvailableRect, const QPointF &theOldCenterScene,
                                 const QPointF &theNewCenterScene);
    /// Stretches the image to the view.
    void fitImageIntoView();
    /// Resets both transforms and shows the whole image.
    void fitImageIntoViewKeepAspectRatio();
    /// Centres the image, which must stand at the scene origin (after resetItemTransform).
    void centerOnImage();
    void centerPixmap();
    void reset();
    void resetItemTransform();
    /// Keeps the zoom (horizontal scale only), the image position and the scroll position.
    void saveTransform();
    /// Brings back what saveTransform kept, with a uniform scale, and enables updates again.
    void restoreTransform();

    void setRedEyeMode(RVRedEyeWidget::CORRECTION_MODE theMode);
    void setRedEyeModeNoSelection();
    void setRedEyeModeRectangleSelection();
    void setRedEyeModePointSelection();
    /// Rectangle mode: the rectangle is fitted to the image and shown.
    void enableRectangleSelect();
    /// No selection: the image can be dragged by hand.
    void disableSelection();
    /// Fits the rectangle to the image (the largest of the side ratio, centred).
    void updateSelectionRectangle();
    void hideSelectionRectangle();
    void resetSelectionRectangle();
    void createSelectionRectangle();
    /// Ratio is width / height; 0 is free. theAdjustMarkers shows the side handles of a free ratio.
    void setRectangleSideRatio(double theRatio, bool theAdjustMarkers);
    void setRectangleSideRatio(double theRatio);
    void setZValue();
    /// A left press in rectangle mode: resize at a handle, move from the outline's band, or
    /// start a new rectangle at thePos (clamped into the image and written back).
    void startRectangleSelectionIfNecesarry(QPoint &thePos, QGraphicsItem *theHit);
    /// theItem is the image, a part of the rectangle or nothing.
    bool rectangleSelectionItemHit(QGraphicsItem *theItem);

    /// The point last clicked in point mode, normalised to the image (0..1).
    QPointF selectedImagePoint();
    /// That point in pixels of the shown image, within the image's last column and row.
    QPointF selectedImagePointAbsoluteCoordinates();
    /// A view point normalised to the image, clamped to [0, 1]; (0, 0) without an image.
    QPointF normalizedPointCoordinates(const QPointF &theViewPoint);
    /// The selection rectangle normalised to the image; empty without an image.
    QRectF normalizedCoordinates();

    void wheelEvent(QWheelEvent *theEvent) override;

signals:
    /// The effective zoom in per cent, truncated; sent twice per zoom step.
    void zoomChanged(int theZoom);
    /// A click in point mode, normalised, origin at the top-left corner.
    void imagePointClicked(const QPointF &thePoint);
    /// The right button went down on the image; global coordinates for a context menu.
    void rightClickOnImage(const QPoint &thePos);

protected:
    void mousePressEvent(QMouseEvent *theEvent) override;
    void mouseReleaseEvent(QMouseEvent *theEvent) override;
    void mouseMoveEvent(QMouseEvent *theEvent) override;
    void keyPressEvent(QKeyEvent *theEvent) override;

private:
    enum SelectionMode { POINT_SELECTION = 0, RECTANGLE_SELECTION = 1, NO_SELECTION = 2 };

    bool hasImage() const;
    QRectF imageSceneRect() const;
    /// The image in view coordinates.
    QRectF imageViewRect() const;
    /// Overlay items at (x / horizontal scale, y).
    void positionOverlayItems();
    void emitZoomChanged();

    /// The mouse position at the last move over any single image view, for shift-panning.
    static QPoint ourLastMousePos;

    int mySelectionMode = NO_SELECTION;
    double mySavedHorizontalScroll = 0.0;
    double mySavedVerticalScroll = 0.0;
    QPointF mySavedImagePosition;
    double mySavedScaleFactor = 0.0;
    QPointF myLastDragPoint;
    QPointF mySelectedImagePoint;
    QPixmap myImage;
    QGraphicsPixmapItem *myImageItem = nullptr;
    QGraphicsScene *myScene = nullptr;
    RVRectangleSelectionItem mySelectionRectangle;
    QList<QPair<QGraphicsItem *, QPointF>> myAdditionalItems;
};
