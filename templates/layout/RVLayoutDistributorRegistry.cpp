/*
 * Looks up layout distributors in two hash maps, one for ordinary requests and one for examples,
 * and builds what is missing while holding a single mutex. Both public lookups lock first and then
 * share the Locked helper, which must not lock again because the mutex is not recursive. A reload
 * signal empties both maps, so the next request for any key builds anew.
 */
#include "templates/layout/RVLayoutDistributorRegistry.h"

#include "core/jobs/RVLockOrder.h"
#include "templates/layout/RVLayoutDistributor.h"
#include "templates/registry/RVTemplateRegistryWatcher.h"

RVLayoutDistributorRegistry *RVLayoutDistributorRegistry::instance()
{
    // Never deleted: the distributors it hands out must stay valid while the process ends.
    static RVLayoutDistributorRegistry *const theRegistry = new RVLayoutDistributorRegistry;
    return theRegistry;
}

RVLayoutDistributorRegistry::RVLayoutDistributorRegistry()
{
    // Direct: the registry has no thread of its own, and retiring only takes our lock.
    QObject::connect(RVTemplateRegistryWatcher::instance(), &RVTemplateRegistryWatcher::templatesReloaded,
                     [this]() { retireAll(); });
}

RVLayoutDistributor *RVLayoutDistributorRegistry::findManager(const RVProductContext &theContext,
                                                              const RVLayoutStrategy &theStrategy, bool theExamples)
{
    // Declared before the guard, so the order scope is entered before the mutex is taken and left
    // only after its release.
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR_REGISTRY);
    const std::lock_guard<std::mutex> lock(myMutex);
    // An examples request without variants falls through to the ordinary map.
    if (theExamples && !theStrategy.layoutVariants().isEmpty())
        return findExamplesManagerLocked(theContext, theStrategy);
    const Key key(theContext, theStrategy);
    // operator[] inserts a null pointer for a new key, and the reference lets the assignment below
    // fill that entry.
    RVLayoutDistributor *&manager = myManagers[key];
    if (!manager)
        manager = new RVLayoutDistributor(theContext, theStrategy, AUTO_BOOK_NONE, RVPageType(PAGE_TYPE_NORMAL));
    return manager;
}

RVLayoutDistributor *RVLayoutDistributorRegistry::findExamplesManager(const RVProductContext &theContext,
                                                                      const RVLayoutStrategy &theStrategy)
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR_REGISTRY);
    const std::lock_guard<std::mutex> lock(myMutex);
    return findExamplesManagerLocked(theContext, theStrategy);
}

RVLayoutDistributor *RVLayoutDistributorRegistry::findExamplesManagerLocked(const RVProductContext &theContext,
                                                                            const RVLayoutStrategy &theStrategy)
{
    const Key key(theContext, theStrategy);
    RVLayoutDistributor *&manager = myExampleManagers[key];
    if (!manager) {
        // Only the variants reach the new distributor, although the whole strategy is part of the
        // key.
        const RVCategorization examples(theStrategy.layoutVariants(), RVThematicCategorySet(),
                                        RVThematicCategorySet(RVThematicCategory(QStringLiteral("1"), QString())));
        manager = new RVLayoutDistributor(theContext, examples, AUTO_BOOK_STRICT, RVPageType(PAGE_TYPE_NORMAL));
    }
    return manager;
}

void RVLayoutDistributorRegistry::retireAll()
{
    const RVLockOrder::Scope order(RVLockOrder::LAYOUT_DISTRIBUTOR_REGISTRY);
    const std::lock_guard<std::mutex> lock(myMutex);
    // The maps hold plain pointers, so clearing them destroys no distributor; the pointers are
    // saved first to keep them reachable.
    for (const QHash<Key, RVLayoutDistributor *> *cache : {&myManagers, &myExampleManagers}) {
        for (RVLayoutDistributor *each : *cache)
            myRetired.push_back(each);
    }
    myManagers.clear();
    myExampleManagers.clear();
}
