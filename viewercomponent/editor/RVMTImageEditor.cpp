/*
 * Runs one image operation at a time, from the source image to the result image. A slot builds a
 * processor, directly or through RVEffectCommands, and applyEffect() gives it the 32-bit source,
 * may show the preview and starts a converter. The wait dialog then blocks in exec() until
 * addToImageCollection() has stored the photo or noted a failure, and its signal closes the
 * dialog. The source is not touched by a run, so without setOriginal() in between a second
 * operation starts from the old source and replaces the first result.
 */
#include "viewercomponent/editor/RVMTImageEditor.h"

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"
#include "imageprocessinggui/dialogs/VDWaitDialog.h"
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"
#include "viewercomponent/editor/RVEffectCommandProcessors.h"
#include "viewercomponent/editor/RVEffectCommands.h"
#include "viewercomponent/style/RVMTStyleSheet.h"

#include <QMessageBox>
#include <QPointer>

#include <cmath>

RVMTImageEditor::RVMTImageEditor(QWidget *theWindow, const QImage &theImage)
    : myWindow(theWindow)
    , mySourceImage(theImage)
    , myResultImage(theImage)
{
}

RVMTImageEditor::~RVMTImageEditor() = default;

QRect RVMTImageEditor::pointRectangle(const QPointF &thePoint)
{
    // The point (12.9, 7.2) becomes (12, 7), and a QRect whose corners are both (12, 7) has width
    // and height 1. Truncation takes -0.5 to 0, where rounding down would give -1.
    const QPoint point(int(std::trunc(thePoint.x())), int(std::trunc(thePoint.y())));
    return QRect(point, point);
}

