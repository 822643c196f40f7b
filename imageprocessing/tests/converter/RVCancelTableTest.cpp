// Cancels from the GUI thread while a converter runs an effect on 2000 x 2000 pixels: right
// after the job starts (often before the converter has connected the effect), before the
// image reaches ImageMagick, and at a random progress report. Each run ends within one row
// or one ImageMagick report with what its effect returns when cancelled.
#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"
#include "imageprocessing/examples/RVImageProcessorExampleComposer.h"
#include "imageprocessing/examples/RVImageProcessorExampleGauss.h"
#include "imageprocessing/examples/RVImageProcessorExampleGrayscale.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using Moment = RVCancelMoment;

struct Target
{
    const char *name;
    std::function<RVImageProcessor *()> make;
    // The result of a cancelled run: the source, or null.
    bool givesSource;
};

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
            const auto [result, milliseconds] = rvRunAndCancel(target.make(), source, moment, step);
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
