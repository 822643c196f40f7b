#include "networkingvotx/processors/RVExternalOrderData.h"

RVExternalOrderData::~RVExternalOrderData()
{
    qDeleteAll(myItems);
}

void RVExternalOrderData::addOrderItem(const RVExternalOrderItem &theItem)
{
    myItems.append(new RVExternalOrderItem(theItem));
}

bool RVExternalOrderData::orderHasBoughtItems() const
{
    for (const RVExternalOrderItem *item : myItems)
        if (item->isBought())
            return true;
    return false;
}
