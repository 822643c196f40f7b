/*
 * Checks which bucket a wanted size falls into, what a request answers before and after its load,
 * and how stores, removals, failed files and copies change the cached pictures. The tests ask
 * through RVFotoAccess and then look into the cache itself with getObject() and pendingLoads(). A
 * low priority request leaves its load to the job pool, so drain() has to come before a check of
 * the outcome, while an immediate one returns with its load done. Listeners count announcements
 * over direct connections, so their handlers run in whichever thread announces.
 */
#include "foto/cache/RVFotoCacheDrawable.h"

#include "core/jobs/RVBackgroundJobManager.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "foto/tests/cache/RVFotoCacheFixture.h"
#include "foto/tests/cache/RVFotoResourceGate.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QVector>

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <random>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    // The path serves as a key and needs no file behind it: the budget test stores under
    // /budget/0.jpg and the like.
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Adds photos of a chosen size to the fixture, so that the scaled sizes expected below can be
// worked out by hand.
class RVFotoCacheDrawableTest : public RVFotoCacheFixture
{
protected:
    // A JPEG of the given size written into the tree.
    RVFoto writtenPhoto(const QString &theName, const QSize &theSize)
    {
        QImage image(theSize, QImage::Format_RGB32);
        image.fill(QColor(20, 120, 200));
        const QString path = myTree.path(theName);
        // An ASSERT would not compile in a function that returns a value, so after a failed save
        // the test goes on and also fails where it reads the photo.
        EXPECT_TRUE(image.save(path, "JPG"));
        return fotoAt(path);
    }
};

TEST_F(RVFotoCacheDrawableTest, NormalizeSize)
{
    // A size goes to the smallest bucket that holds both its sides: 160x90 still fits the
    // thumbnail, 161x10 is one pixel too wide and goes to midres, 1000 is the last width for
    // hires. The invalid size -1x-1 means full resolution, whereas 0x0 counts as a real, tiny
    // size.
    const QPair<QSize, QSize> cases[] = {
        {QSize(160, 90), FOTO_CACHE_SIZE_THUMB},   {QSize(161, 10), FOTO_CACHE_SIZE_MIDRES},
        {QSize(500, 500), FOTO_CACHE_SIZE_MIDRES}, {QSize(1000, 1), FOTO_CACHE_SIZE_HIRES},
        {QSize(1001, 1), FOTO_CACHE_SIZE_FULL},    {QSize(-1, -1), FOTO_CACHE_SIZE_FULL},
        {QSize(0, 0), FOTO_CACHE_SIZE_THUMB}};
    for (const auto &c : cases)
        EXPECT_EQ(cache()->normalizeSize(c.first), c.second) << c.first.width() << "x" << c.first.height();
}

TEST_F(RVFotoCacheDrawableTest, RequestsAnswerAsTheyCan)
{
    const RVFoto foto = fotoAt(RVTestEnvironment::photoPath("Canon_40D.jpg"));
    RVFotoChangeListener listener(foto);
    QList<QSize> announced;
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener,
        [&](const RVFoto &, const QSize &theSize) { announced.append(theSize); }, Qt::DirectConnection);
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;

    // Nothing is cached yet, so the immediate request loads before it returns and can already
    // report its own bucket.
    const RVDrawable thumb =
        RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    EXPECT_FALSE(thumb.isNull());

    // Midres is still missing, so the thumbnail stands in at once and the midres load is queued.
    // Without the drain below, its announcement might not have arrived when the list is compared.
    const RVDrawable other = RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_OTHER_SIZE);
    EXPECT_EQ(other.image(), thumb.image());
    drain();
    EXPECT_EQ(announced, QList<QSize>({FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES}));
    RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);

    // With no bucket of this photo filled there is nothing to stand in, so the caller gets the
    // shared placeholder.
    const RVFoto fresh = fotoAt(RVTestEnvironment::photoPath("Nikon_D70.jpg"));
    const RVDrawable waiting = RVFotoAccess::drawable(fresh, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
    EXPECT_EQ(waiting.image(), RVFotoCacheDrawable::placeHolder().image());

    // An invalid photo cannot be loaded even at immediate priority. The hint still holds
    // PLACEHOLDER from the request above, so this also checks that it is overwritten.
    RVFotoAccess::drawable(RVFoto(), FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOTHING);
}

