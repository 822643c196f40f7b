/*
 * Schedules small recording jobs on the background job manager and checks in which order, on which
 * thread and whether they run. Jobs that name a common resource must not overlap, and priorities
 * decide between the others. Most tests first occupy a pool thread with a latched blocker, build
 * up the queue behind it, then open the blocker and compare the shared log. Jobs belong to the
 * tests while the manager only points at them, so each test has to see them finished, or destroy
 * them while they wait, before they go out of scope. Later tests cover suspending, cancelling,
 * waiting and deleting the manager.
 */
#include "core/jobs/RVBackgroundJobRunner.h"
#include "core/jobs/RVBackgroundJobThread.h"
#include "core/platform/RVPlatformIndependent.h"
#include "core/tests/jobs/RVJobTestSupport.h"
#include "testsupport/RVMessageCapture.h"

#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

// Every test gets a fresh manager with a pool of its own size.
class RVBackgroundJobManagerTest : public ::testing::Test
{
protected:
    // Runs after the test's own jobs are destroyed, so none of them may still be running by then.
    void TearDown() override
    {
        RVBackgroundJobManager::deleteInstance();
        // 0 brings back the size derived from the number of cores for whatever test comes next.
        RVBackgroundJobManager::setPoolSize(0);
    }

    // The size has to be set between the two calls: the old manager is gone by then, and the new
    // one creates its threads from it. Pointers from an earlier call are invalid afterwards.
    RVBackgroundJobManager *manager(int thePoolSize)
    {
        RVBackgroundJobManager::deleteInstance();
        RVBackgroundJobManager::setPoolSize(thePoolSize);
        return RVBackgroundJobManager::instance();
    }

    // A latched job on theResource that occupies one pool thread until opened.
    std::unique_ptr<RVTestJob> occupy(const QString &theResource)
    {
        // Made without the log, so blockers do not show up in the expected orders.
        auto blocker = std::make_unique<RVTestJob>(QStringLiteral("blocker"), RVBackgroundJobPriorityLow,
                                                   QStringList {theResource});
        blocker->latch();
        blocker->schedule();
        // Once the blocker has started, its thread is taken and theResource is held, so whatever
        // the test schedules next meets a known state.
        EXPECT_TRUE(blocker->waitStarted());
        return blocker;
    }

    // Opens a blocker and waits until no thread touches it any more.
    static void release(const std::unique_ptr<RVTestJob> &theBlocker)
    {
        theBlocker->open();
        // open() only lets the work go on; the pool thread still has to finish the job, and
        // destroying it before that would pull it away under the thread.
        EXPECT_TRUE(waitFor([&theBlocker] { return theBlocker->isFinished(); }));
    }

    std::unique_ptr<RVTestJob> job(const QString &theName, RVBackgroundJobPriority thePriority,
                                   const QStringList &theResources)
    {
        // Jobs made here share one log, so its order is the order in which they started, even
        // across threads.
        return std::make_unique<RVTestJob>(theName, thePriority, theResources, &myLog, &myLogMutex);
    }

    QStringList log()
    {
        // Copied under the lock, as pool threads may still be appending.
        std::lock_guard<std::mutex> lock(myLogMutex);
        return myLog;
    }

    QStringList myLog;
    std::mutex myLogMutex;
};

// One row of the order table: the jobs in the order they are scheduled and the names in the order
// they must run.
struct OrderScenario
{
    const char *name;
    // name, priority, resources; scheduled in this order behind a busy single thread
    std::vector<std::tuple<const char *, RVBackgroundJobPriority, QStringList>> jobs;
    QStringList expectedOrder;
    bool queueOnly; // schedule through scheduleSafely(), so immediate jobs queue too
};

