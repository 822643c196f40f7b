#pragma once

#include "networkingvotx/processors/RVExternalOrderItem.h"
#include "rvnetworkingvotx_export.h"

#include <QList>

/*
 * An order as the host hands it to a partner processor: its items in the order they were
 * added. Owns the items; the pointers of orderItems() are the order's own, so a processor
 * that marks an item changes the order. Not copied.
 */
class RVNETWORKINGVOTX_EXPORT RVExternalOrderData
{
public:
    RVExternalOrderData() = default;
    ~RVExternalOrderData();
    RVExternalOrderData(const RVExternalOrderData &) = delete;
    RVExternalOrderData &operator=(const RVExternalOrderData &) = delete;

    /// Appends a copy of theItem.
    void addOrderItem(const RVExternalOrderItem &theItem);
    QList<RVExternalOrderItem *> orderItems() const { return myItems; }
    bool orderHasBoughtItems() const;

private:
    QList<RVExternalOrderItem *> myItems;
};
