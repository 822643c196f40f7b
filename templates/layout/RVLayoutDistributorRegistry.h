#pragma once

#include "productproperties/context/RVProductContext.h"
#include "rvtemplates_export.h"
#include "templates/layout/RVLayoutStrategy.h"

#include <QHash>
#include <QPair>

#include <mutex>
#include <vector>

class RVLayoutDistributor;

/*
 * One layout distributor per product context and strategy, built on the first request, and
 * a second cache of example distributors. Distributors are never deleted: when templates are
 * reloaded the cached ones are retired, later requests build fresh ones from the registry,
 * and every pointer handed out stays valid for the life of the process.
 */
class RVTEMPLATES_EXPORT RVLayoutDistributorRegistry
{
public:
    static RVLayoutDistributorRegistry *instance();

    /// Never null; with theExamples and some variant, the example distributor.
    RVLayoutDistributor *findManager(const RVProductContext &theContext, const RVLayoutStrategy &theStrategy,
                                     bool theExamples);
    /// Never null.
    RVLayoutDistributor *findExamplesManager(const RVProductContext &theContext, const RVLayoutStrategy &theStrategy);

private:
    using Key = QPair<RVProductContext, RVLayoutStrategy>;

    RVLayoutDistributorRegistry();
    RVLayoutDistributor *findExamplesManagerLocked(const RVProductContext &theContext,
                                                   const RVLayoutStrategy &theStrategy);
    void retireAll();

    // Held while a distributor is built, so that two callers of one pair get one object.
    std::mutex myMutex;
    QHash<Key, RVLayoutDistributor *> myManagers;
    QHash<Key, RVLayoutDistributor *> myExampleManagers;
    std::vector<RVLayoutDistributor *> myRetired;
};
