/*
 * Turns the star rating into a score, read afresh on each call; 3 stars give 6000 before
 * weighting.
 */
#include "assistant/evaluators/RVEvaluatorStars.h"

#include "foto/cache/RVFotoAccess.h"

namespace {
const int PER_STAR = 2000;
}

RVEvaluatorStars::RVEvaluatorStars(double theWeight)
    : RVEvaluatorAbstract(theWeight)
{
}

double RVEvaluatorStars::evaluate(const RVFoto &theFoto)
{
    return RVFotoAccess::adobeRating(theFoto) * PER_STAR;
}
