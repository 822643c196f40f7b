#pragma once

#include "imageloader/drawables/RVDrawableInterface.h"
#include "rvimageloader_export.h"

/// Raster content: one QImage; its rectangle is (0, 0, width, height).
class RVIMAGELOADER_EXPORT RVDrawableInterfaceQImage : public RVDrawableInterface
{
public:
    explicit RVDrawableInterfaceQImage(const QImage &theImage);
    ~RVDrawableInterfaceQImage() override;

    RVDrawableInterface *clone() const override;
    /// A size with a negative side gives a copy; otherwise the image fitted in smoothly.
    RVDrawableInterface *scaled(const QSize &theSize) const override;
    QImage image() const override;
    QByteArray svg() const override;
    /// An SVG document of theImage's size and view box that holds its pixels, titled theTitle.
    static QByteArray svgDocument(const QImage &theImage, const QString &theTitle);
    using RVDrawableInterface::draw;
    /// Copies only the source part before scaling it, so a small part of a large photo is cheap.
    bool draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
              Qt::TransformationMode theMode) override;
    QRectF rectF() const override;
    bool isNull() const override;
    bool hasAlphaChannel() const override;
    int numBytes() const override;

private:
    const QImage myImage;
};
