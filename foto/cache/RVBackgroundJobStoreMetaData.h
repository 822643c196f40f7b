#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

/// Writes new metadata of a photo through its retriever after the metadata cache filed it.
class RVFOTO_EXPORT RVBackgroundJobStoreMetaData : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobStoreMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData,
                                 RVBackgroundJobPriority thePriority);

    RVResourceIDSet resources() const override;

protected:
    void doStuff() override;

private:
    const RVFoto myFoto;
    RVFotoMetaData myMetaData;
};
