/*
 * Draws SVG compositions through a bounded cache of renderers. render() uses a cached renderer,
 * builds one on the spot, or schedules a background job and paints a placeholder, depending on the
 * priority. A background result comes back through updateCacheData(), which checks its generation
 * against later invalidations before caching it and announcing it. loadingJobFinished() then
 * deletes the job and tidies the job table. The cache, the table, the placeholder and the
 * generation counters share one recursive mutex.
 */
#include "xml/svg/RVSVGImageRendererCache.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/jobs/RVOrderedLocker.h"
#include "xml/dom/RVXMLParser.h"
#include "xml/log/RVXMLLog.h"
#include "xml/svg/RVSVGImageCacheLoadingJob.h"
#include "xml/svg/RVSVGRendererFactory.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>

namespace {
const RVBackgroundJobPriority BACKGROUND_PRIORITY = RVBackgroundJobPriorityNormal;
} // namespace

RVSVGImageRendererCache *RVSVGImageRendererCache::instance()
{
    static RVSVGImageRendererCache *theInstance = [] {
        RVSVGImageRendererCache *cache = new RVSVGImageRendererCache();
        // Finished jobs are deleted through the application thread's event loop, whichever
        // thread asks first.
        if (QCoreApplication *application = QCoreApplication::instance())
            cache->moveToThread(application->thread());
        return cache;
    }();
    return theInstance;
}

RVSVGImageRendererCache::RVSVGImageRendererCache()
    : myCache(ourMaximumCacheSize)
{
}

void RVSVGImageRendererCache::render(const RVSVGComposition &theComposition, QPainter *thePainter,
                                     const QRectF &theRect, const RVBackgroundJobPriority &thePriority,
                                     Qt::AspectRatioMode theMode)
{
    // This branch comes before the lock and touches neither cache nor job table, so the renderer
    // belongs to this call and is deleted once drawn.
    if (thePriority >= ourUncachedPriority) {
        QSvgRenderer *renderer = loadSvgImageNow(theComposition);
        doRendering(renderer, thePainter, theRect, theMode);
        delete renderer;
        return;
    }
    // Held through the paint, so no insertion deletes the renderer while it draws.
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    if (QSvgRenderer *cached = myCache.object(theComposition)) {
        doRendering(cached, thePainter, theRect, theMode);
        return;
    }
    if (thePriority == RVBackgroundJobPriorityImmediate) {
        QSvgRenderer *renderer = loadSvgImageNow(theComposition);
        // The renderer was built in the calling thread and can be pushed to another only from
        // there, so it moves to the cache's thread before it is shared. The cache then owns it. At
        // cost 1 apiece, the limit of 200 counts renderers, and an insertion into a full cache
        // evicts the least recently used one.
        renderer->moveToThread(thread());
        myCache.insert(theComposition, renderer, 1);
        doRendering(renderer, thePainter, theRect, theMode);
        return;
    }
    scheduleRendererCreation(theComposition);
    doRendering(dummySVGRenderer(), thePainter, theRect, theMode);
}

double RVSVGImageRendererCache::ratio(const RVSVGComposition &theComposition)
{
    // Compiled before the lock is taken. A declared size of 200 x 100 gives 0.5 without building a
    // renderer; a missing or non-positive side falls through to the renderer's default size.
    const QSizeF declared = RVXMLParser::readSizeF(theComposition.compileAsDomDocument().documentElement());
    if (declared.width() > 0 && declared.height() > 0)
        return declared.height() / declared.width();
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    QSvgRenderer *renderer = myCache.object(theComposition);
    if (!renderer) {
        renderer = loadSvgImageNow(theComposition);
        renderer->moveToThread(thread());
        myCache.insert(theComposition, renderer, 1);
    }
    const QSize size = renderer->defaultSize();
    // A renderer that could not be loaded reports (-1, -1).
    if (size.width() == 0)
        return 1.0;
    return double(size.height()) / double(size.width());
}

void RVSVGImageRendererCache::invalidate(const RVSVGComposition &theComposition)
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    const auto entry = myJobs.find(theComposition);
    // Without an entry no background job is outstanding that could bring an old picture, so
    // removing the cached renderer is enough.
    if (entry != myJobs.end()) {
        if (entry->job)
            entry->job->markCancelled();
        // If a build read generation 4 and this raises the counter to 5, its result is dropped
        // because 4 < 5; a build that reads 5 afterwards is accepted.
        entry->validFrom = ++myGeneration;
    }
    myCache.remove(theComposition);
}

qint64 RVSVGImageRendererCache::maximumCacheSize() const
{
    return ourMaximumCacheSize;
}

qint64 RVSVGImageRendererCache::currentCacheSize() const
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    return myCache.totalCost();
}

void RVSVGImageRendererCache::clearCache()
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    myCache.clear();
    // One stamp covers every composition, including those without a job entry.
    myClearedAt = ++myGeneration;
    // A running build brings a picture from before the clearing; marked cancelled, it is
    // replaced by a new one at the next paint. Waiting builds will compile afresh.
    for (const JobEntry &entry : qAsConst(myJobs)) {
        if (entry.job && entry.job->currentState() == RVBackgroundJob::Running)
            entry.job->markCancelled();
    }
}

