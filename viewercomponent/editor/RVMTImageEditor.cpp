#include "viewercomponent/editor/RVMTImageEditor.h"

#include "imageprocessing/converter/RVPhotoConverter.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "imageprocessing/effects/geometry/RVImageProcessorCut.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"
#include "imageprocessinggui/dialogs/VDWaitDialog.h"
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"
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

RVMTImageEditor::Command RVMTImageEditor::commandFor(RVEffectCatalogue::Effect theEffect)
{
    switch (theEffect) {
    case RVEffectCatalogue::FlipHorizontal:
        return &RVMTImageEditor::flipImageHorizontal;
    case RVEffectCatalogue::FlipVertical:
        return &RVMTImageEditor::flipImageVertical;
    case RVEffectCatalogue::Scale:
        return &RVMTImageEditor::scaleImage;
    case RVEffectCatalogue::AdjustContrast:
        return &RVMTImageEditor::adjustContrast;
    case RVEffectCatalogue::Tint:
        return &RVMTImageEditor::adjustHSB;
    case RVEffectCatalogue::RedEyeRemoval:
        return &RVMTImageEditor::removeRedEye;
    case RVEffectCatalogue::OilPainting:
        return &RVMTImageEditor::oilPainting;
    case RVEffectCatalogue::Emboss:
        return &RVMTImageEditor::emboss;
    case RVEffectCatalogue::Charcoal:
        return &RVMTImageEditor::charcoal;
    case RVEffectCatalogue::Grayscale:
        return &RVMTImageEditor::grayscale;
    case RVEffectCatalogue::Implode:
        return &RVMTImageEditor::implode;
    case RVEffectCatalogue::MotionBlur:
        return &RVMTImageEditor::motionBlur;
    case RVEffectCatalogue::Shade:
        return &RVMTImageEditor::shade;
    case RVEffectCatalogue::Swirl:
        return &RVMTImageEditor::swirl;
    case RVEffectCatalogue::Wave:
        return &RVMTImageEditor::wave;
    case RVEffectCatalogue::Sepia:
        return &RVMTImageEditor::sepia;
    case RVEffectCatalogue::Explode:
        return &RVMTImageEditor::explode;
    case RVEffectCatalogue::Arc:
        return &RVMTImageEditor::createArc;
    case RVEffectCatalogue::Posterize:
        return &RVMTImageEditor::posterize;
    case RVEffectCatalogue::BlackWhite:
        return &RVMTImageEditor::blackWhite;
    case RVEffectCatalogue::Illusion:
        return &RVMTImageEditor::illusion;
    case RVEffectCatalogue::Ripple:
        return &RVMTImageEditor::ripple;
    case RVEffectCatalogue::ThreeDGrid:
        return &RVMTImageEditor::threeDGrid;
    case RVEffectCatalogue::SoftLense:
        return &RVMTImageEditor::softLense;
    case RVEffectCatalogue::Splash:
        return &RVMTImageEditor::splash;
    case RVEffectCatalogue::Mosaic:
        return &RVMTImageEditor::mosaic;
    case RVEffectCatalogue::FotoCollage:
        return &RVMTImageEditor::collage;
    case RVEffectCatalogue::BackgroundImage:
        return &RVMTImageEditor::blur;
    case RVEffectCatalogue::WeakContur:
        return &RVMTImageEditor::createWeakContur;
    case RVEffectCatalogue::StrongContur:
        return &RVMTImageEditor::createStrongContur;
    case RVEffectCatalogue::DropShadow:
        return &RVMTImageEditor::dropShadow;
    default:
        return nullptr;
    }
}

void RVMTImageEditor::applyCatalogueEffect(RVEffectCatalogue::Effect theEffect)
{
    switch (theEffect) {
    case RVEffectCatalogue::Scale:
        scaleImage();
        return;
    case RVEffectCatalogue::RedEyeRemoval:
        removeRedEye();
        return;
    case RVEffectCatalogue::BackgroundImage:
        blur();
        return;
    default:
        break;
    }
    const RVEffectCatalogue::Entry &entry = RVEffectCatalogue::instance()->entry(theEffect);
    const QSharedPointer<RVImageProcessor> processor(entry.create().release());
    applyEffect(processor, false, entry.has(RVEffectCatalogue::ComponentPreview) && showDialog(processor));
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
    applyCatalogueEffect(RVEffectCatalogue::AdjustContrast);
}

void RVMTImageEditor::adjustHSB()
{
    applyCatalogueEffect(RVEffectCatalogue::Tint);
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
    crop->setRect(QRectF(theRect.left(), theRect.top(), theRect.width(), theRect.height()));
    applyEffect(QSharedPointer<RVImageProcessor>(crop), false, false);
}
