/*
 * Runs the ImageMagick bridge against expected results: pixels that go in and come out unchanged,
 * arguments handed to MagickWand, failures, cancelling, and sketches drawn in bands. Real runs are
 * compared with the same MagickWand calls made without the bridge, with a picture built by Qt, or
 * by grey statistics. The argument tests use an RVMagickCallRecorder, whose log is static and is
 * therefore cleared between measurements. A wand from createWand() goes here either to
 * consumeWand() or to DestroyMagickWand(), not to both. Tests that look at neither progress nor
 * cancelling can pass a null signalizer.
 */
#include "imageprocessing/framework/RVProgressSignalizer.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

TEST(RVMagickWandWrapperTest, StraightAlphaRoundTripIsExact)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    // Straight alpha keeps blue at 255 beside alpha 128; a premultiplied result would hold 128
    // instead and fail the comparison.
    image.setPixel(1, 0, qRgba(0, 0, 255, 128));
    RVProgressSignalizer signalizer;
    const RVMagickWandWrapper bridge(&signalizer);
    MagickWand *wand = bridge.createWand(image);
    ASSERT_NE(wand, nullptr);
    const QImage back = bridge.consumeWand(wand);
    EXPECT_EQ(back.format(), QImage::Format_ARGB32);
    EXPECT_EQ(back, image);

    // Other formats go in as ARGB32.
    const QImage premultiplied = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The expected picture is Qt's own conversion back to ARGB32, not the first image, because
    // premultiplying can round colours before the bridge sees them.
    EXPECT_EQ(bridge.consumeWand(bridge.createWand(premultiplied)),
              premultiplied.convertToFormat(QImage::Format_ARGB32));
    const QImage indexed = rvTestPicture(5, 3).convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(bridge.consumeWand(bridge.createWand(indexed)), indexed.convertToFormat(QImage::Format_ARGB32));
    // A null image gives a null wand, so a caller has to test the result before making MagickWand
    // calls on it.
    EXPECT_EQ(bridge.createWand(QImage()), nullptr);
}

namespace {

// theImage through ImageMagick's own pixel exchange: MagickConstituteImage of "BGRA" bytes,
// theCalls, MagickExportImagePixels.
QImage throughPlainWand(const QImage &theImage, const std::function<void(MagickWand *)> &theCalls)
{
    // MagickConstituteImage takes no row stride and reads the rows as one unbroken run.
    // convertToFormat() may return the same padded buffer when the format already fits, so copy()
    // is what packs the rows.
    const QImage pixels = theImage.convertToFormat(QImage::Format_ARGB32).copy();
    MagickWand *wand = NewMagickWand();
    MagickConstituteImage(wand, size_t(pixels.width()), size_t(pixels.height()), "BGRA", CharPixel, pixels.constBits());
    theCalls(wand);
    // The size is asked only after theCalls, since an operation may have changed it.
    QImage result(int(MagickGetImageWidth(wand)), int(MagickGetImageHeight(wand)), QImage::Format_ARGB32);
    MagickExportImagePixels(wand, 0, 0, size_t(result.width()), size_t(result.height()), "BGRA", CharPixel,
                            result.bits());
    DestroyMagickWand(wand);
    return result;
}

// The wand's 16-bit channels, as ImageMagick exports them.
std::vector<quint16> wandQuanta(MagickWand *theWand)
{
    const size_t width = MagickGetImageWidth(theWand);
    const size_t height = MagickGetImageHeight(theWand);
    // Four channels per pixel, so 37 x 11 pixels give 1628 values. ShortPixel keeps differences
    // that an 8-bit export would round away.
    std::vector<quint16> quanta(width * height * 4);
    MagickExportImagePixels(theWand, 0, 0, width, height, "BGRA", ShortPixel, quanta.data());
    return quanta;
}

} // namespace

