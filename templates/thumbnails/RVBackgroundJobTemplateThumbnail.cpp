/*
 * Carries the steps shared by the thumbnail jobs. doStuff() has the subclass draw through
 * createThumbnail(), then passes the picture to the cache, keeps it in the job, or both, depending
 * on the priority. The other methods serve the subclasses: page measures for the key's product,
 * the template's image, and white replacement pictures for what cannot be drawn.
 */
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnail.h"

#include "imageloader/loader/RVImageLoader.h"
#include "productproperties/geometry/RVPageSizeKey.h"
#include "productproperties/pages/RVPageContext.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "templates/log/RVTemplatesLog.h"
#include "templates/model/RVTemplate.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

#include <QFileInfo>
#include <QPainter>
#include <QSet>

#include <mutex>

RVBackgroundJobTemplateThumbnail::RVBackgroundJobTemplateThumbnail(const RVTemplateThumbnailContext &theKey,
                                                                   RVBackgroundJobPriority thePriority)
    : RVBackgroundJob(thePriority)
    , myKey(theKey)
{
}

RVBackgroundJobTemplateThumbnail::~RVBackgroundJobTemplateThumbnail() = default;

void RVBackgroundJobTemplateThumbnail::doStuff()
{
    const QImage picture = createThumbnail();
    // A picture of the uncached priority never reaches the cache, so it has to be taken from the
    // job through image().
    if (priority() != RVTemplateThumbnailCache::ourUncachedPriority)
        thumbnailer()->updateCacheData(myKey, picture);
    // Below immediate priority myImage stays null, and the cache is the one place to find the
    // result.
    if (priority() >= RVBackgroundJobPriorityImmediate)
        myImage = picture;
}

QImage RVBackgroundJobTemplateThumbnail::paintNotFoundWarning(const QString &theFile, const QSize &theSize)
{
    QImage picture(theSize, QImage::Format_ARGB32_Premultiplied);
    // An empty size gives a null image, which no painter can open.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.drawText(picture.rect(), Qt::AlignCenter | Qt::TextWordWrap, QFileInfo(theFile).fileName());
    return picture;
}

RVTemplateThumbnailCache *RVBackgroundJobTemplateThumbnail::thumbnailer()
{
    return RVTemplateThumbnailCache::instance();
}

RVImageLoader *RVBackgroundJobTemplateThumbnail::loader()
{
    static RVImageLoader *const theLoader = RVImageLoader::instance();
    return theLoader;
}

QSizeF RVBackgroundJobTemplateThumbnail::usableSize() const
{
    return RVProductTypeConfigRegistry::instance()->usablePrintSize(productType(), pageType(), -1);
}

QPointF RVBackgroundJobTemplateThumbnail::topLeftBleedOffset() const
{
    const RVPageSizeKey key(RVPageContext(pageType(), PAGE_ALIGNMENT_LEFT), -1);
    return RVProductTypeConfigRegistry::instance()->sizeSpec(productType(), key).bleedMargins().topLeft();
}

QImage RVBackgroundJobTemplateThumbnail::backgroundImage(const QSize &theSize) const
{
    // Asking for a square lets the image's own proportions decide the other side: a picture of 400
    // by 100 asks for 400 by 400 and leaves the cropping or stretching to the caller.
    const int side = qMax(theSize.width(), theSize.height());
    return getTemplate()->largeImage(QSize(side, side));
}

QImage RVBackgroundJobTemplateThumbnail::unconfiguredProductPicture() const
{
    // The set is shared by all jobs, which may run on different threads, so both the lookup and
    // the insert happen under the lock. The lock's scope ends before the message is logged.
    static std::mutex theMutex;
    static QSet<int> theReported;
    const int type = int(productType().type());
    bool first = false;
    {
        const std::lock_guard<std::mutex> lock(theMutex);
        first = !theReported.contains(type);
        theReported.insert(type);
    }
    if (first)
        qCWarning(rvTemplatesLog) << "no usable page size for the thumbnails of product type" << type;
    return paintNotFoundWarning(getTemplate()->thumbnailPath().filePath(), myKey.maxRenderingSize());
}
