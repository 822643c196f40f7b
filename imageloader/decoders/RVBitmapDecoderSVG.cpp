/*
 * Turns SVG data into pixels, vector drawables or a size, and writes drawables back as SVG text.
 * Data to be read passes guardedDocument() first, and only the document it returns goes on to a
 * renderer or drawable. The device and file forms of size() merely collect bytes for the
 * byte-array form. Rendering and measuring share one lock across all instances, taken after the
 * guard has finished.
 */
#include "imageloader/decoders/RVBitmapDecoderSVG.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileHandler.h"
#include "imageloader/drawables/RVDrawableInterfaceQImage.h"
#include "imageloader/log/RVImageLoaderLog.h"
#include "xml/svg/RVSVGImageReference.h"

#include <QBuffer>
#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

std::mutex RVBitmapDecoderSVG::myMutex;

namespace {

// The document that QtSvg may parse, or a null array, with a warning, when it is refused.
QByteArray guardedDocument(const QByteArray &theData, const QString &theCaller)
{
    // The later checks run on the inflated bytes, and those same bytes are returned, so QtSvg
    // parses exactly what was checked. A null result is tested first and never reaches parse().
    const QByteArray document = RVXMLLoader::inflated(theData, theCaller, RVXMLLoader::ourMaximumSVGElements);
    if (document.isNull() || !RVXMLLoader::parse(document, theCaller, nullptr, RVXMLLoader::ourMaximumSVGElements))
        return QByteArray();
    // The data has no folder of its own: only embedded photos and absolute paths into
    // the design content are drawn.
    return RVSVGImageReference::admitsAll(document, QString(), theCaller) ? document : QByteArray();
}

// A closed buffer is opened here and left open; one already open is written at its current
// position. A buffer open for reading only makes write() return -1, which differs from the size
// and gives false.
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
    // Taken after the guard, so several threads can check documents at once. The renderer is
    // declared after the lock and is therefore destroyed before the mutex is released.
    std::lock_guard<std::mutex> lock(myMutex);
    QSvgRenderer renderer(document);
    if (!renderer.isValid())
        return QImage();
    const QSize natural = renderer.defaultSize();
    // One negative side is enough for the default size: (300, -1) does not mean a width of 300
    // with a free height.
    const QSize target =
        theSize.width() < 0 || theSize.height() < 0 ? natural : calculateRealTargetSize(theSize, natural);
    // The image stays null when the target is over the budget and also when QImage cannot allocate
    // it, so the single test below covers both.
    QImage image;
    if (isWithinPixelBudget(target))
        image = QImage(target, QImage::Format_ARGB32);
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("RVBitmapDecoderSVG::decode kein Bild von %1x%2 Pixeln")
                                                     .arg(target.width())
                                                     .arg(target.height());
        return QImage();
    }
    // A new QImage has uninitialised pixels. Zero is fully transparent in ARGB32; without this,
    // leftover memory would show wherever the document paints nothing.
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting ends before the image is handed out, so no painter is still active on it.
    painter.end();
    return image;
}

RVDrawable RVBitmapDecoderSVG::decodeDrawable(const QByteArray &theData, const QByteArray &, const QSize &theSize,
                                              int) const
{
    const QByteArray document = guardedDocument(theData, QStringLiteral("RVBitmapDecoderSVG::decodeDrawable"));
    if (document.isNull())
        return RVDrawable();
    // The drawable keeps the inflated document, so compressed input is held as plain SVG. No
    // pixels are allocated here, which is why the pixel budget is not consulted.
    const RVDrawable drawable(document);
    if (theSize.width() >= 0 && theSize.height() >= 0)
        return drawable.scaled(theSize);
    return drawable;
}

bool RVBitmapDecoderSVG::save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const
{
    return RVFileHandler::replacePhotoFile(theFileInfo, theDrawable.svg());
}

// The pixels are wrapped in an SVG document and not traced into shapes; the format argument has no
// influence.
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
    // The loader refuses more than its bound: a byte past it is all that need be read.
    return size(RVXMLLoader::readAtMost(theDevice, RVXMLLoader::ourMaximumFileSize + 1), theFormat);
}

QSize RVBitmapDecoderSVG::size(const QByteArray &theData, const QByteArray &) const
{
    const QByteArray document = guardedDocument(theData, QStringLiteral("RVBitmapDecoderSVG::size"));
    if (document.isNull())
        return QSize(-1, -1);
    // The mutex is not recursive. decode() asks its own renderer for the default size; calling
    // this method while holding the lock would block the thread on itself.
    std::lock_guard<std::mutex> lock(myMutex);
    const QSvgRenderer renderer(document);
    return renderer.isValid() ? renderer.defaultSize() : QSize(-1, -1);
}

QSize RVBitmapDecoderSVG::size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const
{
    // A failed read ends here with (-1, -1) and never reaches the guard.
    const QByteArray data = RVXMLLoader::readFile(theFileInfo);
    return data.isNull() ? QSize(-1, -1) : size(data, theFormat);
}

QString RVBitmapDecoderSVG::name() const
{
    return QStringLiteral("SVG");
}