RVSVGImageCacheLoadingJob *RVSVGImageRendererCache::findLoadingJob(const RVSVGComposition &theComposition)
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    // value() yields a default entry with a null job for an unknown composition and, unlike
    // operator[], adds nothing to the table.
    return myJobs.value(theComposition).job;
}

QSvgRenderer *RVSVGImageRendererCache::loadSvgImageNow(const RVSVGComposition &theComposition) const
{
    // The job lives on the stack and runs synchronously in the calling thread. It is not entered
    // in the job table, so findLoadingJob() does not see it and invalidate() cannot cancel it.
    RVSVGImageCacheLoadingJob job(theComposition, RVBackgroundJobPriorityImmediate,
                                  RVSVGImageCacheLoadingJob::MAKE_RESULT_AVAILABLE);
    job.run();
    return job.result();
}

void RVSVGImageRendererCache::scheduleRendererCreation(const RVSVGComposition &theComposition)
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    // Creates a default entry when there is none. An existing entry keeps its validFrom and
    // liveJobs, so replacing a cancelled job does not make that job's late result acceptable
    // again.
    JobEntry &entry = myJobs[theComposition];
    if (!entry.job || entry.job->isFinished() || entry.job->cancelled()) {
        // A replaced job is deleted when its own jobFinished arrives.
        entry.job = new RVSVGImageCacheLoadingJob(theComposition, BACKGROUND_PRIORITY,
                                                  RVSVGImageCacheLoadingJob::PUT_INTO_CACHE);
        entry.job->moveToThread(thread());
        // Queued, so the slot runs from the event loop of the cache's thread and not inside the
        // emitting job, which the slot deletes.
        connect(entry.job, &RVBackgroundJob::jobFinished, this, &RVSVGImageRendererCache::loadingJobFinished,
                Qt::QueuedConnection);
        // Counts replaced jobs too: if A is cancelled and B takes its place, the count is 2. The
        // end of A lowers it to 1 and the entry stays; the end of B brings 0 and erases it.
        ++entry.liveJobs;
    }
    entry.job->schedule();
}

void RVSVGImageRendererCache::loadingJobFinished(RVBackgroundJob *theJob)
{
    RVSVGImageCacheLoadingJob *job = static_cast<RVSVGImageCacheLoadingJob *>(theJob);
    // Comes before the lock and the delete: the cache's mutex is not held by this function while
    // it waits.
    job->waitUntilReleased();
    {
        RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
        const auto entry = myJobs.find(job->composition());
        if (entry != myJobs.end()) {
            // When the job has been replaced, the entry already points to its successor, which
            // must stay registered.
            if (entry->job == job)
                entry->job = nullptr;
            // The entry keeps the invalidation mark until the composition's last build is over.
            if (--entry->liveJobs == 0)
                myJobs.erase(entry);
        }
    }
    delete job;
}

QSvgRenderer *RVSVGImageRendererCache::dummySVGRenderer()
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    // Created on first use and not replaced afterwards, so the returned pointer stays usable after
    // the lock is released.
    if (!myPlaceholder) {
        const QDir icons = RVDirectoryConfig::instance()->tavelloIconsDirectory(false);
        myPlaceholder = RVSVGRendererFactory::instance()->createRenderer(
            QFileInfo(icons.filePath(QStringLiteral("svg_not_ready_2.svg"))));
        myPlaceholder->moveToThread(thread());
    }
    return myPlaceholder;
}

void RVSVGImageRendererCache::doRendering(QSvgRenderer *theRenderer, QPainter *thePainter, const QRectF &theRect,
                                          Qt::AspectRatioMode theMode)
{
    if (!theRenderer || !thePainter)
        return;
    // A default size of 100 x 50 in a 200 x 200 rectangle becomes 200 x 100 with
    // Qt::KeepAspectRatio; centring then leaves 50 free above and below.
    QRectF target(QPointF(), QSizeF(theRenderer->defaultSize()).scaled(theRect.size(), theMode));
    target.moveCenter(theRect.center());
    theRenderer->render(thePainter, target);
}

quint64 RVSVGImageRendererCache::currentGeneration() const
{
    RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
    return myGeneration;
}

void RVSVGImageRendererCache::updateCacheData(const RVSVGComposition &theComposition, QSvgRenderer *theRenderer,
                                              quint64 theGeneration)
{
    // Takes ownership of a non-null renderer: it is deleted here when invalid or stale, and
    // otherwise passes to the cache.
    if (!theRenderer->isValid()) {
        delete theRenderer;
        qCWarning(rvXmlLog).noquote() << QStringLiteral("RVSVGImageRendererCache konnte QSvgRenderer für key ") +
                theComposition.debugName() + QStringLiteral(" nicht erzeugen (SVG defekt!)");
        return;
    }
    {
        RVOrderedLocker lock(myMutex, RVLockOrder::RENDERER_CACHE);
        const auto entry = myJobs.constFind(theComposition);
        // The later of the two marks decides. With the cache cleared at 7 and the composition
        // invalidated at 5, a build from generation 6 is stale. Without an entry only the clearing
        // counts.
        const quint64 validFrom = qMax(myClearedAt, entry != myJobs.constEnd() ? entry->validFrom : 0);
        if (theGeneration < validFrom) {
            delete theRenderer;
            return;
        }
        myCache.insert(theComposition, theRenderer, 1);
    }
    // The renderer is already cached at this point, so a repaint triggered by the signal can find
    // it.
    emit compositionLoaded(theComposition);
}
