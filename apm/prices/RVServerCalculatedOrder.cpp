/*
 * Reads the order server's result, finds the position that belongs to an ordered item, and writes
 * taxes and fees into the order declaration. The constructor takes the amounts and fees first and
 * then collects the positions in document order, which decides which match counts as first.
 * Lookups return a position by value, a default one if nothing fits. Two of them go by free
 * quantity, so their answers change as declarations draw on the positions, until initForVOTX()
 * resets these. Sums are formed in 64 bits and then bounded to int.
 */
#include "apm/prices/RVServerCalculatedOrder.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/prices/RVCents.h"
#include "xml/dom/RVXMLBuilder.h"
#include "xml/dom/RVXMLParser.h"

#include <algorithm>

RVServerCalculatedOrder::RVServerCalculatedOrder() = default;

// A missing tax reads as -1 and not as 0, because 0 is a tax the server may really have sent. The
// coupon changes sign on reading: a coupon_sum of 500 is stored as -500.
RVServerCalculatedOrder::RVServerCalculatedOrder(const QDomElement &theElement)
    : myTotalSum(RVXMLParser::intText(theElement, QStringLiteral("bill_sum"), 0))
    , mySalesTax(RVXMLParser::intText(theElement, QStringLiteral("sales_tax"), -1))
    , myProvincialSalesTax(RVXMLParser::intText(theElement, QStringLiteral("provincial_sales_tax"), -1))
    // Negated in 64 bits: the smallest int has no positive counterpart.
    , myCouponValue(RVCents::bounded(-qint64(RVXMLParser::intText(theElement, QStringLiteral("coupon_sum"), 0))))
    , myExpressFee(theElement.firstChildElement(QStringLiteral("express_fee")))
    , myPaymentFee(theElement.firstChildElement(QStringLiteral("paymethod_fee")))
    , myTransfer(theElement.firstChildElement(QStringLiteral("transfer")))
{
    readOrderPositions(theElement);
}

void RVServerCalculatedOrder::readOrderPositions(const QDomElement &theElement)
{
    for (QDomElement position = theElement.firstChildElement(QStringLiteral("orderposition")); !position.isNull();
         position = position.nextSiblingElement(QStringLiteral("orderposition")))
        myPositions.append(RVServerCalculatedOrderPosition(position));
}

int RVServerCalculatedOrder::subTotalValue() const
{
    // A total of 1190 with a sales tax of 190 gives 1000. An absent tax has to be skipped, as
    // subtracting its -1 would raise the result by a cent.
    qint64 subTotal = myTotalSum;
    if (salesTaxIsValid())
        subTotal -= mySalesTax;
    if (provincialSalesTaxIsValid())
        subTotal -= myProvincialSalesTax;
    return RVCents::bounded(subTotal);
}

void RVServerCalculatedOrder::reduceCouponValue(int theCouponValue)
{
    // Both values are negative, so the greater one is the smaller deduction: a coupon of -500 is
    // already within a cap of -600 and stays.
    if (myCouponValue >= theCouponValue)
        return;
    // With a total of 2000, a coupon of -1000 and a cap of -600, the total becomes 2000 - 600 +
    // 1000 = 2400. This must come before the next line, which overwrites the old coupon value.
    myTotalSum = RVCents::bounded(qint64(myTotalSum) + theCouponValue - myCouponValue);
    myCouponValue = theCouponValue;
}

RVExpressType RVServerCalculatedOrder::expressType() const
{
    return RVProductRegistryExpressFees::instance()->expressType(myExpressFee.articleId());
}

// Assigning a fresh order restores the initial values of the header, so a new field is reset
// without a change here.
void RVServerCalculatedOrder::clear()
{
    *this = RVServerCalculatedOrder();
}

RVServerCalculatedOrderPosition RVServerCalculatedOrder::positionByPositionId(int thePositionId) const
{
    // Free quantity plays no part here, so a used-up position is still found by its id.
    const auto found = std::find_if(myPositions.cbegin(), myPositions.cend(),
                                    [thePositionId](const RVServerCalculatedOrderPosition &thePosition) {
                                        return thePosition.orderPositionId() == thePositionId;
                                    });
    return found == myPositions.cend() ? RVServerCalculatedOrderPosition() : *found;
}

RVServerCalculatedOrderPosition RVServerCalculatedOrder::positionByArticleId(int theArticleId) const
{
    const auto found = std::find_if(
        myPositions.cbegin(), myPositions.cend(), [theArticleId](const RVServerCalculatedOrderPosition &thePosition) {
            // Used-up positions are passed over, so a later position of the same article gets its
            // turn.
            return thePosition.articleId() == theArticleId && thePosition.freeQuantity() >= 1;
        });
    return found == myPositions.cend() ? RVServerCalculatedOrderPosition() : *found;
}

