#pragma once

#include "imageloader/metadata/RVFacePositions.h"

#include <QImage>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

class RVFaceDetection;
class RVWorkerProcess;

/*
 * The thread in which one face detection waits for its helper's answer.
 *
 * Its caller may give up on it. Who then hands the helper process back to the pool is
 * decided by one exchange on the handoff word: the worker at the end of run(), or the
 * caller when the worker had already ended. Never both, never neither.
 */
class RVFaceDetectionWorker : public QThread
{
public:
    RVFaceDetectionWorker(RVFaceDetection *theDetection, const QImage &theImage, RVWorkerProcess *theProcess);

    /// Valid once hasFinished() says true.
    RVFacePositions results() const;
    /// Waits up to theTimeoutMs for run() to end.
    bool waitForFinished(int theTimeoutMs);
    bool hasFinished() const;
    /// The caller gives up: true when the worker had not ended and now hands the process
    /// back itself; false when it had ended and the caller must.
    bool cancel();

protected:
    void run() override;

private:
    enum Handoff { Running, Finished, Cancelled };

    RVFaceDetection *myDetection;
    const QImage myImage;
    RVWorkerProcess *myProcess;
    std::atomic<int> myHandoff {Running};
    mutable std::mutex myMutex;
    std::condition_variable myFinishedCondition;
    bool myFinished = false;
    RVFacePositions myResults;
};
