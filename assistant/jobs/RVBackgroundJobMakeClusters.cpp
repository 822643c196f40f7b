/*
 * Builds the cluster list for a ranking in the background. The flags pick a generator, which lives
 * only for the run, while the list it returns passes into a shared pointer that clusters() hands
 * out. Read the result after the job has finished, as nothing here locks it.
 */
#include "assistant/jobs/RVBackgroundJobMakeClusters.h"

#include "assistant/clusters/RVClusterList.h"
#include "assistant/generators/RVClusterGeneratorAbstract.h"
#include "assistant/generators/RVClusterGeneratorFactory.h"

#include <memory>

RVBackgroundJobMakeClusters::RVBackgroundJobMakeClusters(const RVFotoList &theFotos, RVClusteringFlags theFlags,
                                                         int theTargetNumber)
    : RVBackgroundJob(RVBackgroundJobPriorityLowest)
    , myFotos(theFotos)
    , myTargetNumber(theTargetNumber)
    , myClusteringFlags(theFlags)
{
}

RVResourceIDSet RVBackgroundJobMakeClusters::resources() const
{
    return RVResourceIDSet();
}

void RVBackgroundJobMakeClusters::doStuff()
{
    const std::unique_ptr<RVClusterGeneratorAbstract> generator(
        RVClusterGeneratorFactory::createClusterGenerator(myClusteringFlags));
    myClusters.reset(generator->buildClusters(myFotos, myTargetNumber));
}
