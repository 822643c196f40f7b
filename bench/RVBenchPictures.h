#pragma once

#include <QImage>

/// Smooth light and shade with a little grain, so that a picture has as many distinct
/// colours as a photo and a JPEG of it compresses like one (about 4 MB at quality 90 for
/// 24 MP) rather than like noise.
inline QImage benchPicture(int theWidth, int theHeight)
{
    QImage image(theWidth, theHeight, QImage::Format_RGB32);
    quint32 grain = 12345;
    for (int y = 0; y < theHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < theWidth; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = int((grain >> 16) & 7) - 4;
            row[x] = qRgb(qBound(0, x * 255 / theWidth + noise, 255), qBound(0, y * 255 / theHeight + noise, 255),
                          qBound(0, 128 + ((x / 40 + y / 40) % 2) * 60 + noise, 255));
        }
    }
    return image;
}
