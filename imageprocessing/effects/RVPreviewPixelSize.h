#pragma once

/// A size in pixels of the source (a brush, a radius) for a preview of theSourceWidth fitted
/// into theTargetWidth: divided by the whole factor of the reduction and at least 1, or
/// unscaled when the preview is not smaller (a factor of 0).
inline double rvPreviewPixelSize(double theSize, int theSourceWidth, int theTargetWidth)
{
    const int factor = theTargetWidth > 0 ? theSourceWidth / theTargetWidth : 0;
    if (factor <= 0)
        return theSize;
    const double scaled = theSize / factor;
    return scaled > 1.0 ? scaled : 1.0;
}
