#include "core/jobs/RVWorkerProcess.h"

#include "core/jobs/RVWorkerProcessPool.h"
#include "core/jobs/RVWorkerProtocol.h"
#include "testsupport/RVTestChild.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSharedMemory>
#include <QSystemSemaphore>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace RVWorkerProtocol;

namespace {

QString fakeWorker()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/RVFakeWorker");
}

QByteArray words(std::initializer_list<qint32> theWords)
{
    QByteArray bytes;
    for (qint32 value : theWords)
        bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    return bytes;
}

qint32 wordAt(const QByteArray &theBytes, int theIndex)
{
    qint32 value = 0;
    std::memcpy(&value, theBytes.constData() + 4 * theIndex, sizeof value);
    return value;
}

// Sets the fake worker's fault mode for the processes started while it lives.
class FaultMode
{
public:
    explicit FaultMode(const char *theMode) { qputenv("RV_FAKE_WORKER_FAULT", theMode); }
    ~FaultMode() { qunsetenv("RV_FAKE_WORKER_FAULT"); }
};

// Writes a request of width x height pixels of value theByte; true when the answer echoes it.
bool runRequest(RVWorkerProcess *theProcess, qint32 theWidth, qint32 theHeight, char theByte, int theTimeoutMs = 10000)
{
    const QByteArray pixels(theWidth * theHeight, theByte);
    if (!theProcess->writeBlock(WIDTH_OFFSET, words({theWidth, theHeight, theWidth})) ||
        !theProcess->writeBlock(PIXEL_OFFSET, pixels) || !theProcess->request(theTimeoutMs))
        return false;
    const QByteArray answer = theProcess->readBlock(ANSWER_OFFSET, 20);
    return wordAt(answer, 0) == 1 && wordAt(answer, 1) == theWidth && wordAt(answer, 2) == theHeight &&
        wordAt(answer, 3) == theWidth && quint32(wordAt(answer, 4)) == quint32(pixels.size()) * quint8(theByte);
}

TEST(RVWorkerProcessTest, RequestCycleReusesTheReadyProcess)
{
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *process = pool.aquireProcess();
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(process->resourcesOk());
    EXPECT_EQ(process->state(), STATE_TAKEN);
    EXPECT_TRUE(runRequest(process, 100, 50, 3));
    EXPECT_TRUE(process->isReady());
    pool.releaseProcess(process);
    EXPECT_EQ(pool.idleCount(), 1);

    RVWorkerProcess *again = pool.aquireProcess();
    EXPECT_EQ(again, process);
    EXPECT_EQ(again->uses(), 1);
    EXPECT_EQ(again->state(), STATE_TAKEN);
    EXPECT_TRUE(runRequest(again, 1000, 750, 1));
    pool.releaseProcess(again);
    EXPECT_EQ(pool.idleCount(), 1);
}

// A block under the key of the first name this process would take, as one that a killed
// program leaves behind, does not keep the worker from starting.
TEST(RVWorkerProcessTest, ABlockLeftUnderTheKeyOfANewNameIsPassedBy)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The first worker of a process is named after the second it starts in, the process and 0.
    std::vector<std::unique_ptr<QSharedMemory>> leftBehind;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (qint64 second = now; second <= now + 2; ++second) {
        leftBehind.push_back(
            std::make_unique<QSharedMemory>(QLatin1String(BLOCK_PREFIX) + QString::number(second) +
                                            QStringLiteral("-%1-0").arg(QCoreApplication::applicationPid())));
        // A key another test's block holds already (names share keys through ftok) is taken
        // all the same.
        QSharedMemory &block = *leftBehind.back();
        ASSERT_TRUE(block.create(SEGMENT_SIZE) || block.error() == QSharedMemory::AlreadyExists)
            << block.errorString().toStdString();
    }
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *process = pool.aquireProcess();
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(process->resourcesOk());
    EXPECT_TRUE(runRequest(process, 10, 10, 7));
    pool.releaseProcess(process);
}

