/*
 * Runs the drop shadow effect on small pictures whose canvas can be worked out by hand, then reads
 * single pixels to find where source, shadow and empty canvas lie. Most expected sizes follow from
 * one rule: the canvas is the union of the source and of the shadow grown by the blur margin, both
 * placed by their centres. Later tests count the progress reports named "Faltung", which come from
 * the blur's convolution, to learn the size of its working copy and how soon a cancel takes hold.
 * The last group feeds in stored values far out of range and bounds canvas size and run time, and
 * a preview repeats the geometry in small.
 */
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"

#include "imageprocessing/decoration/RVShadowConfig.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadowImpl.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDomDocument>

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A clamped value renders a 200 x 200 picture in a fraction of a second; the bound catches a
// value that escapes the clamps and still holds on a loaded machine.
const qint64 ourRenderBoundMs = 10000;

// A single opaque colour, so any source pixel can be compared with pixel (0, 0) and the shadow has
// the same strength over its whole area.
QImage opaque(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    image.fill(qRgb(90, 140, 200));
    return image;
}

/// A shadow of theSource with these values and no blur.
QImage sharpShadow(const QImage &theSource, double theDistance, double theAngle, double theIntensity = 128,
                   double theSize = 100, bool theGreyOnly = true)
{
    RVImageProcessorDropShadow shadow(theSource);
    shadow.setDistance(theDistance);
    shadow.setAngle(theAngle);
    shadow.setIntensity(theIntensity);
    shadow.setSize(theSize);
    // Without blur there is no margin and no fringe: the canvas grows by the shift alone and
    // shadow pixels have exact values. On a side of 100 pixels a distance of 10 is a shift of 10.
    shadow.setBlur(0);
    shadow.setGreyOnly(theGreyOnly);
    return shadow.result();
}

} // namespace

// The defaults on 1000 x 800: shift (0, 50), margin 60, canvas 1060 x 880 with the source at
// (30, 0) and the shadow's interior at alpha 128.
TEST(RVImageProcessorDropShadowTest, DefaultGeometry)
{
    const QImage source = rvTestPicture(1000, 800);
    RVImageProcessorDropShadow shadow(source);
    EXPECT_EQ(shadow.property("IconName").toString(), QStringLiteral("ico_dropshadow"));
    const QImage canvas = shadow.result();
    // The shadow with its margin is 1060 x 860 and its centre lies 50 below the source's. Measured
    // from the source's centre it spans -380 to 480, while the source begins at -400, which gives
    // a height of 880.
    ASSERT_EQ(canvas.size(), QSize(1060, 880));
    EXPECT_EQ(canvas.format(), QImage::Format_ARGB32);
    EXPECT_EQ(canvas.pixel(30, 0), source.pixel(0, 0));
    EXPECT_EQ(canvas.pixel(1029, 799), source.pixel(999, 799));
    // Just left of the source in the top row. The blurred shadow begins 20 rows further down, so
    // nothing may be painted here.
    EXPECT_EQ(canvas.pixel(29, 0), qRgba(0, 0, 0, 0));
    // Row 815 is below the source, which ends at row 799, and well inside the shadow's unblurred
    // edge at row 849, so the blur has not weakened it.
    EXPECT_EQ(canvas.pixel(530, 815), qRgba(0, 0, 0, 128));
    EXPECT_EQ(canvas.pixel(100, 815), qRgba(0, 0, 0, 128));
    // The blurred fringe fades out towards the canvas edge.
    EXPECT_LT(qAlpha(canvas.pixel(530, 878)), 20);
    EXPECT_GT(qAlpha(canvas.pixel(530, 850)), qAlpha(canvas.pixel(530, 870)));
}

