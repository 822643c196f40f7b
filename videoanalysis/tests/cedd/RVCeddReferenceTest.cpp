/*
 * Checks the descriptor against a second computation. A picture is cut into blocks; the brightness
 * of a block's quarters gives its texture classes, its mean colour gives 24 colour weights, and
 * both meet in bin 24 * texture + colour. The normalised sums become table indices from 0 to 7,
 * which must equal the bins of RVCedd exactly. Because both sides use the same tables, a wrong
 * table value would go unnoticed in that comparison, so a separate test pins some of their values
 * and relations.
 */
#include "videoanalysis/cedd/RVCedd.h"
#include "videoanalysis/cedd/RVCeddQuant.h"
#include "videoanalysis/cedd/RVFuzzy10bin.h"
#include "videoanalysis/cedd/RVFuzzy24bin.h"

#include <QColor>
#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

/*
 * The descriptor computed a second way, step by step as the method describes it, without
 * the descriptor's own code: only its constant tables are shared (the membership triangles
 * and the quantisation tables of the published method).
 */
class ReferenceCedd
{
public:
    using Bins = std::array<double, 144>;

    /// The 144 normalised bins before quantisation.
    static Bins histogram(const QImage &theImage)
    {
        const QImage image = theImage.convertToFormat(QImage::Format_ARGB32);
        const int width = image.width();
        const int height = image.height();
        const int stepX = step(width);
        const int stepY = step(height);
        const auto grey = [&image](int theX, int theY) {
            const QRgb pixel = image.pixel(theX, theY);
            // The weighted sum is cut off, not rounded: (230, 40, 30) gives 95.67 and so 95.
            // Results near a threshold depend on this.
            return int(0.114 * qBlue(pixel) + 0.587 * qGreen(pixel) + 0.299 * qRed(pixel));
        };
        Bins bins {};
        // The strict comparison leaves out a block that ends exactly at the border. With height 48
        // and step 2 the last block starts at 44, and a side no longer than one step yields no
        // block at all.
        for (int y = 0; y < height - stepY; y += stepY) {
            for (int x = 0; x < width - stepX; x += stepX) {
                int red = 0, green = 0, blue = 0;
                double quarters[4] = {0, 0, 0, 0};
                for (int i = x; i < x + stepX; ++i) {
                    for (int j = y; j < y + stepY; ++j) {
                        const QRgb pixel = image.pixel(i, j);
                        red += qRed(pixel);
                        green += qGreen(pixel);
                        blue += qBlue(pixel);
                        // Quarters are numbered 0 top left, 1 top right, 2 bottom left and 3
                        // bottom right. The masks in textureClasses() rely on this order.
                        const int quarter = (i < x + stepX / 2 ? 0 : 1) + (j < y + stepY / 2 ? 0 : 2);
                        // Each pixel's share is cut to an integer before it is added, so adding
                        // first and dividing later would give other sums. In a 2 x 2 block a
                        // quarter is one pixel and the share is its grey value.
                        quarters[quarter] += int(4.0 * grey(i, j) / (stepX * stepY));
                    }
                }
                const int area = stepX * stepY;
                const QList<int> textures = textureClasses(quarters);
                const std::array<double, 24> colours = colourClasses(QColor(red / area, green / area, blue / area));
                for (int j = 0; j < 24; ++j) {
                    if (colours[j] > 0) {
                        // A block with several texture classes adds its full colour weights to
                        // each of them. The division by the total below makes up for the larger
                        // sum.
                        for (const int t : textures)
                            bins[24 * t + j] += colours[j];
                    }
                }
            }
        }
        double sum = 0;
        for (const double bin : bins)
            sum += bin;
        // Without a coloured block the sum is 0, and the bins stay 0 instead of becoming NaN.
        if (sum > 0) {
            for (double &bin : bins)
                bin /= sum;
        }
        return bins;
    }

