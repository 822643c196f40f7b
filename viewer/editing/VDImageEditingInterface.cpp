/*
 * Turns editing commands into jobs on the current photo and brings their results into the
 * collection. Pixel edits start a threaded converter and pass it to
 * applyEffectAndAddToImageCollection(), which waits in a modal dialog. When the job ends,
 * addToImageCollection() stores the image, and imageAdded or operationFailed closes the dialog.
 * The members myTakenIn and myResultOnDisk carry the outcome from that slot back to the waiting
 * method, so they describe one job at a time. Quarter turns go through softRotate() and need no
 * converter: they turn the stored orientation, a PNG copy or just the display.
 */
#include "viewer/editing/VDImageEditingInterface.h"

#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainer.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/effects/geometry/RVImageProcessorRotate.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/framework/RVEffectImageTools.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"
#include "imageprocessinggui/dialogs/RVScaleImageDialog.h"
#include "imageprocessinggui/dialogs/VDWaitDialog.h"
#include "imageprocessinggui/dialogs/VDWaitProgressDialog.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/VDMainWindow.h"
#include "viewercomponent/editor/RVEffectCommandProcessors.h"
#include "viewercomponent/editor/RVEffectCommands.h"
#include "viewercomponent/editor/RVMTImageEditor.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace {

/// The read-only warning stays away for the rest of the run once the user asked so.
bool ourShowNotInThisProgrammRun = false;

/// The angle a code adds to the pixel map's rotation; 0 for no rotation.
int rotationAngle(RVPhotoConverter::STANDARD_ROTATION theRotation)
{
    // A counter-clockwise quarter is added as 270, so no negative angle is handed out: a turn to
    // the right and one to the left add 90 + 270 = 360, a full turn.
    switch (theRotation) {
    case RVPhotoConverter::ROTATE_90_CW:
        return 90;
    case RVPhotoConverter::ROTATE_90_CCW:
        return 270;
    case RVPhotoConverter::ROTATE_180:
        return 180;
    }
    return 0;
}

/// The viewer setting that lets an effect of one kind show its preview dialog.
struct PreviewSetting
{
    // Pointers to members, called on the config instance. Both are set or both are null, so
    // testing either one tells whether the kind has a setting.
    bool (VDPhotoToolConfig::*get)() const = nullptr;
    void (VDPhotoToolConfig::*set)(bool) = nullptr;
};

/// The preview setting of theProcessor's kind; none for the kinds without one.
PreviewSetting previewSetting(const RVImageProcessor *theProcessor)
{
    // qobject_cast goes by the meta-object and gives null for a null processor, which therefore
    // falls through to the empty setting at the end.
    if (qobject_cast<const RVImageProcessorBlackWhite *>(theProcessor))
        return {&VDPhotoToolConfig::showBWDialog, &VDPhotoToolConfig::setShowBWDialog};
    if (qobject_cast<const RVImageProcessorShade *>(theProcessor))
        return {&VDPhotoToolConfig::showShadeDialog, &VDPhotoToolConfig::setShowShadeDialog};
    if (qobject_cast<const RVImageProcessorPosterize *>(theProcessor))
        return {&VDPhotoToolConfig::showPosterizeDialog, &VDPhotoToolConfig::setShowPosterizeDialog};
    if (qobject_cast<const RVImageProcessorGrayscale *>(theProcessor))
        return {&VDPhotoToolConfig::showGrayscaleDialog, &VDPhotoToolConfig::setShowGrayscaleDialog};
    if (qobject_cast<const RVImageProcessorStrongContur *>(theProcessor))
        return {&VDPhotoToolConfig::showStrongConturDialog, &VDPhotoToolConfig::setShowStrongConturDialog};
    if (qobject_cast<const RVImageProcessorWeakContur *>(theProcessor))
        return {&VDPhotoToolConfig::showWeakConturDialog, &VDPhotoToolConfig::setShowWeakConturDialog};
    return {};
}

} // namespace