RVServerCalculatedOrderPosition RVServerCalculatedOrder::positionByStatistic(const RVOrderStatistic &theStatistic) const
{
    const QMap<RVProductAbstract *, int> items = theStatistic.items();
    // Positions form the outer loop so that the server's order decides the match, not the map's
    // order by address.
    for (const RVServerCalculatedOrderPosition &position : myPositions) {
        for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
            // The null test must come before articleID() is called. The quantity has to be equal,
            // not just sufficient: a position with 2 free items does not match an ordered count of
            // 1.
            if (it.key() && position.articleId() == it.key()->articleID() && position.freeQuantity() == it.value() &&
                checkOrderedAddOns(position, theStatistic, it.key()))
                return position;
        }
    }
    return RVServerCalculatedOrderPosition();
}

bool RVServerCalculatedOrder::checkOrderedAddOns(const RVServerCalculatedOrderPosition &thePosition,
                                                 const RVOrderStatistic &theStatistic, RVProductAbstract *theArticle)
{
    // Counts in 64 bits: part quantities and position quantities are the server's.
    QMap<RVProductAbstract *, qint64> remaining;
    const QMap<RVProductAbstract *, int> items = theStatistic.items();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        // The main article is left out because it is not one of the parts; its own count would
        // otherwise remain and spoil the match.
        if (it.key() != theArticle)
            remaining.insert(it.key(), it.value());
    }
    // Each part uses up the ordered count of its add-on. For 6 ordered packages, a part quantity
    // of 3 in a position of 2 leaves 6 - 3 * 2 = 0. A part with a positive amount that was not
    // ordered ends below 0.
    for (const RVServerCalculatedOrderPart &part : thePosition.orderParts()) {
        // The map is keyed by product address, so theStatistic must hold the registry's own add-on
        // objects for a part to find its entry.
        RVProductAbstract *addOn = RVProductRegistryAddOns::instance()->productWithArticleID(part.articleId());
        remaining[addOn] = remaining.value(addOn, -1) - qint64(part.quantity()) * thePosition.quantity();
    }
    // Anything above 0 was ordered but not in the position, anything below 0 the reverse. With no
    // add-ons and no parts the map is empty and the match succeeds.
    return std::all_of(remaining.cbegin(), remaining.cend(), [](qint64 theCount) { return theCount == 0; });
}

void RVServerCalculatedOrder::initForVOTX()
{
    // Run this before declaring the same order again, or the lookups by free quantity pass over
    // positions drawn earlier.
    for (RVServerCalculatedOrderPosition &position : myPositions)
        position.initForVOTX();
}

void RVServerCalculatedOrder::buildOrderDeclarationSalesTaxElement(QDomElement &theParent) const
{
    // A tax of 0 still gets its element; only the marker -1 leaves it out.
    if (salesTaxIsValid()) {
        QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("sales_tax"));
        RVXMLBuilder::addAttribute(element, QStringLiteral("price"), mySalesTax);
    }
    if (provincialSalesTaxIsValid()) {
        QDomElement element = RVXMLBuilder::buildDomElement(theParent, QStringLiteral("provincial_sales_tax"));
        RVXMLBuilder::addAttribute(element, QStringLiteral("price"), myProvincialSalesTax);
    }
}

void RVServerCalculatedOrder::buildOrderDeclarationExpressElement(QDomElement &theParent) const
{
    // The fee itself decides whether there is anything to write, so no test is needed here.
    myExpressFee.buildOrderDeclarationElement(theParent);
}

void RVServerCalculatedOrder::buildOrderDeclarationPaymentElement(QDomElement &theParent) const
{
    myPaymentFee.buildOrderDeclarationElement(theParent);
}

void RVServerCalculatedOrder::buildOrderDeclarationTransferElement(QDomElement &theParent) const
{
    myTransfer.buildOrderDeclarationElement(theParent);
}

bool RVServerCalculatedOrder::operator==(const RVServerCalculatedOrder &theOther) const
{
    // The stored values are compared, so an absent tax (-1) and a tax of 0 make two orders differ.
    return myTotalSum == theOther.myTotalSum && mySalesTax == theOther.mySalesTax &&
        myProvincialSalesTax == theOther.myProvincialSalesTax && myCouponValue == theOther.myCouponValue &&
        myExpressFee == theOther.myExpressFee && myPaymentFee == theOther.myPaymentFee &&
        myTransfer == theOther.myTransfer && myPositions == theOther.myPositions;
}
