/*
 * Checks the static helpers shared by the start screen tiles: mapping short cuts to product
 * groups, deriving button image names, and deciding whether a product can be offered. The first
 * two work on plain strings and need no setup. The last depends on the staged catalogue, so that
 * test creates it first and runs in a fresh process.
 */
#include "startscreen/frame/RVStartScreenAbstract.h"

#include "startscreen/tests/RVStartScreenCatalogue.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

namespace {

TEST(RVStartScreenAbstractTest, ShortCutsMatchInAnyCase)
{
    EXPECT_EQ(RVStartScreenAbstract::productGroupForShortCut(QStringLiteral("Poster")), PRODUCT_GROUP_POSTER);
    EXPECT_EQ(RVStartScreenAbstract::productGroupForShortCut(QStringLiteral("FOTO")), PRODUCT_GROUP_FOTO);
    EXPECT_EQ(RVStartScreenAbstract::productGroupForShortCut(QStringLiteral("professionalfoto")),
              PRODUCT_GROUP_PROFESSIONALFOTO);
    EXPECT_EQ(RVStartScreenAbstract::productGroupForShortCut(QStringLiteral("qkbfoto")), PRODUCT_GROUP_QKBFOTO);
    // Unknown names and a null string both give the neutral group instead of an error.
    EXPECT_EQ(RVStartScreenAbstract::productGroupForShortCut(QStringLiteral("book")), PRODUCT_GROUP_NONE);
    EXPECT_EQ(RVStartScreenAbstract::productGroupForShortCut(QString()), PRODUCT_GROUP_NONE);
}

TEST(RVStartScreenAbstractTest, ButtonFileNamesOnePerState)
{
    struct Row
    {
        const char *name;
        int count;
        QStringList expected;
    };
    // A letter per state goes in before the extension, starting with a. The dot in v1.0 belongs to
    // the folder, so button is split before its last four characters into bu and tton, giving
    // bu_atton. The name ab is shorter than four, so the mark lands at the very front. An empty
    // name or a count below 1 gives no names.
    const Row rows[] = {
        {"x.png", 3, {"x_a.png", "x_b.png", "x_c.png"}},
        {"buttons/x.webp", 2, {"buttons/x_a.webp", "buttons/x_b.webp"}},
        // Without a dot in the file's own name the last four characters are the extension.
        {"v1.0/button", 1, {"v1.0/bu_atton"}},
        {"ab", 1, {"_aab"}},
        {"", 3, {}},
        {"x.png", 0, {}},
        {"x.png", -1, {}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(RVStartScreenAbstract::buttonFileNames(QString::fromLatin1(row.name), row.count), row.expected)
            << row.name << " " << row.count;
}

TEST(RVStartScreenAbstractTest, ProductIsOkayAsksTheCatalogueCheckersAndFrames)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVStartScreenCatalogue catalogue;
    ASSERT_TRUE(catalogue.isPointed());
    struct Row
    {
        const char *product;
        const char *frame;
        bool okay;
    };
    // A known short cut is not enough by itself: qkbfoto maps to a group in the first test, yet
    // fails here for lack of products. A frame can also turn an accepted product into a rejected
    // one, as the two ABC123S10 rows show.
    const Row rows[] = {
        {"foto", "", true},          {"foto", "FR1", true}, // a short cut whatever the frame
        {"qkbfoto", "", false},                             // a group without products
        {"P10", "", true},           {"P10", "FR1", true},  {"ALB6", "FR1", true}, {"ABC123S10", "", true},
        {"ABC123S10", "FR1", false}, // no frame add-on for the cards
        {"MUG1", "", false},         // rejected by a checker
        {"nothing", "", false},      {"", "", false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(
            RVStartScreenAbstract::productIsOkay(QString::fromLatin1(row.product), QString::fromLatin1(row.frame)),
            row.okay)
            << row.product << " / " << row.frame;
    EXPECT_TRUE(RVStartScreenAbstract::isFrameConfigured(1001));
    EXPECT_FALSE(RVStartScreenAbstract::isFrameConfigured(2101));
    // One acceptable product in the comma-separated list is enough, and unknown or empty parts
    // before it are passed over. In the next check the parts are unknown, rejected by a checker
    // and empty, so nothing is left to run.
    EXPECT_TRUE(RVStartScreenAbstract::canExecute(QStringLiteral("nothing,,P10"), QString()));
    EXPECT_FALSE(RVStartScreenAbstract::canExecute(QStringLiteral("nothing,MUG1,"), QString()));
}

} // namespace
