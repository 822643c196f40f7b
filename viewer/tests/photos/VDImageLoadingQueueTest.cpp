/*
 * Checks the order, concurrency and shutdown of the photo loading queue by holding its decodes at
 * a gate. In the scheduling tests a LoadRecorder answers the decodes: all workers are first filled
 * with held loads, further requests pile up behind them, and then loads are let through singly or
 * all together. Names and counts are collected on the worker threads under a mutex and read by the
 * test thread. The queue is one shared instance, so it has to be restarted before a test's photos
 * and callbacks disappear, except where the test quits the application.
 */
#include "viewer/photos/VDImageLoadingQueue.h"

#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/photos/VDPhoto.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/photos/VDPhotoFixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Holds every decode until a permit or the release lets it go; records every decode as it
// starts, every imageReady with its thread, and how many decodes ran at once.
class LoadRecorder
{
public:
    LoadRecorder()
    {
        myDecoder.answer = [this](const QFileInfo &theFile, const QSize &theBox) {
            std::unique_lock<std::mutex> lock(myMutex);
            myDecodes.append(theFile.fileName());
            // Counted before the wait, so a held decode counts as running: with 4 workers all
            // held, myAtOnce climbs 1, 2, 3, 4, and myMostAtOnce stays 4 after they leave.
            myMostAtOnce = std::max(myMostAtOnce, ++myAtOnce);
            myChanged.notify_all();
            // Waiting gives up the mutex, so other workers can enter and be held too. The test
            // thread and the held decodes share this condition variable, hence notify_all()
            // throughout: waking a single waiter could pick one whose condition is still false.
            myChanged.wait(lock, [this] { return myReleased || myPermits > 0; });
            if (!myReleased)
                --myPermits;
            --myAtOnce;
            return myDecoder.fitted(theBox);
        };
        // The direct connection runs the callback in the emitting thread. Queued delivery would
        // run it in the queue object's own thread, where the recorded id would say nothing about
        // the emitter and an event loop would have to be turning.
        myConnection = QObject::connect(
            VDImageLoadingQueue::instance(), &VDImageLoadingQueue::imageReady, VDImageLoadingQueue::instance(),
            [this](const VDPhoto *thePhoto) {
                std::lock_guard<std::mutex> lock(myMutex);
                myReady.append(thePhoto->fileInfo().fileName());
                myReadyThreads.insert(std::this_thread::get_id());
                myChanged.notify_all();
            },
            Qt::DirectConnection);
    }
    ~LoadRecorder()
    {
        // The order matters: restart() waits for loads in progress, which would never end while
        // held at the gate. The callbacks use the members of this object, so the workers must be
        // done before these go.
        release();
        VDImageLoadingQueue::instance()->restart();
        QObject::disconnect(myConnection);
    }

    /// Lets theCount held decodes finish.
    void allow(int theCount)
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myPermits += theCount;
        myChanged.notify_all();
    }
    /// Lets every decode finish, from now on too.
    void release()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        myReleased = true;
        myChanged.notify_all();
    }
    // Answers true once theCount decodes have started since the recorder was made, not since the
    // call, and false when the time runs out. Tests use the false answer with a short timeout to
    // show that nothing more starts.
    bool waitForDecodes(int theCount, std::chrono::milliseconds theTimeout = 60s)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        return myChanged.wait_for(lock, theTimeout, [&] { return myDecodes.size() >= theCount; });
    }
    bool waitForReady(int theCount, std::chrono::milliseconds theTimeout = 60s)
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
    std::set<std::thread::id> readyThreads()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myReadyThreads;
    }
    int mostAtOnce()
    {
        std::lock_guard<std::mutex> lock(myMutex);
        return myMostAtOnce;
    }

private:
    VDPhotoFixtures::CountingDecoder myDecoder;
    // Guards the flags, counters, lists and thread ids below; myConnection is touched only in the
    // constructor and destructor.
    std::mutex myMutex;
    std::condition_variable myChanged;
    bool myReleased = false;
    int myPermits = 0;
    int myAtOnce = 0;
    int myMostAtOnce = 0;
    QStringList myDecodes;
    QStringList myReady;
    std::set<std::thread::id> myReadyThreads;
    QMetaObject::Connection myConnection;
};

QStringList sorted(QStringList theNames)
{
    theNames.sort();
    return theNames;
}

class VDImageLoadingQueueTest : public ::testing::Test
{
protected:
    void SetUp() override { VDPhotoFixtures::startUp(); }

