/*
 * Pins that a flag value is split into its single bits, in ascending order and in the enumeration
 * type it came in.
 */
#include "productbase/types/RVSplitEnumType.h"

#include "enums/RVPageAlignment.h"
#include "productbase/types/RVProductGroupEnum.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RVSplitEnumType, SplitsIntoSingleFlagsSmallestFirst)
{
    struct Row
    {
        qint32 value;
        QList<qint32> flags;
    };
    // Zero and negative values give an empty list. Bits without a named group, such as 64 and
    // 65536 in 69455, are split off like the others.
    for (const Row &row : {
             Row {0, {}},
             Row {-1, {}},
             Row {std::numeric_limits<qint32>::min(), {}},
             Row {5, {1, 4}},
             Row {32, {32}},
             Row {63, {1, 2, 4, 8, 16, 32}},
             Row {69455, {1, 2, 4, 8, 64, 256, 512, 1024, 2048, 65536}},
         }) {
        QList<qint32> split;
        for (RVProductGroupEnum flag : splitEnumType(RVProductGroupEnum(row.value)))
            split.append(qint32(flag));
        EXPECT_EQ(split, row.flags) << row.value;
    }

    const QList<RVProductGroupEnum> all = splitEnumType(RVProductGroupEnum(std::numeric_limits<qint32>::max()));
    // The largest value has the bits 0 to 30 set, hence 31 flags from 1 to 2^30.
    ASSERT_EQ(all.size(), 31);
    EXPECT_EQ(all.first(), PRODUCT_GROUP_FOTO);
    EXPECT_EQ(qint32(all.last()), qint32(1) << 30);
}

TEST(RVSplitEnumType, KeepsTheEnumerationType)
{
    const QList<RVPageAlignment> flags = splitEnumType(RVPageAlignment(PAGE_ALIGNMENT_LEFT | PAGE_ALIGNMENT_CENTER));
    EXPECT_EQ(flags, QList<RVPageAlignment>({PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_CENTER}));
}

} // namespace
