#include "imageloader/faces/RVFaceDetection.h"

#include "core/jobs/RVWorkerProcess.h"
#include "core/jobs/RVWorkerProtocol.h"
#include "testsupport/RVMessageCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QPainter>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <future>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

QString helper()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/facedetection");
}

// The stand-in helper reads its fault when it starts.
class FaultMode
{
public:
    explicit FaultMode(const char *theMode) { qputenv("RV_FAKE_WORKER_FAULT", theMode); }
    ~FaultMode() { qunsetenv("RV_FAKE_WORKER_FAULT"); }
};

struct Face
{
    QRect rect;
    int confidence;
};

// Black, with each face a solid rectangle that the stand-in finds: red 0, green 255 and
// the confidence as blue.
QImage imageWithFaces(const QSize &theSize, const QList<Face> &theFaces)
{
    QImage image(theSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (const Face &face : theFaces)
        painter.fillRect(face.rect, QColor(0, 255, face.confidence));
    return image;
}

// A detector that waits as long as a loaded machine needs for the stand-in's answer: the
// tests that use it check the answer, not the bound.
class PatientDetection : public RVFaceDetection
{
public:
    using RVFaceDetection::RVFaceDetection;
    static constexpr int ourAnswerTimeoutMs = 60000;

protected:
    int answerTimeoutMs() const override { return ourAnswerTimeoutMs; }
};

TEST(RVFaceDetectionTest, SampleImagesAndTheRequestWritten)
{
    RVFaceDetection detection(helper());
    struct
    {
        QSize size;
        QSize sample;
        int bytesPerLine;
    } rows[] = {{QSize(1000, 800), QSize(500, 400), 1500},
                {QSize(333, 200), QSize(333, 200), 1000},
                {QSize(200, 2000), QSize(50, 500), 152}};
    for (const auto &row : rows) {
        const QImage sample = detection.createSampleImage(imageWithFaces(row.size, {}));
        EXPECT_EQ(sample.size(), row.sample);
        EXPECT_EQ(sample.format(), QImage::Format_RGB888);

        RVWorkerProcess *process = detection.acquireWorkerProcess();
        detection.sendRequest(process, sample);
        process->waitForResult();
        const QByteArray header = process->readBlock(RVWorkerProtocol::WIDTH_OFFSET, 12);
        ASSERT_EQ(header.size(), 12);
        qint32 words[3];
        std::memcpy(words, header.constData(), sizeof words);
        EXPECT_EQ(QSize(words[0], words[1]), row.sample);
        EXPECT_EQ(words[2], row.bytesPerLine) << row.size.width();
        detection.releaseWorkerProcess(process);
    }
    EXPECT_TRUE(detection.createSampleImage(QImage()).isNull());
}

TEST(RVFaceDetectionTest, FacesAboveConfidence100AreKeptAndTheHelperIsReused)
{
    PatientDetection detection(helper());
    const QImage image = imageWithFaces(
        QSize(1000, 800),
        {{QRect(100, 100, 100, 100), 50}, {QRect(400, 200, 200, 160), 101}, {QRect(700, 500, 150, 150), 200}});
    const RVFacePositions faces = detection.detectFacesSafely(image);
    ASSERT_EQ(faces.count(), 2);
    EXPECT_TRUE(faces.isSurveyComplete());
    EXPECT_EQ(faces.faceDetectionEngineTypes(),
              (QList<RVFaceDetectionEngineType> {FACE_DETECTION_ENGINE_HELPER, FACE_DETECTION_ENGINE_HELPER}));
    // Scaling softens the rectangles' edges by a pixel of the sample.
    const QList<QRect> rects = faces.rects(QSize(1000, 800));
    const QRect expected[] = {QRect(400, 200, 200, 160), QRect(700, 500, 150, 150)};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(rects.at(i).left(), expected[i].left(), 3) << i;
        EXPECT_NEAR(rects.at(i).top(), expected[i].top(), 3) << i;
        EXPECT_NEAR(rects.at(i).width(), expected[i].width(), 5) << i;
        EXPECT_NEAR(rects.at(i).height(), expected[i].height(), 5) << i;
    }
    EXPECT_EQ(detection.workerProcessPool().idleCount(), 1);

    const RVFacePositions none = detection.detectFaces(imageWithFaces(QSize(300, 300), {}));
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.isSurveyComplete());
    EXPECT_EQ(none.serialize(), QStringLiteral("no faces"));
    EXPECT_EQ(detection.workerProcessPool().idleCount(), 1);

    const RVFacePositions nothing = detection.detectFaces(QImage());
    EXPECT_TRUE(nothing.isEmpty());
    EXPECT_FALSE(nothing.isSurveyComplete());

    detection.killAll();
    EXPECT_EQ(detection.workerProcessPool().idleCount(), 0);
    EXPECT_EQ(detection.detectFaces(image).count(), 2);
}

