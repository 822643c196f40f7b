#pragma once

#include "rvimageloader_export.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

/*
 * The content of a drawable: raster pixels or a vector document. Never changed after
 * construction; scaled copies and clones are new objects that the caller owns.
 */
class RVIMAGELOADER_EXPORT RVDrawableInterface
{
public:
    RVDrawableInterface() = default;
    RVDrawableInterface(const RVDrawableInterface &) = delete;
    RVDrawableInterface &operator=(const RVDrawableInterface &) = delete;
    virtual ~RVDrawableInterface();

    virtual RVDrawableInterface *clone() const = 0;
    /// A new content object fitted into theSize.
    virtual RVDrawableInterface *scaled(const QSize &theSize) const = 0;
    virtual QImage image() const = 0;
    /// An SVG document of the content.
    virtual QByteArray svg() const = 0;
    /// Draws theSource (in rectF() coordinates) into theTarget (in the painter's); false
    /// when nothing could be drawn.
    virtual bool draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
                      Qt::TransformationMode theMode) = 0;
    /// Draws the whole content into theTarget.
    virtual bool draw(QPainter *thePainter, const QRectF &theTarget, Qt::TransformationMode theMode);
    /// The content's own coordinate rectangle.
    virtual QRectF rectF() const = 0;
    virtual bool isNull() const = 0;
    virtual bool isVector() const;
    virtual bool hasAlphaChannel() const = 0;
    virtual int numBytes() const = 0;
};
