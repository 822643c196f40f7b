#include "RVPixelLoopFormat.h"

QImage RVPixelLoopFormat::prepared(const QImage &theImage, bool theIndexedKept)
{
    switch (theImage.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_RGB32:
        return theImage;
    case QImage::Format_Indexed8:
        if (theIndexedKept)
            return theImage;
        break;
    default:
        break;
    }
    return theImage.convertToFormat(QImage::Format_ARGB32);
}

QVector<QRgb> RVPixelLoopFormat::greyTable()
{
    QVector<QRgb> table(256);
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(i, i, i);
    return table;
}
