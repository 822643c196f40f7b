#pragma once

#include "core/jobs/RVWorkerProcessPool.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvimageloader_export.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <condition_variable>
#include <mutex>

class RVFaceDetectionWorker;
class RVWorkerProcess;

/*
 * Finds faces through the outside helper program "facedetection" of the application
 * directory, driven through a pool of helper processes (RVWorkerProtocol.h): one request
 * image of at most 500 × 500 RGB pixels, one answer of at most 100 faces with confidences.
 *
 * A detection waits for its answer in a worker thread and blocks its caller for at most
 * about 2.5 s: 1.5 s for the answer, then 1 s more after cancelling the helper. At most
 * four detections run at once. A worker still running after that is abandoned; it hands
 * its helper back to the pool when it ends, and the detector deletes it later.
 */
class RVIMAGELOADER_EXPORT RVFaceDetection : public QObject
{
    Q_OBJECT

public:
    /// The longest wait for an answer.
    static constexpr int ANSWER_TIMEOUT_MS = 1500;
    /// The longest wait for the worker after cancelling its helper.
    static constexpr int CANCEL_TIMEOUT_MS = 1000;
    /// Faces with a confidence above this are kept.
    static constexpr qint32 MIN_CONFIDENCE = 100;
    static constexpr int MAX_DETECTED_FACES = 100;
    static constexpr int MAX_SAMPLE_SIDE = 500;

    /// The detector of the helper program beside the application; never deleted.
    static RVFaceDetection *instance();

    /// A detector of theProgram with a pool of its own.
    explicit RVFaceDetection(const QString &theProgram);
    /// Waits for abandoned workers, then ends the idle helpers.
    ~RVFaceDetection() override;

    /// The faces of theImage, engine 3, normalised to the image; the survey is complete
    /// only when the helper answered. Never blocks longer than about 2.5 s.
    RVFacePositions detectFaces(const QImage &theImage);
    /// The same; the form other libraries call.
    RVFacePositions detectFacesSafely(const QImage &theImage);
    /// Cancels and ends every idle helper process.
    void killAll();

    /// Fitted into 500 × 500 when larger, in RGB888.
    QImage createSampleImage(const QImage &theImage) const;
    RVWorkerProcess *acquireWorkerProcess();
    void releaseWorkerProcess(RVWorkerProcess *theProcess);
    /// Writes size, bytes per line and pixels and wakes the helper.
    void sendRequest(RVWorkerProcess *theProcess, const QImage &theSample);
    /// Waits for the answer; faces are clamped to theSampleSize and empty ones dropped.
    RVFacePositions readResult(RVWorkerProcess *theProcess, const QSize &theSampleSize);
    /// One request and its answer; runs in the worker thread.
    virtual RVFacePositions useFaceDetectionProcess(RVWorkerProcess *theProcess, const QImage &theSample);
    /// The wait for an answer: ANSWER_TIMEOUT_MS, or the bound a test gave.
    virtual int answerTimeoutMs() const;

    /// Owned; nothing waits on it.
    QWaitCondition *waitingForResults() { return &myWaitingForResults; }
    RVWorkerProcessPool &workerProcessPool() { return myPool; }

protected:
    /// Seam for tests: the wait for an answer of every detector, instance() included, that
    /// does not choose its own (0: ANSWER_TIMEOUT_MS), so that a test on a loaded machine
    /// checks the answer, not the bound.
    static void setAnswerTimeoutSeam(int theMs);

private:
    /// Deletes the abandoned workers that have ended; with theWait all of them.
    void reapAbandonedWorkers(bool theWait);
    /// Blocks while MAX_DETECTIONS detections run, then counts this one.
    void acquirePermit();
    void releasePermit();

    static constexpr int MAX_DETECTIONS = 4;

    RVWorkerProcessPool myPool;
    std::mutex myPermitMutex;
    std::condition_variable myPermitReleased;
    int myRunningDetections = 0;
    /// A Qt wait condition, not a standard one: waitingForResults() hands it out as one.
    QWaitCondition myWaitingForResults;
    std::mutex myAbandonedMutex;
    QList<RVFaceDetectionWorker *> myAbandonedWorkers;
    static std::atomic<int> ourAnswerTimeoutSeamMs;
};
