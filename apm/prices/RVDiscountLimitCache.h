#pragma once

#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVDiscountLimitList.h"
#include "rvapm_export.h"

#include <QMap>
#include <QObject>
#include <QPair>

/*
 * The sorted discount limits per shipping group and price key, as the price list dialog
 * shows them; merged from every article of the group once per price list. A GUI-thread
 * object without a lock: callers on other threads need their own.
 */
class RVAPM_EXPORT RVDiscountLimitCache : public QObject
{
    Q_OBJECT

public:
    static RVDiscountLimitCache *instance();

    RVDiscountLimitList discountLimit(int theShippingGroupId, const RVAPMPriceKey &theKey);
    /// Merges the group's limits afresh, without the cache.
    static RVDiscountLimitList calculateList(int theShippingGroupId, const RVAPMPriceKey &theKey);

public slots:
    void clear();

private:
    RVDiscountLimitCache();

    QMap<QPair<int, RVAPMPriceKey>, RVDiscountLimitList> myLists;
};
