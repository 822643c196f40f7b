#include "RVProductCheckerRegistry.h"

RVProductCheckerRegistry *RVProductCheckerRegistry::instance()
{
    static RVProductCheckerRegistry *theInstance = new RVProductCheckerRegistry;
    return theInstance;
}

void RVProductCheckerRegistry::registerChecker(RVProductChecker *theChecker)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCheckers.append(theChecker);
}

void RVProductCheckerRegistry::unregisterChecker(RVProductChecker *theChecker)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCheckers.removeAll(theChecker);
}

bool RVProductCheckerRegistry::isValid(const RVProductType &theType, RVProductChecker::Type theSkip) const
{
    QList<RVProductChecker *> checkers;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        checkers = myCheckers;
    }
    for (const RVProductChecker *checker : qAsConst(checkers)) {
        if ((checker->type() & theSkip) != 0)
            continue;
        if (!checker->isValid(theType))
            return false;
    }
    return true;
}
