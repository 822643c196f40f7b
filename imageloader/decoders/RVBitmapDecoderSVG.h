#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "rvimageloader_export.h"

#include <mutex>

/*
 * SVG documents (also gzip-compressed ones, svgz) read and written through QtSvg; the one
 * decoder that hands out vector drawables. The documents come from outside, so they pass
 * the XML loader's guard first, which refuses entity floods, deep nesting and more than
 * RVXMLLoader::ourMaximumSVGElements elements (counted while an svgz inflates) with a
 * warning before QtSvg parses anything; so is a document with an <image> that
 * RVSVGImageReference refuses (QtSvg reads any other from its path). theFormat and
 * theVariant are not used.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoderSVG : public RVBitmapDecoder
{
public:
    RVBitmapDecoderSVG();
    ~RVBitmapDecoderSVG() override;

    /// svg (which stands for svgz as well).
    RVMediaFormatList readableImageFileFormats() const override;
    /// svg.
    RVMediaFormatList writableImageFileFormats() const override;
    /// Rendered into ARGB32 on transparent, the document fitted into theSize; at its
    /// default size when a side of theSize is negative.
    QImage decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                  int theVariant) const override;
    /// A vector drawable fitted into theSize, unscaled when a side of theSize is negative.
    RVDrawable decodeDrawable(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                              int theVariant) const override;
    using RVBitmapDecoder::save;
    /// The drawable's SVG form, written whole or not at all.
    bool save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const override;
    /// A document holding the image, titled "converted QImage of RVBitmapDecoderSVG"; false
    /// when the buffer takes it not whole.
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const QImage &theImage) const override;
    /// The drawable's SVG form; false when the buffer takes it not whole.
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    /// The document's default size; (-1, -1) when it cannot be read. The device stays open.
    QSize size(QIODevice *theDevice, const QByteArray &theFormat) const override;
    QSize size(const QByteArray &theData, const QByteArray &theFormat) const override;
    QSize size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const override;
    QString name() const override;

private:
    /// Serialises every QSvgRenderer that decode() and size() build.
    static std::mutex myMutex;
};