VDImageEditingInterface::VDImageEditingInterface(VDMainWindow *theMainWindow)
    : myMainWindow(theMainWindow)
{
}

VDImageEditingInterface::~VDImageEditingInterface() = default;

VDPhotoList *VDImageEditingInterface::mainList()
{
    return VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
}

void VDImageEditingInterface::showResult(const VDPhoto *thePhoto)
{
    VDPhotoList *list = mainList();
    list->runUnheld([list, thePhoto] { list->setCurrentPhotoTo(thePhoto); });
}

const VDPhoto *VDImageEditingInterface::currentPhoto()
{
    return mainList()->currentPhoto();
}

QImage VDImageEditingInterface::workingImage(const VDPhoto *thePhoto)
{
    // The effects' pixel loops assume 32-bit rows.
    return RVEffectImageTools::to32Bit(thePhoto->vdPixelMap(false)->getOriginalPixmap());
}

RVPhotoConverter *VDImageEditingInterface::startConverter(const VDPhoto *thePhoto, const QImage &theImage)
{
    // Nothing runs yet; the job starts with the caller's threaded call. The converter has no owner
    // object: it is deleted after a finished job by applyEffectAndAddToImageCollection(), after a
    // cancelled one by its thread.
    auto *converter = new RVPhotoConverter;
    converter->setPhoto(theImage, thePhoto->absoluteFilePath());
    return converter;
}

// Preview, job and waiting all happen inside this call. False covers a missing photo, a refused
// preview, a cancelled job and a failed one alike, so callers can't tell them apart.
bool VDImageEditingInterface::applyEffect(QSharedPointer<RVImageProcessor> theProcessor, bool theParameterPreset,
                                          bool theAllowDialog)
{
    const VDPhoto *photo = currentPhoto();
    if (!photo)
        return false;
    const QImage image = workingImage(photo);
    bool neverAgain = false;
    if (theAllowDialog && !theParameterPreset && theProcessor->parameterContainer().hasVisibleParameters()) {
        // The dialog gets the same shared processor that the converter runs afterwards, so
        // parameters set on it during the preview carry over to the job.
        theProcessor->setSourceImage(image);
        RVImageProcessingDialog dialog(image, theProcessor, nullptr, false);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // Read while the dialog still exists; it is gone after this block.
        neverAgain = dialog.neverAgainCheckBoxChecked();
    }
    RVPhotoConverter *converter = startConverter(photo, image);
    converter->applyImageProcessorThreaded(theProcessor);
    const bool takenIn = applyEffectAndAddToImageCollection(converter, photo, true, true);
    // The tick was given on accepting the preview, so it counts even when the job is then
    // cancelled or fails.
    if (neverAgain)
        switchOffPreview(theProcessor.data());
    return takenIn;
}

bool VDImageEditingInterface::showDialog(QSharedPointer<RVImageProcessor> theProcessor) const
{
    const PreviewSetting setting = previewSetting(theProcessor.data());
    // A kind without a setting counts as allowed; applyEffect() still leaves the preview out when
    // the processor has no visible parameter.
    return !setting.get || (VDPhotoToolConfig::instance()->*setting.get)();
}

void VDImageEditingInterface::switchOffPreview(const RVImageProcessor *theProcessor)
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const PreviewSetting setting = previewSetting(theProcessor);
    if (setting.set)
        (config->*setting.set)(false);
    config->write();
}

