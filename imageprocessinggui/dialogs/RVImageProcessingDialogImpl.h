#pragma once

#include "ui_RVImageProcessingDialog.h"

#include <QGraphicsScene>
#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QtGlobal>

class QGraphicsPixmapItem;
class RVImageProcessingDialog;
class RVImageProcessingPreviewJob;
class RVImageProcessor;
class RVParameterDescriptionContainerWidget;

/*
 * The form, the scene and the shared processor of RVImageProcessingDialog.
 *
 * Previews are computed by a background job, one at a time, so that dragging a slider
 * never waits for an effect. While a job runs it alone uses the processor: newer editor
 * values wait in the editor and go into the processor when the job is finished, and its
 * preview is shown only when no newer request came meanwhile, so every value between is
 * skipped and an old preview never replaces a newer one. When the dialog finishes or goes,
 * the running job is waited for and the processor takes the editor's last values.
 */
class RVImageProcessingDialogImpl : public QObject
{
    Q_OBJECT

public:
    RVImageProcessingDialogImpl();
    ~RVImageProcessingDialogImpl() override;

    void init(RVImageProcessingDialog *theDialog);
    void disableParameters(bool theDisable) { myDisableParameters = theDisable; }
    void setProcessor(QSharedPointer<RVImageProcessor> theProcessor);
    void setImage(const QImage &theImage);
    QSharedPointer<RVImageProcessor> processor() const { return myProcessor; }
    bool neverAgainCheckBoxChecked() const;
    void enableShowNeverAgainCheckBox(bool theOn);

public Q_SLOTS:
    /// Asks for a preview of the editor's values.
    void adjustPreview();
    void showPixmap();

private:
    /// Replaces the item in the scene by one showing thePixmap.
    void replaceItem(const QPixmap &thePixmap);
    /// Hands the editor's values to the processor and starts a job for the newest request.
    void startPreview();
    /// Shows the job's preview when it answers the newest request, else starts the next.
    void previewFinished();
    /// Returns once no job uses the processor any more, which then holds the editor's values.
    void settle();

    RVImageProcessingDialog *myDialog = nullptr;
    Ui_RVImageProcessingDialog myUi;
    QSharedPointer<RVImageProcessor> myProcessor;
    QGraphicsPixmapItem *myItem = nullptr;
    QGraphicsScene myScene;
    bool myDisableParameters = false;
    RVParameterDescriptionContainerWidget *myEditor = nullptr;
    // The job computing a preview, owned; null while none runs.
    RVImageProcessingPreviewJob *myJob = nullptr;
    // Counts the requests; the newest is the one to show.
    quint64 myNewestRequest = 0;
};