TEST(RVMagickWandWrapperTest, ThePixelExchangeMatchesAPlainWand)
{
    // An odd width, alpha across the row, and rows wider than their pixels.
    const QImage straight = rvTestPicture(37, 11, true);
    // A row takes 37 * 4 + 12 = 160 bytes, of which 148 are pixels. If the stride were ignored,
    // the 0xA5 filler would be read as the start of the next row.
    const int paddedBytes = straight.width() * 4 + 12;
    std::vector<uchar> padding(size_t(paddedBytes * straight.height()), 0xA5);
    for (int y = 0; y < straight.height(); ++y)
        std::memcpy(padding.data() + y * paddedBytes, straight.constScanLine(y), size_t(straight.width() * 4));
    // This QImage only borrows the buffer, so padding has to outlive it and its shared copy in
    // inputs.
    const QImage padded(padding.data(), straight.width(), straight.height(), paddedBytes, QImage::Format_ARGB32);
    // RGB32 words whose unused top byte is not 0xFF still go in opaque.
    QImage opaque = rvTestPicture(37, 11).convertToFormat(QImage::Format_RGB32);
    // The top bytes run from 0 at x = 0 to 252 at x = 36 and never reach 255, so taking them for
    // alpha would change each pixel's opacity.
    for (int y = 0; y < opaque.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            row[x] = (row[x] & 0x00FFFFFFu) | (QRgb(x * 7) << 24);
    }
    const struct
    {
        const char *name;
        QImage image;
    } inputs[] = {
        {"ARGB32", straight},
        {"padded rows", padded},
        {"RGB32", opaque},
        {"premultiplied", straight.convertToFormat(QImage::Format_ARGB32_Premultiplied)},
    };
    const RVMagickWandWrapper bridge(nullptr);
    for (const auto &input : inputs) {
        SCOPED_TRACE(input.name);
        MagickWand *wand = bridge.createWand(input.image);
        ASSERT_NE(wand, nullptr);
        MagickWand *plain = NewMagickWand();
        const QImage pixels = input.image.convertToFormat(QImage::Format_ARGB32).copy();
        MagickConstituteImage(plain, size_t(pixels.width()), size_t(pixels.height()), "BGRA", CharPixel,
                              pixels.constBits());
        // Comparing the wands before anything is exported to 8 bits shows that the bridge stores
        // the same 16-bit values, not merely values that round alike.
        EXPECT_EQ(wandQuanta(wand), wandQuanta(plain));
        DestroyMagickWand(plain);
        DestroyMagickWand(wand);

        // Gamma leaves 16-bit values between the 8-bit steps; emboss makes a new image.
        EXPECT_EQ(bridge.gammaCorrection(input.image, 0.5),
                  throughPlainWand(input.image, [](MagickWand *theWand) { MagickGammaImage(theWand, 0.5); }));
        // The bridge reduces the picture to 256 greys before it embosses, so the plain wand needs
        // the same quantizing step, in the same order, to match.
        EXPECT_EQ(bridge.emboss(input.image, 0.0, 1.2), throughPlainWand(input.image, [](MagickWand *theWand) {
                      MagickQuantizeImages(theWand, 256, GRAYColorspace, 0, MagickTrue, MagickFalse);
                      MagickEmbossImage(theWand, 0.0, 1.2);
                  }));
    }
}

// Each OpenMP thread that the exchange wakes spins for milliseconds after its share: a
// preview's tenth of a megapixel spread over all of ImageMagick's threads kept seven cores
// busy for a tenth of a second. Such an exchange stays in the calling thread, as ImageMagick's
// own work on it does; a photo's is spread, and both are exact. In a child, whose threads are
// its own.
TEST(RVMagickWandWrapperTest, OnlyALargeExchangeIsSpreadOverThreads)
{
    // The rest runs only where inFreshProcess() returns true, so threads started by earlier tests
    // don't enter the count.
    if (!RVTestChild::inFreshProcess())
        return;
    // Linux keeps one directory per thread of the process here, so the number of entries is the
    // number of live threads.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
    };
    const RVMagickWandWrapper bridge(nullptr);
    const QImage preview = rvTestPicture(427, 284, true);
    // The count is taken once the bridge and the picture exist, so only the exchange can raise it.
    // The preview of 427 * 284 = 121268 pixels has to go before the photo: threads started for the
    // photo could stay alive and hide a growth.
    const int before = threads();
    EXPECT_EQ(bridge.consumeWand(bridge.createWand(preview)), preview);
    EXPECT_EQ(threads(), before);
    // For these 6000000 pixels only exactness is checked, not the number of threads.
    const QImage photo = rvTestPicture(3000, 2000, true);
    EXPECT_EQ(bridge.consumeWand(bridge.createWand(photo)), photo);
}

