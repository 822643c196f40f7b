/*
 * Drives a broad table of effects with sources and parameters at or beyond their limits, and
 * expects a usable image every time. Each table entry makes a configured processor, which then
 * receives a source, delivers its result and finally a small preview. A null source must give a
 * null result, and effects marked as keeping the size must return the source's dimensions. A
 * second test looks at sepia alone, where an out-of-range strength must act like the nearest
 * allowed one and do so without any logged message.
 */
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
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorContrastStretch.h"
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/examples/RVImageProcessorExampleComposer.h"
#include "imageprocessing/examples/RVImageProcessorExampleGauss.h"
#include "imageprocessing/examples/RVImageProcessorExampleGrayscale.h"
#include "imageprocessing/framework/RVImageProcessorCompare.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A small picture with odd sides, 7 by 5, converted to the wanted format. It is smaller than many
// of the radii and shifts used below.
QImage inFormat(QImage::Format theFormat)
{
    return rvTestPicture(7, 5, true).convertToFormat(theFormat);
}

} // namespace

// Every effect of the library on null, tiny and non-32-bit sources, with parameters out of
// range: a defined result of the source's size (null for a null source), never a crash.
TEST(RVDegenerateInputsTest, EveryEffectOnEverySource)
{
    // The make function returns a new processor that the caller must delete. Size is compared when
    // keepsSize is true; scale, arc and wave may change it, so they just have to return an image.
    struct Effect
    {
        const char *name;
        std::function<RVImageProcessor *()> make;
        bool keepsSize;
    };
    const Effect effects[] = {
        {"flip horizontal", [] { return new RVImageProcessorFlipHorizontal; }, true},
        {"flip vertical", [] { return new RVImageProcessorFlipVertical; }, true},
        {"scale",
         [] {
             auto *scale = new RVImageProcessorScale;
             // The two factors differ, one shrinking and one enlarging, and on the 1 by 1 source
             // half a pixel must still leave an image.
             scale->setScaleParameters(0.5, 3.0);
             return scale;
         },
         false},
        {"shift -1",
         [] {
             auto *shift = new RVImageProcessorShift;
             // One step below zero, followed in the next entry by a shift far wider than the 7
             // pixels of the largest source.
             shift->setShiftValue(-1);
             return shift;
         },
         true},
        {"shift 1000",
         [] {
             auto *shift = new RVImageProcessorShift;
             shift->setShiftValue(1000);
             return shift;
         },
         true},
        {"grey", [] { return new RVImageProcessorGrayscale; }, true},
        {"grey indexed",
         [] {
             auto *grey = new RVImageProcessorGrayscale;
             // Asks for an indexed result, so the greyscale effect also runs on a path with
             // another output format than its default.
             grey->setImageParamters(QImage::Format_Indexed8);
             return grey;
         },
         true},
        {"sepia 1000",
         [] {
             auto *sepia = new RVImageProcessorSepia;
             // Passes the strength through the generic parameter map, while the next entry uses
             // the setter. Both ways in have to cope with values out of range.
             sepia->setParameters(
                 QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("Strength"), {QVariant(1000), true}}});
             return sepia;
         },
         true},
        {"sepia -5",
         [] {
             auto *sepia = new RVImageProcessorSepia;
             sepia->setStrength(-5);
             return sepia;
         },
         true},
        {"tone separation", [] { return new RVImageProcessorBlackWhite; }, true},
        {"example grey", [] { return new RVImageProcessorExampleGrayscale; }, true},
        {"example gauss", [] { return new RVImageProcessorExampleGauss; }, true},
        {"example composer", [] { return new RVImageProcessorExampleComposer; }, true},
        {"compare", [] { return new RVImageProcessorCompare; }, true},
        {"arc", [] { return new RVImageProcessorArc; }, false},
        {"implode", [] { return new RVImageProcessorImplode; }, true},
        {"explode 100",
         [] {
             auto *explode = new RVImageProcessorExplode;
             // The strength is meant to be extreme: in the command line comparison a strength of 1
             // already corresponds to an implode factor of -1.
             explode->setStrength(100);
             return explode;
         },
         true},
        {"swirl", [] { return new RVImageProcessorSwirl; }, true},
        {"wave 100/100",
         [] {
             auto *wave = new RVImageProcessorWave;
             wave->setWaveParameters(100, 100);
             return wave;
         },
         false},
        {"motion blur", [] { return new RVImageProcessorMotionBlur; }, true},
        {"background image",
         [] {
             auto *background = new RVImageProcessorBackgroundImage;
             background->setBlurParameters(10, 10, 10);
             return background;
         },
         true},
        {"contrast stretch", [] { return new RVImageProcessorContrastStretch; }, true},
        {"contrast", [] { return new RVImageProcessorAdjustContrast; }, true},
        {"gamma", [] { return new RVImageProcessorGammaCorrection; }, true},
        {"sketch", [] { return new RVImageProcessorSketch; }, true},
        {"emboss", [] { return new RVImageProcessorEmboss; }, true},
        {"shade", [] { return new RVImageProcessorShade; }, true},
        {"posterize", [] { return new RVImageProcessorPosterize; }, true},
        {"oil painting 100",
         [] {
             auto *oil = new RVImageProcessorOilPainting;
             // The brush is far larger than the picture, so its neighbourhood reaches beyond every
             // edge at each pixel. The charcoal radius below does the same.
             oil->setBrushSize(100);
             return oil;
         },
         true},
        {"charcoal 100",
         [] {
             auto *charcoal = new RVImageProcessorCharcoal;
             charcoal->setRadius(100);
             return charcoal;
         },
         true},
    };
    // The null image comes first, then a single pixel, then one picture in five formats that are
    // not plain 32-bit.
    const QImage sources[] = {QImage(),
                              rvTestPicture(1, 1),
                              inFormat(QImage::Format_Indexed8),
                              inFormat(QImage::Format_Grayscale8),
                              inFormat(QImage::Format_RGB888),
                              inFormat(QImage::Format_RGB16),
                              inFormat(QImage::Format_ARGB32_Premultiplied)};
    for (const Effect &effect : effects) {
        for (const QImage &source : sources) {
            // A new processor is made for every source, so a cached result cannot hide a failure.
            // The unique_ptr takes over the raw pointer and frees it even when an assertion leaves
            // the test early.
            const std::unique_ptr<RVImageProcessor> processor(effect.make());
            processor->setSourceImage(source);
            // Compare works on two images, so it gets the source as its second one as well. For
            // all other effects qobject_cast returns null and the step is skipped.
            if (auto *compare = qobject_cast<RVImageProcessorCompare *>(processor.get()))
                compare->setImageParameters(source);
            const QString what = QStringLiteral("%1 on format %2, %3 x %4")
                                     .arg(QLatin1String(effect.name))
                                     .arg(source.format())
                                     .arg(source.width())
                                     .arg(source.height());
            const QImage result = processor->result();
            // Nothing more is asked of a null source, so the size and preview checks are skipped.
            if (source.isNull()) {
                EXPECT_TRUE(result.isNull()) << qPrintable(what);
                continue;
            }
            // Stops the whole test, since the size and preview checks say little once an effect
            // has returned nothing.
            ASSERT_FALSE(result.isNull()) << qPrintable(what);
            if (effect.keepsSize) {
                EXPECT_EQ(result.size(), source.size()) << qPrintable(what);
            }
            // The preview is requested after the full result from the same processor, and must
            // exist even where the source is a single pixel and thus smaller than the 3 by 3 asked
            // for.
            EXPECT_FALSE(processor->generatePreview(QSize(3, 3)).isNull()) << qPrintable(what);
        }
    }
}

TEST(RVDegenerateInputsTest, SepiaStrengthOutOfRangeIsTakenAtItsEnd)
{
    // On white the tint shows up undiluted, so one pixel is enough to read the strength that was
    // actually used.
    QImage white(2, 2, QImage::Format_ARGB32);
    white.fill(Qt::white);
    RVImageProcessorSepia sepia(white);
    // Created before the strength is set, so that messages from the setters and from the
    // processing are both caught.
    RVMessageCapture capture;
    sepia.setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("Strength"), {QVariant(1000), true}}});
    // Strength 1000 ends at saturation 254 with full brightness. QColor warns about HSV parts
    // outside 0 to 255, so passing on an unlimited value would also show up in the captured
    // messages.
    EXPECT_EQ(sepia.result().pixel(0, 0), QColor::fromHsv(26, 254, 255).rgb());
    // Below zero the strength counts as 0, so white must stay pure white with no tint left.
    sepia.setStrength(-40);
    EXPECT_EQ(sepia.result().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_TRUE(capture.messages().isEmpty()) << qPrintable(capture.messages().join(QLatin1Char('\n')));
}
