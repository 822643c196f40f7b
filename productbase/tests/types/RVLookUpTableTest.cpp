/*
 * Tests a table that looks up values by key and keys by value, and answers a default when nothing
 * matches. Keys are unique but values are not, so a search by value needs a rule for ties: the
 * smallest key wins, whatever the order of insertion.
 */
#include "productbase/types/RVLookUpTable.h"

#include "core/geometry/RVOrientation.h"
#include "productbase/types/RVProductGroupEnum.h"

#include <gtest/gtest.h>

namespace {

TEST(RVLookUpTable, NewTableAnswersItsDefaults)
{
    RVLookUpTable<RVProductGroupEnum, QString> names;
    EXPECT_TRUE(names.findByKey(PRODUCT_GROUP_BOOK).isEmpty());
    // Without setDefaults, a failed search answers a default-constructed key or value, here no
    // group.
    EXPECT_EQ(names.findByValue(QStringLiteral("Buch")), PRODUCT_GROUP_NONE);

    RVLookUpTable<QString, QString> descriptions;
    EXPECT_TRUE(descriptions.findByValue(QStringLiteral("Holz")).isEmpty());
}

TEST(RVLookUpTable, FindsByKeyAndValueWithDefaults)
{
    RVLookUpTable<RVProductGroupEnum, QString> names;
    // The first argument is what findByValue answers on a miss, the second what findByKey answers.
    names.setDefaults(PRODUCT_GROUP_GIFT, QStringLiteral("Geschenk"));
    names.insert(PRODUCT_GROUP_POSTER, QStringLiteral("Poster"));
    names.insert(PRODUCT_GROUP_BOOK, QStringLiteral("Fotobuch"));
    // The same text as for the book, inserted later but under the smaller key, which is why the
    // search below finds this one.
    names.insert(PRODUCT_GROUP_FOTO, QStringLiteral("Fotobuch"));

    struct Row
    {
        const char *value;
        RVProductGroupEnum key;
    };
    for (const Row &row : {
             Row {"Poster", PRODUCT_GROUP_POSTER},
             Row {"Fotobuch", PRODUCT_GROUP_FOTO}, // two keys hold it: the smaller wins
             Row {"fotobuch", PRODUCT_GROUP_GIFT}, // exact, case-sensitive
             Row {"Poster ", PRODUCT_GROUP_GIFT},
             Row {"", PRODUCT_GROUP_GIFT},
         }) {
        EXPECT_EQ(names.findByValue(QString::fromUtf8(row.value)), row.key) << row.value;
    }
    EXPECT_EQ(names.findByKey(PRODUCT_GROUP_BOOK), QStringLiteral("Fotobuch"));
    // This key was never inserted, so the default value comes back.
    EXPECT_EQ(names.findByKey(PRODUCT_GROUP_PAGEVO), QStringLiteral("Geschenk"));
}

TEST(RVLookUpTable, InsertReplacesTheValueOfAKey)
{
    RVLookUpTable<QString, QString> descriptions;
    descriptions.insert(QStringLiteral("wood"), QStringLiteral("Holz"));
    // The second insert overwrites the first, so the old text can no longer be found by value
    // either.
    descriptions.insert(QStringLiteral("wood"), QStringLiteral("Eiche"));
    EXPECT_EQ(descriptions.size(), 1);
    EXPECT_EQ(descriptions.findByKey(QStringLiteral("wood")), QStringLiteral("Eiche"));
    // Keys are compared with regard to case, too.
    EXPECT_TRUE(descriptions.findByKey(QStringLiteral("Wood")).isEmpty());
    EXPECT_TRUE(descriptions.findByValue(QStringLiteral("Holz")).isEmpty());
}

TEST(RVLookUpTable, OrdersKeysByTheirLessThan)
{
    // Strings order code unit by code unit: upper case before lower case.
    RVLookUpTable<QString, QString> strings;
    strings.insert(QStringLiteral("b"), QStringLiteral("x"));
    strings.insert(QStringLiteral("a"), QStringLiteral("x"));
    // Inserted last, yet found first: B is 0x42 and a is 0x61.
    strings.insert(QStringLiteral("B"), QStringLiteral("x"));
    EXPECT_EQ(strings.findByValue(QStringLiteral("x")), QStringLiteral("B"));

    // Class keys order by their own less-than and start default-constructed.
    RVLookUpTable<RVOrientation, QString> orientations;
    EXPECT_EQ(orientations.findByValue(QStringLiteral("quer")), RVOrientation());
    orientations.insert(RVOrientation(ORIENTATION_QUADRATIC), QStringLiteral("quer"));
    // Landscape sorts below quadratic, so it wins although it was inserted second.
    orientations.insert(RVOrientation(ORIENTATION_LANDSCAPE), QStringLiteral("quer"));
    EXPECT_EQ(orientations.findByValue(QStringLiteral("quer")), RVOrientation(ORIENTATION_LANDSCAPE));
}

} // namespace
