/*
 * Passes the dialog's calls on to an implementation object, which keeps the processor, the editor
 * and the preview; init() sets up the widgets before any of those calls can reach them.
 */
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"

#include "imageprocessing/framework/RVImageProcessor.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialogImpl.h"

RVImageProcessingDialog::RVImageProcessingDialog(const QImage &theImage, QSharedPointer<RVImageProcessor> theProcessor,
                                                 QWidget *theParent, bool theDisableParameters)
    : RVImageProcessingDialog(theParent)
{
    // setProcessor() reads this flag when it decides whether to build the editor, so the flag has
    // to be set first. The image comes last because setImage() hands it to the processor and asks
    // for the first preview.
    d->disableParameters(theDisableParameters);
    setProcessor(std::move(theProcessor));
    setImage(theImage);
}

RVImageProcessingDialog::RVImageProcessingDialog(QWidget *theParent)
    : QDialog(theParent)
    , d(new RVImageProcessingDialogImpl)
{
    d->init(this);
}

// The implementation, with the scene and its items, goes before the dialog's widgets.
RVImageProcessingDialog::~RVImageProcessingDialog() = default;

void RVImageProcessingDialog::setProcessor(QSharedPointer<RVImageProcessor> theProcessor)
{
    d->setProcessor(std::move(theProcessor));
}

void RVImageProcessingDialog::setImage(const QImage &theImage)
{
    d->setImage(theImage);
}

QSharedPointer<RVImageProcessor> RVImageProcessingDialog::processor() const
{
    return d->processor();
}

bool RVImageProcessingDialog::neverAgainCheckBoxChecked() const
{
    return d->neverAgainCheckBoxChecked();
}

void RVImageProcessingDialog::enableShowNeverAgainCheckBox(bool theOn)
{
    d->enableShowNeverAgainCheckBox(theOn);
}