TEST(RVMagickWandWrapperTest, ArgumentsOfTheOperations)
{
    const QImage image = rvTestPicture(300, 200);
    RVMagickCallRecorder bridge(true);
    // Out-of-range values are limited on the way: 400.0 arrives as 361.0, and the last argument,
    // 49.5, stays half below the 50.0 before it. Background and virtual pixel method have to be
    // set before the distortion that uses them.
    bridge.arc(image, 400.0, 10.0, 0.5, 0.8);
    ASSERT_EQ(RVMagickCallRecorder::names(),
              (QStringList {QStringLiteral("MagickSetImageBackgroundColor"),
                            QStringLiteral("MagickSetImageVirtualPixelMethod"), QStringLiteral("MagickDistortImage")}));
    EXPECT_EQ(RVMagickCallRecorder::calls().at(0).second, (QVariantList {QStringLiteral("#ffffff"), 0.0}));
    EXPECT_EQ(RVMagickCallRecorder::calls().at(1).second, (QVariantList {int(ConstantVirtualPixelMethod)}));
    EXPECT_EQ(RVMagickCallRecorder::calls().at(2).second,
              (QVariantList {int(ArcDistortion), 361.0, 10.0, 50.0, 49.5, true}));

    RVMagickCallRecorder::calls().clear();
    // A contrast of 0 leaves out the contrast call altogether, and only the gamma call remains.
    bridge.adjustContrast(image, 0, 1.0);
    EXPECT_EQ(RVMagickCallRecorder::names(), QStringList {QStringLiteral("MagickGammaImage")});
    RVMagickCallRecorder::calls().clear();
    // The sign and the size of -30 travel separately: false for the direction and 3.0, a tenth of
    // the size, for the strength, around the middle of the quantum range.
    bridge.adjustContrast(image, -30, 0.8);
    ASSERT_EQ(RVMagickCallRecorder::calls().size(), 2);
    EXPECT_EQ(RVMagickCallRecorder::calls().at(0).second, (QVariantList {false, 3.0, QuantumRange / 2.0}));

    struct Row
    {
        std::function<void()> operation;
        QStringList calls;
        // Arguments of the last recorded call only; earlier calls of a row are checked by name.
        QVariantList lastArguments;
    };
    // Several rows pin a conversion between the bridge's arguments and MagickWand's. wave() and
    // adjustHSB() reverse the order, so 1, 2, 3 becomes brightness 3, saturation 2, hue 1. sepia()
    // turns 80 percent into 0.8 of the 16-bit range, 52428. posterize() limits -3 to 0, which
    // would otherwise wrap to a huge unsigned number. A blur with all values 0 makes no call at
    // all.
    const Row table[] = {
        {[&] { bridge.motionBlur(image, 2.0, 45.0); }, {QStringLiteral("MagickMotionBlurImage")}, {12.0, 2.0, 45.0}},
        {[&] { bridge.charcoal(image, 1.0, 0.5); }, {QStringLiteral("MagickCharcoalImage")}, {1.0, 2.5}},
        {[&] { bridge.wave(image, 30.0, 4.0); },
         {QStringLiteral("MagickSetImageBackgroundColor"), QStringLiteral("MagickSetImageVirtualPixelMethod"),
          QStringLiteral("MagickWaveImage")},
         {4.0, 30.0}},
        {[&] { bridge.adjustHSB(image, 1.0, 2.0, 3.0); }, {QStringLiteral("MagickModulateImage")}, {3.0, 2.0, 1.0}},
        {[&] { bridge.shade(image); }, {QStringLiteral("MagickShadeImage")}, {true, 45.0, 30.0}},
        {[&] { bridge.explode(image, -0.7); }, {QStringLiteral("MagickImplodeImage")}, {-0.7}},
        {[&] { bridge.sepia(image, 80.0); },
         {QStringLiteral("MagickQuantizeImages"), QStringLiteral("MagickSepiaToneImage")},
         {65535.0 * 0.8}},
        {[&] { bridge.sketch(image, 1.0, 2.0, 3.0); },
         {QStringLiteral("MagickQuantizeImages"), QStringLiteral("MagickSketchImage")},
         {1.0, 2.0, 3.0}},
        {[&] { bridge.blur(image, 0, 4, 3); },
         {QStringLiteral("MagickBlurImageChannel"), QStringLiteral("MagickModulateImage")},
         {100.0, 70.0, 100.0}},
        {[&] { bridge.blur(image, 0, 0, 0); }, {}, {}},
        {[&] { bridge.posterize(image, -3, false); }, {QStringLiteral("MagickPosterizeImage")}, {0ULL, false}},
    };
    for (const Row &row : table) {
        RVMagickCallRecorder::calls().clear();
        row.operation();
        EXPECT_EQ(RVMagickCallRecorder::names(), row.calls);
        // The row without calls has no last entry to read.
        if (!row.calls.isEmpty()) {
            EXPECT_EQ(RVMagickCallRecorder::calls().last().second, row.lastArguments) << qPrintable(row.calls.last());
        }
    }
}

