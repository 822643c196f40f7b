/*
 * Covers cancelling, waiting for and destroying an RVThread, using one subclass that loops until
 * cancelled and one that finishes at once. Success is whatever run() sets, so a cancelled thread
 * can still report it.
 */
#include "core/jobs/RVThread.h"

#include <QSemaphore>
#include <QSignalSpy>

#include <atomic>
#include <gtest/gtest.h>

namespace {

// Works until it is cancelled, then reports success.
class LoopThread : public RVThread
{
public:
    QSemaphore running;

protected:
    void run() override
    {
        // Tells the death test that run() has begun.
        running.release();
        while (!cancelled())
            QThread::msleep(1);
        setSuccess(true);
    }
};

class QuickThread : public RVThread
{
protected:
    void run() override { setSuccess(true); }
};

TEST(RVThreadTest, CancelStopsTheLoopAndSignals)
{
    LoopThread thread;
    QSignalSpy cancelled(&thread, &RVThread::threadCancelled);
    thread.start();
    EXPECT_FALSE(thread.cancelled());
    thread.cancel();
    thread.waitAndProcessEvents();
    EXPECT_TRUE(thread.isFinished());
    EXPECT_TRUE(thread.success());
    ASSERT_EQ(cancelled.count(), 1);
    EXPECT_TRUE(cancelled.at(0).at(0).toBool());
}

TEST(RVThreadTest, AReceiverOfTheCancelSignalMayAskAndCancelAgain)
{
    QuickThread thread;
    int calls = 0;
    bool seen = false;
    QObject::connect(
        &thread, &RVThread::threadCancelled, &thread,
        [&] {
            // The direct connection runs this inside cancel(), and the nested cancel() signals
            // again; returning on the second call ends the recursion. A non-recursive lock held
            // while signalling would deadlock here.
            if (++calls > 1)
                return;
            seen = thread.cancelled();
            thread.cancel();
        },
        Qt::DirectConnection);
    thread.cancel();
    EXPECT_TRUE(seen);
    EXPECT_EQ(calls, 2);
}

TEST(RVThreadTest, WaitOnAThreadThatDoesNotRunReturnsAtOnce)
{
    QuickThread thread;
    thread.waitAndProcessEvents();
    // The thread was never started, so run() has not set success.
    EXPECT_FALSE(thread.success());
    thread.start();
    thread.waitAndProcessEvents();
    EXPECT_TRUE(thread.success());
}

TEST(RVThreadDeathTest, DestroyingARunningThreadNeitherAbortsNorHangs)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // QThread's own destructor aborts on a running thread. Exit code 0 is reached only if the
    // delete returns.
    EXPECT_EXIT(
        {
            auto *thread = new LoopThread;
            thread->start();
            thread->running.acquire();
            delete thread;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
