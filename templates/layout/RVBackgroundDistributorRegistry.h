#pragma once

#include "productproperties/context/RVProductContext.h"
#include "rvtemplates_export.h"
#include "templates/layout/RVBackgroundStrategy.h"

#include <QHash>
#include <QList>

#include <mutex>

class RVBackgroundDistributorAbstract;

/*
 * One background distributor per product context and strategy, made on first use and kept:
 * callers hold the pointers, so none is ever deleted. When the templates are reloaded the
 * distributors made so far are retired, and the next request builds afresh with what the
 * registry holds then.
 */
class RVTEMPLATES_EXPORT RVBackgroundDistributorRegistry
{
public:
    static RVBackgroundDistributorRegistry *instance();

    /// Never null.
    RVBackgroundDistributorAbstract *findManager(const RVProductContext &theContext,
                                                 const RVBackgroundStrategy &theStrategy);
    static RVBackgroundDistributorAbstract *createManager(const RVProductContext &theContext,
                                                          const RVBackgroundStrategy &theStrategy);

private:
    RVBackgroundDistributorRegistry();
    void retireAll();

    struct Entry
    {
        RVProductContext context;
        // Resolved before it is stored, so that comparing keys never changes one.
        RVBackgroundStrategy strategy;
        RVBackgroundDistributorAbstract *distributor;
    };

    std::mutex myMutex;
    // By the context's hash combined with that of the strategy's category.
    QMultiHash<uint, Entry> myDistributors;
    QList<RVBackgroundDistributorAbstract *> myRetired;
};