TEST(RVMagickWandWrapperTest, BlurFadesTowardWhite)
{
    const QImage image = rvTestPicture(8, 6, true);
    const RVMagickWandWrapper bridge(nullptr);
    // At strength 11 the picture keeps its colours but gets alpha 2 throughout, whatever alpha it
    // had. Over white, a channel of 0 then ends near 253.
    QImage expected = image;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            expected.setPixel(x, y, (image.pixel(x, y) & 0x00FFFFFFu) | 0x02000000u);
    }
    QImage white(image.size(), QImage::Format_ARGB32);
    white.fill(Qt::white);
    // The painter is a temporary, so painting has ended before white is compared.
    QPainter(&white).drawImage(0, 0, expected);
    EXPECT_EQ(bridge.blur(image, 11, 0, 0), white);
    // Guards the comparison above: were the expected picture plain white, it could not tell
    // strength 11 from 12.
    EXPECT_NE(white.pixel(0, 0), qRgb(255, 255, 255));

    QImage plainWhite(image.size(), QImage::Format_ARGB32);
    plainWhite.fill(Qt::white);
    EXPECT_EQ(bridge.blur(image, 12, 0, 0), plainWhite);
    // A huge strength has to end at white as 12 does, without overflowing into a visible alpha.
    EXPECT_EQ(bridge.blur(image, 1000000000, 0, 0), plainWhite);
}

TEST(RVMagickWandWrapperTest, CompareOfDifferentSizesFails)
{
    const RVMagickWandWrapper bridge(nullptr);
    // The three results start at 0, so finding -1.0 proves that compare() wrote them on failure.
    double absolute = 0;
    double mean = 0;
    double peak = 0;
    RVMessageCapture capture;
    EXPECT_TRUE(bridge.compare(rvTestPicture(10, 10), rvTestPicture(10, 11), absolute, mean, peak).isNull());
    EXPECT_EQ(absolute, -1.0);
    EXPECT_EQ(mean, -1.0);
    EXPECT_EQ(peak, -1.0);
    EXPECT_EQ(
        capture.count(QStringLiteral("RVMagickWandWrapper::compare -- images of different sizes: 10 x 10 and 10 x 11")),
        1);
}

TEST(RVMagickWandWrapperTest, ASizeThePolicyRefusesGivesNullAndOneWarning)
{
    RVProgressSignalizer signalizer;
    const RVMagickWandWrapper bridge(&signalizer);
    // The width has to lie above the limit of the ImageMagick policy in force. With only 2 rows
    // the picture still takes just 136000 bytes.
    QImage wide(17000, 2, QImage::Format_ARGB32);
    wide.fill(Qt::green);
    RVMessageCapture capture;
    EXPECT_TRUE(bridge.swirl(wide, 90.0).isNull());
    // An assertion, because the checks below read the first message.
    ASSERT_EQ(capture.messages().size(), 1) << qPrintable(capture.messages().join(QLatin1Char('\n')));
    EXPECT_TRUE(capture.messages().at(0).contains(QStringLiteral("17000 x 2")));
    EXPECT_TRUE(capture.messages().at(0).contains(QStringLiteral("WidthOrHeightExceedsLimit"), Qt::CaseInsensitive) ||
                capture.messages().at(0).contains(QStringLiteral("limit"), Qt::CaseInsensitive))
        << qPrintable(capture.messages().at(0));
}

