/*
 * Loads the template's thumbnail file at the size the cache worked out for the key, and paints a
 * white picture with the file's name if the loader returns nothing.
 */
#include "templates/thumbnails/RVBackgroundJobTemplateThumbnailDefault.h"

#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVImageLoader.h"
#include "templates/model/RVTemplate.h"
#include "templates/thumbnails/RVTemplateThumbnailCache.h"

RVBackgroundJobTemplateThumbnailDefault::RVBackgroundJobTemplateThumbnailDefault(
    const RVTemplateThumbnailContext &theKey, RVBackgroundJobPriority thePriority)
    : RVBackgroundJobTemplateThumbnail(theKey, thePriority)
{
}

RVBackgroundJobTemplateThumbnailDefault::~RVBackgroundJobTemplateThumbnailDefault() = default;

QImage RVBackgroundJobTemplateThumbnailDefault::createThumbnail() const
{
    const QSize size = RVTemplateThumbnailCache::calcThumbSizeForDefault(key());
    const RVMediaDescriptor descriptor(getTemplate()->thumbnailPath(), RVVideoFrameDescriptor(), 0);
    // Both outcomes use the same size, so a missing file does not change the space the thumbnail
    // takes up.
    const QImage picture = loader()->bitmap(descriptor, size);
    if (!picture.isNull())
        return picture;
    return paintNotFoundWarning(getTemplate()->thumbnailPath().filePath(), size);
}
