/*
 * Filters a list by asking each resource about its own state, and returns copies, so the source
 * list stays unchanged.
 */
#include "networking/resources/RVReloadableResourcesList.h"

#include <algorithm>

RVReloadableResourcesList RVReloadableResourcesList::maintainableResources() const
{
    RVReloadableResourcesList maintainable;
    for (const RVReloadableResource &resource : *this) {
        if (resource.needsMaintenance())
            maintainable.append(resource);
    }
    return maintainable;
}

RVReloadableResourcesList RVReloadableResourcesList::sortedValidResources() const
{
    RVReloadableResourcesList valid;
    for (const RVReloadableResource &resource : *this) {
        if (resource.isValid())
            valid.append(resource);
    }
    // Stable, because operator< sees only the priority: with 2, 1, 2 the two 2s keep their list
    // order.
    std::stable_sort(valid.begin(), valid.end());
    return valid;
}