// A failed load of any photo empties the whole cache; one that does so right after an
// immediate load filed its drawable must not leave that request empty-handed.
TEST_F(RVFotoCacheDrawableTest, AnImmediateLoadAnswersWithItsOwnDrawable)
{
    const RVFoto foto = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
    RVFotoChangeListener listener(foto);
    // Being direct, the handler empties the cache inside the announcement, before the request has
    // returned to the test.
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener,
        [this](const RVFoto &, const QSize &) { myManager->clearCache(); }, Qt::DirectConnection);
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    const RVDrawable thumb =
        RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint);
    EXPECT_FALSE(thumb.isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    // A longer side of 160 also rules out the broken placeholder, which is 200 pixels square.
    EXPECT_EQ(qMax(thumb.image().width(), thumb.image().height()), FOTO_CACHE_SIZE_THUMB.width());
}

TEST_F(RVFotoCacheDrawableTest, ExactSizeIsLoadedAndFiledUnderItsBucket)
{
    const RVFoto foto = writtenPhoto("big.jpg", QSize(600, 400));
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    // 300x200 has the 3:2 proportions of the 600x400 file, so both sides can be met exactly. It
    // normalizes to midres, being wider than 160 and not above 500.
    const RVDrawable exact = RVFotoAccess::drawable(foto, QSize(300, 200), RVFotoAccess::ourExactSizePriority, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    EXPECT_EQ(exact.size(), QSize(300, 200));
    // The midres bucket now holds this smaller picture, not the 500x333 that an ordinary midres
    // load of a 600x400 photo gives.
    EXPECT_EQ(cache()->getObject(RVFotoCacheKey(foto, FOTO_CACHE_SIZE_MIDRES)).size(), QSize(300, 200));
}

TEST_F(RVFotoCacheDrawableTest, DeletedFileIsMissingThenBrokenUntilInvalidated)
{
    const RVFoto foto = writtenPhoto("gone.jpg", QSize(600, 400));
    // Keeps the same bytes aside, so that the photo can come back under its old path later.
    ASSERT_TRUE(QFile::copy(myTree.path("gone.jpg"), myTree.path("kept.jpg")));
    ASSERT_TRUE(QFile::remove(myTree.path("gone.jpg")));

    // The order of these two requests matters: the first failure answers with the missing text,
    // and the next request, though for another bucket, already gets the broken one.
    const RVDrawable missing = RVFotoAccess::thumbnail(foto, RVBackgroundJobPriorityImmediate);
    EXPECT_EQ(missing.image(), cache()->brokenPlaceholder("Fehlt").image());
    EXPECT_EQ(missing.size(), QSize(200, 200));
    EXPECT_EQ(missing.image().pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(RVFotoAccess::midRes(foto, RVBackgroundJobPriorityImmediate).image(),
              cache()->brokenPlaceholder("Defekt").image());

    // The file must be back before the invalidate, which makes the cache forget the failure. The
    // thumbnail then measures 160 by 160 * 400 / 600 = 106, rounded down.
    ASSERT_TRUE(QFile::rename(myTree.path("kept.jpg"), myTree.path("gone.jpg")));
    myManager->invalidate(foto);
    EXPECT_EQ(RVFotoAccess::thumbnail(foto, RVBackgroundJobPriorityImmediate).size(), QSize(160, 106));
}

TEST_F(RVFotoCacheDrawableTest, CopiesShareTheirSourceButAFailedCopyKeepsItsPlaceholder)
{
    const RVFoto source = writtenPhoto("source.jpg", QSize(600, 400));
    const RVFoto copy = fotoAt(myTree.path("copy.jpg"));
    // While the copy waits for its file, its pixels may come from its source.
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_WAITING);
    RVFotoParentChildRelationshipRegistry::instance()->addRelationship(source, copy, RELATIONSHIP_ONE_TO_ONE_COPY);

    const RVDrawable sourceThumb = RVFotoAccess::thumbnail(source, RVBackgroundJobPriorityImmediate);
    // Even at low priority the copy is answered with the source's picture at once, with no drain
    // in between.
    EXPECT_EQ(RVFotoAccess::thumbnail(copy, RVBackgroundJobPriorityLow).image(), sourceThumb.image());

    // The copy's file never comes: its load fails, and only the copy shows it (the failed
    // load empties the caches, so the source reads its file again).
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_FAILED);
    // The status is now FAILED, so the copy no longer borrows: it tries its own path, where there
    // is no file.
    RVFotoAccess::midRes(copy, RVBackgroundJobPriorityImmediate);
    const QImage missing = cache()->brokenPlaceholder("Fehlt").image();
    EXPECT_EQ(cache()->getObject(RVFotoCacheKey(copy, FOTO_CACHE_SIZE_MIDRES)).image(), missing);
    // Guards against the placeholder being filed under the source as well, which would show a good
    // photo as missing.
    EXPECT_NE(cache()->getObject(RVFotoCacheKey(source, FOTO_CACHE_SIZE_MIDRES)).image(), missing);
    EXPECT_EQ(RVFotoAccess::thumbnail(source, RVBackgroundJobPriorityImmediate).image(), sourceThumb.image());
    EXPECT_EQ(RVFotoAccess::midRes(source, RVBackgroundJobPriorityImmediate).size(), QSize(500, 333));
}

