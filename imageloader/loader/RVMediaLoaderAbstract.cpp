/*
 * Supplies the defaults and the format logic that the loaders share. The format questions end in
 * the virtual lists and in supportsMediaFormat(), so on the dispatching loader they cover stills
 * and video together.
 */
#include "imageloader/loader/RVMediaLoaderAbstract.h"

RVMediaLoaderAbstract::~RVMediaLoaderAbstract() = default;

RVImageOrientation RVMediaLoaderAbstract::imageOrientation(const RVMediaDescriptor &) const
{
    return IMAGE_ORIENTATION_NORMAL;
}

QSize RVMediaLoaderAbstract::size(const RVMediaDescriptor &theDescriptor) const
{
    // Without an orientation of its own, a loader shows the pixels as stored; one that overrides
    // imageOrientation() has to keep size() in step.
    return unrotatedSize(theDescriptor);
}

RVMediaFormat RVMediaLoaderAbstract::mediaFormat(const RVMediaDescriptor &theDescriptor) const
{
    return theDescriptor.mediaFormat();
}

bool RVMediaLoaderAbstract::hasSupportedMediaFormat(const RVMediaDescriptor &theDescriptor) const
{
    // The loaders list format 0 for the Qt formats the table has no name for; a file's suffix
    // that maps to 0 names no format at all.
    const RVMediaFormat format = mediaFormat(theDescriptor);
    return format != MEDIA_FORMAT_NONE && supportsMediaFormat(format);
}

bool RVMediaLoaderAbstract::isSupportedFormat(const RVMediaFormat &theFormat) const
{
    return supportedMediaFormats().contains(theFormat);
}

bool RVMediaLoaderAbstract::isSupportedWritableFormat(const RVMediaFormat &theFormat) const
{
    return writableMediaFormats().contains(theFormat);
}

QImage RVMediaLoaderAbstract::bitmap(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    return drawable(theDescriptor, theSize).image();
}

RVMediaFormatList RVMediaLoaderAbstract::convertableFormats(const RVMediaFormat &theFormat) const
{
    RVMediaFormatList formats;
    // Format 0 stops here, because a loader may list it as writable and would then offer it as a
    // target.
    if (theFormat.isUnknown())
        return formats;
    // A video format is offered even when this loader cannot write it.
    if (isSupportedWritableFormat(theFormat) || theFormat.isVideoFormat())
        formats.append(theFormat);
    if (theFormat.isBitmapFormat()) {
        // A writable bitmap format turns up again in this loop after being appended above;
        // insertOnlyOnce() keeps it single.
        for (const RVMediaFormat &format : writableMediaFormats()) {
            if (format.isBitmapFormat() && format.isAlphaChannelAsGoodAs(theFormat))
                formats.insertOnlyOnce(format);
        }
    }
    formats.sort(theFormat);
    return formats;
}
