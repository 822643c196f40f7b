#pragma once

#include "assistant/evaluators/RVEvaluatorAbstract.h"
#include "assistant/scores/RVSimilarityTester.h"

/// Links each item with the near-duplicates among the next 22 items of its cluster; adds 0.
class RVASSISTANT_EXPORT RVEvaluatorSimilarity : public RVEvaluatorAbstract
{
public:
    explicit RVEvaluatorSimilarity(double theWeight);

    double evaluate(RVClusterItem *theItem) override;
    using RVEvaluatorAbstract::evaluate;
    double measure(const RVFoto &theFirst, const RVFoto &theSecond) const;

private:
    RVSimilarityTester myTester;
};