// Fixes the direction of the angle: 0 casts the shadow down, 90 to the right, 180 up. Each row
// gives the canvas, the source's top left corner on it, and one pixel that shows shadow because
// the source does not cover it.
TEST(RVImageProcessorDropShadowTest, SharpGeometryTable)
{
    struct Row
    {
        const char *name;
        double distance;
        double angle;
        double size;
        QSize canvas;
        QPoint sourceAt;
        QPoint shadowPixel;
    };
    const Row rows[] = {
        {"right", 10, 90, 100, {110, 100}, {0, 0}, {105, 50}},
        {"up", 10, 180, 100, {100, 110}, {0, 10}, {50, 3}},
        {"down", 10, 0, 100, {100, 110}, {0, 0}, {50, 106}},
        {"45 degrees, D = 3", 3, 45, 100, {102, 102}, {0, 0}, {101, 101}},
        {"twice the size", 0, 0, 200, {200, 200}, {50, 50}, {10, 10}},
    };
    const QImage source = opaque(100, 100);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QImage canvas = sharpShadow(source, row.distance, row.angle, 128, row.size);
        ASSERT_EQ(canvas.size(), row.canvas);
        EXPECT_EQ(canvas.pixel(row.sourceAt), source.pixel(0, 0));
        // Together with the corner before it, this shows that the source is neither scaled nor
        // cut, for instance when an upward shadow pushes it down to row 10.
        EXPECT_EQ(canvas.pixel(row.sourceAt + QPoint(99, 99)), source.pixel(0, 0));
        EXPECT_EQ(canvas.pixel(row.shadowPixel), qRgba(0, 0, 0, 128));
    }
    // At 45 degrees the shift is (2, 2): the shadow starts at column and row 2.
    const QImage diagonal = sharpShadow(source, 3, 45);
    // Row 101 and column 101 lie outside the source, so the change from 0 to 128 is the shadow's
    // own sharp edge.
    EXPECT_EQ(qAlpha(diagonal.pixel(1, 101)), 0);
    EXPECT_EQ(qAlpha(diagonal.pixel(2, 101)), 128);
    EXPECT_EQ(qAlpha(diagonal.pixel(101, 1)), 0);
    EXPECT_EQ(qAlpha(diagonal.pixel(101, 2)), 128);
}

TEST(RVImageProcessorDropShadowTest, IntensityAndTransparency)
{
    const QImage source = opaque(100, 100);
    // Column 105 is in the strip of 10 pixels that the shift to the right uncovers, where the
    // shadow's alpha equals the intensity.
    EXPECT_EQ(qAlpha(sharpShadow(source, 10, 90, 0).pixel(105, 50)), 0);
    EXPECT_EQ(qAlpha(sharpShadow(source, 10, 90, 255).pixel(105, 50)), 255);

    // Left half transparent: only the right half casts a shadow below the picture.
    QImage halves = opaque(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x)
            halves.setPixel(x, y, qRgba(0, 0, 0, 0));
    const QImage sharp = sharpShadow(halves, 10, 0);
    ASSERT_EQ(sharp.size(), QSize(100, 110));
    EXPECT_EQ(qAlpha(sharp.pixel(20, 105)), 0);
    // This point is within the source's area but in its transparent half, so a shadow drawn as a
    // plain rectangle would show through here.
    EXPECT_EQ(qAlpha(sharp.pixel(20, 50)), 0);
    EXPECT_EQ(sharp.pixel(80, 105), qRgba(0, 0, 0, 128));
    RVImageProcessorDropShadow blurred(halves);
    const QImage soft = blurred.result();
    // With the default blur the fringe is a few pixels wide. Column 10 is far from the opaque
    // half, which starts near column 53, so it has to stay fully clear.
    EXPECT_EQ(qAlpha(soft.pixel(10, soft.height() - 5)), 0);
    EXPECT_GT(qAlpha(soft.pixel(80, soft.height() - 8)), 0);

    // Half-transparent red casts red in colour mode, black in grey mode.
    QImage red(100, 100, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 128));
    const QPoint beside(105, 50);
    const QRgb colour = sharpShadow(red, 10, 90, 255, 100, false).pixel(beside);
    EXPECT_GE(qRed(colour), 250);
    EXPECT_EQ(qGreen(colour), 0);
    // The source's alpha scales the intensity: 128 * 255 / 255 = 128, with 1 allowed for rounding.
    EXPECT_NEAR(qAlpha(colour), 128, 1);
    const QRgb grey = sharpShadow(red, 10, 90, 255, 100, true).pixel(beside);
    EXPECT_EQ(qRed(grey), 0);
    EXPECT_NEAR(qAlpha(grey), 128, 1);
    RVImageProcessorDropShadow colourBlurred(red);
    colourBlurred.setGreyOnly(false);
    colourBlurred.setAngle(90);
    colourBlurred.setIntensity(255);
    const QImage colourCanvas = colourBlurred.result();
    // Just right of the source, in the blurred fringe. The red must stay strong while the alpha
    // falls; mixing with transparent black during the blur would darken it.
    EXPECT_GT(qRed(colourCanvas.pixel(colourCanvas.width() - 8, 50)), 200);
    EXPECT_GT(qAlpha(colourCanvas.pixel(colourCanvas.width() - 8, 50)), 0);
}

