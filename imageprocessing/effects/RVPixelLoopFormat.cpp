/*
 * Gives pixel loops an image in a layout they can read, and supplies the colour table that makes
 * 8-bit indices show as greys.
 */
#include "imageprocessing/effects/RVPixelLoopFormat.h"

#include "imageprocessing/framework/RVEffectImageTools.h"

QImage RVPixelLoopFormat::prepared(const QImage &theImage, bool theIndexedKept)
{
    // QImage is implicitly shared, so this return copies no pixels.
    if (theIndexedKept && theImage.format() == QImage::Format_Indexed8)
        return theImage;
    return RVEffectImageTools::to32Bit(theImage);
}

QVector<QRgb> RVPixelLoopFormat::greyTable()
{
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    return table;
}
