#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

/// Loads a photo's metadata into the metadata cache.
class RVFOTO_EXPORT RVFotoMetaDataLoadingJob : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVFotoMetaDataLoadingJob(const RVFoto &theFoto, RVBackgroundJobPriority thePriority);

    /// The photo's resources except the blocking ones: reading metadata need not wait for
    /// jobs that work on those.
    RVResourceIDSet resources() const override;

protected:
    void doStuff() override;

private:
    const RVFoto myFoto;
};
