#pragma once

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "imageloader/stereo/TK_3D2anaglyph.h"
#include "rvimageloader_export.h"

/*
 * Stereo images (MPO and JPS) shown as red-cyan anaglyphs in RGB888, or one of their
 * views, by the medium's variant: 0 the anaglyph, 1 the anaglyph with the halves of the
 * first picture exchanged, 2 the left half of the first picture, 3 its right half, any
 * other value as 0. The first picture is what the Qt decoder reads of the whole file: the
 * side-by-side picture of a JPS, the first view of an MPO. Reads only; every save fails.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoderAnaglyph : public RVBitmapDecoder
{
public:
    /// Larger devices are refused by size() before they are read.
    static constexpr qint64 ourMaximumDeviceSize = 0x2800000;

    RVBitmapDecoderAnaglyph();
    ~RVBitmapDecoderAnaglyph() override;

    /// mpo, then jps.
    RVMediaFormatList readableImageFileFormats() const override;
    /// Empty.
    RVMediaFormatList writableImageFileFormats() const override;
    /// By theVariant; fitted into theSize unless a side of it is negative. theFormat "jps"
    /// selects the JPS conversion, any other the MPO conversion.
    QImage decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                  int theVariant) const override;
    using RVBitmapDecoder::save;
    /// False: no stereo format is written.
    bool save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const QImage &theImage) const override;
    bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const override;
    /// The size of the variant-0 anaglyph, learnt by a full conversion; (0, 0) when that
    /// fails. (-1, -1) for a device that cannot be opened or holds more than
    /// ourMaximumDeviceSize bytes.
    QSize size(QIODevice *theDevice, const QByteArray &theFormat) const override;
    QSize size(const QByteArray &theData, const QByteArray &theFormat) const override;
    QSize size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const override;
    QString name() const override;

private:
    static TreskoNS::tk_3DFileType treskoFileType(const QByteArray &theFormat);
    static QImage createAnaglyphImage(const QByteArray &theData, TreskoNS::tk_3DFileType theType);
    static QImage copyAnaglyph2Image(const unsigned char *theBuffer, unsigned int theWidth, unsigned int theHeight);
    /// The first picture with its halves exchanged, as a JPEG in theResult.
    static bool swapSides(QByteArray *theResult, const QByteArray &theData);
    /// The left (2) or right (3) half of the first picture.
    static QImage extractSingleImage(const QByteArray &theData, int theVariant);
    /// The first picture at full size in RGB888; null when it cannot be read.
    static QImage firstPicture(const QByteArray &theData);
};
