#include "foto/jobs/RVBackgroundJobReadMetaData.h"

#include "foto/cache/RVFotoAccess.h"

namespace {
const int MAXIMUM_REPORTS = 100;
} // namespace

RVBackgroundJobReadMetaData::RVBackgroundJobReadMetaData(const RVFotoList &theFotos,
                                                         RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myFotos(theFotos)
{
}

RVResourceIDSet RVBackgroundJobReadMetaData::resources() const
{
    return myFotos.resources();
}

void RVBackgroundJobReadMetaData::loadMetaData(const RVFoto &theFoto)
{
    RVFotoAccess::metaData(theFoto);
}

void RVBackgroundJobReadMetaData::doStuff()
{
    const int total = myFotos.size();
    const int step = qMax(1, total / MAXIMUM_REPORTS);
    for (int i = 1; i <= total && !cancelled(); ++i) {
        loadMetaData(myFotos.at(i - 1));
        if (i % step == 0)
            emit progress(i, total);
    }
    emit progress(total, total);
}
