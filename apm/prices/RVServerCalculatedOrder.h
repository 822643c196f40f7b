#pragma once

#include "apm/prices/RVExpressType.h"
#include "apm/prices/RVOrderStatistic.h"
#include "apm/prices/RVServerCalculatedExpressFee.h"
#include "apm/prices/RVServerCalculatedOrderPosition.h"
#include "apm/prices/RVServerCalculatedPaymentFee.h"
#include "apm/prices/RVServerCalculatedTransfer.h"
#include "rvapm_export.h"

#include <QDomElement>
#include <QList>

class RVProductAbstract;

/*
 * The order as the order server calculated it: total, taxes (-1: none), the coupon as a
 * negative amount, the fees, the transfer and the positions with their parts. It matches
 * the server's positions to the host's order items and writes the server's prices back
 * into the order declaration. Cents throughout; the server's values are taken as sent.
 */
class RVAPM_EXPORT RVServerCalculatedOrder
{
public:
    RVServerCalculatedOrder();
    /// bill_sum, sales_tax, provincial_sales_tax, coupon_sum, the fees, the transfer and
    /// every orderposition of theElement.
    explicit RVServerCalculatedOrder(const QDomElement &theElement);

    int totalSumValue() const { return myTotalSum; }
    int couponValue() const { return myCouponValue; }
    int salesTaxValue() const { return mySalesTax; }
    bool salesTaxIsValid() const { return mySalesTax != -1; }
    int provincialSalesTax() const { return myProvincialSalesTax; }
    bool provincialSalesTaxIsValid() const { return myProvincialSalesTax != -1; }
    /// The total without the taxes.
    int subTotalValue() const;
    /// Caps the deduction at theCouponValue (negative), raising the total by what it gave back.
    void reduceCouponValue(int theCouponValue);

    int expressFee() const { return myExpressFee.price(); }
    int transferFee() const { return myTransfer.price(); }
    int paymentFee() const { return myPaymentFee.price(); }
    RVExpressType expressType() const;

    bool isValid() const { return !myPositions.isEmpty(); }
    void clear();

    QList<RVServerCalculatedOrderPosition> positions() const { return myPositions; }
    RVServerCalculatedOrderPosition positionByPositionId(int thePositionId) const;
    /// The first position of the article with items left to declare.
    RVServerCalculatedOrderPosition positionByArticleId(int theArticleId) const;
    /// The first position whose article, free quantity and parts are the order item's.
    RVServerCalculatedOrderPosition positionByStatistic(const RVOrderStatistic &theStatistic) const;
    /// theStatistic without theArticle holds exactly thePosition's parts in the ordered amounts.
    static bool checkOrderedAddOns(const RVServerCalculatedOrderPosition &thePosition,
                                   const RVOrderStatistic &theStatistic, RVProductAbstract *theArticle);

    /// Forgets what earlier declarations drew.
    void initForVOTX();
    void buildOrderDeclarationSalesTaxElement(QDomElement &theParent) const;
    void buildOrderDeclarationExpressElement(QDomElement &theParent) const;
    void buildOrderDeclarationPaymentElement(QDomElement &theParent) const;
    void buildOrderDeclarationTransferElement(QDomElement &theParent) const;

    /// Positions are equal only as copies of one another.
    bool operator==(const RVServerCalculatedOrder &theOther) const;
    bool operator!=(const RVServerCalculatedOrder &theOther) const { return !(*this == theOther); }

    void checkIntegrity() const { }
    void checkIntegrityPostOrder() const { }

private:
    void readOrderPositions(const QDomElement &theElement);

    int myTotalSum = 0;
    int mySalesTax = -1;
    int myProvincialSalesTax = -1;
    int myCouponValue = 0;
    RVServerCalculatedExpressFee myExpressFee;
    RVServerCalculatedPaymentFee myPaymentFee;
    RVServerCalculatedTransfer myTransfer;
    QList<RVServerCalculatedOrderPosition> myPositions;
};
