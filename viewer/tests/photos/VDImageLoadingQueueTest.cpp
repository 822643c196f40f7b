#include "viewer/photos/VDImageLoadingQueue.h"

#include "testsupport/RVTestChild.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Holds the decode of the photo "slow.jpg" until released; records every decode and every
// imageReady in the order they happen.
class LoadRecorder
{
public:
    LoadRecorder()
    {
        myDecoder.answer = [this](const QFileInfo &theFile, const QSize &theBox) {
            std::unique_lock<std::mutex> lock(myMutex);
            myDecodes.append(theFile.fileName());
            myChanged.notify_all();
            if (theFile.fileName() == QLatin1String("slow.jpg"))
                myChanged.wait(lock, [this] { return myReleased; });
            return myDecoder.fitted(theBox);
        };
        myConnection = QObject::connect(
            VDImageLoadingQueue::instance(), &VDImageLoadingQueue::imageReady, VDImageLoadingQueue::instance(),
            [this](const VDPhoto *thePhoto) {
                std::lock_guard<std::mutex> lock(myMutex);
                myReady.append(thePhoto->fileInfo().fileName());
                myChanged.notify_all();
            },
            Qt::DirectConnection);
    }
    ~LoadRecorder()
    {
        release();
        VDImageLoadingQueue::instance()->restart();
        QObject::disconnect(myConnection);
    }

    void release()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myReleased = true;
        myChanged.notify_all();
    }
    bool waitForDecodes(int theCount)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        return myChanged.wait_for(lock, 10s, [&] { return myDecodes.size() >= theCount; });
    }
    bool waitForReady(int theCount, std::chrono::milliseconds theTimeout = 10s)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        return myChanged.wait_for(lock, theTimeout, [&] { return myReady.size() >= theCount; });
    }
    QStringList decodes()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myDecodes;
    }
    QStringList ready()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myReady;
    }

private:
    VDPhotoFixtures::CountingDecoder myDecoder;
    std::mutex myMutex;
    std::condition_variable myChanged;
    bool myReleased = false;
    QStringList myDecodes;
    QStringList myReady;
    QMetaObject::Connection myConnection;
};

class VDImageLoadingQueueTest : public ::testing::Test
{
protected:
    void SetUp() override { VDPhotoFixtures::startUp(); }

    VDPhoto *photo(const QString &theName)
    {
        myPhotos.push_back(std::make_unique<VDPhoto>());
        myPhotos.back()->setPixelMap(VDPhotoFixtures::absentFile(theName));
        return myPhotos.back().get();
    }

    const QSize myBox {220, 166};
    // Outlive the test body, whose recorder restarts the queue before they go.
    std::vector<std::unique_ptr<VDPhoto>> myPhotos;
};

TEST_F(VDImageLoadingQueueTest, NewestFirstAndIdenticalOnce)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    queue->requestLoadImage(photo(QStringLiteral("slow.jpg")), myBox);
    ASSERT_TRUE(recorder.waitForDecodes(1));
    const VDPhoto *same = photo(QStringLiteral("same.jpg"));
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    queue->requestLoadImage(photo(QStringLiteral("c.jpg")), myBox);
    for (int i = 0; i < 5; ++i)
        queue->requestLoadImage(same, myBox);
    queue->requestLoadImage(same, QSize(111, 84));
    queue->requestLoadImage(photo(QStringLiteral("d.jpg")), myBox);
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(6));
    EXPECT_EQ(recorder.decodes(), (QStringList {"slow.jpg", "d.jpg", "same.jpg", "same.jpg", "c.jpg", "b.jpg"}));
    EXPECT_EQ(recorder.ready(), recorder.decodes());
    EXPECT_FALSE(recorder.waitForReady(7, 200ms));
}

TEST_F(VDImageLoadingQueueTest, DiscardLetsTheLoadInProgressFinish)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    queue->requestLoadImage(photo(QStringLiteral("slow.jpg")), myBox);
    ASSERT_TRUE(recorder.waitForDecodes(1));
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    queue->discardAllRequests();
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(1));
    EXPECT_FALSE(recorder.waitForReady(2, 200ms));
    EXPECT_EQ(recorder.decodes(), QStringList {"slow.jpg"});
}

// A pause taken during a load holds the next request until the budget wakes the thread.
TEST_F(VDImageLoadingQueueTest, PauseHoldsTheNextRequest)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    queue->requestLoadImage(photo(QStringLiteral("slow.jpg")), myBox);
    ASSERT_TRUE(recorder.waitForDecodes(1));
    queue->startWaiting();
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(1));
    EXPECT_FALSE(recorder.waitForReady(2, 200ms));
    {
        std::lock_guard<std::mutex> lock(globalWaitMutex);
        queue->stopWaiting();
        globalWaitForReady.notify_all();
    }
    ASSERT_TRUE(recorder.waitForReady(2));
    EXPECT_EQ(recorder.ready(), (QStringList {"slow.jpg", "b.jpg"}));
}

