#include "foto/jobs/RVLoadExifController.h"

#include "core/gui/RVProgressDialogController.h"
#include "core/jobs/RVBackgroundJobDisposal.h"
#include "core/jobs/RVBackgroundJobThread.h"
#include "core/platform/RVPlatformIndependent.h"
#include "foto/jobs/RVLoadExifBackgroundJob.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {
const int CHUNK_SIZE = 50;
const int DIALOG_THRESHOLD = 100;
const unsigned int POLL_MS = 200;

// A job deletes itself when it finishes; the waiting caller tells through this whether it
// still may touch it. The job's thread sets the flag under the mutex before the deletion,
// so a caller holding the mutex and seeing it unset may still cancel the job.
struct JobWatch
{
    std::mutex mutex;
    bool finished = false;
    RVBackgroundJob *job = nullptr;
};

bool isFinished(JobWatch &theWatch)
{
    std::lock_guard<std::mutex> lock(theWatch.mutex);
    return theWatch.finished;
}
} // namespace

RVLoadExifController *RVLoadExifController::instance()
{
    static auto *theInstance = new RVLoadExifController;
    return theInstance;
}

RVFotoList RVLoadExifController::theseMustBeLoadedReally(const RVFotoList &theFotos)
{
    RVFotoList fresh;
    for (const RVFoto &foto : theFotos) {
        if (myHandedOut.contains(foto))
            continue;
        myHandedOut.insert(foto);
        fresh.append(foto);
    }
    return fresh;
}

void RVLoadExifController::loadExifData(const RVFotoList &theFotos, RVProgressDialogController *theProgress,
                                        QWidget *theParent, const QString &theLabel)
{
    RVFotoList fresh = theseMustBeLoadedReally(theFotos);
    const int count = fresh.size();
    if (count == 0)
        return;
    if (theProgress) {
        if (count > DIALOG_THRESHOLD && !theProgress->isOpen())
            theProgress->openProgress(theLabel, 1, 0, theParent ? theParent->window() : nullptr);
        theProgress->setLabelText(theLabel);
        theProgress->setTotalSteps(count);
        theProgress->setProgress(0);
    }

    QList<std::shared_ptr<JobWatch>> watches;
    while (!fresh.isEmpty()) {
        auto *job = new RVLoadExifBackgroundJob(fresh.takeFirstN(CHUNK_SIZE));
        if (theProgress)
            connect(job, &RVBackgroundJob::ping, theProgress,
                    qOverload<int>(&RVProgressDialogController::increaseProgress));
        auto watch = std::make_shared<JobWatch>();
        watch->job = job;
        // Connected before the deletion, so it runs first.
        connect(
            job, &RVBackgroundJob::jobFinished, job,
            [watch] {
                std::lock_guard<std::mutex> lock(watch->mutex);
                watch->finished = true;
            },
            Qt::DirectConnection);
        watches.append(watch);
        RVBackgroundJobDisposal::scheduleAndDelete(job);
    }
    if (!theProgress)
        return;

    auto *poolThread = qobject_cast<RVBackgroundJobThread *>(QThread::currentThread());
    bool cancelled = false;
    while (!(cancelled = theProgress->wasCancelled()) && !theProgress->allDone() && !watches.isEmpty()) {
        if (poolThread)
            poolThread->doOneThing();
        else
            RVPlatformIndependent::instance()->msleep(POLL_MS);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        watches.erase(std::remove_if(watches.begin(), watches.end(),
                                     [](const std::shared_ptr<JobWatch> &theWatch) { return isFinished(*theWatch); }),
                      watches.end());
    }
    if (!cancelled)
        return;
    for (const std::shared_ptr<JobWatch> &watch : watches) {
        std::lock_guard<std::mutex> lock(watch->mutex);
        if (!watch->finished)
            watch->job->markCancelled();
    }
}
