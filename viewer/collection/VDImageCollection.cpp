/*
 * Keeps the process's photos in one ordered list, from which imports, lookups, removals and
 * reloads all work. A path becomes a photo in openPhoto() and enters the list in addPhoto(), which
 * counts its cache and connects its signals; the importing caller then announces the change with
 * imageCollectionChanged(). Removing through removePhoto() or clearCollection() restarts the
 * loading queue and makes the named lists let go of the pointers before anything is deleted.
 * Additions and removals also bump myGeneration, which importPhotos() compares to notice changes
 * made while it processes events.
 */
#include "viewer/collection/VDImageCollection.h"

#include "core/files/RVFileHandler.h"
#include "core/files/RVFileIdentity.h"
#include "imageloader/loader/RVImageFileHandler.h"
#include "viewer/collection/VDPhotoListsLink.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDMetaDataQuery.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include <dirent.h>

namespace {

// Shared stand-by for a collection without named lists. Because the constructor and
// setPhotoLists() fall back to it, myLists is never null and currentPhoto() can use it unchecked.
VDPhotoListsLink &noLists()
{
    static VDPhotoListsLink theLists;
    return theLists;
}

// Serves both static getPhotoWithPath() overloads. No match gives theList.end(), which the caller
// has to test before dereferencing.
template <typename List>
typename List::iterator findByPath(List &theList, const QString &thePath)
{
    return std::find_if(theList.begin(), theList.end(),
                        [&thePath](const VDPhoto *thePhoto) { return thePhoto->absoluteFilePathsAreEqual(thePath); });
}

// Qt's listings leave out the names that the system's encoding cannot decode, and no
// path in a QString reaches those files: the photos among them are reported, each once,
// so that the user learns why they are missing. Links to folders are not followed, as
// in the import's own listing.
void reportUndecodableNames(const QByteArray &theFolder, const QStringList &theFilters, bool theRecursive)
{
    DIR *const folder = opendir(theFolder.constData());
    if (!folder)
        return;
    while (const dirent *entry = readdir(folder)) {
        const QByteArray name(entry->d_name);
        // Without this test the recursion would enter the folder itself and its parent again and
        // again.
        if (name == "." || name == "..")
            continue;
        const QByteArray path = theFolder + '/' + name;
        const QString decoded = QFile::decodeName(name);
        // A name is decodable when it survives the round trip. In a UTF-8 locale the single byte
        // E9 decodes to the replacement character, which encodes as the three bytes EF BF BD, so
        // the result differs from the original name.
        if (QFile::encodeName(decoded) != name) {
            if (QDir::match(theFilters, decoded))
                qCWarning(vdMarentaLog).noquote()
                    << QStringLiteral("VDImageCollection::importPhotosFromDirectory -- file name not valid in the "
                                      "system's encoding, photo left out: \"%1\"")
                           .arg(QFile::decodeName(path));
        } else if (theRecursive) {
            const QFileInfo info(QFile::decodeName(path));
            // isDir() is also true for a link that leads to a folder, so the second test is what
            // prevents a link to a parent folder from being walked repeatedly.
            if (info.isDir() && !info.isSymLink())
                reportUndecodableNames(path, theFilters, true);
        }
    }
    closedir(folder);
}

/// Names each file of the folder that the import leaves out: a photo in a format the viewer
/// cannot read would otherwise just be missing from the folder.
void logSkippedFiles(const QDir &theDir, QDirIterator::IteratorFlags theFlags, const QStringList &theImported)
{
    // Paths are compared as exact strings. This works because both listings start from
    // theDir.absolutePath() with the same flags; another spelling of the same file would count as
    // skipped.
    const QSet<QString> imported(theImported.cbegin(), theImported.cend());
    QStringList skipped;
    QDirIterator files(theDir.absolutePath(), QDir::Files, theFlags);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!imported.contains(path))
            skipped.append(path);
    }
    // QDirIterator promises no order, so sorting makes the log the same from run to run.
    skipped.sort();
    for (const QString &path : qAsConst(skipped))
        qCInfo(vdMarentaLog).noquote() << "Folder import skips" << path << "(unsupported format)";
}

} // namespace

VDImageCollection::VDImageCollection()
    : myLists(&noLists())
{
}

VDImageCollection::~VDImageCollection() = default;

