/*
 * Carries out the file side of the collection: choosing names and formats, copying, exporting,
 * saving and deleting. Copies move bytes through RVFileHandler and keep the source format, while
 * the save methods hand a corrected path and a format to the photo, which does the writing. Paths
 * for saving under a given format pass through createPathWithCorrectFormatSuffix, and names for
 * new files come from createNewFileName. Photos arrive as const pointers, and mutablePhoto
 * supplies the writable object where a photo has to change.
 */
#include "core/files/RVFileHandler.h"
#include "core/platform/RVPlatformIndependent.h"
#include "core/text/RVStringHelper.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

QString VDImageCollection::createNewFileName(const QFileInfo &theFile, const QString &theSuffix)
{
    // baseName stops at the first dot, so "trip.day1.jpg" yields "trip" and ".jpg" yields nothing,
    // which is why a default is needed.
    QString base = theFile.baseName();
    if (base.isEmpty())
        base = QStringLiteral("image");
    QString folder = theFile.absolutePath();
    if (!QFileInfo(folder).isDir())
        folder = VDPhotoToolConfig::instance()->startDirectory();
    if (!RVPlatformIndependent::instance()->hasReadWriteAccess(QDir(folder), false))
        folder = RVPlatformIndependent::instance()->homeDirPath();
    const QString stem = folder + QLatin1Char('/') + base;
    const QString dotSuffix = QLatin1Char('.') + theSuffix;
    QString candidate = stem + dotSuffix;
    for (int n = 0; QFileInfo::exists(candidate); ++n)
        candidate = stem + RVStringHelper::intToString(n) + dotSuffix;
    return candidate;
}

// Yields png or jpg, whatever else is asked for: "tif" ends up as jpg unless the image has an
// alpha channel. JPEG cannot store transparency, so alpha forces png.
QString VDImageCollection::findSuitableFormat(const VDPhoto *thePhoto, const char *theFormat) const
{
    if (qstrcmp(theFormat, "png") == 0 || thePhoto->vdPixelMap(false)->containsAlpha())
        return QStringLiteral("png");
    return QStringLiteral("jpg");
}

QString VDImageCollection::pathToTemporaryFile(const VDPhoto *thePhoto) const
{
    return thePhoto->pathToTemporaryFile();
}

// Returns true if the caller may write to thePath, which can be a different path afterwards:
// callers must use the changed value, not the one they passed in. Cancelling either the question
// or the file dialog returns false.
bool VDImageCollection::confirmOverwriteFile(QString &thePath, const QString &theDirectory, const QString &theSuffix)
{
    if (!QFileInfo::exists(thePath))
        return true;
    QMessageBox box;
    box.setWindowTitle(tr("Datei existiert bereits"));
    box.setText(tr("Eine Datei mit Namen %1 existiert bereits.\n").arg(thePath) +
                tr("Möchten Sie die Datei überschreiben oder Sie unter einem neuen Namen speichern ?"));
    QAbstractButton *overwrite = box.addButton(tr("Überschreiben"), QMessageBox::YesRole);
    QAbstractButton *newName = box.addButton(tr("Neuer Name"), QMessageBox::NoRole);
    box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    box.exec();
    if (box.clickedButton() == overwrite)
        return true;
    if (box.clickedButton() != newName)
        return false;
    thePath = QFileDialog::getSaveFileName(nullptr, tr("Datei auswählen"), theDirectory, QString());
    if (thePath.isEmpty())
        return false;
    // The suffix belongs to the content, which is not converted, so a foreign one is kept and the
    // right one added: "new.png" for a jpg becomes "new.png.jpg".
    if (QFileInfo(thePath).suffix() != theSuffix)
        thePath += QLatin1Char('.') + theSuffix;
    return true;
}

void VDImageCollection::warnCopyFailed(const QString &theSource, const QString &theTarget) const
{
    QMessageBox::warning(nullptr, tr("Datei konnte nicht kopiert werden"),
                         tr("Das Kopieren von %1 nach %2 ist fehlgeschlagen").arg(theSource, theTarget),
                         QMessageBox::Ok);
}

// Returns an empty string on success, otherwise the reason as text for the user. An existing
// target is refused, not overwritten, and no question is asked, so that a long export is not
// interrupted by one box per file.
QString VDImageCollection::copyPhotoDirectory(const QFileInfo &theDestinationDir, const VDPhoto *thePhoto)
{
    const QFileInfo source = thePhoto->fileInfo();
    const QString target = theDestinationDir.absoluteFilePath() + QLatin1Char('/') + source.baseName() +
        QLatin1Char('.') + source.suffix();
    if (QFileInfo::exists(target))
        return tr("%1: eine Datei dieses Namens existiert bereits").arg(target);
    // Through the file handler: a photo replaced by a pipe or a device is refused, not waited on.
    if (!RVFileHandler::copyFile(source, QFileInfo(target)))
        return tr("%1: das Kopieren ist fehlgeschlagen").arg(source.absoluteFilePath());
    return QString();
}