TEST_F(RVBackgroundJobManagerTest, OrderScenarios)
{
    const QString x = QStringLiteral("/x"), y = QStringLiteral("/y"), w = QStringLiteral("/w");
    const RVBackgroundJobPriority lowest = RVBackgroundJobPriorityLowest, low = RVBackgroundJobPriorityLow,
                                  normal = RVBackgroundJobPriorityNormal, high = RVBackgroundJobPriorityHigh,
                                  now = RVBackgroundJobPriorityImmediate;
    // In the first row B shares nothing with A and goes in front of it, while C shares /x and
    // stays behind: B, A, C. In the third, H must stay behind A on /x, so A is lifted to high and
    // both pass B2 and B1. In the last two the job scheduled second runs first, whichever of them
    // is the immediate one: once queued, immediate and high rank alike and the place in the queue
    // decides.
    const std::vector<OrderScenario> scenarios = {
        {"conflicting job queues behind, free job goes in front",
         {{"A", low, {x}}, {"B", low, {y}}, {"C", low, {x}}},
         {"B", "A", "C"},
         false},
        {"job without resources goes in front", {{"A", low, {x}}, {"N", low, {}}}, {"N", "A"}, false},
        {"priority inheritance lifts an earlier job to high",
         {{"A", lowest, {x}}, {"B1", low, {y}}, {"B2", normal, {w}}, {"H", high, {x}}},
         {"A", "H", "B2", "B1"},
         false},
        {"higher effective priority wins, ties go to the earlier",
         {{"A", low, {x}}, {"B", normal, {y}}, {"C", normal, {w}}},
         {"C", "B", "A"},
         false},
        {"a high job early is taken before a later immediate one",
         {{"F", now, {y}}, {"T", high, {x}}},
         {"T", "F"},
         true},
        {"an immediate job first is taken before a later high one",
         {{"T", high, {x}}, {"F", now, {y}}},
         {"F", "T"},
         true},
    };
    for (const OrderScenario &scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        manager(1);
        // No lock needed: the previous manager and its threads are gone.
        myLog.clear();
        // Keeps the only thread busy until the whole queue stands; otherwise the first job would
        // start before the others could affect its place.
        auto blocker = occupy(QStringLiteral("/busy"));
        std::vector<std::unique_ptr<RVTestJob>> jobs;
        for (const auto &row : scenario.jobs) {
            jobs.push_back(job(QString::fromUtf8(std::get<0>(row)), std::get<1>(row), std::get<2>(row)));
            // schedule() would run an immediate job with free resources on this thread right away,
            // and it would never be compared in the queue.
            if (scenario.queueOnly)
                jobs.back()->scheduleSafely();
            else
                jobs.back()->schedule();
        }
        release(blocker);
        // The jobs are destroyed at the end of each round, so all of them must have ended first.
        for (auto &j : jobs)
            EXPECT_TRUE(waitFor([&j] { return j->isFinished(); }));
        EXPECT_EQ(log(), scenario.expectedOrder);
    }
}

TEST_F(RVBackgroundJobManagerTest, PriorityFourRunsInlineWhenFree)
{
    RVBackgroundJobManager *jobs = manager(1);
    // With the only pool thread blocked, the job can finish only if the calling thread runs it.
    auto blocker = occupy(QStringLiteral("/busy"));
    auto now = job(QStringLiteral("now"), RVBackgroundJobPriorityImmediate, {QStringLiteral("/x")});
    int runningInside = -1;
    now->work = [&] { runningInside = jobs->countRunningJobs(); };
    now->schedule();
    EXPECT_TRUE(now->isFinished());
    EXPECT_EQ(now->ranOn, QThread::currentThread());
    // The one running job is the blocker: a job run inline by a thread outside the pool is not
    // counted.
    EXPECT_EQ(runningInside, 1);
    release(blocker);
}

TEST_F(RVBackgroundJobManagerTest, PriorityFourFromThisThreadWaitsForAPoolJobOnItsFile)
{
    // One thread for the blocker and one that is free to take the job as soon as /x is.
    RVBackgroundJobManager *jobs = manager(2);
    auto blocker = occupy(QStringLiteral("/x"));
    auto now = job(QStringLiteral("now"), RVBackgroundJobPriorityImmediate, {QStringLiteral("/x")});
    std::atomic<bool> opened {false};
    bool ranAfterOpening = false;
    now->work = [&] { ranAfterOpening = opened; };
    // Opens the blocker once the job waits in the queue, so schedule() must wait for it.
    auto opener = std::make_unique<RVTestThread>([&] {
        EXPECT_TRUE(waitFor([jobs] { return jobs->countWaitingJobs() == 1; }));
        // Set before the blocker is opened. Whatever can run only after /x is released must
        // therefore see it true.
        opened = true;
        blocker->open();
    });
    now->schedule();
    EXPECT_TRUE(now->isFinished());
    EXPECT_TRUE(ranAfterOpening);
    // As the job had to queue, a pool thread ran it; the caller only waited for its end.
    EXPECT_NE(now->ranOn, QThread::currentThread());
    opener->wait();
    EXPECT_TRUE(waitFor([&blocker] { return blocker->isFinished(); }));
}

