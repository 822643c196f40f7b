/*
 * Answers from the registry, on every call, which product groups have products, and keeps no state
 * of its own. activeProductGroups splits the mask of all groups into single bits and asks isActive
 * for each, which builds a filtered and sorted product list every time.
 */
#include "apm/registry/RVProductGroupManager.h"

#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/registry/RVProductRegistry.h"
#include "productbase/types/RVSplitEnumType.h"

RVProductGroupManager *RVProductGroupManager::instance()
{
    static RVProductGroupManager theManager;
    return &theManager;
}

bool RVProductGroupManager::isActive(const RVProductGroup &theGroup) const
{
    return !RVProductRegistry::instance()->productsForProductGroup(theGroup, true).isEmpty();
}

QList<RVProductGroup> RVProductGroupManager::activeProductGroups() const
{
    QList<RVProductGroup> groups;
    for (const RVProductGroupEnum bit : splitEnumType(PRODUCT_GROUP_ALL)) {
        const RVProductGroup group(bit);
        if (isActive(group))
            groups.append(group);
    }
    return groups;
}
