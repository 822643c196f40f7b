#include "imageloader/decoders/RVBitmapDecoderSVG.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "imageloader/drawables/RVDrawableInterfaceQImage.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QBuffer>
#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

#include <zlib.h>

std::mutex RVBitmapDecoderSVG::myMutex;

namespace {

// svgz: the document inflated, or a null array when the stream is damaged or would grow
// beyond the size that the XML loader accepts for any document.
QByteArray inflated(const QByteArray &theData)
{
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(theData.constData()));
    stream.avail_in = uInt(theData.size());
    QByteArray document;
    char chunk[16384];
    int status = Z_OK;
    while (status == Z_OK && document.size() <= RVXMLLoader::ourMaximumFileSize) {
        stream.next_out = reinterpret_cast<Bytef *>(chunk);
        stream.avail_out = sizeof(chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_OK || status == Z_STREAM_END)
            document.append(chunk, int(sizeof(chunk) - stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || document.size() > RVXMLLoader::ourMaximumFileSize)
        return QByteArray();
    return document;
}

// The document that QtSvg may parse, or a null array, with a warning, when it is refused.
QByteArray guardedDocument(const QByteArray &theData, const QString &theCaller)
{
    QByteArray document = theData;
    if (theData.startsWith("\x1f\x8b")) {
        document = inflated(theData);
        if (document.isNull()) {
            qCWarning(rvImageLoaderLog).noquote() << theCaller + QStringLiteral(" svgz-Daten defekt oder zu gross");
            return QByteArray();
        }
    }
    if (!RVXMLLoader::parse(document, theCaller, nullptr))
        return QByteArray();
    return document;
}

bool writeInto(QBuffer *theBuffer, const QByteArray &theBytes)
{
    if (!theBuffer->isOpen() && !theBuffer->open(QIODevice::WriteOnly))
        return false;
    return theBuffer->write(theBytes) == theBytes.size();
}

} // namespace

RVBitmapDecoderSVG::RVBitmapDecoderSVG() = default;

RVBitmapDecoderSVG::~RVBitmapDecoderSVG() = default;

RVMediaFormatList RVBitmapDecoderSVG::readableImageFileFormats() const
{
    return RVMediaFormatList(QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_SVG)});
}

RVMediaFormatList RVBitmapDecoderSVG::writableImageFileFormats() const
{
    return readableImageFileFormats();
}

QImage RVBitmapDecoderSVG::decode(const QByteArray &theData, const QByteArray &, const QSize &theSize, int) const
{
    const QByteArray document = guardedDocument(theData, QStringLiteral("RVBitmapDecoderSVG::decode"));
    if (document.isNull())
        return QImage();
    std::lock_guard<std::mutex> lock(myMutex);
    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        return QImage();
    const QSize natural = renderer.defaultSize();
    const QSize target =
        theSize.width() < 0 || theSize.height() < 0 ? natural : calculateRealTargetSize(theSize, natural);
    QImage image;
    if (isWithinPixelBudget(target))
        image = QImage(target, QImage::Format_ARGB32);
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("RVBitmapDecoderSVG::decode kein Bild von %1x%2 Pixeln")
                                                     .arg(target.width())
                                                     .arg(target.height());
        return QImage();
    }
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

RVDrawable RVBitmapDecoderSVG::decodeDrawable(const QByteArray &theData, const QByteArray &, const QSize &theSize,
                                              int) const
{
    const QByteArray document = guardedDocument(theData, QStringLiteral("RVBitmapDecoderSVG::decodeDrawable"));
    if (document.isNull())
        return RVDrawable();
    const RVDrawable drawable(document);
    if (theSize.width() >= 0 && theSize.height() >= 0)
        return drawable.scaled(theSize);
    return drawable;
}

bool RVBitmapDecoderSVG::save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const
{
    return RVFileHandler::writeBinaryFile(theFileInfo, theDrawable.svg());
}

bool RVBitmapDecoderSVG::save(QBuffer *theBuffer, const RVMediaFormat &, const QImage &theImage) const
{
    writeInto(
        theBuffer,
        RVDrawableInterfaceQImage::svgDocument(theImage, QStringLiteral("converted QImage of RVBitmapDecoderSVG")));
    return true;
}

bool RVBitmapDecoderSVG::save(QBuffer *theBuffer, const RVMediaFormat &, const RVDrawable &theDrawable) const
{
    writeInto(theBuffer, theDrawable.svg());
    return true;
}

QSize RVBitmapDecoderSVG::size(QIODevice *theDevice, const QByteArray &theFormat) const
{
    if (!openForReading(theDevice, "RVBitmapDecoderSVG::size"))
        return QSize(-1, -1);
    return size(theDevice->readAll(), theFormat);
}

QSize RVBitmapDecoderSVG::size(const QByteArray &theData, const QByteArray &) const
{
    const QByteArray document = guardedDocument(theData, QStringLiteral("RVBitmapDecoderSVG::size"));
    if (document.isNull())
        return QSize(-1, -1);
    std::lock_guard<std::mutex> lock(myMutex);
    const QSvgRenderer renderer(document);
    return renderer.isValid() ? renderer.defaultSize() : QSize(-1, -1);
}

QSize RVBitmapDecoderSVG::size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const
{
    return size(RVFileHandler::readBinaryFile(theFileInfo), theFormat);
}

QString RVBitmapDecoderSVG::name() const
{
    return QStringLiteral("SVG");
}
