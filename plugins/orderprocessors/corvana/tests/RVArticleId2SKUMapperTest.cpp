/*
 * Checks the article table of RVArticleId2SKUMapper against fixed rows: the leading number depends
 * on the article alone, the cover attribute and supplement on article and colour together.
 */
#include "plugins/orderprocessors/corvana/RVArticleId2SKUMapper.h"

#include <gtest/gtest.h>

namespace {

TEST(RVArticleId2SKUMapperTest, coversDependOnTheExactColourWhereTheTableSaysSo)
{
    struct Case
    {
        int article;
        const char *color;
        int leading;
        const char *attribute;
        int supplement;
    };
    // The first two rows differ only in letter case: "#ff0000" is "red" with 70532, "#FF0000"
    // falls back to "CustomCover" with 70533. The last row is an article without an entry, which
    // gives 0 and an empty attribute.
    const Case cases[] = {
        {9181, "#ff0000", 70504, "red", 70532},
        {9181, "#FF0000", 70504, "CustomCover", 70533},
        {9181, "11", 70504, "brown", 70533},
        {9618, "11", 70522, "brown", 70524},
        {9618, "#123456", 70522, "CustomCover", 70548},
        {9274, "14", 70552, "brown", 70555},
        {8258, "#000000", 70537, "CustomCover", 70542},
        {9896, "", 70557, "CustomCover", 70559},
        {1234, "#ff0000", 0, "", 0},
    };
    const RVArticleId2SKUMapper mapper;
    for (const Case &each : cases) {
        const QString color = QString::fromLatin1(each.color);
        EXPECT_EQ(mapper.leadingMrchId(each.article), each.leading) << each.article;
        EXPECT_EQ(mapper.coverAttribute(each.article, color), QLatin1String(each.attribute))
            << each.article << " " << each.color;
        EXPECT_EQ(mapper.coverSupplementMrchId(each.article, color), each.supplement)
            << each.article << " " << each.color;
    }
    EXPECT_EQ(mapper.pagePackageSupplementMrchId(8471), 70505);
    EXPECT_EQ(mapper.pagePackageSupplementMrchId(8578), 70563);
    // An article with a leading number can still lack a page package supplement.
    EXPECT_EQ(mapper.pagePackageSupplementMrchId(9181), 0);
}

} // namespace
