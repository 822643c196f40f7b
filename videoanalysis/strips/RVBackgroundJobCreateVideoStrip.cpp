/*
 * Renders the strip before taking the container's guard, so that the slow part blocks nobody
 * waiting for it, then checks and saves under that guard.
 */
#include "videoanalysis/strips/RVBackgroundJobCreateVideoStrip.h"

#include "core/jobs/RVLockOrder.h"
#include "videoanalysis/log/RVVideoAnalysisLog.h"

#include <mutex>

RVBackgroundJobCreateVideoStrip::RVBackgroundJobCreateVideoStrip(const RVVideoStripDefinition &theDefinition,
                                                                 RVFotoSafeContainer *theContainer)
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
    , myDefinition(theDefinition)
    , myContainer(theContainer)
    , myContainerGuard(theContainer ? theContainer->lifeGuard() : QSharedPointer<RVFotoSafeContainer::LifeGuard>())
{
}

RVBackgroundJobCreateVideoStrip::~RVBackgroundJobCreateVideoStrip() = default;

RVResourceIDSet RVBackgroundJobCreateVideoStrip::resources() const
{
    return RVResourceIDSet();
}

void RVBackgroundJobCreateVideoStrip::doStuff()
{
    // Without a container there is no guard, and the rendering is spared.
    if (!myContainerGuard)
        return;
    const QImage strip = myDefinition.render();
    // Declared before the lock and therefore destroyed after it, so the scope covers the whole
    // time the mutex is held.
    const RVLockOrder::Scope order(RVLockOrder::FOTO_SAFE_CONTAINER_GUARD);
    std::lock_guard<std::mutex> lock(myContainerGuard->myMutex);
    // Checked under the mutex, because an earlier answer could be outdated by the time of the
    // save.
    if (!myContainerGuard->myIsAlive) {
        qCInfo(rvVideoAnalysisLog) << "RVBackgroundJobCreateVideoStrip: the safe container went away, no strip saved";
        return;
    }
    myResult = myContainer->saveChildWithNewBitmap(myDefinition.safeVideo(), strip, RELATIONSHIP_IS_FRAME_OF);
}
