/*
 * Checks the converter's threaded turns, cuts and effects: their pixels and format, the order of
 * signals, cancelling and self-deletion. A test sets a photo, starts a job and usually calls
 * finish(), which joins the thread and then delivers its queued events, before it looks at
 * getPhoto(). Where the moment of a cancel matters, an RVTestGate holds the worker; where
 * ownership matters, a QPointer tells whether the converter has deleted itself.
 */
#include "imageprocessing/converter/RVPhotoConverter.h"

#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Waits for the thread, then delivers what it queued (progress, the end, deleteLater). The
// tests keep their converters on the heap: the worker thread touches its converter after the
// last ordering that ThreadSanitizer sees.
void finish(RVPhotoConverter &theConverter)
{
    // A failed ASSERT leaves only this function, so the calling test goes on after it.
    ASSERT_TRUE(theConverter.wait(60000));
    QCoreApplication::processEvents();
    // processEvents() does not carry out a deleteLater() here, so the deferred deletes are sent
    // explicitly; nullptr means for every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(RVPhotoConverterTest, TurnsAndCuts)
{
    const auto converter = std::make_unique<RVPhotoConverter>();
    EXPECT_TRUE(converter->getPhoto().isNull());
    const QImage source = rvTestPicture(40, 30);
    converter->setPhoto(source, QStringLiteral("/photos/a.jpg"));
    converter->rotateByDegreesThreaded(90);
    finish(*converter);
    const QImage turned = converter->getPhoto();
    ASSERT_EQ(turned.size(), QSize(30, 40));
    // Clockwise: the top left corner goes to the top right.
    EXPECT_EQ(turned.pixel(29, 0), source.pixel(0, 0));
    // A source pixel (x, y) lands at (29 - y, x), so the bottom right corner (39, 29) comes to (0,
    // 39).
    EXPECT_EQ(turned.pixel(0, 39), source.pixel(39, 29));

    // A turn by 0 gives the source, not the turned picture: a job starts from the photo that was
    // set, not from the last result. The cuts below rely on this too.
    converter->rotateByDegreesThreaded(0);
    finish(*converter);
    EXPECT_EQ(converter->getPhoto(), source);

    converter->cutThreaded(QRect(10, 10, 20, 20));
    finish(*converter);
    EXPECT_EQ(converter->getPhoto(), source.copy(10, 10, 20, 20));
    // Past the right and the bottom edge the pixels are zero.
    converter->cutThreaded(QRect(30, 20, 20, 20));
    finish(*converter);
    const QImage cut = converter->getPhoto();
    // The source is 40 x 30, so from (30, 20) only 10 columns and 10 rows exist. Pixel (9, 9) is
    // the source's last one; column 10 and row 10 already lie outside.
    ASSERT_EQ(cut.size(), QSize(20, 20));
    EXPECT_EQ(cut.pixel(9, 9), source.pixel(39, 29));
    EXPECT_EQ(cut.pixel(10, 0), 0u);
    EXPECT_EQ(cut.pixel(0, 10), 0u);

    // A job on a null photo must still end, and its result stays null.
    converter->setPhoto(QImage(), QString());
    converter->rotateByDegreesThreaded(90);
    finish(*converter);
    EXPECT_TRUE(converter->getPhoto().isNull());
}

TEST(RVPhotoConverterTest, EffectResultsAreARGB32AndProgressGoesOutInPairs)
{
    const auto converter = std::make_unique<RVPhotoConverter>();
    // The input is deliberately not ARGB32, so the format checked below cannot simply be that of
    // the source.
    converter->setPhoto(rvTestPicture(40, 30).convertToFormat(QImage::Format_RGB888), QString());
    QSignalSpy progress(converter.get(), &RVPhotoConverter::progress);
    QSignalSpy names(converter.get(), &RVPhotoConverter::processName);
    // Both lambdas append to one list, which shows how the two signals alternate; each spy sees
    // only its own signal.
    QStringList order;
    QObject::connect(converter.get(), &RVPhotoConverter::progress, [&] { order << QStringLiteral("progress"); });
    QObject::connect(converter.get(), &RVPhotoConverter::processName, [&] { order << QStringLiteral("name"); });
    converter->applyImageProcessorThreaded(QSharedPointer<RVImageProcessor>(new RVImageProcessorBlackWhite));
    finish(*converter);
    EXPECT_EQ(converter->getPhoto().format(), QImage::Format_ARGB32);
    EXPECT_EQ(converter->getPhoto().size(), QSize(40, 30));
    // At least two, because the second report is read below.
    ASSERT_GE(progress.count(), 2);
    ASSERT_EQ(names.count(), progress.count());
    for (int i = 0; i < order.size(); ++i)
        EXPECT_EQ(order.at(i), i % 2 == 0 ? QStringLiteral("progress") : QStringLiteral("name"));
    EXPECT_EQ(names.at(0).at(0).toString(), QStringLiteral("Tontrennung"));
    // The step text of a report is that of the report before, without "/Image/".
    const QString step = names.at(1).at(1).toString();
    EXPECT_FALSE(step.isEmpty());
    EXPECT_FALSE(step.contains(QStringLiteral("/Image/")));
}

TEST(RVPhotoConverterTest, ACancelDuringAnImageMagickEffectGivesNull)
{
    const auto converter = std::make_unique<RVPhotoConverter>();
    converter->setPhoto(rvTestPicture(600, 600), QString());
    // Built on a null image: the 50 x 40 result at the end can only come from the photo the
    // converter hands over.
    QSharedPointer<RVImageProcessor> processor(new RVTestSwirl(QImage()));
    // The first report holds ImageMagick until the cancel is made.
    const RVTestGate gate;
    // The direct connection runs hold() in the thread that reports progress and so blocks the
    // worker; a queued one would run in the test thread and stop nothing there.
    const QMetaObject::Connection holding = QObject::connect(
        processor.data(), &RVImageProcessor::progress, processor.data(), [gate] { gate.hold(); }, Qt::DirectConnection);
    converter->applyImageProcessorThreaded(processor);
    gate.waitUntilReached();
    // The cancel has to fall between waitUntilReached() and release(). Earlier, the effect might
    // not have begun; after the release, it might already be done.
    converter->cancel();
    gate.release();
    finish(*converter);
    EXPECT_TRUE(converter->isFinished());
    EXPECT_TRUE(converter->getPhoto().isNull());
    QObject::disconnect(holding);

    // The processor runs normally again->
    const auto again = std::make_unique<RVPhotoConverter>();
    again->setPhoto(rvTestPicture(50, 40), QString());
    again->applyImageProcessorThreaded(processor);
    finish(*again);
    EXPECT_EQ(again->getPhoto().size(), QSize(50, 40));
}

TEST(RVPhotoConverterTest, TurnsAndCutsIgnoreACancel)
{
    const auto converter = std::make_unique<RVPhotoConverter>();
    converter->setPhoto(rvTestPicture(40, 30), QString());
    converter->rotateByDegreesThreaded(90);
    // The job may not have begun, be running or be over at this point; the full 30 x 40 result is
    // expected in each case.
    converter->cancel();
    finish(*converter);
    EXPECT_EQ(converter->getPhoto().size(), QSize(30, 40));
}

TEST(RVPhotoConverterTest, AutoDestroyBeforeAndAfterTheEnd)
{
    QPointer<RVPhotoConverter> early = new RVPhotoConverter;
    early->setPhoto(rvTestPicture(4, 4), QString());
    early->setAutoDestroy(true);
    early->cutThreaded(QRect(0, 0, 2, 2));
    // qWaitFor() runs the event loop and the deferred deletes, so the converter can vanish while
    // the test waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return early.isNull(); }, 60000));

    QPointer<RVPhotoConverter> late = new RVPhotoConverter;
    late->setPhoto(rvTestPicture(4, 4), QString());
    late->cutThreaded(QRect(0, 0, 2, 2));
    finish(*late);
    // finish() has already delivered the end, so the flag comes too late to trigger a deletion and
    // the test must delete the converter itself.
    late->setAutoDestroy(true);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(late.isNull());
    delete late;
}

// The wait dialog sets auto destroy while the thread may be ending: set before the end was
// delivered, the converter deletes itself; set later, its owner deletes it. Never both.
TEST(RVPhotoConverterTest, AutoDestroyRacesTheEnd)
{
    // The fixed seed repeats the same choices and pauses in each run; only the thread timing
    // differs.
    std::mt19937 random(35);
    const QImage source = rvTestPicture(8, 8);
    int selfDeleted = 0;
    int ownerDeleted = 0;
    for (int i = 0; i < 1000; ++i) {
        QPointer<RVPhotoConverter> converter = new RVPhotoConverter;
        converter->setPhoto(source, QString());
        converter->cutThreaded(QRect(0, 0, 4, 4));
        // Sets the flag at once, after a pause of up to 299 microseconds, or after the end was
        // delivered. The first two may fall on either side of the end, the last is surely late.
        switch (random() % 3) {
        case 0:
            break;
        case 1:
            QThread::usleep(random() % 300);
            break;
        default:
            converter->wait();
            QCoreApplication::processEvents();
            break;
        }
        converter->setAutoDestroy(true);
        // Either outcome ends the wait. isFinished() can turn true before the end is delivered, so
        // the events are processed once more before the pointer decides who deletes.
        ASSERT_TRUE(QTest::qWaitFor([&] { return converter.isNull() || converter->isFinished(); }, 60000));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (converter.isNull()) {
            ++selfDeleted;
        } else {
            // Makes sure the thread is over before its converter is destroyed.
            converter->wait();
            delete converter;
            ++ownerDeleted;
        }
    }
    // Both outcomes must have occurred, otherwise the loop has tested only one side of the race.
    EXPECT_GT(selfDeleted, 0);
    EXPECT_GT(ownerDeleted, 0);
}
