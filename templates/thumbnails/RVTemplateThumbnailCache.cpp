/*
 * Answers requests for template pictures from a table of bounded cost and turns misses into jobs.
 * thumbnail() looks for a stored picture, then for a job under way, and else creates one; the
 * finished picture enters through updateCacheData(), which stores it and signals. Scheduled jobs
 * leave the table and are deleted through forgetJob(). thumbnailSize() answers from a separate
 * table of sizes, so a list can be laid out before its pictures exist. One mutex guards these
 * tables, and it is not recursive.
 */
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include "foto/cache/RVFotoCacheDrawable.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/model/RVTemplate.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailBackground.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailDefault.h"
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailLayout.h"

#include <QCache>
#include <QHash>
#include <QSet>

#include <cmath>
#include <mutex>

namespace {
enum class Kind { Layout, Background, Default };

// Job creation and thumbnailSize() both choose through this function, which keeps the announced
// size and the drawn picture on the same rule. The template must not be null; both callers check
// that first.
Kind kindOf(const RVTemplate *theTemplate)
{
    switch (theTemplate->autoThumbSetting()) {
    case AUTO_THUMB_LAYOUT:
    case AUTO_THUMB_AUTOMATIC:
        return Kind::Layout;
    case AUTO_THUMB_BACKGROUND:
        return Kind::Background;
    default:
        return Kind::Default;
    }
}

/// Each side rounded, halves up, then fitted into the box; the box itself when there is
/// nothing to fit, so that the size agrees with the not-found picture drawn then.
QSize fitted(const QSizeF &theSize, const QSize &theBox)
{
    // A side of 210.5 becomes 211, one of 210.4 becomes 210.
    const QSize rounded(int(std::floor(theSize.width() + 0.5)), int(std::floor(theSize.height() + 0.5)));
    if (rounded.isEmpty())
        return theBox;
    // The sides give proportions only, the box gives the pixels: 210 by 297 in a box of 100 by 100
    // becomes 70 by 100.
    const QSize result = rounded.scaled(theBox, Qt::KeepAspectRatio);
    // A very flat page can lose a side here: 1000 by 2 in a box of 100 by 100 gives a height of 0,
    // and the box is returned instead.
    return result.isEmpty() ? theBox : result;
}

// Any other state counts as finished, and thumbnail() then starts a new job for the key. The
// caller holds the cache's lock, so the job cannot be deleted during the look.
bool isUnfinished(const RVBackgroundJob *theJob)
{
    const int state = theJob->currentState();
    return state == RVBackgroundJob::Waiting || state == RVBackgroundJob::Running;
}

QImage hourGlass(const QSize &theSize)
{
    // Its own lock, taken after the cache's is released; scaled only for a new size.
    static std::mutex theMutex;
    // Just the last size is kept, so requests alternating between two sizes scale each time.
    // Callers get a shallow copy, which stays valid when another size replaces this one.
    static QImage theHourGlass;
    const std::lock_guard<std::mutex> lock(theMutex);
    if (theHourGlass.size() != theSize)
        theHourGlass =
            RVFotoCacheDrawable::placeHolder().image().scaled(theSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return theHourGlass;
}
} // namespace

class RVTemplateThumbnailCacheImpl
{
public:
    // Never held while a picture is drawn, a job deleted or a signal emitted.
    mutable std::mutex myMutex;
    // Holds scheduled jobs only; those run in the caller's thread are never entered.
    QHash<RVTemplateThumbnailContext, RVBackgroundJobTemplateThumbnail *> myLoadingJobs;
    // Owns the images and evicts the least recently used when the total cost would pass the
    // maximum.
    QCache<RVTemplateThumbnailContext, QImage> myPictures {int(RVTemplateThumbnailCache::ourMaximumCost)};
    // Separate from the pictures, so a size survives the eviction of its picture and clearCache().
    QHash<RVTemplateThumbnailContext, QSize> mySizes;
    // Keys whose job gave no picture; asked for again, they would only fail again.
    QSet<RVTemplateThumbnailContext> myFailed;

