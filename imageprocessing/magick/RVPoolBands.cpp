#include "imageprocessing/magick/RVPoolBands.h"

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVBackgroundJobDisposal.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// What the caller and its helpers share; a helper holds it beyond the caller's return.
class Bands
{
public:
    Bands(int theCount, const std::function<void(int)> &theWork)
        : myCount(theCount)
        , myWork(&theWork)
    {
    }

    /// Does bands until none is left; the work is touched only for a band taken, so only
    /// while the caller waits.
    void take()
    {
        for (int band = myNext.fetch_add(1); band < myCount; band = myNext.fetch_add(1)) {
            (*myWork)(band);
            const std::lock_guard<std::mutex> lock(myMutex);
            if (++myDone == myCount)
                myAllDone.notify_all();
        }
    }

    void waitUntilDone()
    {
        std::unique_lock<std::mutex> lock(myMutex);
        myAllDone.wait(lock, [this] { return myDone == myCount; });
    }

private:
    const int myCount;
    const std::function<void(int)> *const myWork;
    std::atomic<int> myNext {0};
    std::mutex myMutex;
    std::condition_variable myAllDone;
    int myDone = 0;
};

class BandJob : public RVBackgroundJob
{
public:
    explicit BandJob(std::shared_ptr<Bands> theBands)
        : RVBackgroundJob(RVBackgroundJobPriorityHigh)
        , myBands(std::move(theBands))
    {
    }

protected:
    void doStuff() override { myBands->take(); }

private:
    const std::shared_ptr<Bands> myBands;
};

} // namespace

void RVPoolBands::run(int theCount, const std::function<void(int)> &theWork)
{
    if (theCount <= 0)
        return;
    const auto bands = std::make_shared<Bands>(theCount, theWork);
    for (int helper = 1; helper < theCount; ++helper)
        RVBackgroundJobDisposal::scheduleAndDelete(new BandJob(bands));
    bands->take();
    bands->waitUntilDone();
}
