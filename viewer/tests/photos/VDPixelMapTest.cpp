/*
 * Tests how a pixel map decodes, caches, derives and drops scaled images. In most tests a counting
 * decoder takes the place of reading a file, so a test can dictate the result of a decode and see
 * which boxes were requested; one test loads the real photos instead. The threaded tests stop
 * decodes at a DecodeGate, act on the map from another thread and then release them, which forces
 * the overlap instead of leaving it to timing. The decoder and the cache clearer apply to maps
 * without being passed to them, so both have to be gone when a test ends.
 */
#include "viewer/photos/VDPixelMap.h"

#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QDir>
#include <QSignalSpy>

#include <chrono>
#include <condition_variable>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <new>
#include <thread>

using VDPhotoFixtures::absentFile;
using VDPhotoFixtures::CountingDecoder;
using namespace std::chrono_literals;

namespace {

class VDPixelMapTest : public ::testing::Test
{
protected:
    void SetUp() override { VDPhotoFixtures::startUp(); }
};

TEST_F(VDPixelMapTest, FitsIntoExactlyOneSide)
{
    VDPixelMap map;
    struct Case
    {
        QSize image;
        QSize box;
        bool fits;
    };
    // One side has to match exactly and the other must not be larger. 180x144 fits 200x144 by its
    // height, 200x170 sticks out of 200x160, and 190x150 is small enough for that box but matches
    // neither side.
    const Case cases[] = {
        {QSize(180, 144), QSize(200, 144), true},  {QSize(200, 150), QSize(200, 160), true},
        {QSize(200, 170), QSize(200, 160), false}, {QSize(190, 150), QSize(200, 160), false},
        {QSize(100, 160), QSize(200, 160), true},  {QSize(0, 0), QSize(0, 0), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(map.fitsInto(c.image, c.box), c.fits) << c.image.width() << "x" << c.image.height();
}

TEST_F(VDPixelMapTest, StandardSizeIndexes)
{
    // An index below the table or just past its end gives 0x0 instead of reading outside the list.
    EXPECT_EQ(VDPixelMap::intToStandardSize(-1), QSize(0, 0));
    EXPECT_EQ(VDPixelMap::intToStandardSize(VDPixelMap::globalStandardSizes.size()), QSize(0, 0));
    EXPECT_EQ(VDPixelMap::intToStandardSize(2), QSize(925, 694));
}

// A cached copy that fits is served as it is; a smaller box is derived from the narrowest
// copy that is large enough, never by decoding again.
TEST_F(VDPixelMapTest, ServesAndDerivesWithoutDecoding)
{
    // With a 4:3 source the heights below follow from the widths: 612 gives 459, 455 gives 341 and
    // 111 gives 83, the fraction being dropped.
    CountingDecoder decoder(QSize(1000, 750));
    VDPixelMap map;
    map.setPixmap(absentFile());
    QSignalSpy reports(&map, &VDPixelMap::memoryConsumptionChanged);

    const QImage big = map.pixmap(QSize(612, 459));
    EXPECT_EQ(big.size(), QSize(612, 459));
    EXPECT_EQ(decoder.calls(), 1);
    EXPECT_EQ(decoder.boxes().value(0), QSize(612, 459));
    ASSERT_EQ(reports.count(), 1);
    // Four bytes per pixel: 612 * 459 * 4 = 1123632.
    EXPECT_EQ(reports.at(0).at(0).toInt(), 612 * 459 * 4);

    // Scaled down from the 612x459 copy and cached as 455x341. The next box, 455x400, is served by
    // that same image, since its width matches and 341 is below 400.
    map.pixmap(QSize(455, 342));
    EXPECT_EQ(map.pixmap(QSize(455, 400)).size(), QSize(455, 341)); // fits in one side
    const QImage small = map.pixmap(QSize(111, 84));
    EXPECT_EQ(small.size(), QSize(111, 83));
    EXPECT_EQ(decoder.calls(), 1);
    // Three images are held, not four, because the 455x400 request added none: 445276 pixels, or
    // 1781104 bytes.
    EXPECT_EQ(map.currentMemoryConsumptionInByte(), unsigned((612 * 459 + 455 * 341 + 111 * 83) * 4));

    // The full size is a decode of its own.
    EXPECT_EQ(map.getOriginalPixmap().size(), QSize(1000, 750));
    EXPECT_EQ(decoder.calls(), 2);
    // The second request finds the full image cached, so the count stays at 2.
    EXPECT_EQ(map.getOriginalPixmap().size(), QSize(1000, 750));
    EXPECT_EQ(decoder.calls(), 2);
}

// Null decodes halve the box while both sides stay above 256, then the map turns defective
// and never decodes again; every served box counts as present, so views stop asking.
TEST_F(VDPixelMapTest, FailedDecodesHalveThenTurnDefective)
{
    CountingDecoder decoder;
    decoder.answer = [](const QFileInfo &, const QSize &) { return QImage(); };
    VDPixelMap map;
    map.setPixmap(absentFile());

    // 1000x750 fails and is halved to 500x375. Another halving would bring both sides below 256,
    // so the map gives up after two decodes.
    const QImage answer = map.pixmap(QSize(1000, 750));
    EXPECT_EQ(decoder.boxes(), (QList<QSize> {QSize(1000, 750), QSize(500, 375)}));
    EXPECT_TRUE(map.isDefect());
    EXPECT_EQ(answer.size(), QSize(200, 200));
    EXPECT_EQ(answer.format(), QImage::Format_ARGB32);
    EXPECT_EQ(answer, VDPixelMap::brokenPlaceholder());

    EXPECT_EQ(map.pixmap(QSize(111, 84)), VDPixelMap::brokenPlaceholder());
    EXPECT_EQ(map.getOriginalPixmap(), VDPixelMap::brokenPlaceholder());
    EXPECT_FALSE(map.containsAlpha());
    EXPECT_TRUE(map.sizeIsAlreadyPresent(QSize(1000, 750)));
    EXPECT_EQ(decoder.calls(), 2);

    // A real image makes the map normal again.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    map.setPixmap(image);
    EXPECT_FALSE(map.isDefect());
    EXPECT_EQ(map.getOriginalPixmap(), image);
}

// Whatever the decoder delivered, the box asked for is present afterwards.
TEST_F(VDPixelMapTest, EveryServedBoxIsPresentAfterwards)
{
    const QSize box(220, 166);
    struct Case
    {
        const char *name;
        std::function<QImage(const QFileInfo &, const QSize &)> answer;
    };
    const auto plain = [](const QSize &theSize) {
        QImage image(theSize, QImage::Format_RGB32);
        image.fill(Qt::green);
        return image;
    };
    // A case without an answer function gets the decoder's own image, fitted to the box.
    const Case cases[] = {
        {"normal", nullptr},
        {"halved",
         [plain](const QFileInfo &, const QSize &theBox) { return theBox.width() > 600 ? QImage() : plain(theBox); }},
        {"tiny source", [plain](const QFileInfo &, const QSize &) { return plain(QSize(50, 40)); }},
        {"defective", [](const QFileInfo &, const QSize &) { return QImage(); }},
    };
    for (const Case &c : cases) {
        CountingDecoder decoder;
        decoder.answer = c.answer;
        VDPixelMap map;
        map.setPixmap(absentFile());
        // Only the halved case needs a box wider than 600: its first decode fails, and the retry
        // at half the size delivers an image smaller than the box that was asked for.
        const QSize asked = QString::fromLatin1(c.name) == QLatin1String("halved") ? QSize(925, 694) : box;
        EXPECT_FALSE(map.sizeIsAlreadyPresent(asked)) << c.name;
        map.pixmap(asked);
        EXPECT_TRUE(map.sizeIsAlreadyPresent(asked)) << c.name;
        // Presence cannot rest on fitsInto() alone: the tiny source stays at 50x40 and matches no
        // side of 220x166, yet asking again must not decode again.
        const int calls = decoder.calls();
        map.pixmap(asked);
        EXPECT_EQ(decoder.calls(), calls) << c.name;
    }
}

TEST_F(VDPixelMapTest, ClearCacheByLevel)
{
    CountingDecoder decoder;
    VDPixelMap map;
    map.setPixmap(absentFile());
    QSignalSpy reports(&map, &VDPixelMap::memoryConsumptionChanged);

    // An empty map has nothing to drop, which gives 0 and no signal.
    EXPECT_EQ(map.clearCache(0), 0);
    EXPECT_EQ(reports.count(), 0);

    // Counts the bytes of an image as delivered, not of the box: a 4:3 image cannot fill 300x100.
    const auto bytes = [](const QImage &theImage) { return theImage.width() * theImage.height() * 4; };
    const QImage second = map.pixmap(QSize(925, 694));
    const QImage fourth = map.pixmap(QSize(455, 342));
    const QImage odd = map.pixmap(QSize(300, 100)); // of no standard size
    map.getOriginalPixmap();
    // Forgets the reports from filling the cache, so that the counts below belong to clearCache()
    // alone.
    reports.clear();

    // Level 0 drops just the full image and returns the change as a negative number, here
    // -3000000, without sending a signal.
    EXPECT_EQ(map.clearCache(0), -1000 * 750 * 4);
    EXPECT_EQ(reports.count(), 0);
    // Level 2 drops the copy at standard size 2, 925x694, and the one of no standard size, while
    // the smaller 455x341 image stays. Here the returned change is signalled as well.
    const int dropped = -(bytes(second) + bytes(odd));
    EXPECT_EQ(map.clearCache(2), dropped);
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).toInt(), dropped);
    EXPECT_TRUE(map.sizeIsAlreadyPresent(QSize(455, 342)));
    EXPECT_FALSE(map.sizeIsAlreadyPresent(QSize(925, 694)));
    EXPECT_FALSE(map.sizeIsAlreadyPresent(QSize(300, 100)));
    EXPECT_EQ(map.currentMemoryConsumptionInByte(), unsigned(bytes(fourth)));
}

TEST_F(VDPixelMapTest, ClearAllKeepsTheOldFigureUntilRecomputed)
{
    CountingDecoder decoder;
    VDPixelMap map;
    map.setPixmap(absentFile());
    map.pixmap(QSize(455, 342));
    map.clearAll();
    // The images are gone but the remembered figure is not. Whoever needs the true value after
    // clearAll() has to call updateMemoryConsumptionInByte(), which counts again.
    EXPECT_EQ(map.currentMemoryConsumptionInByte(), unsigned(455 * 341 * 4));
    EXPECT_EQ(map.updateMemoryConsumptionInByte(), 0u);
}

TEST_F(VDPixelMapTest, AssignmentTakesTheFullImageOnlyAndSortsFirst)
{
    CountingDecoder decoder;
    VDPixelMap source;
    source.setPixmap(absentFile());
    source.getOriginalPixmap();
    source.pixmap(QSize(455, 342));
    source.myRotationAngle = 180;

    VDPixelMap target;
    QSignalSpy reports(&target, &VDPixelMap::memoryConsumptionChanged);
    // Assignment takes over file, angle and full image but leaves the scaled copies behind,
    // whereas the copy constructor at the end of the test brings them along.
    target = source;
    // An access time of -1 puts the target before a map that has been used, whatever the source's
    // own time is.
    EXPECT_EQ(target.lastAccesTime(), -1);
    EXPECT_TRUE(VDPixelMap::accessTimeOneLesserThanAccesTimeTo(&target, &source));
    EXPECT_EQ(target.myRotationAngle, 180);
    EXPECT_EQ(target.fileInfo().absoluteFilePath(), absentFile().absoluteFilePath());
    EXPECT_FALSE(target.sizeIsAlreadyPresent(QSize(455, 342)));
    ASSERT_EQ(reports.count(), 1);
    EXPECT_EQ(reports.at(0).at(0).toInt(), 1000 * 750 * 4);

    VDPixelMap copy(source);
    EXPECT_TRUE(copy.sizeIsAlreadyPresent(QSize(455, 342)));
}

// An angle of 90 turns a landscape file into portrait images, thumbnails included: the
// decoder gets the box with its sides swapped.
TEST_F(VDPixelMapTest, RotationAngleTurnsEveryDecode)
{
    CountingDecoder decoder(QSize(1000, 750));
    VDPixelMap map;
    map.setPixmap(absentFile());
    map.myRotationAngle = 90;

    // The decoder fits 1000x750 into the swapped box as 166x124, which the turn makes 124x166.
    // Without the swap, 220x165 would turn into 165x220 and stick out of the 166 high box.
    const QImage thumbnail = map.pixmap(QSize(220, 166));
    EXPECT_EQ(decoder.boxes().value(0), QSize(166, 220));
    EXPECT_EQ(thumbnail.size(), QSize(124, 166));
    EXPECT_EQ(map.getOriginalPixmap().size(), QSize(750, 1000));
}

// The real photos: upright and alike at a grid size and at full size; the damaged ones give
// an image or the placeholder in bounded time.
TEST_F(VDPixelMapTest, EveryTestPhotoLoads)
{
    const QDir photos(RVTestEnvironment::photoPath());
    QStringList files;
    // The listing does not descend into subfolders, so a new folder of photos is covered only once
    // it is named here.
    for (const QString &folder : {QString(), QStringLiteral("orientation"), QStringLiteral("gps"),
                                  QStringLiteral("invalid"), QStringLiteral("tiff"), QStringLiteral("xmp")}) {
        for (const QFileInfo &file : QDir(photos.filePath(folder)).entryInfoList(QDir::Files))
            if (file.suffix() != QLatin1String("md"))
                files.append(file.absoluteFilePath());
    }
    const QSize grid(220, 166);
    for (const QString &path : qAsConst(files)) {
        RVCpuTimer timer;
        timer.start();
        VDPixelMap map;
        map.setPixmap(QFileInfo(path));
        const QImage thumbnail = map.pixmap(grid);
        const QImage full = map.getOriginalPixmap();
        EXPECT_LT(timer.elapsed(), 20000) << qPrintable(path);
        ASSERT_FALSE(thumbnail.isNull()) << qPrintable(path);
        ASSERT_FALSE(full.isNull()) << qPrintable(path);
        const bool damaged = path.contains(QLatin1String("/invalid/")) || path.endsWith(QLatin1String("corrupted.jpg"));
        if (!damaged) {
            EXPECT_FALSE(map.isDefect()) << qPrintable(path);
        }
        // The placeholder is 200x200 and shares no side with 220x166, so the check of the size
        // applies to real images only.
        if (!map.isDefect()) {
            EXPECT_TRUE(map.fitsInto(thumbnail.size(), grid)) << qPrintable(path);
        }
        if (map.isDefect()) {
            // A defective map never reads its file again.
            map.setPath(QStringLiteral("/nonexistent-photo-folder/gone.jpg"));
            EXPECT_EQ(map.pixmap(grid), VDPixelMap::brokenPlaceholder());
        }
    }

    // The sixteen orientation photos come out upright and alike.
    QImage reference;
    for (const QString &path : qAsConst(files)) {
        if (!path.contains(QLatin1String("/orientation/")))
            continue;
        VDPixelMap map;
        map.setPixmap(QFileInfo(path));
        const QImage thumbnail = map.pixmap(QSize(111, 84)).convertToFormat(QImage::Format_RGB32);
        const bool portrait = path.contains(QLatin1String("portrait"));
        EXPECT_EQ(thumbnail.height() > thumbnail.width(), portrait) << qPrintable(path);
        // Portrait photos are checked for their orientation only. The first landscape one becomes
        // the reference for those after it.
        if (portrait)
            continue;
        if (reference.isNull()) {
            reference = thumbnail;
            continue;
        }
        ASSERT_EQ(thumbnail.size(), reference.size()) << qPrintable(path);
        // Alike: the mean difference per channel stays small (JPEG noise only).
        qint64 difference = 0;
        for (int y = 0; y < thumbnail.height(); ++y)
            for (int x = 0; x < thumbnail.width(); ++x) {
                const QRgb a = thumbnail.pixel(x, y);
                const QRgb b = reference.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        // The sum covers three channels per pixel and the division truncates: for 100x75 pixels,
        // 22500 samples, a sum of 449999 still gives 19 and passes.
        EXPECT_LT(difference / (3 * thumbnail.width() * thumbnail.height()), 20) << qPrintable(path);
    }
}

// An exception during a decode in the GUI thread empties the caches there, with saving,
// and retries once; a second exception makes the map defective.
TEST_F(VDPixelMapTest, ExceptionsEmptyCachesAndRetryOnce)
{
    int clears = 0;
    bool maySave = false;
    // The clearer is static and captures two locals by reference, so it must not outlive them. The
    // checks up to its removal are EXPECTs, because a fatal one would return early and leave it
    // installed.
    VDPixelMap::setCacheClearer([&](bool theMaySave) {
        ++clears;
        maySave = theMaySave;
    });
    {
        CountingDecoder decoder;
        decoder.answer = [&decoder](const QFileInfo &, const QSize &theBox) -> QImage {
            // The count already includes the running call, so 1 is the first decode: it throws,
            // and the retry gets an image.
            if (decoder.calls() == 1)
                throw std::bad_alloc();
            return decoder.fitted(theBox);
        };
        VDPixelMap map;
        map.setPixmap(absentFile());
        EXPECT_EQ(map.pixmap(QSize(220, 166)).size(), QSize(220, 165));
        EXPECT_FALSE(map.isDefect());
        EXPECT_EQ(clears, 1);
        EXPECT_TRUE(maySave);
    }
    {
        CountingDecoder decoder;
        decoder.answer = [](const QFileInfo &, const QSize &) -> QImage { throw std::bad_alloc(); };
        VDPixelMap map;
        map.setPixmap(absentFile());
        EXPECT_EQ(map.pixmap(QSize(220, 166)), VDPixelMap::brokenPlaceholder());
        EXPECT_TRUE(map.isDefect());
        EXPECT_EQ(decoder.calls(), 2);
        // Both tries threw, but the clearer ran only once more, from 1 to 2: it is called between
        // the tries and not after the last one.
        EXPECT_EQ(clears, 2);
    }
    // An empty clearer takes the lambda out before the locals it refers to are gone.
    VDPixelMap::setCacheClearer(VDPixelMap::CacheClearer());
}

TEST_F(VDPixelMapTest, ContainsAlphaOnlyForTransparentPixels)
{
    VDPixelMap map;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::white);
    map.setPixmap(image);
    EXPECT_FALSE(map.containsAlpha());
    // QImage is implicitly shared and setPixel() detaches this copy, so the map sees the change
    // only when it is given the image again. An alpha channel alone does not count; a pixel that
    // is not opaque does.
    image.setPixel(1, 1, qRgba(0, 0, 0, 10));
    map.setPixmap(image);
    EXPECT_TRUE(map.containsAlpha());
}

// Decodes that wait here until opened; counts those that came.
class DecodeGate
{
public:
    /// Waits until opened, or at most theTimeout; answers whether it was opened.
    bool pass(std::chrono::milliseconds theTimeout = 60s)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        // The arrival is counted and announced before the wait, so waitForArrivals() can return
        // while this thread is still held. Both kinds of waiters share one condition variable,
        // hence notify_all().
        ++myArrived;
        myChanged.notify_all();
        // The mutex is released during the wait, so others can arrive or open the gate. The
        // condition is tested first, and an open gate lets the caller through at once.
        return myChanged.wait_for(lock, theTimeout, [this] { return myOpen; });
    }
    bool waitForArrivals(int theCount, std::chrono::milliseconds theTimeout = 60s)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        // Arrivals are never reset, so a count reached earlier satisfies this immediately. A
        // timeout answers false, which lets a test fail instead of hanging.
        return myChanged.wait_for(lock, theTimeout, [&] { return myArrived >= theCount; });
    }
    void open()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // Nothing closes the gate again, so decodes that come later do not wait.
        myOpen = true;
        myChanged.notify_all();
    }

