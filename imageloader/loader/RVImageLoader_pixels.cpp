/*
 * Turns a file's bytes into a picture that fits the requested box, is in sRGB and stands upright.
 * The bytes first fill the metadata cache, because the later steps look up orientation, thumbnail
 * and ICC profile by descriptor alone. The box is then transposed if needed, the thumbnail or a
 * full decode supplies the pixels, the alpha flag is recorded, and the turn comes last. A step
 * that yields nothing hands on a null drawable, which makes the next source take over or ends as
 * the result.
 */
#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "imageloader/color/RVColorProfileConverter.h"
#include "imageloader/loader/RVImageLoader.h"
#include "imageloader/loader/RVImageRotator.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>

// Null, the default, leaves decoding to the registry's decoders. It is atomic because loading may
// run in any thread while a test sets it.
std::atomic<bool (*)(const QByteArray &, int)> RVImageLoader::ourDecodeSeam {nullptr};

namespace {

// The thumbnail shortcut serves requests up to this side.
constexpr int EXIF_THUMBNAIL_SIDE = 160;

} // namespace

RVDrawable RVImageLoader::drawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    if (!hasSupportedMediaFormat(theDescriptor))
        return RVDrawable();
    // An SVG photo is outside XML: a file past the loader's bound is not read at all.
    const QFileInfo file = theDescriptor.fileInfo();
    return drawable(theDescriptor,
                    theDescriptor.mediaFormat() == MEDIA_FORMAT_SVG ? RVXMLLoader::readFile(file)
                                                                    : RVFileHandler::readBinaryFile(file),
                    theSize);
}

RVDrawable RVImageLoader::drawable(const RVMediaDescriptor &theDescriptor, const QByteArray &theData,
                                   const QSize &theSize) const
{
    // This has to come before swapSizeRatio(), which asks for the orientation without the bytes;
    // with the cache filled from theData the file need not be read a second time.
    const QSharedPointer<const RVMetaData> cached = metaData(theDescriptor, theData);
    // The decoders fit the unrotated pixels into the transposed box, so that the turned
    // picture fits the requested one.
    const QSize size = swapSizeRatio(theDescriptor, theSize) ? theSize.transposed() : theSize;
    RVDrawable result;
    if (shouldIUseTheExifThumbnail(size, theDescriptor))
        result = decodeExifThumbnail(theDescriptor, size);
    // Reached when the shortcut does not apply and also when a small JPEG has no thumbnail.
    if (result.isNull())
        result = decodeBigDrawable(theDescriptor, size, theData);
    // Taken before autoRotate(), whose conversion to RGB32 can drop the alpha channel of formats
    // other than ARGB32.
    const bool alpha = result.hasAlphaChannel();
    // A change copies the cached value; most requests find the flag recorded already.
    if (!cached->alphaChannelCached() || cached->hasAlphaChannel() != alpha)
        metaDataCache()->change(theDescriptor.fileInfo(),
                                [alpha](RVMetaData &theMetaData) { theMetaData.setHasAlphaChannel(alpha); });
    if (result.isBitmap())
        result = autoRotate(theDescriptor, result);
    return result;
}

bool RVImageLoader::swapSizeRatio(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    // A negative side gives no box to transpose, and a square one is the same either way.
    if (theSize.width() < 0 || theSize.height() < 0 || theSize.width() == theSize.height())
        return false;
    // autoRotate() leaves TIFF pixels unturned, so their box must stay as requested. The two tests
    // have to agree, or the result would be fitted to the wrong box.
    if (theDescriptor.fileFormatAsByteArray().startsWith("tif"))
        return false;
    // For a box of 800 x 600 and a 4000 x 3000 photo with orientation 6, the decoders get 600 x
    // 800 and deliver 600 x 450; turned, that is 450 x 600 and fits the request.
    return imageIsTiltedByMetadata(theDescriptor);
}

