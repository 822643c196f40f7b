#include "core/jobs/RVBackgroundJobManager.h"
#include "core/jobs/RVLockOrder.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeDispatcher.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QImage>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// What the handlers saw of the locks their thread held, from whichever thread dispatched.
class LevelLog
{
public:
    void note(RVLockOrder::Level theLevel)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myLevels.insert(theLevel);
    }
    std::set<RVLockOrder::Level> levels()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myLevels;
    }

private:
    std::mutex myMutex;
    std::set<RVLockOrder::Level> myLevels;
};

// Every path through the caches takes its locks in rising level, which debug builds assert:
// a handler runs under no photo lock (the caches announce after their lock went, the
// dispatcher after its own) and may ask any cache, an earlier one too (a metadata handler
// asks for pixels), and the micro thumbnails, whose lock is never held across their own
// load (or the handler asking a micro thumbnail during it would lock its thread out).
TEST(RVFotoCacheLockOrderConcurrency, NestedPathsTakeRisingLevels)
{
    RVTestWatchdog watchdog(30);
    RVTestTree tree;
    RVFotoCacheManager *manager = RVFotoCacheManager::instance();
    manager->clearCache();
    const RVFoto loaded = fotoAt(tree.copyPhoto("Canon_40D.jpg"));
    const RVFoto stored = fotoAt(tree.path("stored.jpg"));
    const RVFoto micro = fotoAt(tree.copyPhoto("Nikon_D70.jpg"));
    const RVFoto other = fotoAt(tree.copyPhoto("gps/DSCN0025.jpg"));
    RVFotoChangeListener listener;
    listener.set(RVFotoList(QList<RVFoto> {loaded, stored, micro}));
    LevelLog bitmapLevels;
    LevelLog metaDataLevels;
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener,
        [&](const RVFoto &theFoto, const QSize &theSize) {
            bitmapLevels.note(RVLockOrder::heldLevel());
            if (theSize != FOTO_CACHE_SIZE_THUMB)
                return;
            RVFotoAccess::metaData(theFoto);
            RVFotoAccess::drawable(theFoto, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow);
            RVMicroThumbnailCache::instance()->microThumb(other, 12);
        },
        Qt::DirectConnection);
    QObject::connect(
        &listener, &RVFotoChangeListener::metaDataAvailable, &listener,
        [&](const RVFoto &theFoto) {
            metaDataLevels.note(RVLockOrder::heldLevel());
            RVFotoAccess::preferredSize(theFoto);
            RVFotoAccess::file(theFoto, RVMediaFormat(MEDIA_FORMAT_JPG));
            RVFotoAccess::drawable(theFoto, FOTO_CACHE_SIZE_HIRES, RVBackgroundJobPriorityLow);
        },
        Qt::DirectConnection);

    RVFotoAccess::thumbnail(loaded, RVBackgroundJobPriorityLow);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    RVFotoAccess::storeDrawable(stored, RVDrawable(image), RVBackgroundJobPriorityNormal);
    EXPECT_EQ(RVMicroThumbnailCache::instance()->microThumb(micro, 20).size(), QSize(20, 20));
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);

    EXPECT_EQ(bitmapLevels.levels(), std::set<RVLockOrder::Level>({RVLockOrder::NONE}));
    EXPECT_EQ(metaDataLevels.levels(), std::set<RVLockOrder::Level>({RVLockOrder::NONE}));
    EXPECT_EQ(RVLockOrder::heldLevel(), RVLockOrder::NONE);
    EXPECT_EQ(manager->fotoCacheDrawableMonitor()->pendingLoads(), 0);
    manager->clearCache();
}

// A GUI-thread handler runs under its listener's guard; when it asks a cache, a worker that
// announces a result of that cache to the same listener must not hold the cache's lock while
// it waits for the guard. A second listener, added later and so called first, tells when
// the worker is announcing.
TEST(RVFotoCacheLockOrderConcurrency, AHandlerAsksTheCacheAWorkerAnnouncesFrom)
{
    RVTestWatchdog watchdog(120);
    RVTestTree tree;
    RVFotoCacheManager *manager = RVFotoCacheManager::instance();
    const struct
    {
        const char *cache;
        const char *photo;
        std::function<void(const RVFoto &, std::vector<std::thread> *)> workerLoads;
        std::function<void(const RVFoto &)> handlerAsks;
    } rows[] = {
        {"drawable", "Canon_40D.jpg",
         [](const RVFoto &theFoto, std::vector<std::thread> *) {
             RVFotoAccess::drawable(theFoto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityLow);
         },
         [](const RVFoto &theFoto) {
             RVFotoAccess::drawable(theFoto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityLow);
         }},
        {"metadata", "Nikon_D70.jpg",
         [](const RVFoto &theFoto, std::vector<std::thread> *theThreads) {
             theThreads->emplace_back([theFoto] { RVFotoAccess::metaData(theFoto); });
         },
         [](const RVFoto &theFoto) { RVFotoAccess::metaData(theFoto); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.cache);
        manager->clearCache();
        const RVFoto foto = fotoAt(tree.copyPhoto(row.photo));
        RVFotoChangeListener guarded(foto);
        RVFotoChangeListener witness(foto);
        std::promise<void> announcing;
        std::once_flag once;
        const auto noteAnnouncing = [&] { std::call_once(once, [&] { announcing.set_value(); }); };
        QObject::connect(&witness, &RVFotoChangeListener::noticeNewAvailableBitmap, &witness, noteAnnouncing,
                         Qt::DirectConnection);
        QObject::connect(&witness, &RVFotoChangeListener::metaDataAvailable, &witness, noteAnnouncing,
                         Qt::DirectConnection);
        std::atomic<int> reachedGuarded {0};
        QObject::connect(
            &guarded, &RVFotoChangeListener::noticeNewAvailableBitmap, &guarded, [&] { ++reachedGuarded; },
            Qt::DirectConnection);
        QObject::connect(
            &guarded, &RVFotoChangeListener::metaDataAvailable, &guarded, [&] { ++reachedGuarded; },
            Qt::DirectConnection);
        std::vector<std::thread> threads;
        bool asked = false;
        QObject::connect(
            &guarded, &RVFotoChangeListener::usageChanged, &guarded,
            [&] {
                row.workerLoads(foto, &threads);
                ASSERT_EQ(announcing.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
                row.handlerAsks(foto);
                asked = true;
            },
            Qt::DirectConnection);

        RVFotoChangeDispatcher::instance()->dispatchFotoUsageChanged(foto, true);
        RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60);
        for (std::thread &thread : threads)
            thread.join();
        EXPECT_TRUE(asked);
        EXPECT_GE(reachedGuarded, 1);
    }
    manager->clearCache();
}

} // namespace
