/*
 * Decodes WebP data with libwebp and fits the result to a requested size. createWebPImage() does
 * the work: it reads the header, checks the dimensions, allocates the QImage and lets the library
 * write into it. Asking for a size takes the same path, so it costs a full decode. The device form
 * reads everything and closes the device before decoding, and the file form goes through the
 * device form.
 */
#include "imageloader/decoders/RVBitmapDecoderWebp.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>
#include <QFile>

#include <webp/decode.h>

RVBitmapDecoderWebp::RVBitmapDecoderWebp() = default;

RVBitmapDecoderWebp::~RVBitmapDecoderWebp() = default;

RVMediaFormatList RVBitmapDecoderWebp::readableImageFileFormats() const
{
    return RVMediaFormatList(QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_WEBP)});
}

RVMediaFormatList RVBitmapDecoderWebp::writableImageFileFormats() const
{
    // Matches the save() overloads, which refuse everything.
    return RVMediaFormatList();
}

QImage RVBitmapDecoderWebp::createWebPImage(const QByteArray &theData)
{
    WebPDecoderConfig config;
    // Fills the structure with defaults and fails when the library does not fit the headers
    // compiled against. It must come first, as it would overwrite anything set earlier.
    if (!WebPInitDecoderConfig(&config)) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderWebp: Library version mismatch!");
        return QImage();
    }
    const auto *data = reinterpret_cast<const uint8_t *>(theData.constData());
    const size_t length = size_t(theData.size());
    // Reads only the header and fills config.input, so the dimensions are known before any pixel
    // memory is requested.
    if (WebPGetFeatures(data, length, &config.input) != VP8_STATUS_OK) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderWebp: Cannot get features!");
        return QImage();
    }
    const bool alpha = config.input.has_alpha;
    QImage image;
    // The pixel format here and the colorspace below must change together: ARGB32 and BGRA take 4
    // bytes a pixel, RGB888 and RGB take 3.
    if (isWithinPixelBudget(config.input.width, config.input.height))
        image = QImage(config.input.width, config.input.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB888);
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderWebp: no image of %dx%d pixels", config.input.width,
                  config.input.height);
        return QImage();
    }

    // BGRA is the byte order of a 32-bit Qt pixel in memory on this little-endian target.
    config.output.colorspace = alpha ? MODE_BGRA : MODE_RGB;
    // Makes libwebp write into the buffer given below instead of allocating its own. The QImage
    // keeps ownership, so WebPFreeDecBuffer() does not release these pixels.
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    // QImage pads each line to a multiple of 4 bytes, so the stride is not simply width times
    // pixel size: an RGB888 image 5 pixels wide has 15 bytes of pixels but a stride of 16.
    config.output.u.RGBA.stride = image.bytesPerLine();
    config.output.u.RGBA.size = size_t(image.sizeInBytes());
    config.options.no_fancy_upsampling = 0;
    config.options.use_threads = 1;
    const VP8StatusCode status = WebPDecode(data, length, &config);
    // Called before the status is tested, so success and failure both release what the library
    // holds.
    WebPFreeDecBuffer(&config.output);
    // A failed decode may have filled part of the image, so it is dropped and not returned.
    if (status != VP8_STATUS_OK) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderWebp: Decode failed!");
        return QImage();
    }
    return image;
}

QImage RVBitmapDecoderWebp::decode(const QByteArray &theData, const QByteArray &, const QSize &theSize, int) const
{
    const QImage image = createWebPImage(theData);
    // A failed decode leaves here too, so fitted() is never given a null image.
    if (image.isNull() || theSize.width() < 0 || theSize.height() < 0)
        return image;
    return fitted(image, theSize, "RVBitmapDecoderWebp::decode");
}

bool RVBitmapDecoderWebp::save(const QFileInfo &, const RVDrawable &) const
{
    return false;
}

bool RVBitmapDecoderWebp::save(QBuffer *, const RVMediaFormat &, const QImage &) const
{
    return false;
}

bool RVBitmapDecoderWebp::save(QBuffer *, const RVMediaFormat &, const RVDrawable &) const
{
    return false;
}

QSize RVBitmapDecoderWebp::size(QIODevice *theDevice, const QByteArray &theFormat) const
{
    if (!openForReading(theDevice, "RVBitmapDecoderWebp::size"))
        return QSize(-1, -1);
    const QByteArray data = theDevice->readAll();
    theDevice->close();
    return size(data, theFormat);
}

QSize RVBitmapDecoderWebp::size(const QByteArray &theData, const QByteArray &) const
{
    // An image refused for its pixel count therefore reports (0, 0) and not the dimensions in its
    // header.
    return createWebPImage(theData).size();
}

QSize RVBitmapDecoderWebp::size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const
{
    QFile file(theFileInfo.absoluteFilePath());
    return size(&file, theFormat);
}

QString RVBitmapDecoderWebp::name() const
{
    return QStringLiteral("Webp");
}
