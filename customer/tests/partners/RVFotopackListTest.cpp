/*
 * Feeds a hand-built server answer into a list of photo packs and checks which packs are kept, how
 * they are sorted and how their amounts add up. The document mixes usable packs with expired,
 * undated and incomplete ones, so a single update() covers both filtering and ordering. A second
 * update() then shows that the list is replaced and not extended.
 */
#include "customer/partners/RVFotopackList.h"

#include "customer/tests/RVCustomerFixture.h"

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

QByteArray packs(const QByteArray &theChildren)
{
    return "<content><photopacks>" + theChildren + "</photopacks></content>";
}

QString tomorrow()
{
    return QDateTime::currentDateTime().addDays(1).toString(Qt::ISODate);
}

} // namespace

TEST(RVFotopackListTest, KeepsValidPacksInOrder)
{
    const QByteArray later = "2999-06-01T00:00:00";
    const QByteArray sooner = "2999-01-01T00:00:00";
    RVFotopackList list;
    list.update(
        answer(packs("<photopack art_id=\"7\" residual_amount=\"5\" initial_amount=\"10\" valid_until=\"" + later +
                     "\"/>"
                     "<photopack art_id=\"3\" residual_amount=\"2\" initial_amount=\"4\" valid_until=\"" +
                     later +
                     "\"/>"
                     "<photopack art_id=\"3\" residual_amount=\"9\" initial_amount=\"9\" valid_until=\"" +
                     sooner +
                     "\"/>"
                     "<photopack art_id=\"3\" residual_amount=\"1\" initial_amount=\"9\" valid_until=\"" +
                     sooner +
                     "\"/>"
                     "<photopack art_id=\"8\"/>"
                     "<photopack art_id=\"9\" valid_until=\"2001-01-01T00:00:00\"/>"
                     "<photopack valid_until=\"" +
                     later + "\"/><photopack art_id=\"6\" valid_until=\"" + tomorrow().toUtf8() +
                     "\"/><photopack art_id=\"5\" valid_until=\"morgen\"/>")));
    // Packs are expected by article id, then by earlier valid_until, then by smaller residual
    // amount. For article 3 the two sooner packs come first as 1 and 9, then the later one with 2.
    // Article 6 has no amounts and reads as 0. Articles 8 (no date), 9 (expired), 5 (unreadable
    // date) and the pack without art_id are dropped.
    QList<QPair<int, int>> order;
    for (const RVFotopack &pack : list)
        order.append({pack.articleId(), pack.residualAmount()});
    EXPECT_EQ(order, (QList<QPair<int, int>> {{3, 1}, {3, 9}, {3, 2}, {6, 0}, {7, 5}}));
    EXPECT_TRUE(list.contains(6));
    EXPECT_FALSE(list.contains(8));
    EXPECT_EQ(list.filter(3).size(), 3);
    // Article 3 sums to 1 + 9 + 2 = 12 left of 9 + 9 + 4 = 22. Without an argument, article 7 adds
    // 5 of 10 and article 6 adds nothing, giving 17 and 32.
    EXPECT_EQ(list.totalResidualAmount(3), 12);
    EXPECT_EQ(list.totalInitialAmount(3), 22);
    EXPECT_EQ(list.totalResidualAmount(), 17);
    EXPECT_EQ(list.totalInitialAmount(), 32);
    EXPECT_EQ(list.totalResidualAmount(42), 0);

    const RVFotopack undated(answer("<photopack art_id=\"4\"/>"));
    // A missing date reads as this fixed moment in the past, so an undated pack counts as expired.
    EXPECT_EQ(undated.validUntil(), QDateTime(QDate(1970, 5, 26), QTime(9, 30)));
    EXPECT_FALSE(undated.isValid());
    EXPECT_FALSE(RVFotopack().isValid());
    EXPECT_EQ(list.at(0), list.at(0));
    EXPECT_FALSE(list.at(0) == list.at(1));

    list.update(answer("<content/>"));
    EXPECT_TRUE(list.isEmpty());
}
