/*
 * Turns an image into a histogram of edge texture and colour, and compares two such histograms.
 * extract cuts the image into roughly 40 × 40 blocks; mean gives a block's colour, which the two
 * fuzzy filters spread over 24 classes, and createMaskResults gives the edge strengths that choose
 * its texture classes. The collected weights are normalised and then quantised, and only the
 * result is stored in myData, which distance and isNull read.
 */
#include "videoanalysis/cedd/RVCedd.h"

#include "videoanalysis/cedd/RVCeddQuant.h"
#include "videoanalysis/cedd/RVFuzzy10bin.h"
#include "videoanalysis/cedd/RVFuzzy24bin.h"
#include "videoanalysis/log/RVVideoAnalysisLog.h"

#include <QColor>

#include <cmath>

namespace {
constexpr int BLOCK_COUNT = 1600;
}

RVCedd::RVCedd()
    : myData(ourBinCount, 0.0)
{
}

RVCedd::RVCedd(const QImage &theImage)
    : RVCedd()
{
    extract(theImage);
}

// With 1600 blocks a side is divided by 40: 360 gives 9, lowered to 8, and 60 gives 1, raised to
// 2. An even size lets createMaskResults halve the block exactly.
int RVCedd::steps(int theLength, int theCount) const
{
    int step = int(std::floor(theLength / std::sqrt(double(theCount))));
    if (step % 2 != 0)
        step -= 1;
    return step < 2 ? 2 : step;
}

// The block must lie inside the grid and must not be empty, since its area is the divisor. The
// fraction is dropped.
int RVCedd::mean(int theX, int theY, int theWidth, int theHeight, const QVector<QVector<int>> &theGrid) const
{
    int sum = 0;
    for (int x = theX; x < theX + theWidth; ++x) {
        const QVector<int> &column = theGrid.at(x);
        for (int y = theY; y < theY + theHeight; ++y)
            sum += column.at(y);
    }
    return sum / (theWidth * theHeight);
}

RVMaskResults RVCedd::createMaskResults(int theX, int theY, int theWidth, int theHeight,
                                        const QVector<QVector<double>> &theGrey, double *theMaximum) const
{
    const int area = theWidth * theHeight;
    const int middleX = theX + theWidth / 2;
    const int middleY = theY + theHeight / 2;
    double quarters[4] = {0, 0, 0, 0};
    for (int x = theX; x < theX + theWidth; ++x) {
        const QVector<double> &column = theGrey.at(x);
        for (int y = theY; y < theY + theHeight; ++y) {
            // Quarters are numbered 0 top left, 1 top right, 2 bottom left, 3 bottom right.
            const int quarter = (x < middleX ? 0 : 1) + (y < middleY ? 0 : 2);
            // Each pixel's share is cut to a whole number before it is added, so the sum can lie
            // below the quarter's mean: in an 8 × 8 block of grey 100 a pixel adds 6, not 6.25,
            // and the quarter reaches 96. Rounding elsewhere would change the descriptors.
            quarters[quarter] += int(4 * column.at(y) / area);
        }
    }
    const double a1 = quarters[0];
    const double a2 = quarters[1];
    const double a3 = quarters[2];
    const double a4 = quarters[3];
    RVMaskResults masks;
    // The masks compare, in order, one diagonal pair of quarters with the other, top with bottom,
    // left with right, and then the two quarters at the ends of each diagonal.
    masks.myMask1 = 2 * std::abs(a1 - a2 - a3 + a4);
    masks.myMask2 = std::abs(a1 + a2 - a3 - a4);
    masks.myMask3 = std::abs(a1 - a2 + a3 - a4);
    masks.myMask4 = std::abs(M_SQRT2 * a1 - M_SQRT2 * a4);
    masks.myMask5 = std::abs(M_SQRT2 * a2 - M_SQRT2 * a3);
    const double maximum = masks.maximum();
    // A flat block has no edge at all; its masks are not used (M < T0), so leave them 0.
    if (maximum > 0) {
        masks.myMask1 /= maximum;
        masks.myMask2 /= maximum;
        masks.myMask3 /= maximum;
        masks.myMask4 /= maximum;
        masks.myMask5 /= maximum;
    }
    if (theMaximum)
        *theMaximum = maximum;
    return masks;
}

