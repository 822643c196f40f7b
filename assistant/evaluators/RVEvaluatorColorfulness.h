#pragma once

#include "assistant/evaluators/RVEvaluatorAbstract.h"

/// The mean HSV saturation of the thumbnail's coloured pixels, scaled to 0 to 500.
class RVASSISTANT_EXPORT RVEvaluatorColorfulness : public RVEvaluatorAbstract
{
public:
    RVEvaluatorColorfulness();

    double evaluate(const RVFoto &theFoto) override;
    /// 0 for an image without pixels.
    double evaluateColorfulNess(const QImage &theImage) const;
};
