/*
 * Gives every item of one cluster its two scores in two passes over the same items. The passes
 * must not be merged or swapped, because an item's dynamic score draws on static scores that have
 * to be there already. The results are stored in the items themselves, so the job has nothing to
 * hand back.
 */
#include "assistant/jobs/RVBackgroundJobEvaluateSimilarities.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"
#include "assistant/log/RVAssistantLog.h"
#include "foto/cache/RVFotoAccess.h"

namespace {
const int DUMPED_PATH_END = 10;
}

RVBackgroundJobEvaluateSimilarities::RVBackgroundJobEvaluateSimilarities(RVCluster *theCluster,
                                                                         const RVEvaluatorList &theEvaluators)
    : RVBackgroundJob(RVBackgroundJobPriorityLowest)
    , myCluster(theCluster)
    , myEvaluators(theEvaluators)
{
}

RVResourceIDSet RVBackgroundJobEvaluateSimilarities::resources() const
{
    return RVResourceIDSet();
}

void RVBackgroundJobEvaluateSimilarities::doStuff()
{
    qCDebug(rvAssistantLog) << "RVBackgroundJobEvaluateSimilarities::doStuff für " << myCluster->count() << " items";
    calculateStaticScore();
    calculateDynamicScore();
    for (RVClusterItem *item : myCluster->items()) {
        qCDebug(rvAssistantLog) << "RVBackgroundJobEvaluateSimilarities::doStuff " << item->foto().url()
                                << " staticScore=" << item->staticScore() << " dynamicScore=" << item->dynamicScore();
    }
}

void RVBackgroundJobEvaluateSimilarities::calculateStaticScore()
{
    const QList<RVClusterItem *> items = myCluster->items();
    for (RVClusterItem *item : items) {
        // The cancel check follows the work, so even a cancelled job scores one item in each pass
        // before it ends.
        item->setStaticScore(myEvaluators.evaluate(item, true));
        if (cancelled())
            return;
    }
}

void RVBackgroundJobEvaluateSimilarities::calculateDynamicScore()
{
    const QList<RVClusterItem *> items = myCluster->items();
    for (RVClusterItem *item : items) {
        // Linked items may stand anywhere in the cluster, which is why this waits until
        // calculateStaticScore has gone through all of them.
        item->recalcDynamicScore();
        if (cancelled())
            return;
    }
}

void RVBackgroundJobEvaluateSimilarities::dumpCluster() const
{
    for (RVClusterItem *item : myCluster->items()) {
        qCDebug(rvAssistantLog)
            << RVFotoAccess::localFilePath(item->foto()).right(DUMPED_PATH_END)
            << QStringLiteral(": %1 + %2").arg(item->staticScore(), 10, 'g').arg(item->dynamicScore(), 10, 'g');
    }
}