void RVCedd::extract(const QImage &theImage)
{
    QImage image = theImage;
    // Both accepted formats store a pixel as one QRgb, which the row pointer below relies on.
    // Alpha is ignored.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();

    QVector<double> bins(ourBinCount, 0.0);
    const int stepX = steps(width, BLOCK_COUNT);
    const int stepY = steps(height, BLOCK_COUNT);
    // A smaller or null image gives no blocks: its bins stay 0 and quantise to 0, which leaves the
    // null descriptor.
    if (width > 2 && height > 2) {
        QVector<QVector<int>> red(width, QVector<int>(height));
        QVector<QVector<int>> green(width, QVector<int>(height));
        QVector<QVector<int>> blue(width, QVector<int>(height));
        QVector<QVector<double>> grey(width, QVector<double>(height));
        for (int y = 0; y < height; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const int r = qRed(line[x]);
                const int g = qGreen(line[x]);
                const int b = qBlue(line[x]);
                red[x][y] = r;
                green[x][y] = g;
                blue[x][y] = b;
                grey[x][y] = int(0.114 * b + 0.587 * g + 0.299 * r);
            }
        }

        const RVFuzzy10bin tenBin;
        const RVFuzzy24bin twentyFourBin;
        // Stopping one step short keeps blocks inside the grids. At a side of 320 with step 8 the
        // last block starts at 304, so 39 blocks are used.
        for (int y = 0; y < height - stepY; y += stepY) {
            for (int x = 0; x < width - stepX; x += stepX) {
                const QColor colour(mean(x, y, stepX, stepY, red), mean(x, y, stepX, stepY, green),
                                    mean(x, y, stepX, stepY, blue));
                double maximum = 0;
                const RVMaskResults masks = createMaskResults(x, y, stepX, stepY, grey, &maximum);
                int textures[6];
                int textureCount = 0;
                // The undivided maximum measures how strong the edge is; the masks themselves are
                // relative and would make faint noise look like an edge.
                if (maximum < T0) {
                    textures[textureCount++] = 0;
                } else {
                    // The tests are independent, so a block may fall into several classes: masks
                    // of 0.7, 1, 0.5, 0.2 and 0.3 give classes 1 and 2.
                    if (masks.myMask1 > T1)
                        textures[textureCount++] = 1;
                    if (masks.myMask2 > T2)
                        textures[textureCount++] = 2;
                    if (masks.myMask3 > T2)
                        textures[textureCount++] = 3;
                    if (masks.myMask4 > T3)
                        textures[textureCount++] = 4;
                    if (masks.myMask5 > T3)
                        textures[textureCount++] = 5;
                }
                if (textureCount == 0)
                    continue;
                int hue = 0;
                int saturation = 0;
                int value = 0;
                // Qt gives saturation and value as 0 to 255 and hue as 0 to 359, or -1 for a
                // colour without hue.
                colour.getHsv(&hue, &saturation, &value);
                const QVector<double> colours =
                    twentyFourBin.applyFilter(saturation, value, tenBin.applyFilter(hue, saturation, value));
                for (int j = 0; j < 24; ++j) {
                    if (colours.at(j) <= 0)
                        continue;
                    // Every texture class of the block receives the full colour weight; class 2
                    // with colour 5 goes to bin 53.
                    for (int t = 0; t < textureCount; ++t)
                        bins[24 * textures[t] + j] += colours.at(j);
                }
            }
        }
    }

    double sum = 0;
    for (const double bin : std::as_const(bins))
        sum += bin;
    // Scaling to a sum of 1 removes the number of blocks, and so the image size, before the fixed
    // quantisation tables are applied.
    if (sum > 0) {
        for (double &bin : bins)
            bin /= sum;
    }
    myData = RVCeddQuant().Apply(bins);
}

// Both histograms are scaled to a sum of 1 and compared by the Tanimoto coefficient. Two null
// descriptors are equal, and one null against a filled one is 100; settling these cases first
// avoids dividing by zero. Differing lengths only log a warning, and the common part is compared.
qreal RVCedd::distance(const RVCedd &theOther) const
{
    if (myData.size() != theOther.myData.size())
        qCWarning(rvVideoAnalysisLog) << "Histogram lengths or color spaces do not match";
    double sum = 0;
    double otherSum = 0;
    for (const double bin : myData)
        sum += bin;
    for (const double bin : theOther.myData)
        otherSum += bin;
    if (otherSum == 0)
        return sum == 0 ? 0.0 : 100.0;
    if (sum == 0)
        return 100.0;

    double product = 0;
    double squares = 0;
    double otherSquares = 0;
    const int count = qMin(myData.size(), theOther.myData.size());
    for (int i = 0; i < count; ++i) {
        const double a = myData.at(i) / sum;
        const double b = theOther.myData.at(i) / otherSum;
        product += a * b;
        squares += a * a;
        otherSquares += b * b;
    }
    // Equal histograms make the quotient 1 and the distance 0; without a common bin the product is
    // 0 and the distance 100. Shares (1, 0) against (0.5, 0.5) give 0.5 / (1 + 0.5 - 0.5), so 50.
    return 100.0 - 100.0 * product / (squares + otherSquares - product);
}

bool RVCedd::isNull() const
{
    for (const double bin : myData) {
        if (bin != 0.0)
            return false;
    }
    return true;
}
