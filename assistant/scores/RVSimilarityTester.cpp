/*
 * Compares two photos pixel by pixel on small thumbnails and scales the summed differences to a
 * distance that does not depend on the number of cells. Both measures fetch their pictures through
 * rgbThumb(), which fixes size and pixel format, and add them up in sumOverCells(). Only
 * measureRGB() consults and fills the shared cache, and isSignificantlySimilar() builds on it.
 */
#include "assistant/scores/RVSimilarityTester.h"

#include "assistant/scores/RVEvaluatorCache.h"
#include "foto/cache/RVMicroThumbnailCache.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <QColor>

#include <cstdlib>

namespace {
const double DEFAULT_THRESHOLD = 0.085;
const double NO_PICTURE = 2.0;
/// What a grey pixel against a coloured one adds to the hue distance.
const int GREY_AGAINST_COLOUR = 30;

/// The sum of theDistance over the pixel pairs of the first theCells × theCells cells.
template <typename Distance>
double sumOverCells(const QImage &theFirst, const QImage &theSecond, int theCells, Distance theDistance)
{
    double sum = 0.0;
    for (int y = 0; y < theCells; ++y) {
        // constScanLine() is read without bounds checks, so both pictures need theCells rows and
        // columns of 32-bit pixels; rgbThumb() ensures that or returns null.
        const QRgb *a = reinterpret_cast<const QRgb *>(theFirst.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(theSecond.constScanLine(y));
        for (int x = 0; x < theCells; ++x)
            sum += theDistance(a[x], b[x]);
    }
    return sum;
}
} // namespace

RVSimilarityTester::RVSimilarityTester(int theCells)
    : myCells(theCells)
    , myThreshold(DEFAULT_THRESHOLD)
{
}

QImage RVSimilarityTester::microThumb(const RVFoto &theFoto, int n) const
{
    return RVMicroThumbnailCache::instance()->microThumb(theFoto, n);
}

QImage RVSimilarityTester::rgbThumb(const RVFoto &theFoto) const
{
    const QImage thumb = microThumb(theFoto, myCells);
    if (thumb.isNull() || thumb.width() != myCells || thumb.height() != myCells)
        return QImage();
    // The pixel words are read as 0xAARRGGBB; grey, indexed or other formats would be read
    // wrongly or past their lines.
    return RVEffectImageTools::to32Bit(thumb);
}

double RVSimilarityTester::measureRGB(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    if (!theFirst.isValid() || !theSecond.isValid())
        return NO_PICTURE;
    RVEvaluatorCache *cache = RVEvaluatorCache::instance();
    const double stored = cache->similarity(theFirst, theSecond);
    // 0 is also what the cache returns for an unknown pair, so a pair with distance exactly 0 is
    // computed anew on each call.
    if (stored != 0.0)
        return stored;
    const double distance = dWeighted(theFirst, theSecond);
    cache->setSimilarity(theFirst, theSecond, distance);
    return distance;
}

double RVSimilarityTester::dWeighted(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    const QImage first = rgbThumb(theFirst);
    const QImage second = rgbThumb(theSecond);
    if (first.isNull() || second.isNull())
        return NO_PICTURE;
    const double sum = sumOverCells(first, second, myCells, [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    });
    // Three channels that each differ by 10 everywhere give 30 / 768 = 0.039, below the default
    // threshold; black against white gives 765 / 768, so no real distance reaches NO_PICTURE.
    return sum / (double(countPixels()) * 3 * 256);
}

double RVSimilarityTester::measureHue(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    const QImage first = rgbThumb(theFirst);
    const QImage second = rgbThumb(theSecond);
    if (first.isNull() || second.isNull())
        return NO_PICTURE;
    const double sum = sumOverCells(first, second, myCells, [](QRgb a, QRgb b) {
        int hueA = 0, saturationA = 0, valueA = 0;
        int hueB = 0, saturationB = 0, valueB = 0;
        QColor(a).getHsv(&hueA, &saturationA, &valueA);
        QColor(b).getHsv(&hueB, &saturationB, &valueB);
        // QColor reports hue -1 for grey, so hues are compared only when both pixels have colour.
        // Hue is a circle: 350 against 10 differs by 340, which becomes 360 - 340 = 20.
        if (saturationA > 0 && saturationB > 0) {
            const int d = std::abs(hueA - hueB);
            return d > 180 ? 360 - d : d;
        }
        return saturationA > 0 || saturationB > 0 ? GREY_AGAINST_COLOUR : 0;
    });
    // 180 is the largest hue difference, so the result ends at 1; grey against colour in every
    // cell gives 30 / 180 = 0.167.
    return sum / (double(countPixels()) * 180);
}

bool RVSimilarityTester::isSignificantlySimilar(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    return measureRGB(theFirst, theSecond) < myThreshold;
}
