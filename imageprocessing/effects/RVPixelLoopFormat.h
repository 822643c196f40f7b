#pragma once

#include <QImage>

/*
 * The formats the pixel loops of the convolution and the small blocks read: 32-bit QRgb
 * words (ARGB32, RGB32) and, where a loop has an indexed path, Indexed8. Photos come in
 * whatever format they were loaded in, so every other format is converted first.
 */
class RVPixelLoopFormat
{
public:
    /// theImage itself when a loop reads it as it is, otherwise its ARGB32 conversion.
    static QImage prepared(const QImage &theImage, bool theIndexedKept);
    /// The 256 opaque greys, index i being (i, i, i).
    static QVector<QRgb> greyTable();
};
