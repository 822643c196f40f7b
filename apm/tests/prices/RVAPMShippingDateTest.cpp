/*
 * Checks how a shipping date range is read from the min and max attributes of a DOM element, and
 * that a bad element yields the same object as the default constructor.
 */
#include "apm/prices/RVAPMShippingDate.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

// A null theMin or theMax leaves the attribute out, while an empty text sets it empty; both ways
// must end in an invalid range.
RVAPMShippingDate read(const char *theTag, const char *theMin, const char *theMax)
{
    QDomDocument document;
    QDomElement element = document.createElement(QString::fromUtf8(theTag));
    if (theMin)
        element.setAttribute(QStringLiteral("min"), QString::fromUtf8(theMin));
    if (theMax)
        element.setAttribute(QStringLiteral("max"), QString::fromUtf8(theMax));
    return RVAPMShippingDate(element);
}

TEST(RVAPMShippingDateTest, ReadsBothDatesOrNone)
{
    const RVAPMShippingDate range = read("shipping_time", "2026-12-21T08:00:00", "2026-12-23T18:30:00");
    EXPECT_TRUE(range.isValid());
    EXPECT_EQ(range.minDate(), QDate(2026, 12, 21));
    EXPECT_EQ(range.maxDate(), QDate(2026, 12, 23));
    EXPECT_TRUE(range.varies());
    // Twelve hours apart but on one day: only the dates count.
    EXPECT_FALSE(read("shipping_time", "2026-12-21T08:00:00", "2026-12-21T20:00:00").varies());

    struct Case
    {
        const char *tag;
        const char *min;
        const char *max;
    };
    // The tag must match exactly, case included, and one unreadable date discards the good one
    // too.
    const Case invalid[] = {
        {"shipping_times", "2026-12-21T08:00:00", "2026-12-23T08:00:00"},
        {"Shipping_time", "2026-12-21T08:00:00", "2026-12-23T08:00:00"},
        {"shipping_time", "2026-12-21T08:00:00", nullptr},
        {"shipping_time", "morgen", "2026-12-23T08:00:00"},
        {"shipping_time", "", ""},
    };
    for (const Case &theCase : invalid) {
        const RVAPMShippingDate date = read(theCase.tag, theCase.min, theCase.max);
        EXPECT_FALSE(date.isValid()) << theCase.tag << " " << (theCase.min ? theCase.min : "-");
        EXPECT_EQ(date, RVAPMShippingDate());
    }
    // Shows that the comparison in the loop can fail at all.
    EXPECT_NE(range, RVAPMShippingDate());
}

} // namespace
