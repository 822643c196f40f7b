/*
 * Checks that a friend takes its id and name from a JSON value, that equality rests on these two
 * alone, and that unfit values give an empty friend.
 */
#include "foto/web/facebook/RVFacebookFriend.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {
TEST(RVFacebookFriendTest, ReadsIdAndNameAndComparesBoth)
{
    const RVFacebookFriend anna(QJsonObject {{"id", "42"}, {"name", "Anna"}});
    EXPECT_EQ(anna.id(), QStringLiteral("42"));
    EXPECT_EQ(anna.name(), QStringLiteral("Anna"));
    EXPECT_TRUE(anna == RVFacebookFriend(QJsonObject {{"id", "42"}, {"name", "Anna"}, {"x", 1}}));
    EXPECT_FALSE(anna == RVFacebookFriend(QJsonObject {{"id", "42"}, {"name", "Berta"}}));
    EXPECT_FALSE(anna == RVFacebookFriend(QJsonObject {{"id", "43"}, {"name", "Anna"}}));

    // Values of the wrong type are not converted: the number 42 leaves the id empty, where the
    // string "42" would fill it.
    for (const QJsonValue &odd : {QJsonValue(QJsonObject {}), QJsonValue(QStringLiteral("42")), QJsonValue(),
                                  QJsonValue(QJsonObject {{"id", 42}, {"name", true}})}) {
        const RVFacebookFriend nobody(odd);
        EXPECT_TRUE(nobody.id().isEmpty());
        EXPECT_TRUE(nobody.name().isEmpty());
        EXPECT_TRUE(nobody == RVFacebookFriend());
    }
}
} // namespace
