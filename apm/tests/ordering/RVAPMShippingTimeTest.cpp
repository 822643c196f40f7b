#include "apm/ordering/RVAPMShippingTimeList.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <ostream>

namespace {

const char *const INVALID_WARNING = "RVAPMShippingTimeList::update(const QDomElement &), invalid shippingTime";

/// A shipping_time element with the given attributes; a null value leaves one out.
QDomElement shippingTimeElement(QDomDocument &theDocument, const char *theDays, const char *theDeliveryType,
                                const char *theExpress)
{
    QDomElement element = theDocument.createElement(QStringLiteral("shipping_time"));
    if (theDays)
        element.setAttribute(QStringLiteral("days"), QString::fromUtf8(theDays));
    if (theDeliveryType)
        element.setAttribute(QStringLiteral("delivery_type"), QString::fromUtf8(theDeliveryType));
    if (theExpress)
        element.setAttribute(QStringLiteral("express"), QString::fromUtf8(theExpress));
    return element;
}

struct DaysCase
{
    const char *days;
    int minDays;
    int maxDays;
};

void PrintTo(const DaysCase &theCase, std::ostream *theStream)
{
    *theStream << "\"" << theCase.days << "\"";
}

class RVAPMShippingTimeDays : public ::testing::TestWithParam<DaysCase>
{
};

TEST_P(RVAPMShippingTimeDays, ReadsTheRange)
{
    RVMessageCapture messages;
    QDomDocument document;
    const RVAPMShippingTime time(shippingTimeElement(document, GetParam().days, "1", "0"));
    EXPECT_EQ(time.minDays(), GetParam().minDays);
    EXPECT_EQ(time.maxDays(), GetParam().maxDays);
    EXPECT_EQ(time.varies(), GetParam().minDays != GetParam().maxDays);
    // Days never decide validity.
    EXPECT_TRUE(time.isValid());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, RVAPMShippingTimeDays, ::testing::Values(
    DaysCase {"3", 3, 3},
    DaysCase {"3-5", 3, 5},
    DaysCase {"ca. 2-4 Tage", 2, 4},
    DaysCase {"1-2-6", 1, 6},
    DaysCase {"", -1, -1},
    DaysCase {"Tage", -1, -1},
    DaysCase {"5-", 5, 5},
    DaysCase {"-3", 3, 3},
    DaysCase {"2--4", 2, 2},
    DaysCase {"2 - 4", 2, 2},
    DaysCase {"07-10", 7, 10},
    DaysCase {"2147483647", 2147483647, 2147483647},
    DaysCase {"99999999999", -1, -1},
    DaysCase {"1-99999999999", -1, -1}));
// clang-format on

TEST(RVAPMShippingTime, DaysNoIntHoldsAreUnknownWithAWarning)
{
    RVMessageCapture messages;
    QDomDocument document;
    const RVAPMShippingTime time(shippingTimeElement(document, "99999999999", "1", "0"));
    EXPECT_EQ(time.minDays(), -1);
    EXPECT_EQ(messages.count(QStringLiteral("days out of range")), 1);
}

TEST(RVAPMShippingTime, LongRangeTextsTakeLinearTime)
{
    QString days = QStringLiteral("1");
    while (days.size() < 100000)
        days += QStringLiteral("-1");
    days += QStringLiteral("-9");
    QDomDocument document;
    QDomElement element = shippingTimeElement(document, nullptr, "1", "0");
    element.setAttribute(QStringLiteral("days"), days);
    const qint64 start = rvThreadCpuMilliseconds();
    const RVAPMShippingTime time(element);
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 500);
    EXPECT_EQ(time.minDays(), 1);
    EXPECT_EQ(time.maxDays(), 9);
}

TEST(RVAPMShippingTime, TypesDecideValidity)
{
    QDomDocument document;
    const RVAPMShippingTime noExpress(shippingTimeElement(document, "3", "1", nullptr));
    EXPECT_FALSE(noExpress.isValid());

    const RVAPMShippingTime noDays(shippingTimeElement(document, nullptr, "2", "1"));
    EXPECT_TRUE(noDays.isValid());
    EXPECT_EQ(noDays.minDays(), -1);
    EXPECT_EQ(noDays.expressType().value(), EXPRESS_TYPE_1);

    const RVAPMShippingTime noDeliveryType(shippingTimeElement(document, "3", nullptr, "1"));
    EXPECT_TRUE(noDeliveryType.isValid());
    EXPECT_EQ(noDeliveryType.deliveryType(), DELIVERY_TYPE_NONE);

    EXPECT_FALSE(RVAPMShippingTime(shippingTimeElement(document, "3", "7", "1")).isValid());
    EXPECT_FALSE(RVAPMShippingTime(shippingTimeElement(document, "3", "1", "9")).isValid());
    EXPECT_FALSE(RVAPMShippingTime().isValid());

    const RVAPMShippingTime copy = noDays;
    EXPECT_EQ(copy, noDays);
    EXPECT_NE(copy, noDeliveryType);
}

TEST(RVAPMShippingTimeList, KeepsTheValidTimesAndFindsTheFirstOfAKind)
{
    RVMessageCapture messages;
    QDomDocument document;
    QDomElement times = document.createElement(QStringLiteral("shipping_times"));
    times.appendChild(shippingTimeElement(document, "3-5", "1", "0"));
    times.appendChild(shippingTimeElement(document, "9", "1", "0"));
    times.appendChild(shippingTimeElement(document, "1", "1", nullptr));
    times.appendChild(shippingTimeElement(document, "1", nullptr, "2"));
    times.appendChild(document.createElement(QStringLiteral("other")));
    const RVAPMShippingTimeList list(times);

    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(messages.count(QString::fromUtf8(INVALID_WARNING)), 1);
    EXPECT_EQ(list.shippingTime(DELIVERY_TYPE_MAIL_ORDER, RVExpressType(EXPRESS_TYPE_0)).maxDays(), 5);
    EXPECT_FALSE(list.shippingTime(DELIVERY_TYPE_ON_SITE, RVExpressType(EXPRESS_TYPE_0)).isValid());
    // The entry without delivery type is found for -1 only, and express "0" does not count.
    EXPECT_TRUE(list.isExpressable(DELIVERY_TYPE_NONE, RVExpressType(EXPRESS_TYPE_2)));
    EXPECT_FALSE(list.isExpressable());
}

TEST(RVAPMShippingTimeList, ExpressTypesOneAndTwoMakeItExpressable)
{
    QDomDocument document;
    QDomElement times = document.createElement(QStringLiteral("shipping_times"));
    times.appendChild(shippingTimeElement(document, "1", "2", "2"));
    RVAPMShippingTimeList list(times);
    EXPECT_TRUE(list.isExpressable());

    QDomElement wrongName = document.createElement(QStringLiteral("shipping_time"));
    wrongName.appendChild(shippingTimeElement(document, "1", "2", "2"));
    list.update(wrongName);
    EXPECT_TRUE(list.isEmpty());
    list.update(QDomElement());
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
