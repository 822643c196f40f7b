/*
 * Moves 32-bit pixels into a new image for each of the orientations 2 to 8. The public turns all
 * end in turn(), which normalises the input, allocates the target and picks one of two loops:
 * copyRows() where width and height stay, transposeTiled() where they swap. Both allocating steps
 * first ask allocationRefused(), a shared countdown that lets tests make a chosen allocation fail.
 */
#include "imageloader/loader/RVImageRotator.h"

#include "imageloader/log/RVImageLoaderLog.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

// Square tiles of the 90-degree turns: the source rows of one tile stay in the cache
// while the tile's target rows are written.
constexpr int TILE = 64;

// Needs a target of the source's size. Reversing both rows and pixels gives the turn by 180
// degrees.
void copyRows(const QImage &theSource, QImage &theTarget, bool theReverseRows, bool theReversePixels)
{
    const int width = theSource.width();
    const int height = theSource.height();
    for (int y = 0; y < height; ++y) {
        const quint32 *source = reinterpret_cast<const quint32 *>(theSource.constScanLine(y));
        quint32 *target = reinterpret_cast<quint32 *>(theTarget.scanLine(theReverseRows ? height - 1 - y : y));
        if (theReversePixels)
            std::reverse_copy(source, source + width, target);
        else
            std::memcpy(target, source, size_t(width) * sizeof(quint32));
    }
}

// Target pixel (X, Y) is source pixel (sx, sy) with sx = Y or width - 1 - Y and
// sy = X or height - 1 - X.
void transposeTiled(const QImage &theSource, QImage &theTarget, bool theReverseX, bool theReverseY)
{
    const int width = theSource.width();
    const int height = theSource.height();
    const quint32 *source = reinterpret_cast<const quint32 *>(theSource.constBits());
    // The stride is counted in pixels, so that source pointers can move by whole rows; QImage
    // aligns its rows to 32 bits, so the division is exact.
    const qptrdiff sourceStride = theSource.bytesPerLine() / qptrdiff(sizeof(quint32));
    // One pixel to the right in the target is one row down in the source, or one row up when rows
    // are reversed.
    const qptrdiff step = theReverseY ? -sourceStride : sourceStride;
    // The loops run over the target, whose height is the source's width and whose width is the
    // source's height.
    for (int tileY = 0; tileY < width; tileY += TILE) {
        // The last tile is cut at the edge: a width of 100 gives the rows 0 to 63 and 64 to 99.
        const int endY = std::min(tileY + TILE, width);
        for (int tileX = 0; tileX < height; tileX += TILE) {
            const int endX = std::min(tileX + TILE, height);
            // The source row for the tile's left edge. With a height of 100 and reversed rows, the
            // tile at 64 starts at row 35 and climbs to row 0 at target column 99.
            const int firstRow = theReverseY ? height - 1 - tileX : tileX;
            for (int y = tileY; y < endY; ++y) {
                const int column = theReverseX ? width - 1 - y : y;
                const quint32 *from = source + firstRow * sourceStride + column;
                quint32 *to = reinterpret_cast<quint32 *>(theTarget.scanLine(y));
                for (int x = tileX; x < endX; ++x, from += step)
                    to[x] = *from;
            }
        }
    }
}

} // namespace

std::atomic<int> RVImageRotator::ourAllocationsBeforeFailure {-1};

QImage RVImageRotator::normalizeRGB32(const QImage &theImage)
{
    // A null image leaves here without a warning; turn() tests for it afterwards.
    if (theImage.format() == QImage::Format_RGB32 || theImage.format() == QImage::Format_ARGB32 || theImage.isNull())
        return theImage;
    QImage converted;
    if (!allocationRefused())
        converted = theImage.convertToFormat(QImage::Format_RGB32);
    // A refused or failed conversion leaves a null image of size 0 x 0, which cannot equal the
    // size of the non-null input.
    if (converted.size() != theImage.size()) {
        warnAllocationFailed("normalizeRGB32", theImage.size(), theImage.size(), converted.size());
        return QImage();
    }
    return converted;
}

QImage RVImageRotator::mirrorHorizontal(const QImage &theImage)
{
    return turn(theImage, IMAGE_ORIENTATION_MIRROR_HORIZONTAL, "mirrorHorizontal");
}

