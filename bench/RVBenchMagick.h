#pragma once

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
