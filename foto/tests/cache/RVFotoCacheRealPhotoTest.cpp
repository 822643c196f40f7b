/*
 * Runs real camera files, damaged ones and a photo of an online service through the drawable,
 * metadata and micro thumbnail caches. Most tests work on copies in the temporary tree and compare
 * the answer, its hint and the number of announcements with what the cache should have done. To
 * see an answer given before its load, a request runs behind a gate that holds the photo's
 * resources. Status and relationship are set by hand to play a copy whose file is late or failed,
 * and they must be in place before the request that depends on them.
 */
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
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "imageloader/formats/RVMediaFormat.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>
#include <vector>

namespace {

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Scaled to touch the box, not beyond it.
::testing::AssertionResult fitsExactly(const QSize &theSize, const QSize &theBox)
{
    // Within a box of 160x160, 160x106 passes, 80x53 fails for touching no side and 170x160 fails
    // for reaching beyond it.
    if (theSize.width() <= theBox.width() && theSize.height() <= theBox.height() &&
        (theSize.width() == theBox.width() || theSize.height() == theBox.height()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << theSize.width() << "x" << theSize.height() << " in " << theBox.width()
                                         << "x" << theBox.height();
}

// The real camera photos (and the broken ones) through the caches, each on a copy of its own.
class RVFotoCacheRealPhotoTest : public RVFotoCacheFixture
{
protected:
    // The tests cut, rename and overwrite their photos, so they must not work on the shared
    // originals.
    RVFoto copied(const QString &thePhoto, const QString &theName = QString())
    {
        const QString path = myTree.copyPhoto(thePhoto, theName);
        EXPECT_FALSE(path.isEmpty()) << qPrintable(thePhoto);
        return fotoAt(path);
    }

    // theRequest's answer while the photo's loads wait behind a gate; the loads have run when
    // it returns.
    template <typename Request>
    static RVDrawable whileLoadsWait(const RVFoto &theFoto, Request theRequest)
    {
        RVFotoResourceGate gate(theFoto);
        gate.schedule();
        // The request must not be an immediate one: it would wait for its load, which waits for
        // the gate, which opens only after the request has returned.
        const RVDrawable answer = theRequest();
        gate.open();
        drain();
        // The pool has to be done with the gate before this function's stack frame goes away.
        gate.waitUntilReleased();
        return answer;
    }
};

// One load per miss, answers as the hints say, every picture fitting its bucket in the
// photo's upright proportions.
TEST_F(RVFotoCacheRealPhotoTest, RequestsOverRealPhotos)
{
    const QString photos[] = {"Canon_40D.jpg",
                              "Nikon_D70.jpg",
                              "gps/DSCN0010.jpg",
                              "orientation/portrait_6.jpg",
                              "orientation/landscape_8.jpg",
                              "xmp/BlueSquare.jpg",
                              "xmp/no_exif.jpg",
                              "tiff/Arbitro.tiff",
                              "tiff/DudleyLeavittUtah.tiff"};
    for (const QString &photo : photos) {
        SCOPED_TRACE(qPrintable(photo));
        const RVFoto foto = copied(photo);
        RVFotoChangeListener listener(foto);
        int loads = 0;
        QObject::connect(
            &listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener, [&] { ++loads; },
            Qt::DirectConnection);
        // The size as the photo is meant to be seen, with its orientation applied; the proportions
        // of the loaded pictures are measured against it.
        const QSize upright = RVFotoAccess::preferredSize(foto);
        ASSERT_TRUE(upright.isValid());
        RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;

        const RVDrawable waiting = whileLoadsWait(foto, [&] {
            return RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow, &hint);
        });
        EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
        EXPECT_EQ(waiting.image(), RVFotoCacheDrawable::placeHolder().image());
        // The drain inside whileLoadsWait() has finished the load, so the count can be read here.
        EXPECT_EQ(loads, 1);
        const RVDrawable mid = RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow, &hint);
        EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
        EXPECT_TRUE(fitsExactly(mid.size(), FOTO_CACHE_SIZE_MIDRES));
        // Catches a picture filed without being turned. For a square photo both comparisons are
        // false, which passes too.
        EXPECT_EQ(mid.size().width() > mid.size().height(), upright.width() > upright.height());

        // 900x20 normalizes to hires by its width. Only midres is there to stand in, and the hires
        // load becomes the second one.
        const RVDrawable other = whileLoadsWait(
            foto, [&] { return RVFotoAccess::drawable(foto, QSize(900, 20), RVBackgroundJobPriorityNormal, &hint); });
        EXPECT_EQ(hint, FOTO_CACHE_RESULT_OTHER_SIZE);
        EXPECT_EQ(other.image(), mid.image());
        EXPECT_EQ(loads, 2);

        const RVDrawable thumb = RVFotoAccess::thumbnail(foto, RVBackgroundJobPriorityImmediate);
        EXPECT_TRUE(fitsExactly(thumb.size(), FOTO_CACHE_SIZE_THUMB));
        // The midres bucket is already filled, yet the exact size priority loads again, because
        // the kept picture has the wrong size.
        const RVDrawable exact =
            RVFotoAccess::drawable(foto, QSize(300, 200), RVFotoAccess::ourExactSizePriority, &hint);
        EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
        EXPECT_TRUE(fitsExactly(exact.size(), QSize(300, 200)));
        // The exact picture has taken the place of the midres one under the same key.
        EXPECT_EQ(cache()->getObject(RVFotoCacheKey(foto, FOTO_CACHE_SIZE_MIDRES)).image(), exact.image());
        // Midres, hires, thumbnail and exact size make four loads; the requests answered from a
        // bucket added none.
        EXPECT_EQ(loads, 4);
        EXPECT_FALSE(RVFotoStatusRegistry::instance()->bitmapDataBroken(foto));
    }
    EXPECT_EQ(cache()->pendingLoads(), 0);
}

// Damaged EXIF structures still hold readable pixels; files cut short hold none and show
// "Defekt". Neither ends a request badly, at any priority, nor in the micro thumbnails.
TEST_F(RVFotoCacheRealPhotoTest, BrokenFilesGivePicturesOrPlaceholders)
{
    QStringList damaged {QStringLiteral("corrupted.jpg")};
    // entryList() returns bare names, so the folder has to be put in front again.
    for (const QString &name : QDir(RVTestEnvironment::photoPath("invalid")).entryList(QDir::Files))
        damaged << QStringLiteral("invalid/") + name;
    const QImage broken = cache()->brokenPlaceholder("Defekt").image();
    int n = 0;
    for (const QString &photo : damaged) {
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(qPrintable(photo + (cut ? " cut" : "")));
            // The running number gives the whole and the cut variant files of their own, so the
            // state of one cannot answer for the other.
            RVFoto foto = copied(photo, QString("d%1.jpg").arg(n++));
            if (cut) {
                QFile file(foto.url().toLocalFile());
                // 200 bytes keep the start of the file but none of its pixels.
                ASSERT_TRUE(file.resize(200));
            }
            RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
            whileLoadsWait(foto, [&] {
                return RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityLow, &hint);
            });
            // Before the load has run, a broken file looks like any other photo: the answer is the
            // waiting placeholder, not the broken one.
            EXPECT_EQ(hint, FOTO_CACHE_RESULT_PLACEHOLDER);
            const RVDrawable thumb =
                RVFotoAccess::drawable(foto, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityLow, &hint);
            // The picture for a broken file is filed like a real one, so the second request finds
            // it in its bucket and does not read the file again.
            EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
            const RVDrawable full = RVFotoAccess::fullRes(foto, RVBackgroundJobPriorityImmediate);
            // Only the cut files are marked broken; damaged metadata alone must not condemn
            // readable pixels.
            EXPECT_EQ(RVFotoStatusRegistry::instance()->bitmapDataBroken(foto), cut);
            if (cut) {
                EXPECT_EQ(thumb.image(), broken);
                EXPECT_EQ(full.image(), broken);
            } else {
                EXPECT_TRUE(fitsExactly(thumb.size(), FOTO_CACHE_SIZE_THUMB));
                EXPECT_EQ(full.size(), RVFotoAccess::preferredSize(foto));
            }
            EXPECT_EQ(RVMicroThumbnailCache::instance()->microThumb(foto, 24).size(), QSize(24, 24));
            // The result does not matter here, only that the call returns for such a file.
            RVFotoAccess::facePositions(foto);
        }
    }
    EXPECT_EQ(cache()->pendingLoads(), 0);
}

