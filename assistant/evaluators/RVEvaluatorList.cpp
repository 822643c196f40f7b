/*
 * Adds up the results of its evaluators for an item or a photo, either weighted or raw; an empty
 * list gives 0. Raw sums also run evaluators whose weight is 0.
 */
#include "assistant/evaluators/RVEvaluatorList.h"

#include "assistant/evaluators/RVEvaluatorAbstract.h"

double RVEvaluatorList::evaluate(RVClusterItem *theItem, bool theWeighted) const
{
    double sum = 0.0;
    for (RVEvaluatorAbstract *evaluator : *this)
        sum += theWeighted ? evaluator->evaluateWeighted(theItem) : evaluator->evaluate(theItem);
    return sum;
}

double RVEvaluatorList::evaluate(const RVFoto &theFoto, bool theWeighted) const
{
    double sum = 0.0;
    for (RVEvaluatorAbstract *evaluator : *this)
        sum += theWeighted ? evaluator->evaluateWeighted(theFoto) : evaluator->evaluate(theFoto);
    return sum;
}