VDImageCollection *VDImageCollection::instance()
{
    // The initializer runs once, so the cache clearer is registered once and for this object only;
    // a collection built directly with the constructor registers none.
    static VDImageCollection *theCollection = [] {
        auto *collection = new VDImageCollection();
        // A failed decode empties the caches later, from the event loop, without questions.
        VDPixelMap::setCacheClearer([collection](bool) {
            // A queued call runs in the thread the collection lives in, which is the thread of the
            // first instance() call. That first call therefore has to come from the GUI thread.
            QMetaObject::invokeMethod(collection, &VDImageCollection::clearCache, Qt::QueuedConnection);
        });
        return collection;
    }();
    return theCollection;
}

void VDImageCollection::setPhotoLists(VDPhotoListsLink *theLists)
{
    // The link has to stay alive while it is set; its owner passes null here before destroying it.
    myLists = theLists ? theLists : &noLists();
}

VDPhotoListsLink *VDImageCollection::photoLists() const
{
    return myLists;
}

const VDPhoto *VDImageCollection::currentPhoto() const
{
    return myLists->currentPhoto();
}

const VDPhoto *VDImageCollection::importPhoto(const QString &thePath)
{
    const VDPhoto *current = currentPhoto();
    const VDPhoto *photo = nullptr;
    // A failed import leaves the collection unchanged and emits nothing.
    if (!openPhoto(QFileInfo(thePath), photo))
        return nullptr;
    addPhoto(photo, nullptr);
    // Importing does not make the new photo current: the signal carries the one that was current
    // before.
    emit imageCollectionChanged(current);
    return photo;
}

const VDPhoto *VDImageCollection::importPhoto(const VDPhoto *thePhoto, const VDPhoto *theNeighbour)
{
    const VDPhoto *current = currentPhoto();
    addPhoto(thePhoto, theNeighbour);
    emit imageCollectionChanged(current);
    return thePhoto;
}

void VDImageCollection::importPhotos(const QStringList &thePaths, const QString &theCurrentPath)
{
    // A path index keeps large imports linear. Events processed between the files may add
    // or remove photos; the index is then built again.
    QSet<QString> present;
    // Starting one off forces the index to be built on the first pass. With myGeneration at 7 this
    // is 8, so they differ; adding a photo makes both 8 and the index is kept. If an event then
    // removes a photo, myGeneration becomes 9 and the next pass rebuilds.
    quint64 indexedGeneration = myGeneration + 1;
    for (const QString &path : thePaths) {
        if (indexedGeneration != myGeneration) {
            present.clear();
            for (const VDPhoto *photo : qAsConst(myPhotos))
                present.insert(photo->absoluteFilePath());
        }
        // A path missing from the index is opened without a search. A hit is only a hint and is
        // confirmed against the photos' source files, so the linear search runs for hits alone.
        if (!present.contains(path) || getPhotoWithPath(path) == nullptr) {
            const VDPhoto *photo = nullptr;
            // Folder entries that getAllReadableFiles() leaves in its result end here, because
            // openPhoto() accepts regular files only.
            if (openPhoto(QFileInfo(path), photo)) {
                addPhoto(photo, nullptr);
                present.insert(path);
            }
        }
        // Has to be noted before the events run: taken afterwards, it would hide the changes they
        // made and leave the index stale.
        indexedGeneration = myGeneration;
        QCoreApplication::processEvents();
    }
    // Emitted even when nothing was added, and with null when no photo has theCurrentPath.
    emit imageCollectionChanged(getPhotoWithPath(theCurrentPath));
}

void VDImageCollection::importPhotosFromDirectory(const QDir &theDir, QDirIterator::IteratorFlags theFlags,
                                                  const QString &theCurrentPath)
{
    reportUndecodableNames(QFile::encodeName(theDir.absolutePath()), RVImageFileHandler::fileExtensions(true, false),
                           theFlags.testFlag(QDirIterator::Subdirectories));
    const QStringList files = getAllReadableFilesInDirectory(theDir, theFlags);
    logSkippedFiles(theDir, theFlags, files);
    importPhotos(files, theCurrentPath);
}

