#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVBackgroundJobManager.h"

#include <QStringList>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A counting semaphore on the standard library's primitives, so that ThreadSanitizer sees
// what it orders; it does not see through Qt's semaphores.
class RVTestSemaphore
{
public:
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(myMutex);
            ++myCount;
        }
        myCondition.notify_all();
    }
    void acquire() { tryAcquire(-1); }
    /// Waits at most theMs, without limit when below 0; true when a permit was taken.
    bool tryAcquire(int theMs)
    {
        std::unique_lock<std::mutex> lock(myMutex);
        const auto available = [this] { return myCount > 0; };
        if (theMs < 0)
            myCondition.wait(lock, available);
        else if (!myCondition.wait_for(lock, std::chrono::milliseconds(theMs), available))
            return false;
        --myCount;
        return true;
    }

private:
    std::mutex myMutex;
    std::condition_variable myCondition;
    int myCount = 0;
};

// A job on named resources that logs its name and, when latched, waits in doStuff() until
// the test opens it.
class RVTestJob : public RVBackgroundJob
{
public:
    RVTestJob(const QString &theName, RVBackgroundJobPriority thePriority, const QStringList &theResources,
              QStringList *theLog = nullptr, std::mutex *theLogMutex = nullptr)
        : RVBackgroundJob(thePriority)
        , myName(theName)
        , myLog(theLog)
        , myLogMutex(theLogMutex)
    {
        for (const QString &resource : theResources)
            myResources.insert(RVResourceID(resource));
    }

    void latch() { myLatched = true; }
    void open() { myGate.release(); }
    /// Waits until doStuff() has begun.
    bool waitStarted(int theMs = 10000) { return myStarted.tryAcquire(theMs); }

    RVResourceIDSet resources() const override { return myResources; }

    int stuffCount = 0;
    QThread *ranOn = nullptr;
    std::function<void()> work;

protected:
    void doStuff() override
    {
        ++stuffCount;
        ranOn = QThread::currentThread();
        if (myLog) {
            std::lock_guard<std::mutex> lock(*myLogMutex);
            myLog->append(myName);
        }
        myStarted.release();
        if (work)
            work();
        if (myLatched)
            myGate.acquire();
    }

private:
    QString myName;
    RVResourceIDSet myResources;
    QStringList *myLog;
    std::mutex *myLogMutex;
    bool myLatched = false;
    RVTestSemaphore myGate;
    RVTestSemaphore myStarted;
};

// Polls theCondition every millisecond for at most theMs.
inline bool waitFor(const std::function<bool()> &theCondition, int theMs = 10000)
{
    for (int i = 0; i < theMs; ++i) {
        if (theCondition())
            return true;
        QThread::msleep(1);
    }
    return theCondition();
}

// A plain thread for tests: joined through the standard library, which ThreadSanitizer
// understands, unlike QThread::wait().
class RVTestThread
{
public:
    explicit RVTestThread(std::function<void()> theWork)
        : myThread([this, theWork] {
            theWork();
            myDone.store(true, std::memory_order_release);
        })
    {
    }
    ~RVTestThread()
    {
        if (myThread.joinable())
            myThread.join();
    }

    /// Joins the thread when it ends within theMs; false when it is still running.
    bool wait(int theMs = 10000)
    {
        if (!waitFor([this] { return myDone.load(std::memory_order_acquire); }, theMs))
            return false;
        if (myThread.joinable())
            myThread.join();
        return true;
    }

private:
    std::atomic<bool> myDone {false};
    std::thread myThread;
};
