#pragma once

#include "RVBackgroundJob.h"
#include "RVBackgroundJobManager.h"

#include <QSemaphore>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

// A job on named resources that logs its name and, when latched, waits in doStuff() until
// the test opens it.
class RVTestJob : public RVBackgroundJob
{
public:
    RVTestJob(const QString &theName, int thePriority, const QStringList &theResources, QStringList *theLog = nullptr,
              std::mutex *theLogMutex = nullptr)
        : RVBackgroundJob(RVBackgroundJobPriority(thePriority))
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
    bool waitStarted(int theMs = 10000) { return myStarted.tryAcquire(1, theMs); }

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
    QSemaphore myGate;
    QSemaphore myStarted;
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
