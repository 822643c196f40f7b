#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "rvcore_export.h"

#include <QList>

class RVBackgroundJob;

/// A list of jobs that it does not own, with their combined resources.
class RVCORE_EXPORT RVBackgroundJobList : public QList<RVBackgroundJob *>
{
public:
    RVBackgroundJobList();
    RVBackgroundJobList(const QList<RVBackgroundJob *> &theJobs);
    virtual ~RVBackgroundJobList();

    /// The union of the listed jobs' resources.
    RVResourceIDSet resources() const;
};
