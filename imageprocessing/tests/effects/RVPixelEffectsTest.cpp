// The figures of the pixel effects on small drawn images: water rings, 3D grid, spray,
// block mosaic, tint and prism lens.
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorMosaicImpl.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGridImpl.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusionImpl.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorRippleImpl.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessing/tests/RVImageProcessingTestHelpers.h"
#include "imageprocessing/tests/effects/RVPixelEffectRows.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Red and green are the column and the row (up to 255), so a pixel tells where it came from.
QImage coordinates(int theWidth, int theHeight)
{
    // qRgb keeps the low eight bits of each channel, so column 300 has the red of column 44. Tests
    // that read an offset back from the colours need an image of at most 256 x 256.
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, qRgb(x, y, 77));
    }
    return image;
}

/// Steep channels, so that a sample mixed with the wrong weights is off by far more than a
/// rounding step; no alpha channel.
QImage steepPattern(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    for (int y = 0; y < theHeight; ++y) {
        // One column changes red by 53 and one row changes green by 31, until they wrap at 256. A
        // weight that is wrong by 0.1 thus moves red by about 5 levels, well beyond the 1 that the
        // test allows.
        for (int x = 0; x < theWidth; ++x)
            image.setPixel(x, y, qRgb((x * 53) % 256, (y * 31) % 256, ((x + 2 * y) * 17) % 256));
    }
    return image;
}

/// The bilinear mix of the four neighbours of (theX, theY) in an opaque image, with white
/// beyond the right and bottom edges.
QRgb expectedOpaqueSample(const QImage &theImage, double theX, double theY)
{
    // The cast rounds down because callers pass positions that are clamped to 0 or more. At the
    // last column the fraction is 0, so the white neighbour beyond the edge gets no weight.
    const int x0 = int(theX);
    const int y0 = int(theY);
    const double fx = theX - x0;
    const double fy = theY - y0;
    const auto at = [&](int theColumn, int theRow) -> QRgb {
        if (theColumn >= theImage.width() || theRow >= theImage.height())
            return 0x00FFFFFFu;
        return theImage.pixel(theColumn, theRow);
    };
    const QRgb p00 = at(x0, y0);
    const QRgb p10 = at(x0 + 1, y0);
    const QRgb p01 = at(x0, y0 + 1);
    const QRgb p11 = at(x0 + 1, y0 + 1);
    // Mixes one channel along the upper and the lower row, then between the two. With 0 and 53 on
    // the upper row and fx = 0.25 the upper value is 13.25; the fraction is dropped only at the
    // end.
    const auto mix = [&](int (*theChannel)(QRgb)) {
        const double top = theChannel(p00) + (theChannel(p10) - theChannel(p00)) * fx;
        const double bottom = theChannel(p01) + (theChannel(p11) - theChannel(p01)) * fx;
        return int(top + (bottom - top) * fy) & 0xFF;
    };
    return qRgb(mix(qRed), mix(qGreen), mix(qBlue));
}

} // namespace

TEST(RVRippleTest, DefaultsOnALandscapePhoto)
{
    RVImageProcessorRippleImpl ripple(rvTestPicture(1000, 600));
    EXPECT_EQ(ripple.waveLength(), 10);
    EXPECT_EQ(ripple.amplitude(), 10);
    const QImage source = rvTestPicture(1000, 600);
    RVImageProcessorRipple effect(source);
    const QImage result = effect.result();
    // The size comes first and as an ASSERT, since the pixel reads below need it to match.
    ASSERT_EQ(result.size(), source.size());
    // The centre has distance 0 from itself, so its sine and its shift are 0.
    EXPECT_EQ(result.pixel(500, 300), source.pixel(500, 300));
    EXPECT_NE(result, source);
}