    VDPhoto *photo(const QString &theName)
    {
        // Each photo has its own allocation, so pointers already handed to the queue stay valid
        // when the vector grows.
        myPhotos.push_back(std::make_unique<VDPhoto>());
        myPhotos.back()->setPixelMap(VDPhotoFixtures::absentFile(theName));
        return myPhotos.back().get();
    }

    /// Requests one photo per worker and waits until all of them are being decoded, held by
    /// theRecorder; answers their names.
    QStringList occupyEveryWorker(LoadRecorder &theRecorder)
    {
        // Needs a new recorder that still holds decodes: its count starts at 0, and no worker can
        // finish one photo and take a second.
        QStringList names;
        for (int i = 0; i < VDImageLoadingQueue::workerCount(); ++i) {
            names.append(QStringLiteral("busy%1.jpg").arg(i));
            VDImageLoadingQueue::instance()->requestLoadImage(photo(names.last()), myBox);
        }
        // After this wait, whatever is requested next finds no free worker and stays pending.
        // EXPECT_ is used because ASSERT_ cannot leave a function that returns a value.
        EXPECT_TRUE(theRecorder.waitForDecodes(names.size()));
        return names;
    }

    const QSize myBox {220, 166};
    // Outlive the test body, whose recorder restarts the queue before they go.
    std::vector<std::unique_ptr<VDPhoto>> myPhotos;
};

// The workers decode at the same time, never more than workerCount() of them, each photo
// once, and report from their own threads.
TEST_F(VDImageLoadingQueueTest, WorkersDecodeAtTheSameTime)
{
    LoadRecorder recorder;
    const int workers = VDImageLoadingQueue::workerCount();
    EXPECT_GE(workers, 2);
    EXPECT_GE(workers, QThread::idealThreadCount() / 2);
    const int photos = 3 * workers;
    QStringList names;
    for (int i = 0; i < photos; ++i) {
        names.append(QStringLiteral("p%1.jpg").arg(i));
        VDImageLoadingQueue::instance()->requestLoadImage(photo(names.last()), myBox);
    }
    ASSERT_TRUE(recorder.waitForDecodes(workers));
    EXPECT_FALSE(recorder.waitForDecodes(workers + 1, 200ms));
    EXPECT_EQ(recorder.mostAtOnce(), workers);
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(photos));
    EXPECT_EQ(recorder.mostAtOnce(), workers);
    EXPECT_EQ(sorted(recorder.decodes()), sorted(names));
    EXPECT_EQ(sorted(recorder.ready()), sorted(names));
    const std::set<std::thread::id> threads = recorder.readyThreads();
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
    EXPECT_LE(int(threads.size()), workers);
}

// Each worker that comes free takes the newest request that no other worker serves; the
// same photo and size asked for again meanwhile is loaded once.
TEST_F(VDImageLoadingQueueTest, NewestFirstAndIdenticalOnce)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const QStringList busy = occupyEveryWorker(recorder);
    const VDPhoto *same = photo(QStringLiteral("same.jpg"));
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    queue->requestLoadImage(photo(QStringLiteral("c.jpg")), myBox);
    for (int i = 0; i < 5; ++i)
        queue->requestLoadImage(same, myBox);
    queue->requestLoadImage(same, QSize(111, 84));
    queue->requestLoadImage(photo(QStringLiteral("d.jpg")), myBox);
    EXPECT_FALSE(recorder.waitForDecodes(busy.size() + 1, 200ms));
    // Pending, oldest first, are b, c, same in myBox, same in 111 by 84, and d; taken from the
    // newest end they give this list. The five equal requests left one entry, and the two for
    // same.jpg differ only in size, which the names do not show.
    const QStringList later {"d.jpg", "same.jpg", "same.jpg", "c.jpg", "b.jpg"};
    for (int i = 0; i < later.size(); ++i) {
        // One permit frees one worker, and waiting for the next start before giving another keeps
        // two workers from racing for the queue. With 4 busy photos the first round waits for the
        // 5th decode.
        recorder.allow(1);
        ASSERT_TRUE(recorder.waitForDecodes(busy.size() + i + 1)) << i;
    }
    EXPECT_EQ(sorted(recorder.decodes().mid(0, busy.size())), sorted(busy));
    EXPECT_EQ(recorder.decodes().mid(busy.size()), later);
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(busy.size() + later.size()));
    EXPECT_FALSE(recorder.waitForReady(busy.size() + later.size() + 1, 200ms));
    EXPECT_EQ(sorted(recorder.ready()), sorted(recorder.decodes()));
}

