#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "rvimageloader_export.h"

/*
 * WebP images read through libwebp, straight into the pixels of a QImage; writes nothing.
 * Complete, but the registry does not create it: WebP files go to whichever registered
 * decoder lists the format. A header beyond the pixel budget is refused before the image
 * is allocated. theFormat and theVariant are not used.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoderWebp : public RVBitmapDecoder
{
public:
    RVBitmapDecoderWebp();
    ~RVBitmapDecoderWebp() override;

    /// webp.
    RVMediaFormatList readableImageFileFormats() const override;
    /// Empty.
    RVMediaFormatList writableImageFileFormats() const override;
    /// ARGB32 for images with alpha, RGB888 without; fitted into theSize unless a side of
    /// it is negative.
    QImage decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                  int theVariant) const override;
    using RVBitmapDecoder::save;
    /// False: nothing is written.
    bool save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const QImage &theImage) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    /// The size of the whole image decoded, (0, 0) when that fails; (-1, -1) when the
    /// device cannot be opened. Closes the device.
    QSize size(QIODevice *theDevice, const QByteArray &theFormat) const override;
    QSize size(const QByteArray &theData, const QByteArray &theFormat) const override;
    QSize size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const override;
    QString name() const override;

private:
    static QImage createWebPImage(const QByteArray &theData);
};
