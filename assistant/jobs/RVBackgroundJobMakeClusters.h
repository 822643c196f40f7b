#pragma once

#include "assistant/clusters/RVClusteringFlags.h"
#include "core/jobs/RVBackgroundJob.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QSharedPointer>

class RVClusterList;

/// Runs the cluster generator the flags choose over the photos of a ranking.
class RVASSISTANT_EXPORT RVBackgroundJobMakeClusters : public RVBackgroundJob
{
    Q_OBJECT

public:
    RVBackgroundJobMakeClusters(const RVFotoList &theFotos, RVClusteringFlags theFlags, int theTargetNumber);

    /// Null until the job has run; shared, so that it lives as long as its last user.
    QSharedPointer<RVClusterList> clusters() const { return myClusters; }
    RVClusteringFlags clusteringFlags() const { return myClusteringFlags; }
    int targetNumber() const { return myTargetNumber; }
    RVFotoList fotos() const { return myFotos; }
    RVResourceIDSet resources() const override;

protected:
    void doStuff() override;

private:
    RVFotoList myFotos;
    int myTargetNumber;
    RVClusteringFlags myClusteringFlags;
    QSharedPointer<RVClusterList> myClusters;
};