bool VDImageEditingInterface::applyEffectAndAddToImageCollection(RVPhotoConverter *theConverter,
                                                                 const VDPhoto * /*thePhoto*/, bool theWithProgress,
                                                                 bool theRestoreView)
{
    QElapsedTimer clock;
    clock.start();
    // Sent before the job can change the current photo. The matching restoreTransform follows only
    // after a result was taken in, and only when theRestoreView asks for it.
    emit saveTransform();
    // A cancelled dialog hands the converter over to its thread, which deletes it: from
    // then on it is touched only through the guarded pointer.
    const QPointer<RVPhotoConverter> converter(theConverter);
    // Cleared before the dialog's event loop starts, because the slot sets both flags during it; a
    // value left from an earlier job would be read as this job's outcome.
    myTakenIn = false;
    myResultOnDisk = false;
    std::unique_ptr<RVWaitDialogBase> dialog(createWaitDialog(theConverter, theWithProgress));
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    // Both imageAdded and operationFailed accept the dialog, so Rejected means a cancelled job,
    // while a failed one comes back as accepted with myTakenIn still false. On the early return
    // the dialog is destroyed together with its connections, so a late result finds no way to the
    // slot.
    if (dialog->exec() == QDialog::Rejected)
        return false;
    // The dialog was built on the converter, so it goes first.
    dialog.reset();
    // The guarded pointer is null if the converter is already gone, and deleting null does
    // nothing.
    delete converter.data();
    if (!myTakenIn) {
        tellFailure();
        return false;
    }
    if (theRestoreView)
        emit restoreTransform();
    // The current photo is asked for afresh: showResult() has made the result current in the
    // meantime.
    if (myResultOnDisk)
        reportToHost(currentPhoto());
    qCDebug(vdMarentaLog) << "Total Time for applyEffectAndAddToImageCollection : " << clock.elapsed();
    return true;
}

RVWaitDialogBase *VDImageEditingInterface::createWaitDialog(RVPhotoConverter *theConverter, bool theWithProgress)
{
    RVWaitDialogBase *dialog = nullptr;
    if (theWithProgress) {
        auto *progress = new VDWaitProgressDialog(theConverter, nullptr, false);
        connect(this, &VDImageEditingInterface::saveImage, progress, &VDWaitProgressDialog::saveFile,
                Qt::DirectConnection);
        dialog = progress;
    } else {
        dialog = new VDWaitDialog(theConverter, nullptr, false);
    }
    // qOverload picks the slot that takes a converter, since a second form takes an image. With
    // direct connections the result is taken in and the dialog accepted inside the emission of
    // threadFinished, so both flags have their final values before exec() returns.
    connect(dialog, &RVWaitDialogBase::threadFinished, this,
            qOverload<RVPhotoConverter *>(&VDImageEditingInterface::addToImageCollection), Qt::DirectConnection);
    connect(this, &VDImageEditingInterface::imageAdded, dialog, &QDialog::accept, Qt::DirectConnection);
    connect(this, &VDImageEditingInterface::operationFailed, dialog, &QDialog::accept, Qt::DirectConnection);
    return dialog;
}

void VDImageEditingInterface::addToImageCollection(RVPhotoConverter *theConverter)
{
    // The signal closes the wait dialog; without it a job that gave no image would leave exec()
    // waiting until the user cancels.
    if (!addToImageCollection(theConverter->getPhoto()))
        emit operationFailed();
}

bool VDImageEditingInterface::addToImageCollection(const QImage &theResult)
{
    // Tested before anything is created or changed, so a refused result leaves the collection and
    // both flags as they were.
    const VDPhoto *edited = currentPhoto();
    if (!edited || theResult.isNull())
        return false;
    VDImageCollection *collection = VDImageCollection::instance();
    auto *result = new VDPhoto(*edited);
    result->vdPixelMap(false)->setPixmap(theResult);
    result->setIsOriginalImage(false);
    const VDPhoto *current = result;
    // Two edits in a row show the branches: the first, on an original, adds a new photo; the
    // second, on that photo while it is not an original, replaces its content.
    if (edited->isOriginalImage()) {
        result->setParentPhoto(edited->fileInfo());
        result->vdMetaData()->setSoftware(QStringLiteral("Marenta"));
        // The result began as a copy of the edited photo, so it needs its own name before
        // writeData(); otherwise the write would aim at the original's file.
        collection->setNewNameForPhoto(result, "png");
        // The host is shown the temporary file, so it must hold the edit before anyone is
        // told; a failed write keeps the edit in memory only.
        myResultOnDisk = result->writeData();
        if (!myResultOnDisk)
            result->warnFileCouldNotBeSaved(result->absoluteFilePath());
        collection->importPhoto(result, nullptr);
        result->setIsTemporaryFile(true);
        result->requestSaveWithNameRequest();
    } else {
        // The collection keeps its own object and only receives the new content, so pointers to
        // the edited photo stay valid and the helper copy can be deleted.
        collection->copyPhoto(result, edited);
        delete result;
        collection->requestOverwriteSave(edited);
        collection->saveAsOriginal(edited);
        myResultOnDisk = true;
        current = edited;
    }
    myTakenIn = true;
    showResult(current);
    // Comes last because it accepts the wait dialog, whose caller then relies on the flags and on
    // the current photo.
    emit imageAdded();
    return true;
}

