#pragma once

#include "assistant/evaluators/RVEvaluatorAbstract.h"

/// Exposure from the middle lightness of the thumbnail: 512 at 128, 0 at black.
class RVASSISTANT_EXPORT RVEvaluatorExposure : public RVEvaluatorAbstract
{
public:
    /// The two numbers are kept but not used by the measure.
    RVEvaluatorExposure(double theWeight, int theFirst, int theSecond);

    double evaluate(const RVFoto &theFoto) override;
    /// The mean of (max + min) / 2 over the pixels, the last five rows and columns left out.
    static int calculateMiddleLightness(const QImage &theImage);
    /// (128 - |128 - L|) x 4.
    static double scaled(int theLightness);

private:
    int myFirst;
    int mySecond;
};
