/*
 * Checks the value types behind page sizes: margins, the size specification built from them, and
 * the key that sorts such sizes. Margins are added to a usable size to give the total size, with
 * limits where an int would overflow. One test listens to the debug output, because copying a
 * specification has a visible side effect.
 */
#include "productproperties/geometry/RVBleedMargin.h"
#include "productproperties/geometry/RVMargins.h"
#include "productproperties/geometry/RVPageSizeKey.h"
#include "productproperties/geometry/RVPageSizeSpec.h"
#include "testsupport/RVMessageCapture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(RVMargins, TakesTopAndBottomFirst)
{
    // The order is top, bottom, left, right, unlike QMargins, which starts with left. Four
    // different numbers reveal any swap.
    const RVMargins margins(1, 2, 3, 4);
    EXPECT_EQ(margins.top(), 1);
    EXPECT_EQ(margins.bottom(), 2);
    EXPECT_EQ(margins.left(), 3);
    EXPECT_EQ(margins.right(), 4);
    // The width is left plus right, 3 + 4, and the height top plus bottom, 1 + 2.
    EXPECT_EQ(margins.totalMarginWH(), QSize(7, 3));
    EXPECT_EQ(margins.topLeft(), QPoint(3, 1));
    EXPECT_EQ(margins.bottomRight(), QPoint(4, 2));
    EXPECT_FALSE(margins.allNull());
    EXPECT_TRUE(RVMargins().allNull());
    // One side other than 0 is enough to make the margins count as set.
    EXPECT_FALSE(RVMargins(0, 0, 0, 1).allNull());

    RVMargins copy;
    copy = margins;
    EXPECT_EQ(copy.right(), 4);
}

TEST(RVPageSizeSpec, TotalSizeAddsOnlyTheBleed)
{
    const QSize usable(2000, 1500);
    const RVMargins bleed(30, 30, 40, 0);
    const RVPageSizeSpec plain(usable, bleed, RVMargins(), RVOrientation(ORIENTATION_LANDSCAPE), 0);
    const RVPageSizeSpec withSafety(usable, bleed, RVMargins(50, 50, 50, 50), RVOrientation(ORIENTATION_LANDSCAPE), 80);
    for (const RVPageSizeSpec &spec : {plain, withSafety}) {
        // The width is 2000 + 40 + 0 and the height 1500 + 30 + 30. Neither the safety margins of
        // 50 nor the clamp extra of 80 may enter, so both specifications give the same total.
        EXPECT_EQ(spec.totalSize(), QSize(2040, 1560));
        EXPECT_EQ(spec.topLeftOffsetOfUsablePrintArea(), QPoint(40, 30));
        EXPECT_EQ(spec.usableSize(), usable);
    }
    EXPECT_EQ(withSafety.horizontalClampExtra(), 80);
    EXPECT_EQ(withSafety.safetyMargins().left(), 50);
    EXPECT_EQ(withSafety.orientation(), RVOrientation(ORIENTATION_LANDSCAPE));
}

/// Sizes and margins from description files may be anything an int holds.
TEST(RVPageSizeSpec, HugeSizesSaturate)
{
    constexpr int MAXIMUM = std::numeric_limits<int>::max();
    constexpr int MINIMUM = std::numeric_limits<int>::min();
    const RVMargins huge(MAXIMUM, MAXIMUM, MINIMUM, MINIMUM);
    // Left plus right falls below the int range and stops at its lower end, top plus bottom stops
    // at the upper one.
    EXPECT_EQ(huge.totalMarginWH(), QSize(MINIMUM, MAXIMUM));
    const RVPageSizeSpec spec(QSize(MAXIMUM, 10), RVMargins(1, 1, 1, 1), RVMargins(), RVOrientation(), 0);
    // Each axis is limited by itself: the width stays at the maximum while the height is still 10
    // + 1 + 1.
    EXPECT_EQ(spec.totalSize(), QSize(MAXIMUM, 12));
}

TEST(RVPageSizeSpec, EveryHundredthCopyWritesADebugLine)
{
    const RVPageSizeSpec spec(QSize(10, 10), RVMargins(), RVMargins(), RVOrientation(), 0);
    RVMessageCapture capture(QtDebugMsg);
    // Counting from 0, 250 copies pass 100 and 200, which gives two lines.
    for (int i = 0; i < 250; ++i) {
        const RVPageSizeSpec copy(spec);
        EXPECT_EQ(copy.totalSize(), QSize(10, 10));
    }
    const QStringList lines = capture.messages().filter(QStringLiteral("RVPageSizeSpec__CC"));
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    const QRegularExpression form(QStringLiteral("^RVPageSizeSpec__CC counts (\\d+)$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = form.match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        // Only divisibility by 100 is asked for, so the check does not rest on the exact counts.
        EXPECT_EQ(match.captured(1).toULongLong() % 100, 0u);
    }
}

TEST(RVPageSizeKey, OrdersByPageCountThenContext)
{
    const RVPageSizeKey key;
    EXPECT_EQ(key.pageCount(), -1);
    EXPECT_EQ(key.pageType(), RVPageType(PAGE_TYPE_NORMAL));
    EXPECT_EQ(key.alignment(), PAGE_ALIGNMENT_LEFT);

    const RVPageContext spine(PAGE_TYPE_SPINE, PAGE_ALIGNMENT_MIDDLE);
    const RVPageContext normal;
    // With equal page counts the context decides, and spine comes before normal.
    EXPECT_TRUE(RVPageSizeKey(spine, 24) < RVPageSizeKey(normal, 24));
    EXPECT_FALSE(RVPageSizeKey(normal, 24) < RVPageSizeKey(spine, 24));
    EXPECT_NE(RVPageSizeKey(spine, 24), RVPageSizeKey(normal, 24));
    // The page count outranks the context, and the default count of -1 sorts ahead of 0.
    EXPECT_TRUE(RVPageSizeKey(normal, 24) < RVPageSizeKey(spine, 26));
    EXPECT_TRUE(RVPageSizeKey(spine, -1) < RVPageSizeKey(normal, 0));
    EXPECT_FALSE(RVPageSizeKey(normal, 24) < RVPageSizeKey(normal, 24));
    EXPECT_EQ(RVPageSizeKey(normal, 24), RVPageSizeKey(RVPageContext(), 24));
}

TEST(RVBleedMargin, ComparesBothFields)
{
    EXPECT_EQ(RVBleedMargin(3, 4), RVBleedMargin(3, 4));
    EXPECT_NE(RVBleedMargin(3, 4), RVBleedMargin(4, 3));
    EXPECT_EQ(RVBleedMargin(3, 4).horizontal(), 3);
    EXPECT_EQ(RVBleedMargin(3, 4).vertical(), 4);
}

} // namespace
