#include "videoanalysis/keyframes/RVKeyFrameExtractor.h"

#include "foto/video/RVVideo.h"
#include "videoanalysis/keyframes/RVVideoAnalysis.h"

#include <deque>
#include <mutex>

// Who deletes a started job: the extractor once the job has finished, or the job's own
// jobFinished, in its thread, when the extractor went first. The mutex decides the race
// between the two, and hands the found frames over: a photo made in the worker and passed
// through Qt's queue alone would reach this thread past a synchronisation that
// ThreadSanitizer cannot see.
struct RVKeyFrameExtractor::Handover
{
    std::mutex myMutex;
    bool myIsFinished = false;
    bool myIsOrphaned = false;
    std::deque<RVFoto> myFrames;
};

RVKeyFrameExtractor::RVKeyFrameExtractor(const RVFoto &theVideoOrFrame, QObject *theParent)
    : QObject(theParent)
    , myJob(new RVVideoAnalysis(RVVideo(theVideoOrFrame)))
    , myHandover(std::make_shared<Handover>())
    , myPingCounter(0)
    , myIsStarted(false)
{
    const std::shared_ptr<Handover> handover = myHandover;
    // Queued first, then announced: connections run in the order they were made.
    connect(
        myJob, &RVVideoAnalysis::imageFound, myJob,
        [handover](const RVFoto &theFrame) {
            std::lock_guard<std::mutex> lock(handover->myMutex);
            handover->myFrames.push_back(theFrame);
        },
        Qt::DirectConnection);
    connect(myJob, &RVVideoAnalysis::imageFound, this, &RVKeyFrameExtractor::deliverKeyFrame, Qt::QueuedConnection);
    connect(myJob, &RVBackgroundJob::ping, this, &RVKeyFrameExtractor::catchPing, Qt::QueuedConnection);
    connect(myJob, &RVBackgroundJob::jobFinished, this, &RVKeyFrameExtractor::catchFinish, Qt::QueuedConnection);
    connect(
        myJob, &RVBackgroundJob::jobFinished, myJob,
        [handover](RVBackgroundJob *theJob) {
            bool orphaned = false;
            {
                std::lock_guard<std::mutex> lock(handover->myMutex);
                handover->myIsFinished = true;
                orphaned = handover->myIsOrphaned;
            }
            // Deleting from jobFinished in the job's own thread is the safe moment.
            if (orphaned)
                delete theJob;
        },
        Qt::DirectConnection);
}

RVKeyFrameExtractor::~RVKeyFrameExtractor()
{
    myJob->markCancelled();
    if (myIsStarted) {
        std::unique_lock<std::mutex> lock(myHandover->myMutex);
        if (!myHandover->myIsFinished) {
            myHandover->myIsOrphaned = true;
            return;
        }
        lock.unlock();
        // Finished: the job's thread may still be leaving run().
        myJob->waitUntilReleased();
    }
    delete myJob;
}

void RVKeyFrameExtractor::start()
{
    if (myIsStarted)
        return;
    myIsStarted = true;
    myPingCounter = 0;
    myJob->schedule();
}

void RVKeyFrameExtractor::cancel()
{
    myJob->markCancelled();
}

bool RVKeyFrameExtractor::isFinished() const
{
    return myJob->isFinished();
}

bool RVKeyFrameExtractor::isCanceled() const
{
    return myJob->cancelled();
}

void RVKeyFrameExtractor::deliverKeyFrame()
{
    RVFoto frame;
    {
        std::lock_guard<std::mutex> lock(myHandover->myMutex);
        if (myHandover->myFrames.empty())
            return;
        frame = myHandover->myFrames.front();
        myHandover->myFrames.pop_front();
    }
    emit foundKeyFrame(frame);
}

void RVKeyFrameExtractor::catchPing()
{
    ++myPingCounter;
    // Videos of fewer than 25 frames expect no beat at all.
    emit progress(myPingCounter * 100 / qMax(1, myJob->countPings()));
}

void RVKeyFrameExtractor::catchFinish()
{
    // The job's thread takes a moment to leave run(); finished() means isFinished().
    myJob->waitUntilReleased();
    myPingCounter = myJob->countPings();
    emit progress(100);
    emit finished();
}
