/*
 * Answers page count questions by merging what the registered calculators allow and remembering
 * the result per product type. organization() looks in the cache, computes without the lock on a
 * miss, then takes the lock again to publish the answer. The same mutex guards the calculator
 * list, the cache, its generation and the store of answers. The single-value getters all go
 * through organization(), while createPageOrganization() bypasses the cache.
 */
#include "productbase/pages/RVPageOrganizationManager.h"

#include "productbase/pages/RVPageOrganizationCalculator.h"

#include <algorithm>

RVPageOrganizationManager *RVPageOrganizationManager::instance()
{
    // Never deleted, so the organisations it owns outlive every static object that may still point
    // to them.
    static RVPageOrganizationManager *theInstance = new RVPageOrganizationManager;
    return theInstance;
}

RVPageOrganizationManager::RVPageOrganizationManager() = default;

void RVPageOrganizationManager::addCalculator(RVPageOrganizationCalculator *theCalculator)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCalculators.push_back(theCalculator);
    // Done under the same lock as the change to the list, so no thread can see the new calculators
    // with the old cache or generation.
    clearCacheLocked();
}

void RVPageOrganizationManager::removeCalculator(RVPageOrganizationCalculator *theCalculator)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCalculators.erase(std::remove(myCalculators.begin(), myCalculators.end(), theCalculator), myCalculators.end());
    clearCacheLocked();
}

void RVPageOrganizationManager::clearCache()
{
    std::lock_guard<std::mutex> lock(myMutex);
    clearCacheLocked();
}

// The caller must hold myMutex, which is not recursive. Only the pointers go; the organisations
// stay in myOrganizations.
void RVPageOrganizationManager::clearCacheLocked()
{
    myCache.clear();
    ++myCacheGeneration;
}

RVPageCountOrganization *RVPageOrganizationManager::organization(const RVProductType &theType)
{
    Calculators calculators;
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // A missing key yields a null pointer. An invalid organisation is still an object, so it
        // counts as a hit and is not computed again.
        if (RVPageCountOrganization *cached = myCache.value(theType))
            return cached;
        calculators = myCalculators;
        // Read together with the list, so that it tells which set of calculators the answer comes
        // from.
        generation = myCacheGeneration;
    }
    // The calculators run unlocked: one that takes a lock of its own must not wait for it
    // while holding this one, which the lock's owner may be asking for.
    auto computed = std::make_unique<RVPageCountOrganization>(merged(calculators, theType));

    std::lock_guard<std::mutex> lock(myMutex);
    // A cached answer is as new as the calculators: another thread's, or one made after a change.
    if (RVPageCountOrganization *cached = myCache.value(theType))
        return cached;
    // Taken before the move below empties computed.
    RVPageCountOrganization *answer = computed.get();
    // When the calculators changed meanwhile the answer is not cached, yet valid for ever.
    if (generation == myCacheGeneration)
        myCache.insert(theType, answer);
    // Stored even when not cached, since the caller keeps the pointer. Growth of the vector moves
    // the owning pointers, not the organisations, so addresses handed out stay the same.
    myOrganizations.push_back(std::move(computed));
    return answer;
}

RVPageCountOrganization *RVPageOrganizationManager::createPageOrganization(const RVProductType &theType) const
{
    Calculators calculators;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        calculators = myCalculators;
    }
    return new RVPageCountOrganization(merged(calculators, theType));
}

RVPageCountOrganization RVPageOrganizationManager::merged(const Calculators &theCalculators,
                                                          const RVProductType &theType)
{
    // Starts as the invalid (0, 0, 0), so the first calculator's answer replaces it whole and
    // later ones narrow it. Without calculators it is returned as it is.
    RVPageCountOrganization result;
    for (const RVPageOrganizationCalculator *calculator : theCalculators)
        result.mergeWith(calculator->createPageOrganization(theType));
    return result;
}

RVPageCountOrganization RVPageOrganizationManager::pageCountOrganzation(const RVProductType &theType)
{
    // Returns a copy, so changes by the caller do not reach the cached organisation.
    return *organization(theType);
}

uint RVPageOrganizationManager::minPages(const RVProductType &theType)
{
    return organization(theType)->minPages();
}

uint RVPageOrganizationManager::maxPages(const RVProductType &theType)
{
    return organization(theType)->maxPages();
}

uint RVPageOrganizationManager::pageIncrement(const RVProductType &theType)
{
    return organization(theType)->pageIncrement();
}
