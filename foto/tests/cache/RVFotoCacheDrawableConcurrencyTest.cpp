#include "core/jobs/RVBackgroundJobManager.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheDrawable.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QFile>
#include <QImage>

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// A pool job asking a micro thumbnail of its own photo.
class MicroThumbJob : public RVBackgroundJob
{
public:
    explicit MicroThumbJob(const RVFoto &theFoto)
        : RVBackgroundJob(RVBackgroundJobPriorityNormal)
        , myFoto(theFoto)
    {
    }
    RVResourceIDSet resources() const override { return myFoto.resources(); }
    QSize size() const { return mySize; }

protected:
    void doStuff() override { mySize = RVMicroThumbnailCache::instance()->microThumb(myFoto, 16).size(); }

private:
    const RVFoto myFoto;
    QSize mySize;
};

// The immediate thumbnail load inside must wait for the job's own resources, so its thread
// helps the pool meanwhile and may run the other job, which asks the micro cache as well.
TEST(RVFotoCacheDrawableConcurrency, MicroThumbnailFromPoolThreadsFinishes)
{
    RVTestTree tree;
    RVTestWatchdog watchdog(10);
    std::vector<std::unique_ptr<MicroThumbJob>> jobs;
    for (int i = 0; i < 6; ++i) {
        const QString path = tree.path(QString("m%1.jpg").arg(i));
        ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(i % 2 ? "Canon_40D.jpg" : "Nikon_D70.jpg"), path));
        jobs.push_back(std::make_unique<MicroThumbJob>(fotoAt(path)));
    }
    for (auto &job : jobs)
        job->schedule();
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);
    for (auto &job : jobs) {
        job->waitUntilReleased();
        EXPECT_EQ(job->size(), QSize(16, 16));
    }
}

// Workers ask pixels, micro thumbnails and metadata of overlapping photos at every priority,
// the first instance() calls among them, while this thread stores, invalidates, clears and
// relates.
TEST(RVFotoCacheDrawableConcurrency, RequestsRaceStoresAndClears)
{
    const int WORKERS = 16;
    const int ROUNDS = 40;
    RVTestTree tree;
    QList<RVFoto> fotos;
    for (int i = 0; i < 6; ++i) {
        const QString path = tree.path(QString("p%1.jpg").arg(i));
        ASSERT_TRUE(QFile::copy(RVTestEnvironment::photoPath(i % 2 ? "Canon_40D.jpg" : "Nikon_D70.jpg"), path));
        fotos.append(fotoAt(path));
    }
    const RVBackgroundJobPriority priorities[] = {RVBackgroundJobPriorityLow, RVBackgroundJobPriorityNormal,
                                                  RVBackgroundJobPriorityImmediate, RVFotoAccess::ourExactSizePriority};
    std::mutex mutex;
    std::condition_variable started;
    bool go = false;
    std::atomic<int> running {WORKERS};
    std::vector<std::thread> workers;
    for (int w = 0; w < WORKERS; ++w)
        workers.emplace_back([&, w] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                started.wait(lock, [&] { return go; });
            }
            for (int r = 0; r < ROUNDS; ++r) {
                const RVFoto &foto = fotos[(w + r) % fotos.size()];
                // A concurrent clear may take an immediate load away before it is read back,
                // so any hint is possible here; the sanitizers and the end state judge.
                RVFotoAccess::drawable(foto, r % 3 ? FOTO_CACHE_SIZE_THUMB : QSize(120, 80), priorities[(w + r) % 4]);
                RVFotoAccess::metaData(foto);
                RVMicroThumbnailCache::instance()->microThumb(foto, 8 + r % 2);
            }
            running.fetch_sub(1);
        });
    {
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    started.notify_all();
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // Each store writes the photo back in a job that the workers' loads of that file wait
    // for: unbounded stores would starve them.
    int stores = 0;
    for (int r = 0; running.load() > 0; ++r) {
        const RVFoto &foto = fotos[r % fotos.size()];
        switch (r % 4) {
        case 0:
            if (stores++ < ROUNDS)
                RVFotoAccess::storeDrawable(foto, RVDrawable(image), RVBackgroundJobPriorityNormal);
            break;
        case 1:
            RVFotoAccess::fotoCacheManager()->invalidate(foto);
            break;
        case 2:
            RVFotoAccess::fotoCacheManager()->clearCache();
            break;
        default:
            RVFotoParentChildRelationshipRegistry::instance()->addRelationship(foto, fotos[(r + 1) % fotos.size()],
                                                                               RELATIONSHIP_MODIFIED_COPY);
            break;
        }
        std::this_thread::yield();
    }
    for (std::thread &worker : workers)
        worker.join();
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);
    EXPECT_EQ(RVFotoAccess::fotoCacheManager()->fotoCacheDrawableMonitor()->pendingLoads(), 0);
    EXPECT_LE(RVFotoAccess::fotoCacheManager()->currentFotoCacheSize(),
              RVFotoAccess::fotoCacheManager()->maximumFotoCacheSize());
    RVFotoParentChildRelationshipRegistry::instance()->removeAll();
}

} // namespace
