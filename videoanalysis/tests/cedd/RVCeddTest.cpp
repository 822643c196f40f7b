/*
 * Tests the descriptor's properties without a second computation: block sizes, null descriptors,
 * value range, distances, quantisation, image formats and sharing between copies. Small helpers
 * draw either a flat image, whose weight lies in bins 0 to 23, or a striped one that also reaches
 * the edge bins from 24 on. The last test feeds random images with a fixed seed, so a failure can
 * be repeated.
 */
#include "videoanalysis/cedd/RVCedd.h"

#include "videoanalysis/cedd/RVCeddQuant.h"
#include "videoanalysis/cedd/RVFuzzy10bin.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QImage uniform(QColor theColour, int theWidth = 100, int theHeight = 100)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    image.fill(theColour);
    return image;
}

// Stripes of two shades of a hue: coloured blocks with edges.
QImage textured(int theHue, int theWidth = 200, int theHeight = 160)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    // With the default 200 x 160 pixels a block is 4 x 4, as wide as one pair of stripes. Its left
    // half is then bright and its right half dark, which makes a vertical edge in each block.
    for (int x = 0; x < theWidth; x += 4) {
        painter.fillRect(QRect(x, 0, 2, theHeight), QColor::fromHsv(theHue, 255, 255));
        painter.fillRect(QRect(x + 2, 0, 2, theHeight), QColor::fromHsv(theHue, 200, 90));
    }
    return image;
}

// Sums from theFirst up to but not including theEnd. Bins come in groups of 24 per texture class,
// so 24 to 144 covers the classes with edges.
double sumOfBins(const RVCedd &theCedd, int theFirst, int theEnd)
{
    double sum = 0;
    for (int i = theFirst; i < theEnd; ++i)
        sum += theCedd.bins().at(i);
    return sum;
}

TEST(RVCeddTest, BlockSizesAreEvenAndAtLeastTwo)
{
    const RVCedd cedd;
    // The second number is the first divided by 40, rounded down to an even number and raised to
    // at least 2: 500 gives 12.5 and so 12, 120 gives 3 and so 2.
    const std::pair<int, int> cases[] = {{500, 12}, {120, 2}, {60, 2}, {80, 2}, {100, 2}, {1000, 24}, {0, 2}, {2, 2}};
    for (const auto &[length, step] : cases)
        EXPECT_EQ(cedd.steps(length, 1600), step) << length;
}

TEST(RVCeddTest, NullDescriptorHas144Zeros)
{
    const RVCedd cedd;
    EXPECT_EQ(cedd.bins().size(), 144);
    EXPECT_TRUE(cedd.isNull());
}

TEST(RVCeddTest, UniformColourWeighsOnlyTheEdgelessBins)
{
    const RVCedd cedd(uniform(QColor(200, 30, 30)));
    ASSERT_FALSE(cedd.isNull());
    EXPECT_GT(sumOfBins(cedd, 0, 24), 0);
    EXPECT_EQ(sumOfBins(cedd, 24, 144), 0);
    for (const double bin : cedd.bins()) {
        EXPECT_GE(bin, 0);
        EXPECT_LE(bin, 7);
        // Bins hold indices into an eight-value table, so they are whole numbers although stored
        // as double.
        EXPECT_EQ(bin, std::floor(bin));
    }
}

TEST(RVCeddTest, ImagesWithoutColouredBlocksAreNull)
{
    // The reasons differ: no hue, too little saturation, or no block. A side of 2 equals the block
    // size, and the block touching the border is not counted.
    const QImage images[] = {
        uniform(Qt::gray),
        uniform(Qt::black),
        uniform(Qt::white),
        // Weakly saturated: all its weight lies in the achromatic ten-bin classes.
        uniform(QColor::fromHsv(120, 6, 200)),
        uniform(Qt::red, 2, 100),
        uniform(Qt::red, 100, 2),
        QImage(),
    };
    for (const QImage &image : images)
        EXPECT_TRUE(RVCedd(image).isNull()) << image.width() << "x" << image.height();
}

TEST(RVCeddTest, WeaklySaturatedColourHasOnlyAchromaticTenBinWeight)
{
    const QVector<double> tenBins = RVFuzzy10bin().applyFilter(120, 6, 200);
    EXPECT_GT(tenBins.at(0) + tenBins.at(1) + tenBins.at(2), 0);
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(tenBins.at(i), 0) << i;
    // QColor reports hue -1 for greys. That lies in no hue class, so not even the achromatic rules
    // fire.
    const QVector<double> grey = RVFuzzy10bin().applyFilter(-1, 0, 128);
    for (const double value : grey)
        EXPECT_EQ(value, 0);
}

