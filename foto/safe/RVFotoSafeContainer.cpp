/*
 * Keeps copies of photos in a temporary or persistent folder and hands out the child photo before
 * its file exists. A request first looks for the photo or a known copy in the wanted folder;
 * failing that, a new child is recorded, marked as waiting and given to a copy job, in that order.
 * Edited bitmaps go through the caches instead and are marked done at once. A container's folders
 * sit behind its own mutex, the earlier persistent folders of all containers behind a static one,
 * and the two are never held together.
 */
#include "foto/safe/RVFotoSafeContainer.h"

#include "core/config/RVConfigBasic.h"
#include "core/files/RVFileHandler.h"
#include "core/files/RVUniqueFilenameMaker.h"
#include "core/jobs/RVBackgroundJobDisposal.h"
#include "core/jobs/RVLockOrder.h"
#include "core/log/RVCrashDetector.h"
#include "core/platform/RVPlatformIndependent.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/jobs/RVBackgroundJobCopyFoto.h"
#include "foto/log/RVFotoLog.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "imageprocessing/helpers/RVEditImageManipulator.h"

namespace {
// Shared by the default constructor, which names folders with it, and cleanUpTemporaryFolders(),
// which finds them by it; both must use the same text.
const QString SAFE_REGION = QStringLiteral("SafeRegion");

QDir systemTemporaryDir()
{
    return QDir(RVConfigBasic::instance()->temporaryDirectory());
}

QString localPath(const RVFoto &theFoto)
{
    return theFoto.url().toLocalFile();
}

bool isFileUrl(const RVFoto &theFoto)
{
    return theFoto.url().scheme() == QLatin1String("file");
}
} // namespace

std::recursive_mutex RVFotoSafeContainer::myMutex;
QSet<QDir> RVFotoSafeContainer::myPreviousPersistentDirs;

uint qHash(const QDir &theDir, uint theSeed)
{
    // Lets folders be kept in a QSet. The absolute path makes a relative and an absolute spelling
    // of one folder hash alike.
    return qHash(theDir.absolutePath(), 0) ^ theSeed;
}

RVFotoSafeContainer::RVFotoSafeContainer()
    : RVFotoSafeContainer(RVUniqueFilenameMaker::instance()->uniqueDirectory(
          systemTemporaryDir(), RVCrashDetector::instance()->directoryPraefix() + SAFE_REGION))
{
}

// Only the path is stored. Without a persistent folder, directory() answers a request for
// persistent with the temporary one.
RVFotoSafeContainer::RVFotoSafeContainer(const QDir &theTemporary)
    : myLifeGuard(QSharedPointer<LifeGuard>::create())
    , myTemporaryPath(theTemporary.path())
    , myHasPersistentDir(false)
{
}

RVFotoSafeContainer::RVFotoSafeContainer(const QDir &theTemporary, const QDir &thePersistent)
    : myLifeGuard(QSharedPointer<LifeGuard>::create())
    , myTemporaryPath(theTemporary.path())
    , myPersistentPath(thePersistent.path())
    , myHasPersistentDir(true)
{
}

RVFotoSafeContainer::~RVFotoSafeContainer()
{
    {
        // Waits for a worker's save in progress.
        const RVLockOrder::Scope order(RVLockOrder::FOTO_SAFE_CONTAINER_GUARD);
        std::lock_guard<std::mutex> lock(myLifeGuard->myMutex);
        // A worker that takes the guard after this finds the flag false and must not touch the
        // container any more. The guard itself survives through the shared pointers the workers
        // hold.
        myLifeGuard->myIsAlive = false;
    }
    cleanUpTemporaryFolder();
}

RVFotoSafeContainer::Folders RVFotoSafeContainer::folders() const
{
    QString temporaryPath;
    QString persistentPath;
    bool hasPersistent;
    {
        std::lock_guard<std::mutex> lock(myFoldersMutex);
        temporaryPath = myTemporaryPath;
        persistentPath = myPersistentPath;
        hasPersistent = myHasPersistentDir;
    }
    // Objects of the caller's own: a QDir fills caches in the data its copies share when it
    // is asked for paths, so no copy may cross threads.
    return Folders {QDir(temporaryPath), QDir(persistentPath), hasPersistent};
}