TEST_F(RVFotoCacheDrawableTest, StoreFilesImportantBucketsAndRemoveAnnouncesAll)
{
    const RVFoto foto = fotoAt(myTree.path("stored.jpg"));
    RVFotoChangeListener listener(foto);
    QList<QSize> announced;
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener,
        [&](const RVFoto &, const QSize &theSize) { announced.append(theSize); }, Qt::DirectConnection);
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::gray);
    // No file exists at this path, so the pictures found below can only come from the store. There
    // is no drain before the checks, so storeDrawable() must file and announce before it returns.
    RVFotoAccess::storeDrawable(foto, RVDrawable(big), RVBackgroundJobPriorityNormal);
    EXPECT_EQ(announced, QList<QSize>({FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES}));
    // 4000x3000 is scaled into each box by its longer side: 160x120 for the thumbnail and 500x375
    // for midres.
    EXPECT_EQ(cache()->getObject(RVFotoCacheKey(foto, FOTO_CACHE_SIZE_THUMB)).size(), QSize(160, 120));
    EXPECT_EQ(cache()->getObject(RVFotoCacheKey(foto, FOTO_CACHE_SIZE_MIDRES)).size(), QSize(500, 375));

    announced.clear();
    myManager->remove(foto);
    // Removal announces four times, once for every bucket that NormalizeSize knows, although the
    // store filed only two.
    EXPECT_EQ(announced.size(), 4);
    EXPECT_TRUE(cache()->getObject(RVFotoCacheKey(foto, FOTO_CACHE_SIZE_THUMB)).isNull());
}

