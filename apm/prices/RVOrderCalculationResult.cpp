/*
 * Keeps an order calculation as a status, an order and a map of shipping dates, the last two read
 * from the same XML element.
 */
#include "apm/prices/RVOrderCalculationResult.h"

RVOrderCalculationResult::RVOrderCalculationResult(const RVAPMStatus &theStatus, const QDomElement &theCalculation)
    : myStatus(theStatus)
    , myOrder(theCalculation)
{
    readShippingDates(theCalculation);
}

bool RVOrderCalculationResult::operator==(const RVOrderCalculationResult &theOther) const
{
    return myOrder == theOther.myOrder && myShippingDates == theOther.myShippingDates;
}

void RVOrderCalculationResult::clear()
{
    myOrder.clear();
    myShippingDates.clear();
}

RVAPMShippingDate RVOrderCalculationResult::shippingDate(const RVExpressType &theExpressType) const
{
    // The lookup needs the exact value: a date stored for two keys together is not found by asking
    // for one of them.
    return myShippingDates.value(theExpressType);
}

void RVOrderCalculationResult::readShippingDates(const QDomElement &theCalculation)
{
    const QDomElement times = theCalculation.firstChildElement(QStringLiteral("shipping_times"));
    // Without a shipping_times element the loop does not run and the map stays empty.
    for (QDomElement time = times.firstChildElement(QStringLiteral("shipping_time")); !time.isNull();
         time = time.nextSiblingElement(QStringLiteral("shipping_time"))) {
        const RVExpressType type(time.attribute(QStringLiteral("express")));
        const RVAPMShippingDate date(time);
        if (type.isValid() && date.isValid())
            myShippingDates.insert(type, date);
    }
}
