// The image processor framework on a 12 MP photo. Each ImageMagick operation through the
// bridge (image in, ARGB32 image out, every result checked) against a bare wand that does the
// same (MagickConstituteImage, the same MagickWand calls, MagickExportImagePixels): goal at
// most 1.2. Beside it the bridge against the calls alone on an image already in a wand: for
// the cheap point operations (gamma, contrast) one import and one export outweigh the work,
// so all three times are printed for every operation. Also the time from a cancel to the return of a
// swirl, the grey-scale and sepia results against their 427 x 320 previews, and where
// ImageMagick keeps two 24 MP pixel caches under Debian's policy (memory 256 MiB).
#include "bench/RVBenchMagick.h"
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <thread>

namespace {

// Built on the first call and then shared by reference, so the 4000 x 3000 picture is made once
// for all measurements.
const QImage &photo()
{
    static const QImage image = rvBenchPicture(4000, 3000);
    return image;
}

// One instance for every bridge and for the cancel test. Bridges keep working with its address,
// and the cancelling thread must reach the same object that the running bridge was given.
RVProgressSignalizer &signalizer()
{
    static RVProgressSignalizer instance;
    return instance;
}

// One operation in two forms: bridge takes and returns a QImage, calls changes the wand's image in
// place. Both must do the same work with matching parameters, or the printed ratios compare
// different things.
struct Operation
{
    const char *name;
    std::function<QImage(const RVMagickWandWrapper &, const QImage &)> bridge;
    // The same ImageMagick calls on a wand that already holds the image.
    std::function<void(MagickWand *)> calls;
};

// The argument order can differ between the two forms. adjustHSB(120, 80, 110) stands beside
// MagickModulateImage(110, 80, 120), because ImageMagick takes brightness, saturation and hue in
// that order. Change a number on both sides.
const std::vector<Operation> &operations()
{
    static const std::vector<Operation> list = {
        {"gammaCorrection", [](const auto &b, const QImage &i) { return b.gammaCorrection(i, 1.6); },
         [](MagickWand *w) { MagickGammaImage(w, 1.6); }},
        {"adjustContrast", [](const auto &b, const QImage &i) { return b.adjustContrast(i, 30, 1.2); },
         [](MagickWand *w) {
             // The bridge's contrast of 30 is paired with a strength of 3.0 here, centred on the
             // middle of the quantum range.
             MagickSigmoidalContrastImage(w, MagickTrue, 3.0, QuantumRange / 2.0);
             MagickGammaImage(w, 1.2);
         }},
        {"posterize", [](const auto &b, const QImage &i) { return b.posterize(i, 4, true); },
         [](MagickWand *w) { MagickPosterizeImage(w, 4, MagickTrue); }},
        {"adjustHSB", [](const auto &b, const QImage &i) { return b.adjustHSB(i, 120, 80, 110); },
         [](MagickWand *w) { MagickModulateImage(w, 110, 80, 120); }},
        {"equalize", [](const auto &b, const QImage &i) { return b.equalize(i); },
         [](MagickWand *w) { MagickEqualizeImage(w); }},
        {"blackWhite", [](const auto &b, const QImage &i) { return b.blackWhite(i); },
         [](MagickWand *w) { MagickQuantizeImage(w, 2, GRAYColorspace, 0, MagickTrue, MagickFalse); }},
        {"grayscale", [](const auto &b, const QImage &i) { return b.grayscale(i); },
         [](MagickWand *w) { MagickQuantizeImages(w, 256, GRAYColorspace, 0, MagickTrue, MagickFalse); }},
        {"swirl", [](const auto &b, const QImage &i) { return b.swirl(i, 90); },
         [](MagickWand *w) { MagickSwirlImage(w, 90); }},
        {"implode", [](const auto &b, const QImage &i) { return b.implode(i, 0.5); },
         [](MagickWand *w) { MagickImplodeImage(w, 0.5); }},
        {"wave", [](const auto &b, const QImage &i) { return b.wave(i, 30, 4); },
         [](MagickWand *w) {
             // Has to come before the wave, which enlarges the image and fills the uncovered area
             // from the wand's background.
             rvBenchTransparentWhite(w);
             // Amplitude first, then wavelength: the reverse of the bridge's 30, 4.
             MagickWaveImage(w, 4, 30);
         }},
        {"arc", [](const auto &b, const QImage &i) { return b.arc(i, 120, 10, 0.9, 0.4); },
         [](MagickWand *w) {
             rvBenchTransparentWhite(w);
             // Arc angle, rotation, then outer and inner radius. The bridge takes the radii as
             // fractions of half the height, so for 3000 rows 0.9 becomes 1350 and 0.4 becomes
             // 600. The 3000 must follow the height of photo().
             const double arguments[4] = {120, 10, 3000 * 0.9 * 0.5, 3000 * 0.4 * 0.5};
             MagickDistortImage(w, ArcDistortion, 4, arguments, MagickTrue);
         }},
        {"shade", [](const auto &b, const QImage &i) { return b.shade(i); },
         [](MagickWand *w) { MagickShadeImage(w, MagickTrue, 45, 30); }},
        {"motionBlur", [](const auto &b, const QImage &i) { return b.motionBlur(i, 2, 30); },
         [](MagickWand *w) { MagickMotionBlurImage(w, 12, 2, 30); }},
        {"emboss", [](const auto &b, const QImage &i) { return b.emboss(i, 1, 0.5); },
         [](MagickWand *w) {
             // The grey reduction comes first, so the embossing works on grey values; sketch below
             // has the same order.
             MagickQuantizeImages(w, 256, GRAYColorspace, 0, MagickTrue, MagickFalse);
             MagickEmbossImage(w, 1, 0.5);
         }},
        {"charcoal", [](const auto &b, const QImage &i) { return b.charcoal(i, 1, 0.5); },
         [](MagickWand *w) { MagickCharcoalImage(w, 1, 2.5); }},
        {"sketch", [](const auto &b, const QImage &i) { return b.sketch(i, 1, 2, 30); },
         [](MagickWand *w) {
             MagickQuantizeImages(w, 256, GRAYColorspace, 0, MagickTrue, MagickFalse);
             MagickSketchImage(w, 1, 2, 30);
         }},
        {"oilPainting", [](const auto &b, const QImage &i) { return b.oilPainting(i, 2); },
         [](MagickWand *w) { MagickOilPaintImage(w, 2); }},
        {"sepia", [](const auto &b, const QImage &i) { return b.sepia(i, 80); },
         [](MagickWand *w) {
             // Reduced to grey before toning, with up to 65535 levels instead of the 256 used
             // elsewhere.
             MagickQuantizeImages(w, 65535, GRAYColorspace, 0, MagickTrue, MagickFalse);
             // The threshold is absolute on a 16-bit quantum scale: the bridge's 80 percent is 0.8
             // * 65535 = 52428.
             MagickSepiaToneImage(w, 52428);
         }},
        {"blur", [](const auto &b, const QImage &i) { return b.blur(i, 0, 2, 3); },
         [](MagickWand *w) {
             // Radius 3, then sigma 2, while the bridge takes 2 before 3.
             MagickBlurImageChannel(w, ChannelType(0x3F), 3, 2);
             // Only the saturation drops, to 70 percent; 100 leaves brightness and hue as they
             // are.
             MagickModulateImage(w, 100, 70, 100);
         }},
        {"dropShadow", [](const auto &b, const QImage &i) { return b.dropShadow(i, 60, 3, 5, 5); },
         [](MagickWand *w) { MagickShadowImage(w, 60, 3, 5, 5); }},
    };
    return list;
}

// Goes from QImage to QImage in each iteration, whereas BM_WandSwirl below times the swirl alone.
void BM_BridgeSwirl(benchmark::State &theState)
{
    const RVMagickWandWrapper bridge(&signalizer());
    for (auto _ : theState)
        benchmark::DoNotOptimize(bridge.swirl(photo(), 90));
}
BENCHMARK(BM_BridgeSwirl)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bridge serves only to fill the wand; the swirl itself is called directly.
void BM_WandSwirl(benchmark::State &theState)
{
    const RVMagickWandWrapper bridge(&signalizer());
    for (auto _ : theState) {
        // Each iteration needs a fresh wand, since the swirl replaces the image inside it and a
        // second pass would swirl the swirled picture. Creating and destroying it stay outside the
        // timing.
        theState.PauseTiming();
        MagickWand *wand = bridge.createWand(photo());
        theState.ResumeTiming();
        MagickSwirlImage(wand, 90);
        theState.PauseTiming();
        DestroyMagickWand(wand);
        theState.ResumeTiming();
    }
}
BENCHMARK(BM_WandSwirl)->Unit(benchmark::kMillisecond)->Iterations(3);

// Cache types other than these three are reported as "other".
const char *cacheName(CacheType theType)
{
    switch (theType) {
    case MemoryCache:
        return "memory";
    case MapCache:
        return "map";
    case DiskCache:
        return "disk";
    default:
        return "other";
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const RVMagickWandWrapper bridge(&signalizer());
    std::printf("12 MP, %llu ImageMagick threads\n",
                static_cast<unsigned long long>(GetMagickResourceLimit(ThreadResource)));
    for (const Operation &operation : operations()) {
        const double through = bestNanoseconds(2, [&] { operation.bridge(bridge, photo()); }) / 1e6;
        // Null until the first set-up has run, which tells the set-up that there is nothing to
        // destroy yet.
        MagickWand *wand = nullptr;
        const double inWand = bestNanoseconds(
                                  2,
                                  [&] {
                                      // Each set-up frees the wand of the run before, so only one
                                      // is held at a time; the last one is destroyed after the
                                      // measurement.
                                      if (wand)
                                          DestroyMagickWand(wand);
                                      wand = bridge.createWand(photo());
                                  },
                                  [&] { operation.calls(wand); }) /
            1e6;
        DestroyMagickWand(wand);
        // Import and export are part of this time, as they are in the bridge's, so this is the
        // ratio the goal of 1.2 applies to: 120 ms against 100 ms would just meet it.
        const double bare =
            bestNanoseconds(2, [&] { benchmark::DoNotOptimize(rvBenchBareWand(photo(), operation.calls)); }) / 1e6;
        std::printf("%-16s bridge / bare wand %.2f, bridge / wand %.2f (%.0f ms / %.0f ms / %.0f ms)\n", operation.name,
                    through / bare, through / inWand, through, bare, inWand);
    }

    // A cancel from another thread while ImageMagick swirls the whole photo.
    for (int delay : {50, 300}) {
        // Two delays, so the cancel arrives at different stages of the swirl. A printed -1 means
        // there was no cancelled run to time: the swirl returned before the cancel, or it still
        // delivered an image.
        qint64 cancelToReturn = 0;
        std::thread worker([&] {
            // Begun before the cancelling thread starts, so the cancel falls into this run.
            signalizer().beginRun();
            QElapsedTimer cancelled;
            std::thread canceller([&] {
                QThread::msleep(delay);
                // Started just before the cancel is set, so the time includes the cancel call
                // itself.
                cancelled.start();
                signalizer().setCancelled();
            });
            // 720 degrees, far more than the 90 used above.
            const QImage image = bridge.swirl(photo(), 720);
            cancelToReturn = cancelled.isValid() ? cancelled.nsecsElapsed() / 1000 : -1;
            // Joined before the run is finished, so the cancel cannot arrive after finishRun().
            // The thread also uses the local timer by reference, and a std::thread destroyed while
            // joinable ends the program.
            canceller.join();
            signalizer().finishRun();
            // A cancelled swirl is expected to return a null image; any other result makes the
            // time meaningless.
            if (!image.isNull())
                cancelToReturn = -1;
        });
        // cancelToReturn is written by the worker and may be read only after this.
        worker.join();
        std::printf("swirl cancelled after %d ms: returned %lld us after the cancel\n", delay,
                    static_cast<long long>(cancelToReturn));
    }

    const QSize previewSize(427, 320);
    // Both processors are built outside the timing and reused for results and previews.
    RVImageProcessorGrayscale grey(photo());
    RVImageProcessorSepia sepia(photo());
    const double greyResult = bestNanoseconds(3, [&] { grey.result(); }) / 1e6;
    const double greyPreview = bestNanoseconds(3, [&] { grey.generatePreview(previewSize); }) / 1e6;
    const double sepiaResult = bestNanoseconds(3, [&] { sepia.result(); }) / 1e6;
    const double sepiaPreview = bestNanoseconds(3, [&] { sepia.generatePreview(previewSize); }) / 1e6;
    std::printf("grey-scale result %.1f ms, preview 427 x 320 %.1f ms\n", greyResult, greyPreview);
    std::printf("sepia result %.1f ms, preview 427 x 320 %.1f ms\n", sepiaResult, sepiaPreview);

    // Two 24 MP images at once: the source and the swirled copy.
    const QImage large = rvBenchPicture(6000, 4000);
    MagickWand *first = bridge.createWand(large);
    MagickWand *second = bridge.createWand(large);
    // Puts a newly computed image in the second wand while the first wand still holds its own, so
    // both caches count against the limits.
    MagickSwirlImage(second, 90);
    // Printed while both wands are alive, because destroying them gives their resources back. The
    // shift by 20 turns bytes into MiB.
    std::printf("24 MP pixel caches under the policy: first in %s, second in %s (memory %llu MiB, map %llu MiB, "
                "disk %llu MiB in use)\n",
                cacheName(GetImagePixelCacheType(GetImageFromMagickWand(first))),
                cacheName(GetImagePixelCacheType(GetImageFromMagickWand(second))),
                static_cast<unsigned long long>(GetMagickResource(MemoryResource) >> 20),
                static_cast<unsigned long long>(GetMagickResource(MapResource) >> 20),
                static_cast<unsigned long long>(GetMagickResource(DiskResource) >> 20));
    DestroyMagickWand(second);
    DestroyMagickWand(first);
    return 0;
}