TEST(RVMagickWandWrapperTest, ACancelledSignalizerGivesNullWithoutALog)
{
    RVProgressSignalizer signalizer;
    const RVMagickWandWrapper bridge(&signalizer);
    QSignalSpy progress(&signalizer, &RVProgressSignalizer::progressChanged);
    // The uncancelled call shows that this signalizer does get reports, so the low count after the
    // cancel means something.
    const QImage swirled = bridge.swirl(rvTestPicture(64, 48), 90.0);
    EXPECT_EQ(swirled.size(), QSize(64, 48));
    EXPECT_GT(progress.count(), 0);
    EXPECT_FALSE(signalizer.processName().isEmpty());

    // Inside a run a cancel that came before the wand was made still counts.
    signalizer.beginRun();
    signalizer.setCancelled();
    RVMessageCapture capture;
    // Drops the reports of the first swirl, so the limit of one applies to the cancelled call
    // alone.
    progress.clear();
    EXPECT_TRUE(bridge.swirl(rvTestPicture(64, 48), 90.0).isNull());
    EXPECT_LE(progress.count(), 1);
    EXPECT_TRUE(capture.messages().isEmpty());
    signalizer.finishRun();
    // The same call succeeds once the run is finished, so a cancel does not outlast its run.
    EXPECT_FALSE(bridge.swirl(rvTestPicture(64, 48), 90.0).isNull());
}

// The blur step may be cancelled like any other: ImageMagick stops at the next report.
TEST(RVMagickWandWrapperTest, TheBlurStopsAtTheReportAfterACancel)
{
    RVProgressSignalizer signalizer;
    const RVMagickWandWrapper bridge(&signalizer);
    int reports = 0;
    // The direct connection runs the lambda inside the emit, so the cancel is set before
    // ImageMagick gets control back. A queued one would wait for an event loop that does not run
    // here.
    QObject::connect(
        &signalizer, &RVProgressSignalizer::progressChanged, &signalizer,
        [&] {
            if (++reports == 1)
                signalizer.setCancelled();
        },
        Qt::DirectConnection);
    signalizer.beginRun();
    EXPECT_TRUE(bridge.blur(rvTestPicture(300, 300), 0, 5, 3).isNull());
    signalizer.finishRun();
    EXPECT_TRUE(signalizer.cancelAllowed());
    // One report sets the cancel, and at most one more may come before the blur stops.
    EXPECT_LE(reports, 2);
}

// The bands cover the picture: with every call skipped, each band's own rows come back where
// they were, whatever the split; a picture too low for two bands twice their halo high is
// sketched in one call.
TEST(RVMagickWandWrapperTest, SketchInBandsPutsEveryBandsOwnRowsBack)
{
    struct Row
    {
        int height;
        double radius;
        // Number of bands asked for; the sketch may use fewer.
        int bands;
        // Number of sketch calls expected, one per band really used.
        int sketches;
    };
    // The halo is 2 ceil(radius) + 4 rows.
    const Row table[] = {
        {200, 1.42, 5, 5}, {203, 1.42, 7, 7}, {200, 1.42, 100, 12}, {31, 1.42, 8, 1},  {32, 1.42, 8, 2},
        {200, 20.0, 8, 2}, {200, 0.0, 8, 8},  {200, 1.42, 1, 1},    {200, 1.42, 0, 1}, {1, 1.42, 8, 1},
    };
    const RVMagickCallRecorder recorder(true);
    for (const Row &row : table) {
        const QImage image = rvTestPicture(37, row.height, true);
        RVMagickCallRecorder::calls().clear();
        // The recorder skips the quantizing too, so colours and alpha have to come back exactly
        // and a row put in the wrong place shows.
        EXPECT_EQ(recorder.sketchInBands(image, row.radius, row.radius, 120.0, row.bands), image)
            << row.height << " rows in " << row.bands;
        // Quantizing happens once, ahead of the split, and not once per band.
        QStringList expected {QStringLiteral("MagickQuantizeImages")};
        for (int i = 0; i < row.sketches; ++i)
            expected << QStringLiteral("MagickSketchImage");
        EXPECT_EQ(RVMagickCallRecorder::names(), expected) << row.height << " rows in " << row.bands;
        EXPECT_EQ(RVMagickCallRecorder::calls().last().second, (QVariantList {row.radius, row.radius, 120.0}));
    }
}