bool RVImageLoader::shouldIUseTheExifThumbnail(const QSize &theSize, const RVMediaDescriptor &theDescriptor) const
{
    // A box of 160 x 120 qualifies, 161 x 120 does not. Both sides have the same limit, so it
    // makes no difference that drawable() passes the box already transposed.
    return (myFlags & UseExifThumbnail) && theSize.width() >= 0 && theSize.width() <= EXIF_THUMBNAIL_SIDE &&
        theSize.height() >= 0 && theSize.height() <= EXIF_THUMBNAIL_SIDE &&
        theDescriptor.mediaFormat() == MEDIA_FORMAT_JPG;
}

RVDrawable RVImageLoader::decodeExifThumbnail(const RVMediaDescriptor &theDescriptor, const QSize &theSize) const
{
    const QImage thumbnail = metaData(theDescriptor)->thumbnail();
    if (thumbnail.isNull())
        return RVDrawable();
    // The aspect ratio is kept, so a 160 x 120 thumbnail in a 100 x 100 box becomes 100 x 75;
    // smaller thumbnails are enlarged.
    return RVDrawable(thumbnail.scaled(theSize, Qt::KeepAspectRatio, Qt::FastTransformation));
}

RVDrawable RVImageLoader::decodeBigDrawable(const RVMediaDescriptor &theDescriptor, const QSize &theSize,
                                            const QByteArray &theData) const
{
    const QByteArray format = graphicsFormat(theDescriptor);
    RVDrawable result = tryAllDecoders(theData, format, theSize, theDescriptor.variantIndex());
    if (result.isNull()) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral(" could not decode \"%1\"").arg(theDescriptor.absoluteFilePath());
        RVColorProfileConverter *converter = RVColorProfileConverter::instance();
        if (converter->isCacheAllowed()) {
            // The colour lookup table is the one large block to give back before giving up.
            // The retry asks for the same stereo view.
            converter->disableCaching();
            result = tryAllDecoders(theData, format, theSize, theDescriptor.variantIndex());
            // If the retry fails as well, the table was not the obstacle and caching is allowed
            // again. After a successful retry it stays off.
            if (result.isNull())
                converter->allowCaching();
        }
    }
    // convertColorProfile() looks the profile up by descriptor only. This makes sure the entry
    // comes from the bytes at hand, also when this method is called by itself.
    metaData(theDescriptor, theData);
    return convertColorProfile(theDescriptor, result);
}

RVDrawable RVImageLoader::tryAllDecoders(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                                         int theVariant) const
{
    // Asked once per call, ahead of the loop, so a refusal skips all decoders of the format; the
    // retry in decodeBigDrawable() asks again.
    if (bool (*seam)(const QByteArray &, int) = ourDecodeSeam.load()) {
        if (!seam(theFormat, theVariant))
            return RVDrawable();
    }
    for (const RVBitmapDecoder *decoder : decoders(RVMediaFormat(theFormat))) {
        const RVDrawable result = decoder->decodeDrawable(theData, theFormat, theSize, theVariant);
        if (!result.isNull())
            return result;
    }
    return RVDrawable();
}

RVDrawable RVImageLoader::convertColorProfile(const RVMediaDescriptor &theDescriptor,
                                              const RVDrawable &theDrawable) const
{
    // Vector drawables have no pixels to convert, and a null one passes through so that the caller
    // sees the failure.
    if (theDrawable.isNull() || theDrawable.isVector())
        return theDrawable;
    const QSharedPointer<const RVMetaData> cached = metaData(theDescriptor);
    if (!cached->hasIccData())
        return theDrawable;
    bool converted = false;
    const QImage image =
        RVColorProfileConverter::instance()->convert(theDrawable.image(), cached->iccData(), &converted);
    // When the converter reports no conversion, the decoded pixels are kept rather than losing the
    // picture.
    return converted ? RVDrawable(image) : theDrawable;
}

RVDrawable RVImageLoader::autoRotate(const RVMediaDescriptor &theDescriptor, const RVDrawable &theDrawable) const
{
    if (theDescriptor.mediaFormat() == MEDIA_FORMAT_TIFF)
        return theDrawable;
    return RVDrawable(RVImageRotator::rotate(theDrawable.image(), imageOrientation(theDescriptor)));
}
