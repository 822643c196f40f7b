#pragma once

#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/types/RVProductType.h"
#include "rvproductbase_export.h"

#include <QHash>
#include <QObject>

#include <memory>
#include <mutex>
#include <vector>

class RVPageOrganizationCalculator;

/*
 * The page counts of each product type: what all registered calculators allow, merged in
 * registration order and cached per product type (types equal by == share one entry).
 * Invalid answers are cached too. Adding or removing a calculator clears the cache.
 *
 * Every organisation handed out stays valid until the process ends, also after the cache
 * was cleared; do not delete one.
 *
 * Any thread may ask. Calculators run without the manager's lock held, so that one may
 * take locks of its own (which another thread may hold while it asks here) and may ask the
 * manager again. Two threads that miss the same type at once both compute it; the first
 * answer is kept and handed to both.
 */
class RVPRODUCTBASE_EXPORT RVPageOrganizationManager : public QObject
{
    Q_OBJECT

public:
    static RVPageOrganizationManager *instance();

    /// Not owned; one added twice is asked twice.
    void addCalculator(RVPageOrganizationCalculator *theCalculator);
    /// Removes every registration of theCalculator without deleting it.
    void removeCalculator(RVPageOrganizationCalculator *theCalculator);

    /// The cached organisation of theType, computed on its first request.
    RVPageCountOrganization *organization(const RVProductType &theType);
    /// A new merge of all calculators' answers, outside the cache; the caller owns it.
    RVPageCountOrganization *createPageOrganization(const RVProductType &theType) const;

    RVPageCountOrganization pageCountOrganzation(const RVProductType &theType);
    uint minPages(const RVProductType &theType);
    uint maxPages(const RVProductType &theType);
    uint pageIncrement(const RVProductType &theType);

public Q_SLOTS:
    /// Forgets the cached organisations; those handed out stay valid. The price list's
    /// reload must reach this, or page counts stay those of the old list.
    void clearCache();

private:
    RVPageOrganizationManager();

    using Calculators = std::vector<RVPageOrganizationCalculator *>;

    static RVPageCountOrganization merged(const Calculators &theCalculators, const RVProductType &theType);
    void clearCacheLocked();

    mutable std::mutex myMutex;
    /// Copied under the lock for each merge; a plain vector, as a QList copy shares its data.
    Calculators myCalculators;
    QHash<RVProductType, RVPageCountOrganization *> myCache;
    /// Counts the clears, so that an answer computed from calculators that have changed
    /// since is not cached.
    quint64 myCacheGeneration = 0;
    /// Every organisation ever handed out, cached or forgotten.
    std::vector<std::unique_ptr<RVPageCountOrganization>> myOrganizations;
};