void VDImageEditingInterface::reportToHost(const VDPhoto *thePhoto) const
{
    // The host gets a path and no pixels, so callers must have the file written before they come
    // here. A null photo is accepted and reports nothing.
    if (thePhoto && thePhoto->sendInformationToVKH())
        VDCommunicationWithVKH::instance()->sendMessageReplaceImage(thePhoto->vkhAreaNumber(),
                                                                    thePhoto->vdPixelMap(false)->absoluteFilePath());
}

void VDImageEditingInterface::tellFailure() const
{
    QMessageBox::warning(myMainWindow, tr("Foto bearbeiten"),
                         tr("Die Bearbeitung ist fehlgeschlagen. Das Foto bleibt unverändert."));
}

bool VDImageEditingInterface::supportsSoftRotate() const
{
    const VDPhoto *photo = currentPhoto();
    // The suffix is compared in lower case, so photo.BMP counts as a BMP as well. Without a
    // current photo the answer is false.
    return photo && photo->fileInfo().suffix().toLower() != QLatin1String("bmp");
}

void VDImageEditingInterface::softRotate(RVPhotoConverter::STANDARD_ROTATION theRotation)
{
    const VDPhoto *photo = currentPhoto();
    if (!photo)
        return;
    // The file must hold what is shown before its orientation is turned.
    if (!photo->isOriginalImage() && !photo->writeData()) {
        photo->warnFileCouldNotBeSaved(photo->absoluteFilePath());
        return;
    }
    // Tested before the write permission, so a write-protected BMP also gets a turned copy and not
    // just a turned display.
    if (!supportsSoftRotate()) {
        softRotateBmp(photo, theRotation);
        return;
    }
    const QFileInfo file = photo->fileInfo();
    if (!file.isWritable()) {
        softRotateForDisplay(photo, theRotation);
        return;
    }
    rotateFile(file, theRotation);
    // The orientation comes back with the reload, which reads the file afresh.
    VDImageCollection::instance()->reload(photo);
    showResult(photo);
    reportToHost(photo);
}

void VDImageEditingInterface::warnReadOnly()
{
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    if (ourShowNotInThisProgrammRun || !config->showRotationImpossibleDialog())
        return;
    RVHTMLInfoMessageBox box(nullptr, true, true, false);
    box.setText(tr("Das Foto ist schreibgeschützt oder befindet sich auf einem nicht beschreibbaren Medium, zum "
                   "Beispiel einer CD. Die Drehung wird nicht gespeichet."));
    box.setMaximumSize(426, 250);
    box.exec();
    // The two answers last differently: this one lives in memory until the program ends, the other
    // is stored with the settings.
    ourShowNotInThisProgrammRun = box.showNotDuringCurrentProgramRun();
    // The box answers "never again" while the setting means "show", hence the negation.
    config->setShowRotationImpossibleDialog(!box.showNeverAgain());
    config->write();
}

void VDImageEditingInterface::softRotateForDisplay(const VDPhoto *thePhoto,
                                                   RVPhotoConverter::STANDARD_ROTATION theRotation)
{
    warnReadOnly();
    // Only the pixel map learns of the turn. The host is not told on this path, since the file it
    // would be pointed to still has the old orientation.
    thePhoto->vdPixelMap(false)->addRotation(rotationAngle(theRotation));
    VDImageCollection::instance()->reload(thePhoto);
    showResult(thePhoto);
}