// The answer comes from another program: counts of 1000 and -5, rectangles outside the
// image and empty ones never become faces outside 0..1.
TEST(RVFaceDetectionTest, GarbageAnswersAreClamped)
{
    const FaultMode garbage("garbage");
    PatientDetection detection(helper());
    const RVFacePositions many = detection.detectFaces(imageWithFaces(QSize(200, 100), {}));
    EXPECT_TRUE(many.isSurveyComplete());
    EXPECT_GT(many.count(), 0);
    EXPECT_LE(many.count(), RVFaceDetection::MAX_DETECTED_FACES);
    for (const QRect &rect : many.rects(QSize(200, 100))) {
        EXPECT_TRUE(QRect(0, 0, 200, 100).contains(rect))
            << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
        EXPECT_FALSE(rect.isEmpty());
    }
    const RVFacePositions negative = detection.detectFaces(imageWithFaces(QSize(200, 100), {}));
    EXPECT_TRUE(negative.isEmpty());
    EXPECT_TRUE(negative.isSurveyComplete());
}

TEST(RVFaceDetectionTest, HangingHelperIsGivenUpInTime)
{
    const FaultMode hang("hang");
    RVFaceDetection detection(helper());
    RVMessageCapture capture;
    QElapsedTimer clock;
    clock.start();
    const RVFacePositions faces = detection.detectFaces(imageWithFaces(QSize(100, 100), {}));
    // Given up, not waited out: the helper hangs for good.
    EXPECT_LT(clock.elapsed(), 30000);
    EXPECT_GE(clock.elapsed(), RVFaceDetection::ANSWER_TIMEOUT_MS - 50);
    EXPECT_TRUE(faces.isEmpty());
    EXPECT_FALSE(faces.isSurveyComplete());
    EXPECT_EQ(capture.count(QStringLiteral("faceDetectionWorker timed out.")), 1);
    EXPECT_EQ(detection.workerProcessPool().idleCount(), 0);
}

// A helper that dies after reading the request (having said "ready" when it started), and
// one that cannot start: the call ends at once, the photo counts as not searched, and no
// process is kept.
TEST(RVFaceDetectionTest, DeadOrMissingHelperEndsTheCallAtOnce)
{
    const struct
    {
        const char *fault;
        QString program;
    } rows[] = {{"crash", helper()}, {"", QStringLiteral("/nonexistent/facedetection")}};
    for (const auto &row : rows) {
        const FaultMode fault(row.fault);
        // However slowly a loaded machine starts the helper, the call ends before the bound.
        PatientDetection detection(row.program);
        RVMessageCapture capture;
        QElapsedTimer clock;
        clock.start();
        const RVFacePositions faces = detection.detectFaces(imageWithFaces(QSize(100, 100), {}));
        EXPECT_LT(clock.elapsed(), PatientDetection::ourAnswerTimeoutMs) << row.fault;
        EXPECT_TRUE(faces.isEmpty());
        EXPECT_FALSE(faces.isSurveyComplete()) << row.fault;
        EXPECT_EQ(capture.count(QStringLiteral("faceDetectionWorker timed out.")), 0);
        EXPECT_EQ(detection.workerProcessPool().idleCount(), 0);
    }
}

// Each detector hands out a wait condition of its own, the same one every time, that a
// caller can wait on and wake with a mutex of its own.
TEST(RVFaceDetectionTest, WaitingForResultsIsTheDetectorsOwnCondition)
{
    RVFaceDetection detection(helper());
    RVFaceDetection other(helper());
    QWaitCondition *condition = detection.waitingForResults();
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(detection.waitingForResults(), condition);
    EXPECT_NE(other.waitingForResults(), condition);

    QMutex mutex;
    mutex.lock();
    // The waker takes the mutex only once wait() has released it.
    std::thread waker([&] {
        const QMutexLocker locker(&mutex);
        condition->wakeAll();
    });
    const bool woken = condition->wait(&mutex, 60000);
    mutex.unlock();
    waker.join();
    EXPECT_TRUE(woken);
}

