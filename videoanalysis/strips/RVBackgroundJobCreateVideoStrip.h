#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "rvvideoanalysis_export.h"
#include "videoanalysis/strips/RVVideoStripDefinition.h"

/*
 * Renders a film strip on the job pool and saves it into a safe container as a new child
 * of the safe video. The container may go away while the job waits or renders: the job
 * keeps the container's life guard and saves only while the container is alive, holding
 * the guard through the save. result() is valid once the job is finished.
 */
class RVVIDEOANALYSIS_EXPORT RVBackgroundJobCreateVideoStrip : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobCreateVideoStrip(const RVVideoStripDefinition &theDefinition, RVFotoSafeContainer *theContainer);
    ~RVBackgroundJobCreateVideoStrip() override;

    RVResourceIDSet resources() const override;
    /// The strip photo; null before the job has run or when the container was gone.
    RVFoto result() const { return myResult; }

protected:
    void doStuff() override;

private:
    const RVVideoStripDefinition myDefinition;
    RVFotoSafeContainer *const myContainer;
    const QSharedPointer<RVFotoSafeContainer::LifeGuard> myContainerGuard;
    RVFoto myResult;
};
