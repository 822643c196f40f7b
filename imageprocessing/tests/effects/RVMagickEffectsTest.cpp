// The distortion, background-image, contrast and artistic effects that run through the
// ImageMagick bridge: their arguments (through the bridge's recording hook), a run on the
// real ImageMagick, and cancel.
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
#include "imageprocessing/effects/tone/RVImageProcessorGammaCorrection.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QImageReader>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Effect has to be named at the call, because a lambda passed for theSetUp gives the compiler
// nothing to deduce it from. The set-up sees the concrete type and so can call its own setters;
// the caller gets only the base pointer. An empty theSetUp leaves the effect at its defaults.
template <typename Effect>
std::unique_ptr<RVImageProcessor> make(const QImage &theSource, std::function<void(Effect &)> theSetUp = {})
{
    auto effect = std::make_unique<Effect>(theSource);
    if (theSetUp)
        theSetUp(*effect);
    return effect;
}

// Reaches a parameter by its stored name instead of through a setter, with the flag beside the
// value always true. The map holds this one entry only, so two parameters take two calls, as in
// the motion blur row.
void setValue(RVImageProcessor &theEffect, const QString &theName, const QVariant &theValue)
{
    theEffect.setParameters(QMap<QString, QPair<QVariant, bool>> {{theName, {theValue, true}}});
}

// Reads the default, not the current value, which container.value() gives. The parameter is
// dereferenced unchecked, so theName must exist in the effect.
QVariant defaultValue(const RVImageProcessor &theEffect, const QString &theName)
{
    return theEffect.parameterContainer().parameter(theName)->defaultValue();
}

// Alpha is not compared. An image without pixels counts as colourless, so a caller must rule out a
// null result first, as EveryEffectRunsOnImageMagick does.
bool hasNoColour(const QImage &theImage)
{
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            const QRgb p = theImage.pixel(x, y);
            if (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))
                return false;
        }
    }
    return true;
}

/// Mean and standard deviation of the grey values.
QPair<double, double> greyStatistics(const QImage &theImage)
{
    double sum = 0;
    double squares = 0;
    // Widened before the multiplication, so the pixel count cannot overflow an int. An empty image
    // would make it 0 and both results NaN; the callers check their photo first.
    const double count = double(theImage.width()) * theImage.height();
    for (int y = 0; y < theImage.height(); ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            const int grey = qGray(theImage.pixel(x, y));
            sum += grey;
            squares += double(grey) * grey;
        }
    }
    const double mean = sum / count;
    // The variance is the mean of the squares less the square of the mean. Two pixels of 100 and
    // 200 give 25000 - 22500 = 2500, so a deviation of 50 around the mean 150.
    return {mean, std::sqrt(squares / count - mean * mean)};
}

