/*
 * Fills a thumbnail with the template's image by cutting out its centre in the thumbnail's
 * proportions and scaling that to size; a product without a size gets the not-found picture, an
 * unreadable image a null one.
 */
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailBackground.h"

#include "templates/thumbnails/RVTemplateThumbnailCache.h"

RVBackgroundJobTemplateThumbnailBackground::RVBackgroundJobTemplateThumbnailBackground(
    const RVTemplateThumbnailContext &theKey, RVBackgroundJobPriority thePriority)
    : RVBackgroundJobTemplateThumbnail(theKey, thePriority)
{
}

RVBackgroundJobTemplateThumbnailBackground::~RVBackgroundJobTemplateThumbnailBackground() = default;

QImage RVBackgroundJobTemplateThumbnailBackground::createThumbnail() const
{
    const QSize size = RVTemplateThumbnailCache::calcThumbSizeForBackground(key());
    if (size.isEmpty())
        return unconfiguredProductPicture();
    const QImage source = backgroundImage(size);
    if (source.isNull())
        return QImage();
    return source.copy(calculateCroppingRect(source, size))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRect RVBackgroundJobTemplateThumbnailBackground::calculateCroppingRect(const QImage &theSource, const QSize &theSize)
{
    // fit is theSize grown or shrunk until it touches the source: 100 by 100 in 1000 by 500
    // becomes 500 by 500, with left 250 and top 0.
    const QSize fit = theSize.scaled(theSource.size(), Qt::KeepAspectRatio);
    const int left = (theSource.width() - fit.width()) / 2;
    const int top = (theSource.height() - fit.height()) / 2;
    return QRect(QPoint(left, top), QPoint(theSource.width() - left - 1, theSource.height() - top - 1));
}
