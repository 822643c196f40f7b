/*
 * Shifts each row of a copy of the source sideways by a random distance. result() passes the
 * source and the stored limit to applyShift(), which calls processScanLine() row by row, reports
 * progress and looks for a cancel after each one.
 */
#include "imageprocessing/effects/geometry/RVImageProcessorShiftImpl.h"

#include "imageprocessing/effects/geometry/RVImageProcessorShift.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

RVImageProcessorShiftImpl::RVImageProcessorShiftImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, QString())
{
}

RVImageProcessorShiftImpl::~RVImageProcessorShiftImpl() = default;

void RVImageProcessorShiftImpl::setShiftValue(int theShiftValue)
{
    // The shift is drawn modulo the largest shift plus one.
    myShiftValue = std::max(theShiftValue, 0);
}

QImage RVImageProcessorShiftImpl::result()
{
    return applyShift(sourceImage(), myShiftValue);
}

QImage RVImageProcessorShiftImpl::applyShift(const QImage &theImage, int theMaximumShift)
{
    QImage shifted = theImage.copy();
    const int height = shifted.height();
    for (int y = 0; y < height; ++y) {
        processScanLine(shifted.width(), shifted.depth() / 8, theMaximumShift, shifted.scanLine(y));
        emit progress(QStringLiteral("Shift"), QString(), y, height - 1);
        if (resetCancel())
            return theImage.copy();
    }
    emit finished(true);
    return shifted;
}

bool RVImageProcessorShiftImpl::processScanLine(int theWidth, int theBytesPerPixel, int theMaximumShift,
                                                unsigned char *theRow)
{
    // Drawn before the limit is checked, so a row uses up one random number even when the limit is
    // 0.
    const int draw = std::rand();
    if (theMaximumShift <= 0)
        return false;
    // The sum is taken in 64 bits because the largest int plus one would overflow. A limit of 10
    // gives 0 to 10.
    const qint64 shift = draw % (qint64(theMaximumShift) + 1);
    if (shift == 0)
        return false;
    const size_t pixel = size_t(theBytesPerPixel);
    const size_t rowBytes = size_t(theWidth) * pixel;
    const bool right = std::rand() % 2 == 1;
    if (pixel == 0 || theWidth <= 0)
        return true;
    // The edge pixel that fills the gap, taken before the move.
    QVarLengthArray<unsigned char, 8> edge(static_cast<int>(pixel));
    std::memcpy(edge.data(), right ? theRow : theRow + rowBytes - pixel, pixel);
    // A shift wider than the row is cut to its width; the whole row then takes the edge colour and
    // nothing is moved.
    const size_t filled = shift >= theWidth ? size_t(theWidth) : size_t(shift);
    const size_t shiftBytes = filled * pixel;
    unsigned char *gap = theRow;
    if (right) {
        // The two ranges may overlap, which memmove allows and memcpy does not. With a shift of 2,
        // ABCDE becomes AAABC to the right and CDEEE to the left.
        std::memmove(theRow + shiftBytes, theRow, rowBytes - shiftBytes);
    } else {
        std::memmove(theRow, theRow + shiftBytes, rowBytes - shiftBytes);
        gap = theRow + rowBytes - shiftBytes;
    }
    for (size_t i = 0; i < filled; ++i)
        std::memcpy(gap + i * pixel, edge.constData(), pixel);
    return true;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorShiftImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorShift>(theSource);
}
