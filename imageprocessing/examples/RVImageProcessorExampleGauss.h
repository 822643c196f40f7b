#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Sample separable Gaussian blur with an integer filter (sigma 1, radius 3 by default): a
 * pass along the rows, then one along the columns, each with a progress report and a
 * cancel check per row. The result is opaque; a cancel returns the source. Previews use the
 * default filter.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorExampleGauss : public RVImageProcessor
{
    Q_OBJECT

public:
    RVImageProcessorExampleGauss();
    explicit RVImageProcessorExampleGauss(const QImage &theSource);
    ~RVImageProcessorExampleGauss() override;

    /// The radius becomes theBoxSize when that is positive, else the integer part of 3 sigma.
    void setSigmaAndBoxSize(double theSigma, int theBoxSize);
};
