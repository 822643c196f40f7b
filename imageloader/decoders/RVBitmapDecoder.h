#pragma once

#include "core/geometry/RVPixelBudget.h"
#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/formats/RVMediaFormatList.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

class QBuffer;
class QIODevice;

/*
 * The base of every still-image decoder: turns the bytes of a file into pixels or a
 * drawable at a requested size, tells the image size without decoding where it can, and
 * writes drawables back. theFormat is the lower-case file suffix as bytes, theSize the
 * requested size or (-1, -1) for the natural size, theVariant the stereo variant of the
 * medium. Failures give a null image or drawable, false, or (-1, -1) for a size that
 * cannot be told. Decoders keep no state after construction and may be used from any
 * thread. The order of the virtual operations is part of the interface.
 */
class RVIMAGELOADER_EXPORT RVBitmapDecoder
{
public:
    /// The most pixels a decode may hold (RVPixelBudget).
    static constexpr qint64 ourPixelBudget = RVPixelBudget::ourMaximumPixels;

    virtual ~RVBitmapDecoder();

    virtual RVMediaFormatList readableImageFileFormats() const = 0;
    virtual RVMediaFormatList writableImageFileFormats() const = 0;
    virtual QImage decode(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                          int theVariant) const = 0;
    /// decode() as a raster drawable.
    virtual RVDrawable decodeDrawable(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                                      int theVariant) const;
    /// The image as a raster drawable, saved by the drawable form.
    virtual bool save(const QFileInfo &theFileInfo, const QImage &theImage) const;
    virtual bool save(const QFileInfo &theFileInfo, const RVDrawable &theDrawable) const = 0;
    virtual bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const QImage &theImage) const = 0;
    virtual bool save(QBuffer *theBuffer, const RVMediaFormat &theFormat, const RVDrawable &theDrawable) const = 0;
    virtual QSize size(QIODevice *theDevice, const QByteArray &theFormat) const = 0;
    virtual QSize size(const QByteArray &theData, const QByteArray &theFormat) const = 0;
    virtual QSize size(const QFileInfo &theFileInfo, const QByteArray &theFormat) const = 0;
    /// The decoder's name in log lines.
    virtual QString name() const = 0;

    /// theSource fitted into theTarget, up or down, keeping its aspect ratio; a side that
    /// would come out 0 is 1.
    static QSize calculateRealTargetSize(const QSize &theTarget, const QSize &theSource);

    /// True when an image of that many pixels stays within ourPixelBudget; negative sides
    /// never do.
    static bool isWithinPixelBudget(qint64 theWidth, qint64 theHeight)
    {
        return RVPixelBudget::contains(theWidth, theHeight);
    }
    static bool isWithinPixelBudget(const QSize &theSize) { return RVPixelBudget::contains(theSize); }

protected:
    /// Opens theDevice for reading; false, with the warning "<theCaller> could not open
    /// theIODevice" and the device's error, when it cannot.
    static bool openForReading(QIODevice *theDevice, const char *theCaller);
    /// theImage fitted into theSize smoothly, keeping its aspect ratio; a null image, with a
    /// warning naming theCaller, when the scaled image cannot be made.
    static QImage fitted(const QImage &theImage, const QSize &theSize, const char *theCaller);
};
