/*
 * Drives single jobs by calling run() directly instead of scheduling them, then compares their
 * state, work count and signals. Signal spies are connected before the first run() or
 * markCancelled(), since a spy records only what is emitted after it connects. One test runs its
 * job on a second thread so that a cancel can arrive mid-run.
 */
#include "core/jobs/RVBackgroundJobList.h"
#include "core/tests/jobs/RVJobTestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(RVBackgroundJobTest, RunOnceThenOnlyFinishedAgain)
{
    RVTestJob job(QStringLiteral("a"), RVBackgroundJobPriorityLow, {});
    QSignalSpy done(&job, &RVBackgroundJob::jobDone);
    QSignalSpy finished(&job, &RVBackgroundJob::jobFinished);
    EXPECT_EQ(job.currentState(), RVBackgroundJob::Waiting);
    EXPECT_FALSE(job.isFinished());
    job.run();
    job.run();
    EXPECT_EQ(job.stuffCount, 1);
    EXPECT_EQ(done.count(), 1);
    // The second run() skips the work and jobDone but still emits jobFinished, hence 1, 1 and 2.
    EXPECT_EQ(finished.count(), 2);
    EXPECT_EQ(job.currentState(), RVBackgroundJob::Done);
    EXPECT_TRUE(job.isFinished());
}

TEST(RVBackgroundJobTest, CancelledBeforeStartSkipsItsWork)
{
    RVTestJob job(QStringLiteral("a"), RVBackgroundJobPriorityLow, {});
    QSignalSpy done(&job, &RVBackgroundJob::jobDone);
    QSignalSpy finished(&job, &RVBackgroundJob::jobFinished);
    job.markCancelled();
    EXPECT_TRUE(job.cancelled());
    // A waiting job counts as finished as soon as it is cancelled, before any run().
    EXPECT_TRUE(job.isFinished());
    job.run();
    EXPECT_EQ(job.stuffCount, 0);
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(job.currentState(), RVBackgroundJob::Cancelled);
}

TEST(RVBackgroundJobTest, CancelWhileRunningEndsDoneAndFinishedOnlyAfterTheRun)
{
    RVTestJob job(QStringLiteral("a"), RVBackgroundJobPriorityLow, {});
    // Must precede the thread's start: the latch holds the job inside its run until open(), so the
    // cancel surely lands mid-run.
    job.latch();
    RVTestThread runner([&job] { job.run(); });
    ASSERT_TRUE(job.waitStarted());
    job.markCancelled();
    EXPECT_TRUE(job.cancelled());
    // Not yet finished: the run still uses the job.
    EXPECT_FALSE(job.isFinished());
    job.open();
    EXPECT_TRUE(runner.wait());
    // A cancel during the run leaves cancelled() true, yet the final state is Done, not Cancelled.
    EXPECT_EQ(job.currentState(), RVBackgroundJob::Done);
    EXPECT_TRUE(job.isFinished());
}

TEST(RVBackgroundJobTest, DeletedBySlotOfItsOwnSignal)
{
    for (const bool onDone : {true, false}) {
        auto *job = new RVTestJob(QStringLiteral("a"), RVBackgroundJobPriorityLow, {});
        int calls = 0;
        // Connected without a receiver object, so the slot runs directly inside run(); after
        // emitting, run() must not touch the deleted job.
        auto deleter = [job, &calls] {
            ++calls;
            delete job;
        };
        if (onDone)
            QObject::connect(job, &RVBackgroundJob::jobDone, deleter);
        else
            QObject::connect(job, &RVBackgroundJob::jobFinished, deleter);
        job->run();
        EXPECT_EQ(calls, 1);
    }
}

TEST(RVBackgroundJobTest, ListUnitesResources)
{
    RVTestJob a(QStringLiteral("a"), RVBackgroundJobPriorityLow, {QStringLiteral("x"), QStringLiteral("y")});
    RVTestJob b(QStringLiteral("b"), RVBackgroundJobPriorityLow, {QStringLiteral("y"), QStringLiteral("z")});
    RVBackgroundJobList list;
    EXPECT_TRUE(list.resources().isEmpty());
    list << &a << &b;
    // {x, y} and {y, z} share y, which counts once: 3, not 4.
    EXPECT_EQ(list.resources().size(), 3);
    EXPECT_EQ(a.countPings(), 1);
}

} // namespace