TEST(RVWorkerProcessTest, NamesShareOneSuffixAndDifferInTheCounter)
{
    RVWorkerProcess first(fakeWorker());
    RVWorkerProcess second(fakeWorker());
    const QStringList prefixes {QLatin1String(BLOCK_PREFIX), QLatin1String(JOB_SEMAPHORE_PREFIX),
                                QLatin1String(RESULT_SEMAPHORE_PREFIX)};
    QStringList suffixes;
    for (const RVWorkerProcess *process : {&first, &second}) {
        const QStringList names = process->names();
        ASSERT_EQ(names.size(), 3);
        const QString suffix = names.at(0).mid(prefixes.at(0).size());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(names.at(i), prefixes.at(i) + suffix);
        // Time, this program's id (other programs must not try names in use) and counter.
        EXPECT_TRUE(suffix.contains(
            QRegularExpression(QStringLiteral("^\\d+-%1-\\d+$").arg(QCoreApplication::applicationPid()))))
            << suffix.toStdString();
        suffixes << suffix;
    }
    EXPECT_EQ(suffixes.at(1).section(QLatin1Char('-'), 2).toInt(),
              suffixes.at(0).section(QLatin1Char('-'), 2).toInt() + 1);
    // The worker program finds the block by the first argument and the semaphores by
    // the others, so a request that comes back proves the order.
    EXPECT_TRUE(runRequest(&first, 4, 4, 9));
}

TEST(RVWorkerProcessTest, AcquireRefusesABusyProcessAndLeavesItsWord)
{
    RVWorkerProcess process(fakeWorker());
    EXPECT_FALSE(process.acquire());
    EXPECT_EQ(process.state(), STATE_TAKEN);
    ASSERT_TRUE(runRequest(&process, 2, 2, 1));
    EXPECT_TRUE(process.acquire());
    EXPECT_FALSE(process.acquire());
}

// Each program keeps a record of its operations on a system semaphore, to undo them when it
// ends; the record holds at most 32,767 of them.
TEST(RVWorkerProcessTest, AProcessAnswersMoreRequestsThanASemaphoreRecordHolds)
{
    RVWorkerProcess process(fakeWorker());
    ASSERT_TRUE(process.writeBlock(WIDTH_OFFSET, words({1, 1, 1})));
    constexpr int requests = 33000;
    int answered = 0;
    while (answered < requests && process.request(10000))
        ++answered;
    EXPECT_EQ(answered, requests);
}

// The worker never answers, so only the cancel can end the wait, whether it comes before
// or after the waiter blocks.
TEST(RVWorkerProcessTest, CancelWakesAWaiterAndTheProcessIsNotKept)
{
    FaultMode hang("hang");
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *process = pool.aquireProcess();
    process->sendJobSignal();
    // Joined through the standard library, which ThreadSanitizer follows, before the
    // process may go.
    std::thread waiter([process] { process->waitForResult(); });
    process->cancel();
    waiter.join();
    EXPECT_EQ(process->state(), STATE_CANCEL);
    pool.releaseProcess(process);
    EXPECT_EQ(pool.idleCount(), 0);
}

// A worker that was slow to start under load may write its ready word over the cancel
// word; the process stays cancelled and the pool does not keep it.
TEST(RVWorkerProcessTest, AnAnswerAfterTheCancelLeavesTheProcessCancelled)
{
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *process = pool.aquireProcess();
    ASSERT_TRUE(runRequest(process, 2, 2, 1));
    process->cancel();
    ASSERT_TRUE(process->writeBlock(STATE_OFFSET, words({STATE_READY})));
    EXPECT_FALSE(process->isReady());
    EXPECT_FALSE(process->acquire());
    pool.releaseProcess(process);
    EXPECT_EQ(pool.idleCount(), 0);
}

