#include "imageloader/decoders/RVBitmapDecoderQt.h"

#include "core/files/RVFileHandler.h"
#include "enums/RVMediaFormatEnum.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

namespace {

bool hasNoNegativeSide(const QSize &theSize)
{
    return theSize.width() >= 0 && theSize.height() >= 0;
}

// Qt's JPEG plug-in, which Qt picks by the format name, reads with libjpeg's DCT scaling:
// each side shrinks by up to 8 while decoding. Every other plug-in decodes the whole image
// before scaling it.
bool scalesWhileDecoding(const QByteArray &theFormat)
{
    const QByteArray format = theFormat.toLower();
    return format == "jpg" || format == "jpeg";
}

// Whether reading theSource, scaled to theScaled when that is valid, stays within the budget.
bool readFitsTheBudget(const QByteArray &theFormat, const QSize &theSource, const QSize &theScaled)
{
    if (!theScaled.isValid() || !scalesWhileDecoding(theFormat))
        return RVBitmapDecoder::isWithinPixelBudget(theSource);
    const qint64 width = qMax<qint64>((qint64(theSource.width()) + 7) / 8, theScaled.width());
    const qint64 height = qMax<qint64>((qint64(theSource.height()) + 7) / 8, theScaled.height());
    return RVBitmapDecoder::isWithinPixelBudget(width, height);
}

void prepare(QImageReader *theReader)
{
    // The loader turns the pixels by the EXIF orientation itself.
    theReader->setAutoTransform(false);
}

} // namespace

RVBitmapDecoderQt::RVBitmapDecoderQt() = default;

RVBitmapDecoderQt::~RVBitmapDecoderQt() = default;

RVMediaFormatList RVBitmapDecoderQt::readableImageFileFormats() const
{
    // Read once: the plug-ins do not change while the process runs, and the names outside
    // the format table warn only once.
    static const RVMediaFormatList formats = [] {
        QList<QByteArray> names = QImageReader::supportedImageFormats();
        for (const char *name : {"pbm", "ppm", "svg", "svgz"})
            names.removeAll(QByteArray(name));
        return RVMediaFormatList(names);
    }();
    return formats;
}

RVMediaFormatList RVBitmapDecoderQt::writableImageFileFormats() const
{
    return readableImageFileFormats();
}

QImage RVBitmapDecoderQt::decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                                 int) const
{
    QBuffer buffer;
    buffer.setData(theData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, theFormat);
    prepare(&reader);
    QSize sourceSize = reader.size();

    const bool fits = hasNoNegativeSide(theSize);
    const bool scales = fits && hasNoNegativeSide(sourceSize) && reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize scaledSize = scales ? calculateRealTargetSize(theSize, sourceSize) : QSize();
    if (sourceSize.isValid() && !readFitsTheBudget(theFormat, sourceSize, scaledSize)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVBitmapDecoderQt::decode Bild Laden abgelehnt ( zu gross ): %1x%2")
                   .arg(sourceSize.width())
                   .arg(sourceSize.height());
        return QImage();
    }

    if (theFormat.toLower().startsWith("tif") && sourceSize.isValid()) {
        // The TIFF plug-in's header size is not trusted; within the budget the image is read
        // once more to learn its real size.
        QImageReader whole(&buffer, theFormat);
        prepare(&whole);
        const QImage image = whole.read();
        buffer.reset();
        if (whole.error() == QImageReader::UnknownError)
            sourceSize = image.size();
    }

    if (scales)
        reader.setScaledSize(calculateRealTargetSize(theSize, sourceSize));
    QImage image = reader.read();
    if (reader.error() != QImageReader::UnknownError) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVBitmapDecoderQt::decode Bild Laden gescheitert ( Fehler im ImageReader ): \"%1\"")
                   .arg(reader.errorString());
        return QImage();
    }
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVBitmapDecoderQt::decode Bild Laden gescheitert ( Bild leer ): \"%1\"")
                   .arg(reader.errorString());
        return image;
    }
    if (fits && (!scales || (image.width() != theSize.width() && image.height() != theSize.height())))
        image = fitted(image, theSize, "RVBitmapDecoderQt::decode");
    return image;
}

bool RVBitmapDecoderQt::save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const
{
    // Encoded in memory first: writing straight onto the path would leave a half-written
    // file, and the viewer saves over the photo it came from.
    const RVMediaFormat format(EnumHelper::decodeMediaFormatEnum(theFileInfo.suffix()));
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (!save(&buffer, format, theDrawable.image()))
        return false;
    if (encoded.isEmpty() || !RVFileHandler::writeBinaryFile(theFileInfo, encoded)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVBitmapDecoderQt::save failed to save %1").arg(theFileInfo.absoluteFilePath());
        return false;
    }
    return true;
}

bool RVBitmapDecoderQt::save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const QImage &theImage) const
{
    const QStringList extensions = theFormat.fileExtensionList();
    if (!readableImageFileFormats().contains(theFormat) || extensions.isEmpty())
        return false;
    QImageWriter writer(theBuffer, extensions.first().toLocal8Bit());
    switch (theFormat.preferredEncoderOptionEnum()) {
    case 1:
        writer.setCompression(theFormat.preferredEncoderCompression());
        break;
    case 2:
        writer.setQuality(theFormat.preferredEncoderQuality());
        break;
    default:
        break;
    }
    return writer.write(theImage);
}

bool RVBitmapDecoderQt::save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const
{
    return save(theBuffer, theFormat, theDrawable.image());
}

QSize RVBitmapDecoderQt::size(QIODevice *theDevice, const QByteArray &theFormat) const
{
    if (!openForReading(theDevice, "RVBitmapDecoderQt::size"))
        return QSize(-1, -1);
    QImageReader reader(theDevice, theFormat);
    prepare(&reader);
    if (reader.supportsOption(QImageIOHandler::Size)) {
        const QSize header = reader.size();
        if (hasNoNegativeSide(header)) {
            theDevice->close();
            return header;
        }
    }
    // A picture that cannot be read has no size (a null image would say 0 x 0).
    const QImage whole = reader.read();
    theDevice->close();
    return whole.isNull() ? QSize(-1, -1) : whole.size();
}

QSize RVBitmapDecoderQt::size(const QByteArray &theData, const QByteArray &theFormat) const
{
    QBuffer buffer;
    buffer.setData(theData);
    return size(&buffer, theFormat);
}

QSize RVBitmapDecoderQt::size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const
{
    QFile file(theFileInfo.absoluteFilePath());
    return size(&file, theFormat);
}

QString RVBitmapDecoderQt::name() const
{
    return QStringLiteral("Qt");
}
