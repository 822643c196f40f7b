#pragma once

#include "imageloader/formats/RVMediaFormat.h"
#include "rvimageloader_export.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSharedDataPointer>
#include <QSize>

class QPainter;
class RVDrawableImpl;

/*
 * The picture that loaders hand out and savers take: raster pixels or an SVG document,
 * implicitly shared and never changed after construction, so handles may travel between
 * threads. Two drawables are equal only when they share one content object (or both are
 * null), never by comparing pixels. Scaling vector content refits its coordinates and
 * renders nothing.
 */
class RVIMAGELOADER_EXPORT RVDrawable
{
public:
    /// A null raster drawable.
    RVDrawable();
    explicit RVDrawable(const QImage &theImage);
    /// Null when the renderer finds the document invalid.
    explicit RVDrawable(const QByteArray &theSvg);
    /// Adopts theImpl.
    explicit RVDrawable(RVDrawableImpl *theImpl);
    /// Gives theOther its own content first (when it shared it), then shares that; a null
    /// pointer gives a null raster drawable.
    explicit RVDrawable(RVDrawable *theOther);
    RVDrawable(const RVDrawable &theOther);
    RVDrawable &operator=(const RVDrawable &theOther);
    virtual ~RVDrawable();

    bool isNull() const;
    bool isVector() const;
    bool isBitmap() const { return !isVector(); }
    bool hasAlphaChannel() const;
    /// The memory the content takes: pixel bytes or SVG bytes.
    int numBytes() const;

    QRectF rectF() const;
    QSizeF sizeF() const { return rectF().size(); }
    qreal widthF() const { return rectF().width(); }
    qreal heightF() const { return rectF().height(); }
    /// The rounded size of rectF().
    QSize size() const;
    /// theSize rounded; a side that is negative, not a number or beyond int is -1.
    static QSize roundedSize(const QSizeF &theSize);
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    QImage image() const;
    QPixmap pixmap() const;
    QByteArray svg() const;

    /// Fitted into theSize, keeping the aspect ratio; a raster size with a negative side keeps the pixels.
    RVDrawable scaled(const QSize &theSize) const;

    /// Draws theSource (in rectF() coordinates) into theTarget, whose width is taken as
    /// right - left + 1 and height as bottom - top + 1. False when nothing was drawn.
    bool draw(QPainter *thePainter, const QRectF &theSource, const QRect &theTarget,
              Qt::TransformationMode theMode) const;
    bool draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
              Qt::TransformationMode theMode) const;

    /// svg for vector content, png for raster content with alpha, else jpg.
    RVMediaFormat bestImageFileFormat() const;

    bool operator==(const RVDrawable &theOther) const;
    bool operator!=(const RVDrawable &theOther) const { return !(*this == theOther); }

private:
    QSharedDataPointer<RVDrawableImpl> d;
};
