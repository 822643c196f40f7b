#include "imageprocessinggui/dialogs/RVImageProcessingDialogImpl.h"

#include "core/jobs/RVBackgroundJobManager.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVImageProcessingPreviewJob.h"

#include <QCoreApplication>
#include <QGraphicsPixmapItem>

#include <cmath>
#include <memory>

namespace {

const QSize PREVIEW_SIZE(427, 320);

QPixmap reducedPixmap(const QImage &theImage)
{
    // Only the reduced copy of a 32-bit photo becomes a pixmap: the whole photo as one would
    // cost the GUI thread a copy of every pixel, and the nearest pixels picked are the same
    // either way. Other depths scale by another way than a pixmap's 32 bits, so they are
    // converted whole as before.
    if (theImage.depth() == 32)
        return QPixmap::fromImage(theImage.scaled(PREVIEW_SIZE, Qt::KeepAspectRatio, Qt::FastTransformation));
    return QPixmap::fromImage(theImage).scaled(PREVIEW_SIZE, Qt::KeepAspectRatio, Qt::FastTransformation);
}

} // namespace

RVImageProcessingDialogImpl::RVImageProcessingDialogImpl() = default;

RVImageProcessingDialogImpl::~RVImageProcessingDialogImpl()
{
    settle();
}

void RVImageProcessingDialogImpl::init(RVImageProcessingDialog *theDialog)
{
    myDialog = theDialog;
    myScene.setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));
    myUi.setupUi(theDialog);
    myUi.graphicsView->setScene(&myScene);
    // The caller runs the processor once exec() returns.
    connect(theDialog, &QDialog::finished, this, &RVImageProcessingDialogImpl::settle);
}

void RVImageProcessingDialogImpl::setProcessor(QSharedPointer<RVImageProcessor> theProcessor)
{
    myProcessor = std::move(theProcessor);
    const RVParameterDescriptionContainer parameters = myProcessor->parameterContainer();
    if (!myDisableParameters) {
        myEditor = new RVParameterDescriptionContainerWidget(parameters);
        myUi.controlLayout->insertWidget(0, myEditor, 0);
        connect(myEditor, &RVParameterDescriptionContainerWidget::changed, this,
                &RVImageProcessingDialogImpl::adjustPreview);
    }
    myUi.controlLayout->setSpacing(1);
    myUi.controlLayout->setContentsMargins(3, 3, 3, 3);
    enableShowNeverAgainCheckBox(parameters.isEmpty());
    myDialog->setWindowTitle(myProcessor->effectName());
}

void RVImageProcessingDialogImpl::setImage(const QImage &theImage)
{
    myProcessor->setSourceImage(theImage);
    const QPixmap scaled = reducedPixmap(theImage);
    replaceItem(scaled);
    myItem->setPos(int((myUi.graphicsView->width() - scaled.width()) * 0.5),
                   int((myUi.graphicsView->height() - scaled.height()) * 0.5));
    myUi.graphicsView->centerOn(myItem->pos());
    adjustPreview();
}

bool RVImageProcessingDialogImpl::neverAgainCheckBoxChecked() const
{
    return myUi.showNeverAgainCheckBox->isEnabled() && myUi.showNeverAgainCheckBox->isChecked();
}

void RVImageProcessingDialogImpl::enableShowNeverAgainCheckBox(bool theOn)
{
    myUi.showNeverAgainCheckBox->setEnabled(theOn);
    myUi.showNeverAgainCheckBox->setVisible(theOn);
}

void RVImageProcessingDialogImpl::adjustPreview()
{
    ++myNewestRequest;
    if (!myJob)
        startPreview();
}

void RVImageProcessingDialogImpl::startPreview()
{
    if (!myDisableParameters)
        myProcessor->setParameters(myEditor->parameters());
    myJob = new RVImageProcessingPreviewJob(myProcessor, PREVIEW_SIZE, myNewestRequest);
    connect(myJob, &RVBackgroundJob::jobFinished, this, &RVImageProcessingDialogImpl::previewFinished,
            Qt::QueuedConnection);
    myJob->schedule();
}

void RVImageProcessingDialogImpl::previewFinished()
{
    myJob->waitUntilReleased();
    const std::unique_ptr<RVImageProcessingPreviewJob> job(myJob);
    myJob = nullptr;
    if (job->request() != myNewestRequest) {
        startPreview();
        return;
    }
    replaceItem(QPixmap::fromImage(job->preview()));
    showPixmap();
}

void RVImageProcessingDialogImpl::settle()
{
    if (myJob) {
        RVBackgroundJobManager::instance()->enforceASAPExecution(myJob);
        delete myJob;
        myJob = nullptr;
        // Its report is queued already and must not be taken for that of a later job.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }
    if (!myDisableParameters && myEditor)
        myProcessor->setParameters(myEditor->parameters());
}

void RVImageProcessingDialogImpl::showPixmap()
{
    myUi.graphicsView->resetTransform();
    myItem->setTransform(QTransform());
    const QRectF area = myUi.graphicsView->sceneRect();
    const QRectF bounds = myItem->boundingRect();
    // A null preview (a failed or cancelled effect) has nothing to fit: scaling it would
    // give an infinite transform.
    if (bounds.isEmpty())
        return;
    const qreal scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    myItem->setTransform(QTransform::fromScale(scale, scale), true);
    const QRectF placed = myItem->sceneBoundingRect();
    myItem->setPos(area.x() + (area.width() - placed.width()) * 0.5,
                   area.y() + (area.height() - placed.height()) * 0.5);
}

void RVImageProcessingDialogImpl::replaceItem(const QPixmap &thePixmap)
{
    delete myItem;
    myItem = myScene.addPixmap(thePixmap);
}
