#include "core/jobs/RVBackgroundJobManager.h"
#include "core/jobs/RVLockOrder.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QImage>

#include <gtest/gtest.h>
#include <mutex>
#include <set>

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
// a handler runs under the dispatching cache's lock alone (the dispatcher's is released
// before listeners run) and may ask that cache again, the later caches and the micro
// thumbnails, whose lock is never held across their own load (or the handler asking a
// micro thumbnail during it would lock its thread out).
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
        },
        Qt::DirectConnection);

    RVFotoAccess::thumbnail(loaded, RVBackgroundJobPriorityLow);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    RVFotoAccess::storeDrawable(stored, RVDrawable(image), RVBackgroundJobPriorityNormal);
    EXPECT_EQ(RVMicroThumbnailCache::instance()->microThumb(micro, 20).size(), QSize(20, 20));
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);

    EXPECT_EQ(bitmapLevels.levels(), std::set<RVLockOrder::Level>({RVLockOrder::FOTO_DRAWABLE_CACHE}));
    EXPECT_EQ(metaDataLevels.levels(), std::set<RVLockOrder::Level>({RVLockOrder::FOTO_METADATA_CACHE}));
    EXPECT_EQ(RVLockOrder::heldLevel(), RVLockOrder::NONE);
    EXPECT_EQ(manager->fotoCacheDrawableMonitor()->pendingLoads(), 0);
    manager->clearCache();
}

} // namespace