// A copy whose file never came: its placeholder is its own and is found again, so a view
// that asks anew on each announcement loads it once; its source keeps its real pixels.
TEST_F(RVFotoCacheRealPhotoTest, FailedCopyShowsItsOwnPlaceholder)
{
    const RVFoto source = copied("gps/DSCN0021.jpg");
    const RVFoto copy = fotoAt(myTree.path("copy.jpg"));
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_WAITING);
    RVFotoParentChildRelationshipRegistry::instance()->addRelationship(source, copy, RELATIONSHIP_ONE_TO_ONE_COPY);
    // Fills the source's thumbnail first, so that there is a good picture which the failed copy
    // could wrongly borrow later.
    const QImage sourceThumb = RVFotoAccess::thumbnail(source, RVBackgroundJobPriorityImmediate).image();
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_FAILED);

    RVFotoChangeListener listener(copy);
    int loads = 0;
    // Queued to this thread, as a view's repaint would be.
    QObject::connect(&listener, &RVFotoChangeListener::noticeNewAvailableBitmap, &listener, [&] {
        ++loads;
        // This is what would go round in circles: if the placeholder were not found again, each
        // announcement would start a load that announces again.
        RVFotoAccess::midRes(copy, RVBackgroundJobPriorityLow);
    });
    RVFotoAccess::midRes(copy, RVBackgroundJobPriorityLow);
    // One round finishes the queued loads and then delivers their announcements, which may ask
    // again. Ten rounds give a repeating load ample chance to show up in the count.
    for (int round = 0; round < 10; ++round) {
        drain();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(loads, 1);

    const QImage missing = cache()->brokenPlaceholder("Fehlt").image();
    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    EXPECT_EQ(RVFotoAccess::drawable(copy, FOTO_CACHE_SIZE_MIDRES, RVBackgroundJobPriorityLow, &hint).image(), missing);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    const QImage defekt = cache()->brokenPlaceholder("Defekt").image();
    // The thumbnail is asked for after the failure is known, so it says broken where midres said
    // missing. The source's good thumbnail is not used, although the relationship still exists.
    EXPECT_EQ(RVFotoAccess::drawable(copy, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint).image(),
              defekt);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    EXPECT_EQ(RVFotoAccess::thumbnail(source, RVBackgroundJobPriorityImmediate).image(), sourceThumb);
    EXPECT_FALSE(RVFotoStatusRegistry::instance()->bitmapDataBroken(source));
}