// Every sample comes from the unchanged source: the result equals samples taken from it,
// also where they fall above or left of the pixel that is written.
TEST(RVRippleTest, SamplesTheUnchangedSource)
{
    const QImage source = rvTestPicture(60, 40, true);
    RVImageProcessorRipple effect(source);
    // On the longer side of 60 these percentages give a wave length of 12 and an amplitude of 6,
    // the figures used in the loop.
    effect.setWaveParameters(20, 10);
    const QImage result = effect.result();
    // Stretches vertical offsets by 1.5, so that the upper edge, 20 rows off, counts as far from
    // the centre as the left edge, 30 columns off.
    const double ay = 60.0 / 40.0;
    int moved = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            const double dx = x - 30.0;
            const double dy = (y - 20.0) * ay;
            // The same shift goes to both axes. Pixel (33, 20) lies 3 from the centre, a quarter
            // of a wave, so the sine is 1 and the shift 6: it samples column 3 + 6 + 30 = 39 and
            // row 20 + 6 / 1.5 = 24.
            const double shift = 6 * std::sin(std::sqrt(dx * dx + dy * dy) * 6.283185307 / 12);
            const double sx = std::clamp(dx + shift + 30.0, 0.0, 59.0);
            const double sy = std::clamp(20.0 + (shift + dy) / ay, 0.0, 39.0);
            // Counts samples from rows above the written one. In an effect that worked in place
            // those rows would already be overwritten.
            moved += sy < y ? 1 : 0;
            // This takes the mix itself from the implementation and so proves only the positions;
            // the next test works out the mix on its own.
            ASSERT_EQ(result.pixel(x, y), RVImageProcessorRippleImpl::bilinearSample(source, sx, sy)) << x << ", " << y;
        }
    }
    // Without enough such pixels the loop could pass and show nothing about the order of reading
    // and writing.
    EXPECT_GT(moved, 100);
}

// The sample positions and their bilinear mix, worked out here, on a landscape and a portrait
// picture: the longer side is the one whose offsets are not stretched.
TEST(RVRippleTest, SamplesMixTheirNeighboursOnLandscapeAndPortrait)
{
    for (const QSize size : {QSize(60, 40), QSize(40, 60)}) {
        const int w = size.width();
        const int h = size.height();
        const QImage source = steepPattern(w, h);
        RVImageProcessorRipple effect(source);
        effect.setWaveParameters(20, 10);
        const QImage result = effect.result();
        ASSERT_EQ(result.size(), size);
        // Only the shorter side is stretched. For 40 x 60 ax is 1.5 and ay is 1, for 60 x 40 it is
        // the other way round, so swapped factors fail on one of the two.
        const double ax = w < h ? double(h) / w : 1.0;
        const double ay = h < w ? double(w) / h : 1.0;
        int mixed = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const double dx = (x - 0.5 * w) * ax;
                const double dy = (y - 0.5 * h) * ay;
                const double shift = 6 * std::sin(std::sqrt(dx * dx + dy * dy) * 6.283185307 / 12);
                const double sx = std::clamp((dx + shift) / ax + 0.5 * w, 0.0, w - 1.0);
                const double sy = std::clamp(0.5 * h + (shift + dy) / ay, 0.0, h - 1.0);
                const QRgb expected = expectedOpaqueSample(source, sx, sy);
                const QRgb actual = result.pixel(x, y);
                // Counts samples that lie more than a tenth of a pixel off the grid in both
                // directions, where all four neighbours have a say.
                mixed += std::abs(sx - std::round(sx)) > 0.1 && std::abs(sy - std::round(sy)) > 0.1 ? 1 : 0;
                // One level of difference is allowed for rounding in the effect's own arithmetic.
                ASSERT_LE(std::abs(qRed(actual) - qRed(expected)), 1) << w << "x" << h << " " << x << ", " << y;
                ASSERT_LE(std::abs(qGreen(actual) - qGreen(expected)), 1) << w << "x" << h << " " << x << ", " << y;
                ASSERT_LE(std::abs(qBlue(actual) - qBlue(expected)), 1) << w << "x" << h << " " << x << ", " << y;
            }
        }
        EXPECT_GT(mixed, 100) << w << "x" << h;
    }
}

