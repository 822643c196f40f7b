/*
 * Supplies what the still-image decoders share: default overloads, fitting arithmetic, smooth
 * scaling and opening a device. The defaults only convert between QImage and RVDrawable and call
 * the subclass's pure virtual decode() or drawable save(), so the pixel work stays there.
 */
#include "imageloader/decoders/RVBitmapDecoder.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>
#include <QIODevice>

RVBitmapDecoder::~RVBitmapDecoder() = default;

RVDrawable RVBitmapDecoder::decodeDrawable(const QByteArray &theData, const QByteArray &theFormat, const QSize &theSize,
                                           int theVariant) const
{
    return RVDrawable(decode(theData, theFormat, theSize, theVariant));
}

bool RVBitmapDecoder::save(const QFileInfo &theFileInfo, const QImage &theImage) const
{
    return save(theFileInfo, RVDrawable(theImage));
}

QSize RVBitmapDecoder::calculateRealTargetSize(const QSize &theTarget, const QSize &theSource)
{
    // A 3000x1 source fitted into 100x100 gives 100x0, because the integer division 100 * 1 / 3000
    // drops the fraction; the height then becomes 1, as an image needs both sides positive.
    QSize target = theSource.scaled(theTarget, Qt::KeepAspectRatio);
    if (target.width() == 0)
        target.setWidth(1);
    if (target.height() == 0)
        target.setHeight(1);
    return target;
}

QImage RVBitmapDecoder::fitted(const QImage &theImage, const QSize &theSize, const char *theCaller)
{
    const QImage image = theImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.isNull())
        qCWarning(rvImageLoaderLog, "%s Skalieren auf %dx%d gescheitert", theCaller, theSize.width(), theSize.height());
    return image;
}

bool RVBitmapDecoder::openForReading(QIODevice *theDevice, const char *theCaller)
{
    // On success the device stays open; closing it is the caller's task.
    if (theDevice->open(QIODevice::ReadOnly))
        return true;
    qCWarning(rvImageLoaderLog).noquote() << QStringLiteral("%1 could not open theIODevice \"%2\"")
                                                 .arg(QLatin1String(theCaller), theDevice->errorString());
    return false;
}
