/*
 * Turns a stereo file's bytes into an anaglyph or a single view. decode() picks the path by
 * variant: the bytes go straight to the TK_3D2anaglyph converter, or their first picture has its
 * halves exchanged and goes there as a new JPEG, or one half is cut out without the converter. The
 * last two paths start from firstPicture(), which leaves the reading to the Qt decoder. The size()
 * overloads all end in the one for bytes, which runs the converter too. No state is kept between
 * calls.
 */
#include "imageloader/decoders/RVBitmapDecoderAnaglyph.h"

#include "imageloader/decoders/RVBitmapDecoderQt.h"
#include "imageloader/log/RVImageLoaderLog.h"
#include "imageloader/stereo/TK_3D2anaglyphImpl.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>

#include <cstring>
#include <memory>
#include <new>

using namespace TreskoNS;

RVBitmapDecoderAnaglyph::RVBitmapDecoderAnaglyph() = default;

RVBitmapDecoderAnaglyph::~RVBitmapDecoderAnaglyph() = default;

RVMediaFormatList RVBitmapDecoderAnaglyph::readableImageFileFormats() const
{
    return RVMediaFormatList(QList<RVMediaFormat> {RVMediaFormat(MEDIA_FORMAT_MPO), RVMediaFormat(MEDIA_FORMAT_JPS)});
}

RVMediaFormatList RVBitmapDecoderAnaglyph::writableImageFileFormats() const
{
    return RVMediaFormatList();
}

tk_3DFileType RVBitmapDecoderAnaglyph::treskoFileType(const QByteArray &theFormat)
{
    // The comparison is case-sensitive and relies on theFormat being lower case: "JPS" would
    // select the MPO conversion.
    return theFormat == "jps" ? TK_3D_FILETYPE_JPS : TK_3D_FILETYPE_MPO;
}

QImage RVBitmapDecoderAnaglyph::createAnaglyphImage(const QByteArray &theData, tk_3DFileType theType)
{
    if (theData.isEmpty())
        return QImage();
    TK_3D2anaglyph converter(theType, reinterpret_cast<const unsigned char *>(theData.constData()),
                             unsigned(theData.size()));
    // At least one byte, so that a failed analysis still hands over a buffer and reports
    // its own error.
    const std::unique_ptr<unsigned char[]> buffer(
        new (std::nothrow) unsigned char[qMax(1u, converter.GetRequiredBufferLength())]);
    // The nothrow form of new makes this test work: a failed allocation gives null here instead of
    // an exception.
    if (!buffer) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderAnaglyph::createAnaglyphImage kein Speicher fuer %u Bytes",
                  converter.GetRequiredBufferLength());
        return QImage();
    }
    unsigned int width = 0;
    unsigned int height = 0;
    const int result = converter.Convert(buffer.get(), width, height);
    if (result != 0) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderAnaglyph::createAnaglyphImage gescheitert: result = %d", result);
        return QImage();
    }
    return copyAnaglyph2Image(buffer.get(), width, height);
}

QImage RVBitmapDecoderAnaglyph::copyAnaglyph2Image(const unsigned char *theBuffer, unsigned int theWidth,
                                                   unsigned int theHeight)
{
    QImage image(int(theWidth), int(theHeight), QImage::Format_RGB888);
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderAnaglyph::copyAnaglyph2Image kein Bild von %ux%u Pixeln", theWidth,
                  theHeight);
        return image;
    }
    // The converter's rows lie AlignedRow() bytes apart, while QImage aligns its scan lines by its
    // own rule, so the picture is copied row by row and only the pixel bytes are taken. The 64-bit
    // rowBytes also keeps y * rowBytes from wrapping at 32 bits.
    const quint64 rowBytes = TK_3D2anaglyphImpl::AlignedRow(quint64(theWidth) * 3);
    for (unsigned int y = 0; y < theHeight; ++y)
        std::memcpy(image.scanLine(int(y)), theBuffer + y * rowBytes, size_t(theWidth) * 3);
    return image;
}

QImage RVBitmapDecoderAnaglyph::firstPicture(const QByteArray &theData)
{
    // The fixed format makes the Qt decoder treat MPO and JPS alike as JPEG, and the negative size
    // asks for the unscaled picture.
    const QImage picture = RVBitmapDecoderQt().decode(theData, QByteArrayLiteral("JPG"), QSize(-1, -1), 0);
    if (picture.isNull())
        return picture;
    // swapSides() counts on exactly three bytes per pixel, whatever format the reader chose.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull())
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderAnaglyph::firstPicture kein Bild von %dx%d Pixeln", picture.width(),
                  picture.height());
    return rgb;
}

