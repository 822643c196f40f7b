/*
 * Scores sharpness from edge strength and caches the raw energy, so the scaling is applied anew on
 * each call. A missing picture gets a tiny value that is not stored.
 */
#include "assistant/evaluators/RVEvaluatorSobel.h"

#include "assistant/scores/RVEvaluatorCache.h"

#include <cmath>

namespace {
/// Stands for a photo without a picture; not stored, so it is measured again.
const double NO_PICTURE_RAW = 1e-7;
const double KNEE = 1000.0;
} // namespace

RVEvaluatorSobel::RVEvaluatorSobel(double theWeight)
    : RVEvaluatorAbstract(theWeight)
    , myConvolution(RVConvolution::SobelCombined)
{
}

double RVEvaluatorSobel::evaluate(const RVFoto &theFoto)
{
    double raw = cache()->sobelC(theFoto);
    if (raw == 0.0) {
        const QImage image = midRes(theFoto);
        if (image.isNull()) {
            raw = NO_PICTURE_RAW;
        } else {
            raw = double(myConvolution.averageColorSobel(image, 1));
            cache()->setSobelC(theFoto, raw);
        }
    }
    return scaled(raw);
}

double RVEvaluatorSobel::scaled(double theRaw)
{
    // Both branches meet at 500, so the order of scores is kept: 800 gives 400, 1016 gives 500 + 2
    // = 502.
    return theRaw < KNEE ? theRaw * 0.5 : 500.0 + std::sqrt(std::sqrt(theRaw - KNEE));
}
