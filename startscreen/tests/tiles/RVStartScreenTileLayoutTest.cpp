/*
 * Checks the rectangles that the tile layout gives to child widgets and the scale it derives from
 * the height of a reference layout. Table rows describe an entry through makeInfo, place runs one
 * child through a fresh layout, and the result is compared with a rectangle or with a bound. No
 * widget is shown and no event loop runs, so a direct call of setGeometry makes the layout work,
 * after entries, reference flag and reference size have been set. Scale, steps and thresholds are
 * static members shared by the layouts, which is why the fixture puts them back after a test.
 */
#include "startscreen/tiles/RVStartScreenTileLayout.h"

#include <QWidget>
#include <QWidgetItem>

#include <gtest/gtest.h>
#include <limits>

namespace {

using Info = RVStartScreenObjectInfo;

// The defaults describe an entry that is fitted and keeps its content's aspect. Rows that need the
// plain width and height pass false for theKeep or leave out one of the two percent flags, since
// the aspect then does not change the box.
Info makeInfo(const QRectF &theRect, const QSize &theImage, Info::Alignment theFlags,
              Info::Scale theScale = Info::ScaleFit, bool theKeep = true)
{
    Info result;
    result.setRect(theRect);
    result.setImageSize(theImage);
    result.setAlignment(theFlags);
    result.setScaleType(theScale);
    result.setKeepAspectRatio(theKeep);
    return result;
}

// One element in a managed widget of theArea; the geometry the layout gives it.
QRect place(Info theInfo, const QSize &theArea, const QSize &theReference = QSize(-1, -1))
{
    QWidget managed;
    // Layout and child get the managed widget as parent, which deletes them when it goes out of
    // scope. The geometry is returned by value, so the result outlives all three.
    auto *layout = new RVStartScreenTileLayout(&managed);
    // Has to come before setGeometry, where the sizes are worked out. The default of (-1, -1)
    // stands for no reference.
    layout->setReferenceSize(theReference);
    auto *child = new QWidget(&managed);
    layout->addWidget(child, theInfo);
    // The rectangle starts at (40, 30), yet the expected positions count from zero: an origin that
    // was added by mistake would show up as a shift of 40 and 30.
    layout->setGeometry(QRect(QPoint(40, 30), theArea));
    return child->geometry();
}

class RVStartScreenTileLayoutTest : public ::testing::Test
{
protected:
    // The three statics outlive the layouts. A scale of 2 left behind by one test would double the
    // sizes flagged Scaled in the next. The destructor also runs after a test that stopped at a
    // fatal assertion.
    ~RVStartScreenTileLayoutTest() override
    {
        RVStartScreenTileLayout::myScale = 1.0;
        RVStartScreenTileLayout::myScalesteps.clear();
        RVStartScreenTileLayout::myScaleThresholds.clear();
    }
};

// Entries of values and thresholds with the same index belong together, both in percent. A value
// replaces the measured ratio once the ratio exceeds its threshold; if it exceeds none, the ratio
// itself is the scale.
struct ScaleRow
{
    // Becomes the suffix of the test name through the lambda at the end of the table, so it must
    // be unique there and made of letters, digits or underscores.
    const char *name;
    QVector<double> values;
    QVector<double> thresholds;
    // A height of 953 corresponds to a scale of 1.
    int height;
    double scale;
};

// Deriving from the common fixture as well gives the rows their reset of the statics between runs.
class RVStartScreenTileLayoutScale : public RVStartScreenTileLayoutTest, public ::testing::WithParamInterface<ScaleRow>
{
};

TEST_P(RVStartScreenTileLayoutScale, FollowsTheReferenceHeightInSteps)
{
    const ScaleRow &row = GetParam();
    RVStartScreenTileLayout::myScalesteps = row.values;
    RVStartScreenTileLayout::myScaleThresholds = row.thresholds;
    QWidget managed;
    auto *layout = new RVStartScreenTileLayout(&managed);
    // Without this call setGeometry would leave the shared scale as it is and the expectation
    // would see the 1.0 of the last reset.
    layout->setAsReference();
    layout->setGeometry(QRect(0, 0, 500, row.height));
    EXPECT_NEAR(RVStartScreenTileLayout::myScale, row.scale, 1e-12);
}

// In step80 the ratio 800 / 953 is about 83.9 percent: not above 90, but above 70, so the second
// value, 80, gives 0.8. In belowAll about 63 percent passes neither threshold and the plain ratio
// stays. The integer division 953 / 2 gives 476, about 49.95 percent and so just under the
// threshold of 50. exactThreshold meets its threshold of 100 exactly and still gets 1.0 rather
// than 0.7, so a threshold must be exceeded.
INSTANTIATE_TEST_SUITE_P(
    Table, RVStartScreenTileLayoutScale,
    ::testing::Values(ScaleRow {"full", {}, {}, 953, 1.0}, ScaleRow {"half", {}, {}, 476, 476 / 953.0},
                      ScaleRow {"step80", {100, 80}, {90, 70}, 800, 0.8},
                      ScaleRow {"belowAll", {100, 80}, {90, 70}, 600, 600 / 953.0},
                      ScaleRow {"thresholdEqualIsNotTaken", {70}, {50}, 953 / 2, 953 / 2 / 953.0},
                      ScaleRow {"exactThreshold", {70}, {100}, 953, 1.0}, ScaleRow {"zeroHeight", {100}, {90}, 0, 0.0}),
    [](const ::testing::TestParamInfo<ScaleRow> &theInfo) { return std::string(theInfo.param.name); });

TEST_F(RVStartScreenTileLayoutTest, OnlyTheReferenceChangesTheScaleAndScaledSizesFollowIt)
{
    QWidget managed;
    auto *layout = new RVStartScreenTileLayout(&managed);
    auto *child = new QWidget(&managed);
    Info scaled = makeInfo(QRectF(0, 0, 100, 50), QSize(0, 0), Info::Scaled);
    layout->addWidget(child, scaled);
    // This layout is no reference, so its height of 476, which would mean a scale of about 0.5,
    // changes nothing.
    layout->setGeometry(QRect(0, 0, 300, 476));
    EXPECT_EQ(RVStartScreenTileLayout::myScale, 1.0);
    EXPECT_EQ(child->size(), QSize(100, 50));

    QWidget reference;
    auto *top = new RVStartScreenTileLayout(&reference);
    top->setAsReference();
    EXPECT_TRUE(top->isReference());
    // 1906 is twice 953, so the shared scale becomes 2.
    top->setGeometry(QRect(0, 0, 300, 1906));
    // The first layout must be laid out again to pick up the new scale. Its rectangle is the same
    // as before, so a layout that skipped equal rectangles would leave the child at 100 by 50.
    layout->setGeometry(QRect(0, 0, 300, 476));
    EXPECT_EQ(child->size(), QSize(200, 100));
}

struct PlaceRow
{
    const char *name;
    Info info;
    QSize area;
    QRect expected;
};

class RVStartScreenTileLayoutPlacement : public RVStartScreenTileLayoutTest,
                                         public ::testing::WithParamInterface<PlaceRow>
{
};

TEST_P(RVStartScreenTileLayoutPlacement, FromTheManagedWidgetsOrigin)
{
    EXPECT_EQ(place(GetParam().info, GetParam().area), GetParam().expected);
}

// With both flags the box is measured against the area in both directions, which is the case where
// the content's aspect can reshape it. With WidthPercent alone, the row noAspectWithOnePercent
// keeps its height of 40.
const Info::Alignment BOTH_PERCENT = Info::WidthPercent | Info::HeightPercent;

// Fitting an aspect of 4 into 1000 by 300 gives 1000 by 250, while fillIn covers 200 by 100 with a
// square of 200. A width of "minus zero" subtracts the content: 300 - 30 = 270. XRight makes x the
// right edge, 300 - 200 = 100, and a narrowed box uses its final width, 300 - 100 = 200.
// XFromRight counts from the far side, 500 - 10 = 490, and XRight then takes off the width of 30
// to reach 460; y has no such anchor and stays at 200 - 20 = 180. In fromTheMiddle, 250.5 - 5 ends
// at 245, without the fraction.
INSTANTIATE_TEST_SUITE_P(
    Table, RVStartScreenTileLayoutPlacement,
    ::testing::Values(
        PlaceRow {"percentTakesAspectFromContent", makeInfo(QRectF(0, 0, 100, 100), QSize(400, 100), BOTH_PERCENT),
                  QSize(1000, 300), QRect(0, 0, 1000, 250)},
        PlaceRow {"fillIn", makeInfo(QRectF(0, 0, 100, 100), QSize(100, 100), BOTH_PERCENT, Info::ScaleFillIn),
                  QSize(200, 100), QRect(0, 0, 200, 200)},
        PlaceRow {"fit", makeInfo(QRectF(0, 0, 100, 100), QSize(100, 100), BOTH_PERCENT), QSize(200, 100),
                  QRect(0, 0, 100, 100)},
        PlaceRow {"fix", makeInfo(QRectF(0, 0, 100, 100), QSize(100, 100), BOTH_PERCENT, Info::ScaleFix),
                  QSize(200, 100), QRect(0, 0, 200, 50)},
        PlaceRow {"noAspectWithOnePercent", makeInfo(QRectF(0, 0, 100, 40), QSize(100, 100), Info::WidthPercent),
                  QSize(200, 100), QRect(0, 0, 200, 40)},
        PlaceRow {"heightMinusZeroFillsTheHeight", makeInfo(QRectF(0, 0, 50, 0), QSize(10, 10), Info::HeightMinus),
                  QSize(300, 200), QRect(0, 0, 50, 200)},
        PlaceRow {"widthMinusZeroLeavesTheContentWidth", makeInfo(QRectF(0, 0, 0, 20), QSize(30, 10), Info::WidthMinus),
                  QSize(300, 200), QRect(0, 0, 270, 20)},
        // The content's aspect enters only through percent sizes, so a lone anchor flag
        // never sees a narrowed box: its slack is nothing.
        PlaceRow {"loneRight", makeInfo(QRectF(300, 0, 200, 100), QSize(100, 100), Info::XRight), QSize(500, 500),
                  QRect(100, 0, 200, 100)},
        PlaceRow {"rightNarrowedKeepsNoSlack",
                  makeInfo(QRectF(300, 0, 100, 100), QSize(100, 100), Info::XRight | BOTH_PERCENT), QSize(200, 100),
                  QRect(200, 0, 100, 100)},
        PlaceRow {"loneBottom", makeInfo(QRectF(0, 300, 100, 200), QSize(100, 100), Info::YBottom), QSize(500, 500),
                  QRect(0, 100, 100, 200)},
        PlaceRow {"bottomNarrowed", makeInfo(QRectF(0, 190, 100, 100), QSize(100, 100), Info::YBottom | BOTH_PERCENT),
                  QSize(100, 200), QRect(0, 190 - 100, 100, 100)},
        PlaceRow {"loneCenter", makeInfo(QRectF(250, 0, 200, 100), QSize(100, 100), Info::XCenter), QSize(500, 500),
                  QRect(150, 0, 200, 100)},
        PlaceRow {"verticalCenter", makeInfo(QRectF(0, 250, 10, 101), QSize(0, 0), Info::YCenter), QSize(500, 500),
                  QRect(0, 200, 10, 101)},
        PlaceRow {"percentPosition",
                  makeInfo(QRectF(10, 20, 30, 40), QSize(0, 0), Info::XPercent | Info::YPercent, Info::ScaleFit, false),
                  QSize(500, 200), QRect(50, 40, 30, 40)},
        PlaceRow {"fromRightAndBottom",
                  makeInfo(QRectF(10, 20, 30, 40), QSize(0, 0), Info::XFromRight | Info::YFromBottom | Info::XRight,
                           Info::ScaleFit, false),
                  QSize(500, 200), QRect(460, 180, 30, 40)},
        PlaceRow {
            "fromTheMiddle",
            makeInfo(QRectF(-5, 3, 30, 40), QSize(0, 0), Info::XFromCenter | Info::YFromCenter, Info::ScaleFit, false),
            QSize(501, 201), QRect(245, 103, 30, 40)},
        PlaceRow {"widthOfHeight",
                  makeInfo(QRectF(0, 0, 50, 10), QSize(0, 0), Info::WidthPercent | Info::WidthOfHeight, Info::ScaleFit),
                  QSize(500, 200), QRect(0, 0, 100, 10)},
        PlaceRow {"multipleOfContent",
                  makeInfo(QRectF(0, 0, 3, 2), QSize(20, 10), Info::WidthTimesImage | Info::HeightTimesImage,
                           Info::ScaleFit, false),
                  QSize(500, 200), QRect(0, 0, 60, 20)}),
    [](const ::testing::TestParamInfo<PlaceRow> &theInfo) { return std::string(theInfo.param.name); });

TEST_F(RVStartScreenTileLayoutTest, ProportionalSizesFollowTheReference)
{
    const Info proportional = makeInfo(QRectF(0, 0, 100, 50), QSize(0, 0),
                                       Info::WidthProportional | Info::HeightProportional, Info::ScaleFit, false);
    // The sizes grow with the area against the reference: 100 * 400 / 200 = 200 and 50 * 300 / 100
    // = 150.
    EXPECT_EQ(place(proportional, QSize(400, 300), QSize(200, 100)), QRect(0, 0, 200, 150));
    // Without a usable reference the sizes are plain ones.
    EXPECT_EQ(place(proportional, QSize(400, 300)), QRect(0, 0, 100, 50));
    // The two directions are judged separately: a reference width of 0 leaves the width at 100,
    // while the height still becomes 150.
    EXPECT_EQ(place(proportional, QSize(400, 300), QSize(0, 100)), QRect(0, 0, 100, 150));
}

TEST_F(RVStartScreenTileLayoutTest, RunsFromBothEdges)
{
    QWidget managed;
    auto *layout = new RVStartScreenTileLayout(&managed);
    QList<QWidget *> left;
    QList<QWidget *> right;
    // The two kinds of entries are added in turn, so the layout must keep a running edge for each
    // side; a shared one would push the left run along with the right.
    for (int i = 0; i < 3; ++i) {
        Info run = makeInfo(QRectF(5, 0, 20 + 10 * i, 10), QSize(0, 0), Info::XSequenceLeft, Info::ScaleFit, false);
        left << new QWidget(&managed);
        layout->addWidget(left.last(), run);
        Info back = makeInfo(QRectF(5, 20, 20 + 10 * i, 10), QSize(0, 0), Info::XSequenceRight, Info::ScaleFit, false);
        right << new QWidget(&managed);
        layout->addWidget(right.last(), back);
    }
    layout->setGeometry(QRect(0, 0, 300, 100));
    // The x of 5 is a gap to the previous element: 5 + 20 + 5 = 30, then 30 + 30 + 5 = 65.
    EXPECT_EQ(left.at(0)->geometry(), QRect(5, 0, 20, 10));
    EXPECT_EQ(left.at(1)->geometry(), QRect(30, 0, 30, 10));
    EXPECT_EQ(left.at(2)->geometry(), QRect(65, 0, 40, 10));
    // The right run works inwards and takes off gap and width: 300 - 5 - 20 = 275, 275 - 5 - 30 =
    // 240, 240 - 5 - 40 = 195.
    EXPECT_EQ(right.at(0)->geometry(), QRect(275, 20, 20, 10));
    EXPECT_EQ(right.at(1)->geometry(), QRect(240, 20, 30, 10));
    EXPECT_EQ(right.at(2)->geometry(), QRect(195, 20, 40, 10));
}

TEST_F(RVStartScreenTileLayoutTest, EntriesItemsAndSizes)
{
    QWidget managed;
    auto *layout = new RVStartScreenTileLayout(&managed);
    auto *still = new QWidget(&managed);
    // An entry that is not movable must come through the layout with exactly this geometry.
    still->setGeometry(7, 8, 9, 10);
    Info fixed = makeInfo(QRectF(0, 0, 100, 100), QSize(0, 0), {});
    fixed.setMovable(false);
    layout->addWidget(still, fixed);
    // A later change of the caller's copy does not reach the layout.
    fixed.setMovable(true);
    auto *plain = new QWidget(&managed);
    // The qualified call reaches the base class version, which takes no info, so the layout has to
    // supply an entry with default values. The expected result is 200 by 200 at the origin.
    layout->QLayout::addWidget(plain);
    auto *percent = new QWidget(&managed);
    // SetByCode turns the height into a percentage that is fixed on the widget as minimum and
    // maximum: 25 percent of 400 is 100.
    Info height = makeInfo(QRectF(0, 0, 10, 25), QSize(0, 0), Info::SetByCode, Info::ScaleFit, false);
    layout->addWidget(percent, height);
    layout->setGeometry(QRect(0, 0, 400, 400));
    EXPECT_EQ(still->geometry(), QRect(7, 8, 9, 10));
    EXPECT_EQ(plain->geometry(), QRect(0, 0, 200, 200));
    EXPECT_EQ(percent->minimumHeight(), 100);
    EXPECT_EQ(percent->maximumHeight(), 100);

    EXPECT_EQ(layout->sizeHint(), QSize(-1, -1));
    EXPECT_EQ(layout->minimumSize(), QSize(-1, -1));
    EXPECT_EQ(layout->expandingDirections(), Qt::Horizontal | Qt::Vertical);
    EXPECT_FALSE(layout->hasHeightForWidth());
    EXPECT_EQ(layout->referenceSize(), QSize(-1, -1));
    EXPECT_EQ(layout->count(), 3);
    // Indexes just outside both ends give null and leave the count alone; QLayout's own loops rely
    // on null to find the end.
    EXPECT_EQ(layout->itemAt(-1), nullptr);
    EXPECT_EQ(layout->itemAt(3), nullptr);
    EXPECT_EQ(layout->takeAt(-1), nullptr);
    EXPECT_EQ(layout->takeAt(3), nullptr);
    EXPECT_EQ(layout->count(), 3);
    // takeAt hands the item over to the caller, who must delete it. Deleting a widget item does
    // not delete its widget, so plain stays a child of managed.
    QLayoutItem *taken = layout->takeAt(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->widget(), plain);
    delete taken;
    EXPECT_EQ(layout->count(), 2);
    // The entries behind the removed one move up, so percent is now at index 1 instead of 2.
    EXPECT_EQ(layout->itemAt(1)->widget(), percent);
}

// Sizes that would divide by zero, overflow or carry not-a-number: every result is a
// finite rectangle within the bounds, and no conversion is undefined (UBSan watches).
struct GuardRow
{
    const char *name;
    Info info;
    QSize area;
    // A size of (-1, -1) means unset; (0, 0) is set but cannot be divided by.
    QSize reference;
};

class RVStartScreenTileLayoutGuards : public RVStartScreenTileLayoutTest, public ::testing::WithParamInterface<GuardRow>
{
};

TEST_P(RVStartScreenTileLayoutGuards, GiveFiniteGeometry)
{
    const QRect geometry = place(GetParam().info, GetParam().area, GetParam().reference);
    // The bound is the limit that truncated and rounded clamp to. The exact rectangle is left
    // open, since these inputs have no meaningful one.
    for (const int value : {geometry.x(), geometry.y(), geometry.width(), geometry.height()})
        EXPECT_LE(std::abs(value), 1000000) << value;
}

// Comparisons with this value are false, so clamping by less-than and greater-than alone lets it
// through.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
// Far beyond the range of int, where converting a double without clamping it first is undefined
// behaviour.
constexpr double HUGE_SIZE = 1e30;

// The rows combine a bad number with the flag that would spread it: zero content with a kept
// aspect, a zero or unset reference with proportional sizes, and huge values with an anchor, a
// percentage or a run. hugeRuns sets both run flags together with SetByCode, so the running edges
// and the fixed height meet the huge value too.
INSTANTIATE_TEST_SUITE_P(
    Table, RVStartScreenTileLayoutGuards,
    ::testing::Values(
        GuardRow {"zeroEverything", makeInfo(QRectF(0, 0, 0, 0), QSize(0, 0), {}), QSize(0, 0), QSize(-1, -1)},
        GuardRow {"zeroContentKeptAspect", makeInfo(QRectF(0, 0, 0, 0), QSize(0, 0), BOTH_PERCENT), QSize(300, 200),
                  QSize(-1, -1)},
        GuardRow {"proportionalUnsetReference",
                  makeInfo(QRectF(0, 0, 100, 100), QSize(10, 10), Info::WidthProportional | Info::HeightProportional),
                  QSize(300, 200), QSize(-1, -1)},
        GuardRow {"proportionalZeroReference",
                  makeInfo(QRectF(0, 0, 100, 100), QSize(10, 10), Info::WidthProportional | Info::HeightProportional),
                  QSize(300, 200), QSize(0, 0)},
        GuardRow {"huge", makeInfo(QRectF(HUGE_SIZE, -HUGE_SIZE, HUGE_SIZE, HUGE_SIZE), QSize(1, 1), Info::XRight),
                  QSize(300, 200), QSize(-1, -1)},
        GuardRow {"hugePercent",
                  makeInfo(QRectF(HUGE_SIZE, HUGE_SIZE, HUGE_SIZE, 1), QSize(1, 0), BOTH_PERCENT | Info::XPercent),
                  QSize(300, 200), QSize(-1, -1)},
        GuardRow {"notANumber",
                  makeInfo(QRectF(NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER, NOT_A_NUMBER), QSize(5, 5),
                           Info::XCenter | Info::YCenter),
                  QSize(300, 200), QSize(-1, -1)},
        GuardRow {"notANumberFillIn", makeInfo(QRectF(0, 0, NOT_A_NUMBER, 10), QSize(0, 10), {}, Info::ScaleFillIn),
                  QSize(300, 200), QSize(-1, -1)},
        GuardRow {"zeroHeightBox", makeInfo(QRectF(0, 0, 100, 0), QSize(100, 0), {}, Info::ScaleFix), QSize(300, 200),
                  QSize(-1, -1)},
        GuardRow {"hugeRuns",
                  makeInfo(QRectF(HUGE_SIZE, 0, HUGE_SIZE, 1), QSize(0, 0),
                           Info::XSequenceLeft | Info::XSequenceRight | Info::SetByCode),
                  QSize(300, 200), QSize(-1, -1)}),
    [](const ::testing::TestParamInfo<GuardRow> &theInfo) { return std::string(theInfo.param.name); });

TEST(RVStartScreenTileLayoutBounds, ConvertWithinTheLimits)
{
    using Layout = RVStartScreenTileLayout;
    // Not-a-number becomes 0 rather than one of the limits.
    EXPECT_EQ(Layout::truncated(NOT_A_NUMBER), 0);
    EXPECT_EQ(Layout::truncated(HUGE_SIZE), 1000000);
    EXPECT_EQ(Layout::truncated(-HUGE_SIZE), -1000000);
    // truncated cuts towards zero while rounded goes to the nearest integer, so -2.7 gives -2 in
    // one and -3 in the other.
    EXPECT_EQ(Layout::truncated(-2.7), -2);
    EXPECT_EQ(Layout::rounded(-2.7), -3);
    EXPECT_EQ(Layout::rounded(std::numeric_limits<double>::infinity()), 1000000);
}

} // namespace
