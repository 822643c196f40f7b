/*
 * Routes each request to one of two loaders held in a fixed list and returns that loader's answer.
 * Requests that name a medium, file saves included, pick the loader with loaderFor(), by the
 * format of the descriptor. Saves into a buffer have no descriptor, so they pick it with
 * writerFor(), by the target format. The format lists skip this choice and join what both loaders
 * report.
 */
#include "imageloader/loader/RVMediaLoader.h"

#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/video/RVVideoLoader.h"

// C++ runs the initialiser of a local static once, even when several threads make the first call
// together.
RVMediaLoader *RVMediaLoader::instance()
{
    // Never deleted, like the loaders it holds.
    static RVMediaLoader *const loader = new RVMediaLoader;
    return loader;
}

// The order here is the priority: both lookups stop at the first match, so a format that both
// loaders accept goes to the image loader. It also sets the order of the joined format lists.
RVMediaLoader::RVMediaLoader()
    : myLoaders {RVImageLoader::instance(), RVVideoLoader::instance()}
{
}

const RVMediaLoaderAbstract *RVMediaLoader::loaderFor(const RVMediaDescriptor &theDescriptor) const
{
    for (const RVMediaLoaderAbstract *loader : myLoaders) {
        // Goes through hasSupportedMediaFormat() and not supportsMediaFormat(), so a file whose
        // suffix names no format finds no loader, even if a loader accepts format 0.
        if (loader->hasSupportedMediaFormat(theDescriptor))
            return loader;
    }
    return nullptr;
}

const RVMediaLoaderAbstract *RVMediaLoader::writerFor(const RVMediaFormat &theFormat) const
{
    for (const RVMediaLoaderAbstract *loader : myLoaders) {
        // Looks for the exact value in the loader's list of writable formats; format 0 gets no
        // special treatment here.
        if (loader->isSupportedWritableFormat(theFormat))
            return loader;
    }
    return nullptr;
}

RVMediaFormatList RVMediaLoader::writableMediaFormats() const
{
    RVMediaFormatList formats;
    for (const RVMediaLoaderAbstract *loader : myLoaders)
        formats.append(loader->writableMediaFormats());
    return formats;
}

RVMediaFormatList RVMediaLoader::supportedMediaFormats() const
{
    RVMediaFormatList formats;
    for (const RVMediaLoaderAbstract *loader : myLoaders)
        formats.append(loader->supportedMediaFormats());
    return formats;
}

// Takes the format as given, 0 included; the check for a suffix without a format sits in
// hasSupportedMediaFormat().
bool RVMediaLoader::supportsMediaFormat(RVMediaFormat theFormat) const
{
    for (const RVMediaLoaderAbstract *loader : myLoaders) {
        if (loader->supportsMediaFormat(theFormat))
            return true;
    }
    return false;
}

RVDrawable RVMediaLoader::drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader ? loader->drawable(theDescriptor, theSize) : RVDrawable();
}

RVImageOrientation RVMediaLoader::imageOrientation(const RVMediaDescriptor &theDescriptor) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader ? loader->imageOrientation(theDescriptor) : IMAGE_ORIENTATION_NORMAL;
}

QSize RVMediaLoader::size(const RVMediaDescriptor &theDescriptor) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    // QSize(-1, -1) is Qt's invalid size, so isValid() tells an unsupported medium from one of 0 x
    // 0.
    return loader ? loader->size(theDescriptor) : QSize(-1, -1);
}

QSize RVMediaLoader::unrotatedSize(const RVMediaDescriptor &theDescriptor) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader ? loader->unrotatedSize(theDescriptor) : QSize(-1, -1);
}

QDateTime RVMediaLoader::recordingDate(const RVMediaDescriptor &theDescriptor) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader ? loader->recordingDate(theDescriptor) : QDateTime();
}

bool RVMediaLoader::save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable,
                         const RVMetaData &theMetaData) const
{
    const RVMediaLoaderAbstract *loader = writerFor(theFormat);
    // The && keeps a null loader from being called. False therefore means either that no loader
    // writes the format or that the save itself failed.
    return loader && loader->save(theBuffer, theFormat, theDrawable, theMetaData);
}

bool RVMediaLoader::save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const
{
    const RVMediaLoaderAbstract *loader = writerFor(theFormat);
    return loader && loader->save(theBuffer, theFormat, theDrawable);
}

// The loader is chosen by what it reads, not by what it writes; whether the file can be written is
// left to that loader's save().
bool RVMediaLoader::save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader && loader->save(theDescriptor, theDrawable);
}

bool RVMediaLoader::save(const RVMediaDescriptor &theDescriptor, const RVMetaData &theMetaData) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader && loader->save(theDescriptor, theMetaData);
}

bool RVMediaLoader::save(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable,
                         const RVMetaData &theMetaData) const
{
    const RVMediaLoaderAbstract *loader = loaderFor(theDescriptor);
    return loader && loader->save(theDescriptor, theDrawable, theMetaData);
}
