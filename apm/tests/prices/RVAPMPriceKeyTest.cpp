/*
 * Checks the price key made of order source, discount level and discount model: its hash, its
 * setters, its matching of other keys and its place in ordered and hashed containers. The expected
 * hashes follow one sum in quint32: input source times 1000000, delivery type times 10000, level
 * times 100, plus the model. Most tests build their keys from plain numbers through one helper, so
 * this sum can be read off the arguments.
 */
#include "apm/prices/RVAPMPriceKey.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>
#include <limits>

namespace {

RVAPMPriceKey key(qint32 theInput, qint32 theDelivery, int theLevel, qint32 theModel)
{
    return RVAPMPriceKey(RVOrderSource(RVInputSource(theInput), RVDeliveryType(theDelivery)), theLevel,
                         RVDiscountModel(theModel));
}

QString debugText(const RVAPMPriceKey &theKey)
{
    QString text;
    QDebug(&text) << theKey;
    return text;
}

TEST(RVAPMPriceKeyTest, HashValues)
{
    EXPECT_EQ(key(0, 1, 0, 1).hashValue(), 10001u);
    // A hash of 0 would read as "not computed": it is given as 1.
    EXPECT_EQ(key(0, 0, 0, 0).hashValue(), 1u);
    EXPECT_EQ(key(0, 0, 0, 1).hashValue(), 1u);
    // 4 * 1000000 + 2 * 10000 + 3 * 100 + 2 = 4020302.
    EXPECT_EQ(key(4, 2, 3, 2).hashValue(), 4020302u);
    EXPECT_EQ(qHash(key(1, 1, 2, 3)), key(1, 1, 2, 3).hashValue());
    // Levels from the price list wrap instead of overflowing.
    EXPECT_EQ(key(0, 0, std::numeric_limits<int>::max(), 0).hashValue(),
              quint32(std::numeric_limits<int>::max()) * 100u);
}

TEST(RVAPMPriceKeyTest, SettersDetachAndRenewTheHash)
{
    const RVAPMPriceKey original = key(0, 1, 2, 2);
    // Asked before the copy is made, so a hash kept from here must not survive the setters of the
    // copy: one level and one model more turn 10202 into 10303.
    EXPECT_EQ(original.hashValue(), 10202u);
    RVAPMPriceKey copy = original;
    EXPECT_EQ(copy, original);
    copy.setDiscountLevel(3);
    copy.setDiscountModel(DISCOUNT_MODEL_P);
    EXPECT_EQ(copy.hashValue(), 10303u);
    EXPECT_EQ(original.discountLevel(), 2);
    EXPECT_EQ(original.discountModel(), DISCOUNT_MODEL_L);
    EXPECT_EQ(original.hashValue(), 10202u);
    EXPECT_NE(copy, original);
}

TEST(RVAPMPriceKeyTest, KeyWithOtherModelStartsAtLevelZero)
{
    const RVAPMPriceKey derived(key(1, 0, 5, 2), DISCOUNT_MODEL_B);
    EXPECT_EQ(derived.orderSource(), RVOrderSource::cdPointOfSale());
    EXPECT_EQ(derived.discountLevel(), 0);
    EXPECT_EQ(derived.discountModel(), DISCOUNT_MODEL_B);
}

TEST(RVAPMPriceKeyTest, Supercedes)
{
    struct Case
    {
        RVAPMPriceKey mine;
        RVAPMPriceKey other;
        bool expected;
    };
    // On the left side, -2 as input source or delivery type, -1 as level and 11 as model match
    // whatever the other key holds; other values must be equal. So model 4 refuses model 5 even
    // where delivery type and level are open.
    const Case cases[] = {
        {key(0, 1, -1, 11), key(0, 1, 2, 2), true},  // the status key over a level-2 key
        {key(0, 1, 2, 2), key(0, 1, -1, 11), false}, // not the reverse
        {key(-2, -2, -1, 11), key(4, 2, 7, 8), true}, {key(-2, 1, 3, 11), key(1, 1, 3, 4), true},
        {key(-2, 1, 3, 11), key(1, 0, 3, 4), false},  {key(0, -2, -1, 4), key(0, 0, 9, 5), false},
        {key(0, 1, 2, 2), key(0, 1, 2, 2), true},     {key(1, 1, 2, 2), key(0, 1, 2, 2), false},
    };
    for (const Case &theCase : cases)
        EXPECT_EQ(theCase.mine.supercedes(theCase.other), theCase.expected)
            << debugText(theCase.mine).toStdString() << " over " << debugText(theCase.other).toStdString();
}

TEST(RVAPMPriceKeyTest, OrderFollowsTheHash)
{
    EXPECT_TRUE(key(0, 1, 0, 1) < key(0, 1, 1, 1));
    // 10502 against 1000001: the input source outweighs a higher level and model.
    EXPECT_TRUE(key(0, 1, 5, 2) < key(1, 0, 0, 1));
    // Negative input sources wrap to large hashes and sort after every known source.
    for (const qint32 input : {0, 1, 4})
        for (const qint32 delivery : {0, 1, 2})
            EXPECT_TRUE(key(input, delivery, 9, 5) < key(-2, 1, 0, 1)) << input << "_" << delivery;
}

TEST(RVAPMPriceKeyTest, CollidingKeysStayApart)
{
    // Same hash, different keys: level 100 meets the next delivery type, and the status key
    // a level-99 key of the next delivery type.
    const QList<QPair<RVAPMPriceKey, RVAPMPriceKey>> pairs = {
        {key(0, 0, 100, 0), key(0, 1, 0, 0)},
        {key(0, 0, -1, 11), key(0, -1, 99, 11)},
    };
    for (const auto &pair : pairs) {
        // Without equal hashes the checks below would prove nothing. The sums are 10000 twice,
        // then -100 + 11 and -10000 + 9900 + 11, both -89 before wrapping.
        ASSERT_EQ(pair.first.hashValue(), pair.second.hashValue());
        ASSERT_NE(pair.first, pair.second);
        // Exactly one direction may hold. If neither did, QMap would take the two keys for one and
        // the second insert would overwrite the first value.
        EXPECT_NE(pair.first < pair.second, pair.second < pair.first);
        QMap<RVAPMPriceKey, int> map;
        map.insert(pair.first, 1);
        map.insert(pair.second, 2);
        EXPECT_EQ(map.size(), 2);
        EXPECT_EQ(map.value(pair.first), 1);
        EXPECT_EQ(map.value(pair.second), 2);
        QSet<RVAPMPriceKey> set {pair.first, pair.second};
        EXPECT_EQ(set.size(), 2);
    }
    EXPECT_FALSE(key(0, 1, 0, 0) < key(0, 1, 0, 0));
}

TEST(RVAPMPriceKeyTest, DebugText)
{
    EXPECT_EQ(debugText(key(0, 1, 2, 3)),
              QStringLiteral("Order Source : INPUT_SOURCE_NET DELIVERY_TYPE_MAILORDER Input Source : \"0\" Delivery "
                             "Type : \"1\" Discount Level : 2 Discount Model : \"P\" "));
}

} // namespace