TEST(RVRippleTest, WaveLengthZeroIsNotFlat)
{
    for (const QSize size : {QSize(1000, 600), QSize(80, 50)}) {
        RVImageProcessorRipple effect(rvTestPicture(size.width(), size.height()));
        // Both sizes come to a wave length below one pixel: 0 % of 1000, and 1 % of 80, which is
        // 0.8.
        effect.setWaveParameters(size.width() < 100 ? 1 : 0, 2);
        const QImage result = effect.result();
        QSet<QRgb> colours;
        // Every seventh row of one column gives 8 samples on the small picture and 86 on the large
        // one. A result collapsed to one colour would leave a single entry in the set.
        for (int y = 0; y < result.height(); y += 7)
            colours.insert(result.pixel(size.width() / 3, y));
        EXPECT_GT(colours.size(), 3) << size.width();
    }
}

TEST(RVRippleTest, OpaqueWhiteBesideTransparentWhiteGivesNoDarkFringe)
{
    // Even columns are opaque white and odd ones are transparent but also white. Any mix of the
    // two may change the alpha, yet the colour has to stay white.
    QImage stripes(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x)
            stripes.setPixel(x, y, x % 2 ? 0x00FFFFFFu : 0xFFFFFFFFu);
    }
    RVImageProcessorRipple effect(stripes);
    effect.setWaveParameters(13, 5);
    const QImage result = effect.result();
    int blended = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb pixel = result.pixel(x, y);
            // Fully transparent pixels are left out, as their colour is not seen.
            if (qAlpha(pixel) == 0)
                continue;
            blended += qAlpha(pixel) < 255 ? 1 : 0;
            ASSERT_EQ(pixel & 0x00FFFFFFu, 0x00FFFFFFu) << x << ", " << y << " alpha " << qAlpha(pixel);
        }
    }
    // Makes sure that partly transparent pixels did occur, since only they can show a fringe.
    EXPECT_GT(blended, 0);
}

TEST(RVThreeDGridTest, BevelLinesOfTheDefaultCells)
{
    // On a flat grey each difference comes from the bevel alone: 10 levels darker at the top and
    // right lines, 10 lighter at the bottom and left ones.
    const QImage grey = rvFilledImage(1000, 600, qRgb(128, 128, 128));
    RVImageProcessorThreeDGridImpl grid(grey);
    EXPECT_EQ(grid.cellSize(), 60);
    const QImage result = RVImageProcessorThreeDGrid(grey).result();
    const struct
    {
        // A cell of 60 has its lines at 1 and 58, while 0 and 59 keep the grey. In the corners the
        // top or bottom line wins over the side one: (1, 1) is dark though the left line is light.
        // The last column of cells starts at 960 and is cut at 40 pixels, so it has a left line at
        // 961 but none on the right at 998.
        int x;
        int y;
        int level;
    } table[] = {
        {30, 1, 118}, {30, 58, 138}, {1, 30, 138},   {58, 30, 118},  {30, 30, 128},  {90, 61, 118},
        {1, 1, 118},  {58, 58, 138}, {1, 58, 138},   {58, 1, 118},   {0, 30, 128},   {59, 30, 128},
        {30, 0, 128}, {30, 59, 128}, {961, 30, 138}, {998, 30, 128}, {30, 598, 138}, {30, 541, 118},
    };
    for (const auto &row : table)
        EXPECT_EQ(result.pixel(row.x, row.y), qRgb(row.level, row.level, row.level)) << row.x << ", " << row.y;
}

