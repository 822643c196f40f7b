#include "imageloader/decoders/RVBitmapDecoderSVG.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "imageloader/decoders/RVBitmapDecoderQt.h"
#include "imageloader/drawables/RVDrawableInterfaceQImage.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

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

// QtSvg spends far more on each element than an XML reader; a document of this many
// already takes about half a second to parse.
const int MAXIMUM_ELEMENTS = 100 * 1000;

// Whether theHref is what QtSvg decodes in place of reading a file: a base64 data URL of a
// photo format whose header stays within the pixel budget. QtSvg decodes it whole.
bool isEmbeddedRasterWithinBudget(const QStringRef &theHref)
{
    const int base64 = theHref.lastIndexOf(QLatin1String("base64,"));
    if (!theHref.startsWith(QLatin1String("data:")) || base64 < 0)
        return false;
    QByteArray raster = QByteArray::fromBase64(theHref.mid(base64 + 7).toLatin1());
    QBuffer buffer(&raster);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    static const RVMediaFormatList photoFormats = RVBitmapDecoderQt().readableImageFileFormats();
    return photoFormats.contains(RVMediaFormat(reader.format())) && RVBitmapDecoder::isWithinPixelBudget(reader.size());
}

// The href of the first <image> that QtSvg would read from elsewhere (a file by its path,
// which may be any photo of the user's or a FIFO that never ends) or decode past the
// budget; null when there is none.
QString refusedImage(const QByteArray &theDocument)
{
    // Names are matched by their local part whatever the prefix: QtSvg reads namespaces, and
    // a prefix that the document never declares must not hide an element here.
    const auto isNamed = [](const QStringRef &theName, const QLatin1String &theLocalName) {
        return theName == theLocalName || theName.endsWith(QLatin1Char(':') + theLocalName);
    };
    QXmlStreamReader reader(theDocument);
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(RVXMLLoader::ourMaximumEntityExpansion);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement ||
            !isNamed(reader.qualifiedName(), QLatin1String("image")))
            continue;
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (isNamed(attribute.qualifiedName(), QLatin1String("href")) &&
                !isEmbeddedRasterWithinBudget(attribute.value()))
                return attribute.value().left(80).toString();
        }
    }
    return QString();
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
    if (!RVXMLLoader::parse(document, theCaller, nullptr, MAXIMUM_ELEMENTS))
        return QByteArray();
    const QString image = refusedImage(document);
    if (!image.isNull()) {
        qCWarning(rvImageLoaderLog).noquote()
            << theCaller + QStringLiteral(" <image> abgelehnt (nur eingebettete Bilder): \"%1\"").arg(image);
        return QByteArray();
    }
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
    return RVFileHandler::replacePhotoFile(theFileInfo, theDrawable.svg());
}

bool RVBitmapDecoderSVG::save(QBuffer *theBuffer, const RVMediaFormat &, const QImage &theImage) const
{
    return writeInto(
        theBuffer,
        RVDrawableInterfaceQImage::svgDocument(theImage, QStringLiteral("converted QImage of RVBitmapDecoderSVG")));
}

bool RVBitmapDecoderSVG::save(QBuffer *theBuffer, const RVMediaFormat &, const RVDrawable &theDrawable) const
{
    return writeInto(theBuffer, theDrawable.svg());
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