private:
    std::mutex myMutex;
    std::condition_variable myChanged;
    int myArrived = 0;
    bool myOpen = false;
};

QImage filled(const QSize &theSize, Qt::GlobalColor theColor)
{
    // QImage leaves the pixels of a new image uninitialized, so they have to be filled before
    // anyone compares them.
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(theColor);
    return image;
}

// The views ask what is cached while a loading thread decodes: they get their answer at once.
TEST(VDPixelMapThreadTest, QuestionsDoNotWaitForADecode)
{
    VDPhotoFixtures::startUp();
    CountingDecoder decoder;
    DecodeGate gate;
    const QSize small(111, 84);
    const QSize grid(220, 166);
    VDPixelMap map;
    map.setPixmap(absentFile());
    // Decoded before the gated answer is installed, so this call is not held and its 111x83 copy
    // can be served while the next decode waits.
    map.pixmap(small);
    decoder.answer = [&](const QFileInfo &, const QSize &theBox) {
        gate.pass();
        return decoder.fitted(theBox);
    };
    std::thread loader([&] { map.pixmap(grid); });
    ASSERT_TRUE(gate.waitForArrivals(1));
    // Asked from a third thread: if a question did block, this thread would still be free to open
    // the gate.
    auto answers = std::async(std::launch::async,
                              [&] { return std::make_pair(map.sizeIsAlreadyPresent(grid), map.pixmap(small).size()); });
    // Kept in a variable and checked later, because the gate has to be opened and the loader
    // joined whatever the result is.
    const bool answered = answers.wait_for(2s) == std::future_status::ready;
    gate.open();
    loader.join();
    EXPECT_TRUE(answered);
    const auto present = answers.get();
    EXPECT_FALSE(present.first);
    EXPECT_EQ(present.second, QSize(111, 83));
    EXPECT_TRUE(map.sizeIsAlreadyPresent(grid));
    EXPECT_EQ(decoder.calls(), 2);
}