TEST(RVThreeDGridTest, ClampsAtBothEndsAndDepthZeroChangesOnlyAlpha)
{
    // Pixel (1, 5) is on a light left line and (5, 1) on a dark top line, so an addition without a
    // limit would run past 255 or below 0.
    RVImageProcessorThreeDGrid white(rvFilledImage(100, 100, 0xFFFFFFFFu));
    EXPECT_EQ(white.result().pixel(1, 5), 0xFFFFFFFFu);
    RVImageProcessorThreeDGrid black(rvFilledImage(100, 100, 0xFF000000u));
    EXPECT_EQ(black.result().pixel(5, 1), 0xFF000000u);

    const QImage source = rvTestPicture(50, 40, true);
    RVImageProcessorThreeDGrid flat(source);
    flat.setCellParameters(10, 0);
    const QImage result = flat.result();
    for (int y = 0; y < 40; ++y) {
        // Depth 0 leaves the colours alone, but the result is opaque also where the source is not.
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(result.pixel(x, y), source.pixel(x, y) | 0xFF000000u);
    }
}

TEST(RVThreeDGridTest, SmallCells)
{
    const QImage grey = rvFilledImage(9, 9, qRgb(100, 100, 100));
    // Cells of 3: only the middle of each cell darkens.
    RVImageProcessorThreeDGrid three(grey);
    // 34 % of 9 is 3.06, so cells of 3. Their lines at 1 and at 3 - 2 = 1 fall together on the
    // middle pixel, which ends 20 levels darker.
    three.setCellParameters(34, 20);
    const QImage result = three.result();
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int level = x % 3 == 1 && y % 3 == 1 ? 80 : 100;
            EXPECT_EQ(result.pixel(x, y), qRgb(level, level, level)) << x << ", " << y;
        }
    }
    // A percentage below one pixel: cells of 1 pixel, colours kept.
    RVImageProcessorThreeDGrid one(grey);
    // 1 % of 9 is 0.09. A cell of one pixel has no inner line, so even a depth of 50 changes
    // nothing.
    one.setCellParameters(1, 50);
    EXPECT_EQ(one.result(), grey);
}

TEST(RVSplashTest, TakesOnlyPixelsOfItsSquare)
{
    // 200 x 120 stays below 256, so red and green give the exact column and row that a pixel was
    // taken from.
    const QImage source = coordinates(200, 120);
    const struct
    {
        // The square has the density as its side and reaches half of it, rounded down, to the left
        // and up. An even side has no middle pixel, so a density of 10 gives -5 to 4.
        int density;
        int lowest;
        int highest;
    } table[] = {{1, 0, 0}, {2, -1, 0}, {3, -1, 1}, {10, -5, 4}};
    for (const auto &row : table) {
        RVImageProcessorSplash splash(source);
        splash.setDensityParameters(row.density);
        const QImage result = splash.result();
        QSet<int> offsets;
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb pixel = result.pixel(x, y);
                // The constant blue shows that pixels are copied from the source and not made up
                // or mixed.
                ASSERT_EQ(qBlue(pixel), 77);
                const int dx = qRed(pixel) - x;
                const int dy = qGreen(pixel) - y;
                // Clamped at the border: only inner pixels show the whole square.
                if (x >= 5 && y >= 5 && x < 195 && y < 115) {
                    offsets.insert(dx);
                    offsets.insert(dy);
                }
                // Holds at the border too, because clamping into the picture only makes an offset
                // smaller.
                ASSERT_GE(std::min(dx, dy), row.lowest) << row.density;
                ASSERT_LE(std::max(dx, dy), row.highest) << row.density;
            }
        }
        // Each offset of the range has to turn up at least once. With 190 * 110 = 20900 inner
        // pixels and ten values at most, a gap by chance is out of the question in practice.
        EXPECT_EQ(offsets.size(), row.highest - row.lowest + 1) << row.density;
    }
    RVImageProcessorSplash none(source);
    // A density of 0 acts like 1: each pixel takes itself.
    none.setDensityParameters(0);
    EXPECT_EQ(none.result(), source);
}

