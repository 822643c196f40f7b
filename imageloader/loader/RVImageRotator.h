#pragma once

#include "enums/RVImageOrientation.h"
#include "rvimageloader_export.h"

#include <QImage>

#include <atomic>

/*
 * Turns decoded pixels upright by the photo's EXIF orientation. Works on 32-bit pixels
 * only: every input is first normalised to RGB32 or ARGB32, then moved by whole pixels.
 * Each orientation is one pass into one new image, so a turned photo costs one copy of
 * itself. Every failure, a null input or an image that cannot be allocated, gives a null
 * image (the latter with warnings); the loader treats that as a failed load.
 */
class RVIMAGELOADER_EXPORT RVImageRotator
{
public:
    /// RGB32 and ARGB32 as they are (shared); any other format converted to RGB32, which
    /// drops the alpha of other formats, premultiplied ARGB32 included.
    static QImage normalizeRGB32(const QImage &theImage);
    /// Pixel x goes to width - 1 - x.
    static QImage mirrorHorizontal(const QImage &theImage);
    /// Row y goes to height - 1 - y.
    static QImage mirrorVertical(const QImage &theImage);
    /// 90 degrees clockwise: pixel (x, y) goes to (height - 1 - y, x).
    static QImage rotateCW(const QImage &theImage);
    /// 90 degrees counter-clockwise: pixel (x, y) goes to (y, width - 1 - x).
    static QImage rotateCCW(const QImage &theImage);
    /// The picture as shown upright: 2 mirrors left-right, 3 turns by 180 degrees, 4 mirrors
    /// top-bottom, 5 transposes, 6 turns clockwise, 7 transposes across the other diagonal,
    /// 8 turns counter-clockwise. 0, 1 and every other value return the input unchanged,
    /// not normalised.
    static QImage rotate(const QImage &theImage, const RVImageOrientation &theOrientation);

protected:
    /// Seam for tests: the next theSuccessfulAllocations image allocations succeed and the
    /// one after them fails; -1 lets every allocation succeed.
    static void failAllocationAfter(int theSuccessfulAllocations);

private:
    static QImage turn(const QImage &theImage, RVImageOrientation theOrientation, const char *theStep);
    static bool allocationRefused();
    static void warnAllocationFailed(const char *theStep, const QSize &theTarget, const QSize &theSource,
                                     const QSize &theCreated);

    static std::atomic<int> ourAllocationsBeforeFailure;
};