TEST(RVWorkerProcessTest, FaultyWorkersEndTheRequestWithinItsTimeLimit)
{
    struct Row
    {
        const char *fault;
        int timeoutMs;
    };
    // The crash must end the request, not its limit, however slowly the worker program of
    // low priority gets to it on a loaded machine.
    for (const Row row : {Row {"hang", 200}, Row {"crash", 120000}, Row {"slow", 100}}) {
        FaultMode fault(row.fault);
        RVWorkerProcessPool pool(fakeWorker(), 0, 0);
        RVWorkerProcess *process = pool.aquireProcess();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(runRequest(process, 8, 8, 1, row.timeoutMs)) << row.fault;
        EXPECT_LT(clock.elapsed(), 30000) << row.fault;
        EXPECT_FALSE(process->isReady()) << row.fault;
        pool.releaseProcess(process);
        EXPECT_EQ(pool.idleCount(), 0) << row.fault;
    }
    // A healthy worker replaces the dead ones.
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *healthy = pool.aquireProcess();
    EXPECT_TRUE(runRequest(healthy, 8, 8, 1));
    pool.releaseProcess(healthy);
}

TEST(RVWorkerProcessTest, AMissingProgramFailsWithoutWaiting)
{
    RVWorkerProcessPool pool(QStringLiteral("/nonexistent/worker"), 0, 0);
    RVWorkerProcess *process = pool.aquireProcess();
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(process->resourcesOk());
    EXPECT_FALSE(process->request(10000));
    // The single steps too: the signal of a new request keeps the wake-up of the death.
    process->sendJobSignal();
    QThread *waiter = QThread::create([process] { process->waitForResult(); });
    waiter->start();
    EXPECT_TRUE(waiter->wait(10000));
    process->cancel();
    waiter->wait();
    delete waiter;
    pool.releaseProcess(process);
    EXPECT_EQ(pool.idleCount(), 0);
}

TEST(RVWorkerProcessTest, BlockAccessStaysInsideTheBlock)
{
    FaultMode garbage("garbage");
    RVWorkerProcess process(fakeWorker());
    ASSERT_TRUE(process.writeBlock(WIDTH_OFFSET, words({2, 2, 2})));
    ASSERT_TRUE(process.request(10000));
    const qint32 count = wordAt(process.readBlock(ANSWER_OFFSET, 4), 0);
    EXPECT_EQ(count, 0x7fffffff);
    EXPECT_TRUE(process.readBlock(ANSWER_OFFSET, count).isEmpty());
    EXPECT_TRUE(process.readBlock(wordAt(process.readBlock(ANSWER_OFFSET + 4, 4), 0), 4).isEmpty());
    EXPECT_EQ(process.readBlock(BLOCK_SIZE - 4, 4).size(), 4);
    EXPECT_TRUE(process.readBlock(BLOCK_SIZE - 3, 4).isEmpty());
    EXPECT_TRUE(process.readBlock(-1, 4).isEmpty());
    EXPECT_TRUE(process.readBlock(0, -1).isEmpty());
    EXPECT_FALSE(process.writeBlock(BLOCK_SIZE - 3, QByteArray(4, 'x')));
    EXPECT_FALSE(process.writeBlock(-4, QByteArray(4, 'x')));
    EXPECT_TRUE(process.writeBlock(BLOCK_SIZE, QByteArray()));
}

TEST(RVWorkerProcessTest, KillAllEndsOnlyIdleProcesses)
{
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *first = pool.aquireProcess();
    RVWorkerProcess *second = pool.aquireProcess();
    ASSERT_NE(first, second);
    ASSERT_TRUE(runRequest(first, 1, 1, 1));
    ASSERT_TRUE(runRequest(second, 1, 1, 1));
    pool.releaseProcess(first);
    EXPECT_TRUE(second->acquire());
    pool.killAll();
    EXPECT_EQ(pool.idleCount(), 0);
    EXPECT_TRUE(runRequest(second, 3, 3, 2));
    pool.releaseProcess(second);
    EXPECT_EQ(pool.idleCount(), 1);
}

