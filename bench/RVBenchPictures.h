#pragma once

#include <QImage>

#include <wand/MagickWand.h>

/// An ARGB32 picture whose colours change along both axes and in a fine pattern.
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

/// The bridge's settings for the arc and the wave: transparent white around the image.
inline void rvBenchTransparentWhite(MagickWand *theWand)
{
    PixelWand *white = NewPixelWand();
    PixelSetColor(white, "#ffffff");
    PixelSetAlpha(white, 0.0);
    MagickSetImageBackgroundColor(theWand, white);
    MagickSetImageVirtualPixelMethod(theWand, ConstantVirtualPixelMethod);
    DestroyPixelWand(white);
}
