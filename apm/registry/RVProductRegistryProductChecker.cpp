/*
 * Answers from the registry's current catalogue whether a type can be offered; the lock spans both
 * the look-up and the deprecated flag, which a reading may change.
 */
#include "apm/registry/RVProductRegistryProductChecker.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/registry/RVProductRegistry.h"

#include <mutex>

RVProductRegistryProductChecker::~RVProductRegistryProductChecker() = default;

bool RVProductRegistryProductChecker::isValid(const RVProductType &theType) const
{
    RVProductRegistry *registry = RVProductRegistry::instance();
    std::shared_lock<std::shared_mutex> lock(registry->catalogueMutex());
    const RVProductAbstract *product = registry->findProductLocked(theType);
    return product && !product->isDeprecated();
}
