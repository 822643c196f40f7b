#include "apm/ordering/RVAPMShippingGroupManager.h"

RVAPMShippingGroupManager *RVAPMShippingGroupManager::instance()
{
    // Never deleted: products of the never-deleted registry ask it while the process ends.
    static RVAPMShippingGroupManager *const theManager = new RVAPMShippingGroupManager;
    return theManager;
}

int RVAPMShippingGroupManager::maxOrderItems(int theId) const
{
    const RVAPMShippingGroup *group = value(theId);
    return group ? group->maxOrderItems() : -1;
}

bool RVAPMShippingGroupManager::isBrand(int theId) const
{
    const RVAPMShippingGroup *group = value(theId);
    return group && group->isBrand();
}

RVTransferModel RVAPMShippingGroupManager::transferModel(int theId) const
{
    const RVAPMShippingGroup *group = value(theId);
    return group ? group->transferModel() : TRANSFER_MODEL_NONE;
}

QString RVAPMShippingGroupManager::shippingGroupName(int theId) const
{
    const RVAPMShippingGroup *group = value(theId);
    return group ? group->name() : QString();
}