// A worker that is still busy after the helper was cancelled is abandoned: the caller
// returns, and the worker hands the process back when it ends.
class GatedDetection : public PatientDetection
{
public:
    using PatientDetection::PatientDetection;
    std::promise<void> gate;
    std::shared_future<void> opened {gate.get_future().share()};
    std::atomic<bool> gated {true};

    RVFacePositions useFaceDetectionProcess(RVWorkerProcess *theProcess, const QImage &theSample) override
    {
        if (gated)
            opened.wait();
        const RVFacePositions faces = RVFaceDetection::useFaceDetectionProcess(theProcess, theSample);
        {
            const std::lock_guard<std::mutex> lock(myMutex);
            ++myReturned;
        }
        myReturnedChanged.notify_all();
        return faces;
    }

    /// Waits until theCount requests have returned from the helper.
    void waitForReturns(int theCount)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        myReturnedChanged.wait(lock, [&] { return myReturned >= theCount; });
    }

protected:
    // Once the gate is open the answer is what counts, however slowly it comes.
    int answerTimeoutMs() const override
    {
        return gated ? RVFaceDetection::answerTimeoutMs() : PatientDetection::answerTimeoutMs();
    }

private:
    std::mutex myMutex;
    std::condition_variable myReturnedChanged;
    int myReturned = 0;
};

TEST(RVFaceDetectionTest, AbandonedWorkerHandsItsProcessBackWhenItEnds)
{
    GatedDetection detection(helper());
    const QImage image = imageWithFaces(QSize(300, 200), {{QRect(10, 10, 40, 40), 150}});
    {
        RVMessageCapture capture;
        QElapsedTimer clock;
        clock.start();
        const RVFacePositions faces = detection.detectFaces(image);
        // The gate stays shut until the call has returned.
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_FALSE(faces.isSurveyComplete());
        EXPECT_EQ(capture.count(QStringLiteral("faceDetectionWorker timed out.")), 1);
        EXPECT_EQ(capture.count(QStringLiteral("Facedetection timeout.")), 1);
    }
    detection.gated = false;
    detection.gate.set_value();
    // The cancelled helper is not kept; the next detection starts a new one.
    EXPECT_EQ(detection.detectFaces(image).count(), 1);
    EXPECT_EQ(detection.workerProcessPool().idleCount(), 1);
    // The base class waits for abandoned workers only once this subclass is gone.
    detection.waitForReturns(2);
}

// Counts the detections that talk to a helper at the same time.
class CountingDetection : public PatientDetection
{
public:
    using PatientDetection::PatientDetection;
    std::atomic<int> active {0};
    std::atomic<int> most {0};

    RVFacePositions useFaceDetectionProcess(RVWorkerProcess *theProcess, const QImage &theSample) override
    {
        const int now = ++active;
        int seen = most;
        while (now > seen && !most.compare_exchange_weak(seen, now)) { }
        // The first four hold their permits until all four talk at once, however late a
        // loaded machine starts their threads; then a fifth has a while to squeeze in.
        for (int waited = 0; most < 4 && waited < 30000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const RVFacePositions faces = RVFaceDetection::useFaceDetectionProcess(theProcess, theSample);
        --active;
        return faces;
    }
};

TEST(RVFaceDetectionConcurrencyTest, AFifthCallerWaitsForAPermit)
{
    CountingDetection detection(helper());
    std::atomic<int> complete {0};
    std::vector<std::thread> callers;
    for (int i = 0; i < 6; ++i) {
        callers.emplace_back([&] {
            if (detection.detectFaces(imageWithFaces(QSize(120, 80), {})).isSurveyComplete())
                ++complete;
        });
    }
    for (std::thread &caller : callers)
        caller.join();
    EXPECT_EQ(detection.most, 4);
    EXPECT_EQ(complete, 6);
    EXPECT_LE(detection.workerProcessPool().idleCount(), 4);
}

} // namespace
