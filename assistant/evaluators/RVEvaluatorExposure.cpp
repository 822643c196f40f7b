/*
 * Rates exposure by how near the thumbnail's mean lightness lies to the middle value 128. The
 * cache holds the raw lightness, not the score, so scaled runs on every call and can change
 * without making stored values stale.
 */
#include "assistant/evaluators/RVEvaluatorExposure.h"

#include "assistant/scores/RVEvaluatorCache.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>
#include <cstdlib>

namespace {
/// The rows and columns at the far edges left out of the lightness.
const int EDGE = 5;
} // namespace

RVEvaluatorExposure::RVEvaluatorExposure(double theWeight, int theFirst, int theSecond)
    : RVEvaluatorAbstract(theWeight)
    , myFirst(theFirst)
    , mySecond(theSecond)
{
}

double RVEvaluatorExposure::evaluate(const RVFoto &theFoto)
{
    int lightness = int(cache()->light(theFoto));
    if (lightness == 0) {
        lightness = calculateMiddleLightness(thumbnail(theFoto));
        cache()->setLight(theFoto, lightness);
    }
    return scaled(lightness);
}

int RVEvaluatorExposure::calculateMiddleLightness(const QImage &theImage)
{
    // Only the right and bottom edges are cut, as both loops start at 0. A picture of five pixels
    // or fewer in either direction gives 0.
    const int width = theImage.width() - EDGE;
    const int height = theImage.height() - EDGE;
    if (width <= 0 || height <= 0)
        return 0;
    const QImage image = RVEffectImageTools::to32Bit(theImage);
    qint64 sum = 0;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            sum += (std::max({r, g, b}) + std::min({r, g, b})) / 2;
        }
    }
    return int(sum / width / height);
}

double RVEvaluatorExposure::scaled(int theLightness)
{
    // Symmetric around 128: 64 and 192 both give 256, and 255 gives 4.
    return (128 - std::abs(128 - theLightness)) * 4.0;
}
