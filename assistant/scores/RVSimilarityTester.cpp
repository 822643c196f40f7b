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
    double sum = 0.0;
    for (int y = 0; y < myCells; ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < myCells; ++x) {
            sum += std::abs(qRed(a[x]) - qRed(b[x])) + std::abs(qGreen(a[x]) - qGreen(b[x])) +
                std::abs(qBlue(a[x]) - qBlue(b[x]));
        }
    }
    return sum / (double(countPixels()) * 3 * 256);
}

double RVSimilarityTester::measureHue(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    const QImage first = rgbThumb(theFirst);
    const QImage second = rgbThumb(theSecond);
    if (first.isNull() || second.isNull())
        return NO_PICTURE;
    double sum = 0.0;
    for (int y = 0; y < myCells; ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < myCells; ++x) {
            int hueA = 0, saturationA = 0, valueA = 0;
            int hueB = 0, saturationB = 0, valueB = 0;
            QColor(a[x]).getHsv(&hueA, &saturationA, &valueA);
            QColor(b[x]).getHsv(&hueB, &saturationB, &valueB);
            if (saturationA > 0 && saturationB > 0) {
                const int d = std::abs(hueA - hueB);
                sum += d > 180 ? 360 - d : d;
            } else if (saturationA > 0 || saturationB > 0) {
                sum += GREY_AGAINST_COLOUR;
            }
        }
    }
    return sum / (double(countPixels()) * 180);
}

bool RVSimilarityTester::isSignificantlySimilar(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    return measureRGB(theFirst, theSecond) < myThreshold;
}
