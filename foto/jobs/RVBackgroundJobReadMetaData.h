#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

/// Warms the metadata cache for a list of photos, with about 100 progress reports at most.
class RVFOTO_EXPORT RVBackgroundJobReadMetaData : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobReadMetaData(const RVFotoList &theFotos, RVBackgroundJobPriority thePriority);

    RVResourceIDSet resources() const override;
    void loadMetaData(const RVFoto &theFoto);

signals:
    /// The last report, also after a cancel, is (total, total).
    void progress(int theCurrentStep, int theTotalSteps);

protected:
    void doStuff() override;

private:
    const RVFotoList myFotos;
};
