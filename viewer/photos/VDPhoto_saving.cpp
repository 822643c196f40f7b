/*
 * Carries out the save requests recorded in a photo's flags. saveIfNecesarry() picks one request
 * and either writes straight away or goes through the dialog; image saves go through copy(), which
 * shows the warning itself when it fails. After a successful image write the photo switches to the
 * written file, its temporary file can go and the host is told. The temporary path has to be read
 * before the write, since the photo's file and flags change afterwards. The function that shows
 * warnings is shared by all photos and guarded by a mutex.
 */
#include "guiwidgets/dialogs/RVSaveModifiedImageOptions.h"
#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "imageloader/formats/RVVideoFrameDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/metadata/RVMetaData.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <mutex>

namespace {

std::mutex ourWarnerMutex;
VDPhoto::SaveWarner ourSaveWarner;

// Formats that keep EXIF/XMP; the others get the pixels alone.
bool formatKeepsMetaData(const QString &theFormat)
{
    static const QStringList formats {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
                                      QStringLiteral("tif"), QStringLiteral("tiff")};
    return formats.contains(theFormat);
}

RVMediaDescriptor descriptorOf(const QFileInfo &theFile)
{
    return RVMediaDescriptor(theFile, RVVideoFrameDescriptor(), 0);
}

} // namespace

// Follows the order of saveIfNecesarry(), where an overwrite comes before the other requests. The
// stored identity is copied first, so this const method leaves it alone.
bool VDPhoto::saveAsksFirst() const
{
    // Another program replaced or rewrote the file since it was opened: the old photo's
    // edit must not overwrite it unasked.
    if (myOverwriteRequest)
        return RVFileIdentity(myParentIdentity).changed();
    return mySaveWithNameRequest || myMetaDataWithNameRequest;
}

VDPhoto::saveResult VDPhoto::saveIfNecesarry(bool theOfferCancel, bool theOfferDiscard)
{
    if (myOverwriteRequest) {
        if (saveAsksFirst())
            return saveFotoWithNameRequest(theOfferCancel, theOfferDiscard);
        if (saveOriginal(false))
            return PARENT_OVERWRITTEN;
        // Asking again must offer a new name or discarding, not the same failing write.
        requestSaveWithNameRequest();
        return CANCELLED;
    }
    if (mySaveWithNameRequest)
        return saveFotoWithNameRequest(theOfferCancel, theOfferDiscard);
    if (myMetaDataWithNameRequest)
        return saveMetaDataWithNameRequest(theOfferCancel, theOfferDiscard);
    // On a read-only file the request is passed over without a warning and stays set.
    if (myMetaDataOverwriteRequest && QFileInfo(absoluteFilePath()).isWritable())
        return saveMetaDataAsOriginal();
    return NOTHING_SAVED;
}

VDPhoto::saveResult VDPhoto::savePixmapIfNecesarry(bool theOfferCancel, bool theOfferDiscard)
{
    if (myOverwriteRequest || mySaveWithNameRequest)
        return saveIfNecesarry(theOfferCancel, theOfferDiscard);
    return NOTHING_SAVED;
}

VDPhoto::saveResult VDPhoto::saveAsNewFileIfNecesarry()
{
    if (!mySaveWithNameRequest && !myMetaDataWithNameRequest)
        return NOTHING_SAVED;
    const QString name = VDImageCollection::createNewFileName(myParentPhoto, myParentPhoto.suffix());
    const bool saved = mySaveWithNameRequest ? saveAndDeleteTemporaryFile(name, QStringLiteral("jpg"), 100)
                                             : saveMetaDataAndDeleteTemporaryFile(name);
    if (!saved)
        return CANCELLED;
    if (mySendInformationToVKH)
        VDCommunicationWithVKH::instance()->sendMessageReplaceImage(myVKHAreaNumber, name);
    return SAVED_UNDER_NEW_NAME;
}

// A failure counts as NOTHING_SAVED and not as CANCELLED, so callers do not stop for it;
// saveMetaData() has already shown the warning.
VDPhoto::saveResult VDPhoto::saveMetaDataAsOriginal()
{
    if (!saveMetaData())
        return NOTHING_SAVED;
    if (mySendInformationToVKH)
        VDCommunicationWithVKH::instance()->sendMessageImageChanged(myParentPhoto.absoluteFilePath());
    return METADATA_SAVED;
}

