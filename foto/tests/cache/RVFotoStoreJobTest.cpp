/*
 * Pixels and metadata are stored through the access functions, and the tests then check the files
 * themselves. Image sizes are read from disk with QImageReader, and ratings are requested again
 * after the caches were cleared, so a value that only reached memory would fail. Low and normal
 * priority stores need a drain before the files are checked; immediate ones are checked straight
 * away.
 */
#include "core/jobs/RVBackgroundJobManager.h"
#include "foto/cache/RVBackgroundJobStoreDrawable.h"
#include "foto/cache/RVBackgroundJobStoreMetaData.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>

#include <gtest/gtest.h>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

class RVFotoStoreJobTest : public ::testing::Test
{
protected:
    void SetUp() override { RVFotoCacheManager::instance()->clearCache(); }
    void TearDown() override
    {
        // Pending jobs must finish first: they may still use the caches and write into myTree,
        // which is destroyed after TearDown.
        drain();
        RVFotoCacheManager::instance()->clearCache();
    }
    static void drain() { RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(60); }

    RVTestTree myTree;
};

// What the caches take is written back into the file: read again after the caches were
// cleared, the photo shows the stored pixels and rating.
TEST_F(RVFotoStoreJobTest, StoresThroughTheCachesReachTheFile)
{
    const RVFoto foto = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    RVFotoAccess::storeDrawable(foto, RVDrawable(image), RVBackgroundJobPriorityImmediate);
    // There is no drain before this check, so an immediate store must have written the file by the
    // time it returns. The reader bypasses the caches.
    EXPECT_EQ(QImageReader(RVFotoAccess::localFilePath(foto)).size(), QSize(300, 200));

    // Start from the metadata read from the photo and change one field, so the store carries the
    // other values along.
    RVFotoMetaData value = RVFotoAccess::metaData(foto);
    ASSERT_TRUE(value.isValid());
    value.setAdobeRating(4);
    RVFotoAccess::storeMetaData(foto, value, RVBackgroundJobPriorityImmediate);
    // Otherwise the rating could come from the entry just stored rather than from the file.
    RVFotoCacheManager::instance()->clearCache();
    EXPECT_EQ(RVFotoAccess::adobeRating(foto), 4);
}

// Background stores nobody waits for are written and their jobs deleted when the pool is
// done (LeakSanitizer reports any job left behind).
TEST_F(RVFotoStoreJobTest, BackgroundStoresAreWrittenAndFreed)
{
    QList<RVFoto> fotos;
    // Separate copies c0.jpg to c5.jpg give jobs for different photos, which do not compete for
    // one file.
    for (int i = 0; i < 6; ++i)
        fotos.append(fotoAt(myTree.copyPhoto("Canon_40D.jpg", QString("c%1.jpg").arg(i))));
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const RVFoto &foto : fotos) {
        RVFotoMetaData value = RVFotoAccess::metaData(foto);
        value.setAdobeRating(2);
        // Two jobs now rewrite the same file, one for the rating and one for the pixels. Both
        // results are checked below, so neither write may undo the other, whichever runs first.
        RVFotoAccess::storeMetaData(foto, value, RVBackgroundJobPriorityLow);
        RVFotoAccess::storeDrawable(foto, RVDrawable(image), RVBackgroundJobPriorityNormal);
    }
    // The stores above may still be queued; checking the files or clearing the caches earlier
    // would race with them.
    drain();
    RVFotoCacheManager::instance()->clearCache();
    for (const RVFoto &foto : fotos) {
        EXPECT_EQ(QImageReader(RVFotoAccess::localFilePath(foto)).size(), QSize(120, 90));
        EXPECT_EQ(RVFotoAccess::adobeRating(foto), 2);
    }
}

TEST_F(RVFotoStoreJobTest, JobsDeclareTheirPhotosResources)
{
    const RVFoto foto = fotoAt(myTree.path("r.jpg"));
    // These jobs are only constructed, never handed to the job manager, so a missing file and
    // empty contents do not matter. Matching resources are what keep stores and loads of one photo
    // apart.
    const RVBackgroundJobStoreDrawable pixels(foto, RVDrawable(), RVBackgroundJobPriorityLow);
    const RVBackgroundJobStoreMetaData meta(foto, RVFotoMetaData(), RVBackgroundJobPriorityLow);
    EXPECT_EQ(pixels.resources(), foto.resources());
    EXPECT_EQ(meta.resources(), foto.resources());
}

} // namespace
