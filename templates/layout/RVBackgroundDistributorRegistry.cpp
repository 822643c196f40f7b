/*
 * Hands out one shared distributor for each pair of product context and strategy, building it on
 * the first request. A request resolves a copy of the strategy, searches the entries of the same
 * hash and creates a distributor only when no entry is equal. A template reload empties the lookup
 * table but keeps the old distributors alive. One mutex guards both the table and the retired
 * list.
 */
#include "templates/layout/RVBackgroundDistributorRegistry.h"

#include "templates/layout/RVBackgroundDistributorNearestNeighbour.h"
#include "templates/layout/RVBackgroundDistributorRoundRobin.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"

RVBackgroundDistributorRegistry *RVBackgroundDistributorRegistry::instance()
{
    // Distributors are used by background jobs while the process ends.
    static RVBackgroundDistributorRegistry *const theRegistry = new RVBackgroundDistributorRegistry;
    return theRegistry;
}

RVBackgroundDistributorRegistry::RVBackgroundDistributorRegistry()
{
    // Backgrounds loaded later would never reach the distributors made so far.
    QObject::connect(RVTemplateRegistryWatcher::instance(), &RVTemplateRegistryWatcher::templatesReloaded,
                     [this] { retireAll(); });
}

RVBackgroundDistributorAbstract *RVBackgroundDistributorRegistry::findManager(const RVProductContext &theContext,
                                                                              const RVBackgroundStrategy &theStrategy)
{
    RVBackgroundStrategy strategy(theStrategy);
    strategy.resolvePendingIDs();
    // Leaves out flags, hues and distribution, so different strategies may share a hash; the full
    // comparison below tells them apart.
    const uint hash = qHash(theContext) ^ qHash(strategy.backgroundCategoryName());
    // Held until the new entry is stored, so two threads asking for the same pair cannot build two
    // distributors.
    const std::lock_guard<std::mutex> lock(myMutex);
    for (auto it = myDistributors.constFind(hash); it != myDistributors.constEnd() && it.key() == hash; ++it) {
        if (it->context == theContext && it->strategy == strategy)
            return it->distributor;
    }
    RVBackgroundDistributorAbstract *created = createManager(theContext, strategy);
    myDistributors.insert(hash, Entry {theContext, strategy, created});
    return created;
}

RVBackgroundDistributorAbstract *RVBackgroundDistributorRegistry::createManager(const RVProductContext &theContext,
                                                                                const RVBackgroundStrategy &theStrategy)
{
    if (theStrategy.distributionStrategyImplicit() == DISTRIBUTION_ROUND_ROBIN)
        return new RVBackgroundDistributorRoundRobin(theStrategy, theContext);
    return new RVBackgroundDistributorNearestNeighbour(theStrategy, theContext);
}

void RVBackgroundDistributorRegistry::retireAll()
{
    const std::lock_guard<std::mutex> lock(myMutex);
    // The pointers move to the retired list before the table is cleared, because callers may still
    // use them.
    for (const Entry &each : qAsConst(myDistributors))
        myRetired.append(each.distributor);
    myDistributors.clear();
}
