#pragma once

#include "imageprocessing/framework/RVImageProcessor.h"

/*
 * Contrast and brightness by ImageMagick: a sigmoidal contrast of "Strength" (-100 to 100,
 * default 0; 0 skips it, the sign chooses increase or decrease), then the gamma "Gamma" / 100
 * (0 to 240, default 100). A cancel gives a null image.
 */
class RVIMAGEPROCESSING_EXPORT RVImageProcessorAdjustContrast : public RVImageProcessor
{
    Q_OBJECT

public:
    /// The names of its parameters.
    static const QString ourStrengthParameter;
    static const QString ourGammaParameter;

    RVImageProcessorAdjustContrast();
    explicit RVImageProcessorAdjustContrast(const QImage &theSource);
    ~RVImageProcessorAdjustContrast() override;

    /// The contrast strength first, then the gamma (stored times 100); values and defaults.
    void setGammaAndStrength(double theStrength, double theGamma);
};