RVSaveModifiedImageOptions *VDPhoto::createSaveDialog(bool theOfferCancel, bool theOfferDiscard)
{
    const bool transparent = myPixelMap->containsAlpha();
    // PNG keeps transparency and JPEG cannot, so an image with alpha gets png whatever the
    // parent's suffix is.
    QString suffix = transparent ? QStringLiteral("png") : myParentPhoto.suffix();
    const bool writable = VDPhotoToolConfig::instance()->supportedImageWriteFormats().contains(suffix);
    if (!writable)
        suffix = QStringLiteral("jpg");
    auto *dialog = new RVSaveModifiedImageOptions(nullptr, theOfferCancel, theOfferDiscard, transparent, writable);
    dialog->setOriginalFileName(myParentPhoto.absoluteFilePath());
    dialog->setSuggestionForNewName(VDImageCollection::createNewFileName(myParentPhoto, suffix));
    return dialog;
}

VDPhoto::saveResult VDPhoto::saveFotoWithNameRequest(bool theOfferCancel, bool theOfferDiscard)
{
    return runSaveDialog(theOfferCancel, theOfferDiscard, false);
}

VDPhoto::saveResult VDPhoto::saveMetaDataWithNameRequest(bool theOfferCancel, bool theOfferDiscard)
{
    return runSaveDialog(theOfferCancel, theOfferDiscard, true);
}

VDPhoto::saveResult VDPhoto::runSaveDialog(bool theOfferCancel, bool theOfferDiscard, bool theMetaDataOnly)
{
    const std::unique_ptr<RVSaveModifiedImageOptions> dialog(createSaveDialog(theOfferCancel, theOfferDiscard));
    if (dialog->exec() != QDialog::Accepted)
        return CANCELLED;
    switch (dialog->result()) {
    case RVSaveModifiedImageOptions::Overwrite:
        // An original takes the metadata-only way even for an image save: handleChangedMetaData()
        // can ask for one after a mere metadata edit, and the pixels need no new encoding.
        return saveOriginal(theMetaDataOnly || myIsOriginalImage) ? PARENT_OVERWRITTEN : CANCELLED;
    case RVSaveModifiedImageOptions::SaveUnderNewName: {
        if (RVMediaFormat(myParentPhoto.suffix()).isAnaglyph())
            myMetaData->setABOProhibited(true);
        const QFileInfo target(dialog->newFileName());
        const bool saved = theMetaDataOnly
            ? saveMetaDataAndDeleteTemporaryFile(dialog->newFileName())
            : saveAndDeleteTemporaryFile(target.absoluteFilePath(), target.suffix(), 100);
        if (!saved)
            return CANCELLED;
        informVKH();
        return SAVED_UNDER_NEW_NAME;
    }
    case RVSaveModifiedImageOptions::Discard:
        return DISCARDED;
    default:
        return CANCELLED;
    }
}

bool VDPhoto::saveOriginal(bool theMetaDataOnly)
{
    // Read before the write: save() gives the photo another file, and once the temporary flag is
    // cleared this path would be empty.
    const QString temporaryPath = pathToTemporaryFile();
    const bool saved = theMetaDataOnly ? saveMetaData() : save(myParentPhoto, myParentPhoto.suffix(), 100, true);
    if (!saved)
        return false;
    deleteFileIfPossibleAndRemoveTemporaryFlags(temporaryPath);
    myMetaDataWithNameRequest = false;
    signalParentOverwritten();
    informVKH();
    return true;
}

bool VDPhoto::save(QFileInfo theTarget, const QString &theFormat, int /*theQuality*/, bool theDeleteTemporaryFile)
{
    const QString format = theFormat.toLower();
    if (theTarget.absoluteFilePath() == QDir::currentPath())
        theTarget = fileInfo();
    const QString temporaryPath = pathToTemporaryFile();
    if (!copy(theTarget, format, 0))
        return false;
    // copy() changed the suffix only in its own QFileInfo, so the change is repeated to name the
    // file really written: scan.bmp with format png became scan.png. For jpg the name is kept, so
    // photo.jpeg stays as it is.
    if (format != QLatin1String("jpg"))
        replaceFileSuffix(theTarget, format);
    // Has to come before the deletion, because deleteFileIfPossible() spares the photo's own file,
    // which for an unsaved copy is the temporary one until here.
    myPixelMap->setFileInfo(theTarget);
    // Without the renewed identity, the photo's own write would look like a change by another
    // program at the next overwrite.
    rememberParentIfWritten(theTarget);
    if (theDeleteTemporaryFile)
        deleteFileIfPossible(temporaryPath);
    VDCommunicationWithVKH::instance()->sendMessageImageChanged(theTarget.absoluteFilePath());
    // The file name is shown with the metadata, in the title and under the thumbnails.
    emit metaDataChanged(this);
    return true;
}