QDir RVFotoSafeContainer::temporaryDir() const
{
    const QDir folder = folders().temporary;
    // mkpath() also succeeds for a folder that exists already. The path is returned even when
    // creation failed, so callers can't take the folder's existence for granted.
    if (!QDir().mkpath(folder.absolutePath()) &&
        !RVPlatformIndependent::instance()->hasReadWriteAccess(systemTemporaryDir(), false))
        emit warnNoReadWriteAccessInTemporaryDirectory();
    return folder;
}

QDir RVFotoSafeContainer::persistentDir() const
{
    const QDir folder = folders().persistent;
    QDir().mkpath(folder.absolutePath());
    return folder;
}

QDir RVFotoSafeContainer::directory(RVFotoSafeContainerLocation theLocation) const
{
    // The comparison is exact, not a bit test: any location value other than persistent itself
    // leads to the temporary folder.
    return theLocation == persistent && hasPersistentDir() ? persistentDir() : temporaryDir();
}

void RVFotoSafeContainer::setTemporaryDir(const QDir &theDir, RVErrorHistory *theHistory)
{
    {
        // The lock covers just the path; the folder is made after its release so that slow disk
        // access does not block other threads.
        std::lock_guard<std::mutex> lock(myFoldersMutex);
        myTemporaryPath = theDir.path();
    }
    RVFileHandler::mkPath(theDir.absolutePath(), theHistory);
}

void RVFotoSafeContainer::setPersistentDir(const QDir &theDir, RVErrorHistory *theHistory)
{
    // The old folder is read before the new one replaces it, as it is still needed for the set of
    // previous folders.
    const Folders before = folders();
    if (theDir == before.persistent)
        return;
    {
        std::lock_guard<std::mutex> lock(myFoldersMutex);
        myPersistentPath = theDir.path();
        myHasPersistentDir = true;
    }
    if (before.hasPersistent) {
        std::lock_guard<std::recursive_mutex> lock(myMutex);
        // Entries are only ever added: going from A to B and back to A leaves both A and B in the
        // set.
        myPreviousPersistentDirs.insert(before.persistent);
    }
    RVFileHandler::mkPath(theDir.absolutePath(), theHistory);
}

bool RVFotoSafeContainer::hasPersistentDir() const
{
    std::lock_guard<std::mutex> lock(myFoldersMutex);
    return myHasPersistentDir;
}

void RVFotoSafeContainer::setHasPersistentDir(bool theHas)
{
    std::lock_guard<std::mutex> lock(myFoldersMutex);
    myHasPersistentDir = theHas;
}

bool RVFotoSafeContainer::hasPreviousPersistentDir() const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    return !myPreviousPersistentDirs.isEmpty();
}

bool RVFotoSafeContainer::livesIn(const RVFoto &theFoto, const QDir &theDir)
{
    // Compares the file's immediate folder by path: /s/a.jpg lives in /s, but /s/sub/a.jpg does
    // not. The file need not exist, so a copy still waiting to be written counts.
    return QDir(QFileInfo(localPath(theFoto)).absolutePath()) == theDir;
}

