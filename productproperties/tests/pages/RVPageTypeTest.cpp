/*
 * Pins down the bit arithmetic behind page types, page type lists, alignments and page contexts.
 * Key strings decode either into one merged flag value or into a list with one value per
 * comma-separated part. A context pairs a page type with an alignment, and its tests separate
 * exact equality from matching on shared bits and from ordering.
 */
#include "productproperties/pages/RVPageType.h"

#include "productbase/types/RVSplitEnumType.h"
#include "productproperties/pages/RVPageContext.h"
#include "productproperties/pages/RVPageTypeList.h"

#include <gtest/gtest.h>

namespace {

QList<qint32> values(const QList<RVPageType> &thePageTypes)
{
    QList<qint32> result;
    for (const RVPageType &pageType : thePageTypes)
        result.append(qint32(pageType.value()));
    return result;
}

TEST(RVPageType, DecodesKeyLists)
{
    struct Row
    {
        const char *keys;
        qint32 value;
    };
    // Keys are joined with bitwise or, ignoring case and blanks, and an unknown or empty part adds
    // 0. "normal, spine" gives 16 | 1 = 17; "all" is cover plus normal and empty, 69455 + 16 + 32
    // = 69503.
    for (const Row &row : {
             Row {"", 0},
             Row {"no key", 0},
             Row {"normal, spine", 17},
             Row {"NORMAL,Spine", 17},
             Row {" spine ,normal ", 17},
             Row {"normal,no key", 16},
             Row {"normal,", 16},
             Row {"content", 16},
             Row {"normalpage,empty", 48},
             Row {"cover", 69455},
             Row {"all", 69503},
             Row {"foilcoverback", 8},
         }) {
        const RVPageType pageType {QString::fromUtf8(row.keys)};
        EXPECT_EQ(qint32(pageType.value()), row.value) << row.keys;
        EXPECT_EQ(pageType.isValid(), row.value != 0) << row.keys;
    }
}

TEST(RVPageType, MatchesExpandsAndEncodes)
{
    EXPECT_TRUE(RVPageType(RVPageTypeEnum(17)).matches(PAGE_TYPE_NORMAL));
    EXPECT_FALSE(RVPageType().matches(PAGE_TYPE_NORMAL));
    EXPECT_FALSE(RVPageType(PAGE_TYPE_SPINE).matches(RVPageType(PAGE_TYPE_NORMAL)));

    RVPageType pageType(PAGE_TYPE_NORMAL);
    // The return value is the flag just added, not the merged 16 | 32 = 48 checked next.
    EXPECT_EQ(pageType.expandTo(QStringLiteral("Empty")), PAGE_TYPE_EMPTY);
    EXPECT_EQ(qint32(pageType.value()), 48);
    pageType.expandTo(PAGE_TYPE_SPINE);
    // Keys come out in ascending bit order: EMPTY was added before SPINE but is written last.
    EXPECT_EQ(pageType.encode(), QStringLiteral("SPINE,NORMAL,EMPTY"));
    EXPECT_EQ(RVPageType().encode(), QString());

    // The ten flags add up to the 69455 of "cover"; the spine's 1 is among them.
    EXPECT_EQ(QList<qint32>({1, 2, 4, 8, 64, 256, 512, 1024, 2048, 65536}),
              values(RVPageTypeList(RVPageType(PAGE_TYPE_COVER).discreteValues())));
    EXPECT_TRUE(RVPageType().discreteValues().isEmpty());

    // Every flag with a key reads back from what encode writes.
    for (RVPageTypeEnum flag : splitEnumType(RVPageTypeEnum(PAGE_TYPE_ALL | 0x1E0000)))
        EXPECT_EQ(RVPageType(RVPageType(flag).encode()).value(), flag) << flag;
}

TEST(RVPageType, OrdersBySignedValue)
{
    // Compared as unsigned, -1 would be the largest value and sort last.
    EXPECT_TRUE(RVPageType(RVPageTypeEnum(-1)) < RVPageType(PAGE_TYPE_SPINE));
    EXPECT_TRUE(RVPageType(PAGE_TYPE_SPINE) < RVPageType(PAGE_TYPE_NORMAL));
    EXPECT_FALSE(RVPageType(PAGE_TYPE_NORMAL) < RVPageType(PAGE_TYPE_NORMAL));
    EXPECT_NE(RVPageType(PAGE_TYPE_NORMAL), RVPageType(PAGE_TYPE_COVER));
}

TEST(RVPageTypeList, OnePageTypePerPart)
{
    struct Row
    {
        const char *keys;
        QList<qint32> values;
    };
    // Unlike the merged decoding, a part without a known key keeps its place as 0, and duplicates
    // stay. An empty string is still one part, hence {0}.
    for (const Row &row : {
             Row {"normal,cover", {16, 69455}},
             Row {"normal,,spine", {16, 0, 1}},
             Row {"", {0}},
             Row {"Normal, NORMAL ,x", {16, 16, 0}},
         }) {
        EXPECT_EQ(values(RVPageTypeList(QString::fromUtf8(row.keys))), row.values) << row.keys;
    }
    EXPECT_EQ(values(RVPageTypeList(QList<RVPageTypeEnum> {PAGE_TYPE_EMPTY, PAGE_TYPE_EMPTY, PAGE_TYPE_ALL})),
              QList<qint32>({32, 32, 69503}));
}

TEST(RVPageAlignmentDecode, GivesOneValuePerPart)
{
    // Empty or unknown parts fall back to left here, where page type lists give 0.
    EXPECT_EQ(EnumHelper::decodePageAlignmentAsList(QStringLiteral("left,,right")),
              QList<RVPageAlignment>({PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_LEFT, PAGE_ALIGNMENT_RIGHT}));
    EXPECT_EQ(EnumHelper::decodePageAlignmentAsList(QString()), QList<RVPageAlignment>({PAGE_ALIGNMENT_LEFT}));
    EXPECT_EQ(EnumHelper::decodePageAlignmentAsList(QStringLiteral("FullPage, no key")),
              QList<RVPageAlignment>({PAGE_ALIGNMENT_FULL_PAGE, PAGE_ALIGNMENT_LEFT}));
}

TEST(RVPageContext, DefaultsToANormalLeftPage)
{
    const RVPageContext context;
    EXPECT_EQ(context.pageType(), RVPageType(PAGE_TYPE_NORMAL));
    EXPECT_EQ(context.alignment(), PAGE_ALIGNMENT_LEFT);
    EXPECT_TRUE(context.isPageType(RVPageType(PAGE_TYPE_NORMAL)));
    // isPageType wants equality, so 17 is not 16, although matches() accepts that pair.
    EXPECT_FALSE(RVPageContext(RVPageTypeEnum(17), PAGE_ALIGNMENT_LEFT).isPageType(RVPageType(PAGE_TYPE_NORMAL)));
}

TEST(RVPageContext, MatchesOnSharedFlagsAndBits)
{
    struct Row
    {
        qint32 pageType;
        qint32 alignment;
        qint32 otherPageType;
        qint32 otherAlignment;
        bool matches;
    };
    // Both the page types and the alignments must share a bit: 17 & 16 = 16 and 3 & 2 = 2 match. A
    // 0 on either side shares nothing, so even two equal contexts with alignment 0 do not match.
    for (const Row &row : {
             Row {16, 1, 16, 1, true},
             Row {16, 1, 16, 2, false},
             Row {17, 3, 16, 2, true},
             Row {1, 1, 16, 1, false},
             Row {16, 0, 16, 1, false},
             Row {16, 0, 16, 0, false},
             Row {0, 1, 0, 1, false},
             Row {69503, 119, 32, 64, true},
         }) {
        const RVPageContext a(RVPageTypeEnum(row.pageType), RVPageAlignment(row.alignment));
        const RVPageContext b(RVPageTypeEnum(row.otherPageType), RVPageAlignment(row.otherAlignment));
        EXPECT_EQ(a.matchesWith(b), row.matches) << row.pageType << "/" << row.alignment;
        EXPECT_EQ(b.matchesWith(a), row.matches) << row.pageType << "/" << row.alignment;
    }
}

TEST(RVPageContext, OrdersByPageTypeThenAlignment)
{
    const RVPageContext normalLeft(PAGE_TYPE_NORMAL, PAGE_ALIGNMENT_LEFT);
    const RVPageContext normalRight(PAGE_TYPE_NORMAL, PAGE_ALIGNMENT_RIGHT);
    const RVPageContext emptyLeft(PAGE_TYPE_EMPTY, PAGE_ALIGNMENT_LEFT);
    // The page type decides first, 16 before 32, although right sorts after left.
    EXPECT_TRUE(normalRight < emptyLeft);
    EXPECT_FALSE(emptyLeft < normalRight);
    EXPECT_TRUE(normalLeft < normalRight);
    EXPECT_FALSE(normalRight < normalLeft);
    EXPECT_FALSE(normalLeft < normalLeft);
    EXPECT_EQ(normalLeft, RVPageContext());
    EXPECT_NE(normalLeft, normalRight);
}

} // namespace
