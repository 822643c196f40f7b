/*
 * Keeps an SVG document as bytes plus a parsed renderer, and maps between the content rectangle
 * and the document's view box when painting. Cloning and scaling pass on the same renderer and
 * change at most the rectangle. Both draw() and image() end in render(), which converts the source
 * part to view box units and holds the shared mutex while the renderer paints.
 */
#include "imageloader/drawables/RVDrawableInterfaceQSvgRenderer.h"

#include "imageloader/decoders/RVBitmapDecoder.h"
#include "imageloader/drawables/RVDrawable.h"
#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>
#include <QPainter>

namespace {

// False for zero, negative and NaN alike.
bool isPositive(qreal theValue)
{
    return theValue > 0;
}

} // namespace

// myRect is read from the renderer, so myRenderer must stay declared before myRect in the class:
// members are initialised in declaration order.
RVDrawableInterfaceQSvgRenderer::RVDrawableInterfaceQSvgRenderer(const QByteArray &theSvg)
    : myData(theSvg)
    , myRenderer(std::make_shared<Renderer>(theSvg))
    , myRect(QPointF(0, 0), myRenderer->renderer.viewBoxF().size())
{
}

RVDrawableInterfaceQSvgRenderer::RVDrawableInterfaceQSvgRenderer(const QByteArray &theSvg,
                                                                 const std::shared_ptr<Renderer> &theRenderer,
                                                                 const QRectF &theRect)
    : myData(theSvg)
    , myRenderer(theRenderer)
    , myRect(theRect)
{
}

RVDrawableInterfaceQSvgRenderer::~RVDrawableInterfaceQSvgRenderer() = default;

RVDrawableInterface *RVDrawableInterfaceQSvgRenderer::clone() const
{
    return new RVDrawableInterfaceQSvgRenderer(myData, myRenderer, myRect);
}

RVDrawableInterface *RVDrawableInterfaceQSvgRenderer::scaled(const QSize &theSize) const
{
    // For a 200 x 100 rectangle and theSize 50 x 50, fitted is 50 x 25 and both factors are 0.25;
    // the position is scaled along with the size.
    const QSizeF fitted = myRect.size().scaled(QSizeF(theSize), Qt::KeepAspectRatio);
    const qreal kx = fitted.width() / myRect.width();
    const qreal ky = fitted.height() / myRect.height();
    return new RVDrawableInterfaceQSvgRenderer(
        myData, myRenderer, QRectF(myRect.x() * kx, myRect.y() * ky, fitted.width(), fitted.height()));
}

QImage RVDrawableInterfaceQSvgRenderer::image() const
{
    if (isNull())
        return QImage();
    const QSize size = RVDrawable::roundedSize(myRect.size());
    QImage image;
    // The budget is checked before the image is allocated; a refused size and a failed allocation
    // both leave the image null and share the warning below.
    if (RVBitmapDecoder::isWithinPixelBudget(size))
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qCWarning(rvImageLoaderLog).noquote()
            << QStringLiteral("RVDrawableInterfaceQSvgRenderer::image kein Bild von %1x%2 Pixeln")
                   .arg(size.width())
                   .arg(size.height());
        return image;
    }
    // A new QImage has uninitialised pixels, and the renderer paints only where the document has
    // shapes.
    image.fill(0);
    QPainter painter(&image);
    render(&painter, myRect, QRectF(image.rect()));
    return image;
}

QByteArray RVDrawableInterfaceQSvgRenderer::svg() const
{
    return myData;
}

bool RVDrawableInterfaceQSvgRenderer::draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
                                           Qt::TransformationMode)
{
    return render(thePainter, theSource, theTarget);
}

bool RVDrawableInterfaceQSvgRenderer::render(QPainter *thePainter, const QRectF &theSource,
                                             const QRectF &theTarget) const
{
    // Every length below is divided by; zero or NaN would hand infinities to the renderer.
    if (isNull() || !isPositive(myRect.width()) || !isPositive(myRect.height()))
        return false;
    // With view box (10, 10, 100, 50) and rectangle (0, 0, 200, 100), kx and ky are 0.5. The
    // source (100, 0, 100, 100) then becomes (60, 10, 50, 50) in view box units.
    const QRectF box = myRenderer->renderer.viewBoxF();
    const qreal kx = box.width() / myRect.width();
    const qreal ky = box.height() / myRect.height();
    const qreal sx = box.x() + kx * theSource.x();
    const qreal sy = box.y() + ky * theSource.y();
    const qreal sw = kx * theSource.width();
    const qreal sh = ky * theSource.height();
    if (!isPositive(sw) || !isPositive(sh))
        return false;
    // The renderer fits the whole view box into the bounds, so they are the view box at
    // the target's scale, placed so that the source's corner meets the target's.
    const qreal scaleX = theTarget.width() / sw;
    const qreal scaleY = theTarget.height() / sh;
    // Continuing with the target (0, 0, 300, 300), both scales are 6 and the bounds are (-300, 0,
    // 600, 300), so the right half of the document covers the target.
    const QRectF bounds(theTarget.x() - (sx - box.x()) * scaleX, theTarget.y() - (sy - box.y()) * scaleY,
                        box.width() * scaleX, box.height() * scaleY);
    thePainter->save();
    // The bounds can reach far beyond the target when only a part is drawn, so the clip cuts off
    // the rest; restore() brings the caller's clip back.
    thePainter->setClipRect(theTarget, Qt::ReplaceClip);
    {
        // Clones and scaled copies hold the same renderer, so the lock has to live beside it and
        // not in each content object.
        std::lock_guard<std::mutex> lock(myRenderer->mutex);
        myRenderer->renderer.render(thePainter, bounds);
    }
    thePainter->restore();
    return true;
}

QRectF RVDrawableInterfaceQSvgRenderer::rectF() const
{
    return myRect;
}

bool RVDrawableInterfaceQSvgRenderer::isNull() const
{
    // A view box of 6E20 units has no size in pixels.
    return !myRenderer->renderer.isValid() ||
        !RVDrawable::roundedSize(myRenderer->renderer.viewBoxF().size()).isValid();
}

bool RVDrawableInterfaceQSvgRenderer::isVector() const
{
    return true;
}

bool RVDrawableInterfaceQSvgRenderer::hasAlphaChannel() const
{
    return true;
}

int RVDrawableInterfaceQSvgRenderer::numBytes() const
{
    // Counts the SVG bytes only, so the result does not grow when the content is scaled up.
    return myData.size();
}