    /// Called in the job's thread when it has finished, the one safe moment to delete it.
    void forgetJob(RVBackgroundJobTemplateThumbnail *theJob)
    {
        {
            const std::lock_guard<std::mutex> lock(myMutex);
            const auto it = myLoadingJobs.constFind(theJob->key());
            // The key may already belong to a newer job: if A has finished and thumbnail() enters
            // B before A's slot gets the lock, A finds B here and must leave it in place.
            if (it != myLoadingJobs.constEnd() && it.value() == theJob)
                myLoadingJobs.erase(it);
        }
        delete theJob;
    }
};

RVTemplateThumbnailCache *RVTemplateThumbnailCache::instance()
{
    // Never deleted, so the raw pointer that the jobs' slots hold to the implementation stays
    // valid until the process ends.
    static RVTemplateThumbnailCache *const theCache = new RVTemplateThumbnailCache;
    return theCache;
}

RVTemplateThumbnailCache::RVTemplateThumbnailCache()
    : d(new RVTemplateThumbnailCacheImpl)
{
    // The key reaches the pickers queued, from the workers that drew the pictures.
    qRegisterMetaType<RVTemplateThumbnailContext>();
}

// Defined here because the unique_ptr needs the complete implementation class to delete it.
RVTemplateThumbnailCache::~RVTemplateThumbnailCache() = default;

namespace {
RVBackgroundJobTemplateThumbnail *createBackgroundJob(const RVTemplateThumbnailContext &theContext,
                                                      RVBackgroundJobPriority thePriority)
{
    switch (kindOf(theContext.getTemplate())) {
    case Kind::Layout:
        return new RVBackgroundJobTemplateThumbnailLayout(theContext, thePriority);
    case Kind::Background:
        return new RVBackgroundJobTemplateThumbnailBackground(theContext, thePriority);
    case Kind::Default:
        break;
    }
    return new RVBackgroundJobTemplateThumbnailDefault(theContext, thePriority);
}
} // namespace

QImage RVTemplateThumbnailCache::thumbnail(const RVTemplateThumbnailContext &theContext,
                                           RVBackgroundJobPriority thePriority)
{
    if (!theContext.getTemplate())
        return hourGlass(theContext.maxRenderingSize());
    // Immediate (4) and uncached (5) both draw in the caller; 3 and below go to a worker.
    const bool synchronous = thePriority >= RVBackgroundJobPriorityImmediate;
    RVBackgroundJobTemplateThumbnail *job = nullptr;
    {
        const std::lock_guard<std::mutex> lock(d->myMutex);
        // The image is copied out while the lock is held, since a later insert or clear may delete
        // the stored one. The copy shares its pixels, so this is cheap.
        if (const QImage *hit = d->myPictures.object(theContext))
            return *hit;
        // A key that failed before gets the hour glass and no job.
        const bool failed = d->myFailed.contains(theContext);
        RVBackgroundJobTemplateThumbnail *pending = d->myLoadingJobs.value(theContext);
        if (!failed && pending && isUnfinished(pending)) {
            // Still in the table, so not yet deleted: its slot waits for this lock.
            pending->schedule();
        } else if (!failed) {
            // Runs under the lock, so a job's constructor must not call anything of the cache that
            // takes it, such as thumbnailSize().
            job = createBackgroundJob(theContext, thePriority);
            if (!synchronous) {
                // Any earlier job of the key has finished and deletes itself.
                d->myLoadingJobs.insert(theContext, job);
                RVTemplateThumbnailCacheImpl *impl = d.get();
                // Connected before the job is scheduled, so that even a very quick one cannot
                // finish unnoticed. The direct connection runs the slot in the thread that emits
                // the signal.
                connect(
                    job, &RVBackgroundJob::jobFinished, job,
                    [impl](RVBackgroundJob *theJob) {
                        impl->forgetJob(static_cast<RVBackgroundJobTemplateThumbnail *>(theJob));
                    },
                    Qt::DirectConnection);
            }
        }
    }
    // The job may finish and be deleted in its worker from here on, so the pointer is not
    // dereferenced again on this path.
    if (job && !synchronous)
        job->schedule();
    if (job && synchronous) {
        job->run();
        // Taken before the job is deleted; a null picture falls through to the hour glass.
        const QImage picture = job->image();
        delete job;
        if (!picture.isNull())
            return picture;
    }
    return hourGlass(theContext.maxRenderingSize());
}

QSize RVTemplateThumbnailCache::thumbnailSize(const RVTemplateThumbnailContext &theContext)
{
    {
        const std::lock_guard<std::mutex> lock(d->myMutex);
        // An invalid size stands for a missing entry, while a stored size with a zero side still
        // counts as known.
        const QSize known = d->mySizes.value(theContext, QSize(-1, -1));
        if (known.width() >= 0 && known.height() >= 0)
            return known;
    }
    if (!theContext.getTemplate())
        return theContext.maxRenderingSize();
    // Computed unlocked: the default kind asks the image loader, which reads the file.
    QSize size;
    switch (kindOf(theContext.getTemplate())) {
    case Kind::Layout:
        size = calcThumbSizeForLayout(theContext);
        break;
    case Kind::Background:
        size = calcThumbSizeForBackground(theContext);
        break;
    case Kind::Default:
        size = calcThumbSizeForDefault(theContext);
        break;
    }
    const std::lock_guard<std::mutex> lock(d->myMutex);
    // Provisional: updateCacheData() replaces it with the real size once a picture is stored.
    d->mySizes.insert(theContext, size);
    return size;
}

QImage RVTemplateThumbnailCache::quadraticExampleThumbnail(RVTemplate *theTemplate, int theN)
{
    return thumbnail(RVTemplateThumbnailContext::createQuadraticExample(theTemplate, theN),
                     RVBackgroundJobPriorityImmediate);
}

void RVTemplateThumbnailCache::updateCacheData(const RVTemplateThumbnailContext &theContext, const QImage &theImage)
{
    {
        const std::lock_guard<std::mutex> lock(d->myMutex);
        // A key made at revision 3 is dropped without a signal once its template is at 4. Keys
        // without a template stop here too, so the signals below always carry one. Checking under
        // the lock works together with invalidate(): an old picture stored just before it is
        // removed there, and one arriving later is refused here.
        if (!theContext.isOfCurrentRevision())
            return;
        if (theImage.isNull()) {
            d->myFailed.insert(theContext);
        } else {
            // A picture dearer than the whole cache is dropped by insert, its old entry too.
            const int cost = int(theImage.sizeInBytes() / 1024 + 1);
            // The cache takes ownership of the new QImage. A 32-bit picture of 200 by 200 has
            // 160000 bytes and costs 156 + 1 = 157, so about 130 of them fit.
            d->myPictures.insert(theContext, new QImage(theImage), cost);
            d->mySizes.insert(theContext, theImage.size());
        }
    }
    // Failures are signalled as well; receivers that ask again find the key in myFailed and start
    // no further job.
    emit thumbnailChanged(theContext);
    emit thumbnailChanged(theContext.getTemplate());
}

QSize RVTemplateThumbnailCache::calcThumbSizeForLayout(const RVTemplateThumbnailContext &theContext)
{
    const QSizeF usable =
        RVProductTypeConfigRegistry::instance()->usablePrintSize(theContext.productType(), theContext.pageType(), -1);
    return fitted(usable, theContext.maxRenderingSize());
}

QSize RVTemplateThumbnailCache::calcThumbSizeForBackground(const RVTemplateThumbnailContext &theContext)
{
    const RVProductTypeConfigRegistry *registry = RVProductTypeConfigRegistry::instance();
    const RVProductType type = theContext.productType();
    // Either the product or the template is enough to ask for the full background, and the answer
    // selects the print size used below.
    const bool full = registry->fullBackgroundOnEachPage(type) ||
        theContext.getTemplate()->putFullBackgroundOnEachPage(registry->orientation(type));
    return fitted(registry->usablePrintSizeForBackgroundTemplate(type, full), theContext.maxRenderingSize());
}

QSize RVTemplateThumbnailCache::calcThumbSizeForDefault(const RVTemplateThumbnailContext &theContext)
{
    const RVMediaDescriptor descriptor(theContext.getTemplate()->thumbnailPath(), RVVideoFrameDescriptor(), 0);
    QSize size = RVImageLoader::instance()->size(descriptor);
    if (size == QSize(0, 0))
        size = QSize(200, 200);
    return size.scaled(theContext.maxRenderingSize(), Qt::KeepAspectRatio);
}

qint64 RVTemplateThumbnailCache::maximumCacheSize() const
{
    return ourMaximumCost;
}

qint64 RVTemplateThumbnailCache::currentCacheSize() const
{
    const std::lock_guard<std::mutex> lock(d->myMutex);
    return d->myPictures.totalCost();
}

void RVTemplateThumbnailCache::clearCache()
{
    // Jobs under way are left alone and may store their pictures afterwards.
    const std::lock_guard<std::mutex> lock(d->myMutex);
    d->myPictures.clear();
    d->myFailed.clear();
}

void RVTemplateThumbnailCache::invalidate(RVTemplate *theTemplate)
{
    if (!theTemplate)
        return;
    // Must be called after the revision has been raised, because only keys that differ from the
    // current one count as old.
    const int current = theTemplate->revision();
    const auto isOld = [theTemplate, current](const RVTemplateThumbnailContext &theKey) {
        return theKey.getTemplate() == theTemplate && theKey.templateRevision() != current;
    };
    const std::lock_guard<std::mutex> lock(d->myMutex);
    // Every job still in the table is alive: its slot removes it here before deleting it.
    for (auto it = d->myLoadingJobs.cbegin(); it != d->myLoadingJobs.cend(); ++it) {
        // Only marked: taking the job out of the table and deleting it remain with forgetJob().
        if (isOld(it.key()))
            it.value()->markCancelled();
    }
    // A copied list, so entries can be removed during the loop.
    const QList<RVTemplateThumbnailContext> keys = d->myPictures.keys();
    for (const RVTemplateThumbnailContext &key : keys) {
        if (isOld(key)) {
            d->myPictures.remove(key);
            d->mySizes.remove(key);
        }
    }
    for (auto it = d->myFailed.begin(); it != d->myFailed.end();) {
        // Failures go whatever their revision, so even a key of the current one is tried again.
        if (it->getTemplate() == theTemplate)
            it = d->myFailed.erase(it);
        else
            ++it;
    }
}