bool VDPhoto::copy(QFileInfo theTarget, const QString &theFormat, int /*theQuality*/) const
{
    const QString format = theFormat.toLower();
    if (format != QLatin1String("jpg"))
        replaceFileSuffix(theTarget, format);
    const QImage image = myPixelMap->getOriginalPixmap();
    // isWritable() is false for a file that does not exist, so a new target is let through by the
    // first test.
    bool saved = !theTarget.exists() || theTarget.isWritable();
    if (saved) {
        const RVDrawable drawable(image);
        if (formatKeepsMetaData(format)) {
            RVMetaData metaData = myMetaData->toRVMetaData();
            // The thumbnail is made from the image being written, so it shows the edits; 4000 x
            // 3000 pixels shrink to 160 x 120.
            metaData.setThumbnail(image.scaled(160, 160, Qt::KeepAspectRatio, Qt::FastTransformation));
            // The pixels are to be shown as stored; another orientation value would make viewers
            // turn them.
            metaData.setExifRotation(IMAGE_ORIENTATION_NORMAL);
            saved = RVImageLoader::instance()->save(descriptorOf(theTarget), drawable, metaData);
        } else {
            saved = RVImageLoader::instance()->save(descriptorOf(theTarget), drawable);
        }
    }
    if (!saved)
        warnFileCouldNotBeSaved(theTarget.fileName());
    return saved;
}

bool VDPhoto::saveMetaData()
{
    const QFileInfo file(myMetaData->absoluteFilePath());
    if (file.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0) {
        qCWarning(vdMarentaLog) << "Fuer bmps koennen keine Metadaten gespeichert werden: " << file.absoluteFilePath();
        return true;
    }
    const bool saved =
        file.isWritable() && RVImageLoader::instance()->save(descriptorOf(file), myMetaData->toRVMetaData());
    if (!saved) {
        warnFileCouldNotBeSaved(file.fileName());
        return false;
    }
    rememberParentIfWritten(file);
    VDCommunicationWithVKH::instance()->sendMessageImageChanged(file.absoluteFilePath());
    myMetaDataOverwriteRequest = false;
    return true;
}

// Shifts the time in memory and in the file separately and reports success only when the file was
// written. The new time for the file is worked out in UTC, which has no daylight-saving jumps:
// 01:30 plus 3600 seconds is 02:30 on each day of the year.
bool VDPhoto::adjustDateAndWrite(qint64 theSeconds)
{
    const QDateTime taken = myMetaData->dateTimeOriginal();
    if (!taken.isValid())
        return false;
    const QString before = myMetaData->data().value(VDMetaData::DATE_TIME_ORIGINAL);
    const bool requested = myMetaDataOverwriteRequest;
    // The same wall-clock shift as in memory; the file keeps every other value as it is.
    const QDateTime shifted = QDateTime(taken.date(), taken.time(), Qt::UTC).addSecs(theSeconds);
    myMetaData->adjustDateTime(0, 0, 0, theSeconds);
    const QFileInfo file(myMetaData->absoluteFilePath());
    // The values come from the file and not from memory, so other unsaved edits are not written
    // along.
    RVMetaData onDisk = RVImageLoader::instance()->copyMetaData(descriptorOf(file));
    onDisk.setPictureTaken(shifted);
    const bool written = file.isWritable() && RVImageLoader::instance()->save(descriptorOf(file), onDisk);
    if (written) {
        rememberParentIfWritten(file);
        VDCommunicationWithVKH::instance()->sendMessageImageChanged(file.absoluteFilePath());
    } else {
        // The old text is put back as it was read, so the failed shift does not stay in the
        // photo's time.
        myMetaData->setData(VDMetaData::DATE_TIME_ORIGINAL, before);
    }
    // A change report may have asked for a save of the whole metadata; nothing else changed.
    myMetaDataOverwriteRequest = requested;
    return written;
}

