// The ImageMagick effects, the background image, charcoal and the Sobel ranking measure on
// large photos. Each ImageMagick effect's result() on 12 MP against a bare wand that does the
// same (goal at most 1.2, as the bridge rows of effects_framework) and against the same
// MagickWand calls on an image already in a wand; every effect's 427 x 320 preview of a 24 MP
// source (goal under 100 ms; previews scale in different ways, fast, smooth or a section, so
// no share of a downscale is printed); charcoal at radius 100 against radius 3 (the running
// window sum keeps it far below the N² ratio of about 1100); averageColorSobel on 24 MP against
// QImage::convertToFormat(Grayscale8), the cost per ranked photo; and the time from a cancel
// to the return of charcoal and oil painting on 12 MP.
#include "bench/RVBenchMagick.h"
#include "bench/RVBenchPicture.h"
#include "bench/RVBenchTiming.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretch.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/helpers/RVConvolution.h"
#include "imageprocessing/magick/RVMagickWandWrapper.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

void greyLevels(MagickWand *theWand)
{
    MagickQuantizeImages(theWand, 256, GRAYColorspace, 0, MagickTrue, MagickFalse);
}

struct Effect
{
    const char *name;
    std::function<RVImageProcessor *(const QImage &)> make;
    // The ImageMagick calls the effect makes for a 4000 x 3000 source, on a wand that
    // already holds the image; none for own code.
    std::function<void(MagickWand *)> calls;
};

template <typename Processor>
std::function<RVImageProcessor *(const QImage &)> plain()
{
    return [](const QImage &theSource) { return new Processor(theSource); };
}

const std::vector<Effect> &effects()
{
    static const std::vector<Effect> list = {
        {"arc", plain<RVImageProcessorArc>(),
         [](MagickWand *w) {
             rvBenchTransparentWhite(w);
             const double arguments[4] = {180, 0, 3000 * 0.75 * 0.5, 3000 * 0.25 * 0.5};
             MagickDistortImage(w, ArcDistortion, 4, arguments, MagickTrue);
         }},
        {"implode",
         [](const QImage &i) {
             auto *e = new RVImageProcessorImplode(i);
             e->setStrength(1);
             return e;
         },
         [](MagickWand *w) { MagickImplodeImage(w, 1); }},
        {"explode",
         [](const QImage &i) {
             auto *e = new RVImageProcessorExplode(i);
             e->setStrength(1);
             return e;
         },
         [](MagickWand *w) { MagickImplodeImage(w, -1); }},
        {"swirl", plain<RVImageProcessorSwirl>(), [](MagickWand *w) { MagickSwirlImage(w, 15); }},
        {"wave", plain<RVImageProcessorWave>(),
         [](MagickWand *w) {
             rvBenchTransparentWhite(w);
             MagickWaveImage(w, 30, 8000);
         }},
        {"motion blur", plain<RVImageProcessorMotionBlur>(), [](MagickWand *w) { MagickMotionBlurImage(w, 6, 1, 0); }},
        // Blur 1 on 12 MP is a sigma of 14 pixels; the fade toward white is own code.
        {"background image",
         [](const QImage &i) {
             auto *e = new RVImageProcessorBackgroundImage(i);
             e->setBlurParameters(4, 1, 5);
             return e;
         },
         [](MagickWand *w) {
             MagickBlurImageChannel(w, ChannelType(0x3F), 21, 14);
             MagickModulateImage(w, 100, 50, 100);
         }},
        {"contrast",
         [](const QImage &i) {
             auto *e = new RVImageProcessorAdjustContrast(i);
             e->setGammaAndStrength(30, 1.2);
             return e;
         },
         [](MagickWand *w) {
             MagickSigmoidalContrastImage(w, MagickTrue, 3.0, QuantumRange / 2.0);
             MagickGammaImage(w, 1.2);
         }},
        {"gamma",
         [](const QImage &i) {
             auto *e = new RVImageProcessorGammaCorrection(i);
             e->setGamma(0.5);
             return e;
         },
         [](MagickWand *w) { MagickGammaImage(w, 0.5); }},
        {"sketch", plain<RVImageProcessorSketch>(),
         [](MagickWand *w) {
             greyLevels(w);
             MagickSketchImage(w, 20, 20, 120);
         }},
        {"emboss", plain<RVImageProcessorEmboss>(),
         [](MagickWand *w) {
             greyLevels(w);
             MagickEmbossImage(w, 0, 1.2);
         }},
        {"shade", plain<RVImageProcessorShade>(), [](MagickWand *w) { MagickShadeImage(w, MagickTrue, 45, 30); }},
        {"posterize", plain<RVImageProcessorPosterize>(),
         [](MagickWand *w) { MagickPosterizeImage(w, 4, MagickFalse); }},
        {"oil painting", plain<RVImageProcessorOilPainting>(), [](MagickWand *w) { MagickOilPaintImage(w, 1); }},
        {"contrast stretch", plain<RVImageProcessorContrastStretch>(), {}},
        {"charcoal", plain<RVImageProcessorCharcoal>(), {}},
    };
    return list;
}

