#pragma once

#include "assistant/evaluators/RVEvaluatorAbstract.h"
#include "imageprocessing/helpers/RVConvolution.h"

/// Sharpness from the colour Sobel energy of the mid-resolution picture: 0 to about 500.
class RVASSISTANT_EXPORT RVEvaluatorSobel : public RVEvaluatorAbstract
{
public:
    explicit RVEvaluatorSobel(double theWeight);

    double evaluate(const RVFoto &theFoto) override;
    /// raw / 2 up to 1000, beyond it 500 plus the fourth root of the rest.
    static double scaled(double theRaw);

private:
    RVConvolution myConvolution;
};