// A copy asked for before its copy job has written its file is not broken: the failed read
// leaves no mark and no placeholder, and once the file is there the copy shows it.
TEST_F(RVFotoCacheRealPhotoTest, CopyAskedBeforeItsFileIsWrittenShowsItAfterwards)
{
    // Nothing has been loaded for the source either, so the copy has no picture to borrow.
    const RVFoto source = copied("orientation/landscape_3.jpg");
    const QString copyPath = myTree.path("early.jpg");
    const RVFoto copy = fotoAt(copyPath);
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_WAITING);
    RVFotoParentChildRelationshipRegistry::instance()->addRelationship(source, copy, RELATIONSHIP_ONE_TO_ONE_COPY);

    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    RVFotoAccess::drawable(copy, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityLow, &hint);
    drain();
    // The status is still WAITING, so a failed read only means that the file is not there yet. A
    // mark or a filed placeholder would outlive the arrival of the file.
    EXPECT_FALSE(RVFotoStatusRegistry::instance()->bitmapDataBroken(copy));
    EXPECT_TRUE(cache()->getObject(RVFotoCacheKey(copy, FOTO_CACHE_SIZE_THUMB)).isNull());
    // Even the immediate request comes back empty, with the hint NOTHING, instead of a broken
    // picture.
    EXPECT_TRUE(RVFotoAccess::drawable(copy, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint).isNull());
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_NOTHING);

    ASSERT_TRUE(QFile::copy(source.url().toLocalFile(), copyPath));
    // Set after the file is complete. No invalidate is needed, since the early attempts left
    // nothing behind to clear.
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_DONE);
    const RVDrawable written =
        RVFotoAccess::drawable(copy, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint);
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    // The file is a byte for byte copy, so both thumbnails must have equal pixels.
    EXPECT_EQ(written.image(), RVFotoAccess::thumbnail(source, RVBackgroundJobPriorityImmediate).image());
}