// A renewed request moves to the front as a repeat would, without a second entry; one being
// served counts as requested; a dropped one, or another size, is not there to renew.
TEST_F(VDImageLoadingQueueTest, RenewedRequestsMoveToTheFront)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const QStringList busy = occupyEveryWorker(recorder);
    const VDPhoto *served = myPhotos.front().get();
    const VDPhoto *b = photo(QStringLiteral("b.jpg"));
    const VDPhoto *c = photo(QStringLiteral("c.jpg"));
    const VDPhoto *d = photo(QStringLiteral("d.jpg"));
    for (const VDPhoto *pending : {b, c, d})
        queue->requestLoadImage(pending, myBox);
    EXPECT_TRUE(queue->renewRequest(b, myBox));
    EXPECT_TRUE(queue->renewRequest(b, myBox));
    EXPECT_TRUE(queue->renewRequest(served, myBox));
    EXPECT_FALSE(queue->renewRequest(c, QSize(111, 84)));
    EXPECT_FALSE(queue->renewRequest(photo(QStringLiteral("never.jpg")), myBox));

    // Newest first would be d, c, b; renewing b puts it ahead of the other two, and the second
    // renewal changes nothing.
    const QStringList later {"b.jpg", "d.jpg", "c.jpg"};
    for (int i = 0; i < later.size(); ++i) {
        recorder.allow(1);
        ASSERT_TRUE(recorder.waitForDecodes(busy.size() + i + 1)) << i;
    }
    EXPECT_EQ(recorder.decodes().mid(busy.size()), later);

    // Three decodes have finished and three have started, so every worker is held again and this
    // request can only be pending when the discard comes.
    queue->requestLoadImage(d, QSize(111, 84));
    queue->discardAllRequests();
    EXPECT_FALSE(queue->renewRequest(d, QSize(111, 84)));
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(busy.size() + later.size()));
    EXPECT_FALSE(recorder.waitForReady(busy.size() + later.size() + 1, 200ms));
}

TEST_F(VDImageLoadingQueueTest, DiscardLetsTheLoadsInProgressFinish)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const QStringList busy = occupyEveryWorker(recorder);
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    queue->discardAllRequests();
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(busy.size()));
    EXPECT_FALSE(recorder.waitForReady(busy.size() + 1, 200ms));
    EXPECT_EQ(sorted(recorder.ready()), sorted(busy));
}

// A pause taken during loads holds the next request until the budget wakes the workers.
TEST_F(VDImageLoadingQueueTest, PauseHoldsTheNextRequest)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const QStringList busy = occupyEveryWorker(recorder);
    queue->startWaiting();
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    recorder.release();
    ASSERT_TRUE(recorder.waitForReady(busy.size()));
    EXPECT_FALSE(recorder.waitForReady(busy.size() + 1, 200ms));
    {
        // State change and wake-up happen under the mutex that goes with the condition variable,
        // so they cannot slip between a waiting worker's check and its sleep.
        std::lock_guard<std::mutex> lock(globalWaitMutex);
        queue->stopWaiting();
        globalWaitForReady.notify_all();
    }
    ASSERT_TRUE(recorder.waitForReady(busy.size() + 1));
    EXPECT_EQ(recorder.ready().last(), QStringLiteral("b.jpg"));
}

// restart() returns once every load in progress is done, so the photos may go then.
TEST_F(VDImageLoadingQueueTest, RestartWaitsForTheLoadsInProgress)
{
    LoadRecorder recorder;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    const QStringList busy = occupyEveryWorker(recorder);
    queue->requestLoadImage(photo(QStringLiteral("b.jpg")), myBox);
    // restart() blocks this thread until the held loads are done, so another thread has to open
    // the gate. The delay gives restart() time to begin its wait.
    std::thread releaser([&recorder] {
        std::this_thread::sleep_for(100ms);
        recorder.release();
    });
    queue->restart();
    // Read before the join: the reports have to be complete by the time restart() returns. b.jpg
    // was only pending and is dropped.
    EXPECT_EQ(sorted(recorder.ready()), sorted(busy));
    releaser.join();
    EXPECT_FALSE(recorder.waitForReady(busy.size() + 1, 200ms));
}

