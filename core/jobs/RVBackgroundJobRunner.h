#pragma once

#include "rvcore_export.h"

#include <QAtomicInt>
#include <QList>
#include <QObject>

class RVBackgroundJob;

/*
 * Runs a batch of jobs through the manager and waits for all of them. Its pings are the
 * pings of the batch's jobs. Cancelling marks the remaining jobs cancelled; wait() still
 * returns only when each of them is finished. The runner owns the jobs still in its batch
 * when it is destroyed: it cancels them, waits until they are finished and deletes them.
 */
class RVCORE_EXPORT RVBackgroundJobRunner : public QObject
{
    Q_OBJECT

public:
    RVBackgroundJobRunner();
    ~RVBackgroundJobRunner() override;

    void scheduleJob(RVBackgroundJob *theJob);
    bool isCanceled() const { return myCanceled.loadAcquire() != 0; }
    /// True when the batch is empty or the runner is cancelled.
    bool allDone() const;
    /// Sleeps 100 ms, then drops the finished jobs from the batch (without deleting them).
    void runOneTick();
    void markAllCanceled();
    void wait();

signals:
    void ping(int pings);

public slots:
    void processCanceled();

private:
    void waitUntilBatchIsEmpty();

    QAtomicInt myCanceled;
    QList<RVBackgroundJob *> myJobs;
};
