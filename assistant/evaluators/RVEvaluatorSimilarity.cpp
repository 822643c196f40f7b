/*
 * Compares an item with those after it in its cluster and records close matches on the item
 * itself. The result is the links, not the score, which stays 0 so that a sum over evaluators is
 * unaffected.
 */
#include "assistant/evaluators/RVEvaluatorSimilarity.h"

#include "assistant/clusters/RVCluster.h"
#include "assistant/clusters/RVClusterItem.h"

#include <algorithm>

namespace {
const int CELLS = 3;
const int WINDOW = 22;
const double LIMIT = 0.35;
} // namespace

RVEvaluatorSimilarity::RVEvaluatorSimilarity(double theWeight)
    : RVEvaluatorAbstract(theWeight)
    , myTester(CELLS)
{
}

double RVEvaluatorSimilarity::evaluate(RVClusterItem *theItem)
{
    if (!theItem->cluster())
        return 0.0;
    const QList<RVClusterItem *> items = theItem->cluster()->items();
    const int index = items.indexOf(theItem);
    // The end is exclusive: item 0 of 30 gets end 23 and is compared with items 1 to 22.
    const int end = int(std::min<qint64>(items.count(), qint64(index) + WINDOW + 1));
    for (int j = index + 1; j < end; ++j) {
        const double x = measure(theItem->foto(), items.at(j)->foto());
        if (x < LIMIT)
            theItem->setSimilarImage(items.at(j), x);
    }
    return 0.0;
}

double RVEvaluatorSimilarity::measure(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    return myTester.measureRGB(theFirst, theSecond);
}
