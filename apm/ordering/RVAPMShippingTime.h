#pragma once

#include "apm/enums/RVDeliveryType.h"
#include "apm/prices/RVExpressType.h"
#include "rvapm_export.h"

#include <QDomElement>

/*
 * The production and delivery time of an article for one delivery type and express type,
 * in days, from a shipping_time element. Valid when it names a readable delivery type (-1,
 * none given, counts) and an express type.
 */
class RVAPM_EXPORT RVAPMShippingTime
{
public:
    RVAPMShippingTime() = default;
    explicit RVAPMShippingTime(const QDomElement &theElement);

    RVDeliveryType deliveryType() const { return myDeliveryType; }
    RVExpressType expressType() const { return myExpressType; }
    /// -1 when the days are not given.
    int minDays() const { return myMinDays; }
    int maxDays() const { return myMaxDays; }

    bool isValid() const;
    bool varies() const { return myMinDays != myMaxDays; }

    bool operator==(const RVAPMShippingTime &theOther) const;
    bool operator!=(const RVAPMShippingTime &theOther) const { return !(*this == theOther); }

private:
    void readDays(const QString &theDays);

    RVDeliveryType myDeliveryType = DELIVERY_TYPE_UNKNOWN;
    RVExpressType myExpressType;
    int myMinDays = -1;
    int myMaxDays = -1;
};