TEST_F(RVFotoCacheDrawableTest, CostsAndBudget)
{
    // Counted in kilobytes, this budget is 512 MiB.
    EXPECT_EQ(myManager->maximumFotoCacheSize(), 524288);
    // A cache of its own, so that its tiny limits do not touch the shared one.
    RVFotoCacheDrawable local;
    local.setMaximumCacheSize(1000);
    // Scan lines are padded to four bytes, so 1025 grey pixels take 1028 bytes. That is just over
    // one kilobyte and costs 2, not 1.
    QImage small(1025, 1, QImage::Format_Grayscale8);
    EXPECT_EQ(local.calculateCost(RVDrawable(small)), 2);
    local.setMaximumCacheSize(10);
    // One MiB is far beyond a budget of 10 and is costed at 9, one below the limit, so that it
    // still fits.
    EXPECT_EQ(local.calculateCost(RVDrawable(QImage(512, 512, QImage::Format_ARGB32))), 9);

    local.setMaximumCacheSize(1000);
    // The fixed seed repeats the same sequence in every run. Sides up to 900 give pictures of up
    // to about 3 MiB, so some exceed the budget of 1000 by themselves.
    std::mt19937 random(78);
    std::uniform_int_distribution<int> side(10, 900);
    for (int i = 0; i < 60; ++i) {
        QImage image(side(random), side(random), QImage::Format_RGB32);
        image.fill(Qt::black);
        local.storeDrawable(fotoAt(QString("/budget/%1.jpg").arg(i)), RVDrawable(image), RVBackgroundJobPriorityNormal);
        // Checked after every store, because an overrun in the middle could be gone again by the
        // end.
        ASSERT_LE(local.currentCacheSize(), local.maximumCacheSize());
    }
}

TEST_F(RVFotoCacheDrawableTest, ManyMissesOfOneKeyScheduleOneLoad)
{
    const RVFoto foto = fotoAt(RVTestEnvironment::photoPath("Canon_40D.jpg"));
    RVFotoChangeListener listener(foto);
    // Atomic because the announcement comes from a pool thread.
    std::atomic<int> loads {0};
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener, [&] { loads.fetch_add(1); },
        Qt::DirectConnection);
    // The gate holds the photo's resources, so the first load cannot finish during the loop and
    // turn the later misses into hits.
    RVFotoResourceGate gate(foto);
    gate.schedule();
    for (int i = 0; i < 100; ++i)
        RVFotoAccess::thumbnail(foto, RVBackgroundJobPriorityLow);
    EXPECT_EQ(cache()->pendingLoads(), 1);
    // The gate has to open before the drain, which would otherwise wait for it.
    gate.open();
    drain();
    // The gate lives on this stack, so the pool must have let go of it before it is destroyed.
    gate.waitUntilReleased();
    EXPECT_EQ(loads.load(), 1);
    EXPECT_EQ(cache()->pendingLoads(), 0);
}

