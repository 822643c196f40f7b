#include "viewercomponent/editor/RVMTImageEditor.h"

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"
#include "imageprocessinggui/dialogs/VDWaitDialog.h"
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"
#include "viewercomponent/style/RVMTStyleSheet.h"

#include <QMessageBox>
#include <QPointer>

#include <cmath>

namespace {

template <class Processor>
QSharedPointer<RVImageProcessor> make()
{
    return QSharedPointer<RVImageProcessor>(new Processor);
}

} // namespace

RVMTImageEditor::RVMTImageEditor(QWidget *theWindow, const QImage &theImage)
    : myWindow(theWindow)
    , mySourceImage(theImage)
    , myResultImage(theImage)
{
}

RVMTImageEditor::~RVMTImageEditor() = default;

QRect RVMTImageEditor::pointRectangle(const QPointF &thePoint)
{
    const QPoint point(int(std::trunc(thePoint.x())), int(std::trunc(thePoint.y())));
    return QRect(point, point);
}

void RVMTImageEditor::setOriginal(const QImage &theImage)
{
    mySourceImage = theImage;
    myResultImage = theImage;
}

QImage RVMTImageEditor::result() const
{
    return myResultImage;
}

QImage RVMTImageEditor::workingImage() const
{
    return RVEffectImageTools::to32Bit(mySourceImage);
}

bool RVMTImageEditor::showDialog(const QSharedPointer<RVImageProcessor> &) const
{
    return true;
}