// A micro thumbnail follows its photo's pixels: made again after an invalidate that brings
// the restored file back, and after a new bitmap is stored.
TEST_F(RVFotoCacheRealPhotoTest, MicroThumbnailFollowsNewPixels)
{
    const RVFoto foto = copied("Nikon_D70.jpg");
    const QString path = foto.url().toLocalFile();
    ASSERT_TRUE(QFile::rename(path, path + ".away"));
    RVMicroThumbnailCache *micro = RVMicroThumbnailCache::instance();
    // A white corner is the mark of the placeholder, from which the micro thumbnail was made while
    // the file was away.
    EXPECT_EQ(micro->microThumb(foto, 8).pixelColor(0, 0), QColor(Qt::white));

    ASSERT_TRUE(QFile::rename(path + ".away", path));
    // Has to come after the rename, so that the next load finds the file; it must also drop the
    // micro thumbnail made from the placeholder.
    myManager->invalidate(foto);
    const QImage restored = micro->microThumb(foto, 8);
    EXPECT_NE(restored.pixelColor(0, 0), QColor(Qt::white));
    // The micro thumbnail is the ordinary thumbnail squeezed into a square, so the same scaling
    // done here has to give identical pixels.
    EXPECT_EQ(restored,
              RVFotoAccess::thumbnail(foto, RVBackgroundJobPriorityImmediate)
                  .image()
                  .scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // A single colour survives scaling unchanged, so one pixel in the middle is enough to tell the
    // new bitmap from the old one.
    QImage edited(300, 200, QImage::Format_RGB32);
    edited.fill(Qt::green);
    RVFotoAccess::storeDrawable(foto, RVDrawable(edited), RVBackgroundJobPriorityNormal);
    // Asked without a drain: the old micro thumbnail must be gone as soon as storeDrawable()
    // returns.
    EXPECT_EQ(micro->microThumb(foto, 8).pixelColor(4, 4), QColor(Qt::green));
}

// The manager's caches hold 1000 photos each: reading the 1001st real photo evicts the least
// recently used metadata and retriever, and reading that photo again reloads it.
TEST_F(RVFotoCacheRealPhotoTest, ThousandAndFirstPhotoEvictsTheLeastRecentlyUsed)
{
    const int LIMIT = 1000;
    // The indexes below are worked out for this limit, so the test stops if it differs.
    ASSERT_EQ(myManager->fotoMetaDataCacheMonitor()->maximumCacheSize(), LIMIT);
    ASSERT_EQ(myManager->retrieverCacheMonitor()->maximumCacheSize(), LIMIT);
    std::vector<RVFoto> fotos;
    // Up to and including LIMIT, which makes 1001 photos, numbered 0 to 1000.
    for (int i = 0; i <= LIMIT; ++i)
        fotos.push_back(copied("Canon_40D.jpg", QString("lru%1.jpg").arg(i)));
    for (int i = 0; i < LIMIT; ++i)
        ASSERT_TRUE(RVFotoAccess::metaData(fotos[size_t(i)]).isValid()) << i;
    // Reading photo 0 again leaves photo 1 as the one unused for longest.
    RVFotoAccess::metaData(fotos[0]); // now the most recent
    // Photo 1000 is one too many and pushes out photo 1, while the size stays at 1000.
    ASSERT_TRUE(RVFotoAccess::metaData(fotos[LIMIT]).isValid());
    EXPECT_EQ(myManager->fotoMetaDataCacheMonitor()->currentCacheSize(), LIMIT);
    EXPECT_EQ(myManager->retrieverCacheMonitor()->currentCacheSize(), LIMIT);
    EXPECT_TRUE(myManager->containsMetaData(fotos[0]));
    EXPECT_FALSE(myManager->containsMetaData(fotos[1]));
    // Photo 1 is read from its file again and needs a place itself, which costs photo 2, by now
    // the oldest.
    EXPECT_TRUE(RVFotoAccess::metaData(fotos[1]).isValid());
    EXPECT_TRUE(myManager->containsMetaData(fotos[1]));
    EXPECT_FALSE(myManager->containsMetaData(fotos[2]));
}

// A photo of an online service: no local file, not writable, described by the service;
// without pixels or metadata from its source it shows "Defekt" and reads nothing.
TEST_F(RVFotoCacheRealPhotoTest, OnlinePhotoFacts)
{
    const RVFoto online = RVFakeFotoSource::instance().foto("facade");
    ASSERT_TRUE(online.isValid());
    // The photo counts as existing although it has no local path, so existence must not be decided
    // by looking for a file.
    EXPECT_TRUE(RVFotoAccess::fotoExists(online));
    EXPECT_EQ(RVFotoAccess::visibleDescription(online), QString("fakesvc:foto#facade"));
    EXPECT_FALSE(RVFotoAccess::isWritable(online));
    EXPECT_TRUE(RVFotoAccess::localFilePath(online).isEmpty());
    EXPECT_FALSE(RVFotoAccess::isVideo(online));
    EXPECT_FALSE(RVFotoAccess::isVideoFrame(online));
    EXPECT_TRUE(RVFotoAccess::fotoAllowsClipping(online));
    EXPECT_TRUE(RVFotoAccess::isFaceDetectionUseful(online));
    EXPECT_FALSE(RVFotoAccess::isAnaglyph(online));
    EXPECT_TRUE(RVFotoAccess::file(online, RVMediaFormat(MEDIA_FORMAT_JPG)).isEmpty());
    EXPECT_FALSE(RVFotoAccess::metaData(online).isValid());
    // The invalid metadata just returned was not kept in the cache.
    EXPECT_FALSE(myManager->containsMetaData(online));
    // Without a size from its source the photo is treated as square.
    EXPECT_EQ(RVFotoAccess::orientation(online), RVOrientation(ORIENTATION_QUADRATIC));

    RVFotoCacheResultHint hint = FOTO_CACHE_RESULT_NOTHING;
    const RVDrawable thumb =
        RVFotoAccess::drawable(online, FOTO_CACHE_SIZE_THUMB, RVBackgroundJobPriorityImmediate, &hint);
    // The broken picture is filed under the thumbnail bucket, as it is for a local file that
    // cannot be read.
    EXPECT_EQ(hint, FOTO_CACHE_RESULT_BUCKET);
    EXPECT_EQ(thumb.image(), cache()->brokenPlaceholder("Defekt").image());

    // Its copy into a document, not yet written, is described by its own file.
    const RVFoto copy = fotoAt(myTree.path("facade.jpg"));
    // The copy has a local path but no file yet, so it does not exist but counts as writable.
    RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_WAITING);
    RVFotoParentChildRelationshipRegistry::instance()->addRelationship(online, copy, RELATIONSHIP_ONE_TO_ONE_COPY);
    EXPECT_EQ(RVFotoAccess::visibleDescription(copy), QString("facade.jpg"));
    EXPECT_FALSE(RVFotoAccess::fotoExists(copy));
    EXPECT_TRUE(RVFotoAccess::isWritable(copy));
    EXPECT_EQ(RVFotoAccess::source(copy, RELATIONSHIP_ANY), online);
    // While waiting, the copy borrows its source's thumbnail, even though that is only a
    // placeholder here.
    EXPECT_EQ(RVFotoAccess::thumbnail(copy, RVBackgroundJobPriorityLow).image(), thumb.image());
}

} // namespace
