#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFoto.h"
#include "imageloader/drawables/RVDrawable.h"
#include "rvfoto_export.h"

/// Writes a new bitmap of a photo through its retriever after the drawable cache filed it.
class RVFOTO_EXPORT RVBackgroundJobStoreDrawable : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobStoreDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable,
                                 RVBackgroundJobPriority thePriority);

    RVResourceIDSet resources() const override;

protected:
    void doStuff() override;

private:
    const RVFoto myFoto;
    RVDrawable myDrawable;
};
