/*
 * Keeps a running position in each distributor, so different contexts and strategies advance
 * independently.
 */
#pragma once

#include "rvtemplates_export.h"
#include "templates/layout/RVBackgroundDistributorAbstract.h"

/// Hands out the backgrounds in turn, whatever the photos.
class RVTEMPLATES_EXPORT RVBackgroundDistributorRoundRobin : public RVBackgroundDistributorAbstract
{
public:
    using RVBackgroundDistributorAbstract::RVBackgroundDistributorAbstract;
    ~RVBackgroundDistributorRoundRobin() override;

    RVTemplate *selectTemplate(const RVFotoList &thePhotos) override;

private:
    // Position handed out last, guarded by myMutex.
    int myCounter = 0;
};