    /// The quantised bins: the nearest value of the table of each bin's texture class.
    static Bins quantised(const Bins &theHistogram)
    {
        const double *const tables[6] = {RVCeddQuant::myTable1, RVCeddQuant::myTable2, RVCeddQuant::myTable3,
                                         RVCeddQuant::myTable4, RVCeddQuant::myTable5, RVCeddQuant::myTable6};
        Bins result {};
        for (int bin = 0; bin < 144; ++bin) {
            // Only distances below 1 count, and the strict comparison keeps the lower index on a
            // tie. The table values are stored in millionths, hence the division: 554729.99 stands
            // for about 0.5547.
            double nearest = 1;
            for (int k = 0; k < 8; ++k) {
                const double distance = std::abs(theHistogram[bin] - tables[bin / 24][k] / 1000000);
                if (distance < nearest) {
                    nearest = distance;
                    result[bin] = k;
                }
            }
        }
        return result;
    }

    /// Sum of the histogram's bins of texture class theClass.
    static double weightOfClass(const Bins &theHistogram, int theClass)
    {
        double sum = 0;
        for (int j = 0; j < 24; ++j)
            sum += theHistogram[24 * theClass + j];
        return sum;
    }

private:
    // Block side for one picture side, aiming at 40 blocks along it. It must be even so that a
    // block splits into equal halves, and at least 2.
    static int step(int theLength)
    {
        // 1000 / 40 = 25 is odd and becomes 24; 64 / 40 gives 1, then 0, and is raised to 2.
        int result = int(std::floor(theLength / std::sqrt(1600.0)));
        if (result % 2)
            --result;
        return std::max(result, 2);
    }

    // Returns the classes 0 to 5 of a block. Class 0 means no edge and comes alone; the others are
    // mask index + 1, and several can apply together.
    static QList<int> textureClasses(const double (&theQuarters)[4])
    {
        const double a1 = theQuarters[0], a2 = theQuarters[1], a3 = theQuarters[2], a4 = theQuarters[3];
        const double root = std::sqrt(2.0);
        // In order: opposite corners alike, top against bottom, left against right, and the two
        // diagonals. For horizontal stripes of grey 95 over 39 the second mask gives 112 and both
        // diagonals 79.2.
        double masks[5] = {2 * std::abs(a1 - a2 - a3 + a4), std::abs(a1 + a2 - a3 - a4), std::abs(a1 - a2 + a3 - a4),
                           std::abs(root * a1 - root * a4), std::abs(root * a2 - root * a3)};
        const double maximum = *std::max_element(std::begin(masks), std::end(masks));
        // Also guards the division below: past this point the maximum is at least 14.
        if (maximum < 14)
            return {0};
        const double thresholds[5] = {0.68, 0.98, 0.98, 0.98, 0.98};
        QList<int> classes;
        for (int mask = 0; mask < 5; ++mask) {
            // Masks are judged relative to the strongest one. In the stripe example 79.2 / 112 =
            // 0.71 stays under 0.98, so only class 2 remains.
            if (masks[mask] / maximum > thresholds[mask])
                classes.append(mask + 1);
        }
        return classes;
    }

    // Degree from 0 to 1: rises from t1 to t2, is 1 up to t3 and falls to 0 at t4. Where two
    // corners coincide the slope's range is empty, so its zero divisor is never used.
    static double membership(double theX, const double (&theTriangle)[4])
    {
        const double t1 = theTriangle[0], t2 = theTriangle[1], t3 = theTriangle[2], t4 = theTriangle[3];
        double result = 0;
        if (theX >= t2 && theX <= t3)
            result = 1;
        if (theX >= t1 && theX < t2)
            result = (theX - t1) / (t2 - t1);
        if (theX > t3 && theX <= t4)
            result = (theX - t3) / (t3 - t4) + 1;
        return result;
    }

    template <std::size_t N>
    static std::array<double, N> memberships(double theX, const double (&theTriangles)[N][4])
    {
        std::array<double, N> result {};
        for (std::size_t i = 0; i < N; ++i)
            result[i] = membership(theX, theTriangles[i]);
        return result;
    }

