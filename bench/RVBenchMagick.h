#pragma once

#include <QImage>

#include <wand/MagickWand.h>

/// The bridge's settings for the arc and the wave on a wand: transparent white around the
/// image.
inline void rvBenchTransparentWhite(MagickWand *theWand)
{
    PixelWand *white = NewPixelWand();
    PixelSetColor(white, "#ffffff");
    PixelSetAlpha(white, 0.0);
    MagickSetImageBackgroundColor(theWand, white);
    MagickSetImageVirtualPixelMethod(theWand, ConstantVirtualPixelMethod);
    DestroyPixelWand(white);
}

/// What a program without the bridge does to run theCalls on an ARGB32 image: the pixels into
/// a new wand (MagickConstituteImage of "BGRA" bytes), the calls, the wand's image back into a
/// new ARGB32 image (MagickExportImagePixels) and the wand destroyed. The bridge's whole
/// operation against this shows what the bridge itself adds.
template <typename Calls>
QImage rvBenchBareWand(const QImage &theImage, Calls theCalls)
{
    MagickWand *wand = NewMagickWand();
    MagickConstituteImage(wand, size_t(theImage.width()), size_t(theImage.height()), "BGRA", CharPixel,
                          theImage.constBits());
    theCalls(wand);
    QImage result(int(MagickGetImageWidth(wand)), int(MagickGetImageHeight(wand)), QImage::Format_ARGB32);
    MagickExportImagePixels(wand, 0, 0, size_t(result.width()), size_t(result.height()), "BGRA", CharPixel,
                            result.bits());
    DestroyMagickWand(wand);
    return result;
}
