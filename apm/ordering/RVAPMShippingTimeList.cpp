#include "apm/ordering/RVAPMShippingTimeList.h"

#include "apm/log/RVAPMLog.h"

RVAPMShippingTimeList::RVAPMShippingTimeList(const QDomElement &theElement)
{
    update(theElement);
}

void RVAPMShippingTimeList::update(const QDomElement &theElement)
{
    clear();
    if (theElement.nodeName() != QLatin1String("shipping_times"))
        return;
    const QString childName = QStringLiteral("shipping_time");
    for (QDomElement child = theElement.firstChildElement(childName); !child.isNull();
         child = child.nextSiblingElement(childName)) {
        const RVAPMShippingTime time(child);
        if (time.isValid())
            append(time);
        else
            qCWarning(rvApmLog) << "RVAPMShippingTimeList::update(const QDomElement &), invalid shippingTime";
    }
}

RVAPMShippingTime RVAPMShippingTimeList::shippingTime(RVDeliveryType theDeliveryType,
                                                      const RVExpressType &theExpressType) const
{
    for (const RVAPMShippingTime &time : *this) {
        if (time.deliveryType() == theDeliveryType && time.expressType() == theExpressType)
            return time;
    }
    return RVAPMShippingTime();
}

bool RVAPMShippingTimeList::isExpressable(RVDeliveryType theDeliveryType, const RVExpressType &theExpressType) const
{
    return shippingTime(theDeliveryType, theExpressType).isValid();
}

bool RVAPMShippingTimeList::isExpressable() const
{
    for (const RVDeliveryType delivery :
         {DELIVERY_TYPE_POINT_OF_SALE, DELIVERY_TYPE_MAIL_ORDER, DELIVERY_TYPE_ON_SITE}) {
        for (const RVExpressTypeEnum express : {EXPRESS_TYPE_1, EXPRESS_TYPE_2}) {
            if (isExpressable(delivery, RVExpressType(express)))
                return true;
        }
    }
    return false;
}
