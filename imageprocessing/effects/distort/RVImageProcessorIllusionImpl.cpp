/*
 * Blends each pixel with one taken nearer the centre line of its pie slice's far side. result()
 * first stores radius, shift, centre and half slice angle in members, then processPixel() reads
 * them for each pixel. Because of these shared members, one object can serve one run at a time.
 */
#include "imageprocessing/effects/distort/RVImageProcessorIllusionImpl.h"

#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/framework/RVEffectImageTools.h"

#include <algorithm>
#include <cmath>

namespace {
}

RVImageProcessorIllusionImpl::RVImageProcessorIllusionImpl(const QImage &theSource)
    : RVImageProcessorImpl(theSource, tr("Prismenlinsen"))
{
    addParameter(RVEffectImageTools::intParameter(RVImageProcessorIllusion::ourSectionCountParameter,
                                                  tr("Anzahl der Teilstücke"), 3, 0, 360),
                 parameters().nextFreeRow(), 0);
}

RVImageProcessorIllusionImpl::~RVImageProcessorIllusionImpl() = default;

void RVImageProcessorIllusionImpl::setSectionCount(int theCount)
{
    setParameterValue(RVImageProcessorIllusion::ourSectionCountParameter, theCount);
}

int RVImageProcessorIllusionImpl::sectionCount() const
{
    return parameterIntValue(RVImageProcessorIllusion::ourSectionCountParameter, false);
}

void RVImageProcessorIllusionImpl::processPixel(const QImage &theSource, int theX, int theY, unsigned int *theRow) const
{
    const double dx = (theX - myCentreX) / myRadius;
    const double dy = (theY - myCentreY) / myRadius;
    // Dividing half the angle by the half slice angle numbers the slices. With three slices (half
    // angle 60 degrees) a pixel at -90 degrees gives -0.75 and slice -1, whose middle is -60.
    // floor() matters: truncation would give 0 and merge the slices on both sides of angle 0.
    const int slice = int(std::floor(std::atan2(dy, dx) * 0.5 / myHalfAngle));
    const double middle = myHalfAngle + myHalfAngle * 2 * slice;
    const double weight = std::sqrt(dx * dx + dy * dy);
    // Sampling against the slice's direction moves the picture outward. The clamp repeats edge
    // pixels: at 400 x 20 the shift is about 100, and row 10 with a middle of 60 degrees would ask
    // for row -76.
    const int sx = std::clamp(int(theX - std::cos(middle) * myShift), 0, theSource.width() - 1);
    const int sy = std::clamp(int(theY - std::sin(middle) * myShift), 0, theSource.height() - 1);
    const QRgb sample = reinterpret_cast<const QRgb *>(theSource.constScanLine(sy))[sx];
    // theRow still holds the unmoved pixel here, while samples come from the untouched source, so
    // no blended pixel is sampled again.
    const QRgb own = theRow[theX];
    const auto channel = [weight](int theOwn, int theSample) {
        // Linear blend: 100 and 200 at weight 0.5 give 150.
        return std::clamp(int(theOwn + (theSample - theOwn) * weight), 0, 255);
    };
    theRow[theX] = qRgb(channel(qRed(own), qRed(sample)), channel(qGreen(own), qGreen(sample)),
                        channel(qBlue(own), qBlue(sample)));
}

QImage RVImageProcessorIllusionImpl::result()
{
    // The QRgb casts need four bytes per pixel.
    const QImage source = RVEffectImageTools::to32Bit(sourceImage());
    const int width = source.width();
    const int height = source.height();
    // Half the diagonal: 400 x 300 gives radius 250 and shift 125.
    myRadius = std::sqrt(double(width) * width + double(height) * height) * 0.5;
    myShift = myRadius * 0.5;
    myCentreX = width * 0.5;
    myCentreY = height * 0.5;
    // No slices would divide by zero in the slice angle.
    myHalfAngle = 3.1415926535 / std::max(sectionCount(), 1);
    QImage image = source.copy();
    for (int y = 0; y < height; ++y) {
        unsigned int *row = reinterpret_cast<unsigned int *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            processPixel(source, x, y, row);
        emit progress(QStringLiteral("Prismenlinsen"), QString(), y, height - 1);
        // Asked once per row, so a cancel waits at most for the row under way.
        if (resetCancel())
            return sourceImage();
    }
    emit finished(false);
    return image;
}

std::unique_ptr<RVImageProcessor> RVImageProcessorIllusionImpl::previewProcessor(const QImage &theSource) const
{
    return std::make_unique<RVImageProcessorIllusion>(theSource);
}
