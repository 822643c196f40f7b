/*
 * Gives the evaluators their shared parts: forwarding from a cluster item to its photo, weighting,
 * and pictures in two sizes. A call with an item ends in the photo overload unless a subclass
 * overrides the item overload, so most measures need only the photo one. Both pictures are
 * requested at immediate priority and converted to 32 bits before a subclass reads their pixels.
 */
#include "assistant/evaluators/RVEvaluatorAbstract.h"

#include "assistant/clusters/RVClusterItem.h"
#include "assistant/scores/RVEvaluatorCache.h"
#include "enums/RVFotoCacheSize.h"
#include "foto/cache/RVFotoAccess.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

namespace {
// The pixel measures read the lines as 32-bit words; other formats would be read wrongly
// or past their lines.
QImage pictureOf(const RVFoto &theFoto, const QSize &theSize)
{
    return RVEffectImageTools::to32Bit(
        RVFotoAccess::drawable(theFoto, theSize, RVBackgroundJobPriorityImmediate).image());
}
} // namespace

RVEvaluatorAbstract::RVEvaluatorAbstract(double theWeight)
    : myWeight(theWeight)
{
}

RVEvaluatorAbstract::~RVEvaluatorAbstract() = default;

double RVEvaluatorAbstract::evaluate(RVClusterItem *theItem)
{
    return evaluate(theItem->foto());
}

double RVEvaluatorAbstract::evaluate(const RVFoto &)
{
    return 0.0;
}

double RVEvaluatorAbstract::evaluateWeighted(RVClusterItem *theItem)
{
    // Skipping evaluate at weight 0 also skips its side effects, such as storing a measure or
    // linking similar items.
    return myWeight == 0.0 ? 0.0 : evaluate(theItem) * myWeight;
}

double RVEvaluatorAbstract::evaluateWeighted(const RVFoto &theFoto)
{
    return myWeight == 0.0 ? 0.0 : evaluate(theFoto) * myWeight;
}

QImage RVEvaluatorAbstract::thumbnail(const RVFoto &theFoto) const
{
    return pictureOf(theFoto, FOTO_CACHE_SIZE_THUMB);
}

QImage RVEvaluatorAbstract::midRes(const RVFoto &theFoto) const
{
    return pictureOf(theFoto, FOTO_CACHE_SIZE_MIDRES);
}

RVEvaluatorCache *RVEvaluatorAbstract::cache() const
{
    return RVEvaluatorCache::instance();
}