TEST(RVMosaicTest, BlocksOfTheDefaultAndOfTheWholeSide)
{
    const QImage source = coordinates(1000, 600);
    RVImageProcessorMosaicImpl mosaic(source);
    // The default is 10 % of the shorter side, here of 600.
    EXPECT_EQ(mosaic.blockSize(), 60);
    const QImage result = RVImageProcessorMosaic(source).result();
    // A block takes the colour of its top left pixel, not an average, so (59, 59) equals (0, 0)
    // and (60, 0) starts the next block.
    EXPECT_EQ(result.pixel(59, 59), source.pixel(0, 0));
    EXPECT_EQ(result.pixel(60, 0), source.pixel(60, 0));
    // The last column of blocks is 40 pixels wide.
    EXPECT_EQ(result.pixel(999, 599), source.pixel(960, 540));
    EXPECT_EQ(result.pixel(960, 0), source.pixel(960, 0));

    RVImageProcessorMosaic whole(source);
    // 100 % of the shorter side makes blocks of 600, so the picture has two: a full one and one of
    // 400 columns.
    whole.setBlockParameters(100);
    const QImage two = whole.result();
    EXPECT_EQ(two.pixel(599, 599), source.pixel(0, 0));
    EXPECT_EQ(two.pixel(600, 0), source.pixel(600, 0));
    EXPECT_EQ(two.pixel(999, 599), source.pixel(600, 0));
}

TEST(RVMosaicTest, BlocksOfOnePixelChangeOnlyAlpha)
{
    const QImage source = rvTestPicture(30, 20, true);
    // 1 % of 20 pixels is less than one pixel.
    RVImageProcessorMosaic mosaic(source);
    mosaic.setBlockParameters(1);
    const QImage result = mosaic.result();
    for (int y = 0; y < 20; ++y) {
        // A block of one pixel copies itself; what changes is that the result is opaque.
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(result.pixel(x, y), source.pixel(x, y) | 0xFF000000u);
    }
}

TEST(RVTintTest, Figures)
{
    const struct
    {
        // Factor 0 keeps the colour and 1 replaces the hue entirely. Half way from red to green
        // gives 127.5 in both channels, cut to 127. Grey has no saturation and so no hue to
        // change, the alpha is kept, and a hue of 600 wraps to 600 - 360 = 240.
        double hue;
        double factor;
        QRgb in;
        QRgb out;
    } table[] = {
        {0, 0, qRgb(200, 30, 60), qRgb(200, 30, 60)},           {240, 1, qRgb(255, 0, 0), qRgb(0, 0, 255)},
        {240, 1, qRgb(128, 128, 128), qRgb(128, 128, 128)},     {120, 0.5, qRgb(255, 0, 0), qRgb(127, 127, 0)},
        {240, 1, qRgba(255, 0, 0, 128), qRgba(0, 0, 255, 128)}, {600, 1, qRgb(255, 0, 0), qRgb(0, 0, 255)},
    };
    for (const auto &row : table) {
        RVImageProcessorTint tint(rvFilledImage(3, 2, row.in));
        tint.setHSVParameters(row.hue, row.factor);
        const QImage result = tint.result();
        // (2, 1) is the last pixel of the 3 x 2 image, so a loop that ends too early is noticed.
        EXPECT_EQ(result.pixel(2, 1), row.out) << row.hue << " / " << row.factor;
    }
}

TEST(RVTintTest, ReportsEveryTenthRow)
{
    RVImageProcessorTint tint(rvFilledImage(4, 25, qRgb(1, 2, 3)));
    QList<QPair<int, int>> reports;
    // A connection to a lambda without a context object is direct, so the list is complete when
    // result() returns.
    QObject::connect(&tint, &RVImageProcessor::progress, [&](QString theName, QString, int theStep, int theTotal) {
        EXPECT_EQ(theName, QStringLiteral("Einfärben"));
        reports.append({theStep, theTotal});
    });
    tint.result();
    // The total is the last row index, 24, not the row count of 25. As 24 is no multiple of ten,
    // no report at the full total is expected.
    EXPECT_EQ(reports, (QList<QPair<int, int>> {{0, 24}, {10, 24}, {20, 24}}));
}