QImage RVImageRotator::mirrorVertical(const QImage &theImage)
{
    return turn(theImage, IMAGE_ORIENTATION_MIRROR_VERTICAL, "mirrorVertical");
}

QImage RVImageRotator::rotateCW(const QImage &theImage)
{
    return turn(theImage, IMAGE_ORIENTATION_ROTATE_90_CW, "rotateCW");
}

QImage RVImageRotator::rotateCCW(const QImage &theImage)
{
    return turn(theImage, IMAGE_ORIENTATION_ROTATE_90_CCW, "rotateCCW");
}

QImage RVImageRotator::rotate(const QImage &theImage, const RVImageOrientation &theOrientation)
{
    // Returning early spares upright photos the copy and keeps their pixel format. The test relies
    // on the enumerators running from 2 to 8 without a gap.
    if (theOrientation < IMAGE_ORIENTATION_MIRROR_HORIZONTAL || theOrientation > IMAGE_ORIENTATION_ROTATE_90_CCW)
        return theImage;
    return turn(theImage, theOrientation, "rotate");
}

// With 1, a photo that needs converting gets through normalizeRGB32() and fails at the target in
// turn(); one already in RGB32 or ARGB32 uses up the 1 on its target.
void RVImageRotator::failAllocationAfter(int theSuccessfulAllocations)
{
    ourAllocationsBeforeFailure.store(theSuccessfulAllocations);
}

QImage RVImageRotator::turn(const QImage &theImage, RVImageOrientation theOrientation, const char *theStep)
{
    const QImage source = normalizeRGB32(theImage);
    if (source.isNull())
        return QImage();
    // Relies on the enumerator order: 5 to 8 swap the sides, 2 to 4 do not.
    const bool transposes = theOrientation >= IMAGE_ORIENTATION_TRANSPOSE;
    const QSize size = transposes ? source.size().transposed() : source.size();
    QImage target;
    if (!allocationRefused())
        target = QImage(size, source.format());
    if (target.size() != size) {
        warnAllocationFailed(theStep, size, source.size(), target.size());
        return QImage();
    }
    switch (theOrientation) {
    case IMAGE_ORIENTATION_MIRROR_HORIZONTAL:
        copyRows(source, target, false, true);
        break;
    case IMAGE_ORIENTATION_ROTATE_180:
        copyRows(source, target, true, true);
        break;
    case IMAGE_ORIENTATION_MIRROR_VERTICAL:
        copyRows(source, target, true, false);
        break;
    case IMAGE_ORIENTATION_TRANSPOSE:
        transposeTiled(source, target, false, false);
        break;
    case IMAGE_ORIENTATION_ROTATE_90_CW:
        // Source rows are read from the bottom up: in a 3 x 2 image the bottom left pixel (0, 1)
        // lands at (0, 0) of the 2 x 3 target.
        transposeTiled(source, target, false, true);
        break;
    case IMAGE_ORIENTATION_TRANSVERSE:
        transposeTiled(source, target, true, true);
        break;
    default: // IMAGE_ORIENTATION_ROTATE_90_CCW; rotate() lets no other value through
        // Source columns are read from the right: in a 3 x 2 image the top right pixel (2, 0)
        // lands at (0, 0).
        transposeTiled(source, target, true, false);
        break;
    }
    return target;
}

bool RVImageRotator::allocationRefused()
{
    int left = ourAllocationsBeforeFailure.load();
    while (left >= 0) {
        // A failed exchange reloads the counter into left and the loop tries again, so concurrent
        // callers each take their own number. The one that takes 0 is refused and leaves -1
        // behind, which ends the countdown: after a single failure allocations succeed again.
        if (ourAllocationsBeforeFailure.compare_exchange_weak(left, left - 1))
            return left == 0;
    }
    return false;
}

void RVImageRotator::warnAllocationFailed(const char *theStep, const QSize &theTarget, const QSize &theSource,
                                          const QSize &theCreated)
{
    qCWarning(rvImageLoaderLog).noquote()
        << QStringLiteral("Fehler in RVImageRotator::%1 (const QImage & source)").arg(QLatin1String(theStep));
    qCWarning(rvImageLoaderLog).nospace() << "Target Size : " << theTarget;
    qCWarning(rvImageLoaderLog).nospace() << "Source Size : " << theSource;
    qCWarning(rvImageLoaderLog).nospace() << "Size of created Target Image : " << theCreated;
}
