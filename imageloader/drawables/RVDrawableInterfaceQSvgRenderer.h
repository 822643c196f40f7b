#pragma once

#include "imageloader/drawables/RVDrawableInterface.h"
#include "rvimageloader_export.h"

#include <QSvgRenderer>

#include <memory>
#include <mutex>

/*
 * Vector content: SVG bytes with their renderer. The rectangle starts as (0, 0, view box
 * size); a scaled copy shares the bytes and the renderer and only refits the rectangle, so
 * later draws and image() come out at the new size without parsing or rendering at scaling
 * time. A view box whose size is not finite or beyond int makes the content null.
 */
class RVIMAGELOADER_EXPORT RVDrawableInterfaceQSvgRenderer : public RVDrawableInterface
{
public:
    explicit RVDrawableInterfaceQSvgRenderer(const QByteArray &theSvg);
    ~RVDrawableInterfaceQSvgRenderer() override;

    RVDrawableInterface *clone() const override;
    RVDrawableInterface *scaled(const QSize &theSize) const override;
    /// Rendered at the rectangle's size in premultiplied ARGB32 on transparent; a null image,
    /// with a warning, past the decoders' pixel budget.
    QImage image() const override;
    QByteArray svg() const override;
    using RVDrawableInterface::draw;
    /// Lands the source part of the document exactly on theTarget and paints nothing outside
    /// it; theMode does not apply. False, painting nothing, when the document is invalid or
    /// the source or the content has no area.
    bool draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
              Qt::TransformationMode theMode) override;
    QRectF rectF() const override;
    bool isNull() const override;
    bool isVector() const override;
    bool hasAlphaChannel() const override;
    int numBytes() const override;

private:
    // One parse serves the content and all its copies; copies may render in other threads,
    // and QSvgRenderer::render keeps state of its own while it draws.
    struct Renderer
    {
        explicit Renderer(const QByteArray &theSvg)
            : renderer(theSvg)
        {
        }
        QSvgRenderer renderer;
        std::mutex mutex;
    };

    RVDrawableInterfaceQSvgRenderer(const QByteArray &theSvg, const std::shared_ptr<Renderer> &theRenderer,
                                    const QRectF &theRect);
    bool render(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget) const;

    const QByteArray myData;
    const std::shared_ptr<Renderer> myRenderer;
    QRectF myRect;
};
