/*
 * Joins two pictures value by value into the first one's buffer. result() brings both to a common
 * size and format before its loop, and the previews run a second processor on reduced or cut
 * versions of both images.
 */
#include "imageprocessing/effects/composite/RVImageProcessorCombineImpl.h"

#include "imageprocessing/effects/RVPixelLoopFormat.h"
#include "imageprocessing/effects/composite/RVImageProcessorCombine.h"

#include <algorithm>
#include <cmath>

namespace {
inline int length(int theFirst, int theSecond)
{
    // 3 and 4 give 5; 255 and 255 give 360.6, cut to 360 and limited to 255. Fractions are
    // dropped, not rounded. The squares add up to at most 130050, well within an int.
    return std::min(int(std::sqrt(double(theFirst * theFirst + theSecond * theSecond))), 255);
}
} // namespace

RVImageProcessorCombineImpl::RVImageProcessorCombineImpl(const QImage &theFirst, const QImage &theSecond)
    : RVImageProcessorImpl(theFirst, QString())
    , mySecondImage(theSecond)
{
}

RVImageProcessorCombineImpl::~RVImageProcessorCombineImpl() = default;

QImage RVImageProcessorCombineImpl::result()
{
    QImage first = RVPixelLoopFormat::prepared(sourceImage(), true);
    QImage second = RVPixelLoopFormat::prepared(mySecondImage, true);
    if (first.size() != second.size()) {
        emit finished(false);
        return QImage();
    }
    // One loop reads both images with the same pixel layout, so differing formats must be made
    // equal first.
    if (first.format() != second.format()) {
        first = first.convertToFormat(QImage::Format_ARGB32);
        second = second.convertToFormat(QImage::Format_ARGB32);
    }
    const bool indexed = first.format() == QImage::Format_Indexed8;
    for (int y = 0; y < first.height(); ++y) {
        if (indexed) {
            // The indices themselves are joined, without a look at the colour table; the result
            // keeps the first image's table.
            uchar *out = first.scanLine(y);
            const uchar *in = second.constScanLine(y);
            for (int x = 0; x < first.width(); ++x)
                out[x] = uchar(length(out[x], in[x]));
        } else {
            QRgb *out = reinterpret_cast<QRgb *>(first.scanLine(y));
            const QRgb *in = reinterpret_cast<const QRgb *>(second.constScanLine(y));
            for (int x = 0; x < first.width(); ++x)
                out[x] = qRgba(length(qRed(out[x]), qRed(in[x])), length(qGreen(out[x]), qGreen(in[x])),
                               length(qBlue(out[x]), qBlue(in[x])), qAlpha(out[x]));
        }
    }
    emit finished(false);
    return first;
}

QImage RVImageProcessorCombineImpl::generatePreview(QSize theTargetSize)
{
    // Both reduced images need the same size, or result() gives a null image.
    RVImageProcessorCombine preview(sourceImageScaled(theTargetSize),
                                    mySecondImage.scaled(theTargetSize, Qt::KeepAspectRatio, Qt::FastTransformation));
    return runPreview(preview);
}

QImage RVImageProcessorCombineImpl::generatePreview(QRect theSourceRect)
{
    RVImageProcessorCombine preview(sectionOfSourceImage(theSourceRect), mySecondImage.copy(theSourceRect));
    return runPreview(preview);
}
