/*
 * Loads photos, TIFFs, an SVG and stereo pairs through the shared image loader and checks size,
 * turning, colour and the number of decodes. Expected pixels come from pictures painted in the
 * test, from a plain QImageReader or from another photo of the same scene. The loader and the
 * colour profile converter are single instances shared by the tests, so a test that changes a flag
 * or the caching state puts it back. The last test loads from several threads while another keeps
 * emptying the metadata cache.
 */
#include "imageloader/color/RVColorProfileConverter.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/loader/RVMediaLoader.h"
#include "imageloader/tests/RVStereoFixtures.h"
#include "imageloader/tests/loader/RVLoaderFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDir>
#include <QImageReader>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace RVLoaderFixtures;

namespace {

// Const, so ordinary tests cannot change the shared instance; the one that switches a flag fetches
// its own mutable pointer.
const RVImageLoader *loader()
{
    return RVImageLoader::instance();
}

// Brings pictures to one format and exactly one size, as meanDifference() needs. The smooth
// scaling averages away compression noise, leaving the coarse layout to compare.
QImage reduced(const QImage &theImage, const QSize &theSize)
{
    return theImage.convertToFormat(QImage::Format_RGB32)
        .scaled(theSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Average absolute difference per colour channel, from 0 to 255: if only red differs, by 30 in
// each pixel, the result is 10. The first image must not be empty, and the second must be at least
// as large, because the loops follow the size of the first.
double meanDifference(const QImage &theFirst, const QImage &theSecond)
{
    double sum = 0;
    for (int y = 0; y < theFirst.height(); ++y) {
        for (int x = 0; x < theFirst.width(); ++x) {
            const QRgb a = theFirst.pixel(x, y);
            const QRgb b = theSecond.pixel(x, y);
            sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * theFirst.width() * theFirst.height());
}

// The requested box is transposed for the decoders when the photo is tilted, so that the
// turned picture fits the box; the thumbnail serves small JPEG requests.
TEST(RVImageLoaderPixelsTest, SizesTurnsAndTheThumbnailShortcut)
{
    RVTestTree tree;
    // The photo is blue and its thumbnail, where it has one, is red, so the colour of the result
    // tells which of them was used.
    const QByteArray big = encoded(filled({4000, 3000}, qRgb(0, 0, 255)), "jpg");
    const QString tilted = photo(tree, QStringLiteral("tilted.jpg"), big, 6, filled({160, 120}, qRgb(255, 0, 0)));
    const QString plain = photo(tree, QStringLiteral("plain.jpg"), big, 6);
    struct Row
    {
        QString path;
        QSize request;
        QSize expected;
        int decodes;
        QRgb colour;
    };
    // Upright, the photo is 3000x4000, so a box of 400x200 gives 150x200. A request of 160x160 is
    // served by the turned 160x120 thumbnail without a decode. At 161x100 the result would be
    // smaller still, but the box is wider than 160 and the photo itself is decoded. The plain
    // photo has no thumbnail and needs a decode even for 100x100.
    const Row rows[] = {
        {tilted, {400, 400}, {300, 400}, 1, qRgb(0, 0, 255)}, {tilted, {400, 200}, {150, 200}, 1, qRgb(0, 0, 255)},
        {tilted, {160, 160}, {120, 160}, 0, qRgb(255, 0, 0)}, {tilted, {161, 100}, {75, 100}, 1, qRgb(0, 0, 255)},
        {plain, {100, 100}, {75, 100}, 1, qRgb(0, 0, 255)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 %2x%3")
                         .arg(QFileInfo(row.path).fileName())
                         .arg(row.request.width())
                         .arg(row.request.height())
                         .toStdString());
        // A new counter per row makes the count start at zero.
        DecodeCounter counter;
        const RVDrawable drawable = loader()->drawable(descriptorOf(row.path), row.request);
        EXPECT_EQ(drawable.image().size(), row.expected);
        EXPECT_EQ(counter.decodes(), row.decodes);
        const QRgb centre = drawable.image().pixel(row.expected.width() / 2, row.expected.height() / 2);
        // The tolerance of 40 absorbs JPEG losses; taking red for blue would give a difference of
        // about 510.
        EXPECT_LT(qAbs(qRed(centre) - qRed(row.colour)) + qAbs(qBlue(centre) - qBlue(row.colour)), 40);
    }
    // size() is the upright size, unrotatedSize() the one stored in the file.
    EXPECT_EQ(loader()->size(descriptorOf(tilted)), QSize(3000, 4000));
    EXPECT_EQ(loader()->unrotatedSize(descriptorOf(tilted)), QSize(4000, 3000));
    EXPECT_EQ(loader()->imageOrientation(descriptorOf(tilted)), RVImageOrientation(6));
}

TEST(RVImageLoaderPixelsTest, ATiffIsNeitherTransposedNorTurnedButItsSizeIs)
{
    RVTestTree tree;
    QImage stored(400, 200, QImage::Format_RGB32);
    stored.fill(qRgb(0, 255, 0));
    // A red band along the left edge marks the stored position, so a turn would move it.
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 40; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    }
    const QString path = photo(tree, QStringLiteral("scan.tif"), encoded(stored, "tiff"), 6);
    // The box is used as given: 400x200 fits into 200x400 as 200x100. With a transposed box the
    // image would have come out at 400x200.
    const QImage image = loader()->bitmap(descriptorOf(path), QSize(200, 400));
    EXPECT_EQ(image.size(), QSize(200, 100));
    // The band shrinks from 40 to 20 columns, so column 5 lies well inside it, and the exact
    // colour can be expected.
    EXPECT_EQ(image.pixel(5, 50), qRgb(255, 0, 0));
    // The reported size follows the orientation tag although the pixels do not.
    EXPECT_EQ(loader()->size(descriptorOf(path)), QSize(200, 400));
    EXPECT_EQ(loader()->unrotatedSize(descriptorOf(path)), QSize(400, 200));
}

TEST(RVImageLoaderPixelsTest, TheThumbnailOfARealPhotoServesSmallRequests)
{
    const RVMediaDescriptor photo = descriptorOf(RVTestEnvironment::photoPath(QStringLiteral("gps/DSCN0010.jpg")));
    // Counts across both loads: none while the thumbnail is used, one after it is switched off.
    DecodeCounter counter;
    EXPECT_EQ(loader()->bitmap(photo, QSize(160, 160)).size(), QSize(160, 120));
    EXPECT_EQ(counter.decodes(), 0);
    RVImageLoader *mutableLoader = RVImageLoader::instance();
    mutableLoader->setFlag(RVImageLoader::UseExifThumbnail, false);
    EXPECT_EQ(loader()->bitmap(photo, QSize(160, 160)).size(), QSize(160, 120));
    // Restores the flag for the tests that follow. The check before it is an EXPECT, which does
    // not leave the test, so this line is reached even if it fails.
    mutableLoader->setFlag(RVImageLoader::UseExifThumbnail, true);
    EXPECT_EQ(counter.decodes(), 1);
}

TEST(RVImageLoaderPixelsTest, AnSvgIsAVectorDrawableWithAlphaRecorded)
{
    RVTestTree tree;
    const QString path = tree.write(QStringLiteral("shape.svg"),
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='40' "
                                    "height='20'><rect width='20' height='20' fill='red'/></svg>");
    const RVDrawable drawable = loader()->drawable(descriptorOf(path), QSize(80, 80));
    EXPECT_TRUE(drawable.isVector());
    EXPECT_FALSE(drawable.isNull());
    // Loading the drawable above is what records the alpha channel, so the metadata must be
    // fetched after it. The rectangle covers only the left half of the picture.
    const QSharedPointer<const RVMetaData> cached = loader()->metaData(descriptorOf(path));
    EXPECT_TRUE(cached->alphaChannelCached());
    EXPECT_TRUE(cached->hasAlphaChannel());
}

// All sixteen photos show one picture upright once their "Generic RGB" profile is
// converted; a wrong turn differs several times more.
TEST(RVImageLoaderPixelsTest, EveryOrientationComesOutUprightAndAlike)
{
    for (const QString &kind : {QStringLiteral("landscape"), QStringLiteral("portrait")}) {
        const QSize small = kind == QLatin1String("landscape") ? QSize(40, 30) : QSize(30, 40);
        // A size of -1x-1 sets no box, so the photo comes in its full size.
        const auto load = [&](int theOrientation) {
            return loader()->bitmap(descriptorOf(RVTestEnvironment::photoPath(
                                        QStringLiteral("orientation/%1_%2.jpg").arg(kind).arg(theOrientation))),
                                    QSize(-1, -1));
        };
        const QImage upright = reduced(load(1), small);
        // Mirroring both ways is a half turn. Its difference serves as the yardstick for a wrong
        // result on this very picture.
        const double wrong = meanDifference(upright, reduced(load(1).mirrored(true, true), small));
        for (int orientation = 2; orientation <= 8; ++orientation) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(kind).arg(orientation).toStdString());
            const QImage image = load(orientation);
            // A missing quarter turn already shows in the shape, so it is caught before the pixels
            // are compared.
            ASSERT_EQ(image.size().width() > image.size().height(), kind == QLatin1String("landscape"));
            const double difference = meanDifference(upright, reduced(image, small));
            // Two limits: the difference has to be small in itself and also less than a third of
            // that of the half turn.
            EXPECT_LT(difference, 2.5);
            EXPECT_GT(wrong, 3 * difference);
        }
    }
}

TEST(RVImageLoaderPixelsTest, TiffsAreNotTurnedAndTheirProfileIsConverted)
{
    const QString path = RVTestEnvironment::photoPath(QStringLiteral("tiff/DudleyLeavittUtah.tiff"));
    const QByteArray icc = loader()->copyMetaData(descriptorOf(path)).iccData();
    ASSERT_FALSE(icc.isEmpty());
    QImageReader reader(path);
    // The reference has to be the pixels as stored, so the reader must not apply the orientation.
    reader.setAutoTransform(false);
    const QImage raw = reader.read();
    const QImage loaded = loader()->bitmap(descriptorOf(path), QSize(-1, -1));
    ASSERT_EQ(loaded.size(), raw.size());
    bool ok = false;
    // The loader is expected to give the same pixels as converting the raw image with the embedded
    // profile by hand.
    const QImage expected = RVColorProfileConverter::instance()->convert(raw, icc, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(loaded, expected);
    // Makes sure the profile changes this picture at all; otherwise the equality above would also
    // hold without a conversion.
    EXPECT_NE(loaded, raw);
    const QString other = RVTestEnvironment::photoPath(QStringLiteral("tiff/Arbitro.tiff"));
    QImageReader otherReader(other);
    EXPECT_EQ(loader()->bitmap(descriptorOf(other), QSize(-1, -1)).size(), otherReader.size());
}

TEST(RVImageLoaderPixelsTest, BrokenPhotosGiveAnImageOrNothingInBoundedTime)
{
    // Declared first so that it is in force during all the loads below.
    RVTestWatchdog watchdog(120);
    QStringList paths = QDir(RVTestEnvironment::photoPath(QStringLiteral("invalid"))).entryList(QDir::Files);
    // entryList() returns bare names, so each gets its directory back.
    for (QString &path : paths)
        path = RVTestEnvironment::photoPath(QStringLiteral("invalid/") + path);
    paths.append(RVTestEnvironment::photoPath(QStringLiteral("corrupted.jpg")));
    RVMessageCapture quiet;
    for (const QString &path : paths) {
        for (const QSize &size : {QSize(-1, -1), QSize(160, 160), QSize(300, 100)}) {
            const RVDrawable drawable = loader()->drawable(descriptorOf(path), size);
            // A null drawable is an accepted outcome for a broken photo. The size is checked only
            // if there is an image and a real box was requested, and one side within the box is
            // enough.
            if (!drawable.isNull() && size.width() > 0) {
                EXPECT_TRUE(drawable.image().width() <= size.width() || drawable.image().height() <= size.height());
            }
        }
    }
}

// A stereo view whose first decode failed is decoded again as the same view; the retry
// that helped leaves caching off.
TEST(RVImageLoaderPixelsTest, TheRetryDecodesTheSameStereoView)
{
    RVTestTree tree;
    // The two views are plain blue and plain red, so the colour of the result names the view that
    // was decoded.
    const QString path = tree.write(QStringLiteral("pair.jps"),
                                    RVStereoFixtures::jps(RVStereoFixtures::filled({200, 200}, Qt::blue),
                                                          RVStereoFixtures::filled({200, 200}, Qt::red)));
    RVColorProfileConverter *converter = RVColorProfileConverter::instance();
    // Sets a known starting state, as the converter is shared and an earlier load may have left
    // caching off.
    converter->allowCaching();
    QImage image;
    {
        // The counter and the capture live only in this block, so the later load of the broken
        // file does not run under them.
        DecodeCounter counter(2);
        RVMessageCapture capture;
        image = loader()->bitmap(descriptorOf(path, 2), QSize(-1, -1));
        // Both attempts must ask for view 2; a retry that fell back to another view would show
        // here and in the centre colour. Only the first attempt may report a failure.
        EXPECT_EQ(counter.variants(), QList<int>({2, 2}));
        EXPECT_EQ(capture.count(QStringLiteral(" could not decode \"%1\"").arg(path)), 1);
    }
    ASSERT_EQ(image.size(), QSize(200, 200));
    const QColor centre = image.pixelColor(100, 100);
    EXPECT_LT(centre.red(), 30);
    EXPECT_GT(centre.blue(), 220);
    EXPECT_FALSE(converter->isCacheAllowed());
    // Switched on again so that the next check starts from caching allowed.
    converter->allowCaching();

    // When the retry fails too, caching is on again.
    RVMessageCapture capture;
    EXPECT_TRUE(
        loader()->drawable(descriptorOf(tree.write(QStringLiteral("broken.jpg"), "no jpeg")), QSize(10, 10)).isNull());
    EXPECT_TRUE(converter->isCacheAllowed());
}

// Stills as the media loader interface hands them on.
TEST(RVImageLoaderPixelsTest, StillsThroughTheMediaLoaderInterface)
{
    // Called through the abstract type, so the checks cover what a caller sees who does not know
    // which loader is behind it.
    const RVMediaLoaderAbstract *media = RVMediaLoader::instance();
    const auto photo = [](int theOrientation) {
        return descriptorOf(
            RVTestEnvironment::photoPath(QStringLiteral("orientation/landscape_%1.jpg").arg(theOrientation)));
    };
    EXPECT_EQ(media->imageOrientation(photo(6)), RVImageOrientation(6));
    // Stored as 450x600 and shown as 600x450, so a box of 300x300 gives 300x225.
    EXPECT_EQ(media->unrotatedSize(photo(8)), QSize(450, 600));
    EXPECT_EQ(media->size(photo(8)), QSize(600, 450));
    EXPECT_EQ(media->bitmap(photo(8), QSize(300, 300)).size(), QSize(300, 225));
}

TEST(RVImageLoaderPixelsTest, RecordingDateFallsBackToTheFileTime)
{
    RVTestTree tree;
    const QString bare = tree.write(QStringLiteral("bare.png"), encoded(filled({4, 4}, 0xFF000000u), "png"));
    const QDateTime made = loader()->recordingDate(descriptorOf(bare));
    ASSERT_TRUE(made.isValid());
    // The PNG has no recording date and was written a moment ago, so its file time must be close
    // to now; the minute allows for a slow machine.
    EXPECT_LE(qAbs(made.secsTo(QDateTime::currentDateTime())), 60);
    const QString camera = RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
    EXPECT_EQ(loader()->recordingDate(descriptorOf(camera)), QDateTime(QDate(2008, 5, 30), QTime(15, 56, 1)));
}

TEST(RVImageLoaderConcurrencyTest, ThreadsLoadWhileTheCacheIsCleared)
{
    RVTestWatchdog watchdog(300);
    RVTestTree tree;
    QStringList paths;
    for (const QString &name : {QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                                QStringLiteral("orientation/landscape_6.jpg"), QStringLiteral("gps/DSCN0010.jpg"),
                                QStringLiteral("tiff/Arbitro.tiff"), QStringLiteral("xmp/BlueSquare.jpg")})
        paths.append(RVTestEnvironment::photoPath(name));
    paths.append(tree.write(QStringLiteral("shape.svg"),
                            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'><rect width='20' "
                            "height='20' fill='red'/></svg>"));
    paths.append(tree.write(QStringLiteral("pair.jps"),
                            RVStereoFixtures::jps(RVStereoFixtures::filled({100, 100}, Qt::blue),
                                                  RVStereoFixtures::filled({100, 100}, Qt::red))));
    // The expected sizes are computed before any thread starts. After that the table is only read,
    // through value(), which never inserts, so the threads need no lock for it.
    QHash<QString, QSize> expected;
    for (const QString &path : paths)
        expected.insert(path, loader()->drawable(descriptorOf(path), QSize(120, 120)).image().size());
    std::atomic<bool> done {false};
    std::atomic<int> wrong {0};
    std::thread clearer([&] {
        while (!done) {
            // Drops the entries one by one and then the whole cache, so both ways of clearing run
            // against the loads.
            for (const QString &path : paths)
                loader()->invalidateMetaData(descriptorOf(path));
            RVImageLoader::clearMetaDataCache();
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it while the threads run; the
        // other variables outlive the threads.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2 * paths.size(); ++i) {
                // Each thread starts at another photo and goes through the list twice: thread 3
                // begins with index 3 and, with eight paths, wraps round to 0 after index 7.
                const QString &path = paths.at((t + i) % paths.size());
                if (loader()->drawable(descriptorOf(path), QSize(120, 120)).image().size() != expected.value(path))
                    ++wrong;
                loader()->size(descriptorOf(path));
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // The order matters: the flag is set only after the workers have finished, so the cache is
    // cleared throughout their work, and before joining the clearer, which would otherwise loop
    // for ever.
    done = true;
    clearer.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
