/*
 * Forwards a picture's queries, scaling and drawing to a content object, either raster or SVG,
 * held through a shared RVDrawableImpl. The constructors pick the kind of content, and the other
 * methods reach it through d without testing for null, so each handle needs an implementation even
 * when its picture is null. Copies share that implementation, while scaled() wraps new content and
 * leaves this drawable as it was.
 */
#include "imageloader/drawables/RVDrawable.h"

#include "imageloader/drawables/RVDrawableImpl.h"
#include "imageloader/drawables/RVDrawableInterfaceQImage.h"
#include "imageloader/drawables/RVDrawableInterfaceQSvgRenderer.h"

#include <limits>

RVDrawable::RVDrawable()
    : d(new RVDrawableImpl(new RVDrawableInterfaceQImage(QImage())))
{
}

RVDrawable::RVDrawable(const QImage &theImage)
    : d(new RVDrawableImpl(new RVDrawableInterfaceQImage(theImage)))
{
}

RVDrawable::RVDrawable(const QByteArray &theSvg)
    : d(new RVDrawableImpl(new RVDrawableInterfaceQSvgRenderer(theSvg)))
{
}

// theImpl must not be null. The shared pointer counts its users and deletes it with the last one,
// so the caller must not delete it.
RVDrawable::RVDrawable(RVDrawableImpl *theImpl)
    : d(theImpl)
{
}

RVDrawable::RVDrawable(RVDrawable *theOther)
{
    if (theOther) {
        // If A and B share content, building from &A first gives A its own copy; the new drawable
        // then shares with A, while B keeps the old one.
        theOther->d.detach();
        d = theOther->d;
    } else {
        d = new RVDrawableImpl(new RVDrawableInterfaceQImage(QImage()));
    }
}

RVDrawable::RVDrawable(const RVDrawable &theOther) = default;

RVDrawable &RVDrawable::operator=(const RVDrawable &theOther) = default;

RVDrawable::~RVDrawable() = default;

bool RVDrawable::isNull() const
{
    // In const methods d-> does not detach. The same call in a non-const method would copy a
    // shared implementation.
    return d->content()->isNull();
}

bool RVDrawable::isVector() const
{
    return d->content()->isVector();
}

bool RVDrawable::hasAlphaChannel() const
{
    return d->content()->hasAlphaChannel();
}

int RVDrawable::numBytes() const
{
    return d->content()->numBytes();
}

QRectF RVDrawable::rectF() const
{
    return d->content()->rectF();
}

QSize RVDrawable::size() const
{
    return roundedSize(rectF().size());
}

QSize RVDrawable::roundedSize(const QSizeF &theSize)
{
    // A side from outside may be NaN, infinite or beyond int; rounding it would be undefined.
    const auto rounded = [](qreal theSide) {
        // A comparison with NaN is false, so NaN ends as -1 like a negative side. The limit of one
        // below the largest int leaves room for rounding up. For example, 10.5 gives 11 and -0.3
        // gives -1.
        return theSide >= 0 && theSide <= std::numeric_limits<int>::max() - 1 ? qRound(theSide) : -1;
    };
    return QSize(rounded(theSize.width()), rounded(theSize.height()));
}

QImage RVDrawable::image() const
{
    return d->content()->image();
}

QPixmap RVDrawable::pixmap() const
{
    return QPixmap::fromImage(image());
}

QByteArray RVDrawable::svg() const
{
    return d->content()->svg();
}

RVDrawable RVDrawable::scaled(const QSize &theSize) const
{
    return RVDrawable(new RVDrawableImpl(d->content()->scaled(theSize)));
}

bool RVDrawable::draw(QPainter *thePainter, const QRectF &theSource, const QRect &theTarget,
                      Qt::TransformationMode theMode) const
{
    // QRect::right() is left + width - 1, hence the added 1: a rectangle at left 10 with width 5
    // has right 14, and 14 - 10 + 1 is 5 again.
    const QRectF target(theTarget.left(), theTarget.top(), theTarget.right() - theTarget.left() + 1,
                        theTarget.bottom() - theTarget.top() + 1);
    return draw(thePainter, theSource, target, theMode);
}

bool RVDrawable::draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
                      Qt::TransformationMode theMode) const
{
    return d->content()->draw(thePainter, theSource, theTarget, theMode);
}

RVMediaFormat RVDrawable::bestImageFileFormat() const
{
    // Tested before alpha, so vector content is never sent to a pixel format.
    if (isVector())
        return RVMediaFormat(MEDIA_FORMAT_SVG);
    // JPEG cannot store transparency, so raster content with alpha needs PNG.
    return RVMediaFormat(hasAlphaChannel() ? MEDIA_FORMAT_PNG : MEDIA_FORMAT_JPG);
}

bool RVDrawable::operator==(const RVDrawable &theOther) const
{
    // The pointer comparison settles plain copies at once. The last test makes null drawables
    // equal even if one is raster and the other an invalid SVG.
    return d == theOther.d || *d == *theOther.d || (isNull() && theOther.isNull());
}
