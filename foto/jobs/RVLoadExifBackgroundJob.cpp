#include "foto/jobs/RVLoadExifBackgroundJob.h"

#include "foto/cache/RVFotoAccess.h"

namespace {
// Pings are sent once more than this many photos were read.
const int PING_THRESHOLD = 20;
} // namespace

RVLoadExifBackgroundJob::RVLoadExifBackgroundJob(const RVFotoList &theFotos)
    : RVBackgroundJob(RVBackgroundJobPriorityHigh)
    , myFotos(theFotos)
{
}

int RVLoadExifBackgroundJob::countPings()
{
    return myFotos.size();
}

void RVLoadExifBackgroundJob::doStuff()
{
    int counter = 0;
    for (const RVFoto &foto : myFotos) {
        // The metadata cache keeps what is read.
        RVFotoAccess::metaData(foto);
        if (++counter > PING_THRESHOLD) {
            emit ping(counter);
            counter = 0;
        }
        if (cancelled())
            return;
    }
    if (counter > 0)
        emit ping(counter);
}
