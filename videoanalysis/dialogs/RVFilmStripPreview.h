#pragma once

#include "foto/model/RVFotoList.h"
#include "foto/video/RVVideo.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "rvvideoanalysis_export.h"

#include <QGraphicsView>
#include <QImage>
#include <QList>
#include <QPointer>

#include <memory>

class QGraphicsPixmapItem;
class RVImageProcessorImageGrid;

/*
 * The film strip as it will be made, one field per frame, laid out by the image grid with
 * the frames turned by the video's rotation. Frames dragged in as photo lists replace the
 * field they are dropped on; the field under the mouse or a drag is highlighted. GUI thread
 * only.
 */
class RVVIDEOANALYSIS_EXPORT RVFilmStripPreview : public QGraphicsView
{
    Q_OBJECT

public:
    explicit RVFilmStripPreview(QWidget *theParent = nullptr);
    ~RVFilmStripPreview() override;

    /// Takes the video with its rotation and spreads the fields evenly over it.
    void setVideo(const RVVideo &theVideo);
    /// Drops frames from the end or appends the frames after the last one.
    void setFrameNumber(int theCount);
    void setFrames(const RVFotoList &theFrames);
    RVFotoList frames() const { return myFrames; }
    /// Does not render; ignored for a field that does not exist.
    void replaceFoto(int theIndex, const RVFoto &theFoto);
    void setRotation(int theRotation);
    void setFilmStripParameters(const RVParameterDescriptionContainer &theParameters);
    RVParameterDescriptionContainer filmStripParameters() const;
    RVParameterDescriptionContainerWidget *parameterWidget() const { return myParameterWidget; }
    /// The field under a point of the view; -1 outside the strip.
    int frameIndex(const QPoint &thePoint) const;
    /// The frames' full-resolution images turned by the video's rotation.
    QList<QImage> transformedFrames() const;
    QPointF dropPosition() const { return QPointF(0.5, 0.5); }
    void updateScene(const QImage &theStrip);
    void adjustPixmapPositions();

    /// Renders so far, for tests: hovering renders only when the highlight moves.
    int renderCount() const { return myRenderCount; }

public slots:
    void adjustPreview();
    void setPaintFilmStrip(bool thePaintStripFlag);
    void setHorizontalFilmStrip(bool theIsHorizontalFlag);

protected:
    void mouseMoveEvent(QMouseEvent *theEvent) override;
    void wheelEvent(QWheelEvent *theEvent) override;
    void leaveEvent(QEvent *theEvent) override;
    void dragEnterEvent(QDragEnterEvent *theEvent) override;
    void dragMoveEvent(QDragMoveEvent *theEvent) override;
    void dropEvent(QDropEvent *theEvent) override;
    void showEvent(QShowEvent *theEvent) override;

private:
    /// The highlight follows the point; renders when it moved to another field.
    void highlight(const QPoint &thePoint);
    /// The rotated frames, fitted into the view: the strip is never shown larger.
    QList<QImage> displayFrames() const;

    RVFotoList myFrames;
    const std::unique_ptr<RVImageProcessorImageGrid> myGrid;
    RVVideo myVideo;
    int myFrameCount;
    // Parentless until a host places it; deleted with the preview unless its new parent went first.
    QPointer<RVParameterDescriptionContainerWidget> myParameterWidget;
    QGraphicsPixmapItem *myStripItem;
    QGraphicsPixmapItem *myBackgroundItem;
    // The rotated, fitted frames and what they were made of, so that a hover lays them out only.
    mutable QList<QImage> myDisplayFrames;
    mutable RVFotoList myDisplayFramesOf;
    mutable int myDisplayRotation;
    mutable QSize myDisplaySize;
    int myRenderCount;
};
