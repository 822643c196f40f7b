#pragma once

#include "apm/prices/RVAPMPriceKey.h"
#include "rvapm_export.h"

#include <QList>
#include <QMap>

class RVProductAbstract;

/*
 * The items of an order: a count per product. The products are not owned. The map is
 * ordered by the products' addresses, so nothing but debug output may rely on its order.
 */
class RVAPM_EXPORT RVOrderStatistic
{
public:
    RVOrderStatistic() = default;

    bool operator==(const RVOrderStatistic &theOther) const { return myItems == theOther.myItems; }
    bool operator!=(const RVOrderStatistic &theOther) const { return !(*this == theOther); }

    bool isEmpty() const { return myItems.isEmpty(); }
    int value(RVProductAbstract *theProduct, int theDefault) const { return myItems.value(theProduct, theDefault); }

    void insert(RVProductAbstract *theProduct, int theCount) { myItems.insert(theProduct, theCount); }
    void add(RVProductAbstract *theProduct, int theCount);
    /// theFactor times every count of theOther.
    void add(const RVOrderStatistic &theOther, int theFactor);

    QList<RVProductAbstract *> products() const { return myItems.keys(); }
    QMap<RVProductAbstract *, int> items() const { return myItems; }

    /// The sum of count times the unit price under theKey; a missing price (-1) enters as is.
    int totalPrice(const RVAPMPriceKey &theKey) const;
    /// The product of the highest base transfer price above 0 under theKey at model B, the
    /// first of equal ones; null when none has one.
    RVProductAbstract *productWithHighestBaseTransferPrice(const RVAPMPriceKey &theKey) const;

private:
    QMap<RVProductAbstract *, int> myItems;
};