TEST_F(VDImageLoadingQueueTest, RestartWaitsForTheLoadInProgress)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    queue->requestLoadImage(photo(QStringLiteral("slow.jpg")), myBox);
    ASSERT_TRUE(recorder.waitForDecodes(1));
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    std::thread releaser([&recorder] {
        std::this_thread::sleep_for(100ms);
        recorder.release();
    });
    queue->restart();
    EXPECT_EQ(recorder.ready(), QStringList {"slow.jpg"});
    releaser.join();
    EXPECT_FALSE(recorder.waitForReady(2, 200ms));
}

// A request that arrives just as the worker runs out of work is always answered.
TEST_F(VDImageLoadingQueueTest, RequestsAtTheMomentOfIdleAreServed)
{
    LoadRecorder recorder;
    recorder.release();
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const QList<QSize> boxes = VDPhotoFixtures::standardSizes1920().mid(6);
    VDPhoto *target = photo(QStringLiteral("idle.jpg"));
    const int rounds = 10000;
    for (int round = 0; round < rounds; ++round) {
        queue->requestLoadImage(target, boxes.at(round % boxes.size()));
        ASSERT_TRUE(recorder.waitForReady(round + 1, 1s)) << "round " << round;
    }
}

// Quitting with loads pending discards them, stops the worker and waits for it.
TEST_F(VDImageLoadingQueueTest, QuitWithLoadsPending)
{
    if (!RVTestChild::inFreshProcess())
        return;
    VDPhotoFixtures::CountingDecoder decoder;
    decoder.answer = [&decoder](const QFileInfo &, const QSize &theBox) {
        std::this_thread::sleep_for(20ms);
        return decoder.fitted(theBox);
    };
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    for (int i = 0; i < 50; ++i)
        queue->requestLoadImage(photo(QStringLiteral("p%1.jpg").arg(i)), myBox);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
    EXPECT_TRUE(queue->isFinished());
    EXPECT_LT(decoder.calls(), 50);
    queue->requestLoadImage(photo(QStringLiteral("late.jpg")), myBox);
    EXPECT_FALSE(queue->isRunning());
}

// One exception in the loading thread posts the emptying to the GUI thread, without save
// questions, and the retry succeeds; two make the map defective.
TEST(VDPixelMapThreadTest, ExceptionInTheLoadingThread)
{
    VDPhotoFixtures::startUp();
    std::mutex mutex;
    QList<bool> clears;
    VDPixelMap::setCacheClearer([&](bool theMaySave) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        std::lock_guard<std::mutex> lock(mutex);
        clears.append(theMaySave);
    });
    std::atomic<int> throws {1};
    VDPhotoFixtures::CountingDecoder decoder;
    decoder.answer = [&](const QFileInfo &, const QSize &theBox) -> QImage {
        if (throws.fetch_sub(1) > 0)
            throw std::bad_alloc();
        return decoder.fitted(theBox);
    };
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    std::mutex readyMutex;
    int ready = 0;
    const auto connection = QObject::connect(
        queue, &VDImageLoadingQueue::imageReady, queue,
        [&](const VDPhoto *) {
            std::lock_guard<std::mutex> lock(readyMutex);
            ++ready;
        },
        Qt::DirectConnection);
    const auto readyCount = [&] {
        std::lock_guard<std::mutex> lock(readyMutex);
        return ready;
    };
    const auto clearCount = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return clears.size();
    };

    VDPhoto once;
    once.setPixelMap(VDPhotoFixtures::absentFile(QStringLiteral("once.jpg")));
    VDPhoto twice;
    twice.setPixelMap(VDPhotoFixtures::absentFile(QStringLiteral("twice.jpg")));
    queue->requestLoadImage(&once, QSize(220, 166));
    QElapsedTimer timer;
    timer.start();
    while ((readyCount() < 1 || clearCount() < 1) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(once.vdPixelMap(false)->isDefect());
    EXPECT_TRUE(once.vdPixelMap(false)->sizeIsAlreadyPresent(QSize(220, 166)));

    throws = 2;
    queue->requestLoadImage(&twice, QSize(220, 166));
    while ((readyCount() < 2 || clearCount() < 2) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(twice.vdPixelMap(false)->isDefect());
    EXPECT_EQ(clears, (QList<bool> {false, false}));

    // The emptying is posted before the retry's image is ready; a clearer replaced before
    // it arrives is not called, the one in place then is.
    VDPhoto thrice;
    thrice.setPixelMap(VDPhotoFixtures::absentFile(QStringLiteral("thrice.jpg")));
    throws = 1;
    queue->requestLoadImage(&thrice, QSize(220, 166));
    while (readyCount() < 3 && timer.elapsed() < 10000)
        QThread::msleep(5);
    QList<bool> replacedClears;
    VDPixelMap::setCacheClearer([&replacedClears](bool theMaySave) { replacedClears.append(theMaySave); });
    while (replacedClears.isEmpty() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(replacedClears, QList<bool> {false});
    EXPECT_EQ(clearCount(), 2);

    queue->restart();
    QObject::disconnect(connection);
    VDPixelMap::setCacheClearer(VDPixelMap::CacheClearer());
}

} // namespace
