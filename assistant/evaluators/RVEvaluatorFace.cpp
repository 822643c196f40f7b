/*
 * Scores a photo by the area its faces cover, taking the face positions from their own cache and
 * storing the finished quota.
 */
#include "assistant/evaluators/RVEvaluatorFace.h"

#include "assistant/scores/RVEvaluatorCache.h"
#include "assistant/scores/RVFacePositionCache.h"

namespace {
const double NO_QUOTA = -1.0;
const double SCALE = 1000000.0;
} // namespace

RVEvaluatorFace::RVEvaluatorFace()
    : RVEvaluatorAbstract(1.0)
{
}

double RVEvaluatorFace::evaluate(const RVFoto &theFoto)
{
    double quota = cache()->faceQuota(theFoto);
    // The marker is -1 because 0 is a valid result: a photo without faces is not calculated twice.
    if (quota == NO_QUOTA) {
        quota = calculate(theFoto);
        cache()->setFaceQuota(theFoto, quota);
    }
    return quota;
}

double RVEvaluatorFace::calculate(const RVFoto &theFoto) const
{
    return RVFacePositionCache::instance()->facePositions(theFoto).percentCoverdByFaces() * SCALE;
}