bool RVFotoSafeContainer::livesInMyDirectories(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const
{
    if (!isFileUrl(theFoto))
        return false;
    const Folders current = folders();
    // The location is read as bits, so a value with both bits set accepts either folder.
    return ((theLocation & temporary) && livesIn(theFoto, current.temporary)) ||
        ((theLocation & persistent) && livesIn(theFoto, current.persistent));
}

bool RVFotoSafeContainer::livesInMyPreviousPersistentDir(const RVFoto &theFoto) const
{
    std::lock_guard<std::recursive_mutex> lock(myMutex);
    if (!hasPreviousPersistentDir() || !isFileUrl(theFoto))
        return false;
    return myPreviousPersistentDirs.contains(QDir(QFileInfo(localPath(theFoto)).absolutePath()));
}

bool RVFotoSafeContainer::isSavedHere(const RVFoto &theFoto) const
{
    return livesInMyDirectories(theFoto, any) && QFileInfo::exists(localPath(theFoto));
}

bool RVFotoSafeContainer::isSafedInLocation(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const
{
    if (livesInMyDirectories(theFoto, theLocation))
        return true;
    // Looks at direct copies only, while safeChild() also accepts copies of copies. Nothing is
    // created here.
    const RVFotoList copies = relationshipRegistry()->directChildren(theFoto, RELATIONSHIP_ONE_TO_ONE_COPY);
    return std::any_of(copies.begin(), copies.end(),
                       [&](const RVFoto &theCopy) { return livesInMyDirectories(theCopy, theLocation); });
}

RVFoto RVFotoSafeContainer::safeChild(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const
{
    // Reusing a known copy avoids a second file for the same photo. The copy returned may still be
    // waiting for its file; its manifestation status tells.
    if (livesInMyDirectories(theFoto, theLocation))
        return theFoto;
    for (const RVFoto &copy : relationshipRegistry()->allDescendants(theFoto, RELATIONSHIP_ONE_TO_ONE_COPY))
        if (livesInMyDirectories(copy, theLocation))
            return copy;
    return createSafeChild(theFoto, theLocation);
}

RVFotoList RVFotoSafeContainer::safeChildren(const RVFotoList &theFotos, RVFotoSafeContainerLocation theLocation) const
{
    RVFotoList children;
    for (const RVFoto &foto : theFotos)
        children.append(safeChild(foto, theLocation));
    return children;
}

RVFoto RVFotoSafeContainer::createSafeChild(const RVFoto &theFoto, RVFotoSafeContainerLocation theLocation) const
{
    // An invalid photo comes back unchanged, with no relationship and no job.
    if (!theFoto.isValid())
        return theFoto;
    const RVFoto child(
        RVFotoKeyFileInfo(theFoto, directory(theLocation), RVVideoFrameDescriptor(), RVMediaFormat(MEDIA_FORMAT_NONE)));
    // Must come before the job is scheduled: registering sets the status to waiting, and doing so
    // afterwards could overwrite the result of a quick job and leave a poller waiting.
    registerFotoRelationShip(theFoto, child, RELATIONSHIP_ONE_TO_ONE_COPY);
    scheduleFileCopy(theFoto, child, RVMediaFormat(MEDIA_FORMAT_NONE));
    return child;
}

RVFoto RVFotoSafeContainer::saveChildInNewFormat(const RVFoto &theFoto, const RVMediaFormat &theFormat,
                                                 RVFotoSafeContainerLocation theLocation,
                                                 const RVFotoRelationshipNature &theNature) const
{
    if (!theFoto.isValid())
        return theFoto;
    // The new key is made from folder and format alone, not from the source photo; the
    // relationship is what links the two.
    const RVFoto child(RVFotoKeyFileInfo(directory(theLocation), theFormat, RVVideoFrameDescriptor()));
    registerFotoRelationShip(theFoto, child, theNature);
    scheduleFileCopy(theFoto, child, RVMediaFormat(MEDIA_FORMAT_NONE));
    return child;
}

RVFoto RVFotoSafeContainer::saveChildWithNewBitmap(const RVFoto &theFoto, const QImage &theImage,
                                                   const RVFotoRelationshipNature &theNature) const
{
    // PNG is chosen only if the bitmap has alpha information and the photo's format lacks full
    // alpha support. An opaque bitmap keeps the photo's format.
    const bool needsAlpha = RVEditImageManipulator::imageContainsAlphaInformation(theImage) &&
        theFoto.fileFormat().supportedAlphaCannel() != AlphaChannelFull;
    const RVMediaFormat format = needsAlpha ? RVMediaFormat(MEDIA_FORMAT_PNG) : theFoto.fileFormat();
    const RVDrawable drawable(theImage);
    const bool isVideo = RVFotoAccess::isVideo(theFoto);
    // An invalid photo or a video can't lend its format to a still image, so the format comes from
    // the bitmap itself.
    const RVFoto child = !theFoto.isValid() || isVideo
        ? RVFoto(RVFotoKeyFileInfo(temporaryDir(), drawable.bestImageFileFormat(), RVVideoFrameDescriptor()))
        : RVFoto(RVFotoKeyFileInfo(theFoto, temporaryDir(), RVVideoFrameDescriptor(), format));
    registerFotoRelationShip(theFoto, child, theNature);
    RVFotoAccess::storeDrawable(child, drawable, RVBackgroundJobPriorityImmediate);
    // Starts from the source's metadata so that the other fields carry over; size and thumbnail
    // must describe the new bitmap.
    RVFotoMetaData metaData = RVFotoAccess::metaData(theFoto);
    metaData.setPreferredSize(theImage.size());
    metaData.setThumbnail(drawable);
    if (isVideo)
        metaData.setIsFilmStrip(true);
    RVFotoAccess::storeMetaData(child, metaData, RVBackgroundJobPriorityImmediate);
    // The caches hold its data already.
    RVFotoStatusRegistry::instance()->setManifestationStatus(child, MANIFESTATION_DONE);
    return child;
}

void RVFotoSafeContainer::reestablishRelationships(const RVFotoList &theFotos)
{
    if (!hasPreviousPersistentDir())
        return;
    RVFotoParentChildRelationshipRegistry *registry = relationshipRegistry();
    for (const RVFoto &foto : theFotos) {
        // Example: P is the parent of F, and F lies in the old folder. The copy C starts as a
        // child of F and ends as a child of P, with the nature P had to F. If P lay in an old
        // folder too, C goes under P's new copy.
        const RVFoto copy = safeChild(foto, persistent);
        const RVFoto parent = registry->parent(foto, RELATIONSHIP_ANY);
        const RVFotoRelationshipNature nature = registry->relationshipNature(parent, foto);
        registry->removeRelationship(RVFotoParentChildRelationship(foto, copy, RELATIONSHIP_ANY));
        const RVFoto newParent = livesInMyPreviousPersistentDir(parent) ? safeChild(parent, persistent) : parent;
        // A photo without a valid parent leaves its copy without one as well.
        if (newParent.isValid())
            registry->addRelationship(newParent, copy, nature);
    }
}

void RVFotoSafeContainer::registerFotoRelationShip(const RVFoto &theParent, const RVFoto &theChild,
                                                   const RVFotoRelationshipNature &theNature) const
{
    relationshipRegistry()->addRelationship(theParent, theChild, theNature);
    RVFotoStatusRegistry::instance()->setManifestationStatus(theChild, MANIFESTATION_WAITING);
}

void RVFotoSafeContainer::scheduleFileCopy(const RVFoto &theSource, const RVFoto &theTarget,
                                           const RVMediaFormat &theFormat) const
{
    // Copies run at the lowest priority, unlike the immediate stores of edited bitmaps.
    RVBackgroundJobDisposal::scheduleAndDelete(
        new RVBackgroundJobCopyFoto(theSource, theTarget, theFormat, RVBackgroundJobPriorityLowest));
}

RVFotoParentChildRelationshipRegistry *RVFotoSafeContainer::relationshipRegistry() const
{
    return RVFotoParentChildRelationshipRegistry::instance();
}

void RVFotoSafeContainer::cleanUpTemporaryFolder()
{
    const QString path = folders().temporary.absolutePath();
    QFileInfo folder(path);
    // A symbolic link is left alone, as is a path that is no folder.
    if (!folder.isDir() || folder.isSymLink())
        return;
    // Hidden and system entries count as content, so a folder holding just those stays.
    if (QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        QDir().rmdir(path);
}

void RVFotoSafeContainer::cleanUpTemporaryFolders()
{
    const QDir root = systemTemporaryDir();
    // The wildcard covers the numbered names too. It also matches folders of containers still
    // alive, so call this only when their copies are no longer needed.
    const QString pattern = RVCrashDetector::instance()->directoryPraefix() + SAFE_REGION + QLatin1Char('*');
    const QFileInfoList entries =
        root.entryInfoList(QStringList {pattern}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo &entry : entries) {
        qCDebug(rvFotoLog) << "trying to delete" << entry.fileName();
        // The temporary directory is a setting and may be shared: a link of this name
        // would lead the removal into its target.
        if (entry.isSymLink()) {
            qCWarning(rvFotoLog) << "RVFotoSafeContainer::cleanUpTemporaryFolders: skipping the symbolic link"
                                 << entry.absoluteFilePath();
            continue;
        }
        const QString path = root.absolutePath() + QLatin1Char('/') + entry.fileName();
        // Asks the disk again, since the entry may have vanished after the listing.
        if (QFileInfo(path).isDir())
            RVFileHandler::recursiveRemove(path);
    }
}
