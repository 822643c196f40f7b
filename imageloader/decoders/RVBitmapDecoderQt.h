#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "rvimageloader_export.h"

/*
 * Every format that Qt's image plug-ins read (less pbm, ppm and the SVG formats, which
 * have decoders of their own), written in the same formats. JPEG is read scaled while
 * decoding (libjpeg's DCT scaling), so a small picture of a large photo never holds the
 * full pixels. Qt's EXIF auto-transform stays off: the loader turns the pixels itself.
 *
 * Headers are believed only within the pixel budget: a larger image is refused before
 * anything is allocated, unless a scaled JPEG read brings it under the budget.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoderQt : public RVBitmapDecoder
{
public:
    RVBitmapDecoderQt();
    ~RVBitmapDecoderQt() override;

    /// Qt's readable formats as they were when first asked for: jpg and jpeg are one
    /// format, and names outside the format table become format 0 (once, with a warning).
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
    /// The header's size where the plug-in tells it, else the size of the whole image read
    /// ((0, 0) when that fails); (-1, -1) when the device cannot be opened. Closes the device.
    QSize size(QIODevice *theDevice, const QByteArray &theFormat) const override;
    QSize size(const QByteArray &theData, const QByteArray &theFormat) const override;
    QSize size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const override;
    QString name() const override;
};