QSharedPointer<QProgressDialog> VDImageCollection::createCopyPhotoProgressDialog(int theCount) const
{
    return QSharedPointer<QProgressDialog>::create(QObject::tr("Kopieren der Fotos"), QString(), 0, theCount);
}

// Copies the files as they are on disk, which is why format and quality play no part. Failures are
// gathered and shown in one message at the end; if the destination folder cannot be made, nothing
// is copied or shown.
void VDImageCollection::exportPhotos(const QFileInfo &theDestinationDir, const QList<const VDPhoto *> &thePhotos,
                                     const QString & /*theFormat*/, int /*theQuality*/)
{
    if (!RVFileHandler::mkPath(theDestinationDir.absoluteFilePath()))
        return;
    // The file's own suffix stays: the bytes are copied, not converted.
    const QSet<const VDPhoto *> toCopy = QSet<const VDPhoto *>(thePhotos.begin(), thePhotos.end())
                                             .intersect(QSet<const VDPhoto *>(myPhotos.begin(), myPhotos.end()));
    // The maximum counts the photos passed in, while the loop visits the set without duplicates
    // and strangers to the collection. With five passed and one of them a duplicate, the loop ends
    // at 4 and the call after it fills the bar to 5.
    const QSharedPointer<QProgressDialog> progress = createCopyPhotoProgressDialog(thePhotos.size());
    QStringList notCopied;
    int done = 0;
    for (const VDPhoto *photo : toCopy) {
        const QString why = copyPhotoDirectory(theDestinationDir, photo);
        if (!why.isEmpty())
            notCopied.append(why);
        progress->setValue(++done);
        if (progress->wasCanceled())
            break;
        QCoreApplication::processEvents();
    }
    progress->setValue(thePhotos.size());
    if (!notCopied.isEmpty()) {
        QMessageBox::warning(nullptr, tr("Fotos nicht kopiert"),
                             tr("%n Foto(s) wurden nicht kopiert:\n", nullptr, notCopied.size()) +
                                 notCopied.join(QLatin1Char('\n')),
                             QMessageBox::Ok);
    }
}

// Saves under the format named by the path's suffix if that can be written, else under the
// configured one. If an edit is exported onto the file it was made from, the parent photo is
// reloaded to show the new content and the edit leaves the collection. thePhoto must not be null.
void VDImageCollection::exportPhoto(const VDPhoto *thePhoto, const QString &thePath)
{
    const VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const QString suffix = QFileInfo(thePath).suffix();
    const QString format = config->supportedImageWriteFormats().contains(suffix, Qt::CaseInsensitive)
        ? suffix
        : config->imageWriteFormat();
    // Has to be read here, because the flag is cleared after the save and still decides what
    // happens to the parent.
    const bool wasTemporary = thePhoto->isTemporaryFile();
    if (!savePhotoAsAndDeleteTemporaryFile(QFileInfo(thePath), thePhoto, format, config->imageSaveQuality()))
        return;
    mutablePhoto(thePhoto)->setIsTemporaryFile(false);
    if (!wasTemporary || thePhoto->parentPhoto() != QFileInfo(thePath))
        return;
    const VDPhoto *parent = findParentPhoto(thePhoto);
    if (parent && parent != thePhoto) {
        mutablePhoto(parent)->reload();
        removePhoto(thePhoto, true);
    }
}

void VDImageCollection::copyPhotoIntoDirectory(const VDPhoto *thePhoto, QString theAbsoluteDirectoryPath)
{
    if (!thePhoto)
        return;
    const QFileInfo source = thePhoto->fileInfo();
    QString target = theAbsoluteDirectoryPath + QLatin1Char('/') + source.fileName();
    if (!confirmOverwriteFile(target, theAbsoluteDirectoryPath, source.suffix()))
        return;
    // Built after the question, which may have put another path into target.
    const QFileInfo targetFile(target);
    // Canonical paths resolve links, so the same file is recognised under another name. The
    // existence test comes first because a missing file has an empty canonical path, and two empty
    // ones would compare equal.
    if (targetFile.exists() && targetFile.canonicalFilePath() == source.canonicalFilePath()) {
        QMessageBox::information(nullptr, tr("Datei nicht kopiert"),
                                 tr("%1 liegt bereits in diesem Ordner.").arg(source.absoluteFilePath()),
                                 QMessageBox::Ok);
        return;
    }
    if (RVFileHandler::copyFile(source, targetFile))
        emit fileCreated(target);
    else
        warnCopyFailed(source.absoluteFilePath(), target);
}

// The photo leaves the collection first and the file goes second. Where the platform has a trash,
// a failed move is reported as false; the file is not removed for good instead.
bool VDImageCollection::deletePhoto(const QFileInfo &theFile)
{
    removePhoto(getPhotoWithPath(theFile.absoluteFilePath()), true);
    RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    const bool deleted =
        platform->canMoveToTrash() ? platform->moveToTrash(theFile) : QFile::remove(theFile.absoluteFilePath());
    if (deleted)
        emit fileDeleted(theFile.absoluteFilePath());
    return deleted;
}

