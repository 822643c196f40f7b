/*
 * Measures how saturated a photo's thumbnail is and keeps the result in the evaluator cache. The
 * cache is asked first; only on 0 is the thumbnail loaded and its pixels averaged.
 */
#include "assistant/evaluators/RVEvaluatorColorfulness.h"

#include "assistant/scores/RVEvaluatorCache.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <QtMath>

#include <algorithm>

namespace {
const double SCALE = 500.0;
const double CHANNEL = 65535.0;
} // namespace

RVEvaluatorColorfulness::RVEvaluatorColorfulness()
    : RVEvaluatorAbstract(1.0)
{
}

double RVEvaluatorColorfulness::evaluate(const RVFoto &theFoto)
{
    double colourfulness = cache()->colorfulness(theFoto);
    // 0 stands for not measured yet, so a purely grey picture, which also measures 0, is worked
    // out again on the next call.
    if (colourfulness == 0.0) {
        const QImage image = thumbnail(theFoto);
        colourfulness = evaluateColorfulNess(image);
        // A picture without pixels has no mean; nothing is stored for it.
        if (image.width() > 0 && image.height() > 0)
            cache()->setColorfulness(theFoto, colourfulness);
    }
    return colourfulness;
}

double RVEvaluatorColorfulness::evaluateColorfulNess(const QImage &theImage) const
{
    const int width = theImage.width();
    const int height = theImage.height();
    if (width <= 0 || height <= 0)
        return 0.0;
    const QImage image = RVEffectImageTools::to32Bit(theImage);
    double sum = 0.0;
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const double r = qRed(line[x]) / CHANNEL;
            const double g = qGreen(line[x]) / CHANNEL;
            const double b = qBlue(line[x]) / CHANNEL;
            const double max = std::max({r, g, b});
            const double d = max - std::min({r, g, b});
            // Grey and black pixels add nothing but still count in the mean, and black never
            // divides by its max of 0. A pixel of 200, 100, 50 adds 150 / 200 = 0.75.
            if (!qFuzzyCompare(1.0 + d, 1.0))
                sum += d / max;
        }
    }
    return sum / (double(width) * height) * SCALE;
}
