/*
 * Finds faces by handing a reduced RGB sample to a pooled helper process and decoding the block it
 * answers with. detectFaces() takes a permit, then a process, then starts a worker thread, which
 * calls back into useFaceDetectionProcess() to send the request and read the result. The caller
 * waits with a time limit and either cleans up itself or abandons the worker. The permit count and
 * the list of abandoned workers are shared between calling threads, each under its own mutex.
 */
#include "imageloader/faces/RVFaceDetection.h"

#include "core/jobs/RVWorkerProcess.h"
#include "core/jobs/RVWorkerProtocol.h"
#include "imageloader/faces/RVFaceDetectionWorker.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstring>

using namespace RVWorkerProtocol;

std::atomic<int> RVFaceDetection::ourAnswerTimeoutSeamMs {0};

namespace {

// The helper's answer: the count, then MAX_DETECTED_FACES rectangles (top, left, width,
// height), then as many confidences; offsets from ANSWER_OFFSET.
constexpr int FACES_OFFSET = 4;
// With 100 faces the confidences start at 4 + 1600 = 1604 and end at 2004.
constexpr int CONFIDENCES_OFFSET = FACES_OFFSET + 16 * RVFaceDetection::MAX_DETECTED_FACES;
static_assert(ANSWER_OFFSET + CONFIDENCES_OFFSET + 4 * RVFaceDetection::MAX_DETECTED_FACES == BLOCK_SIZE,
              "the answer fills the block");

// Copies the bytes because an offset into the array need not be aligned for qint32. The caller
// must keep theOffset + 4 within the answer.
qint32 word(const QByteArray &theAnswer, int theOffset)
{
    qint32 value;
    std::memcpy(&value, theAnswer.constData() + theOffset, sizeof value);
    return value;
}

// The answer comes from another program: a rectangle is cut to the sample, computed in 64
// bits so that no sum overflows.
QRect clampedFace(qint32 theTop, qint32 theLeft, qint32 theWidth, qint32 theHeight, const QSize &theSize)
{
    // For a 500 x 400 sample, left -20, top 10, width 100 and height 50 give the edges 0, 10, 80
    // and 60, so an 80 x 50 rectangle remains. A negative width or height ends up empty.
    const qint64 left = qMax<qint64>(0, theLeft);
    const qint64 top = qMax<qint64>(0, theTop);
    const qint64 right = qMin<qint64>(theSize.width(), qint64(theLeft) + theWidth);
    const qint64 bottom = qMin<qint64>(theSize.height(), qint64(theTop) + theHeight);
    if (right <= left || bottom <= top)
        return QRect();
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

} // namespace

RVFaceDetection *RVFaceDetection::instance()
{
    // Never deleted: its destructor would end the helpers while other threads may detect.
    static RVFaceDetection *const detection =
        new RVFaceDetection(QCoreApplication::applicationDirPath() + QStringLiteral("/facedetection"));
    return detection;
}

RVFaceDetection::RVFaceDetection(const QString &theProgram)
    : myPool(theProgram, 1000, 10000)
{
}

RVFaceDetection::~RVFaceDetection()
{
    // Workers call into this object and its pool until they end, so they must be gone before the
    // members are destroyed.
    reapAbandonedWorkers(true);
}

RVFacePositions RVFaceDetection::detectFacesSafely(const QImage &theImage)
{
    return detectFaces(theImage);
}

RVFacePositions RVFaceDetection::detectFaces(const QImage &theImage)
{
    RVFacePositions result;
    const QImage sample = createSampleImage(theImage);
    if (sample.isNull())
        return result;
    // Abandoned workers have no one waiting for them, so each new detection clears away those that
    // have ended since.
    reapAbandonedWorkers(false);

    acquirePermit();
    RVWorkerProcess *process = acquireWorkerProcess();
    auto *worker = new RVFaceDetectionWorker(this, sample, process);
    worker->start(QThread::InheritPriority);

    const bool answered = worker->waitForFinished(answerTimeoutMs());
    if (!answered)
        qCWarning(rvImageLoaderLog) << "faceDetectionWorker timed out.";
    // A worker can also finish because its helper failed, so the process must still be ready for
    // its results to count. On the other path the result stays empty, even if an answer arrives
    // during the extra wait.
    if (answered && process->isReady()) {
        result = worker->results();
    } else {
        process->cancel();
        if (!worker->waitForFinished(CANCEL_TIMEOUT_MS)) {
            qCWarning(rvImageLoaderLog) << "Facedetection timeout.";
            // When this returns true, the process belongs to the worker and must not be touched
            // here again. When it returns false, the worker ended just after the wait expired, and
            // the normal cleanup below applies.
            if (worker->cancel()) {
                {
                    const std::lock_guard<std::mutex> lock(myAbandonedMutex);
                    myAbandonedWorkers.append(worker);
                }
                // An abandoned worker gives up its permit although it still runs; otherwise four
                // stuck helpers would block every later detection.
                releasePermit();
                return result;
            }
        }
    }
    // The finished flag is set inside run(), shortly before the thread ends, and a QThread must
    // not be deleted while it is running.
    worker->wait();
    delete worker;
    releaseWorkerProcess(process);
    releasePermit();
    return result;
}

void RVFaceDetection::acquirePermit()
{
    std::unique_lock<std::mutex> lock(myPermitMutex);
    // The condition is tested again after each wake-up, so a spurious one cannot let a fifth
    // detection in.
    myPermitReleased.wait(lock, [this] { return myRunningDetections < MAX_DETECTIONS; });
    ++myRunningDetections;
}

void RVFaceDetection::releasePermit()
{
    {
        const std::lock_guard<std::mutex> lock(myPermitMutex);
        --myRunningDetections;
    }
    myPermitReleased.notify_one();
}

int RVFaceDetection::answerTimeoutMs() const
{
    const int seam = ourAnswerTimeoutSeamMs.load();
    return seam > 0 ? seam : ANSWER_TIMEOUT_MS;
}

void RVFaceDetection::setAnswerTimeoutSeam(int theMs)
{
    ourAnswerTimeoutSeamMs = theMs;
}

void RVFaceDetection::reapAbandonedWorkers(bool theWait)
{
    // Workers leave the list under the lock but are joined and deleted outside it, so a slow one
    // does not block detections that want to append to the list.
    QList<RVFaceDetectionWorker *> ended;
    {
        const std::lock_guard<std::mutex> lock(myAbandonedMutex);
        for (auto it = myAbandonedWorkers.begin(); it != myAbandonedWorkers.end();) {
            if (theWait || (*it)->hasFinished()) {
                ended.append(*it);
                it = myAbandonedWorkers.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (RVFaceDetectionWorker *worker : qAsConst(ended)) {
        worker->wait();
        delete worker;
    }
}

void RVFaceDetection::killAll()
{
    reapAbandonedWorkers(false);
    myPool.killAll();
}

QImage RVFaceDetection::createSampleImage(const QImage &theImage) const
{
    if (theImage.isNull())
        return QImage();
    QImage sample = theImage;
    // A 1000 x 600 image becomes 500 x 300; smaller images are not enlarged.
    if (sample.width() > MAX_SAMPLE_SIDE || sample.height() > MAX_SAMPLE_SIDE)
        sample = sample.scaled(MAX_SAMPLE_SIDE, MAX_SAMPLE_SIDE, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return sample.convertToFormat(QImage::Format_RGB888);
}

RVWorkerProcess *RVFaceDetection::acquireWorkerProcess()
{
    return myPool.aquireProcess();
}

void RVFaceDetection::releaseWorkerProcess(RVWorkerProcess *theProcess)
{
    myPool.releaseProcess(theProcess);
}

void RVFaceDetection::sendRequest(RVWorkerProcess *theProcess, const QImage &theSample)
{
    const qint32 height = theSample.height();
    // The sample must not be null, as its height is a divisor. Bytes per line are sent because
    // QImage pads lines to 4 bytes: 333 RGB pixels take 999 bytes but occupy 1000.
    const qint32 header[] = {theSample.width(), height, qint32(theSample.sizeInBytes() / height)};
    QByteArray request(reinterpret_cast<const char *>(header), sizeof header);
    request.append(reinterpret_cast<const char *>(theSample.constBits()),
                   int(qMin<qsizetype>(theSample.sizeInBytes(), MAX_PIXEL_BYTES)));
    theProcess->writeBlock(WIDTH_OFFSET, request);
    // The signal comes after the block is written, so that the helper wakes to a complete request.
    theProcess->sendJobSignal();
}

RVFacePositions RVFaceDetection::readResult(RVWorkerProcess *theProcess, const QSize &theSampleSize)
{
    theProcess->waitForResult();
    RVFacePositions none;
    none.setSurveyComplete(true);
    if (!theProcess->isReady())
        return none;
    const QByteArray answer = theProcess->readBlock(ANSWER_OFFSET, ANSWER_SIZE);
    if (answer.size() != ANSWER_SIZE)
        return none;

    // The count comes from the helper too, and bounding it keeps the offsets computed in the loop
    // within the 100 slots.
    const int count = qBound(0, word(answer, 0), MAX_DETECTED_FACES);
    qCDebug(rvImageLoaderLog) << "Wir haben " << count << " Gesichter. ";
    QList<QRect> faces;
    QList<RVFaceDetectionEngineType> engines;
    for (int i = 0; i < count; ++i) {
        const int face = FACES_OFFSET + 16 * i;
        const qint32 confidence = word(answer, CONFIDENCES_OFFSET + 4 * i);
        qCDebug(rvImageLoaderLog) << "RVFaceDetection::readResult confidence=" << confidence;
        // The limit itself is excluded: a confidence of 100 is dropped, 101 is kept.
        if (confidence <= MIN_CONFIDENCE)
            continue;
        const QRect rect = clampedFace(word(answer, face), word(answer, face + 4), word(answer, face + 8),
                                       word(answer, face + 12), theSampleSize);
        if (!rect.isEmpty()) {
            faces.append(rect);
            // Appended together with the rectangle, so that both lists have the same length and
            // order.
            engines.append(FACE_DETECTION_ENGINE_HELPER);
        }
    }
    return RVFacePositions(theSampleSize, faces, engines);
}

RVFacePositions RVFaceDetection::useFaceDetectionProcess(RVWorkerProcess *theProcess, const QImage &theSample)
{
    sendRequest(theProcess, theSample);
    return readResult(theProcess, theSample.size());
}