void VDImageCollection::savePhotoAs(QFileInfo theFile, const VDPhoto *thePhoto, const char *theFormat, int theQuality)
{
    if (!thePhoto)
        return;
    const QString format = QString::fromLatin1(theFormat);
    mutablePhoto(thePhoto)->save(QFileInfo(createPathWithCorrectFormatSuffix(theFile, format)), format, theQuality,
                                 true);
}

bool VDImageCollection::savePhotoAsAndDeleteTemporaryFile(QFileInfo theFile, const VDPhoto *thePhoto,
                                                          const QString &theFormat, int theQuality)
{
    if (!thePhoto)
        return false;
    return mutablePhoto(thePhoto)->saveAndDeleteTemporaryFile(createPathWithCorrectFormatSuffix(theFile, theFormat),
                                                              theFormat, theQuality);
}

void VDImageCollection::savePhoto(const VDPhoto *theImageToSave)
{
    if (theImageToSave)
        mutablePhoto(theImageToSave)->saveAndDeleteTemporaryFile();
}

// Writes over the photo's own file, with the format taken from its suffix and the quality set to
// 100.
void VDImageCollection::saveAsOriginal(const VDPhoto *thePhoto)
{
    const QFileInfo file = thePhoto->fileInfo();
    mutablePhoto(thePhoto)->save(file, file.suffix(), 100, true);
}

// Saves the photo to a free name beside its file and returns that name. The photo counts as
// temporary afterwards.
QString VDImageCollection::savePhotoUnderNewName(const VDPhoto *thePhoto, const char *theDefaultFormat)
{
    // Fetched up front, since the photo may name another path once it has been saved and flagged.
    const QString temporaryPath = pathToTemporaryFile(thePhoto);
    const QString format = findSuitableFormat(thePhoto, theDefaultFormat);
    const QString name = createNewFileName(thePhoto->fileInfo(), format);
    VDPhoto *photo = mutablePhoto(thePhoto);
    photo->save(QFileInfo(name), format, VDPhotoToolConfig::instance()->imageSaveQuality(), true);
    photo->setIsTemporaryFile(true);
    // The photo's current file must survive, so the old temporary path is compared with it before
    // removal.
    if (!temporaryPath.isEmpty() && temporaryPath != thePhoto->absoluteFilePath())
        QFile::remove(temporaryPath);
    return name;
}

// Gives the photo a new path without saving it, unlike savePhotoUnderNewName: the name is reserved
// in the photo only, and no file is written here.
QString VDImageCollection::setNewNameForPhoto(const VDPhoto *thePhoto, const char *theDefaultFormat)
{
    const QString temporaryPath = pathToTemporaryFile(thePhoto);
    const QString format = findSuitableFormat(thePhoto, theDefaultFormat);
    const QString name = createNewFileName(thePhoto->fileInfo(), format);
    VDPhoto *photo = mutablePhoto(thePhoto);
    photo->setIsTemporaryFile(true);
    photo->setPixelMapPath(name);
    if (!temporaryPath.isEmpty())
        QFile::remove(temporaryPath);
    return name;
}

// Compares without regard to case and takes each format once, in the configured order. With "png"
// listed before "jpg", "a.jpg.png" shrinks to "a"; the other way round it stops at "a.jpg".
QString VDImageCollection::removeImageSuffixFromPath(const QString &thePath) const
{
    QString path = thePath;
    for (const QString &format : VDPhotoToolConfig::instance()->supportedImageWriteFormats()) {
        const QString dotFormat = QLatin1Char('.') + format;
        if (path.endsWith(dotFormat, Qt::CaseInsensitive))
            path.chop(dotFormat.size());
    }
    return path;
}

// Also creates the folder, so that the save that follows has somewhere to write. The first test is
// case-sensitive but the removal is not: for jpg, "a.JPG" becomes "a.jpg" if jpg is a supported
// write format, while an unknown ending stays, as in "a.v2.jpg".
QString VDImageCollection::createPathWithCorrectFormatSuffix(const QFileInfo &theFile, const QString &theFormat) const
{
    RVFileHandler::mkPath(theFile.absolutePath());
    const QString dotFormat = QLatin1Char('.') + theFormat;
    const QString path = theFile.filePath();
    return path.endsWith(dotFormat) ? path : removeImageSuffixFromPath(path) + dotFormat;
}

// Passes on the photo's result code, which VDPhotoList compares with the VDPhoto::saveResult
// values.
int VDImageCollection::saveIfNecesarry(const VDPhoto *thePhoto, bool theOfferCancel, bool theOfferDiscard)
{
    return mutablePhoto(thePhoto)->saveIfNecesarry(theOfferCancel, theOfferDiscard);
}

int VDImageCollection::saveAsNewFileIfNecesarry(const VDPhoto *thePhoto)
{
    return mutablePhoto(thePhoto)->saveAsNewFileIfNecesarry();
}

void VDImageCollection::saveMetaDataAsOriginal(const VDPhoto *thePhoto)
{
    VDPhoto *photo = mutablePhoto(thePhoto);
    // The request has to be in place before the save below decides what there is to write.
    photo->requestSaveMetaDataAsOriginal();
    photo->saveIfNecesarry(true, true);
}