// Two threads decoding one size at once: the first result published is cached and handed
// to both, reported once; the other is dropped.
TEST(VDPixelMapThreadTest, RacingDecodesOfOneSizeKeepOne)
{
    VDPhotoFixtures::startUp();
    CountingDecoder decoder;
    DecodeGate bothIn;
    std::atomic<int> started {0};
    decoder.answer = [&](const QFileInfo &, const QSize &theBox) {
        // fetch_add() returns the old value, so one decode delivers red and the other blue. Equal
        // answers then prove that both threads received the same image.
        const bool first = started.fetch_add(1) == 0;
        // With no time to wait, pass() merely registers the arrival. The next line holds either
        // decode until both are in, so neither can fill the cache before the other has begun.
        bothIn.pass(0ms);
        bothIn.waitForArrivals(2, 30s);
        return filled(decoder.fitted(theBox).size(), first ? Qt::red : Qt::blue);
    };
    VDPixelMap map;
    map.setPixmap(absentFile());
    std::atomic<int> reports {0};
    std::atomic<int> reported {0};
    // Connected directly so that the lambda runs in the thread that emits. A queued call would
    // need an event loop, which this test does not run. The counters are atomic because the
    // emission can come from either thread.
    QObject::connect(
        &map, &VDPixelMap::memoryConsumptionChanged, &map,
        [&](int theDiff) {
            ++reports;
            reported += theDiff;
        },
        Qt::DirectConnection);
    const QSize grid(220, 166);
    QImage answers[2];
    std::thread first([&] { answers[0] = map.pixmap(grid); });
    std::thread second([&] { answers[1] = map.pixmap(grid); });
    first.join();
    second.join();
    EXPECT_EQ(decoder.calls(), 2);
    ASSERT_FALSE(answers[0].isNull());
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], map.pixmap(grid));
    // One image of 220x165 takes 145200 bytes; a second one, counted as well, would double both
    // the sum and the report.
    const int bytes = 220 * 165 * 4;
    EXPECT_EQ(map.updateMemoryConsumptionInByte(), unsigned(bytes));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported, bytes);
}

