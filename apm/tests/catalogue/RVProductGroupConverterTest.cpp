/*
 * Checks how a product group is derived from arrangement, shipping group and element name, and how
 * a combined group value is split into single ones. The first part runs over a table of numeric
 * cases, the second compares whole lists, so their order counts too.
 */
#include "apm/catalogue/RVProductGroupConverter.h"

#include "productbase/types/RVSplitEnumType.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Plain integers allow arrangements that are combined or out of range, such as 12 or -1.
struct GroupCase
{
    qint32 arrangement;
    int shippingGroup;
    const char *elementName;
    qint32 group;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of GroupCase.
void PrintTo(const GroupCase &theCase, std::ostream *theStream)
{
    *theStream << "arrangement " << theCase.arrangement << ", shipping group " << theCase.shippingGroup << ", "
               << theCase.elementName;
}

class RVProductGroupConverterTest : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(RVProductGroupConverterTest, DetectsTheGroup)
{
    // With arrangement 1 the shipping group decides: 3 gives group 4, while -1 gives 0. Element
    // names are matched by case: with arrangement 0, add_on gives 64 and Add_On gives 0.
    const GroupCase &row = GetParam();
    const RVProductGroup group = RVProductGroupConverter::detectProductGroup(
        RVProductArrangement(row.arrangement), row.shippingGroup, QString::fromUtf8(row.elementName));
    EXPECT_EQ(qint32(group.value()), row.group);
    // Group 0 is the one result in the table that must count as invalid.
    EXPECT_EQ(group.isValid(), row.group != 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RVProductGroupConverterTest, ::testing::Values(
    GroupCase {1, 1, "article", 1},
    GroupCase {1, 3, "article", 4},
    GroupCase {1, 18, "article", 2},
    GroupCase {1, 23, "article", 128},
    GroupCase {1, 24, "article", 256},
    GroupCase {1, -1, "article", 0},
    GroupCase {1, 2, "add_on", 0},
    GroupCase {4, 7, "article", 32},
    GroupCase {8, -1, "transfer", 32},
    GroupCase {16, 1, "article", 8},
    GroupCase {16, 1, "transfer", 8},
    GroupCase {32, 1, "express_fee", 16},
    GroupCase {0, 1, "add_on", 64},
    GroupCase {0, 1, "Add_On", 0},
    GroupCase {12, 1, "article", 0},
    GroupCase {12, 1, "paymethod_fee", 2048},
    GroupCase {2, 1, "express_fee", 512},
    GroupCase {48, 1, "transfer", 1024},
    GroupCase {64, 1, "article", 0},
    GroupCase {-1, 1, "transfer", 1024},
    GroupCase {0, 1, "", 0}));
// clang-format on

TEST(RVProductGroupSplit, GivesTheSingleGroupsInAscendingOrder)
{
    EXPECT_TRUE(splitEnumType(PRODUCT_GROUP_NONE).isEmpty());
    // A value with all bits set is not taken for the sum of all groups; it gives no group at all.
    EXPECT_TRUE(splitEnumType(RVProductGroupEnum(-1)).isEmpty());
    // 6 is 2 + 4, so it splits into two groups, the smaller first.
    EXPECT_EQ(splitEnumType(RVProductGroupEnum(6)),
              (QList<RVProductGroupEnum> {PRODUCT_GROUP_PREMIUMFOTO, PRODUCT_GROUP_POSTER}));
    // Doubling from 1 to 2048 gives twelve single groups, which must match the split of
    // PRODUCT_GROUP_ALL in content and order.
    QList<RVProductGroupEnum> everyBit;
    for (qint32 bit = 1; bit <= 2048; bit *= 2)
        everyBit.append(RVProductGroupEnum(bit));
    EXPECT_EQ(splitEnumType(PRODUCT_GROUP_ALL), everyBit);
}

} // namespace
