#include "imageloader/video/RVVideoLoader.h"

#include "imageloader/video/RVVideoDecoder.h"
#include "imageloader/video/RVVideoDecoderRegistry.h"

RVVideoLoader *RVVideoLoader::instance()
{
    // Never deleted, like the image loader.
    static RVVideoLoader *const loader = new RVVideoLoader;
    return loader;
}

RVMediaFormatList RVVideoLoader::writableMediaFormats() const
{
    return supportedMediaFormats();
}

RVMediaFormatList RVVideoLoader::supportedMediaFormats() const
{
    return RVVideoDecoderRegistry::instance().supportedMediaFormats();
}

bool RVVideoLoader::supportsMediaFormat(RVMediaFormat theFormat) const
{
    return supportedMediaFormats().contains(theFormat);
}

RVDrawable RVVideoLoader::drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    return RVVideoDecoderRegistry::instance().decodeDrawable(theDescriptor, theSize);
}

RVDrawable RVVideoLoader::drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize, bool *theDecoded) const
{
    return RVVideoDecoderRegistry::instance().decodeDrawable(theDescriptor, theSize, theDecoded);
}

QSize RVVideoLoader::unrotatedSize(const RVMediaDescriptor &theDescriptor) const
{
    return RVVideoDecoderRegistry::instance().size(theDescriptor);
}

QDateTime RVVideoLoader::recordingDate(const RVMediaDescriptor &theDescriptor) const
{
    return RVVideoDecoder::fileTime(theDescriptor.fileInfo());
}

bool RVVideoLoader::save(QBuffer *, const RVMediaFormat &, const RVDrawable &, const RVMetaData &) const
{
    return false;
}

bool RVVideoLoader::save(QBuffer *, const RVMediaFormat &, const RVDrawable &) const
{
    return false;
}

bool RVVideoLoader::save(const RVMediaDescriptor &, const RVDrawable &) const
{
    return false;
}

bool RVVideoLoader::save(const RVMediaDescriptor &, const RVMetaData &) const
{
    return false;
}

bool RVVideoLoader::save(const RVMediaDescriptor &, const RVDrawable &, const RVMetaData &) const
{
    return false;
}

int RVVideoLoader::defaultFrame(const RVMediaDescriptor &theDescriptor) const
{
    return RVVideoDecoderRegistry::instance().defaultFrame(theDescriptor);
}

int RVVideoLoader::durationInMS(const RVMediaDescriptor &theDescriptor) const
{
    return RVVideoDecoderRegistry::instance().durationInMS(theDescriptor);
}

int RVVideoLoader::framesPerSecond(const RVMediaDescriptor &theDescriptor) const
{
    return RVVideoDecoderRegistry::instance().framesPerSecond(theDescriptor);
}