bool RVBitmapDecoderAnaglyph::swapSides(QByteArray *theResult, const QByteArray &theData)
{
    QImage picture = firstPicture(theData);
    if (picture.isNull())
        return false;
    // Bytes in half a row, rounded down to whole pixels: a width of 101 gives 50 pixels or 150
    // bytes, and the odd last column stays where it is.
    const size_t half = size_t(picture.width() / 2) * 3;
    const std::unique_ptr<uchar[]> keep(new uchar[qMax<size_t>(half, 1)]);
    for (int y = 0; y < picture.height(); ++y) {
        uchar *row = picture.scanLine(y);
        // The left half must be saved before the right one overwrites it. The halves never
        // overlap, so memcpy is allowed.
        std::memcpy(keep.get(), row, half);
        std::memcpy(row, row + half, half);
        std::memcpy(row + half, keep.get(), half);
    }
    // The buffer is not opened here, as QImageWriter opens a closed device itself.
    QBuffer buffer(theResult);
    return RVBitmapDecoderQt().save(&buffer, RVMediaFormat(MEDIA_FORMAT_JPG), picture);
}

QImage RVBitmapDecoderAnaglyph::extractSingleImage(const QByteArray &theData, int theVariant)
{
    const QImage picture = firstPicture(theData);
    if (picture.isNull())
        return picture;
    const int half = picture.width() / 2;
    // With a width of 101 the views are columns 0 to 49 and 50 to 99. A picture one pixel wide has
    // a half of 0, which gives a null view and the warning below.
    const QImage view = picture.copy(theVariant == 2 ? 0 : half, 0, half, picture.height());
    if (view.isNull())
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderAnaglyph::extractSingleImage kein Bild von %dx%d Pixeln", half,
                  picture.height());
    return view;
}

QImage RVBitmapDecoderAnaglyph::decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                                       int theVariant) const
{
    QImage image;
    if (theVariant == 1) {
        QByteArray swapped;
        // If the exchange fails, image stays null and is returned as the failure below.
        if (swapSides(&swapped, theData))
            image = createAnaglyphImage(swapped, treskoFileType(theFormat));
    } else if (theVariant == 2 || theVariant == 3) {
        image = extractSingleImage(theData, theVariant);
    } else {
        image = createAnaglyphImage(theData, treskoFileType(theFormat));
    }
    if (image.isNull() || theSize.width() < 0 || theSize.height() < 0)
        return image;
    return fitted(image, theSize, "RVBitmapDecoderAnaglyph::decode");
}

bool RVBitmapDecoderAnaglyph::save(const QFileInfo &, const RVDrawable &) const
{
    // The inherited QImage form for files wraps its image in a drawable and ends here, so it fails
    // as well.
    return false;
}

bool RVBitmapDecoderAnaglyph::save(QBuffer *, const RVMediaFormat &, const QImage &) const
{
    return false;
}

bool RVBitmapDecoderAnaglyph::save(QBuffer *, const RVMediaFormat &, const RVDrawable &) const
{
    return false;
}

QSize RVBitmapDecoderAnaglyph::size(QIODevice *theDevice, const QByteArray &theFormat) const
{
    if (!openForReading(theDevice, "RVBitmapDecoderAnaglyph::size"))
        return QSize(-1, -1);
    const qint64 length = theDevice->size();
    // Checked before read(), so that an oversized file is never loaded into memory.
    if (length > ourMaximumDeviceSize) {
        qCWarning(rvImageLoaderLog, "RVBitmapDecoderAnaglyph::size size of theIODevice too large: %lld", length);
        theDevice->close();
        return QSize(-1, -1);
    }
    const QByteArray data = theDevice->read(length);
    theDevice->close();
    return size(data, theFormat);
}

QSize RVBitmapDecoderAnaglyph::size(const QByteArray &theData, const QByteArray &theFormat) const
{
    return createAnaglyphImage(theData, treskoFileType(theFormat)).size();
}

QSize RVBitmapDecoderAnaglyph::size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const
{
    QFile file(theFileInfo.absoluteFilePath());
    return size(&file, theFormat);
}

QString RVBitmapDecoderAnaglyph::name() const
{
    return QStringLiteral("Anaglyph");
}