TEST(RVWorkerProcessTest, ThreadsShareThePoolWhileCancelsRaceTheAnswers)
{
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    std::atomic<int> answered {0};
    std::atomic<int> wrong {0};
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        threads << QThread::create([&pool, &answered, &wrong, t] {
            QRandomGenerator random(quint32(t) + 1);
            for (int i = 0; i < 50; ++i) {
                RVWorkerProcess *process = pool.aquireProcess();
                // Joined through the standard library, which ThreadSanitizer follows,
                // before the process may go.
                std::thread canceller;
                if (random.bounded(4) == 0) {
                    const int delayUs = int(random.bounded(2000));
                    canceller = std::thread([process, delayUs] {
                        QThread::usleep(delayUs);
                        process->cancel();
                    });
                }
                const char byte = char(1 + random.bounded(100));
                const int side = 1 + int(random.bounded(200));
                if (runRequest(process, side, side, byte, 10000))
                    ++answered;
                else if (!canceller.joinable())
                    ++wrong;
                if (canceller.joinable())
                    canceller.join();
                pool.releaseProcess(process);
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        EXPECT_TRUE(thread->wait(120000));
        delete thread;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(answered, 100);
    EXPECT_LE(pool.idleCount(), 4);
}

// True while a process runs with theArgument on its command line.
bool anyProcessWithArgument(const QString &theArgument)
{
    const QByteArray wanted = theArgument.toLocal8Bit();
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &pid : pids) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().split('\0').contains(wanted))
            return true;
    }
    return false;
}

// Waits until no process runs with theArgument on its command line; false after a minute
// (a worker program of low priority ends late on a loaded machine).
bool noProcessWithArgument(const QString &theArgument)
{
    QElapsedTimer clock;
    clock.start();
    while (anyProcessWithArgument(theArgument) && clock.elapsed() < 60000)
        QThread::msleep(20);
    return !anyProcessWithArgument(theArgument);
}

// A process of thePool whose worker program has taken a job and keeps the block's lock.
RVWorkerProcess *lockKeeper(RVWorkerProcessPool *thePool)
{
    RVWorkerProcess *keeper = nullptr;
    {
        FaultMode holdLock("holdlock");
        keeper = thePool->aquireProcess();
    }
    QSharedMemory block(keeper->names().at(0));
    EXPECT_TRUE(block.attach(QSharedMemory::ReadOnly));
    keeper->sendJobSignal();
    QElapsedTimer clock;
    clock.start();
    const auto held = [&block] { return block.isAttached() && lockWord(block.data())->load() == LOCK_HELD; };
    while (!held() && clock.elapsed() < 60000)
        QThread::msleep(5);
    EXPECT_TRUE(held());
    return keeper;
}

// The held request's owner-thread time-out must not wait for the lock: meanwhile another
// process of the pool answers and a new one starts (both need the owner thread).
TEST(RVWorkerProcessTest, AWorkerKeepingTheLockCostsOnlyItsTimeOut)
{
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *held = lockKeeper(&pool);
    RVWorkerProcess *healthy = pool.aquireProcess();
    const QString heldName = held->names().at(0);

    std::atomic<bool> done {false};
    bool answered = true;
    qint64 took = 0;
    QThread *requester = QThread::create([&] {
        QElapsedTimer clock;
        clock.start();
        answered = held->request(200);
        took = clock.elapsed();
        done = true;
    });
    requester->start();
    QElapsedTimer clock;
    clock.start();
    int answers = 0;
    RVWorkerProcess *started = nullptr;
    while (!done && clock.elapsed() < 20000) {
        EXPECT_TRUE(runRequest(healthy, 4, 4, char(1 + answers % 7)));
        ++answers;
        if (!started && clock.elapsed() > 400) {
            started = pool.aquireProcess();
            EXPECT_TRUE(runRequest(started, 3, 3, 3));
        }
    }
    ASSERT_TRUE(requester->wait(20000));
    delete requester;
    EXPECT_FALSE(answered);
    EXPECT_LT(took, 200 + RVWorkerProcess::LOCK_TIMEOUT_MS + 3000);
    EXPECT_GT(answers, 0);

    // The worker program is ended and the process gives up its block at once from now on.
    EXPECT_TRUE(noProcessWithArgument(heldName));
    QElapsedTimer after;
    after.start();
    held->cancel();
    EXPECT_FALSE(held->isReady());
    EXPECT_FALSE(held->acquire());
    // Waiting for the lock again would take a whole time-out; a loaded machine may take a while still.
    EXPECT_LT(after.elapsed(), RVWorkerProcess::LOCK_TIMEOUT_MS);
    pool.releaseProcess(held);
    pool.releaseProcess(healthy);
    if (started)
        pool.releaseProcess(started);
    EXPECT_EQ(pool.idleCount(), started ? 2 : 1);
}