void VDImageEditingInterface::softRotateBmp(const VDPhoto *thePhoto, RVPhotoConverter::STANDARD_ROTATION theRotation)
{
    // The BMP stays as it is and a PNG is made from it: photo.bmp gives photo.png as the wished
    // name, and createNewFileName() settles the final one.
    QString path = thePhoto->absoluteFilePath();
    path.replace(QLatin1String(".bmp"), QLatin1String(".png"));
    const QFileInfo target(VDImageCollection::createNewFileName(QFileInfo(path), QStringLiteral("png")));
    const bool written = RVImageLoader::instance()->save(RVMediaDescriptor(target, RVVideoFrameDescriptor(), 0),
                                                         RVDrawable(thePhoto->vdPixelMap(false)->getOriginalPixmap()),
                                                         thePhoto->vdMetaData()->toRVMetaData());
    if (!written) {
        thePhoto->warnFileCouldNotBeSaved(target.absoluteFilePath());
        return;
    }
    // The PNG was saved with unturned pixels; the turn is made on the written file and must
    // precede the import, so that the collection reads the final orientation.
    rotateFile(target, theRotation);
    const VDPhoto *copy = VDImageCollection::instance()->importPhoto(target.absoluteFilePath());
    showResult(copy);
    emit imageAdded();
}

void VDImageEditingInterface::rotateFile(const QFileInfo &theFile, RVPhotoConverter::STANDARD_ROTATION theRotation)
{
    const RVMediaDescriptor descriptor(theFile, RVVideoFrameDescriptor(), 0);
    RVImageLoader *loader = RVImageLoader::instance();
    switch (theRotation) {
    case RVPhotoConverter::ROTATE_90_CW:
        loader->softRotate(descriptor, true);
        break;
    case RVPhotoConverter::ROTATE_90_CCW:
        loader->softRotate(descriptor, false);
        break;
    case RVPhotoConverter::ROTATE_180:
        // The loader turns by quarter steps and its flag gives only the direction, so a half turn
        // is two clockwise steps: 90 + 90 = 180.
        loader->softRotate(descriptor, true);
        loader->softRotate(descriptor, true);
        break;
    }
}

void VDImageEditingInterface::rotateCurrentImage90DegreesClockwise()
{
    softRotateCW();
}

void VDImageEditingInterface::rotateCurrentImage90DegreesCounterClockwise()
{
    softRotateCCW();
}

void VDImageEditingInterface::rotateCurrentImage180Degrees()
{
    softRotate180();
}

void VDImageEditingInterface::softRotateCW()
{
    softRotate(RVPhotoConverter::ROTATE_90_CW);
}

void VDImageEditingInterface::softRotateCCW()
{
    softRotate(RVPhotoConverter::ROTATE_90_CCW);
}

void VDImageEditingInterface::softRotate180()
{
    softRotate(RVPhotoConverter::ROTATE_180);
}

void VDImageEditingInterface::rotateCurrentImage(int theDegrees)
{
    // Unlike the quarter turns above, this runs as an effect on the pixels and gives a result
    // image like other effects. The arguments below rule out a preview.
    auto *rotate = new RVImageProcessorRotate;
    rotate->setDegrees(double(theDegrees));
    applyEffect(QSharedPointer<RVImageProcessor>(rotate), true, false);
}

