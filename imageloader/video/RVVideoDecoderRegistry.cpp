#include "imageloader/video/RVVideoDecoderRegistry.h"

#include "imageloader/video/RVVideoDecoderFfmpeg.h"

#include <QDir>

RVVideoDecoderRegistry &RVVideoDecoderRegistry::instance()
{
    // Never deleted: loading jobs may still ask for frames while the process ends.
    static RVVideoDecoderRegistry *const registry = new RVVideoDecoderRegistry;
    return *registry;
}

RVVideoDecoderRegistry::RVVideoDecoderRegistry()
{
    init();
}

RVVideoDecoderRegistry::~RVVideoDecoderRegistry()
{
    // One decoder serves every format.
    if (!myDecoders.isEmpty())
        delete myDecoders.first();
}

void RVVideoDecoderRegistry::init()
{
    RVVideoDecoder *ffmpeg = new RVVideoDecoderFfmpeg;
    for (const RVMediaFormat &format : ffmpeg->supportedVideoFileFormats()) {
        myDecoders.insert(format, ffmpeg);
        myFormats.insertOnlyOnce(format);
    }
}

RVVideoDecoder *RVVideoDecoderRegistry::decoder(const RVMediaFormat &theFormat) const
{
    return myDecoders.value(theFormat);
}

RVDrawable RVVideoDecoderRegistry::decodeDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                                  bool *theDecoded) const
{
    if (theDecoded)
        *theDecoded = false;
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found ? found->decodeDrawable(theDescriptor, theSize, theDecoded) : RVDrawable();
}

RVMetaData RVVideoDecoderRegistry::metaData(const RVMediaDescriptor &theDescriptor) const
{
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found ? found->metaData(theDescriptor) : RVMetaData();
}

bool RVVideoDecoderRegistry::isH264Video(const RVMediaDescriptor &theDescriptor) const
{
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found && found->isH264Video(theDescriptor);
}

int RVVideoDecoderRegistry::defaultFrame(const RVMediaDescriptor &theDescriptor) const
{
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found ? found->defaultFrame(theDescriptor) : 0;
}

int RVVideoDecoderRegistry::durationInMS(const RVMediaDescriptor &theDescriptor) const
{
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found ? found->durationInMS(theDescriptor) : 0;
}

int RVVideoDecoderRegistry::framesPerSecond(const RVMediaDescriptor &theDescriptor) const
{
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found ? found->framesPerSecond(theDescriptor) : 0;
}

QSize RVVideoDecoderRegistry::size(const RVMediaDescriptor &theDescriptor) const
{
    const RVVideoDecoder *found = decoder(theDescriptor.mediaFormat());
    return found ? found->size(theDescriptor) : QSize(-1, -1);
}

RVMediaFormatList RVVideoDecoderRegistry::supportedMediaFormats() const
{
    return myFormats;
}

bool RVVideoDecoderRegistry::hasSupportedFileFormat(const QFileInfo &theFileInfo) const
{
    return QDir::match(myFormats.fileExtensionFilters(), theFileInfo.fileName());
}
