#pragma once

#include "assistant/evaluators/RVEvaluatorAbstract.h"

/// The share of the picture covered by faces, times 1,000,000.
class RVASSISTANT_EXPORT RVEvaluatorFace : public RVEvaluatorAbstract
{
public:
    RVEvaluatorFace();

    double evaluate(const RVFoto &theFoto) override;
    double calculate(const RVFoto &theFoto) const;
};
