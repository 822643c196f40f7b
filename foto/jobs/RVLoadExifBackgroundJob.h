#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

/// Reads the metadata of one chunk of photos into the metadata cache; pings every 21 photos.
class RVFOTO_EXPORT RVLoadExifBackgroundJob : public RVBackgroundJob
{
    Q_OBJECT

public:
    explicit RVLoadExifBackgroundJob(const RVFotoList &theFotos);

    /// One step per photo.
    int countPings() override;

protected:
    void doStuff() override;

private:
    const RVFotoList myFotos;
};