// theSize is a box to fit into, not the final size, since the aspect ratio is kept. A photo that
// cannot be read stays null through scaled(), which is why each caller asserts on it.
QImage realPhoto(const QString &theName, const QSize &theSize)
{
    QImageReader reader(RVTestEnvironment::photoPath(theName));
    return reader.read().scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// ImageMagick's implode fails from an amount of about 6 on, so the whole slider must map
// below that.
TEST(RVMagickEffectsTest, ImplosionGivesAnImageOverTheWholeSlider)
{
    const QImage photo = realPhoto(QStringLiteral("Nikon_D70.jpg"), QSize(96, 64));
    ASSERT_FALSE(photo.isNull());
    // One effect serves all 101 strengths, so each result() also has to start again from the
    // untouched source and not from the previous result.
    RVImageProcessorImplode implode(photo);
    for (int strength = 0; strength <= 100; ++strength) {
        implode.setStrength(strength);
        const QImage result = implode.result();
        // A null image ends the test at the first strength that fails, and the message names it; a
        // wrong size is only noted and the loop goes on.
        ASSERT_FALSE(result.isNull()) << strength;
        EXPECT_EQ(result.size(), photo.size()) << strength;
    }
}

// A positive contrast spreads the tones around the middle grey and keeps the brightness; a
// negative one draws them together.
TEST(RVMagickEffectsTest, ContrastSpreadsOrNarrowsTheTonesOfAPhoto)
{
    const QImage photo = realPhoto(QStringLiteral("gps/DSCN0038.jpg"), QSize(192, 128));
    ASSERT_FALSE(photo.isNull());
    const QPair<double, double> before = greyStatistics(photo);
    // Builds a fresh effect for each strength, so no run depends on the one before, and returns
    // the mean as first and the deviation as second.
    const auto contrasted = [&photo](double theStrength) {
        RVImageProcessorAdjustContrast contrast(photo);
        // Despite the method's name the strength comes first and the gamma second. Gamma 1.0 is
        // neutral, so a shift in brightness could come only from the contrast step.
        contrast.setGammaAndStrength(theStrength, 1.0);
        return greyStatistics(contrast.result());
    };
    for (const double strength : {20.0, 50.0}) {
        const QPair<double, double> after = contrasted(strength);
        // The margin of 2 grey levels keeps an effect that does nothing, or merely rounds
        // differently, from passing. The mean may drift by up to 6 levels, as tones cut off at
        // black or white need not balance out.
        EXPECT_GT(after.second, before.second + 2) << strength << " " << after.first;
        EXPECT_NEAR(after.first, before.first, 6) << strength;
    }
    for (const double strength : {-20.0, -50.0}) {
        const QPair<double, double> after = contrasted(strength);
        EXPECT_LT(after.second, before.second - 2) << strength << " " << after.first;
        EXPECT_NEAR(after.first, before.first, 6) << strength;
    }
}

// What each effect hands ImageMagick, in result() and in its previews.
TEST(RVMagickEffectsTest, ArgumentsReachImageMagick)
{
    // One expected call: run produces the image, call is the ImageMagick function to look for, and
    // arguments is what it must have received. The effects are built along with the table, but
    // nothing is processed until the loop calls run.
    struct Row
    {
        const char *name;
        std::function<QImage()> run;
        QString call;
        QVariantList arguments;
    };
    // On this picture the fractional settings show their rounding: a swirl of 44.6 arrives as 45
    // and a brush of 6.6 as 7. Implode and explode share one ImageMagick function, told apart by
    // sign and scale: strength 30 becomes 0.3 for the first and -30 for the second.
    const QImage photo = rvTestPicture(400, 300);
    // ImageMagick takes the wave's amplitude first and its wavelength second. The amplitude
    // setting is a percentage of the height: 10.9 is cut to 10, so 600 rows give 60, and the 80 x
    // 60 preview gives 6. The wavelength shrinks by the same factor, from 400 to 40.
    const QImage large = rvTestPicture(800, 600);
    // Fitting 4000 pixels into a preview 400 wide reduces by 10, and lengths in pixels must
    // follow: sketch strokes go from 20 to 2 and a brush of 30 to 3, while a brush of 5 stops at 1
    // instead of 0.5. The sketch angle stays 120. A source 300 wide already fits, so it keeps its
    // full values.
    const QImage wide = rvTestPicture(4000, 10);
    // Large enough for the blur to depend visibly on the picture's size: setting 5 gives a sigma
    // of 49 here and of 5 in the 300 x 200 preview. The radius, handed over before it, is 1.5
    // times the sigma, so 73.5 and 7.5.
    const QImage big = rvTestPicture(3000, 2000);
    const QString distort = QStringLiteral("MagickDistortImage");
    const QString wave = QStringLiteral("MagickWaveImage");
    // std::function needs a copyable callable, which a lambda holding a unique_ptr is not. Moving
    // the effect into a shared_ptr solves this and keeps it alive as long as its row.
    const auto result = [](std::unique_ptr<RVImageProcessor> theEffect) {
        return [effect = std::shared_ptr<RVImageProcessor>(std::move(theEffect))] { return effect->result(); };
    };
    // Same ownership as in result, but the QSize overload of generatePreview runs, which works on
    // a reduced copy. The section rows write their lambda out because they need the QRect
    // overload.
    const auto preview = [](std::unique_ptr<RVImageProcessor> theEffect, QSize theSize) {
        return [effect = std::shared_ptr<RVImageProcessor>(std::move(theEffect)), theSize] {
            return effect->generatePreview(theSize);
        };
    };
    // A function rather than one shared effect, because each of the three rows using it takes
    // ownership. They expect the same 2 levels with dithering from the result, the reduced preview
    // and the section, since neither value is a length that would scale.
    const auto posterized = [&] {
        return make<RVImageProcessorPosterize>(photo, [](auto &e) { e.setDitherParameters(2, true); });
    };
    // The arc receives its angle, its rotation, then the outer and the inner radius, both as half
    // a percentage of the 300 rows: 300 * 0.75 * 0.5 = 112.5. With the inner radius set to 80 and
    // the outer to 50, the outer wins with 75, and the inner is pulled to half a percent below it,
    // at 49.5, so the ring never closes up.
    const Row table[] = {
        {"arc defaults",
         result(make<RVImageProcessorArc>(photo)),
         distort,
         {int(ArcDistortion), 180.0, 0.0, 112.5, 37.5, true}},
        {"arc inner beyond outer",
         result(make<RVImageProcessorArc>(photo, [](auto &e) { e.setAngleParameters(90, 45, 80.7, 50.2); })),
         distort,
         {int(ArcDistortion), 90.0, 45.0, 75.0, 300 * 0.495 * 0.5, true}},
        {"implode",
         result(make<RVImageProcessorImplode>(photo, [](auto &e) { e.setStrength(30); })),
         QStringLiteral("MagickImplodeImage"),
         {0.3}},
        {"explode",
         result(make<RVImageProcessorExplode>(photo, [](auto &e) { e.setStrength(30); })),
         QStringLiteral("MagickImplodeImage"),
         {-30.0}},
        {"implode preview",
         preview(make<RVImageProcessorImplode>(photo, [](auto &e) { e.setStrength(50); }), {40, 30}),
         QStringLiteral("MagickImplodeImage"),
         {0.5}},
        {"swirl",
         result(make<RVImageProcessorSwirl>(photo, [](auto &e) { e.setAngle(44.6); })),
         QStringLiteral("MagickSwirlImage"),
         {45.0}},
        {"wave 4/10",
         result(make<RVImageProcessorWave>(large, [](auto &e) { e.setWaveParameters(4, 10.9); })),
         wave,
         {60.0, 400.0}},
        {"wave preview",
         preview(make<RVImageProcessorWave>(large, [](auto &e) { e.setWaveParameters(4, 10); }), {80, 60}),
         wave,
         {6.0, 40.0}},
        {"wave 10 px wide",
         result(make<RVImageProcessorWave>(rvTestPicture(10, 100), [](auto &e) { e.setWaveParameters(5, 10); })),
         wave,
         {10.0, 10.0}},
        {"wave 3 px wide",
         result(make<RVImageProcessorWave>(rvTestPicture(3, 100), [](auto &e) { e.setWaveParameters(5, 10); })),
         wave,
         {10.0, 6.0}},
        {"motion blur",
         result(make<RVImageProcessorMotionBlur>(photo,
                                                 [](auto &e) {
                                                     // The two settings reach ImageMagick as sigma and
                                                     // angle, behind a radius that the effect derives
                                                     // itself: 6 * 3 = 18.
                                                     setValue(e, QStringLiteral("Sigma"), 3);
                                                     setValue(e, QStringLiteral("Angle"), 90);
                                                 })),
         QStringLiteral("MagickMotionBlurImage"),
         {18.0, 3.0, 90.0}},
        {"background blur",
         result(make<RVImageProcessorBackgroundImage>(big, [](auto &e) { e.setBlurParameters(0, 5, 0); })),
         QStringLiteral("MagickBlurImageChannel"),
         {0x3F, 73.5, 49.0}},
        {"background blur preview",
         preview(make<RVImageProcessorBackgroundImage>(big, [](auto &e) { e.setBlurParameters(0, 5, 0); }), {300, 200}),
         QStringLiteral("MagickBlurImageChannel"),
         {0x3F, 7.5, 5.0}},
        {"background desaturation",
         result(make<RVImageProcessorBackgroundImage>(photo, [](auto &e) { e.setBlurParameters(4, 0, 5); })),
         QStringLiteral("MagickModulateImage"),
         {100.0, 50.0, 100.0}},
        {"sketch",
         result(make<RVImageProcessorSketch>(photo)),
         QStringLiteral("MagickSketchImage"),
         {20.0, 20.0, 120.0}},
        {"sketch preview",
         preview(make<RVImageProcessorSketch>(wide), {400, 300}),
         QStringLiteral("MagickSketchImage"),
         {2.0, 2.0, 120.0}},
        {"sketch preview of a narrow source",
         preview(make<RVImageProcessorSketch>(rvTestPicture(300, 10)), {400, 300}),
         QStringLiteral("MagickSketchImage"),
         {20.0, 20.0, 120.0}},
        {"sketch section",
         [effect = std::shared_ptr<RVImageProcessor>(
              make<RVImageProcessorSketch>(wide))] { return effect->generatePreview(QRect(0, 0, 40, 10)); },
         QStringLiteral("MagickSketchImage"),
         {20.0, 20.0, 120.0}},
        {"emboss", result(make<RVImageProcessorEmboss>(photo)), QStringLiteral("MagickEmbossImage"), {0.0, 1.2}},
        {"shade", result(make<RVImageProcessorShade>(photo)), QStringLiteral("MagickShadeImage"), {true, 45.0, 30.0}},
        {"posterize",
         result(make<RVImageProcessorPosterize>(photo)),
         QStringLiteral("MagickPosterizeImage"),
         {4ULL, false}},
        {"posterize 2", result(posterized()), QStringLiteral("MagickPosterizeImage"), {2ULL, true}},
        {"posterize 2 preview", preview(posterized(), {40, 30}), QStringLiteral("MagickPosterizeImage"), {2ULL, true}},
        {"posterize 2 section",
         [effect =
              std::shared_ptr<RVImageProcessor>(posterized())] { return effect->generatePreview(QRect(0, 0, 9, 9)); },
         QStringLiteral("MagickPosterizeImage"),
         {2ULL, true}},
        {"oil painting",
         result(make<RVImageProcessorOilPainting>(photo, [](auto &e) { e.setBrushSize(6.6); })),
         QStringLiteral("MagickOilPaintImage"),
         {7.0}},
        {"oil painting preview 30",
         preview(make<RVImageProcessorOilPainting>(wide, [](auto &e) { e.setBrushSize(30); }), {400, 300}),
         QStringLiteral("MagickOilPaintImage"),
         {3.0}},
        {"oil painting preview 5",
         preview(make<RVImageProcessorOilPainting>(wide, [](auto &e) { e.setBrushSize(5); }), {400, 300}),
         QStringLiteral("MagickOilPaintImage"),
         {1.0}},
        {"oil painting preview of a narrow source",
         preview(make<RVImageProcessorOilPainting>(rvTestPicture(300, 10), [](auto &e) { e.setBrushSize(30); }),
                 {400, 300}),
         QStringLiteral("MagickOilPaintImage"),
         {30.0}},
        {"gamma",
         result(make<RVImageProcessorGammaCorrection>(photo, [](auto &e) { e.setGamma(0.57); })),
         QStringLiteral("MagickGammaImage"),
         {0.56}},
        {"contrast",
         result(make<RVImageProcessorAdjustContrast>(photo, [](auto &e) { e.setGammaAndStrength(30, 1.2); })),
         QStringLiteral("MagickGammaImage"),
         {1.2}},
    };
    // The recorder has to live across the whole loop, since the effects call ImageMagick only when
    // their row is run.
    const RVMagickCallRecorder recorder(true);
    for (const Row &row : table) {
        // The list of calls is shared by all rows. Without clearing it, the explode row could find
        // the MagickImplodeImage call that the implode row left behind.
        RVMagickCallRecorder::calls().clear();
        const QImage image = row.run();
        EXPECT_FALSE(image.isNull()) << row.name;
        ASSERT_TRUE(RVMagickCallRecorder::names().contains(row.call)) << row.name;
        QVariantList arguments;
        // Keeps the arguments of the last matching call. Other calls of the same run are ignored,
        // so the contrast row checks only its gamma step, and a sketch drawn in several bands is
        // judged by its last one.
        for (const auto &call : RVMagickCallRecorder::calls()) {
            if (call.first == row.call)
                arguments = call.second;
        }
        EXPECT_EQ(arguments, row.arguments) << row.name;
    }
}

// Only the preview of a reduced copy draws its sketch in bands, one per ImageMagick thread
// at most; the result and a section's preview, with strokes of the full size, are one call.
TEST(RVMagickEffectsTest, OnlyTheReducedPreviewSketchesInBands)
{
    RVImageProcessorSketch sketch(rvTestPicture(2000, 1500));
    // Counts the sketch calls since the list was last cleared, so every section of this test has
    // to clear it before its run.
    const auto sketches = [] { return RVMagickCallRecorder::names().count(QStringLiteral("MagickSketchImage")); };
    const RVMagickCallRecorder recorder(true);
    // Strokes of 20 / 5 = 4 pixels: a halo of 12 rows, so 300 rows hold 12 bands.
    EXPECT_EQ(sketch.generatePreview(QSize(400, 300)).size(), QSize(400, 300));
    // The thread limit depends on the machine, so the expected number does too: with 8 threads
    // there are 8 bands, with 32 there are still only 12.
    EXPECT_EQ(sketches(), std::min(RVMagickWandWrapper::threadLimit(), 12));
    EXPECT_EQ(RVMagickCallRecorder::calls().last().second, (QVariantList {4.0, 4.0, 120.0}));
    RVMagickCallRecorder::calls().clear();
    EXPECT_FALSE(sketch.result().isNull());
    EXPECT_EQ(sketches(), 1);
    RVMagickCallRecorder::calls().clear();
    // The section is as large as the reduced preview above, 400 x 300, yet takes a single call.
    // What decides is the overload, QRect against QSize, and not the number of pixels.
    EXPECT_EQ(sketch.generatePreview(QRect(0, 0, 400, 300)).size(), QSize(400, 300));
    EXPECT_EQ(sketches(), 1);
}

// Parameters are stored as whole numbers, and the setters cut fractions off instead of rounding:
// 10.7 becomes 10 and 42.9 becomes 42. The effects here are built without a picture, because only
// their parameters are read.
TEST(RVMagickEffectsTest, ParametersAndTheirSetters)
{
    RVImageProcessorArc arc;
    arc.setAngleParameters(90, 45, 10.7, 60.2);
    const RVParameterDescriptionContainer container = arc.parameterContainer();
    EXPECT_EQ(container.value(QStringLiteral("AArcAngle")), QVariant(90));
    EXPECT_EQ(container.value(QStringLiteral("BRotateAngle")), QVariant(45));
    EXPECT_EQ(container.value(QStringLiteral("CInnerRadius")), QVariant(10));
    EXPECT_EQ(container.value(QStringLiteral("DOuterRadius")), QVariant(60));

    RVImageProcessorImplode implode;
    implode.setStrength(42.9);
    EXPECT_EQ(implode.parameterContainer().value(QStringLiteral("Strength")), QVariant(42));

    RVImageProcessorGammaCorrection gamma;
    // The gamma is kept in hundredths, so the neutral factor 1 reads as 100.
    EXPECT_EQ(gamma.parameterContainer().value(QStringLiteral("Gamma")), QVariant(100));
    // The nearest double to 0.57 times 100 lies just below 57, so cutting it off leaves 56. That
    // is also why the gamma row of ArgumentsReachImageMagick expects 0.56.
    gamma.setGamma(0.57);
    EXPECT_EQ(gamma.parameterContainer().value(QStringLiteral("Gamma")), QVariant(56));

    RVImageProcessorAdjustContrast contrast;
    contrast.setGammaAndStrength(30, 1.2);
    EXPECT_EQ(contrast.parameterContainer().value(QStringLiteral("Strength")), QVariant(30));
    EXPECT_EQ(contrast.parameterContainer().value(QStringLiteral("Gamma")), QVariant(120));
    // The setter moves the defaults along with the values: a fresh contrast effect has a gamma of
    // 100, but here the default reads 120. Code that resets to the default thus returns to what
    // the setter last gave.
    EXPECT_EQ(defaultValue(contrast, QStringLiteral("Strength")), QVariant(30));
    EXPECT_EQ(defaultValue(contrast, QStringLiteral("Gamma")), QVariant(120));

    // Names, ranges, defaults and grid cells of the stored parameters.
    struct Parameter
    {
        // Returns a new object that the caller owns; the loop puts it into a unique_ptr at once.
        // Each row gets its own effect, so no setter call can have touched the values.
        std::function<RVImageProcessor *()> make;
        QString name;
        int defaultValue;
        int row;
        int column;
    };
    const Parameter parameters[] = {
        {[] { return new RVImageProcessorArc; }, QStringLiteral("AArcAngle"), 180, 1, 0},
        {[] { return new RVImageProcessorArc; }, QStringLiteral("DOuterRadius"), 75, 4, 0},
        {[] { return new RVImageProcessorExplode; }, QStringLiteral("Strength"), 0, 1, 1},
        {[] { return new RVImageProcessorSwirl; }, QStringLiteral("Angle"), 15, 1, 0},
        {[] { return new RVImageProcessorWave; }, QStringLiteral("Amplitude"), 1, 2, 0},
        {[] { return new RVImageProcessorMotionBlur; }, QStringLiteral("Sigma"), 1, 2, 0},
        {[] { return new RVImageProcessorBackgroundImage; }, QStringLiteral("CWhiteRatio"), 0, 3, 0},
        {[] { return new RVImageProcessorAdjustContrast; }, QStringLiteral("Gamma"), 100, 2, 0},
        {[] { return new RVImageProcessorOilPainting; }, QStringLiteral("BrushSize"), 1, 1, 0},
    };
    for (const Parameter &parameter : parameters) {
        const std::unique_ptr<RVImageProcessor> effect(parameter.make());
        const RVParameterDescriptionContainer all = effect->parameterContainer();
        ASSERT_TRUE(all.parameter(parameter.name)) << qPrintable(parameter.name);
        // Reads the current value, which in a freshly built effect is still the initial one.
        EXPECT_EQ(all.value(parameter.name), QVariant(parameter.defaultValue)) << qPrintable(parameter.name);
        // The grid cell is packed into a QPoint with the row as x and the column as y, the reverse
        // of the usual reading of a point.
        EXPECT_EQ(all.position(parameter.name), QPoint(parameter.row, parameter.column)) << qPrintable(parameter.name);
    }
    RVImageProcessorBackgroundImage background;
    // Being checkable is what lets a user switch the blur off;
    // BackgroundImageFadesAndHonoursCheckBoxes relies on it.
    EXPECT_TRUE(background.parameterContainer().parameter(QStringLiteral("BUnsharpen"))->isCheckable());

    // Properties the editing dialogs read.
    EXPECT_EQ(RVImageProcessorSketch().property("IconName"), QVariant(QStringLiteral(":marenta/effectSketch.png")));
    EXPECT_EQ(RVImageProcessorEmboss().property("IconName"), QVariant(QStringLiteral(":marenta/emboss.png")));
    // The blank at the end belongs to the expected text; the comparison is exact.
    EXPECT_EQ(RVImageProcessorWave().property("ToolTip"),
              QVariant(QStringLiteral("Dieser Effekt verformt das Foto wellenförmig ")));
    EXPECT_EQ(RVImageProcessorBackgroundImage().effectName(), QStringLiteral("Weichzeichner"));
    EXPECT_EQ(RVImageProcessorOilPainting().effectName(), QStringLiteral("Ölgemälde"));
}

TEST(RVMagickEffectsTest, BackgroundImageFadesAndHonoursCheckBoxes)
{
    // Opaque black makes the fade easy to read: all brightness in the result comes from the white
    // behind it.
    QImage black(30, 20, QImage::Format_ARGB32);
    black.fill(Qt::black);
    RVImageProcessorBackgroundImage background(black);
    background.setBlurParameters(4, 0, 0);
    // Level 255 - 92 = 163 of black over white.
    const QImage faded = background.result();
    // Black at opacity 163 of 255 lets 92 of the white through; the tolerance of 1 leaves room for
    // rounding. The alpha check shows that the fade is blended into the colours and not left as
    // transparency.
    EXPECT_NEAR(qRed(faded.pixel(5, 5)), 92, 1);
    EXPECT_EQ(qAlpha(faded.pixel(5, 5)), 255);

    RVImageProcessorBackgroundImage blur(rvTestPicture(60, 40));
    blur.setBlurParameters(0, 8, 0);
    RVParameterDescriptionContainer container = blur.parameterContainer();
    // Switches the parameter off but leaves its value of 8 in place. The changed container must go
    // back through setParameters before the run.
    container[QStringLiteral("BUnsharpen")]->setEnabled(false);
    blur.setParameters(container);
    const RVMagickCallRecorder recorder(true);
    // The image itself does not matter here; only the absence of a blur call shows that the effect
    // looked at the check box and not just at the value.
    blur.result();
    EXPECT_FALSE(RVMagickCallRecorder::names().contains(QStringLiteral("MagickBlurImageChannel")));
}

// Each effect on the real ImageMagick, on a small drawing and on a photo scaled down.
TEST(RVMagickEffectsTest, EveryEffectRunsOnImageMagick)
{
    QImageReader reader(RVTestEnvironment::photoPath(QStringLiteral("Nikon_D70.jpg")));
    const QImage photo = reader.read().scaled(96, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ASSERT_FALSE(photo.isNull());
    // keepsSize is false for the arc and the wave, which need a larger or differently shaped
    // canvas. grey marks the effects whose result must have equal red, green and blue even for a
    // coloured source.
    struct Effect
    {
        const char *name;
        std::function<RVImageProcessor *(const QImage &)> make;
        bool keepsSize;
        bool grey;
    };
    const Effect effects[] = {
        {"arc", [](const QImage &i) { return new RVImageProcessorArc(i); }, false, false},
        {"implode", [](const QImage &i) { return new RVImageProcessorImplode(i); }, true, false},
        {"explode",
         [](const QImage &i) {
             auto *e = new RVImageProcessorExplode(i);
             // The default strength is 0, which would distort nothing. Strength 1 is enough, as
             // explode passes its number on unscaled.
             e->setStrength(1);
             return e;
         },
         true, false},
        {"swirl", [](const QImage &i) { return new RVImageProcessorSwirl(i); }, true, false},
        {"wave", [](const QImage &i) { return new RVImageProcessorWave(i); }, false, false},
        {"motion blur", [](const QImage &i) { return new RVImageProcessorMotionBlur(i); }, true, false},
        {"background image",
         [](const QImage &i) {
             auto *e = new RVImageProcessorBackgroundImage(i);
             // Turns on all three steps at once, fading, blurring and desaturating, so that they
             // also run one after the other.
             e->setBlurParameters(4, 5, 5);
             return e;
         },
         true, false},
        {"contrast",
         [](const QImage &i) {
             auto *e = new RVImageProcessorAdjustContrast(i);
             e->setGammaAndStrength(-30, 0.8);
             return e;
         },
         true, false},
        {"gamma", [](const QImage &i) { return new RVImageProcessorGammaCorrection(i); }, true, false},
        {"sketch", [](const QImage &i) { return new RVImageProcessorSketch(i); }, true, true},
        {"emboss", [](const QImage &i) { return new RVImageProcessorEmboss(i); }, true, true},
        {"shade", [](const QImage &i) { return new RVImageProcessorShade(i); }, true, true},
        {"posterize", [](const QImage &i) { return new RVImageProcessorPosterize(i); }, true, false},
        {"oil painting", [](const QImage &i) { return new RVImageProcessorOilPainting(i); }, true, false},
    };
    for (const QImage &image : {rvTestPicture(64, 48, true), photo}) {
        for (const Effect &effect : effects) {
            const std::unique_ptr<RVImageProcessor> processor(effect.make(image));
            // Attached before result(), because the signal is sent during that call and a later
            // spy would miss it.
            QSignalSpy finished(processor.get(), &RVImageProcessor::finished);
            const QImage result = processor->result();
            ASSERT_FALSE(result.isNull()) << effect.name;
            EXPECT_EQ(result.format(), QImage::Format_ARGB32) << effect.name;
            if (effect.keepsSize) {
                EXPECT_EQ(result.size(), image.size()) << effect.name;
            }
            if (effect.grey) {
                EXPECT_TRUE(hasNoColour(result)) << effect.name;
            }
            // Must hold before at(0) is read below, and it also shows that an effect made of
            // several steps reports its end only once.
            ASSERT_EQ(finished.count(), 1) << effect.name;
            // The flag does not tell success from failure: of these effects only posterize sends
            // true, while the others send false along with a good image. The null check on the
            // result is what counts.
            EXPECT_EQ(finished.at(0).at(0).toBool(), QString::fromLatin1(effect.name) == QLatin1String("posterize"))
                << effect.name;
        }
    }
    // The wave grows by twice its amplitude, the arc to its ring's bounding box.
    RVImageProcessorWave wave(rvTestPicture(80, 60));
    // The amplitude of 10 percent of 60 rows is 6, added above and below: 60 + 2 * 6 = 72. The
    // width stays at 80.
    wave.setWaveParameters(2, 10);
    EXPECT_EQ(wave.result().size(), QSize(80, 72));
}

TEST(RVMagickEffectsTest, ACancelBeforeOrDuringTheArcGivesNull)
{
    RVImageProcessorArc arc(rvTestPicture(300, 200));
    QSignalSpy finished(&arc, &RVImageProcessor::finished);
    // A cancel given while nothing runs is not lost: it is kept for the next result(), which then
    // returns null. That run also uses it up, or the second run below would never get as far as
    // reporting progress.
    arc.cancel();
    EXPECT_TRUE(arc.result().isNull());
    ASSERT_GE(finished.count(), 1);
    EXPECT_FALSE(finished.last().at(0).toBool());

    int reports = 0;
    // The direct connection runs the lambda inside result(), while the arc is still being
    // computed. A queued one would wait for the event loop and come too late. Only the first
    // report cancels, so no later one can leave a cancel pending.
    QObject::connect(
        &arc, &RVImageProcessor::progress, &arc,
        [&] {
            if (++reports == 1)
                arc.cancel();
        },
        Qt::DirectConnection);
    // Drops the signals of the first run, so that last() below can only belong to the second.
    finished.clear();
    EXPECT_TRUE(arc.result().isNull());
    EXPECT_GE(reports, 1);
    ASSERT_GE(finished.count(), 1);
    EXPECT_FALSE(finished.last().at(0).toBool());
    // The next run is whole again.
    QObject::disconnect(&arc, &RVImageProcessor::progress, &arc, nullptr);
    EXPECT_FALSE(arc.result().isNull());
}

// Degenerate sources of the wave: no division by zero, and an amplitude ImageMagick refuses.
TEST(RVMagickEffectsTest, WaveOnDegenerateSources)
{
    {
        // Limited to this block, so the recorder is gone before the real runs below. Without a
        // picture the wave must stop before it reaches ImageMagick at all.
        const RVMagickCallRecorder recorder;
        RVImageProcessorWave none;
        EXPECT_TRUE(none.result().isNull());
        EXPECT_TRUE(RVMagickCallRecorder::calls().isEmpty());
    }
    for (const QImage &image :
         {rvTestPicture(1, 1), rvTestPicture(3, 1), rvTestPicture(2, 9).convertToFormat(QImage::Format_Grayscale8),
          rvTestPicture(5, 4).convertToFormat(QImage::Format_RGB888),
          rvTestPicture(5, 4).convertToFormat(QImage::Format_RGB16)}) {
        RVImageProcessorWave wave(image);
        // A first setting of 0 would be a divisor of zero for the wavelength, and half the height
        // of a single row is less than one pixel. Only the width is compared, since the amplitude
        // changes the height.
        wave.setWaveParameters(0, 50);
        const QImage result = wave.result();
        ASSERT_FALSE(result.isNull());
        EXPECT_EQ(result.width(), image.width());
    }
    // The effect clamps the amplitude to the picture's height; the bridge refuses the canvas
    // an unclamped one would ask for.
    RVImageProcessorWave huge(rvTestPicture(800, 600));
    // Clamped to the full height of 600, the amplitude adds 600 rows on either side: 600 + 2 * 600
    // = 1800.
    setValue(huge, QStringLiteral("Amplitude"), 10000);
    EXPECT_EQ(huge.result().size(), QSize(800, 1800));
    RVProgressSignalizer signalizer;
    RVMessageCapture capture;
    // 10000 percent of 600 rows is 60000, which would need a canvas of 600 + 2 * 60000 = 120600
    // rows. The bridge answers with a null image and a message naming the method, which the
    // capture above has to be in place to count.
    EXPECT_TRUE(RVMagickWandWrapper(&signalizer).wave(rvTestPicture(800, 600), 1600, 60000).isNull());
    EXPECT_GE(capture.count(QStringLiteral("RVMagickWandWrapper::wave")), 1);
}
