#pragma once

#include "apm/prices/RVAPMShippingDate.h"
#include "apm/prices/RVAPMStatus.h"
#include "apm/prices/RVExpressType.h"
#include "apm/prices/RVServerCalculatedOrder.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QMap>

/*
 * The order server's answer to an order calculation with the order status it was asked
 * for: the server-calculated order and a shipping date per express type. The host reads
 * totals, taxes, coupon and dates from it and writes the order-level prices of the
 * declaration through it.
 */
class RVAPM_EXPORT RVOrderCalculationResult
{
public:
    RVOrderCalculationResult() = default;
    RVOrderCalculationResult(const RVAPMStatus &theStatus, const QDomElement &theCalculation);

    /// Equal orders and shipping dates; the status takes no part.
    bool operator==(const RVOrderCalculationResult &theOther) const;
    bool operator!=(const RVOrderCalculationResult &theOther) const { return !(*this == theOther); }

    /// The order and the dates; the status stays.
    void clear();
    bool isValid() const { return myOrder.isValid(); }
    RVServerCalculatedOrder order() const { return myOrder; }
    RVAPMStatus apmStatus() const { return myStatus; }

    int billSumValue() const { return myOrder.totalSumValue(); }
    int couponValue() const { return myOrder.couponValue(); }
    void reduceCouponValue(int theCouponValue) { myOrder.reduceCouponValue(theCouponValue); }
    int salesTaxValue() const { return myOrder.salesTaxValue(); }
    bool salesTaxIsValid() const { return myOrder.salesTaxIsValid(); }
    int provincialSalesTax() const { return myOrder.provincialSalesTax(); }
    bool provincialSalesTaxIsValid() const { return myOrder.provincialSalesTaxIsValid(); }

    /// An invalid date for an express type without one.
    RVAPMShippingDate shippingDate(const RVExpressType &theExpressType) const;
    bool shippingDateIsValid(const RVExpressType &theExpressType) const
    {
        return shippingDate(theExpressType).isValid();
    }

    void initForVOTX() { myOrder.initForVOTX(); }
    void buildOrderDeclarationSalesTaxElement(QDomElement &theParent) const
    {
        myOrder.buildOrderDeclarationSalesTaxElement(theParent);
    }
    void buildOrderDeclarationExpressElement(QDomElement &theParent) const
    {
        myOrder.buildOrderDeclarationExpressElement(theParent);
    }
    void buildOrderDeclarationPaymentElement(QDomElement &theParent) const
    {
        myOrder.buildOrderDeclarationPaymentElement(theParent);
    }
    void buildOrderDeclarationTransferElement(QDomElement &theParent) const
    {
        myOrder.buildOrderDeclarationTransferElement(theParent);
    }

private:
    /// shipping_times/shipping_time: the date under the OR of its express keys, the later
    /// one of an express type winning; one without a known key or a valid date is skipped.
    void readShippingDates(const QDomElement &theCalculation);

    RVAPMStatus myStatus;
    RVServerCalculatedOrder myOrder;
    QMap<RVExpressType, RVAPMShippingDate> myShippingDates;
};
