#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Prism lens: the photo cut into "ASectionCount" equal pie slices around its centre (0 to
 * 360, default 3; below 1 taken as 1), each showing the picture moved outward along the
 * slice's middle by a quarter of the diagonal, blended over the unmoved picture by the
 * distance from the centre (0 there, 1 in the corners). The result is opaque. A cancel
 * returns the source.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorIllusion : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourSectionCountParameter;

    RVImageProcessorIllusion();
    explicit RVImageProcessorIllusion(const QImage &theSource);
    ~RVImageProcessorIllusion() override;

    void setSectionCount(int theCount);
    /// The same as setSectionCount().
    void setSectionParameters(int theCount);
};
