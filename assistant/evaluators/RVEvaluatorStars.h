#pragma once

#include "assistant/evaluators/RVEvaluatorAbstract.h"

/// The user's star rating times 2000; not cached.
class RVASSISTANT_EXPORT RVEvaluatorStars : public RVEvaluatorAbstract
{
public:
    explicit RVEvaluatorStars(double theWeight);

    double evaluate(const RVFoto &theFoto) override;
};