TEST(RVIllusionTest, CentreAndCorner)
{
    const QImage source = rvTestPicture(200, 100, true);
    RVImageProcessorIllusion prism(source);
    const QImage result = prism.result();
    // The blend weight is 0 at the centre, so the pixel keeps its own colour and only becomes
    // opaque.
    EXPECT_EQ(result.pixel(100, 50), source.pixel(100, 50) | 0xFF000000u);
    // The corner lies in the slice whose middle points left: its sample is a quarter of the
    // diagonal to the right.
    const int shift = int(std::sqrt(200.0 * 200.0 + 100.0 * 100.0) * 0.25);
    const QRgb corner = result.pixel(0, 0);
    const QRgb sample = source.pixel(shift, 0);
    // The weight there is 1 up to rounding.
    EXPECT_NEAR(qRed(corner), qRed(sample), 1);
    EXPECT_NEAR(qGreen(corner), qGreen(sample), 1);
    EXPECT_NEAR(qBlue(corner), qBlue(sample), 1);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(qAlpha(result.pixel(x, y)), 255);
    }
}

// With red and green the coordinates, the blend shows the direction in which each slice
// moved its picture: the middles of three slices lie at 60, 180 and 300 degrees.
TEST(RVIllusionTest, SliceMiddlesOfThreeSlices)
{
    // With 256 x 256 each coordinate fits into its channel without wrapping.
    const QImage source = coordinates(256, 256);
    const QImage result = RVImageProcessorIllusion(source).result();
    const double radius = std::sqrt(2.0) * 128.0;
    // Two directions for each of the three slices, none of them on a slice's middle, so a pixel
    // moved along its own direction would not pass.
    for (const double direction : {30.0, 100.0, 150.0, 200.0, 270.0, 330.0}) {
        const double angle = direction * M_PI / 180.0;
        const int x = 128 + int(std::lround(90 * std::cos(angle)));
        const int y = 128 + int(std::lround(90 * std::sin(angle)));
        // The weight is the distance from the centre as a share of half the diagonal; at 90 pixels
        // it is about 90 / 181 = 0.5.
        const double weight = std::hypot(x - 128.0, y - 128.0) / radius;
        const QRgb pixel = result.pixel(x, y);
        // The result is the pixel's own coordinate mixed with the sampled one, so their difference
        // is the weight times the move, and dividing by the weight gives the move back. This also
        // doubles a rounding error of one level to about 2 pixels, which the tolerances of 4 below
        // allow for.
        const double moveX = (x - qRed(pixel)) / weight;
        const double moveY = (y - qGreen(pixel)) / weight;
        double middle = std::atan2(moveY, moveX) * 180.0 / M_PI;
        // atan2 gives -180 to 180 degrees. Without the turn a middle of 300 would come out as -60,
        // and one near 180 could jump to -180.
        if (middle < 0)
            middle += 360.0;
        const double expected = direction < 120 ? 60 : direction < 240 ? 180 : 300;
        EXPECT_NEAR(middle, expected, 4.0) << direction;
        // The move is half of the radius, that is a quarter of the diagonal, about 90.5 pixels,
        // whatever the slice.
        EXPECT_NEAR(std::hypot(moveX, moveY), radius * 0.5, 4.0) << direction;
    }
}

TEST(RVIllusionTest, NoSlicesCountAsOne)
{
    const QImage source = coordinates(64, 64);
    RVImageProcessorIllusion none(source);
    // Zero slices would leave no angle to divide the circle by. The result is compared with a run
    // on one slice, set through the other setter, so no figures are needed here.
    none.setSectionCount(0);
    RVImageProcessorIllusion one(source);
    one.setSectionParameters(1);
    EXPECT_EQ(none.result(), one.result());
}