TEST_F(RVBackgroundJobManagerTest, PriorityFourNestedOnAHeldResourceRunsAtOnceOnThatThread)
{
    // With one thread, a nested job that merely queued would wait for the outer job, and the outer
    // job for it.
    manager(1);
    auto outer = job(QStringLiteral("outer"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    auto inner = job(QStringLiteral("inner"), RVBackgroundJobPriorityImmediate, {QStringLiteral("/x")});
    outer->work = [&] { inner->schedule(); };
    outer->schedule();
    ASSERT_TRUE(waitFor([&] { return outer->isFinished(); }));
    EXPECT_TRUE(inner->isFinished());
    EXPECT_EQ(inner->ranOn, outer->ranOn);
    // A job logs its name before it does its work, so the outer one comes first although the inner
    // one ends earlier.
    EXPECT_EQ(log(), (QStringList {QStringLiteral("outer"), QStringLiteral("inner")}));
}

TEST_F(RVBackgroundJobManagerTest, PriorityFourNestedOnAQueuedResourceIsHelpedThrough)
{
    // The only pool thread waits for its nested job, which queues behind a waiting job on
    // another file; the thread helps and runs both itself.
    manager(1);
    auto outer = job(QStringLiteral("outer"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    auto queued = job(QStringLiteral("queued"), RVBackgroundJobPriorityLow, {QStringLiteral("/y")});
    auto inner = job(QStringLiteral("inner"), RVBackgroundJobPriorityImmediate, {QStringLiteral("/y")});
    outer->work = [&] {
        // Queued first, so that the inner job, which also needs /y, has to line up behind it.
        // Being immediate, inner makes its caller wait, and the only thread that could run either
        // job is that caller.
        queued->schedule();
        inner->schedule();
    };
    outer->schedule();
    ASSERT_TRUE(waitFor([&] { return outer->isFinished(); }));
    EXPECT_TRUE(inner->isFinished());
    EXPECT_TRUE(waitFor([&] { return queued->isFinished(); }));
    EXPECT_EQ(log(), (QStringList {QStringLiteral("outer"), QStringLiteral("queued"), QStringLiteral("inner")}));
}

TEST_F(RVBackgroundJobManagerTest, HelpingThreadNeverRunsAJobOnWhatItsOuterJobHolds)
{
    // The outer job holds /x and waits for a nested job that needs a busy file; while it
    // helps, a job waiting on /x must not run on its thread in the middle of the outer job.
    // A nested job that also needs /x goes before that waiting job, or nothing could move.
    const QString x = QStringLiteral("/x"), busy = QStringLiteral("/busy");
    for (const QStringList &innerResources : {QStringList {busy}, QStringList {x, busy}}) {
        SCOPED_TRACE(innerResources.join(QLatin1Char(' ')).toStdString());
        // One thread runs the blocker, the other the outer job, so no third one can take over the
        // waiting jobs.
        RVBackgroundJobManager *jobs = manager(2);
        myLog.clear();
        auto blocker = occupy(busy);
        auto outer = job(QStringLiteral("outer"), RVBackgroundJobPriorityLow, {x});
        auto sameFile = job(QStringLiteral("sameFile"), RVBackgroundJobPriorityLow, {x});
        auto inner = job(QStringLiteral("inner"), RVBackgroundJobPriorityImmediate, innerResources);
        // Opens the blocker once both jobs of the outer one wait, so that its thread helps.
        auto opener = std::make_unique<RVTestThread>([&blocker, jobs] {
            // The two are sameFile and inner. Opened sooner, the blocker could release its file
            // before the inner job had to wait.
            EXPECT_TRUE(waitFor([jobs] { return jobs->countWaitingJobs() == 2; }));
            blocker->open();
        });
        outer->work = [&] {
            sameFile->schedule();
            inner->schedule();
            // schedule() of an immediate job returns only after the job has ended, also when it
            // had to queue.
            EXPECT_TRUE(inner->isFinished());
        };
        outer->schedule();
        ASSERT_TRUE(waitFor([&] { return outer->isFinished() && sameFile->isFinished(); }));
        EXPECT_TRUE(opener->wait());
        EXPECT_TRUE(waitFor([&blocker] { return blocker->isFinished(); }));
        // sameFile was queued before inner but comes last: /x stays with the outer job until that
        // one has returned.
        EXPECT_EQ(log(), (QStringList {QStringLiteral("outer"), QStringLiteral("inner"), QStringLiteral("sameFile")}));
    }
}

TEST_F(RVBackgroundJobManagerTest, QueueLengthsCountOwnPriorities)
{
    RVBackgroundJobManager *jobs = manager(1);
    auto blocker = occupy(QStringLiteral("/busy"));
    auto a = job(QStringLiteral("a"), RVBackgroundJobPriorityLowest, {QStringLiteral("/x")});
    auto h = job(QStringLiteral("h"), RVBackgroundJobPriorityHigh, {QStringLiteral("/x")});
    auto b = job(QStringLiteral("b"), RVBackgroundJobPriorityLow, {QStringLiteral("/y")});
    a->schedule();
    h->schedule();
    b->schedule();
    // Job a is lifted by h, which waits behind it on /x, but it is counted under the priority it
    // was made with.
    const QMap<RVBackgroundJobPriority, int> expected {
        {RVBackgroundJobPriorityLowest, 1}, {RVBackgroundJobPriorityLow, 1}, {RVBackgroundJobPriorityHigh, 1}};
    EXPECT_EQ(jobs->queueLengths(), expected);
    EXPECT_EQ(jobs->countWaitingJobs(), 3);
    EXPECT_EQ(jobs->countRunningJobs(), 1);
    // Looks for waiting jobs on the given resources: h raises the answer for /x to high, while
    // nothing waits for /free, so the priority passed in comes back.
    EXPECT_EQ(jobs->highestPriorityForResources(RVResourceIDSet(RVResourceID(QStringLiteral("/x"))),
                                                RVBackgroundJobPriorityLow),
              RVBackgroundJobPriorityHigh);
    EXPECT_EQ(jobs->highestPriorityForResources(RVResourceIDSet(RVResourceID(QStringLiteral("/free"))),
                                                RVBackgroundJobPriorityLow),
              RVBackgroundJobPriorityLow);
    EXPECT_TRUE(jobs->hasConflictWithCurrentResources(RVResourceIDSet(RVResourceID(QStringLiteral("/busy")))));
    EXPECT_FALSE(jobs->canExecuteJobNow(a.get()));
    release(blocker);
    // 0 sets no time limit, it does not mean returning at once: the checks below hold only when
    // all jobs have run.
    jobs->waitUntilNoJobIsWaitingOrRunning(0);
    EXPECT_TRUE(jobs->isNoJobWaiting());
    EXPECT_TRUE(jobs->isNoJobRunning());
    EXPECT_TRUE(jobs->queueLengths().isEmpty());
}

TEST_F(RVBackgroundJobManagerTest, WaitForIdlePoolGivesUpAfterItsSeconds)
{
    RVBackgroundJobManager *jobs = manager(1);
    auto blocker = occupy(QStringLiteral("/busy"));
    QElapsedTimer timer;
    timer.start();
    // The limit is in seconds, so the call has to last at least the 2000 ms checked below.
    jobs->waitUntilNoJobIsWaitingOrRunning(2);
    EXPECT_GE(timer.elapsed(), 2000);
    // Gives up, however loaded the machine: the blocker never ends by itself.
    EXPECT_LT(timer.elapsed(), 30000);
    release(blocker);
}

TEST_F(RVBackgroundJobManagerTest, SuspendedQueueStartsNothingButAnswersItsLengths)
{
    RVBackgroundJobManager *jobs = manager(2);
    jobs->suspendQueue();
    auto a = job(QStringLiteral("a"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    // The thread that suspended the queue may still schedule; the job is queued but not started.
    a->schedule();
    QMap<RVBackgroundJobPriority, int> lengths;
    // Asked from another thread, because the suspending one is let through and would not notice
    // that the call blocks.
    auto asker = std::make_unique<RVTestThread>([&] { lengths = jobs->queueLengths(); });
    EXPECT_TRUE(asker->wait()) << "queueLengths() waited for the suspended queue";
    EXPECT_EQ(lengths, (QMap<RVBackgroundJobPriority, int> {{RVBackgroundJobPriorityLow, 1}}));
    // Gives the two idle threads time to start the job wrongly. A longer pause would only make
    // such a mistake more certain to show; it cannot fail a correct run.
    QThread::msleep(150);
    EXPECT_EQ(a->stuffCount, 0);
    EXPECT_EQ(jobs->countWaitingJobs(), 1);
    jobs->resumeQueue();
    EXPECT_TRUE(waitFor([&] { return a->isFinished(); }));
}

TEST_F(RVBackgroundJobManagerTest, SchedulingFromAnotherThreadWaitsForASuspendedQueue)
{
    RVBackgroundJobManager *jobs = manager(2);
    jobs->suspendQueue();
    auto a = job(QStringLiteral("a"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    auto scheduler = std::make_unique<RVTestThread>([&a] { a->schedule(); });
    // Here a false result is the good one: after 200 ms the thread still hangs in schedule(), and
    // the job is not in the queue yet.
    EXPECT_FALSE(scheduler->wait(200)) << "a job was scheduled past the suspended queue";
    EXPECT_EQ(jobs->countWaitingJobs(), 0);
    // Called on the thread that suspended the queue; it lets the blocked schedule() go on.
    jobs->resumeQueue();
    EXPECT_TRUE(scheduler->wait());
    EXPECT_TRUE(waitFor([&] { return a->isFinished(); }));
    EXPECT_EQ(log(), QStringList {QStringLiteral("a")});
}

TEST_F(RVBackgroundJobManagerTest, PoolSizeAndItsLogLine)
{
    // Must exist before manager(3), since the line is logged while the threads are created.
    RVMessageCapture capture(QtDebugMsg);
    manager(3);
    EXPECT_EQ(RVBackgroundJobManager::poolSize(), 3);
    EXPECT_TRUE(capture.messages().contains(QStringLiteral("\"RVBackgroundJobManager::createThreads() 3 threads\"")))
        << capture.messages().join(QLatin1Char('\n')).toStdString();
    manager(0);
    // 0 stands for twice the number of cores, for example 8 threads on 4 cores.
    EXPECT_EQ(RVBackgroundJobManager::poolSize(), 2 * RVPlatformIndependent::instance()->numberOfCores());
}

TEST_F(RVBackgroundJobManagerTest, DeletingAWaitingJobTakesItOutOfTheQueue)
{
    RVBackgroundJobManager *jobs = manager(1);
    auto blocker = occupy(QStringLiteral("/x"));
    auto gone = job(QStringLiteral("gone"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    auto after = job(QStringLiteral("after"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    gone->schedule();
    after->schedule();
    // Cancelling alone does not end a waiting job; it keeps its place until a thread takes it or
    // it is destroyed.
    gone->markCancelled();
    EXPECT_FALSE(gone->isFinished()); // the manager still holds it
    gone.reset();
    // The destructor took the job out of the queue, so only the later one is left. A pointer still
    // queued would be followed once the blocker opens.
    EXPECT_EQ(jobs->countWaitingJobs(), 1);
    release(blocker);
    EXPECT_TRUE(waitFor([&] { return after->isFinished(); }));
    EXPECT_EQ(log(), QStringList {QStringLiteral("after")});
}

TEST_F(RVBackgroundJobManagerTest, DeletingALiftingJobLowersTheJobBeforeIt)
{
    // A is lifted to high by H on the same file; once H is gone, A is the least important.
    manager(1);
    auto blocker = occupy(QStringLiteral("/busy"));
    auto a = job(QStringLiteral("A"), RVBackgroundJobPriorityLowest, {QStringLiteral("/x")});
    auto b = job(QStringLiteral("B"), RVBackgroundJobPriorityLow, {QStringLiteral("/y")});
    auto h = job(QStringLiteral("H"), RVBackgroundJobPriorityHigh, {QStringLiteral("/x")});
    // Shares /x with a, so it stays behind it, and its own priority is lowest. After h is gone, a
    // must be rated again by the jobs still behind it, and c lifts it no further.
    auto c = job(QStringLiteral("C"), RVBackgroundJobPriorityLowest, {QStringLiteral("/x"), QStringLiteral("/w")});
    a->schedule();
    b->schedule();
    h->schedule();
    c->schedule();
    // Until here a ran at high and would have come before b. Now it falls back to lowest, below b
    // at low, which gives B, A, C.
    h.reset();
    release(blocker);
    EXPECT_TRUE(waitFor([&] { return a->isFinished() && b->isFinished() && c->isFinished(); }));
    EXPECT_EQ(log(), (QStringList {QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
}

TEST_F(RVBackgroundJobManagerTest, RunnerCancelFinishesEveryJob)
{
    manager(1);
    auto blocker = occupy(QStringLiteral("/busy"));
    RVBackgroundJobRunner runner;
    std::vector<std::unique_ptr<RVTestJob>> jobs;
    for (int i = 0; i < 5; ++i) {
        // Each job has a file of its own, so only the busy thread keeps them waiting.
        jobs.push_back(job(QString::number(i), RVBackgroundJobPriorityLow, {QStringLiteral("/f%1").arg(i)}));
        runner.scheduleJob(jobs.back().get());
    }
    EXPECT_FALSE(runner.allDone());
    runner.processCanceled();
    // After the cancel the runner calls itself done, although its jobs are still queued; wait() is
    // what sees them end.
    EXPECT_TRUE(runner.allDone());
    // The jobs may run only once wait() has cancelled them.
    auto opener = std::make_unique<RVTestThread>([&blocker, &jobs] {
        EXPECT_TRUE(waitFor([&jobs] {
            return std::all_of(jobs.begin(), jobs.end(), [](const auto &theJob) { return theJob->cancelled(); });
        }));
        blocker->open();
    });
    runner.wait();
    opener->wait();
    EXPECT_TRUE(waitFor([&blocker] { return blocker->isFinished(); }));
    for (auto &j : jobs) {
        EXPECT_TRUE(j->isFinished());
        // A cancelled job still ends as finished, so waiters get free, but its work was skipped.
        EXPECT_EQ(j->stuffCount, 0);
    }
}

TEST_F(RVBackgroundJobManagerTest, RunnerDestroyedWithoutWaitDeletesItsJobsSafely)
{
    manager(1);
    auto blocker = occupy(QStringLiteral("/x"));
    auto *runner = new RVBackgroundJobRunner;
    std::vector<RVTestJob *> batch;
    for (int i = 0; i < 3; ++i) {
        // On the heap and not deleted here: without a wait() the runner's destructor disposes of
        // them.
        batch.push_back(new RVTestJob(QString::number(i), RVBackgroundJobPriorityLow, {QStringLiteral("/x")}));
        runner->scheduleJob(batch.back());
    }
    // The runner's destructor cancels its jobs and waits for them; they live until then.
    auto opener = std::make_unique<RVTestThread>([&blocker, &batch] {
        EXPECT_TRUE(waitFor([&batch] {
            return std::all_of(batch.begin(), batch.end(), [](const RVTestJob *theJob) { return theJob->cancelled(); });
        }));
        blocker->open();
    });
    // The pointers in batch are not used after this line, apart from the opener, which reads them
    // only while the jobs are still held back by the blocker.
    delete runner;
    opener->wait();
    EXPECT_TRUE(waitFor([&blocker] { return blocker->isFinished(); }));
    RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(300);
    EXPECT_TRUE(RVBackgroundJobManager::instance()->isNoJobWaiting());
}

// True while the thread theTid of this process sleeps, in the kernel's words.
bool isAsleep(long theTid)
{
    // Linux lists each thread of a process under its kernel thread id. If the thread has ended,
    // the file cannot be opened and the answer is false.
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(theTid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the name in parentheses, which may hold blanks.
    const QByteArray line = stat.readAll();
    // The last parenthesis, as the name may contain one itself. In "17 (a) b) S 1" it is at index
    // 8, and two further, past the blank, is the S at index 10.
    const int end = line.lastIndexOf(')');
    return end > 0 && line.mid(end + 2, 1) == "S";
}

TEST_F(RVBackgroundJobManagerTest, WaitsForJobsEndWithTheJobNotAtTheNextTick)
{
    // The waiter hands over a job queued behind a running blocker and waits; the blocker
    // ends only once the waiter sleeps, so a waiter that looked at fixed ticks would see
    // the end only at its next tick. The fastest of a few rounds leaves out a loaded
    // machine's delays.
    struct Case
    {
        const char *name;
        // How often the waiter used to look.
        int tickMs;
        RVBackgroundJobPriority priority;
        // Whether the wait ends with the job's end; an empty queue may still run it.
        bool endsWithTheJob;
        // Runs on the waiter's thread: hands over the job and returns when the wait under test
        // does.
        std::function<void(RVTestJob *theJob)> scheduleAndWait;
    };
    const Case cases[] = {
        {"a runner's wait on its batch", 100, RVBackgroundJobPriorityLow, true,
         [](RVTestJob *theJob) {
             RVBackgroundJobRunner runner;
             runner.scheduleJob(theJob);
             runner.wait();
         }},
        {"waiting for an idle pool", 100, RVBackgroundJobPriorityLow, true,
         [](RVTestJob *theJob) {
             theJob->schedule();
             RVBackgroundJobManager::instance()->waitUntilNoJobIsWaitingOrRunning(0);
         }},
        {"waiting for an empty queue", 100, RVBackgroundJobPriorityLow, false,
         [](RVTestJob *theJob) {
             theJob->schedule();
             RVBackgroundJobManager::instance()->waitUntilNoJobIsWaiting();
         }},
        {"an immediate job's caller outside the pool", 10, RVBackgroundJobPriorityImmediate, true,
         [](RVTestJob *theJob) { theJob->schedule(); }},
    };
    manager(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 5; ++round) {
            auto blocker = occupy(QStringLiteral("/blocked"));
            RVTestJob behind(QStringLiteral("behind"), c.priority, {QStringLiteral("/blocked")});
            std::atomic<long> tid {0};
            // Shared between two threads without a lock: it is started before the blocker opens,
            // and the waiter reads it only after a wait that cannot end sooner.
            QElapsedTimer sinceEnd;
            std::atomic<qint64> latency {-1};
            RVTestThread waiter([&] {
                // The kernel's own thread id, which is what isAsleep() needs; the ids of Qt or
                // pthreads would not match.
                tid = syscall(SYS_gettid);
                c.scheduleAndWait(&behind);
                latency = sinceEnd.nsecsElapsed();
            });
            // 0 means the waiter has not stored its id yet.
            ASSERT_TRUE(waitFor([&tid] { return tid.load() != 0 && isAsleep(tid.load()); }));
            // Started before the opening, so the measured time includes the end of the blocker and
            // the run of the job behind it.
            sinceEnd.start();
            blocker->open();
            ASSERT_TRUE(waiter.wait(60000));
            fastest = std::min(fastest, latency.load());
            // Leaving the queue is enough for the empty queue's wait; a pool thread may be in the
            // middle of the job then.
            if (c.endsWithTheJob) {
                EXPECT_TRUE(behind.isFinished());
            }
            // A job is destroyed only once it has ended.
            EXPECT_TRUE(waitFor([&behind] { return behind.isFinished(); }));
            EXPECT_TRUE(waitFor([&blocker] { return blocker->isFinished(); }));
        }
        // Half a tick in nanoseconds: 100 ms gives a limit of 50,000,000, or 50 ms, and 10 ms
        // gives 5 ms.
        EXPECT_LT(fastest, c.tickMs * 1000 * 1000 / 2)
            << "the wait ended " << fastest / 1000 << " us after the job at best";
    }
}

TEST_F(RVBackgroundJobManagerTest, DeleteInstanceWhileJobsWaitReleasesEveryWaiter)
{
    RVBackgroundJobManager *jobs = manager(1);
    auto blocker = occupy(QStringLiteral("/x"));
    std::vector<std::unique_ptr<RVTestJob>> batch;
    for (int i = 0; i < 3; ++i)
        batch.push_back(job(QStringLiteral("batch%1").arg(i), RVBackgroundJobPriorityLow, {QStringLiteral("/x")}));
    // Needs the held /x, so it cannot run inline and its caller has to wait as well.
    auto urgent = job(QStringLiteral("urgent"), RVBackgroundJobPriorityImmediate, {QStringLiteral("/x")});
    RVTestSemaphore scheduled;
    auto waiter = std::make_unique<RVTestThread>([&] {
        RVBackgroundJobRunner runner;
        for (auto &j : batch)
            runner.scheduleJob(j.get());
        // Signals that the three batch jobs are queued, so the urgent job is the fourth.
        scheduled.release();
        runner.wait();
    });
    ASSERT_TRUE(scheduled.tryAcquire(5000));
    auto asker = std::make_unique<RVTestThread>([&] { urgent->schedule(); });
    // Both kinds of waiters must be in place before the deletion: the runner with its three jobs
    // and the caller of the urgent one.
    ASSERT_TRUE(waitFor([] { return RVBackgroundJobManager::instance()->countWaitingJobs() == 4; }));
    // Opens the blocker once the deletion has queued its terminate job behind the four, so
    // that the pool thread stops instead of taking them. The manager lives until then: its
    // destructor waits for the pool thread, which runs the blocker.
    auto opener = std::make_unique<RVTestThread>([&blocker, jobs] {
        EXPECT_TRUE(waitFor([jobs] { return jobs->countWaitingJobs() == 5; }));
        blocker->open();
    });
    // Blocks until the pool thread has stopped, which is why the blocker is opened from another
    // thread.
    RVBackgroundJobManager::deleteInstance();
    EXPECT_TRUE(waiter->wait(10000));
    EXPECT_TRUE(asker->wait(10000));
    opener->wait();
    EXPECT_TRUE(waitFor([&blocker] { return blocker->isFinished(); }));
    for (auto &j : batch) {
        // The deletion ends the jobs still in the queue without doing their work; otherwise their
        // waiters would hang for good.
        EXPECT_TRUE(j->isFinished());
        EXPECT_EQ(j->stuffCount, 0);
    }
    EXPECT_TRUE(urgent->isFinished());
    EXPECT_EQ(urgent->stuffCount, 0);

    auto again = job(QStringLiteral("again"), RVBackgroundJobPriorityLow, {QStringLiteral("/x")});
    // Scheduling after the deletion brings up a new manager, so the jobs that follow run as usual.
    again->schedule();
    EXPECT_TRUE(waitFor([&] { return again->isFinished(); }));
    EXPECT_EQ(again->stuffCount, 1);
}

TEST_F(RVBackgroundJobManagerTest, ThreadStackBlocksOnlyWhatItHolds)
{
    manager(1);
    auto outer = job(QStringLiteral("outer"), RVBackgroundJobPriorityLow, {QStringLiteral("/x"), QStringLiteral("/y")});
    // Each starts as the opposite of what is expected, so the checks fail if the work did not run.
    bool blocksHeld = false, blocksOther = true, blocksEmpty = false;
    outer->work = [&] {
        // Must be asked from inside the job: it returns the pool thread that makes the call.
        RVBackgroundJobThread *thread = RVBackgroundJobManager::instance()->thisBackgroundThread();
        RVResourceIDSet held(RVResourceID(QStringLiteral("/x")));
        blocksHeld = thread->blocks(held);
        blocksOther = thread->blocks(RVResourceIDSet(RVResourceID(QStringLiteral("/z"))));
        // An empty set counts as blocked, although it shares nothing with what the thread holds.
        blocksEmpty = thread->blocks(RVResourceIDSet());
        // Both resources of the outer job, the only one on this thread's stack.
        EXPECT_EQ(thread->resources().size(), 2);
        EXPECT_EQ(thread->objectName(), QStringLiteral("Background Job Thread"));
        EXPECT_TRUE(RVBackgroundJobManager::instance()->inBackgroundThread());
    };
    outer->schedule();
    ASSERT_TRUE(waitFor([&] { return outer->isFinished(); }));
    EXPECT_TRUE(blocksHeld);
    EXPECT_FALSE(blocksOther);
    EXPECT_TRUE(blocksEmpty);
    EXPECT_FALSE(RVBackgroundJobManager::instance()->inBackgroundThread());
}

} // namespace