bool VDPhoto::saveAndDeleteTemporaryFile()
{
    const QString temporaryPath = pathToTemporaryFile();
    if (!save(myParentPhoto, QStringLiteral("jpg"), 100, true))
        return false;
    deleteFileIfPossibleAndRemoveTemporaryFlags(temporaryPath);
    const QString parentPath = myParentPhoto.absoluteFilePath();
    emit requestReload(parentPath);
    emit parentPhotoOverwritten(parentPath);
    if (mySendInformationToVKH)
        VDCommunicationWithVKH::instance()->sendMessageReplaceImage(myVKHAreaNumber, parentPath);
    return true;
}

// save() is told to keep the temporary file; it goes only after the new file has become the
// parent.
bool VDPhoto::saveAndDeleteTemporaryFile(const QString &thePath, const QString &theFormat, int theQuality)
{
    const QString temporaryPath = pathToTemporaryFile();
    if (!save(QFileInfo(thePath), theFormat, theQuality, false))
        return false;
    if (mySendInformationToVKH)
        VDCommunicationWithVKH::instance()->sendMessageReplaceImage(myVKHAreaNumber, myParentPhoto.absoluteFilePath());
    myIsOriginalImage = true;
    // Taken from the photo and not from thePath, because save() may have changed the suffix.
    myParentPhoto = fileInfo();
    // save() compared the written file with the old parent, so the identity of the new one is
    // taken here.
    rememberParentIfWritten(myParentPhoto);
    deleteFileIfPossibleAndRemoveTemporaryFlags(temporaryPath);
    return true;
}

bool VDPhoto::saveMetaDataAndDeleteTemporaryFile(const QString &thePath)
{
    const QString temporaryPath = pathToTemporaryFile();
    // The file is copied as it is, so the image is not encoded again. QFile::copy() does not
    // replace a file, so an existing thePath ends here.
    if (!QFile::copy(temporaryPath, thePath)) {
        warnFileCouldNotBeSaved(QFileInfo(thePath).fileName());
        return false;
    }
    // Switches file, parent and identity together, so that saveMetaData() writes into the copy.
    setPixelMap(QFileInfo(thePath));
    const bool saved = saveMetaData();
    deleteFileIfPossibleAndRemoveTemporaryFlags(temporaryPath);
    myIsOriginalImage = true;
    return saved;
}

// A write elsewhere must not renew the identity, or a foreign change of the parent would go
// unnoticed.
void VDPhoto::rememberParentIfWritten(const QFileInfo &theWritten)
{
    if (theWritten.absoluteFilePath() == myParentPhoto.absoluteFilePath())
        myParentIdentity = RVFileIdentity(myParentPhoto.absoluteFilePath());
}

// For /a/b.bmp and png, four characters are cut (the suffix and its dot) and .png is added, giving
// /a/b.png; a name without a suffix just gets one. b.JPG and jpg count as equal.
void VDPhoto::replaceFileSuffix(QFileInfo &theFile, const QString &theSuffix)
{
    if (theFile.suffix().compare(theSuffix, Qt::CaseInsensitive) == 0)
        return;
    QString path = theFile.absoluteFilePath();
    const QString oldSuffix = theFile.suffix();
    if (!oldSuffix.isEmpty())
        path.chop(oldSuffix.size() + 1);
    theFile = QFileInfo(path + QLatin1Char('.') + theSuffix);
}

void VDPhoto::deleteFileIfPossible(const QString &thePath)
{
    if (thePath.isEmpty() || thePath == absoluteFilePath())
        return;
    QFile::remove(thePath);
}

void VDPhoto::deleteFileIfPossibleAndRemoveTemporaryFlags(const QString &thePath)
{
    deleteFileIfPossible(thePath);
    removeTemporaryFlags();
}

void VDPhoto::warnFileCouldNotBeSaved(const QString &theName) const
{
    // The warner is copied under the lock and called outside it, so it may itself call
    // setSaveWarner() without a deadlock, and a long-running one does not block other threads.
    SaveWarner warner;
    {
        std::lock_guard<std::mutex> lock(ourWarnerMutex);
        warner = ourSaveWarner;
    }
    if (warner) {
        warner(theName);
        return;
    }
    QMessageBox::warning(nullptr, tr("Warnung"),
                         tr("Warnung : ") + theName +
                             tr(" kann nicht gespeichert werden. Falls sich das Foto auf einer CD befindet, kopieren "
                                "Sie es bitte auf Ihre Festplatte."),
                         QMessageBox::Ok);
}

void VDPhoto::setSaveWarner(const SaveWarner &theWarner)
{
    std::lock_guard<std::mutex> lock(ourWarnerMutex);
    ourSaveWarner = theWarner;
}
