// Cancels from the GUI thread while a converter runs an effect on 2000 x 2000 pixels: right
// after the job starts (often before the converter has connected the effect), before the
// image reaches ImageMagick, and at a random progress report. Each run ends within one row
// or one ImageMagick report with what its effect returns when cancelled.
#include "RVImageProcessingTestHelpers.h"
#include "RVImageProcessorExampleComposer.h"
#include "RVImageProcessorExampleGauss.h"
#include "RVImageProcessorExampleGrayscale.h"
#include "RVImageProcessorShift.h"
#include "RVPhotoConverter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

enum class Moment { AfterStart, BeforeWand, AtProgress };

struct Target
{
    const char *name;
    std::function<RVImageProcessor *()> make;
    // The result of a cancelled run: the source, or null.
    bool givesSource;
};

// Runs theProcessor on theSource in a converter, cancels it at theMoment and returns the
// result and the milliseconds from the cancel to the end of the thread.
std::pair<QImage, qint64> runAndCancel(RVImageProcessor *theProcessor, const QImage &theSource, Moment theMoment,
                                       int theStep)
{
    QSharedPointer<RVImageProcessor> processor(theProcessor);
    const RVTestGate gate;
    if (theMoment == Moment::BeforeWand)
        static_cast<RVTestSwirl *>(theProcessor)->setBeforeWand([gate] { gate.hold(); });
    if (theMoment == Moment::AtProgress) {
        QObject::connect(
            theProcessor, &RVImageProcessor::progress, theProcessor,
            [gate, theStep](QString, QString, int theCurrent) {
                if (theCurrent >= theStep)
                    gate.hold();
            },
            Qt::DirectConnection);
    }
    // On the heap: the worker thread touches the converter after the last ordering that
    // ThreadSanitizer sees, so it must not live on this thread's stack.
    const auto converter = std::make_unique<RVPhotoConverter>();
    converter->setPhoto(theSource, QString());
    converter->applyImageProcessorThreaded(processor);
    if (theMoment != Moment::AfterStart)
        gate.waitUntilReached();
    QElapsedTimer timer;
    timer.start();
    converter->cancel();
    if (theMoment != Moment::AfterStart)
        gate.release();
    converter->wait();
    const qint64 elapsed = timer.elapsed();
    QCoreApplication::processEvents();
    return {converter->getPhoto(), elapsed};
}

} // namespace

TEST(RVCancelTableTest, EveryMomentEndsTheRun)
{
    const Target targets[] = {
        {"grey example", [] { return new RVImageProcessorExampleGrayscale; }, true},
        {"Gauss example", [] { return new RVImageProcessorExampleGauss; }, true},
        {"shift", [] { return new RVImageProcessorShift; }, true},
        {"composer", [] { return new RVImageProcessorExampleComposer; }, true},
        {"swirl", [] { return new RVTestSwirl(QImage()); }, false},
    };
    const QImage source = rvTestPicture(2000, 2000);
    std::mt19937 random(std::random_device {}());
    for (const Target &target : targets) {
        for (Moment moment : {Moment::AfterStart, Moment::BeforeWand, Moment::AtProgress}) {
            if (moment == Moment::BeforeWand && target.givesSource)
                continue;
            const int step = 1 + int(random() % 100);
            const auto [result, milliseconds] = runAndCancel(target.make(), source, moment, step);
            const char *when = moment == Moment::AfterStart ? "after start"
                : moment == Moment::BeforeWand              ? "before the wand"
                                                            : "at a progress report";
            std::printf("cancel of %s %s (step %d): returned after %lld ms\n", target.name, when, step,
                        static_cast<long long>(milliseconds));
            if (target.givesSource) {
                EXPECT_EQ(result, source) << target.name << ", " << when;
            } else {
                EXPECT_TRUE(result.isNull()) << target.name << ", " << when;
            }
            // One row (after the grey example's pause of 100 ms) or one report, with room for
            // a loaded machine.
            EXPECT_LT(milliseconds, 3000) << target.name << ", " << when;
        }
    }
}