// Handing back a process whose worker program keeps the lock waits for the lock's time-out;
// the pool's other users must not wait with it.
TEST(RVWorkerProcessTest, APoolGoesOnWhileAReturnedProcessWaitsForTheLock)
{
    RVWorkerProcessPool pool(fakeWorker(), 0, 0);
    RVWorkerProcess *held = lockKeeper(&pool);
    const QString heldName = held->names().at(0);
    RVWorkerProcess *healthy = pool.aquireProcess();
    ASSERT_TRUE(runRequest(healthy, 2, 2, 2));
    pool.releaseProcess(healthy);

    std::atomic<bool> done {false};
    QThread *returner = QThread::create([&] {
        pool.releaseProcess(held);
        done = true;
    });
    returner->start();
    // Only the pool's calls are timed: on a loaded machine the answer of a worker program
    // of low priority may take a while.
    qint64 longest = 0;
    while (!done) {
        QElapsedTimer call;
        call.start();
        RVWorkerProcess *process = pool.aquireProcess();
        longest = std::max(longest, call.restart());
        EXPECT_TRUE(runRequest(process, 2, 2, 5));
        call.restart();
        pool.releaseProcess(process);
        longest = std::max(longest, call.elapsed());
    }
    ASSERT_TRUE(returner->wait(20000));
    delete returner;
    EXPECT_LT(longest, RVWorkerProcess::LOCK_TIMEOUT_MS / 2);
    EXPECT_EQ(pool.idleCount(), 1);
    EXPECT_TRUE(noProcessWithArgument(heldName));
}

// A child is killed in the middle of a request.
TEST(RVWorkerProcessTest, AKilledParentLeavesNoWorkerBehind)
{
    if (RVTestChild::isChild()) {
        RVWorkerProcess process(fakeWorker());
        RVTestChild::report(process.names().join(QLatin1Char(' ')));
        process.sendJobSignal();
        process.waitForResult();
        return;
    }
    RVTestChild child;
    child.start({{QStringLiteral("RV_FAKE_WORKER_FAULT"), QStringLiteral("hang")}});
    const QStringList names = child.waitForReport().split(QLatin1Char(' '));
    ASSERT_EQ(names.size(), 3);
    ASSERT_TRUE(anyProcessWithArgument(names.at(0)));
    child.kill();
    ASSERT_FALSE(child.isRunning());

    // The worker program ends with its parent.
    EXPECT_TRUE(noProcessWithArgument(names.at(0)));

    // What the killed parent left is removed by attaching and letting go: the last one
    // to leave a block removes it, and a semaphore opened in create mode goes with its
    // object; the block's lock is a semaphore of the block's name. The worker program's
    // command line is gone before its hold of the block, so it may still be leaving.
    {
        QSharedMemory leftover(names.at(0));
        EXPECT_TRUE(leftover.attach());
        QElapsedTimer clock;
        clock.start();
        do {
            leftover.detach();
            QThread::msleep(5);
        } while (leftover.attach() && clock.elapsed() < 60000);
        leftover.detach();
        QSystemSemaphore lock(names.at(0), 1, QSystemSemaphore::Create);
        QSystemSemaphore job(names.at(1), 0, QSystemSemaphore::Create);
        QSystemSemaphore result(names.at(2), 0, QSystemSemaphore::Create);
    }
    QSharedMemory gone(names.at(0));
    EXPECT_FALSE(gone.attach());

    RVWorkerProcess fresh(fakeWorker());
    EXPECT_TRUE(runRequest(&fresh, 5, 5, 5));
}

} // namespace
