/*
 * Advances a shared counter under the lock and returns the background at that position.
 */
#include "templates/layout/RVBackgroundDistributorRoundRobin.h"

RVBackgroundDistributorRoundRobin::~RVBackgroundDistributorRoundRobin() = default;

RVTemplate *RVBackgroundDistributorRoundRobin::selectTemplate(const RVFotoList &thePhotos)
{
    Q_UNUSED(thePhotos)
    int position = 0;
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        // At least 1, so the modulo never divides by zero. Three backgrounds give 1, 2, 0.
        const int total = qMax(1, countBackgroundsLocked());
        myCounter = (myCounter + 1) % total;
        position = myCounter;
    }
    return exampleTemplate(position);
}
