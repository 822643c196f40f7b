#pragma once

#include "core/jobs/RVBackgroundJob.h"

/// Does nothing; one per pool thread wakes it up when the manager stops the pool.
class RVBackgroundJobTerminate : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobTerminate();

protected:
    void doStuff() override;
};
