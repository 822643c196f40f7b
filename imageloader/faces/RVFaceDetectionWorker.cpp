/*
 * Runs one detection and stores its answer for a caller that may stop waiting. run() and cancel()
 * each swap their own value into myHandoff, and whichever comes second sees the other's value, so
 * the duty to release the process falls to one side. The mutex guards the answer and the finished
 * flag.
 */
#include "imageloader/faces/RVFaceDetectionWorker.h"

#include "imageloader/faces/RVFaceDetection.h"

#include <chrono>

RVFaceDetectionWorker::RVFaceDetectionWorker(RVFaceDetection *theDetection, const QImage &theImage,
                                             RVWorkerProcess *theProcess)
    : myDetection(theDetection)
    , myImage(theImage)
    , myProcess(theProcess)
{
}

void RVFaceDetectionWorker::run()
{
    const RVFacePositions answer = myDetection->useFaceDetectionProcess(myProcess, myImage);
    if (myHandoff.exchange(Finished) == Cancelled)
        myDetection->releaseWorkerProcess(myProcess);
    const std::lock_guard<std::mutex> lock(myMutex);
    myResults = answer;
    // Set after the handoff and the answer, so whoever sees the flag finds both settled.
    myFinished = true;
    myFinishedCondition.notify_all();
}

RVFacePositions RVFaceDetectionWorker::results() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myResults;
}

bool RVFaceDetectionWorker::waitForFinished(int theTimeoutMs)
{
    std::unique_lock<std::mutex> lock(myMutex);
    return myFinishedCondition.wait_for(lock, std::chrono::milliseconds(theTimeoutMs), [this] { return myFinished; });
}

bool RVFaceDetectionWorker::hasFinished() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myFinished;
}

bool RVFaceDetectionWorker::cancel()
{
    return myHandoff.exchange(Cancelled) == Running;
}
