// The pixel effects on 12 MP and 24 MP ARGB32 pictures: result() in nanoseconds per pixel
// and the ratio t(24 MP) / t(12 MP), which should be close to 2 (more points to per-pixel
// pixel()/setPixel() calls or allocations); each 427 x 320 preview from 24 MP (goal under
// 100 ms); and the soft lens through the bridge against the same MagickBlurImageChannel on
// an image already in a wand (goal at most 1.2).
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorPhotosInPhoto.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Pairs a table label with a factory. The factory allocates a new, already configured processor on
// each call and the caller owns it, so one entry can serve both picture sizes with the same
// settings.
struct Effect
{
    const char *name;
    std::function<RVImageProcessor *(const QImage &)> make;
};

// Entries without setter calls run with the settings their constructor leaves. Only the photo
// mosaic entry needs theTiles. It captures the list by value because the factories run after this
// function has returned, when a captured reference might no longer be valid.
std::vector<Effect> effects(const QStringList &theTiles)
{
    return {
        {"ripple", [](const QImage &i) { return new RVImageProcessorRipple(i); }},
        {"3D grid", [](const QImage &i) { return new RVImageProcessorThreeDGrid(i); }},
        {"spray", [](const QImage &i) { return new RVImageProcessorSplash(i); }},
        {"mosaic", [](const QImage &i) { return new RVImageProcessorMosaic(i); }},
        {"soft lens", [](const QImage &i) { return new RVImageProcessorSoftLense(i); }},
        {"tint",
         [](const QImage &i) {
             auto *tint = new RVImageProcessorTint(i);
             tint->setHSVParameters(200, 0.6);
             return tint;
         }},
        {"prism", [](const QImage &i) { return new RVImageProcessorIllusion(i); }},
        {"photos in photo",
         [theTiles](const QImage &i) {
             auto *mosaic = new RVImageProcessorPhotosInPhoto(i);
             mosaic->setImageFileList(theTiles);
             mosaic->setBlockSize(QSize(60, 40));
             return mosaic;
         }},
        {"collage", [](const QImage &i) { return new RVImageProcessorFotoCollage(i); }},
    };
}

void BM_MosaicResult12MP(benchmark::State &theState)
{
    // Building the picture and the processor stays outside the loop, so the three iterations time
    // result() alone, on the same object.
    RVImageProcessorMosaic mosaic(rvBenchPicture(4000, 3000));
    for (auto _ : theState)
        benchmark::DoNotOptimize(mosaic.result());
}
BENCHMARK(BM_MosaicResult12MP)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    // Takes the benchmark library's own flags out of argv. A filter given there limits only the
    // registered benchmark; the table and the soft lens comparison below run in any case.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Deletes the folder and its tiles when destroyed, so it has to live as long as processors may
    // read the paths. Here that is until main returns.
    QTemporaryDir folder;
    QStringList tiles;
    for (int i = 0; i < 12; ++i) {
        const QString path = folder.filePath(QStringLiteral("tile%1.jpg").arg(i));
        // Twelve widths from 640 to 1080 at a fixed height of 480, so the aspect ratio runs from
        // 4:3 to 9:4 and the tiles do not all share one shape.
        rvBenchPicture(640 + 40 * i, 480).save(path);
        tiles << path;
    }
    // The divisors 12e6 and 24e6 in the table are the pixel counts of these two pictures; change
    // them together.
    const QImage twelve = rvBenchPicture(4000, 3000);
    const QImage twentyFour = rvBenchPicture(6000, 4000);
    const QSize previewSize(427, 320);
    std::printf("%-16s %12s %12s %8s %12s\n", "effect", "12 MP ns/px", "24 MP ns/px", "24 / 12", "preview ms");
    for (const Effect &effect : effects(tiles)) {
        const std::unique_ptr<RVImageProcessor> small(effect.make(twelve));
        const std::unique_ptr<RVImageProcessor> large(effect.make(twentyFour));
        const double smallTime = double(bestNanoseconds(2, [&] { small->result(); }));
        const double largeTime = double(bestNanoseconds(2, [&] { large->result(); }));
        const double preview = bestNanoseconds(3, [&] { large->generatePreview(previewSize); }) / 1e6;
        // Times are in nanoseconds: 120 ms on 12 MP is 120e6 / 12e6 = 10 ns per pixel, and 240 ms
        // on 24 MP gives 10 again, with a ratio of 2.00.
        std::printf("%-16s %12.2f %12.2f %8.2f %12.1f\n", effect.name, smallTime / 12e6, largeTime / 24e6,
                    largeTime / smallTime, preview);
    }

    // The soft lens against its blur alone, on an image already in a wand.
    RVProgressSignalizer signalizer;
    // The signalizer is declared first, so it is destroyed after the bridge that was given its
    // address.
    const RVMagickWandWrapper bridge(&signalizer);
    RVImageProcessorSoftLense lens(twelve);
    const double throughLens = bestNanoseconds(2, [&] { lens.result(); }) / 1e6;
    MagickWand *wand = nullptr;
    const double inWand = bestNanoseconds(
                              2,
                              [&] {
                                  // Null on the first pass; later passes free the wand of the
                                  // previous one.
                                  if (wand)
                                      DestroyMagickWand(wand);
                                  // The blur replaces the image in the wand, so each run needs a
                                  // fresh one; otherwise the second would blur an already blurred
                                  // picture.
                                  wand = bridge.createWand(twelve);
                              },
                              [&] { MagickBlurImageChannel(wand, ChannelType(0x3F), 15, 10); }) /
        1e6;
    // The preparing step frees only earlier wands, so the last one is still held here.
    DestroyMagickWand(wand);
    std::printf("soft lens 12 MP / its blur in the wand %.2f (%.0f ms / %.0f ms)\n", throughLens / inWand, throughLens,
                inWand);
    return 0;
}
