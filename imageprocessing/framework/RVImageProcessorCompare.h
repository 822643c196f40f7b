#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * The difference of the source and a second image of the same size, by ImageMagick, with
 * three measures: the number of differing pixels and the normalised mean and peak absolute
 * errors. Images of different sizes, or an empty source, give the source filled with red
 * and the largest float as every error. Previews leave this processor's errors as they are.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorCompare : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorCompare();
    explicit RVImageProcessorCompare(const QImage &theSource);
    ~RVImageProcessorCompare() override;

    /// The second image.
    void setImageParameters(const QImage &theSecond);
    double absoluteError() const;
    double absoluteMeanError() const;
    double peakError() const;
};
