/*
 * Runs the evaluators over a group of photos in the background for the measures they cache, not
 * for a result of its own. The shared cache decides for each photo whether this job measures it,
 * and progress goes out in batches.
 */
#include "assistant/jobs/RVBackgroundJobEvaluateFotos.h"

#include "assistant/scores/RVEvaluatorCache.h"

namespace {
/// Photos per ping.
const int PING_EVERY = 10;
} // namespace

RVBackgroundJobEvaluateFotos::RVBackgroundJobEvaluateFotos(const RVFotoList &theFotos,
                                                           const RVEvaluatorList &theEvaluators)
    : RVBackgroundJob(RVBackgroundJobPriorityLowest)
    , myFotos(theFotos)
    , myEvaluators(theEvaluators)
{
}

int RVBackgroundJobEvaluateFotos::countPings()
{
    return myFotos.count();
}

RVResourceIDSet RVBackgroundJobEvaluateFotos::resources() const
{
    return RVResourceIDSet();
}

void RVBackgroundJobEvaluateFotos::doStuff()
{
    RVEvaluatorCache *cache = RVEvaluatorCache::instance();
    int counter = 0;
    for (const RVFoto &foto : qAsConst(myFotos)) {
        // Checked before the photo is marked: one marked but not measured would be skipped by
        // later jobs.
        if (cancelled())
            return;
        // The sum is not needed: each evaluator caches its measure.
        if (cache->tryMarkEvaluated(foto))
            myEvaluators.evaluate(foto, true);
        if (++counter > PING_EVERY) {
            emit ping(counter);
            counter = 0;
        }
    }
    // The rest is reported too, so that the pings add up to countPings().
    if (counter > 0)
        emit ping(counter);
}
