#pragma once

#include <QImage>

/// An ARGB32 picture whose colours change along both axes and across its diagonals, so
/// that no effect meets flat areas only.
inline QImage rvBenchPicture(int theWidth, int theHeight)
{
    QImage pixels(theWidth, theHeight, QImage::Format_ARGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            row[x] = qRgb((x * 255) / theWidth, (y * 255) / theHeight, ((x ^ y) * 13) & 0xFF);
    }
    return pixels;
}
