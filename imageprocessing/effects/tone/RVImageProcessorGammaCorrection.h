#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/// ImageMagick's gamma correction by "Gamma" / 100 (1 to 100, default 100). A cancel gives a
/// null image.
class RVIMAGEPROCESSING_EXPORT RVImageProcessorGammaCorrection : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourGammaParameter;

    RVImageProcessorGammaCorrection();
    explicit RVImageProcessorGammaCorrection(const QImage &theSource);
    ~RVImageProcessorGammaCorrection() override;

    /// "Gamma" = theGamma × 100, truncated (0.57 gives 56).
    void setGamma(double theGamma);
};
