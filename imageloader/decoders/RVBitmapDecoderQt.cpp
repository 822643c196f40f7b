#include "imageloader/decoders/RVBitmapDecoderQt.h"

#include "core/files/RVFileHandler.h"
#include "enums/RVMediaFormatEnum.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <limits>
#include <wand/MagickWand.h>

namespace {

// The Qt plug-in formats that photos come in. Every other plug-in stays out: they are rarely
// met and some crash on hostile files (libmng).
const char *const READABLE_FORMATS[] = {"bmp", "gif", "ico",  "jpeg", "jpg", "pgm", "png",
                                        "tga", "tif", "tiff", "webp", "xbm", "xpm"};

const quint32 LARGEST_SIDE = quint32(std::numeric_limits<int>::max());

bool hasNoNegativeSide(const QSize &theSize)
{
    return theSize.width() >= 0 && theSize.height() >= 0;
}

bool isJpeg(const QByteArray &theFormat)
{
    const QByteArray format = theFormat.toLower();
    return format == "jpg" || format == "jpeg";
}

quint32 bigEndian(const QByteArray &theData, int theOffset, int theBytes)
{
    quint32 value = 0;
    for (int i = 0; i < theBytes; ++i)
        value = (value << 8) | quint8(theData.at(theOffset + i));
    return value;
}

quint32 littleEndian(const QByteArray &theData, int theOffset, int theBytes)
{
    quint32 value = 0;
    for (int i = theBytes - 1; i >= 0; --i)
        value = (value << 8) | quint8(theData.at(theOffset + i));
    return value;
}

// libjpeg keeps the coefficients of the whole picture when the file has several scans: a
// progressive file, or one whose first scan leaves components out. Its scaled reads then
// cost the full size, not 1/8 of it.
bool hasSeveralScans(const QByteArray &theJpeg)
{
    int components = 0;
    bool progressive = false;
    int offset = 2;
    while (offset + 4 <= theJpeg.size()) {
        if (quint8(theJpeg.at(offset)) != 0xFF)
            return false;
        const quint8 marker = quint8(theJpeg.at(offset + 1));
        if (marker == 0xFF) {
            ++offset;
            continue;
        }
        const int length = int(bigEndian(theJpeg, offset + 2, 2));
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && offset + 10 <= theJpeg.size()) {
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            components = quint8(theJpeg.at(offset + 9));
        } else if (marker == 0xDA && offset + 5 <= theJpeg.size()) {
            return progressive || quint8(theJpeg.at(offset + 4)) < components;
        }
        offset += 2 + length;
    }
    return progressive;
}

// Whether the file has the bytes its picture needs: every 8 x 8 block of a JPEG takes at
// least one bit. A short file with a large header would otherwise make libjpeg work through
// millions of blocks it invents.
bool holdsItsBlocks(qint64 theBytes, const QSize &theSource)
{
    const qint64 blocks = ((qint64(theSource.width()) + 7) / 8) * ((qint64(theSource.height()) + 7) / 8);
    return theBytes * 8 >= blocks;
}