// The camera photos loaded side by side come out as each decoded alone.
TEST_F(VDImageLoadingQueueTest, RealPhotosLoadAsOneAtATime)
{
    QList<VDPhoto *> photos;
    for (const QString &folder : {QString(), QStringLiteral("gps"), QStringLiteral("orientation")}) {
        const QDir dir(RVTestEnvironment::photoPath(folder));
        for (const QString &name : dir.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
            myPhotos.push_back(std::make_unique<VDPhoto>());
            myPhotos.back()->setPixelMap(QFileInfo(dir.filePath(name)));
            photos.append(myPhotos.back().get());
        }
    }
    ASSERT_GT(photos.size(), VDImageLoadingQueue::workerCount());
    std::mutex mutex;
    std::condition_variable changed;
    int ready = 0;
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    // The callback refers to locals of this test by reference, so the queue has to be restarted
    // and the connection cut before they go out of scope.
    const auto connection = QObject::connect(
        queue, &VDImageLoadingQueue::imageReady, queue,
        [&](const VDPhoto *) {
            std::lock_guard<std::mutex> lock(mutex);
            ++ready;
            changed.notify_all();
        },
        Qt::DirectConnection);
    for (const VDPhoto *photo : qAsConst(photos))
        queue->requestLoadImage(photo, myBox);
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Not an ASSERT_, because returning here would skip that cleanup.
        EXPECT_TRUE(changed.wait_for(lock, 60s, [&] { return ready == photos.size(); }));
    }
    queue->restart();
    QObject::disconnect(connection);
    for (const VDPhoto *photo : qAsConst(photos)) {
        const QString path = photo->fileInfo().absoluteFilePath();
        // Without this check a size the queue had not loaded might be loaded by pixmap() on the
        // spot, and the comparison would say nothing about the workers.
        ASSERT_TRUE(photo->vdPixelMap(false)->sizeIsAlreadyPresent(myBox)) << qPrintable(path);
        VDPixelMap alone;
        alone.setPixmap(QFileInfo(path));
        EXPECT_EQ(photo->vdPixelMap(false)->pixmap(myBox), alone.pixmap(myBox)) << qPrintable(path);
    }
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
        // Going on at the very report sends the next request while the worker is looking for more
        // work or about to sleep. That window is small, hence the many rounds; a lost wake-up
        // shows as a timeout in the printed round.
        ASSERT_TRUE(recorder.waitForReady(round + 1)) << "round " << round;
    }
}

// Quitting with loads pending discards them, stops the worker and waits for it.
TEST_F(VDImageLoadingQueueTest, QuitWithLoadsPending)
{
    // Quitting ends the queue for the rest of the process, so this runs in a child of its own.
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
    // Posted to the event loop, since quit() has no effect before exec() is running.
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
        // fetch_sub() answers the value before the decrement: with 1 the first attempt throws, and
        // the retry sees 0 and decodes; with 2 both attempts throw. The counter then runs below 0,
        // so it is set afresh for each photo.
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
    // The clearer is called only when this thread handles events, so the loop handles them itself.
    // Report and clearing arrive independently, so both are awaited; the one timer limits all
    // loops of the test together.
    while ((readyCount() < 1 || clearCount() < 1) && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_FALSE(once.vdPixelMap(false)->isDefect());
    EXPECT_TRUE(once.vdPixelMap(false)->sizeIsAlreadyPresent(QSize(220, 166)));

    throws = 2;
    queue->requestLoadImage(&twice, QSize(220, 166));
    while ((readyCount() < 2 || clearCount() < 2) && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(twice.vdPixelMap(false)->isDefect());
    EXPECT_EQ(clears, (QList<bool> {false, false}));

    // The emptying is posted before the retry's image is ready; a clearer replaced before
    // it arrives is not called, the one in place then is.
    VDPhoto thrice;
    thrice.setPixelMap(VDPhotoFixtures::absentFile(QStringLiteral("thrice.jpg")));
    throws = 1;
    queue->requestLoadImage(&thrice, QSize(220, 166));
    // Sleeps without handling events, so the posted emptying stays undelivered until the clearer
    // has been replaced.
    while (readyCount() < 3 && timer.elapsed() < 60000)
        QThread::msleep(5);
    QList<bool> replacedClears;
    VDPixelMap::setCacheClearer([&replacedClears](bool theMaySave) { replacedClears.append(theMaySave); });
    while (replacedClears.isEmpty() && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(replacedClears, QList<bool> {false});
    EXPECT_EQ(clearCount(), 2);

    // The workers must be done with the three local photos and the local lambdas before these are
    // destroyed. The last clearer is taken out too, as it refers to replacedClears.
    queue->restart();
    QObject::disconnect(connection);
    VDPixelMap::setCacheClearer(VDPixelMap::CacheClearer());
}

} // namespace