namespace {

// Takes the rows from theFirstRow up to but not including theEndRow, which has to be larger
// because the pixel count is a divisor. The deviation is the root of the mean square less the
// squared mean: greys 10 and 20 give 250 - 225 = 25, so 5.
QPair<double, double> greyMeanAndDeviation(const QImage &theImage, int theFirstRow, int theEndRow)
{
    double sum = 0;
    double squares = 0;
    for (int y = theFirstRow; y < theEndRow; ++y) {
        for (int x = 0; x < theImage.width(); ++x) {
            const int grey = qGray(theImage.pixel(x, y));
            sum += grey;
            squares += double(grey) * grey;
        }
    }
    const double count = double(theImage.width()) * (theEndRow - theFirstRow);
    const double mean = sum / count;
    return {mean, std::sqrt(squares / count - mean * mean)};
}

// The mean grey difference between row theRow and the row above it.
double rowStep(const QImage &theImage, int theRow)
{
    double sum = 0;
    for (int x = 0; x < theImage.width(); ++x)
        sum += std::abs(qGray(theImage.pixel(x, theRow)) - qGray(theImage.pixel(x, theRow - 1)));
    return sum / theImage.width();
}

} // namespace

// Drawn in bands, a sketch of a photo at a preview's size keeps the grey, the size and, band
// by band, the brightness and contrast of one call; and no line shows where two bands meet:
// on a flat picture, whose strokes are noise alone, the step from one row to the next is
// hardly larger there than anywhere else (a band's own border, without the halo, makes it a
// fifth larger).
TEST(RVMagickWandWrapperTest, SketchInBandsLooksLikeOneCallWithoutSeams)
{
    const RVMagickWandWrapper bridge(nullptr);
    const QImage photo = QImage(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")))
                             .scaled(427, 320, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A photo that can't be loaded stays null through the scaling, so it is caught here.
    ASSERT_FALSE(photo.isNull());
    const int bands = 8;
    const QImage banded = bridge.sketchInBands(photo, 1.42, 1.42, 120.0, bands);
    const QImage single = bridge.sketch(photo, 1.42, 1.42, 120.0);
    ASSERT_EQ(banded.size(), photo.size());
    EXPECT_EQ(banded.format(), QImage::Format_ARGB32);
    for (int y = 0; y < banded.height(); ++y) {
        for (int x = 0; x < banded.width(); ++x) {
            const QRgb pixel = banded.pixel(x, y);
            ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel)) << x << ", " << y;
        }
    }
    for (int band = 0; band < bands; ++band) {
        // Multiplying before dividing leaves no gap: with 100 rows and 8 bands, the first band
        // ends at 12, where the second begins, and the last ends at 100.
        const int top = photo.height() * band / bands;
        const int end = photo.height() * (band + 1) / bands;
        const QPair<double, double> ours = greyMeanAndDeviation(banded, top, end);
        const QPair<double, double> theirs = greyMeanAndDeviation(single, top, end);
        // The strokes start from random noise, so two sketches can't be compared pixel by pixel;
        // mean and deviation may differ by up to 3 grey levels.
        EXPECT_NEAR(ours.first, theirs.first, 3.0) << "band " << band;
        EXPECT_NEAR(ours.second, theirs.second, 3.0) << "band " << band;
    }

    QImage flat(600, 480, QImage::Format_ARGB32);
    flat.fill(qRgb(40, 40, 40));
    // 480 rows in 15 bands make 32 rows each, above the minimum of 16, so no band is dropped and
    // the 14 seams lie at rows 32, 64 and so on up to 448.
    const int flatBands = 15;
    const QImage strokes = bridge.sketchInBands(flat, 1.42, 1.42, 120.0, flatBands);
    ASSERT_EQ(strokes.size(), flat.size());
    double seams = 0;
    for (int band = 1; band < flatBands; ++band)
        seams += rowStep(strokes, flat.height() * band / flatBands);
    seams /= flatBands - 1;
    double everywhere = 0;
    for (int y = 1; y < flat.height(); ++y)
        everywhere += rowStep(strokes, y);
    everywhere /= flat.height() - 1;
    // Makes sure that there are strokes at all, so the ratio below compares real noise.
    EXPECT_GT(everywhere, 10.0);
    // The margin of 15 percent lies under the fifth by which seams stand out without the halo.
    EXPECT_LT(seams, everywhere * 1.15);
}
