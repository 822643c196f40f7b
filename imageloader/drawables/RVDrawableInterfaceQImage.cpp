/*
 * Wraps one QImage that stays constant, so clones and scaled versions are built as separate
 * objects around it. Drawing cuts out the source part, scales it and paints it, while svg()
 * replays the pixels through a painter into an SVG generator.
 */
#include "imageloader/drawables/RVDrawableInterfaceQImage.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QBuffer>
#include <QDebug>
#include <QPainter>
#include <QSvgGenerator>

#include <climits>

RVDrawableInterfaceQImage::RVDrawableInterfaceQImage(const QImage &theImage)
    : myImage(theImage)
{
}

RVDrawableInterfaceQImage::~RVDrawableInterfaceQImage() = default;

RVDrawableInterface *RVDrawableInterfaceQImage::clone() const
{
    // QImage shares its pixels implicitly, so a clone costs no pixel copy.
    return new RVDrawableInterfaceQImage(myImage);
}

RVDrawableInterface *RVDrawableInterfaceQImage::scaled(const QSize &theSize) const
{
    // Otherwise the aspect ratio is kept: a 400 x 300 image scaled to 100 x 100 comes out as 100 x
    // 75.
    if (theSize.width() < 0 || theSize.height() < 0 || myImage.isNull())
        return clone();
    return new RVDrawableInterfaceQImage(myImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QImage RVDrawableInterfaceQImage::image() const
{
    return myImage;
}

QByteArray RVDrawableInterfaceQImage::svg() const
{
    return svgDocument(myImage, QStringLiteral("converted QImage of RVDrawableInterfaceQImage"));
}

QByteArray RVDrawableInterfaceQImage::svgDocument(const QImage &theImage, const QString &theTitle)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(theImage.size());
    generator.setViewBox(theImage.rect());
    generator.setTitle(theTitle);
    QPainter painter(&generator);
    // QRect::right() is left + width - 1, hence the + 1 below: for 640 pixels, 639 - 0 + 1 = 640.
    const QRect box = theImage.rect();
    painter.drawImage(QRectF(box.left(), box.top(), box.right() - box.left() + 1, box.bottom() - box.top() + 1),
                      theImage);
    // The generator writes the document when painting ends, so the buffer may be read only after
    // this call.
    painter.end();
    return buffer.data();
}

bool RVDrawableInterfaceQImage::draw(QPainter *thePainter, const QRectF &theSource, const QRectF &theTarget,
                                     Qt::TransformationMode theMode)
{
    if (myImage.isNull())
        return false;
    QImage part = myImage.copy(
        QRect(qRound(theSource.x()), qRound(theSource.y()), qRound(theSource.width()), qRound(theSource.height())));
    if (!part.isNull())
        part = part.scaled(QSize(qRound(theTarget.width()), qRound(theTarget.height())), Qt::KeepAspectRatio, theMode);
    // A null part has an invalid format, so it skips this conversion and reaches the check below.
    if (part.format() == QImage::Format_ARGB32_Premultiplied)
        part = part.convertToFormat(QImage::Format_ARGB32);
    // One check covers copying, scaling and converting, because a failure in one step leaves the
    // part null for the rest.
    if (part.isNull()) {
        qCWarning(rvImageLoaderLog) << "RVDrawableInterfaceQImage::draw() out of memory on any operation";
        return false;
    }
    thePainter->save();
    thePainter->setRenderHint(QPainter::SmoothPixmapTransform);
    thePainter->setRenderHint(QPainter::Antialiasing);
    thePainter->drawImage(theTarget, part, part.rect());
    thePainter->restore();
    return true;
}

QRectF RVDrawableInterfaceQImage::rectF() const
{
    return QRectF(0, 0, myImage.width(), myImage.height());
}

bool RVDrawableInterfaceQImage::isNull() const
{
    return myImage.isNull();
}

bool RVDrawableInterfaceQImage::hasAlphaChannel() const
{
    return myImage.hasAlphaChannel();
}

int RVDrawableInterfaceQImage::numBytes() const
{
    // Capped, since the byte count can exceed int: 30000 x 30000 pixels of 4 bytes are 3.6 billion
    // bytes.
    return int(qMin<qsizetype>(myImage.sizeInBytes(), INT_MAX));
}
