/*
 * Brings a video into a safe container and has a strip made of it, while the caller waits.
 * safeVideoAndStrip() first obtains the copy from manifestedSafeVideo() and passes it to
 * createStrip(), which runs the render job; createStripOnly() goes straight to the second step.
 * Both waits go through waitStep(), which processes events, so the container can be destroyed
 * during any of them. For that reason each wait watches it through a QPointer.
 */
#include "videoanalysis/strips/RVVideoStripManifestation.h"

#include "core/gui/RVProgressDialogController.h"
#include "core/platform/RVPlatformIndependent.h"
#include "foto/safe/RVFotoSafeContainer.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "videoanalysis/log/RVVideoAnalysisLog.h"
#include "videoanalysis/strips/RVBackgroundJobCreateVideoStrip.h"
#include "videoanalysis/strips/RVVideoStripDefinition.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>

#include <limits>

namespace {
const unsigned int WAIT_STEP_MS = 50;
const qint64 BASE_COPY_WAIT_MS = 60 * 1000;
const qint64 COPY_WAIT_MS_PER_CHUNK = 10 * 1000;
const qint64 CHUNK_BYTES = 100 * 1000 * 1000;
const int SAFE_VIDEO_STEPS = 6;

// Anything can happen in processEvents(), including the deletion of objects the caller holds by
// raw pointer; check them again after each call.
void waitStep()
{
    RVPlatformIndependent::instance()->msleep(WAIT_STEP_MS);
    QCoreApplication::processEvents();
}

QString localPath(const RVFoto &theFoto)
{
    return theFoto.url().toLocalFile();
}
} // namespace

std::atomic<int> RVVideoStripManifestation::ourCopyWaitLimitForTesting {-1};

RVVideoStripManifestation::~RVVideoStripManifestation() = default;

int RVVideoStripManifestation::copyWaitLimitMS(const RVFoto &theVideo)
{
    const int forTesting = ourCopyWaitLimitForTesting.load();
    if (forTesting >= 0)
        return forTesting;
    const qint64 size = QFileInfo(localPath(theVideo)).size();
    // The division drops started chunks: 250 MB count as two and give 80 s, while 99 MB stay at 60
    // s. A missing file has size 0 and also gets 60 s.
    const qint64 limit = BASE_COPY_WAIT_MS + (size / CHUNK_BYTES) * COPY_WAIT_MS_PER_CHUNK;
    // Limited before the cast, so a huge file cannot overflow the int.
    return int(qMin<qint64>(limit, std::numeric_limits<int>::max()));
}

void RVVideoStripManifestation::setCopyWaitLimitForTesting(int theMilliseconds)
{
    ourCopyWaitLimitForTesting.store(theMilliseconds);
}

RVFoto RVVideoStripManifestation::manifestedSafeVideo(const RVFoto &theVideo, RVFotoSafeContainer *theContainer) const
{
    if (!theContainer)
        return RVFoto();
    const QPointer<RVFotoSafeContainer> container(theContainer);
    const RVFoto child = theContainer->safeChild(theVideo, any);
    RVFotoStatusRegistry *status = RVFotoStatusRegistry::instance();
    // A copy whose job was cancelled before it ran stays waiting for good.
    const QDeadlineTimer deadline(copyWaitLimitMS(theVideo));
    // The container is tested first, as it may have gone during the previous step. Running out of
    // time only ends the loop; the status check below then decides.
    while (container && status->isWaitingForManifestation(child) && !deadline.hasExpired())
        waitStep();
    if (!container) {
        qCWarning(rvVideoAnalysisLog) << "RVVideoStripManifestation: the safe container went away during the copy";
        return RVFoto();
    }
    // Both must hold: the registry reports the copy as done, and the file is on disk.
    if (status->manifestationStatus(child) != MANIFESTATION_DONE || !QFileInfo::exists(localPath(child))) {
        qCWarning(rvVideoAnalysisLog) << "RVVideoStripManifestation: no safe copy of" << localPath(theVideo);
        return RVFoto();
    }
    return child;
}

RVFoto RVVideoStripManifestation::createStrip(const RVVideoStripDefinition &theDefinition,
                                              RVFotoSafeContainer *theContainer) const
{
    if (!theContainer)
        return RVFoto();
    const QPointer<RVFotoSafeContainer> container(theContainer);
    // The job lives on the stack, so the loop below has no deadline and must not be left before
    // isFinished().
    RVBackgroundJobCreateVideoStrip job(theDefinition, theContainer);
    job.schedule();
    while (!job.isFinished()) {
        // The job saves nothing once the container is gone; it only has to end.
        if (!container)
            job.markCancelled();
        waitStep();
    }
    // A strip saved just before the container went is not returned either.
    return container ? job.result() : RVFoto();
}

QPair<RVFoto, RVFoto> RVVideoStripManifestation::safeVideoAndStrip(const RVFoto &theVideo,
                                                                   RVFotoSafeContainer *theContainer) const
{
    RVProgressDialogController progress;
    // A video already saved here needs no copy, so no dialog opens; the same goes for a null
    // container.
    if (theContainer && !theContainer->isSavedHere(theVideo))
        progress.openProgress(QObject::tr("Video wird gelesen und eingefügt"), SAFE_VIDEO_STEPS, 0);
    QElapsedTimer timer;
    timer.start();
    // A valid result also means that theContainer was still alive when the wait ended, so
    // createStrip() can take the raw pointer.
    const RVFoto safeVideo = manifestedSafeVideo(theVideo, theContainer);
    const qint64 copyMS = timer.elapsed();
    // Without frames the strip shows the video's own picture.
    const RVFoto strip = safeVideo.isValid()
        ? createStrip(RVVideoStripDefinition(safeVideo, RVVideoStripConfig()), theContainer)
        : RVFoto();
    qCDebug(rvVideoAnalysisLog) << "RVVideoStripManifestation::safeVideoAndStrip" << copyMS << timer.elapsed();
    progress.increaseProgress();
    if (progress.isOpen())
        progress.closeProgress();
    // Callers get both photos or neither; a copy already made is not removed here.
    if (!strip.isValid())
        return qMakePair(RVFoto(), RVFoto());
    return qMakePair(safeVideo, strip);
}

// Opens its dialog in every case, with one step, and closes it whether or not the strip succeeded;
// a failure shows only in the null photo.
RVFoto RVVideoStripManifestation::createStripOnly(const RVVideoStripDefinition &theDefinition,
                                                  RVFotoSafeContainer *theContainer) const
{
    RVProgressDialogController progress;
    progress.openProgress(QObject::tr("Sichere Filmstreifen"), 1, 0);
    const RVFoto strip = RVVideoStripManifestation().createStrip(theDefinition, theContainer);
    progress.closeProgress();
    return strip;
}