TEST(RVCeddTest, TexturedImageFillsEdgeBins)
{
    const RVCedd cedd(textured(0));
    EXPECT_GT(sumOfBins(cedd, 24, 144), 0);
}

TEST(RVCeddTest, DistancesOfNullAndEqualDescriptors)
{
    const RVCedd null;
    const RVCedd red(textured(0));
    const RVCedd blue(textured(240));
    EXPECT_EQ(red.distance(red), 0);
    EXPECT_EQ(null.distance(null), 0);
    // Against a null descriptor the distance is fixed at 100, the top of the range, unless both
    // are null.
    EXPECT_EQ(null.distance(red), 100);
    EXPECT_EQ(red.distance(null), 100);
    EXPECT_GT(red.distance(blue), 0);
    EXPECT_LE(red.distance(blue), 100);
    EXPECT_DOUBLE_EQ(red.distance(blue), blue.distance(red));
}

TEST(RVCeddTest, QuantisationPicksTheNearestTableValue)
{
    const RVCeddQuant quant;
    // The first table value is about 0.00018 and the last about 0.5547, so 0.0 is nearest to index
    // 0 and 0.6 to index 7.
    QVector<double> bins = {0.0, 0.6, 0.0237, 5.0};
    EXPECT_EQ(quant.maximumQuant(bins, 0, RVCeddQuant::myTable1), 0);
    EXPECT_EQ(quant.maximumQuant(bins, 1, RVCeddQuant::myTable1), 7);
    EXPECT_EQ(quant.maximumQuant(bins, 2, RVCeddQuant::myTable1), 1);
    // Farther than 1 from every value: index 0.
    EXPECT_EQ(quant.maximumQuant(bins, 3, RVCeddQuant::myTable1), 0);
}

TEST(RVCeddTest, OtherFormatsGiveTheDescriptorOfTheirRGB32Copy)
{
    const QImage source = textured(60);
    const RVCedd reference(source);
    ASSERT_FALSE(reference.isNull());
    // Both formats keep the opaque colours of the source exactly, so the result must also equal
    // that of the source itself.
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_ARGB32_Premultiplied}) {
        const QImage copy = source.convertToFormat(format);
        EXPECT_EQ(RVCedd(copy).bins(), RVCedd(copy.convertToFormat(QImage::Format_RGB32)).bins()) << format;
        EXPECT_EQ(RVCedd(copy).bins(), reference.bins()) << format;
    }
    // These conversions can change colours, so the result is compared only with the RGB32 copy of
    // the converted image.
    const QImage grey = source.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(RVCedd(grey).bins(), RVCedd(grey.convertToFormat(QImage::Format_RGB32)).bins());
    const QImage indexed = source.convertToFormat(QImage::Format_Indexed8);
    EXPECT_EQ(RVCedd(indexed).bins(), RVCedd(indexed.convertToFormat(QImage::Format_RGB32)).bins());
}

TEST(RVCeddTest, CopiesShareUntilExtractedAgain)
{
    RVCedd first(textured(0));
    const RVCedd copy(first);
    // Equal data pointers show that the copy shares the bins. Extracting into the first must then
    // leave the copy's values alone.
    EXPECT_EQ(copy.bins().constData(), first.bins().constData());
    first.extract(textured(240));
    EXPECT_EQ(copy.bins(), RVCedd(textured(0)).bins());
    EXPECT_NE(copy.bins(), first.bins());
}

// Random sizes and pixels, flat blocks included; UBSan watches the divisions and conversions.
TEST(RVCeddTest, RandomImagesGiveValidDescriptors)
{
    QRandomGenerator random(118);
    for (int round = 0; round < 40; ++round) {
        // The upper bound is exclusive, so sides run from 1 to 89. Sides of 1 and 2 hold no block
        // and cover the null descriptor.
        const int width = random.bounded(1, 90);
        const int height = random.bounded(1, 90);
        QImage image(width, height, QImage::Format_RGB32);
        const bool flat = round % 4 == 0;
        const QRgb colour = random.generate();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, flat ? colour : random.generate());
        }
        const RVCedd cedd(image);
        for (const double bin : cedd.bins()) {
            ASSERT_TRUE(bin >= 0 && bin <= 7) << width << "x" << height;
        }
        // The hue runs from 0 to 39 * 9 = 351 and so stays valid for fromHsv().
        const qreal distance = cedd.distance(RVCedd(textured(int(round * 9))));
        EXPECT_GE(distance, 0);
        EXPECT_LE(distance, 100);
    }
}

} // namespace
