/*
 * Compiles a composition into a QSvgRenderer and delivers it by the chosen option. doStuff() notes
 * the cache's generation, builds, and then either hands the renderer to the cache together with
 * that generation or keeps it in myResult.
 */
#include "xml/svg/RVSVGImageCacheLoadingJob.h"

#include "xml/log/RVXMLLog.h"
#include "xml/svg/RVSVGImageRendererCache.h"
#include "xml/svg/RVSVGRendererFactory.h"

#include <QDebug>
#include <QSvgRenderer>

RVSVGImageCacheLoadingJob::RVSVGImageCacheLoadingJob(const RVSVGComposition &theComposition,
                                                     RVBackgroundJobPriority thePriority, LoadingOptions theOptions)
    : RVBackgroundJob(thePriority)
    , myComposition(theComposition)
    , myOptions(theOptions)
{
}

void RVSVGImageCacheLoadingJob::doStuff()
{
    RVSVGImageRendererCache *cache = RVSVGImageRendererCache::instance();
    // Taken before compiling: what is invalidated from now on makes this build stale. A
    // build for the caller alone touches no lock of the cache.
    const quint64 generation = myOptions == PUT_INTO_CACHE ? cache->currentGeneration() : 0;
    QSvgRenderer *renderer = RVSVGRendererFactory::instance()->createRenderer(myComposition);
    // The check only logs: an invalid renderer is delivered in the same way as a valid one.
    if (!renderer->isValid())
        qCWarning(rvXmlLog).noquote() << QStringLiteral(
                                             "RVSVGImageCacheLoadingJob::doStuff(). result is not valid. myCacheKey=%1")
                                             .arg(myComposition.debugName());
    switch (myOptions) {
    // A QObject can be moved only from the thread it lives in, so the job does it here, before the
    // cache receives the pointer and its thread may use it.
    case PUT_INTO_CACHE:
        // The cache's thread owns what it holds.
        renderer->moveToThread(cache->thread());
        cache->updateCacheData(myComposition, renderer, generation);
        break;
    case MAKE_RESULT_AVAILABLE:
        // The renderer stays in the thread that ran the job. Until this point result() is null, so
        // the creator reads it after the run.
        myResult = renderer;
        break;
    default:
        qCWarning(rvXmlLog).noquote() << QStringLiteral(
                                             "RVSVGImageCacheLoadingJob::doStuff(). myOptions is not PUT_INTO_CACHE or "
                                             "MAKE_RESULT_AVAILABLE but =%1. myCacheKey=%2")
                                             .arg(int(myOptions))
                                             .arg(myComposition.debugName());
        // Nothing else holds the renderer on this path, so it would leak if it were not deleted
        // here.
        delete renderer;
        break;
    }
}
