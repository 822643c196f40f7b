#include "videoanalysis/dialogs/RVFilmStripPreview.h"

#include "core/geometry/RVMath.h"
#include "foto/model/RVFotoMimeData.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"
#include "videoanalysis/strips/RVVideoStripDefinition.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
const int BACKGROUND_EXTRA_HEIGHT = 60;
const int STRIP_OFFSET = 30;
} // namespace

RVFilmStripPreview::RVFilmStripPreview(QWidget *theParent)
    : QGraphicsView(theParent)
    , myGrid(std::make_unique<RVImageProcessorImageGrid>())
    , myVideo(RVFoto())
    , myFrameCount(0)
    , myParameterWidget(new RVParameterDescriptionContainerWidget(myGrid->parameterContainer()))
    , myStripItem(nullptr)
    , myBackgroundItem(nullptr)
    , myDisplayRotation(0)
    , myRenderCount(0)
{
    auto *scene = new QGraphicsScene(this);
    setScene(scene);
    myStripItem = scene->addPixmap(QPixmap());
    myStripItem->setZValue(1);
    myBackgroundItem = scene->addPixmap(QPixmap());
    myBackgroundItem->setZValue(0);
    setMouseTracking(true);
    setAcceptDrops(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    connect(myParameterWidget, &RVParameterDescriptionContainerWidget::changed, this,
            &RVFilmStripPreview::adjustPreview);
}

RVFilmStripPreview::~RVFilmStripPreview()
{
    delete myParameterWidget;
}

void RVFilmStripPreview::setVideo(const RVVideo &theVideo)
{
    myVideo = theVideo;
    myFrames.clear();
    const int numFrames = qMax(0, myVideo.numFrames());
    for (int i = 0; i < myFrameCount; ++i)
        myFrames.append(myVideo.frame(i * (numFrames / myFrameCount)));
    adjustPreview();
}

void RVFilmStripPreview::setFrameNumber(int theCount)
{
    const int count = qMax(0, theCount);
    if (count == myFrameCount)
        return;
    myFrameCount = count;
    while (myFrames.size() > myFrameCount)
        myFrames.removeLast();
    const int numFrames = myVideo.numFrames();
    // A video without frames has nothing to append, and no number to wrap around.
    if (numFrames > 0 && myFrames.size() < myFrameCount) {
        int last =
            myFrames.isEmpty() ? (myFrameCount == 1 ? myVideo.defaultFrame() : 0) : myFrames.last().frameNumber();
        while (myFrames.size() < myFrameCount) {
            last = (last + 1) % numFrames;
            myFrames.append(myVideo.frame(last));
        }
    }
    myFrameCount = myFrames.size();
    adjustPreview();
}

void RVFilmStripPreview::setFrames(const RVFotoList &theFrames)
{
    myFrames = theFrames;
    myFrameCount = myFrames.size();
    adjustPreview();
}

void RVFilmStripPreview::replaceFoto(int theIndex, const RVFoto &theFoto)
{
    if (theIndex >= 0 && theIndex < myFrames.size())
        myFrames[theIndex] = theFoto;
}

void RVFilmStripPreview::setRotation(int theRotation)
{
    myVideo.setRotation(theRotation);
    adjustPreview();
}

void RVFilmStripPreview::setFilmStripParameters(const RVParameterDescriptionContainer &theParameters)
{
    myGrid->setParameters(theParameters);
    myParameterWidget->update(myGrid->parameterContainer());
}

RVParameterDescriptionContainer RVFilmStripPreview::filmStripParameters() const
{
    return myGrid->parameterContainer();
}

int RVFilmStripPreview::frameIndex(const QPoint &thePoint) const
{
    const QPointF inStrip = myStripItem->mapFromScene(mapToScene(thePoint));
    const QPointF normalized = RVMath::normalizedRectangleCoordinates(myStripItem->pixmap().rect(), inStrip);
    if (myStripItem->pixmap().isNull() || !RVMath::insideNormalizedCoordinates(normalized))
        return -1;
    return myGrid->normalizedCoordinatesToImageIndex(normalized);
}

QList<QImage> RVFilmStripPreview::transformedFrames() const
{
    return RVVideoStripDefinition::rotated(RVVideoStripDefinition::fullResImages(myFrames), myVideo.rotation(),
                                           Qt::SmoothTransformation);
}

QList<QImage> RVFilmStripPreview::displayFrames() const
{
    const QSize size = viewport()->size();
    if (myDisplayFramesOf == myFrames && myDisplayRotation == myVideo.rotation() && myDisplaySize == size &&
        myDisplayFrames.size() == qMin(myFrames.size(), RVVideoStripDefinition::ourMaximumFrames))
        return myDisplayFrames;
    myDisplayFrames.clear();
    for (const QImage &image : transformedFrames()) {
        const bool larger = image.width() > size.width() || image.height() > size.height();
        myDisplayFrames.append(
            larger && !size.isEmpty() ? image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : image);
    }
    myDisplayFramesOf = myFrames;
    myDisplayRotation = myVideo.rotation();
    myDisplaySize = size;
    return myDisplayFrames;
}

void RVFilmStripPreview::adjustPreview()
{
    ++myRenderCount;
    myGrid->setBackgroundColor(Qt::black);
    if (myParameterWidget->isVisible())
        myGrid->setParameters(myParameterWidget->parameters());
    myGrid->setImages(displayFrames());
    const QImage strip = myGrid->result();
    updateScene(strip.isNull() ? strip
                               : strip.scaled(viewport()->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void RVFilmStripPreview::updateScene(const QImage &theStrip)
{
    myStripItem->setPixmap(QPixmap::fromImage(theStrip));
    QImage background(theStrip.width(), theStrip.height() + BACKGROUND_EXTRA_HEIGHT, QImage::Format_ARGB32);
    background.fill(Qt::white);
    myBackgroundItem->setPixmap(QPixmap::fromImage(background));
    resetTransform();
    adjustPixmapPositions();
}

void RVFilmStripPreview::adjustPixmapPositions()
{
    const QRectF sceneRect = scene()->sceneRect();
    const QSizeF background = myBackgroundItem->pixmap().size();
    const QPointF origin(int((sceneRect.width() - background.width()) * 0.5),
                         int((sceneRect.height() - background.height()) * 0.5));
    myBackgroundItem->setPos(origin);
    myStripItem->setPos(origin + QPointF(0, STRIP_OFFSET));
    centerOn(myBackgroundItem);
}

void RVFilmStripPreview::setPaintFilmStrip(bool thePaintStripFlag)
{
    myGrid->setPaintFilmStrip(thePaintStripFlag);
    myParameterWidget->update(myGrid->parameterContainer());
}

void RVFilmStripPreview::setHorizontalFilmStrip(bool theIsHorizontalFlag)
{
    myGrid->setHorizontalFilmStrip(theIsHorizontalFlag);
    myParameterWidget->update(myGrid->parameterContainer());
}

void RVFilmStripPreview::highlight(const QPoint &thePoint)
{
    const int index = frameIndex(thePoint);
    if (index == myGrid->selectedIndex())
        return;
    myGrid->setSelectedIndex(index);
    adjustPreview();
}

void RVFilmStripPreview::mouseMoveEvent(QMouseEvent *theEvent)
{
    QGraphicsView::mouseMoveEvent(theEvent);
    highlight(theEvent->localPos().toPoint());
}

void RVFilmStripPreview::wheelEvent(QWheelEvent *)
{
}

void RVFilmStripPreview::leaveEvent(QEvent *theEvent)
{
    QGraphicsView::leaveEvent(theEvent);
    myGrid->setSelectedIndex(-1);
    adjustPreview();
}

void RVFilmStripPreview::dragEnterEvent(QDragEnterEvent *theEvent)
{
    if (theEvent->mimeData()->hasFormat(RVFotoMimeData::MIME_TYPE_FOTO))
        theEvent->acceptProposedAction();
}

void RVFilmStripPreview::dragMoveEvent(QDragMoveEvent *theEvent)
{
    if (theEvent->mimeData()->hasFormat(RVFotoMimeData::MIME_TYPE_FOTO)) {
        myGrid->setSelectedIndex(frameIndex(theEvent->posF().toPoint()));
        theEvent->acceptProposedAction();
    }
    adjustPreview();
}

void RVFilmStripPreview::dropEvent(QDropEvent *theEvent)
{
    const int index = frameIndex(theEvent->posF().toPoint());
    const RVFotoList fotos(theEvent->mimeData(), nullptr);
    if (index < 0 || index >= myFrames.size() || fotos.isEmpty()) {
        theEvent->ignore();
        return;
    }
    replaceFoto(index, fotos.first());
    theEvent->acceptProposedAction();
    adjustPreview();
}

void RVFilmStripPreview::showEvent(QShowEvent *theEvent)
{
    QGraphicsView::showEvent(theEvent);
    adjustPreview();
}