QStringList VDImageCollection::getAllReadableFiles(const QStringList &thePaths, QDirIterator::IteratorFlags theFlags,
                                                   bool theWithContainingDirectories)
{
    QStringList result = thePaths;
    if (theWithContainingDirectories)
        result += RVFileHandler::containingDirectories(thePaths);
    const bool recursive = theFlags.testFlag(QDirIterator::Subdirectories);
    // Every folder is expanded, each into its own sorted image files.
    const QStringList entries = result;
    // The loop runs over a copy because it appends to result, which would otherwise invalidate the
    // iteration. Only the folders known at this point are expanded.
    for (const QString &entry : entries) {
        if (QFileInfo(entry).isDir())
            result += RVImageFileHandler::getImageFilesInDirectory(QDir(entry), recursive, false);
    }
    // The first occurrence stays, so paths named by the caller keep their place: /a/x.jpg given
    // with its folder /a, which also holds y.jpg, yields /a/x.jpg, /a, /a/y.jpg.
    result.removeDuplicates();
    return result;
}

QStringList VDImageCollection::getAllReadableFilesInDirectory(const QDir &theDir, QDirIterator::IteratorFlags theFlags)
{
    return getAllReadableFiles({theDir.absolutePath()}, theFlags, false);
}

// False covers two cases: the path is present already, or it is no regular file. After true the
// caller has to announce the change itself.
bool VDImageCollection::addPhotoIfNotAlreadyPresent(const QString &thePath)
{
    if (getPhotoWithPath(thePath))
        return false;
    const VDPhoto *photo = nullptr;
    if (!openPhoto(QFileInfo(thePath), photo))
        return false;
    addPhoto(photo, nullptr);
    return true;
}

bool VDImageCollection::openPhoto(const QFileInfo &theFile, const VDPhoto *&thePhoto)
{
    // thePhoto must come in as null or as a photo the caller owns outside the collection; a
    // pointer still held in myPhotos would be left dangling.
    delete thePhoto;
    // The photo keeps the identity, so one look at the file serves both.
    const RVFileIdentity identity(theFile.absoluteFilePath());
    if (!identity.isFile()) {
        thePhoto = nullptr;
        return false;
    }
    auto *photo = new VDPhoto();
    // The pixel map has to be set first, since the next line hands that same map to the metadata
    // as its source. Passing false obtains it without loading the image.
    photo->setPixelMap(theFile, identity);
    photo->vdMetaData()->setVDPixelmapSource(photo->vdPixelMap(false));
    photo->setIsOriginalImage(true);
    thePhoto = photo;
    return true;
}

// thePhoto must not be null and must not be in the list yet, because removeAllPhotosFromMemory()
// deletes once per entry.
const VDPhoto *VDImageCollection::addPhoto(const VDPhoto *thePhoto, const VDPhoto *theNeighbour)
{
    VDPhoto *photo = mutablePhoto(thePhoto);
    // The total is kept in whole kilobytes, so 1500 bytes added to an empty total count as 1.
    // Counting comes before connecting; later changes arrive through the signal.
    myMemoryInUse += photo->vdPixelMap(false)->currentMemoryConsumptionInByte() / 1024;
    connect(photo, qOverload<int, const VDPhoto *>(&VDPhoto::memoryConsumptionOfPhotoChanged), this,
            &VDImageCollection::memoryConsumptionOfPhotoChanged, Qt::DirectConnection);
    // Queued, because the slot may delete the very photo that emitted the signal; a direct call
    // would destroy it while its own method is still running.
    connect(photo, &VDPhoto::parentPhotoOverwritten, this, &VDImageCollection::deleteAllCopysOfParentFile,
            Qt::QueuedConnection);
    connect(photo, &VDPhoto::requestReload, this, &VDImageCollection::reloadPhotoWithSourceFile, Qt::QueuedConnection);
    // A null neighbour and one outside the collection both give -1 and append. In A, B, C with
    // neighbour A the index is 0 and the photo is inserted at 1: A, new, B, C.
    const int neighbourAt = theNeighbour ? myPhotos.indexOf(mutablePhoto(theNeighbour)) : -1;
    if (neighbourAt < 0)
        myPhotos.append(photo);
    else
        myPhotos.insert(neighbourAt + 1, photo);
    ++myGeneration;
    return photo;
}

const VDPhoto *VDImageCollection::getPhotoWithPath(const QString &thePath) const
{
    for (const VDPhoto *photo : myPhotos) {
        // Asks the pixel map for its source file, whereas the static overloads compare the photo's
        // own path, so the two forms are not interchangeable.
        if (photo->vdPixelMap(false)->isSourceFile(thePath))
            return photo;
    }
    return nullptr;
}

QList<VDPhoto *>::iterator VDImageCollection::getPhotoWithPath(QList<VDPhoto *> &theList, const QString &thePath)
{
    return findByPath(theList, thePath);
}