// The sizes that the PNG pictures inside an icon file claim; an entry's own size says at
// most 256 x 256 whatever its picture holds.
QList<QSize> iconPngSizes(const QByteArray &theIcon)
{
    QList<QSize> sizes;
    if (theIcon.size() < 6)
        return sizes;
    const int count = int(littleEndian(theIcon, 4, 2));
    for (int entry = 0; entry < count && 6 + 16 * (entry + 1) <= theIcon.size(); ++entry) {
        const qint64 offset = littleEndian(theIcon, 6 + 16 * entry + 12, 4);
        if (offset + 24 > theIcon.size() || theIcon.mid(int(offset), 8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
            continue;
        const quint32 width = bigEndian(theIcon, int(offset) + 16, 4);
        const quint32 height = bigEndian(theIcon, int(offset) + 20, 4);
        sizes.append(QSize(int(qMin<quint32>(width, LARGEST_SIDE)), int(qMin<quint32>(height, LARGEST_SIDE))));
    }
    return sizes;
}

// Whether reading theData, whose header says theSource, scaled to theScaled when that is
// valid, stays within the budget. Qt's JPEG plug-in reads with libjpeg's DCT scaling (each
// side shrinks by up to 8 while decoding) where the file has one scan; every other plug-in
// decodes the whole image before scaling it.
bool readFitsTheBudget(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSource,
                       const QSize &theScaled)
{
    if (!RVBitmapDecoder::isWithinPixelBudget(theSource.width(), theSource.height()) && !isJpeg(theFormat))
        return false;
    if (theFormat.toLower() == "ico") {
        for (const QSize &picture : iconPngSizes(theData)) {
            if (!RVBitmapDecoder::isWithinPixelBudget(picture))
                return false;
        }
    }
    if (!isJpeg(theFormat))
        return true;
    if (!holdsItsBlocks(theData.size(), theSource))
        return false;
    if (!theScaled.isValid() || hasSeveralScans(theData))
        return RVBitmapDecoder::isWithinPixelBudget(theSource);
    const qint64 width = qMax<qint64>((qint64(theSource.width()) + 7) / 8, theScaled.width());
    const qint64 height = qMax<qint64>((qint64(theSource.height()) + 7) / 8, theScaled.height());
    return RVBitmapDecoder::isWithinPixelBudget(width, height);
}

// Qt's TGA plug-in reads no run-length-encoded files (image types 9 to 11); ImageMagick does.
bool isRunLengthTarga(const QByteArray &theData, const QByteArray &theFormat)
{
    return theFormat.toLower() == "tga" && theData.size() >= 18 && quint8(theData.at(2)) >= 9 &&
        quint8(theData.at(2)) <= 11;
}

QSize targaSize(const QByteArray &theHeader)
{
    return QSize(int(littleEndian(theHeader, 12, 2)), int(littleEndian(theHeader, 14, 2)));
}

// Every run-length packet takes at least two bytes and repeats a pixel at most 128 times:
// a short file whose header claims millions of pixels would make ImageMagick allocate them.
bool targaHoldsItsPixels(const QByteArray &theData, const QSize &theSource)
{
    return qint64(theSource.width()) * theSource.height() <= qint64(theData.size() - 18) / 2 * 128;
}

QImage runLengthTargaDecoded(const QByteArray &theData, const QSize &theSource)
{
    static const bool ready = [] {
        MagickWandGenesis();
        return true;
    }();
    Q_UNUSED(ready)
    MagickWand *wand = NewMagickWand();
    MagickSetFormat(wand, "TGA");
    QImage image;
    if (MagickReadImageBlob(wand, theData.constData(), size_t(theData.size())) == MagickTrue &&
        MagickGetImageWidth(wand) == size_t(theSource.width()) &&
        MagickGetImageHeight(wand) == size_t(theSource.height()))
        image = QImage(theSource, QImage::Format_ARGB32);
    // "BGRA" bytes are the memory order of Format_ARGB32.
    if (!image.isNull() &&
        MagickExportImagePixels(wand, 0, 0, size_t(image.width()), size_t(image.height()), "BGRA", CharPixel,
                                image.bits()) != MagickTrue)
        image = QImage();
    if (!image.isNull() && MagickGetImageAlphaChannel(wand) != MagickTrue)
        image = image.convertToFormat(QImage::Format_RGB32);
    DestroyMagickWand(wand);
    return image;
}

// The size the header claims; a top-down BMP says its height negative.
QSize headerSize(QImageReader *theReader, const QByteArray &theFormat)
{
    QSize size = theReader->size();
    if (theFormat.toLower() == "bmp" && size.height() < 0 && size.height() > std::numeric_limits<int>::min())
        size.setHeight(-size.height());
    return size;
}

void warnOfReaderError(const QImageReader &theReader)
{
    qCWarning(rvImageLoaderLog).noquote()
        << QStringLiteral("RVBitmapDecoderQt::decode Bild Laden gescheitert ( Fehler im ImageReader ): \"%1\"")
               .arg(theReader.errorString());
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
        const QList<QByteArray> offered = QImageReader::supportedImageFormats();
        QList<QByteArray> names;
        for (const char *name : READABLE_FORMATS) {
            if (offered.contains(name))
                names.append(name);
        }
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
    if (isRunLengthTarga(theData, theFormat))
        return decodeRunLengthTarga(theData, theSize);
    QBuffer buffer;
    buffer.setData(theData);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, theFormat);
    prepare(&reader);
    QSize sourceSize = headerSize(&reader, theFormat);

    const bool fits = hasNoNegativeSide(theSize);
    const bool scales = fits && hasNoNegativeSide(sourceSize) && reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize scaledSize = scales ? calculateRealTargetSize(theSize, sourceSize) : QSize();
    if (!sourceSize.isValid() && !reader.canRead()) {
        warnOfReaderError(reader);
        return QImage();
    }
    // A picture whose size the header does not tell could be of any size.
    if (!sourceSize.isValid() || !readFitsTheBudget(theData, theFormat, sourceSize, scaledSize)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVBitmapDecoderQt::decode Bild Laden abgelehnt ( zu gross ): %1x%2")
                   .arg(sourceSize.width())
                   .arg(sourceSize.height());
        return QImage();
    }

    if (theFormat.toLower().startsWith("tif")) {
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
        warnOfReaderError(reader);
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

QImage RVBitmapDecoderQt::decodeRunLengthTarga(const QByteArray &theData, const QSize &theSize)
{
    const QSize source = targaSize(theData);
    if (!isWithinPixelBudget(source) || !targaHoldsItsPixels(theData, source)) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVBitmapDecoderQt::decode Bild Laden abgelehnt ( zu gross ): %1x%2")
                   .arg(source.width())
                   .arg(source.height());
        return QImage();
    }
    const QImage image = runLengthTargaDecoded(theData, source);
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog) << "RVBitmapDecoderQt::decode Bild Laden gescheitert ( ImageMagick, TGA )";
        return image;
    }
    return hasNoNegativeSide(theSize) ? fitted(image, theSize, "RVBitmapDecoderQt::decode") : image;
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
    if (encoded.isEmpty() || !RVFileHandler::replacePhotoFile(theFileInfo, encoded)) {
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
    const QByteArray start = theDevice->peek(18);
    if (isRunLengthTarga(start, theFormat)) {
        theDevice->close();
        return targaSize(start);
    }
    QImageReader reader(theDevice, theFormat);
    prepare(&reader);
    // Only the header tells: reading the whole picture to learn its size would decode a
    // picture of any size.
    const QSize header = reader.supportsOption(QImageIOHandler::Size) ? headerSize(&reader, theFormat) : QSize();
    theDevice->close();
    return hasNoNegativeSide(header) ? header : QSize(-1, -1);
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