void RVMTImageEditor::setOriginal(const QImage &theImage)
{
    // Both images are replaced, so result() returns the new original until an operation succeeds.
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

bool RVMTImageEditor::offersPreview(const RVEffectCatalogue::Entry &theEntry,
                                    const QSharedPointer<RVImageProcessor> & /*theProcessor*/) const
{
    return theEntry.has(RVEffectCatalogue::ComponentPreview);
}

// RVEffectCommands::run() also ends here, through the virtual call, so an override changes the
// catalogue effects as well as the operations built in this class.
void RVMTImageEditor::applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool theSkipPreview,
                                  bool theOfferPreview)
{
    const QImage image = workingImage();
    theProcessor->setSourceImage(image);
    // All three conditions must hold: an effect without visible parameters runs at once even when
    // its command offers the preview.
    if (theOfferPreview && !theSkipPreview && theProcessor->parameterContainer().hasVisibleParameters()) {
        RVImageProcessingDialog dialog(image, theProcessor, nullptr, false);
        dialog.setStyleSheet(RVMTStyleSheet::instance()->styleSheet());
        // The values the user set stay in the shared processor, also after Cancel.
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    // The converter is handed over as a plain pointer; applyEffectAndAddToImageCollection() is
    // responsible for its end.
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
    // The direct connections run inside the emit: the photo is stored and the dialog accepted
    // before threadFinished returns to its sender.
    connect(dialog, &RVWaitDialogBase::threadFinished, this, &RVMTImageEditor::addToImageCollection,
            Qt::DirectConnection);
    connect(this, &RVMTImageEditor::imageAdded, dialog, &QDialog::accept, Qt::DirectConnection);
    // A failure accepts the dialog too. Accepted therefore means that the operation ended, and any
    // other answer that the user gave up; myFailed tells success from failure.
    connect(this, &RVMTImageEditor::operationFailed, dialog, &QDialog::accept, Qt::DirectConnection);
    return dialog;
}

void RVMTImageEditor::applyEffectAndAddToImageCollection(RVPhotoConverter *theConverter, bool theWithProgress)
{
    // The converter may delete itself after a cancel: never touch it through a plain pointer.
    const QPointer<RVPhotoConverter> converter(theConverter);
    // Cleared for each run, or an earlier failure would bring up the message after a later
    // success.
    myFailed = false;
    RVWaitDialogBase *dialog = createWaitDialog(theConverter, theWithProgress);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    const int answer = dialog->exec();
    // The dialog has no parent, so it is deleted here. That also drops its connection to
    // addToImageCollection(), so a result arriving after a cancel cannot replace the image.
    delete dialog;
    if (answer == QDialog::Accepted) {
        delete converter.data();
        // The message comes after the wait dialog is gone, so the two modal windows do not stack.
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
    // Stored before the signal, so that a slot connected to imageAdded() can already read the new
    // image through result().
    myResultImage = photo;
    Q_EMIT imageAdded();
}

void RVMTImageEditor::tellFailure()
{
    QMessageBox::warning(myWindow, tr("Foto bearbeiten"),
                         tr("Die Bearbeitung ist fehlgeschlagen. Das Foto bleibt unverändert."));
}

RVMTImageEditor::Command RVMTImageEditor::commandFor(RVEffectCatalogue::Effect theEffect)
{
    // Tint has no row in the common table, which would return null for it, because its slot is
    // this editor's own.
    if (theEffect == RVEffectCatalogue::Tint)
        return &RVMTImageEditor::adjustHSB;
    return RVEffectCommands<RVMTImageEditor>::commonCommandFor(theEffect);
}

void RVMTImageEditor::applyCatalogueEffect(RVEffectCatalogue::Effect theEffect)
{
    // For Scale and RedEyeRemoval, run() calls scaleImage() and removeRedEye() back. Those two
    // must not be written as a call of this method, or they would recurse without end.
    RVEffectCommands<RVMTImageEditor>::run(*this, theEffect);
}

void RVMTImageEditor::rotateCurrentImage(int theDegrees)
{
    auto *rotate = new RVImageProcessorRotate;
    // The slots below pass a positive angle for clockwise and a negative one for
    // counter-clockwise.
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

// The effect slots stay out of line: an inline member of an exported class has a copy in each
// module that uses it, and a disconnect by member pointer from another module would miss.
void RVMTImageEditor::flipImageHorizontal()
{
    applyCatalogueEffect(RVEffectCatalogue::FlipHorizontal);
}

void RVMTImageEditor::flipImageVertical()
{
    applyCatalogueEffect(RVEffectCatalogue::FlipVertical);
}

void RVMTImageEditor::scaleImage()
{
    const QSize oldSize = mySourceImage.size();
    QSize newSize;
    {
        // The inner block destroys the size dialog before the failure message or the wait dialog
        // opens.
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
    // The factors are new size over old, separately per axis: 800 x 600 to 400 x 600 gives 0.5 and
    // 1.0, so the proportions may change. The check above keeps both divisors from being zero.
    scale->setScaleParameters(double(newSize.width()) / double(oldSize.width()),
                              double(newSize.height()) / double(oldSize.height()));
    applyEffect(QSharedPointer<RVImageProcessor>(scale), false, false);
}

// The slots that only name an effect take no arguments, as commandFor() returns them as a Command.
// commonCommandFor() refers to them by name, so renaming one here stops the template from
// compiling.
void RVMTImageEditor::oilPainting()
{
    applyCatalogueEffect(RVEffectCatalogue::OilPainting);
}

void RVMTImageEditor::emboss()
{
    applyCatalogueEffect(RVEffectCatalogue::Emboss);
}

void RVMTImageEditor::charcoal()
{
    applyCatalogueEffect(RVEffectCatalogue::Charcoal);
}

void RVMTImageEditor::grayscale()
{
    applyCatalogueEffect(RVEffectCatalogue::Grayscale);
}

void RVMTImageEditor::implode()
{
    applyCatalogueEffect(RVEffectCatalogue::Implode);
}

void RVMTImageEditor::motionBlur()
{
    applyCatalogueEffect(RVEffectCatalogue::MotionBlur);
}

void RVMTImageEditor::shade()
{
    applyCatalogueEffect(RVEffectCatalogue::Shade);
}

void RVMTImageEditor::swirl()
{
    applyCatalogueEffect(RVEffectCatalogue::Swirl);
}

void RVMTImageEditor::wave()
{
    applyCatalogueEffect(RVEffectCatalogue::Wave);
}

void RVMTImageEditor::sepia()
{
    applyCatalogueEffect(RVEffectCatalogue::Sepia);
}

void RVMTImageEditor::explode()
{
    applyCatalogueEffect(RVEffectCatalogue::Explode);
}

void RVMTImageEditor::createArc()
{
    applyCatalogueEffect(RVEffectCatalogue::Arc);
}

void RVMTImageEditor::posterize()
{
    applyCatalogueEffect(RVEffectCatalogue::Posterize);
}

void RVMTImageEditor::blackWhite()
{
    applyCatalogueEffect(RVEffectCatalogue::BlackWhite);
}

void RVMTImageEditor::illusion()
{
    applyCatalogueEffect(RVEffectCatalogue::Illusion);
}

void RVMTImageEditor::ripple()
{
    applyCatalogueEffect(RVEffectCatalogue::Ripple);
}

void RVMTImageEditor::threeDGrid()
{
    applyCatalogueEffect(RVEffectCatalogue::ThreeDGrid);
}

void RVMTImageEditor::softLense()
{
    applyCatalogueEffect(RVEffectCatalogue::SoftLense);
}

void RVMTImageEditor::splash()
{
    applyCatalogueEffect(RVEffectCatalogue::Splash);
}

void RVMTImageEditor::mosaic()
{
    applyCatalogueEffect(RVEffectCatalogue::Mosaic);
}

void RVMTImageEditor::collage()
{
    applyCatalogueEffect(RVEffectCatalogue::FotoCollage);
}

void RVMTImageEditor::removeRedEye()
{
    // The null rectangle stands for the whole image, so a caller of removeRedEyeInRegion() with an
    // empty selection of this kind gets full detection too.
    removeRedEyeInRegion(QRect());
}

void RVMTImageEditor::removeRedEyeInRegion(const QRect &theRect)
{
    applyEffect(RVEffectCommandProcessors::redEyeRemoval(theRect, false), false, false);
}

void RVMTImageEditor::removeRedEyeAroundPoint(const QPointF &thePoint)
{
    applyEffect(RVEffectCommandProcessors::redEyeRemoval(pointRectangle(thePoint), true), false, false);
}

void RVMTImageEditor::adjustContrast()
{
    applyCatalogueEffect(RVEffectCatalogue::AdjustContrast);
}

void RVMTImageEditor::adjustHSB()
{
    applyCatalogueEffect(RVEffectCatalogue::Tint);
}

void RVMTImageEditor::blur()
{
    // Runs the catalogue entry with its defaults and its preview rule, unlike
    // createBackgroundImage(), which uses fixed strengths and shows no preview.
    applyCatalogueEffect(RVEffectCatalogue::BackgroundImage);
}

void RVMTImageEditor::createBackgroundImage()
{
    applyEffect(RVEffectCommandProcessors::backgroundImage(tr("Hintergrundbild")), true, false);
}

void RVMTImageEditor::createWeakContur()
{
    applyCatalogueEffect(RVEffectCatalogue::WeakContur);
}

void RVMTImageEditor::createStrongContur()
{
    applyCatalogueEffect(RVEffectCatalogue::StrongContur);
}

void RVMTImageEditor::dropShadow()
{
    applyCatalogueEffect(RVEffectCatalogue::DropShadow);
}

void RVMTImageEditor::cut(const QRect &theRect)
{
    auto *crop = new RVImageProcessorCut;
    // QRect counts both edges: left 10 to right 19 has width() 10, which is the extent QRectF
    // expects. The rectangle is passed on without being clipped to the image here.
    crop->setRect(QRectF(theRect.left(), theRect.top(), theRect.width(), theRect.height()));
    applyEffect(QSharedPointer<RVImageProcessor>(crop), false, false);
}
