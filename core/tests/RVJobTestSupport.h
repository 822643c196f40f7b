#pragma once

#include "RVBackgroundJob.h"
#include "RVBackgroundJobManager.h"

#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

#include <functional>

// A job on named resources that logs its name and, when latched, waits in doStuff() until
// the test opens it.
class RVTestJob : public RVBackgroundJob
{
public:
    RVTestJob(const QString &theName, int thePriority, const QStringList &theResources, QStringList *theLog = nullptr,
              QMutex *theLogMutex = nullptr)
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
            QMutexLocker lock(myLogMutex);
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
    QMutex *myLogMutex;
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