TEST(RVImageProcessorDropShadowTest, PhotoCanvasHasThePredictedSize)
{
    const QImage photo(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    ASSERT_EQ(photo.size(), QSize(100, 68));
    // D = 5, margin 5.1: B is 105 x 73 centred at (0, 5).
    RVImageProcessorDropShadow shadow(photo);
    const QImage canvas = shadow.result();
    // The shadow reaches from 5 - 36.5 to 5 + 36.5 around the source's centre and the source from
    // -34 to 34. The union is 75.5 high, cut to 75, and 105 wide.
    ASSERT_EQ(canvas.size(), QSize(105, 75));
    // The source is centred in the 5 extra columns and so begins near column 2.5, which becomes 3.
    // The photo is converted first so that both pixels are read from the same format.
    EXPECT_EQ(canvas.pixel(3, 0), photo.convertToFormat(QImage::Format_ARGB32).pixel(0, 0));
}

TEST(RVImageProcessorDropShadowTest, SizeFactorsAndShadowImage)
{
    const QPair<double, double> factors =
        RVImageProcessorDropShadow::totalScale(QSize(100, 100), RVShadowConfig(true, 50, 135, 128, 4.0, 4.0), false);
    // A relative blur of 4 adds a margin of 6 percent to the size factor of 1.
    EXPECT_DOUBLE_EQ(factors.first, 1.06);
    EXPECT_DOUBLE_EQ(factors.second, 1.06);
    const QPair<double, double> absolute =
        RVImageProcessorDropShadow::totalScale(QSize(100, 50), RVShadowConfig(true, 50, 135, 128, 4.0, 4.0), true);
    // With absolute blur the margin is 24 pixels whatever the size: 24 / 100 = 0.24 in width and
    // 24 / 50 = 0.48 in height. The two factors therefore differ for a picture that is not square.
    EXPECT_DOUBLE_EQ(absolute.first, 1.24);
    EXPECT_DOUBLE_EQ(absolute.second, 1.48);

    RVImageProcessorDropShadow shadow(opaque(100, 100));
    shadow.setBlur(4);
    shadow.setSize(150);
    // Size and margin add up rather than multiply: 1.5 + 0.06 = 1.56.
    EXPECT_DOUBLE_EQ(shadow.totalScale().first, 1.56);

    shadow.setSize(100);
    const QImage bare = shadow.shadowImage();
    // The shadow alone, without source and shift: 100 pixels plus the margin of 6, with full
    // strength in the middle and the fringe at the edge.
    ASSERT_EQ(bare.size(), QSize(106, 106));
    EXPECT_EQ(bare.pixel(53, 53), qRgba(0, 0, 0, 128));
    EXPECT_LT(qAlpha(bare.pixel(0, 53)), 30);
    shadow.setGreyOnly(false);
    // A colour shadow is not available as a separate image, so callers have to expect a null image
    // in this mode.
    EXPECT_TRUE(shadow.shadowImage().isNull());

    // QRect counts its right and bottom edge as part of the rectangle, so the centre comes from
    // width - 1: 0 - 1059 / 2 = -529 and 50 - 859 / 2 = -379 in whole numbers.
    EXPECT_EQ(RVImageProcessorDropShadowImpl::centredRect(QPoint(0, 50), QSize(1060, 860)),
              QRect(-529, -379, 1060, 860));
    // The rectangle is first scaled by 2 to (20, 40, 60, 80). The bounds of the region then lie 3
    // whole pixels inside it on each side, giving (23, 43, 54, 74).
    EXPECT_EQ(RVImageProcessorDropShadowImpl::createAvoidRegion(QRect(10, 20, 30, 40), 2.0, 3.5).boundingRect(),
              QRectF(23, 43, 54, 74));
    EXPECT_TRUE(RVImageProcessorDropShadowImpl::createAvoidRegion(QRect(), 2.0, 1.0).isEmpty());
}

// A 53 x 53 shadow is blurred on a working copy of 100 x 100: the convolution reports 100 rows.
TEST(RVImageProcessorDropShadowTest, SmallShadowsAreBlurredEnlarged)
{
    RVImageProcessorDropShadow shadow(opaque(53, 53));
    shadow.setBlur(1);
    QList<QPair<int, int>> rows;
    QObject::connect(&shadow, &RVImageProcessor::progress, [&](QString theName, QString, int theStep, int theTotal) {
        if (theName == QStringLiteral("Faltung"))
            rows.append({theStep, theTotal});
    });
    shadow.result();
    ASSERT_FALSE(rows.isEmpty());
    // The reported total is the highest row index, not the number of rows, so 100 rows give 99.
    // The 200 reports are twice those 100 rows.
    EXPECT_EQ(rows.first().second, 99);
    EXPECT_EQ(rows.size(), 200);
}

// A long thin picture is enlarged no further than its larger side: the blur's working copy
// of 2000 x 20 keeps its 20 rows instead of growing to 10000 x 100, and 65535 x 1 no longer
// grows to millions of pixels on a side.
TEST(RVImageProcessorDropShadowTest, ThinPicturesAreNotBlownUp)
{
    const RVTestWatchdog watchdog(120);
    for (const QSize size : {QSize(2000, 20), QSize(20, 2000), QSize(65535, 1)}) {
        RVImageProcessorDropShadow shadow(opaque(size.width(), size.height()));
        shadow.setBlur(1);
        int largestTotal = 0;
        QObject::connect(&shadow, &RVImageProcessor::progress, [&](QString theName, QString, int, int theTotal) {
            if (theName == QStringLiteral("Faltung"))
                largestTotal = std::max(largestTotal, theTotal);
        });
        RVCpuTimer timer;
        timer.start();
        const QImage result = shadow.result();
        EXPECT_LT(timer.elapsed(), ourRenderBoundMs) << size.width();
        EXPECT_FALSE(result.isNull()) << size.width();
        // The convolution reports the rows of its working copy.
        EXPECT_LE(largestTotal + 1, std::max(size.width(), size.height()) + 2) << size.width();
    }
}

TEST(RVImageProcessorDropShadowTest, ShadowSettingMapping)
{
    const RVShadowConfig setting(true, 50, 135, 128, 2.5, 4.0);
    RVImageProcessorDropShadow shadow;
    // A size other than 100 beforehand shows that taking over a setting resets the size as well.
    shadow.setSize(150);
    shadow.adjustFromShadowConfig(setting);
    const RVParameterDescriptionContainer parameters = shadow.parameterContainer();
    // The setting's distance of 50 becomes 5.0 as a parameter, a tenth of it.
    EXPECT_EQ(parameters.value(QStringLiteral("Distance")).toDouble(), 5.0);
    EXPECT_EQ(parameters.value(QStringLiteral("Size")).toDouble(), 100.0);
    EXPECT_TRUE(shadow.enabled());
    // Starts with other values than the setting, apart from the final 4.0, so the comparison below
    // passes only if adjustShadowConfig writes those values back.
    RVShadowConfig back(false, 1, 1, 1, 1.0, 4.0);
    shadow.adjustShadowConfig(back);
    EXPECT_EQ(back, setting);

    shadow.adjustFromShadowConfig(RVShadowConfig::NoShadow);
    EXPECT_FALSE(shadow.enabled());
}

// A cancel during the blur stops the convolution at the row it is in and returns the source.
TEST(RVImageProcessorDropShadowTest, CancelDuringTheBlurReturnsTheSource)
{
    const QImage source = rvTestPicture(400, 300);
    for (const bool greyOnly : {true, false}) {
        SCOPED_TRACE(greyOnly);
        RVImageProcessorDropShadow shadow(source);
        shadow.setGreyOnly(greyOnly);
        // The first convolution report cancels and raises the counter to 0; a further report would
        // make it 1. A final 0 therefore proves two things: the blur did start, and no row was
        // reported after the cancel.
        int rowsAfterCancel = -1;
        QObject::connect(&shadow, &RVImageProcessor::progress, [&](QString theName, QString, int, int) {
            if (theName != QStringLiteral("Faltung"))
                return;
            if (rowsAfterCancel < 0)
                shadow.cancel();
            ++rowsAfterCancel;
        });
        EXPECT_EQ(shadow.result(), source);
        EXPECT_EQ(rowsAfterCancel, 0);
        // The next run is whole again.
        QObject::disconnect(&shadow, &RVImageProcessor::progress, nullptr, nullptr);
        // The cancel does not stick to the object. For 400 x 300 the shift is 20 and the margin
        // 22.5, so the shadow ends 181 below the centre and the source begins 150 above it: 331
        // rows.
        EXPECT_EQ(shadow.result().size(), QSize(422, 331));
    }
}

// The same with the run in a working thread and the cancel from the test thread.
TEST(RVImageProcessorDropShadowConcurrencyTest, CancelFromAnotherThread)
{
    RVTestWatchdog watchdog(60);
    const QImage source = rvTestPicture(400, 300);
    RVImageProcessorDropShadow shadow(source);
    RVTestGate gate;
    std::atomic<int> rowsAfterCancel {-1};
    // A connection to a lambda without a receiver object runs directly in the emitting thread, so
    // the gate holds the worker inside its first convolution report. The counter is atomic because
    // the worker writes it and the test thread reads it.
    QObject::connect(&shadow, &RVImageProcessor::progress, [&](QString theName, QString, int, int) {
        if (theName != QStringLiteral("Faltung"))
            return;
        gate.hold();
        ++rowsAfterCancel;
    });
    QImage image;
    std::thread worker([&] { image = shadow.result(); });
    gate.waitUntilReached();
    // The order matters: the worker is known to stand in the blur, the cancel is set, and only
    // then may it go on. A release before the cancel would let more rows through and make the
    // count random.
    shadow.cancel();
    gate.release();
    // The worker writes the image by reference, so it may be read only after the join.
    worker.join();
    EXPECT_EQ(image, source);
    EXPECT_EQ(rowsAfterCancel.load(), 0);
}

// Stored values far outside their ranges: bounded canvases in bounded time.
TEST(RVImageProcessorDropShadowTest, ExtremeParameters)
{
    RVTestWatchdog watchdog(60);
    const QImage source = rvTestPicture(200, 200, true);
    struct Row
    {
        const char *name;
        QVariant value;
    };
    // One parameter leaves its range at a time. NaN has a row of its own because comparisons with
    // it are false, so a clamp built on plain comparisons can let it pass.
    const Row rows[] = {
        {"Blur", -5},      {"Blur", 0},           {"Blur", 8},          {"Blur", 25},       {"Blur", 1e6},
        {"Blur", qQNaN()}, {"Size", 0},           {"Size", 1e4},        {"Distance", -100}, {"Distance", 1e6},
        {"Angle", qInf()}, {"Intensity", -1e300}, {"Intensity", 1e300},
    };
    for (const bool absolute : {false, true}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + " " + row.value.toString().toStdString() + (absolute ? " abs" : ""));
            RVImageProcessorDropShadow shadow(source);
            shadow.setUseAbsoluteBlur(absolute);
            shadow.setParameters(
                QMap<QString, QPair<QVariant, bool>> {{QString::fromLatin1(row.name), {row.value, true}}});
            RVCpuTimer timer;
            timer.start();
            const QImage canvas = shadow.result();
            EXPECT_LT(timer.elapsed(), ourRenderBoundMs);
            EXPECT_FALSE(canvas.isNull());
            EXPECT_GE(canvas.width(), 200);
            // The upper bound is 4 * 200 + 6 * 200 = 2000 pixels per side, room for an enlarged
            // shadow and its blur margin. The lower bound holds because the canvas contains the
            // whole source.
            EXPECT_LE(canvas.width(), 200 * 4 + 6 * 200);
            EXPECT_LE(canvas.height(), 200 * 4 + 6 * 200);
        }
    }
}