QList<const VDPhoto *>::iterator VDImageCollection::getPhotoWithPath(QList<const VDPhoto *> &theList,
                                                                     const QString &thePath)
{
    return findByPath(theList, thePath);
}

const VDPhoto *VDImageCollection::findParentPhoto(const VDPhoto *thePhoto) const
{
    const QString parentPath = thePhoto->parentPhoto().absoluteFilePath();
    for (const VDPhoto *photo : myPhotos) {
        if (photo->absoluteFilePathsAreEqual(parentPath))
            return photo;
    }
    return nullptr;
}

QList<const VDPhoto *> VDImageCollection::queryPhotos(VDMetaDataQuery &theQuery) const
{
    if (theQuery.queryIsEmpty())
        return photos();
    QList<const VDPhoto *> result;
    for (const VDPhoto *photo : myPhotos) {
        if (theQuery.metaDataMatchesDescription(*photo->vdMetaData()))
            result.append(photo);
    }
    return result;
}

QList<const VDPhoto *> VDImageCollection::photos() const
{
    // The list is a snapshot that later changes do not touch, but its pointers dangle once their
    // photos are removed.
    return listToConstList(myPhotos);
}

QList<VDPhoto *> VDImageCollection::constListToList(const QList<const VDPhoto *> &theList)
{
    QList<VDPhoto *> result;
    result.reserve(theList.size());
    for (const VDPhoto *photo : theList)
        result.append(mutablePhoto(photo));
    return result;
}

QList<const VDPhoto *> VDImageCollection::listToConstList(const QList<VDPhoto *> &theList)
{
    return QList<const VDPhoto *>(theList.begin(), theList.end());
}

void VDImageCollection::removePhoto(const VDPhoto *thePhoto, bool /*theAdjustPosition*/)
{
    removePhotoAndTemporaryFile(thePhoto, true);
}

void VDImageCollection::removePhoto(const QFileInfo &theFile)
{
    // An unknown path gives null here, which the callee ignores without emitting.
    removePhotoAndTemporaryFile(getPhotoWithPath(theFile.absoluteFilePath()), false);
}

void VDImageCollection::removePhotoAndTemporaryFile(const VDPhoto *thePhoto, bool theTellHost)
{
    const VDPhoto *current = currentPhoto();
    if (!thePhoto)
        return;
    // Everything needed after the deletion is read now, including whether the photo was current,
    // since invalidatePhoto() may change the current photo and thePhoto must not be touched after
    // removePhotoFromMemory().
    const QString temporaryPath = thePhoto->pathToTemporaryFile();
    const QString parentPath = thePhoto->parentPhoto().absoluteFilePath();
    const unsigned int area = thePhoto->vkhAreaNumber();
    const bool tellHost = theTellHost && thePhoto->sendInformationToVKH();
    const bool wasCurrent = thePhoto == current;
    myLists->invalidatePhoto(thePhoto);
    removePhotoFromMemory(thePhoto);
    if (!temporaryPath.isEmpty())
        QFile::remove(temporaryPath);
    if (tellHost)
        VDCommunicationWithVKH::instance()->sendMessageReplaceImage(area, parentPath);
    // If the removed photo was the current one, the saved pointer is dangling, so null is sent
    // instead.
    emit imageCollectionChanged(wasCurrent ? nullptr : current);
}

void VDImageCollection::removePhotoFromMemory(const VDPhoto *thePhoto)
{
    VDImageLoadingQueue::instance()->restart();
    myPhotos.removeAll(mutablePhoto(thePhoto));
    ++myGeneration;
    delete thePhoto;
    // Has to follow the removal from the list, or the sum would read the deleted photo.
    updateMemoryUsage(myPhotos);
}

// Neither restarts the loading queue nor informs the lists; a caller does both first, as
// clearCollection() does.
void VDImageCollection::removeAllPhotosFromMemory()
{
    qDeleteAll(myPhotos);
    myPhotos.clear();
    ++myGeneration;
    myMemoryInUse = 0;
}

void VDImageCollection::clearCollection()
{
    VDImageLoadingQueue::instance()->restart();
    myLists->invalidatePhotos(photos());
    removeAllPhotosFromMemory();
    emit imageCollectionChanged(nullptr);
}

