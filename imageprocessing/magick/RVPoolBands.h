#pragma once

#include "rvimageprocessing_export.h"

#include <functional>

/*
 * Work split into bands that run at once on the job pool (RVBackgroundJobManager): the calling
 * thread takes bands too, one after the other, so a pool busy elsewhere only slows the work
 * down to one thread and the caller never waits for a helper that has not started. run()
 * returns when every band is done. The helpers are jobs of high priority without resources,
 * deleted when they finish; one that starts after the caller returned finds no band left.
 */
class RVIMAGEPROCESSING_EXPORT RVPoolBands
{
public:
    /// Calls theWork(0) … theWork(theCount - 1), each once, on up to theCount threads.
    static void run(int theCount, const std::function<void(int)> &theWork);

private:
    RVPoolBands() = delete;
};