// Settings read from hostile stored texts reach the effect through the setting mapping and
// render within bounds.
TEST(RVImageProcessorDropShadowTest, HostileStoredSettingsRender)
{
    RVTestWatchdog watchdog(120);
    // Covers text that is no number, values beyond the range of double, NaN and infinity, the
    // limits of int, and a decimal comma.
    const QStringList texts = {"abc", "-5", "1e400", "-1e400", "nan", "inf", "2147483647", "-2147483648", "3,5"};
    const QStringList names = {"shadowDistance", "shadowAngle", "shadowIntensity",
                               "shadowBlurNew",  "shadowBlur",  "shadowScaleFactor"};
    QList<RVShadowConfig> settings;
    for (const QString &text : texts) {
        for (const QString &name : names) {
            QDomDocument document;
            QDomElement area = document.createElement(QStringLiteral("area"));
            // Switches the shadow on, so that the stored value under test has an effect on the
            // rendering.
            area.setAttribute(QStringLiteral("shadowEnabled"), QStringLiteral("1"));
            area.setAttribute(name, text);
            bool converted = false;
            const RVShadowConfig setting = RVShadowConfig::createFromPQD(area, converted, QSizeF(100, 80));
            // Many of the 54 combinations may be read as the same setting. Rendering only the
            // distinct ones keeps the run short, since each is rendered twice.
            if (!settings.contains(setting))
                settings.append(setting);
        }
    }
    const QImage source = rvTestPicture(200, 200);
    for (const RVShadowConfig &setting : settings) {
        for (const bool absolute : {false, true}) {
            RVImageProcessorDropShadow shadow(source);
            shadow.setUseAbsoluteBlur(absolute);
            shadow.adjustFromShadowConfig(setting);
            RVCpuTimer timer;
            timer.start();
            const QImage canvas = shadow.result();
            EXPECT_LT(timer.elapsed(), ourRenderBoundMs);
            EXPECT_LE(canvas.width(), 200 * 4 + 6 * 200);
            EXPECT_LE(canvas.height(), 200 * 4 + 6 * 200);
            RVShadowConfig back = setting;
            // Writing the values back must also cope with settings read from such texts; the test
            // only requires that the call returns.
            shadow.adjustShadowConfig(back);
        }
    }
}

TEST(RVImageProcessorDropShadowTest, PreviewsLookLikeTheResultInSmall)
{
    RVImageProcessorDropShadow shadow(rvTestPicture(1000, 800));
    shadow.setAngle(90);
    const QImage preview = shadow.generatePreview(QSize(100, 80));
    // Distance and blur scale with the picture: 100 x 80 gives D = 5 and margin 6.
    EXPECT_EQ(preview.size(), QSize(108, 86));
}
