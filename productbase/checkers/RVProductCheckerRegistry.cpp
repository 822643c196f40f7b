/*
 * Keeps the process-wide list of product checkers and puts a product type to them one by one until
 * one refuses it.
 */
#include "productbase/checkers/RVProductCheckerRegistry.h"

#include <algorithm>

RVProductCheckerRegistry *RVProductCheckerRegistry::instance()
{
    // Created on first use and never deleted, so checkers can still unregister during static
    // destruction.
    static RVProductCheckerRegistry *theInstance = new RVProductCheckerRegistry;
    return theInstance;
}

void RVProductCheckerRegistry::registerChecker(RVProductChecker *theChecker)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCheckers.push_back(theChecker);
}

void RVProductCheckerRegistry::unregisterChecker(RVProductChecker *theChecker)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCheckers.erase(std::remove(myCheckers.begin(), myCheckers.end(), theChecker), myCheckers.end());
}

bool RVProductCheckerRegistry::isValid(const RVProductType &theType, RVProductChecker::Type theSkip) const
{
    std::vector<RVProductChecker *> checkers;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        checkers = myCheckers;
    }
    for (const RVProductChecker *checker : checkers) {
        // Kinds are single bits: a mask of 3 passes over kinds 1 and 2, while kind 4 is still
        // asked.
        if ((checker->type() & theSkip) != 0)
            continue;
        if (!checker->isValid(theType))
            return false;
    }
    return true;
}