void RVMTImageEditor::applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool theSkipPreview,
                                  bool theOfferPreview)
{
    const QImage image = workingImage();
    theProcessor->setSourceImage(image);
    if (theOfferPreview && !theSkipPreview && theProcessor->parameterContainer().hasVisibleParameters()) {
        RVImageProcessingDialog dialog(image, theProcessor, nullptr, false);
        dialog.setStyleSheet(RVMTStyleSheet::instance()->styleSheet());
        // The values the user set stay in the shared processor, also after Cancel.
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    auto *converter = new RVPhotoConverter;
    converter->setPhoto(image, QString());
    converter->applyImageProcessorThreaded(theProcessor);
    applyEffectAndAddToImageCollection(converter, true);
}

RVWaitDialogBase *RVMTImageEditor::createWaitDialog(RVPhotoConverter *theConverter, bool theWithProgress)
{
    RVWaitDialogBase *dialog = nullptr;
    if (theWithProgress)
        dialog = new VDWaitProgressDialog(theConverter, nullptr, false);
    else
        dialog = new VDWaitDialog(theConverter, nullptr, false);
    connect(dialog, &RVWaitDialogBase::threadFinished, this, &RVMTImageEditor::addToImageCollection,
            Qt::DirectConnection);
    connect(this, &RVMTImageEditor::imageAdded, dialog, &QDialog::accept, Qt::DirectConnection);
    connect(this, &RVMTImageEditor::operationFailed, dialog, &QDialog::accept, Qt::DirectConnection);
    return dialog;
}

void RVMTImageEditor::applyEffectAndAddToImageCollection(RVPhotoConverter *theConverter, bool theWithProgress)
{
    // The converter may delete itself after a cancel: never touch it through a plain pointer.
    const QPointer<RVPhotoConverter> converter(theConverter);
    myFailed = false;
    RVWaitDialogBase *dialog = createWaitDialog(theConverter, theWithProgress);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    const int answer = dialog->exec();
    delete dialog;
    if (answer == QDialog::Accepted) {
        delete converter.data();
        if (myFailed)
            tellFailure();
        return;
    }
    if (!converter)
        return;
    // A thread that ended before the cancel never sees auto destroy set now.
    if (converter->isFinished())
        delete converter.data();
    else
        converter->setAutoDestroy(true);
}

void RVMTImageEditor::addToImageCollection(RVPhotoConverter *theConverter)
{
    const QImage photo = theConverter->getPhoto();
    if (photo.isNull()) {
        myFailed = true;
        Q_EMIT operationFailed();
        return;
    }
    myResultImage = photo;
    Q_EMIT imageAdded();
}

void RVMTImageEditor::tellFailure()
{
    QMessageBox::warning(myWindow, tr("Foto bearbeiten"),
                         tr("Die Bearbeitung ist fehlgeschlagen. Das Foto bleibt unverändert."));
}

template <class Processor>
void RVMTImageEditor::applyNew(bool theOfferPreview)
{
    const QSharedPointer<RVImageProcessor> processor(new Processor);
    applyEffect(processor, false, theOfferPreview && showDialog(processor));
}

void RVMTImageEditor::rotateCurrentImage(int theDegrees)
{
    auto *rotate = new RVImageProcessorRotate;
    rotate->setDegrees(double(theDegrees));
    applyEffect(QSharedPointer<RVImageProcessor>(rotate), false, false);
}

void RVMTImageEditor::rotateCurrentImage90DegreesClockwise()
{
    rotateCurrentImage(90);
}

void RVMTImageEditor::rotateCurrentImage90DegreesCounterClockwise()
{
    rotateCurrentImage(-90);
}

void RVMTImageEditor::rotateCurrentImage180Degrees()
{
    rotateCurrentImage(180);
}

void RVMTImageEditor::flipImageHorizontal()
{
    applyNew<RVImageProcessorFlipHorizontal>(false);
}

void RVMTImageEditor::flipImageVertical()
{
    applyNew<RVImageProcessorFlipVertical>(false);
}

void RVMTImageEditor::scaleImage()
{
    const QSize oldSize = mySourceImage.size();
    QSize newSize;
    {
        RVScaleImageDialog dialog(myWindow);
        dialog.setImageSize(oldSize);
        if (dialog.exec() != QDialog::Accepted)
            return;
        newSize = dialog.newSize();
    }
    // Factors of 0 would scale to nothing.
    if (newSize.width() < 1 || newSize.height() < 1 || oldSize.isEmpty()) {
        tellFailure();
        return;
    }
    auto *scale = new RVImageProcessorScale(mySourceImage);
    scale->setScaleParameters(double(newSize.width()) / double(oldSize.width()),
                              double(newSize.height()) / double(oldSize.height()));
    applyEffect(QSharedPointer<RVImageProcessor>(scale), false, false);
}

void RVMTImageEditor::oilPainting()
{
    applyNew<RVImageProcessorOilPainting>(true);
}

void RVMTImageEditor::emboss()
{
    applyNew<RVImageProcessorEmboss>(true);
}

void RVMTImageEditor::charcoal()
{
    applyNew<RVImageProcessorCharcoal>(true);
}

void RVMTImageEditor::grayscale()
{
    applyNew<RVImageProcessorGrayscale>(false);
}

void RVMTImageEditor::implode()
{
    applyNew<RVImageProcessorImplode>(true);
}

void RVMTImageEditor::motionBlur()
{
    applyNew<RVImageProcessorMotionBlur>(true);
}

void RVMTImageEditor::shade()
{
    applyNew<RVImageProcessorShade>(false);
}

void RVMTImageEditor::swirl()
{
    applyNew<RVImageProcessorSwirl>(true);
}

void RVMTImageEditor::wave()
{
    applyNew<RVImageProcessorWave>(true);
}

void RVMTImageEditor::sepia()
{
    applyNew<RVImageProcessorSepia>(true);
}

void RVMTImageEditor::explode()
{
    applyNew<RVImageProcessorExplode>(true);
}

void RVMTImageEditor::createArc()
{
    applyNew<RVImageProcessorArc>(true);
}

void RVMTImageEditor::posterize()
{
    applyNew<RVImageProcessorPosterize>(false);
}

void RVMTImageEditor::blackWhite()
{
    applyNew<RVImageProcessorBlackWhite>(false);
}

void RVMTImageEditor::illusion()
{
    applyNew<RVImageProcessorIllusion>(true);
}

void RVMTImageEditor::ripple()
{
    applyNew<RVImageProcessorRipple>(true);
}

void RVMTImageEditor::threeDGrid()
{
    applyNew<RVImageProcessorThreeDGrid>(true);
}

void RVMTImageEditor::softLense()
{
    applyNew<RVImageProcessorSoftLense>(true);
}

void RVMTImageEditor::splash()
{
    applyNew<RVImageProcessorSplash>(true);
}

void RVMTImageEditor::mosaic()
{
    applyNew<RVImageProcessorMosaic>(true);
}

void RVMTImageEditor::collage()
{
    applyNew<RVImageProcessorFotoCollage>(true);
}

void RVMTImageEditor::removeRedEye()
{
    auto *removal = new RVImageProcessorRedEyeRemoval;
    removal->setEyeParameters(QRect(0, 0, -1, -1), false);
    applyEffect(QSharedPointer<RVImageProcessor>(removal), false, false);
}

void RVMTImageEditor::removeRedEyeInRegion(const QRect &theRect)
{
    auto *removal = new RVImageProcessorRedEyeRemoval;
    removal->setEyeParameters(theRect, false);
    applyEffect(QSharedPointer<RVImageProcessor>(removal), false, false);
}

void RVMTImageEditor::removeRedEyeAroundPoint(const QPointF &thePoint)
{
    auto *removal = new RVImageProcessorRedEyeRemoval;
    removal->setEyeParameters(pointRectangle(thePoint), true);
    applyEffect(QSharedPointer<RVImageProcessor>(removal), false, false);
}

void RVMTImageEditor::adjustContrast()
{
    applyNew<RVImageProcessorAdjustContrast>(true);
}

void RVMTImageEditor::adjustHSB()
{
    applyNew<RVImageProcessorTint>(true);
}

void RVMTImageEditor::blur()
{
    auto *background = new RVImageProcessorBackgroundImage;
    background->setBlurParameters(0, 0, 0);
    const QSharedPointer<RVImageProcessor> processor(background);
    applyEffect(processor, false, showDialog(processor));
}

void RVMTImageEditor::createBackgroundImage()
{
    auto *background = new RVImageProcessorBackgroundImage;
    background->setBlurParameters(4, 5, 5);
    background->setEffectName(tr("Hintergrundbild"));
    applyEffect(QSharedPointer<RVImageProcessor>(background), true, false);
}

void RVMTImageEditor::createWeakContur()
{
    applyNew<RVImageProcessorWeakContur>(false);
}

void RVMTImageEditor::createStrongContur()
{
    applyNew<RVImageProcessorStrongContur>(false);
}

void RVMTImageEditor::dropShadow()
{
    applyNew<RVImageProcessorDropShadow>(true);
}

void RVMTImageEditor::cut(const QRect &theRect)
{
    auto *crop = new RVImageProcessorCut;
    crop->setRect(QRectF(theRect.left(), theRect.top(), theRect.width(), theRect.height()));
    applyEffect(QSharedPointer<RVImageProcessor>(crop), false, false);
}
