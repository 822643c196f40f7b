/*
 * Feeds small calculation answers to the order result and checks the shipping dates per express
 * type, the bill sum, the coupon and what clearing leaves behind. Helpers assemble the XML text
 * and parse it with the loader; the result is then built from the status and the root element.
 * Equality covers the answer but not the status, which the second test shows from both sides.
 */
#include "apm/prices/RVOrderCalculationResult.h"

#include "core/config/RVXMLLoader.h"

#include <gtest/gtest.h>

namespace {

RVOrderCalculationResult read(const RVAPMStatus &theStatus, const QString &theShippingTimes)
{
    QDomDocument document;
    RVXMLLoader::parse(QStringLiteral("<calculation><bill_sum>1200</bill_sum><orderposition pos=\"1\" art_id=\"5\" "
                                      "quantity=\"2\"/><shipping_times>%1</shipping_times></calculation>")
                           .arg(theShippingTimes),
                       QStringLiteral("calculation"), &document);
    return RVOrderCalculationResult(theStatus, document.documentElement());
}

// A null theExpress omits the attribute, whereas "" writes an empty one.
QString time(const char *theExpress, int theFirstDay, int theLastDay)
{
    const QString express =
        theExpress ? QStringLiteral("express=\"%1\" ").arg(QString::fromLatin1(theExpress)) : QString();
    return QStringLiteral("<shipping_time %1min=\"2026-12-%2T00:00:00\" max=\"2026-12-%3T00:00:00\"/>")
        .arg(express)
        .arg(theFirstDay)
        .arg(theLastDay);
}

// theValue is the bit value and not the key in the XML: key "0" is asked for as 1, key "1" as 2
// and the list "0,1" as 3.
RVExpressType express(int theValue)
{
    return RVExpressType(RVExpressTypeEnum(theValue));
}

TEST(RVOrderCalculationResultTest, ShippingDatesByExpressType)
{
    const RVOrderCalculationResult result =
        read(RVAPMStatus(),
             time("0", 21, 23) + time("1", 22, 22) + time("0", 24, 28) + time("0,1", 10, 11) + time(nullptr, 1, 2) +
                 time("", 3, 4) + time("9", 5, 6) +
                 QStringLiteral("<shipping_time express=\"2\" min=\"2026-12-01T00:00:00\"/>"));
    // The second element of "0" replaced the first.
    EXPECT_EQ(result.shippingDate(express(1)).minDate(), QDate(2026, 12, 24));
    // The dates run from the 24th to the 28th here; type 2 below has the 22nd at both ends and so
    // does not vary.
    EXPECT_TRUE(result.shippingDate(express(1)).varies());
    EXPECT_EQ(result.shippingDate(express(2)).maxDate(), QDate(2026, 12, 22));
    EXPECT_FALSE(result.shippingDate(express(2)).varies());
    // The list "0,1" is an entry of its own under 3 and leaves the dates of 1 and 2 as they were.
    EXPECT_EQ(result.shippingDate(express(3)).minDate(), QDate(2026, 12, 10));
    EXPECT_FALSE(result.shippingDateIsValid(express(0)));
    EXPECT_TRUE(result.shippingDateIsValid(express(3)));
    EXPECT_EQ(result.billSumValue(), 1200);
}

TEST(RVOrderCalculationResultTest, ClearKeepsTheStatusAndEqualityIgnoresIt)
{
    RVAPMStatus status;
    status.setPayment(PAYMENT_TYPE_9);
    RVOrderCalculationResult result = read(status, time("0", 21, 23));
    ASSERT_TRUE(result.isValid());
    RVOrderCalculationResult copy = result;
    // The answer has no coupon, so there is no deduction to reduce and the copy stays equal.
    copy.reduceCouponValue(-100);
    EXPECT_EQ(copy.couponValue(), 0);
    EXPECT_EQ(copy, result);
    result.clear();
    EXPECT_FALSE(result.isValid());
    EXPECT_FALSE(result.shippingDateIsValid(express(1)));
    // Clearing drops the answer and its dates but keeps the status passed in at construction.
    EXPECT_EQ(result.apmStatus(), status);
    // Another status (payment type 3), the same empty answer.
    EXPECT_EQ(result, RVOrderCalculationResult());
}

} // namespace