// A grid scrolled over many photos repaints each visible cell a few times while its loads
// are queued: one load per photo and bucket, all within the budget, no job left behind.
TEST_F(RVFotoCacheDrawableTest, GridScrollLoadsEachPhotoAndBucketOnce)
{
    const int PHOTOS = 10000;
    const int VISIBLE = 40;
    QImage tiny(12, 8, QImage::Format_RGB32);
    tiny.fill(Qt::darkRed);
    // Encoded once: the files only need to be distinct photos.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && tiny.save(&buffer, "JPG"));
    RVFotoList fotos;
    for (int i = 0; i < PHOTOS; ++i) {
        const QString path = myTree.write(QString("grid%1.jpg").arg(i), jpeg);
        ASSERT_FALSE(path.isEmpty());
        fotos.append(fotoAt(path));
    }
    RVFotoChangeListener listener;
    listener.set(fotos);
    // Several pool threads may announce at once, and the hash is shared between them.
    std::mutex mutex;
    QHash<QPair<RVFoto, int>, int> loads; // by bucket width
    QObject::connect(
        &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener,
        [&](const RVFoto &theFoto, const QSize &theSize) {
            std::lock_guard<std::mutex> lock(mutex);
            ++loads[qMakePair(theFoto, theSize.width())];
        },
        Qt::DirectConnection);
    // Copies of an unchanged QImage share their cacheKey, so the placeholder is recognised without
    // comparing pixels on every request.
    const qint64 hourglass = RVFotoCacheDrawable::placeHolder().image().cacheKey();
    QHash<QPair<int, int>, int> answers; // by bucket width and hint
    QVector<int> tops;
    // Windows of 40 photos advance by 20, from 0 to 9960, so a photo is asked for twice in each
    // pass, except the first and last 20, which are asked for once.
    for (int top = 0; top + VISIBLE <= PHOTOS; top += VISIBLE / 2)
        tops.append(top);
    for (const QSize &bucket : {FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES}) {
        // Down with the thumbnails, back up with the larger size: the way back starts over the
        // thumbnails loaded last, which the budget surely still holds, however fast the loads.
        if (bucket == FOTO_CACHE_SIZE_MIDRES)
            std::reverse(tops.begin(), tops.end());
        for (const int top : qAsConst(tops))
            for (int i = top; i < top + VISIBLE; ++i) {
                RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
                const RVDrawable answer = RVFotoAccess::drawable(fotos[i], bucket, RVBackgroundJobPriorityLow, &hint);
                ++answers[qMakePair(bucket.width(), int(hint))];
                // Holds in both directions: the placeholder comes with its hint, and the hint
                // comes with nothing else.
                ASSERT_EQ(answer.image().cacheKey() == hourglass, hint == FOTO_CACHE_RESULT_PLACEHOLDER);
            }
        drain();
    }
    // Other buckets stand in only while scrolling over photos whose thumbnails are there.
    EXPECT_EQ(answers.value(qMakePair(FOTO_CACHE_SIZE_THUMB.width(), int(FOTO_CACHE_RESULT_OTHER_SIZE))), 0);
    EXPECT_GT(answers.value(qMakePair(FOTO_CACHE_SIZE_MIDRES.width(), int(FOTO_CACHE_RESULT_OTHER_SIZE))), 0);
    EXPECT_EQ(answers.value(qMakePair(FOTO_CACHE_SIZE_MIDRES.width(), int(FOTO_CACHE_RESULT_NOTHING))), 0);
    // 20000 different pairs of photo and bucket show that no load was left out, and the count
    // below that none ran twice.
    EXPECT_EQ(loads.size(), 2 * PHOTOS);
    EXPECT_EQ(std::count_if(loads.cbegin(), loads.cend(), [](int theCount) { return theCount != 1; }), 0);
    EXPECT_EQ(cache()->pendingLoads(), 0);
    EXPECT_LE(myManager->currentFotoCacheSize(), myManager->maximumFotoCacheSize());
    // The budget was overrun: the least recently used made room.
    int cached = 0;
    for (const RVFoto &foto : fotos)
        for (const QSize &bucket : {FOTO_CACHE_SIZE_THUMB, FOTO_CACHE_SIZE_MIDRES})
            cached += cache()->getObject(RVFotoCacheKey(foto, bucket)).isNull() ? 0 : 1;
    // At 500x333 and four bytes a pixel a midres picture takes about 650 kilobytes, so the budget
    // has room for roughly 800 of the 10000.
    EXPECT_LT(cached, 2 * PHOTOS);
}

TEST_F(RVFotoCacheDrawableTest, MicroThumbnails)
{
    const RVFoto foto = fotoAt(RVTestEnvironment::photoPath("Canon_40D.jpg"));
    RVMicroThumbnailCache *micro = RVMicroThumbnailCache::instance();
    const QImage first = micro->microThumb(foto, 32);
    // Micro thumbnails are square, whatever the proportions of the photo.
    EXPECT_EQ(first.size(), QSize(32, 32));
    // An equal cacheKey means the kept image was handed out again; one made anew would have a
    // different key even with the same pixels.
    EXPECT_EQ(micro->microThumb(foto, 32).cacheKey(), first.cacheKey());
    // A larger size must not be answered with the 32 pixel image kept from before.
    const QImage larger = micro->microThumb(foto, 48);
    EXPECT_EQ(larger.size(), QSize(48, 48));
    EXPECT_EQ(micro->microThumb(foto, 48).cacheKey(), larger.cacheKey());
}

} // namespace
