// One preview round of the effect dialog while a slider is dragged: the editor's new value
// into the processor, generatePreview(427 x 320) from a 24 MP photo and the pixmap swap in
// the scene. Printed per heavy effect as the ratio to a 100 ms budget (goal below 1, so
// that drags keep up); the three slowest are marked.
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "guiwidgets/parameters/RVParameterDescriptionContainerWidget.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessinggui/dialogs/RVImageProcessingDialog.h"

#include <QApplication>
#include <QSpinBox>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Round
{
    QString name;
    double milliseconds;
};

/// The best of a few rounds, each moving the editor's first number by one step.
Round previewRound(const QImage &thePhoto, RVImageProcessor *theProcessor)
{
    const QSharedPointer<RVImageProcessor> processor(theProcessor);
    RVImageProcessingDialog dialog(thePhoto, processor, nullptr);
    auto *number = dialog.findChild<RVParameterDescriptionContainerWidget *>()->findChild<QSpinBox *>();
    const int start = number->value();
    const int step = start < number->maximum() ? 1 : -1;
    int round = 0;
    const double best = bestNanoseconds(5, [&] { number->setValue(start + step * (++round % 2)); }) / 1e6;
    return {processor->effectName(), best};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const QImage photo = rvBenchPicture(6000, 4000);
    const std::vector<std::function<RVImageProcessor *()>> heavy = {
        [] { return new RVImageProcessorCharcoal; },   [] { return new RVImageProcessorOilPainting; },
        [] { return new RVImageProcessorSwirl; },      [] { return new RVImageProcessorSoftLense; },
        [] { return new RVImageProcessorMotionBlur; }, [] { return new RVImageProcessorBackgroundImage; },
        [] { return new RVImageProcessorWave; },
    };
    std::vector<Round> rounds;
    for (const auto &make : heavy)
        rounds.push_back(previewRound(photo, make()));
    std::sort(rounds.begin(), rounds.end(),
              [](const Round &theA, const Round &theB) { return theA.milliseconds > theB.milliseconds; });
    std::printf("%-26s %10s %16s\n", "effect (24 MP)", "round ms", "ratio to 100 ms");
    for (size_t i = 0; i < rounds.size(); ++i)
        std::printf("%-26s %10.1f %16.2f%s\n", rounds[i].name.toUtf8().constData(), rounds[i].milliseconds,
                    rounds[i].milliseconds / 100.0, i < 3 ? "  (slowest three)" : "");
    return 0;
}