// Milliseconds from a cancel, theDelay after result() began in another thread, to its
// return; -1 when it returned before the cancel.
double cancelToReturn(RVImageProcessor &theEffect, int theDelay)
{
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> returned {-1};
    std::thread worker([&] {
        theEffect.result();
        returned.store(clock.nsecsElapsed());
    });
    QThread::msleep(theDelay);
    const qint64 cancelled = clock.nsecsElapsed();
    theEffect.cancel();
    worker.join();
    return returned.load() < cancelled ? -1.0 : (returned.load() - cancelled) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    // Each line as soon as it is measured: the whole run takes minutes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QImage photo = rvBenchPicture(4000, 3000);
    const RVMagickWandWrapper bridge(nullptr);

    std::printf("12 MP, %llu ImageMagick threads\n",
                static_cast<unsigned long long>(GetMagickResourceLimit(ThreadResource)));
    for (const Effect &effect : effects()) {
        if (!effect.calls)
            continue;
        const std::unique_ptr<RVImageProcessor> processor(effect.make(photo));
        const double through = bestNanoseconds(2, [&] { processor->result(); }) / 1e6;
        MagickWand *wand = nullptr;
        const double inWand = bestNanoseconds(
                                  2,
                                  [&] {
                                      if (wand)
                                          DestroyMagickWand(wand);
                                      wand = bridge.createWand(photo);
                                  },
                                  [&] { effect.calls(wand); }) /
            1e6;
        DestroyMagickWand(wand);
        const double bare =
            bestNanoseconds(2, [&] { benchmark::DoNotOptimize(rvBenchBareWand(photo, effect.calls)); }) / 1e6;
        std::printf("%-18s effect / bare wand %.2f, effect / wand %.2f (%.0f ms / %.0f ms / %.0f ms)\n", effect.name,
                    through / bare, through / inWand, through, bare, inWand);
    }

    const QImage large = rvBenchPicture(6000, 4000);
    const QSize previewSize(427, 320);
    for (const Effect &effect : effects()) {
        const std::unique_ptr<RVImageProcessor> processor(effect.make(large));
        const double preview = bestNanoseconds(3, [&] { processor->generatePreview(previewSize); }) / 1e6;
        std::printf("%-18s preview 427 x 320 of 24 MP %.1f ms\n", effect.name, preview);
    }

    RVImageProcessorCharcoal wide(photo);
    wide.setRadius(100);
    RVImageProcessorCharcoal narrow(photo);
    narrow.setRadius(3);
    const double radius100 = bestNanoseconds(1, [&] { wide.result(); }) / 1e6;
    const double radius3 = bestNanoseconds(1, [&] { narrow.result(); }) / 1e6;
    std::printf("charcoal 12 MP radius 100 / radius 3 %.2f (%.0f ms / %.0f ms)\n", radius100 / radius3, radius100,
                radius3);

    const RVConvolution sobel(RVConvolution::SobelCombined);
    unsigned sharpness = 0;
    const double ranking = bestNanoseconds(3, [&] { sharpness = sobel.averageColorSobel(large, 1); }) / 1e6;
    const double grey =
        bestNanoseconds(3, [&] { benchmark::DoNotOptimize(large.convertToFormat(QImage::Format_Grayscale8)); }) / 1e6;
    std::printf("averageColorSobel 24 MP / convertToFormat(Grayscale8) %.2f (%.1f ms / %.1f ms, value %u)\n",
                ranking / grey, ranking, grey, sharpness);

    for (int delay : {50, 400}) {
        RVImageProcessorCharcoal charcoal(photo);
        charcoal.setRadius(100);
        RVImageProcessorOilPainting oil(photo);
        std::printf("cancelled after %d ms on 12 MP: charcoal returned after %.1f ms, oil painting after %.1f ms\n",
                    delay, cancelToReturn(charcoal, delay), cancelToReturn(oil, delay));
    }
    return 0;
}
