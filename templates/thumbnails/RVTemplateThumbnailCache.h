#pragma once

#include "core/jobs/RVBackgroundJob.h"
#include "core/jobs/RVCacheMonitoringInterface.h"
#include "rvtemplates_export.h"
#include "templates/thumbnails/RVTemplateThumbnailContext.h"

#include <QImage>
#include <QSize>

#include <memory>

class RVTemplate;
class RVTemplateThumbnailCacheImpl;

/*
 * The pictures of templates, by key, for the picker lists. A miss answers at once with the
 * hour glass and leaves the drawing to a background job; thumbnailChanged tells when the
 * picture is there (queued into the GUI thread when a worker drew it).
 *
 * Priorities: up to 3 schedule a job; immediate (4) draws in the caller, caches and
 * signals; ourUncachedPriority draws in the caller and neither caches nor signals. No lock
 * is held while a picture is drawn or a signal is emitted, so painting never waits for a
 * render and receivers may call back.
 *
 * A key whose picture could not be made (a background image that does not load) is
 * answered with the hour glass until invalidate() or clearCache(), so a repainting list
 * does not start a job on every paint. The cache owns the jobs it schedules and deletes
 * each when it has finished.
 */
class RVTEMPLATES_EXPORT RVTemplateThumbnailCache : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    /// Draws in the calling thread without caching or signalling; never reaches the manager.
    static constexpr RVBackgroundJobPriority ourUncachedPriority = RVBackgroundJobPriority(5);
    /// The total cost the cache keeps; a picture costs its kibibytes plus one.
    static constexpr qint64 ourMaximumCost = 20480;

    static RVTemplateThumbnailCache *instance();

    QImage thumbnail(const RVTemplateThumbnailContext &theContext, RVBackgroundJobPriority thePriority);
    /// The size the picture has or will have.
    QSize thumbnailSize(const RVTemplateThumbnailContext &theContext);
    /// thumbnail() of an n by n example at immediate priority, for the colour of a background.
    QImage quadraticExampleThumbnail(RVTemplate *theTemplate, int theN);
    /// A job's finished picture.
    void updateCacheData(const RVTemplateThumbnailContext &theContext, const QImage &theImage);

    /// The size rules of the three kinds of picture; they take no lock, the jobs call them.
    static QSize calcThumbSizeForLayout(const RVTemplateThumbnailContext &theContext);
    static QSize calcThumbSizeForBackground(const RVTemplateThumbnailContext &theContext);
    static QSize calcThumbSizeForDefault(const RVTemplateThumbnailContext &theContext);

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    void clearCache() override;

public slots:
    /// Drops pictures and cancels jobs of older revisions of theTemplate, and forgets its failures.
    void invalidate(RVTemplate *theTemplate);

signals:
    void thumbnailChanged(const RVTemplateThumbnailContext &theContext);
    void thumbnailChanged(RVTemplate *theTemplate);

private:
    RVTemplateThumbnailCache();
    ~RVTemplateThumbnailCache() override;

    const std::unique_ptr<RVTemplateThumbnailCacheImpl> d;
};
