#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/cache/RVFotoCacheKey.h"
#include "foto/model/RVFoto.h"
#include "imageloader/drawables/RVDrawable.h"
#include "rvfoto_export.h"

#include <QSize>

/// Loads one drawable of a photo into the drawable cache.
class RVFOTO_EXPORT RVFotoCacheLoadingJob : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVFotoCacheLoadingJob(const RVFoto &theFoto, const QSize &theSize, const RVFotoCacheKey &theKey,
                          RVBackgroundJobPriority thePriority);

    /// The requested photo's: a copy is not read while a job writing its file holds it.
    RVResourceIDSet resources() const override;
    /// What the run filed in the cache; null before the run or when nothing was filed.
    RVDrawable loaded() const { return myLoaded; }

protected:
    void doStuff() override;

private:
    const RVFoto myFoto;
    const QSize mySize;
    const RVFotoCacheKey myKey;
    RVDrawable myLoaded;
};
