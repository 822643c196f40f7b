#pragma once

#include "core/jobs/RVResourceIDSet.h"
#include "rvcore_export.h"

#include <QAtomicInt>
#include <QThread>
#include <QVector>

class RVBackgroundJobManager;
struct RVBackgroundJobEntry;

/*
 * A pool thread of the job manager, named "Background Job Thread": it takes and runs one
 * job after the other until it is told to finish. Its job stack holds the jobs it runs,
 * the outermost first; more than one when a job helps the pool while it waits.
 */
class RVCORE_EXPORT RVBackgroundJobThread : public QThread
{
    Q_OBJECT

public:
    explicit RVBackgroundJobThread(RVBackgroundJobManager *theManager);
    ~RVBackgroundJobThread() override;

    /// Takes the most important runnable job and runs it on this thread; true when one ran.
    /// Code running inside a job may call it on its own pool thread to help while it waits.
    bool doOneThing();
    void setFinished() { myFinished.storeRelease(1); }
    bool finished() const { return myFinished.loadAcquire() != 0; }
    /// The union of the resources of the jobs on this thread's stack.
    RVResourceIDSet resources() const;
    /// True when the jobs on this thread's stack together hold every id of theResources.
    bool blocks(const RVResourceIDSet &theResources) const;

protected:
    void run() override;

private:
    friend class RVBackgroundJobManager;

    /// wait(), and see everything the thread wrote.
    void waitUntilStopped();

    RVBackgroundJobManager *myManager;
    QAtomicInt myFinished;
    QAtomicInt myStopped;
    QVector<RVBackgroundJobEntry *> myJobStack;
    // Whether the last timed outermost job ran shorter than a hand-over of the manager's
    // lock is worth, and the count of outermost jobs; read and written by this thread only.
    bool myLastRunShort = false;
    unsigned myRuns = 0;
};
