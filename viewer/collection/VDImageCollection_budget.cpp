/*
 * Keeps the decoded pixels of the collection's photos within a configured number of kilobytes.
 * Photos report size changes in bytes over a direct signal connection; the running total is kept
 * in KB, and once it passes the limit, pixels are cleared one size level at a time until the lower
 * target is reached. A clearing pass first pauses the loading queue and cuts the signal
 * connections, then recounts, reconnects and lets loading go on. The bookkeeping expects to run on
 * the GUI thread.
 */
#include "viewer/collection/VDImageCollection.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

bool isGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return !application || QThread::currentThread() == application->thread();
}

// An edit whose temporary file is gone lives only in the full-size image.
bool editExistsOnlyInMemory(const VDPhoto *thePhoto)
{
    return thePhoto->isTemporaryFile() && !QFileInfo::exists(thePhoto->pathToTemporaryFile());
}

// Thumbnails are small enough to come from malloc's arenas, which keep freed blocks for
// reuse: without a trim, evicted pixels stay resident and a full-size decode lands on top.
void giveFreedMemoryBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void VDImageCollection::memoryConsumptionOfPhotoChanged(int theChange, const VDPhoto *theCaller)
{
    Q_ASSERT(isGuiThread());
    const VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const auto limit = static_cast<quint32>(config->maxImageCacheSizeKB());
    const auto target = static_cast<quint32>(config->emptyFullCacheToKiloByte());
    // Whole KB, truncated towards zero: a change of 1500 bytes counts as 1, one of 1000 bytes as
    // 0. The recount in updateMemoryUsage makes up for the lost remainders after a clearing pass.
    myMemoryInUse += static_cast<qint64>(theChange / 1024);
    if (myMemoryInUse > limit) {
        VDImageLoadingQueue::instance()->startWaiting();
        QList<VDPhoto *> byAge = myPhotos;
        std::sort(byAge.begin(), byAge.end(), &VDPhoto::pixmapAccessTimeOneLesserThanAccesTimeTo);
        // While connected, a report sent during the clearing would enter this method again and be
        // counted on top of what clearCacheLevel adds.
        disconnectMemoryConsumptionSignal(byAge);
        const int levels = VDPixelMap::globalStandardSizes.size();
        // With four standard sizes, levels 0, 1 and 2 are swept in turn; level 3 only marks the
        // final turn, which gives up the hinted level spared so far. The loop then ends even if
        // the total is still above the target.
        for (int level = 0; myMemoryInUse > target; ++level) {
            if (level < levels - 1) {
                clearCacheLevelCareful(byAge, target, theCaller, level);
                continue;
            }
            if (myPixmapSizeHint >= -1)
                clearCacheLevel(byAge, target, theCaller, myPixmapSizeHint);
            break;
        }
        updateMemoryUsage(byAge);
        connectMemoryConsumptionSignal(byAge);
        giveFreedMemoryBack();
    }
    resumeLoading();
}

void VDImageCollection::givePixmapSizeHint(int theSize)
{
    myPixmapSizeHint = theSize;
}

void VDImageCollection::clearCache()
{
    Q_ASSERT(isGuiThread());
    VDImageLoadingQueue::instance()->startWaiting();
    const QList<VDPhoto *> photos = myPhotos;
    disconnectMemoryConsumptionSignal(photos);
    const int levels = VDPixelMap::globalStandardSizes.size();
    // The unsigned total cannot fall below a target of 0, so the early return in clearCacheLevel
    // cuts no sweep short. The last level is left alone.
    for (int level = 0; level < levels - 1; ++level)
        clearCacheLevel(photos, 0, nullptr, level);
    updateMemoryUsage(photos);
    connectMemoryConsumptionSignal(photos);
    giveFreedMemoryBack();
    resumeLoading();
}

void VDImageCollection::updateMemoryUsage(const QList<VDPhoto *> &thePhotos)
{
    qint32 sum = 0;
    for (VDPhoto *photo : thePhotos)
        sum += photo->vdPixelMap(false)->memoryConsumptionInKB();
    myMemoryInUse = static_cast<quint64>(static_cast<qint64>(sum));
}

void VDImageCollection::clearCacheLevel(const QList<VDPhoto *> &thePhotos, unsigned int theTarget,
                                        const VDPhoto *theCaller, int theLevel)
{
    for (VDPhoto *photo : thePhotos) {
        if (myMemoryInUse < theTarget)
            return;
        if (photo == theCaller)
            continue;
        if (theLevel == 0 && editExistsOnlyInMemory(photo))
            continue;
        // The result is added, so freed bytes have to come back as a negative number to lower the
        // total.
        myMemoryInUse += static_cast<qint64>(photo->vdPixelMap(false)->clearCache(theLevel) / 1024);
    }
}

void VDImageCollection::clearCacheLevelCareful(const QList<VDPhoto *> &thePhotos, unsigned int theTarget,
                                               const VDPhoto *theCaller, int theLevel)
{
    // A hint of 0 spares nothing: level 0 is swept first in either case.
    if (theLevel == myPixmapSizeHint && theLevel > 0)
        return;
    clearCacheLevel(thePhotos, theTarget, theCaller, theLevel);
}

void VDImageCollection::connectMemoryConsumptionSignal(const QList<VDPhoto *> &thePhotos)
{
    // A photo connected twice would have its changes counted twice, so both passes above
    // disconnect before they come here.
    for (VDPhoto *photo : thePhotos) {
        connect(photo, qOverload<int, const VDPhoto *>(&VDPhoto::memoryConsumptionOfPhotoChanged), this,
                &VDImageCollection::memoryConsumptionOfPhotoChanged, Qt::DirectConnection);
    }
}

void VDImageCollection::disconnectMemoryConsumptionSignal(const QList<VDPhoto *> &thePhotos)
{
    for (VDPhoto *photo : thePhotos) {
        disconnect(photo, qOverload<int, const VDPhoto *>(&VDPhoto::memoryConsumptionOfPhotoChanged), this,
                   &VDImageCollection::memoryConsumptionOfPhotoChanged);
    }
}

void VDImageCollection::resumeLoading()
{
    // Ending the wait under the mutex keeps a thread that tests for it under the same mutex from
    // missing the notification between its test and its wait.
    std::lock_guard<std::mutex> lock(globalWaitMutex);
    VDImageLoadingQueue::instance()->stopWaiting();
    globalWaitForReady.notify_all();
}