    // Returns the 24 colour weights of a mean colour, or all zeros if it has no chromatic weight.
    static std::array<double, 24> colourClasses(const QColor &theMean)
    {
        int hue = 0, saturation = 0, value = 0;
        theMean.getHsv(&hue, &saturation, &value);

        // Ten bins: per hue class the achromatic rules first, then the two chromatic ones.
        const auto hues = memberships(hue, RVFuzzy10bin::myHueMembershipValues);
        const auto saturations = memberships(saturation, RVFuzzy10bin::mySaturationMembershipValues);
        const auto values = memberships(value, RVFuzzy10bin::myValueMembershipValues);
        std::array<double, 10> ten {};
        // A rule fires only if all three memberships are above 0, and adds the smallest of them.
        // Several hue classes can feed one output, hence the sum.
        const auto rule = [&](int theHue, int theSaturation, int theValue, int theOutput) {
            if (hues[theHue] > 0 && saturations[theSaturation] > 0 && values[theValue] > 0)
                ten[theOutput] += std::min({hues[theHue], saturations[theSaturation], values[theValue]});
        };
        for (int h = 0; h < 8; ++h) {
            rule(h, 0, 0, 2);
            rule(h, 1, 0, 2);
            rule(h, 0, 2, 0);
            rule(h, 0, 1, 1);
        }
        for (int h = 0; h < 8; ++h) {
            // Hue is a circle: class 7 at its end shares bin 3 with class 0 at its start. Classes
            // 1 to 6 go to bins 4 to 9.
            rule(h, 1, 1, h < 7 ? 3 + h : 3);
            rule(h, 1, 2, h < 7 ? 3 + h : 3);
        }

        // 24 bins: each hue class split in three by saturation and value.
        std::array<double, 24> result {};
        double chromatic = 0;
        for (int i = 3; i < 10; ++i)
            chromatic += ten[i];
        // Without chromatic weight the achromatic bins are dropped too, so a plain grey block adds
        // nothing to the histogram.
        if (chromatic <= 0)
            return result;
        const auto saturations24 = memberships(saturation, RVFuzzy24bin::SaturationMembershipValues);
        const auto values24 = memberships(value, RVFuzzy24bin::ValueMembershipValues);
        double weights[3] = {0, 0, 0};
        // Each row holds saturation class, value class and output. Value class 0 leads to output 2
        // at either saturation.
        const int rules[4][3] = {{1, 1, 1}, {0, 0, 2}, {0, 1, 0}, {1, 0, 2}};
        for (const auto &r : rules) {
            if (saturations24[r[0]] > 0 && values24[r[1]] > 0)
                weights[r[2]] += std::min(saturations24[r[0]], values24[r[1]]);
        }
        for (int i = 0; i < 3; ++i)
            result[i] = ten[i];
        for (int i = 3; i < 10; ++i) {
            // Ten-bin class 3 fills bins 3 to 5 and class 9 fills bins 21 to 23. Bins 0 to 2 were
            // copied unchanged above.
            for (int k = 0; k < 3; ++k)
                result[3 * (i - 2) + k] = ten[i] * weights[k];
        }
        return result;
    }
};

QImage picture(int theWidth, int theHeight, const std::function<QColor(int, int)> &theColour)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x)
            image.setPixelColor(x, y, theColour(x, y));
    }
    return image;
}

const QColor RED(230, 40, 30);
const QColor DARK_RED(110, 10, 10);
const QColor GREEN(40, 200, 60);

// One pixel of each pattern; blocks are 2 x 2 pixels at even coordinates.
QColor flat(int, int)
{
    return RED;
}

QColor horizontalStripes(int, int theY)
{
    return theY % 2 ? DARK_RED : RED;
}

QColor verticalStripes(int theX, int)
{
    return theX % 2 ? DARK_RED : GREEN;
}

QColor checkerboard(int theX, int theY)
{
    // Greys 95 and 39 on opposite corners cancel in the four directional masks, while the first
    // gives 2 * 112 = 224: class 1 alone.
    return (theX + theY) % 2 ? DARK_RED : RED;
}

