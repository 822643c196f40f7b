#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVCacheMonitoringInterface.h"
#include "rvxml_export.h"
#include "xml/svg/RVSVGComposition.h"

#include <QCache>
#include <QHash>
// Complete wherever the cache deletes renderers, its inline members included.
#include <QSvgRenderer>

#include <mutex>

class QPainter;
class RVSVGImageCacheLoadingJob;

/*
 * The renderers of the 200 most recently drawn compositions. A paint at priority lowest
 * to high draws the cached renderer or, while a background job (priority normal) builds
 * it, a placeholder; compositionLoaded() then tells the views to repaint. Priority
 * immediate builds at once and caches, ourUncachedPriority builds at once and keeps nothing.
 *
 * Lock order: this cache's mutex comes first. It is held through a whole paint, and an
 * immediate paint or ratio() builds under it, which takes the instruction factory's
 * mutex and then the document and CSS caches' (and the CSS registry's) inside. Nothing
 * holding one of those ever takes this one: background builds compile without it and
 * lock it only to hand their result over, and the instruction factory clears this cache
 * only after releasing its own mutex.
 *
 * The cache owns its loading jobs. A finished job is deleted in the cache's thread (its
 * jobFinished arrives queued); a job that waits or runs is never deleted.
 *
 * A build that started before its composition was invalidated, or before clearCache(),
 * brings an old picture: its result is dropped without a signal.
 */
class RVXML_EXPORT RVSVGImageRendererCache : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    static constexpr int ourMaximumCacheSize = 200;
    /// Never reaches the job manager: builds at once and keeps nothing, for one-off pictures.
    static constexpr RVBackgroundJobPriority ourUncachedPriority = RVBackgroundJobPriority(5);

    static RVSVGImageRendererCache *instance();

    /// Draws the composition into theRect by thePriority (see the class comment).
    void render(const RVSVGComposition &theComposition, QPainter *thePainter, const QRectF &theRect,
                const RVBackgroundJobPriority &thePriority, Qt::AspectRatioMode theMode);
    /// Height divided by width: from the size the compiled root declares, else from a renderer.
    double ratio(const RVSVGComposition &theComposition);
    /// Cancels the composition's waiting job and drops its renderer; a running build's result will be dropped.
    void invalidate(const RVSVGComposition &theComposition);

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    /// Deletes every cached renderer; jobs and the placeholder stay.
    void clearCache() override;

    /// The composition's job in the job table, or null.
    RVSVGImageCacheLoadingJob *findLoadingJob(const RVSVGComposition &theComposition);
    /// A renderer built now in the calling thread; the caller owns it.
    QSvgRenderer *loadSvgImageNow(const RVSVGComposition &theComposition) const;
    /// Makes sure a background build of the composition is pending.
    void scheduleRendererCreation(const RVSVGComposition &theComposition);
    /// The picture drawn while a renderer is built; kept for the life of the process.
    QSvgRenderer *dummySVGRenderer();
    /// Draws the renderer's default size, scaled into theRect by theMode, centred on it.
    static void doRendering(QSvgRenderer *theRenderer, QPainter *thePainter, const QRectF &theRect,
                            Qt::AspectRatioMode theMode);

    /// The counter a build reads before it compiles, to be handed back with its result.
    quint64 currentGeneration() const;
    /// Takes a background build's result, compiled from the state of theGeneration; emits
    /// compositionLoaded() after unlocking unless the renderer is invalid or stale.
    void updateCacheData(const RVSVGComposition &theComposition, QSvgRenderer *theRenderer, quint64 theGeneration);

signals:
    void compositionLoaded(RVSVGComposition theSVGComposition);

private slots:
    void loadingJobFinished(RVBackgroundJob *theJob);

private:
    struct JobEntry
    {
        /// The last job created; null once it is finished.
        RVSVGImageCacheLoadingJob *job = nullptr;
        /// Builds started before this generation are stale.
        quint64 validFrom = 0;
        /// Jobs of the composition not yet finished, replaced ones included.
        int liveJobs = 0;
    };

    RVSVGImageRendererCache();

    // Recursive: render() re-enters through scheduleRendererCreation() and dummySVGRenderer().
    mutable std::recursive_mutex myMutex;
    QCache<RVSVGComposition, QSvgRenderer> myCache;
    QHash<RVSVGComposition, JobEntry> myJobs;
    QSvgRenderer *myPlaceholder = nullptr;
    quint64 myGeneration = 0;
    quint64 myClearedAt = 0;
};
