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
    void markAllCanceled();
    /// Returns when every job of the batch is finished, or when the runner is cancelled and
    /// its remaining jobs, marked cancelled, are finished. Finished jobs leave the batch
    /// without being deleted. It sleeps until a job ends, not for fixed ticks.
    void wait();

signals:
    void ping(int pings);

public slots:
    void processCanceled();

private:
    /// Drops the finished jobs until the batch is empty or, unless theUntilEmpty, the runner
    /// is cancelled; sleeps between looks until a job ends or a cancel comes.
    void waitUntil(bool theUntilEmpty);
    void dropFinished();

    QAtomicInt myCanceled;
    QList<RVBackgroundJob *> myJobs;
};