// A change of images, angle or file while a decode runs: the decode is not kept, and the
// answer comes from the map as it is now.
TEST(VDPixelMapThreadTest, DecodesOvertakenByAChangeAreNotKept)
{
    VDPhotoFixtures::startUp();
    struct Case
    {
        const char *name;
        std::function<void(VDPixelMap &)> change;
        QSize size;
        QRgb color;
        // Decodes in total, the held one included: 1 where the new image answers by itself, 2
        // where the map has to decode again after the change.
        int decodes;
    };
    // The color tells where the answer came from: red is the image set meanwhile, green the other
    // file, and 160, 160, 164 the decoder's own picture.
    const Case cases[] = {
        {"new image", [](VDPixelMap &theMap) { theMap.setPixmap(filled(QSize(1000, 750), Qt::red)); }, QSize(220, 165),
         qRgb(255, 0, 0), 1},
        {"turned", [](VDPixelMap &theMap) { theMap.addRotation(90); }, QSize(124, 166), qRgb(160, 160, 164), 2},
        {"other file", [](VDPixelMap &theMap) { theMap.setPath(absentFile(QStringLiteral("other.jpg")).filePath()); },
         QSize(220, 165), qRgb(0, 255, 0), 2},
    };
    const QSize grid(220, 166);
    for (const Case &c : cases) {
        CountingDecoder decoder;
        DecodeGate gate;
        decoder.answer = [&](const QFileInfo &theFile, const QSize &theBox) {
            // Only the first decode is held; one started after the change goes straight through.
            if (decoder.calls() == 1)
                gate.pass();
            const QImage image = decoder.fitted(theBox);
            return theFile.fileName() == QLatin1String("other.jpg") ? filled(image.size(), Qt::green) : image;
        };
        VDPixelMap map;
        map.setPixmap(absentFile());
        QImage answer;
        std::thread loader([&] { answer = map.pixmap(grid); });
        ASSERT_TRUE(gate.waitForArrivals(1)) << c.name;
        // Run in its own thread, so that a change which waited for the decode would fail the check
        // for two seconds instead of blocking the thread that opens the gate.
        auto changed = std::async(std::launch::async, [&] { c.change(map); });
        const bool changedAtOnce = changed.wait_for(2s) == std::future_status::ready;
        gate.open();
        changed.get();
        loader.join();
        EXPECT_TRUE(changedAtOnce) << c.name;
        EXPECT_EQ(answer.size(), c.size) << c.name;
        EXPECT_EQ(answer.pixel(0, 0), c.color) << c.name;
        EXPECT_EQ(decoder.calls(), c.decodes) << c.name;
        // What was answered is also what is cached: the outdated decode must not turn up at the
        // next request.
        EXPECT_EQ(map.pixmap(grid), answer) << c.name;
    }
}

} // namespace