// The path is taken by value, so it outlives the photos deleted below even when the caller passed
// a string that one of them holds.
void VDImageCollection::deleteAllCopysOfParentFile(QString theAbsoluteFilePath)
{
    const VDPhoto *current = currentPhoto();
    // Matches are gathered first because removePhotoFromMemory() changes myPhotos, which must not
    // happen while it is iterated.
    QList<const VDPhoto *> copies;
    for (const VDPhoto *photo : qAsConst(myPhotos)) {
        if (photo->isCopyOf(theAbsoluteFilePath))
            copies.append(photo);
    }
    const bool currentDropped = copies.contains(current);
    myLists->invalidatePhotos(copies);
    for (const VDPhoto *copy : qAsConst(copies)) {
        // The edit is saved over the parent; its temporary file would stay behind otherwise.
        const QString temporaryPath = copy->pathToTemporaryFile();
        removePhotoFromMemory(copy);
        // A copy whose temporary path is the overwritten file itself is dropped from memory only;
        // removing that file would destroy what was just saved.
        if (!temporaryPath.isEmpty() && temporaryPath != theAbsoluteFilePath)
            QFile::remove(temporaryPath);
    }
    emit imageCollectionChanged(currentDropped ? nullptr : current);
}

void VDImageCollection::reloadPhotoWithSourceFile(QString theAbsoluteFilePath)
{
    const VDPhoto *current = currentPhoto();
    for (VDPhoto *photo : qAsConst(myPhotos)) {
        // All matches are reloaded, not just the first, because importPhoto() can add the same
        // path more than once.
        if (photo->absoluteFilePath() == theAbsoluteFilePath)
            photo->reload();
    }
    emit imageCollectionChanged(current);
}

// Unlike reloadPhotoWithSourceFile(), this emits no imageCollectionChanged() of its own.
void VDImageCollection::reload(const VDPhoto *thePhoto)
{
    mutablePhoto(thePhoto)->reload();
}

void VDImageCollection::replaceImageInVKH(const VDPhoto *thePhoto)
{
    // Sends the photo's own file, whereas removing a photo sends the path of its parent.
    VDCommunicationWithVKH::instance()->sendMessageReplaceImage(thePhoto->vkhAreaNumber(),
                                                                thePhoto->absoluteFilePath());
}

VDPixelMap *VDImageCollection::pixelMap(const VDPhoto *thePhoto, bool theLoad)
{
    return thePhoto->vdPixelMap(theLoad);
}

VDMetaData *VDImageCollection::metaData(const VDPhoto *thePhoto)
{
    return thePhoto->vdMetaData();
}

void VDImageCollection::requestSaveMetaDataAsOriginal(const VDPhoto *thePhoto)
{
    mutablePhoto(thePhoto)->requestSaveMetaDataAsOriginal();
}

void VDImageCollection::setSavePhotoAsOriginal(const VDPhoto *thePhoto, bool theOverwrite)
{
    mutablePhoto(thePhoto)->setSavePhotoAsOriginal(theOverwrite);
}

void VDImageCollection::requestOverwriteSave(const VDPhoto *thePhoto)
{
    mutablePhoto(thePhoto)->requestOverwriteSave();
}

void VDImageCollection::setIsTemporaryFile(const VDPhoto *thePhoto, bool theTemporary)
{
    mutablePhoto(thePhoto)->setIsTemporaryFile(theTemporary);
}

void VDImageCollection::setRedEyesCorrected(const VDPhoto *thePhoto, bool theCorrected)
{
    // The value is set before the save is requested, so that a save acting on the request finds
    // it; setAdobeRating() keeps the same order.
    thePhoto->vdMetaData()->setRedEyeCorrection(theCorrected);
    mutablePhoto(thePhoto)->requestSaveMetaDataAsOriginal();
}

void VDImageCollection::setAdobeRating(const VDPhoto *thePhoto, int theRating)
{
    thePhoto->vdMetaData()->setAdobePhotoRating(theRating);
    mutablePhoto(thePhoto)->requestSaveMetaDataAsOriginal();
}

void VDImageCollection::setVKHAreaNumber(const VDPhoto *thePhoto, unsigned int theArea)
{
    mutablePhoto(thePhoto)->setVKHAreaNumber(theArea);
}

void VDImageCollection::setSendInformationToVKH(const VDPhoto *thePhoto, bool theSend)
{
    mutablePhoto(thePhoto)->setSendInformationToVKH(theSend);
}

// Assigns into the existing object, so theTarget keeps its address and its place in the
// collection, and pointers to it stay valid. Neither photo may be null.
void VDImageCollection::copyPhoto(const VDPhoto *theSource, const VDPhoto *theTarget)
{
    *mutablePhoto(theTarget) = *theSource;
}
