#pragma once

#include "apm/ordering/RVAPMShippingTime.h"
#include "rvapm_export.h"

#include <QList>

/// The valid shipping times of an article, in the order of its shipping_times element.
class RVAPM_EXPORT RVAPMShippingTimeList : public QList<RVAPMShippingTime>
{
public:
    RVAPMShippingTimeList() = default;
    explicit RVAPMShippingTimeList(const QDomElement &theElement);

    /// Empties the list and reads the shipping_time children of theElement, leaving out
    /// (with a warning) those that are not valid; anything but a shipping_times element
    /// leaves the list empty.
    void update(const QDomElement &theElement);

    /// The first entry of exactly these types; an invalid shipping time when there is none.
    RVAPMShippingTime shippingTime(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const;
    bool isExpressable(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const;
    /// Whether some delivery type can be sent with express type "1" or "2"; "0" does not count.
    bool isExpressable() const;
};