// Darkest at the top left, brightest at the bottom right of each block.
QColor diagonal45(int theX, int theY)
{
    // The greys are 17, 35, 35 and 53. The first diagonal gives 50.9, top against bottom and left
    // against right give 36 each, a ratio of 0.71, so class 4 stands alone.
    return QColor::fromHsv(0, 255, 60 + 60 * (theX % 2 + theY % 2));
}

// Darkest at the bottom left, brightest at the top right.
QColor diagonal135(int theX, int theY)
{
    return QColor::fromHsv(120, 255, 60 + 60 * (theX % 2 + 1 - theY % 2));
}

// Bands of 16 pixels, one of each pattern above: every texture class holds a share.
QColor everyPattern(int theX, int theY)
{
    static QColor (*const patterns[])(int, int) = {flat,         horizontalStripes, verticalStripes,
                                                   checkerboard, diagonal45,        diagonal135};
    // Bands start at multiples of 16, so no 2 x 2 block straddles two patterns. A width of 96
    // holds each pattern once.
    return patterns[theX / 16 % 6](theX, theY);
}

TEST(RVCeddReferenceTest, ConstantTablesAreThePublishedOnes)
{
    EXPECT_DOUBLE_EQ(RVCeddQuant::myTable1[0], 180.19686541079636);
    EXPECT_DOUBLE_EQ(RVCeddQuant::myTable1[7], 554729.9864838643);
    for (int k = 0; k < 8; ++k) {
        // Equal tables belong to paired directions: classes 2 and 3 for horizontal and vertical
        // edges, 4 and 5 for the two diagonals.
        EXPECT_EQ(RVCeddQuant::myTable3[k], RVCeddQuant::myTable4[k]) << k;
        EXPECT_EQ(RVCeddQuant::myTable5[k], RVCeddQuant::myTable6[k]) << k;
        EXPECT_NE(RVCeddQuant::myTable1[k], RVCeddQuant::myTable2[k]) << k;
        EXPECT_NE(RVCeddQuant::myTable2[k], RVCeddQuant::myTable3[k]) << k;
        EXPECT_NE(RVCeddQuant::myTable3[k], RVCeddQuant::myTable5[k]) << k;
    }
}

// Patterns of 2 x 2 pixel blocks (the block size of pictures this small), each made to land
// in a texture class of its own, all of them side by side, so that small shares of every
// class meet their quantisation tables, and a ramp that changes colour from block to block.
TEST(RVCeddReferenceTest, WholeDescriptorsOfSyntheticPictures)
{
    struct Case
    {
        const char *name;
        QImage image;
        QList<int> classes; // texture classes that carry weight
    };
    const Case cases[] = {
        {"flat", picture(64, 48, flat), {0}},
        {"horizontal stripes", picture(64, 48, horizontalStripes), {2}},
        {"vertical stripes", picture(64, 48, verticalStripes), {3}},
        {"checkerboard", picture(64, 48, checkerboard), {1}},
        {"diagonal 45", picture(64, 48, diagonal45), {4}},
        {"diagonal 135", picture(64, 48, diagonal135), {5}},
        {"every pattern", picture(96, 48, everyPattern), {0, 1, 2, 3, 4, 5}},
        {"colour ramp", picture(80, 60, [](int x, int y) { return QColor::fromHsv(2 * x + y, 255, 220); }), {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const ReferenceCedd::Bins histogram = ReferenceCedd::histogram(c.image);
        // Checked in both directions: the listed classes must carry weight and the others none.
        // Otherwise a pattern could miss its class and the comparison below would still pass.
        for (int t = 0; t < 6; ++t)
            EXPECT_EQ(ReferenceCedd::weightOfClass(histogram, t) > 0, c.classes.contains(t)) << "class " << t;
        const ReferenceCedd::Bins expected = ReferenceCedd::quantised(histogram);
        const QVector<double> bins = RVCedd(c.image).bins();
        ASSERT_EQ(bins.size(), 144);
        for (int bin = 0; bin < 144; ++bin)
            EXPECT_EQ(bins.at(bin), expected[bin]) << "bin " << bin << ", histogram " << histogram[bin];
    }
}

} // namespace
