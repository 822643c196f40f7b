#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "rvimageloader_export.h"

/*
 * The photo formats among Qt's image plug-ins (bmp, gif, ico, jpg, pgm, png, tga, tiff,
 * webp, xbm, xpm), written in the same formats. Run-length-encoded TGA files, which Qt's
 * plug-in does not read, are read through ImageMagick. JPEG is read scaled while decoding
 * (libjpeg's DCT scaling), so a small picture of a large photo never holds the full
 * pixels. Qt's EXIF auto-transform stays off: the loader turns the pixels itself.
 *
 * Headers are believed only within the pixel budget: a larger image is refused before
 * anything is allocated, unless a scaled read of a single-scan JPEG brings it under the
 * budget. So are a picture whose header tells no size, an icon whose PNG picture is larger
 * than its entry says, and a JPEG too short for the blocks its header claims.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoderQt : public RVBitmapDecoder
{
public:
    RVBitmapDecoderQt();
    ~RVBitmapDecoderQt() override;

    /// The photo formats that Qt's plug-ins read, as they were when first asked for; jpg and
    /// jpeg are one format.
    RVMediaFormatList readableImageFileFormats() const override;
    /// The readable list.
    RVMediaFormatList writableImageFileFormats() const override;
    /// Fitted into theSize (enlarged as well as reduced) when it has no negative side;
    /// theVariant is not used.
    QImage decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                  int theVariant) const override;
    using RVBitmapDecoder::save;
    /// Encodes in the format of the file's suffix into memory, then replaces the file
    /// whole; a failed write leaves the old file.
    bool save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const override;
    /// jpg at quality 90, png at quality 50, other formats with the writer's defaults;
    /// false for a format that is not readable.
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const QImage &theImage) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    /// The header's size; (-1, -1) when the plug-in does not tell it or the device cannot
    /// be opened. Never decodes the picture. Closes the device.
    QSize size(QIODevice *theDevice, const QByteArray &theFormat) const override;
    QSize size(const QByteArray &theData, const QByteArray &theFormat) const override;
    QSize size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const override;
    QString name() const override;

private:
    /// A run-length-encoded TGA through ImageMagick, fitted into theSize like the others.
    static QImage decodeRunLengthTarga(const QByteArray &theData, const QSize &theSize);
};
