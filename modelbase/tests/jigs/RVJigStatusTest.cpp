/*
 * Checks the status value by itself: turning words into flags and back, storing it in an XML
 * element, and answering queries. The last test covers the fake jig's type flags, its id and
 * copying. Nothing here uses files or the repository.
 */
#include "modelbase/jigs/RVJigStatus.h"

#include "modelbase/tests/jigs/RVFakeJig.h"

#include <QDomDocument>

#include <gtest/gtest.h>

TEST(RVJigStatusTest, DecodeAndEncode)
{
    // Each word adds its flag: favourite is 2 and hidden 32, together 34. An unknown or empty part
    // adds 1, so "x,favourite" gives 3. Case and surrounding spaces do not matter.
    const struct
    {
        const char *keys;
        int value;
    } cases[] = {{"", 1},          {"favourite,hidden", 34}, {"x,favourite", 3}, {"RECYCLE_BIN", 4},
                 {" deleted ", 8}, {"toBeDeleted", 16},      {"FAVOURITE,,", 3}, {"none", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(int(RVJigStatus::decode(QString::fromLatin1(c.keys))), c.value) << c.keys;
    EXPECT_EQ(RVJigStatus(JIG_STATUS_RECYCLE_BIN).encode(), QStringLiteral("RECYCLE_BIN"));
    EXPECT_EQ(RVJigStatus(RVJigStatusEnum(0)).encode(), QString());
    EXPECT_EQ(RVJigStatus::decode(RVJigStatus(RVJigStatusEnum(34)).encode()), RVJigStatusEnum(34));

    QDomDocument document;
    QDomElement value = document.createElement(QStringLiteral("value"));
    EXPECT_EQ(RVJigStatus(value).value(), JIG_STATUS_NONE);
    RVJigStatus(JIG_STATUS_HIDDEN).writeToXML(value);
    EXPECT_EQ(value.attribute(QStringLiteral("status")), QStringLiteral("HIDDEN"));
    EXPECT_EQ(RVJigStatus(value).value(), JIG_STATUS_HIDDEN);
}

TEST(RVJigStatusTest, QueriesShareAFlagOrAreEqual)
{
    // 20 is 4 + 16. A status of 36, which is 4 + 32, matches because it shares the 4.
    const RVJigStatus query(RVJigStatusEnum(20));
    for (int value : {4, 16, 20, 36})
        EXPECT_TRUE(RVJigStatus(RVJigStatusEnum(value)).hasStatus(query)) << value;
    for (int value : {1, 2, 8, 32})
        EXPECT_FALSE(RVJigStatus(RVJigStatusEnum(value)).hasStatus(query)) << value;
    // Zero has no flag to share, so it matches only by being equal.
    EXPECT_TRUE(RVJigStatus(RVJigStatusEnum(0)).hasStatus(RVJigStatus(RVJigStatusEnum(0))));

    // The value 3 holds flags 1 and 2 but is neither active nor a favourite: both questions
    // compare the whole value.
    for (int value : {0, 1, 2, 3, 4, 8, 16, 32}) {
        const RVJigStatus status {RVJigStatusEnum(value)};
        EXPECT_EQ(status.isActive(), value == 1 || value == 2) << value;
        EXPECT_EQ(status.isFavorite(), value == 2) << value;
    }
}

TEST(RVJigStatusTest, AnElementTestsItsTypeByFlagAndCopiesWithoutParent)
{
    // Declared before the jig, so it is destroyed after it. In the other order the parent would
    // delete a child that lives on the stack.
    QObject parent;
    RVFakeJig jig(RVJigType(JIG_TYPE_CONTENT | JIG_TYPE_LAYOUT), 0);
    jig.setParent(&parent);
    EXPECT_TRUE(jig.isJigType(JIG_TYPE_LAYOUT));
    EXPECT_TRUE(jig.isJigType(RVJigType(JIG_TYPE_LAYOUT | JIG_TYPE_FRAME)));
    EXPECT_FALSE(jig.isJigType(JIG_TYPE_FRAME));
    EXPECT_FALSE(jig.hasValidDesignElementID());
    jig.setDesignElementID(3);
    EXPECT_TRUE(jig.hasValidDesignElementID());
    const RVFakeJig copy(jig);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.designElementID(), 3);
    EXPECT_EQ(copy.jigType(), jig.jigType());
}