void VDImageEditingInterface::scaleImage()
{
    const VDPhoto *photo = currentPhoto();
    if (!photo)
        return;
    const QImage image = photo->vdPixelMap(false)->getOriginalPixmap();
    const QSize oldSize = image.size();
    RVScaleImageDialog dialog(myMainWindow);
    dialog.setImageSize(oldSize);
    if (!dialog.exec())
        return;
    const QSize newSize = dialog.newSize();
    // A factor of 0 would scale to nothing, which the collection must never take.
    if (newSize.width() < 1 || newSize.height() < 1 || oldSize.isEmpty()) {
        // Also reached for an empty source image, which would make the factors below a division by
        // zero.
        tellFailure();
        return;
    }
    auto *scale = new RVImageProcessorScale;
    // The processor takes factors, not sizes: going from 4000 × 3000 to 1000 × 750 gives 0.25 for
    // both. The conversion to double matters, as the whole-number division 1000 / 4000 would give
    // 0.
    scale->setScaleParameters(double(newSize.width()) / double(oldSize.width()),
                              double(newSize.height()) / double(oldSize.height()));
    RVPhotoConverter *converter = startConverter(photo, image);
    converter->applyImageProcessorThreaded(QSharedPointer<RVImageProcessor>(scale));
    applyEffectAndAddToImageCollection(converter, photo, true, true);
}

void VDImageEditingInterface::cut(const QRect &theRect)
{
    const VDPhoto *photo = currentPhoto();
    if (!photo)
        return;
    RVPhotoConverter *converter = startConverter(photo, photo->vdPixelMap(false)->getOriginalPixmap());
    converter->cutThreaded(theRect);
    // A cut waits behind the plain dialog and asks for no restored view, so the saveTransform sent
    // for it is not followed by a restoreTransform.
    applyEffectAndAddToImageCollection(converter, photo, false, false);
}

VDImageEditingInterface::Command VDImageEditingInterface::commandFor(RVEffectCatalogue::Effect theEffect)
{
    // Only these two effects are answered here; the others take the command that the shared
    // template finds for this class, which may be null.
    switch (theEffect) {
    case RVEffectCatalogue::Tint:
        return &VDImageEditingInterface::tint;
    case RVEffectCatalogue::Sketch:
        return &VDImageEditingInterface::sketch;
    default:
        return RVEffectCommands<VDImageEditingInterface>::commonCommandFor(theEffect);
    }
}

void VDImageEditingInterface::applyCatalogueEffect(RVEffectCatalogue::Effect theEffect)
{
    RVEffectCommands<VDImageEditingInterface>::run(*this, theEffect);
}

bool VDImageEditingInterface::offersPreview(const RVEffectCatalogue::Entry & /*theEntry*/,
                                            const QSharedPointer<RVImageProcessor> &theProcessor) const
{
    // The catalogue entry plays no part: the processor's class alone decides which setting is
    // asked.
    return showDialog(theProcessor);
}

// The three red-eye slots differ only in the rectangle and the flag they pass. None offers a
// preview, as the last argument of applyEffect() is false.
void VDImageEditingInterface::removeRedEyes(const QRect &theRect, bool theFlag)
{
    // Only a result taken in is corrected; a cancelled or failed job leaves the photo as it was.
    if (applyEffect(RVEffectCommandProcessors::redEyeRemoval(theRect, theFlag), false, false))
        mainList()->setRedEyesCorrected(true);
}

void VDImageEditingInterface::removeRedEye()
{
    // The null rectangle asks for detection over the whole image.
    removeRedEyes(QRect(), false);
}

void VDImageEditingInterface::removeRedEyeInRegion(QRect theRect)
{
    // The rectangle is passed on unchanged, so a null one would ask for the whole image, as
    // removeRedEye() does.
    removeRedEyes(theRect, false);
}

void VDImageEditingInterface::removeRedEyeAroundPoint(QPointF thePoint)
{
    // The point is first widened to a rectangle by the editor component's helper; this is the one
    // caller that sets the flag.
    removeRedEyes(RVMTImageEditor::pointRectangle(thePoint), true);
}

void VDImageEditingInterface::createBackgroundImage()
{
    // The preset argument wins over the dialog argument: applyEffect() shows no preview here
    // although the last argument would allow one. blur() runs the catalogue's background effect
    // without this title.
    applyEffect(RVEffectCommandProcessors::backgroundImage(tr("Hintergrundbild")), true, true);
}
