/*
 * Lays out frames of plain colours as a film strip or a bare grid and reads single pixels to check
 * frames, gaps, holes and outlines. With the default parameters used here the margins are 12 at
 * the sides and 24 at top and bottom, and neighbouring frames are 16 apart, so frames of 160 x 120
 * repeat every 176 columns or 136 rows. The expected positions are built from these numbers.
 * Further tests cover the mapping from a relative position to a frame index, hole counts and
 * layouts out of range, and the way of the parameters through XML and back.
 */
#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDomDocument>

#include <functional>
#include <gtest/gtest.h>

namespace {

QImage solid(int theWidth, int theHeight, QRgb theColor)
{
    QImage image(theWidth, theHeight, QImage::Format_ARGB32);
    image.fill(theColor);
    return image;
}

// Three clearly different colours, so that one pixel is enough to tell which frame fills a cell.
const QRgb theFirst = qRgb(200, 30, 30);
const QRgb theSecond = qRgb(30, 200, 30);
const QRgb theThird = qRgb(30, 30, 200);

QList<QImage> threeFrames()
{
    return {solid(160, 120, theFirst), solid(160, 120, theSecond), solid(160, 120, theThird)};
}

} // namespace

// One 160 x 120 frame with default parameters: margins 12 and 24, eight holes per edge
// from x = -5 on, transparent inside and outlined in white.
TEST(RVImageProcessorImageGridTest, OneFrameFilmStrip)
{
    RVImageProcessorImageGrid grid(solid(160, 120, theFirst));
    const QImage strip = grid.result();
    // 160 + 2 * 12 = 184 and 120 + 2 * 24 = 168. The frame therefore covers columns 12 to 171 and
    // rows 24 to 143, whose corners are read next.
    ASSERT_EQ(strip.size(), QSize(184, 168));
    EXPECT_EQ(strip.pixel(12, 24), theFirst);
    EXPECT_EQ(strip.pixel(171, 143), theFirst);
    EXPECT_EQ(strip.pixel(11, 80), qRgb(0, 0, 0));
    EXPECT_EQ(strip.pixel(0, 80), qRgb(255, 255, 255));

    // Holes 11 long and 13 high at y 5 and 149.
    for (const int left : {20, 46, 73, 99, 125, 151}) {
        SCOPED_TRACE(left);
        // The middle of a hole: 5 columns into its length of 11 and 6 rows into its height of 13,
        // once in the upper row and once in the lower.
        EXPECT_EQ(qAlpha(strip.pixel(left + 5, 11)), 0);
        EXPECT_EQ(qAlpha(strip.pixel(left + 5, 155)), 0);
        // The white outline at the hole's left edge, the film just before it.
        EXPECT_GT(qRed(strip.pixel(left, 11)), 100);
        EXPECT_GT(qAlpha(strip.pixel(left, 11)), 0);
        EXPECT_EQ(strip.pixel(left - 6, 11), qRgb(0, 0, 0));
    }
    // The first and last holes reach past the edges.
    EXPECT_EQ(qAlpha(strip.pixel(2, 11)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(182, 11)), 0);
}

TEST(RVImageProcessorImageGridTest, ThreeFramesEachWay)
{
    RVImageProcessorImageGrid horizontal(threeFrames());
    const QImage wide = horizontal.result();
    // 3 * 160 + 2 * 16 + 2 * 12 = 536. The points below are the centres of the second and third
    // frame and the middle of the first gap.
    ASSERT_EQ(wide.size(), QSize(536, 168));
    EXPECT_EQ(wide.pixel(12 + 176 + 80, 84), theSecond);
    EXPECT_EQ(wide.pixel(12 + 352 + 80, 84), theThird);
    EXPECT_EQ(wide.pixel(12 + 168, 84), qRgb(0, 0, 0));

    RVImageProcessorImageGrid vertical(threeFrames());
    vertical.setHorizontalFilmStrip(false);
    EXPECT_FALSE(vertical.stripIsHorizontal());
    const QImage tall = vertical.result();
    // The same sum downwards: 3 * 120 + 2 * 16 + 2 * 24 = 440. The width is that of a single
    // frame.
    ASSERT_EQ(tall.size(), QSize(184, 440));
    EXPECT_EQ(tall.pixel(92, 24 + 136 + 60), theSecond);
    // Pitch 62 over the whole strip: holes 27 long from y = -13, 6 wide at x 2 and 174,
    // outlined 2 pixels wide.
    for (const int top : {48, 110, 172, 234, 296, 358, 420}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(qAlpha(tall.pixel(5, top + 13)), 0);
        EXPECT_EQ(qAlpha(tall.pixel(177, top + 13)), 0);
        // The right hole covers columns 174 to 179, so column 180 is the first of its white
        // outline.
        EXPECT_EQ(tall.pixel(180, top + 13), qRgb(255, 255, 255));
        EXPECT_EQ(tall.pixel(5, top - 15), qRgb(0, 0, 0));
    }
    // In a vertical strip the y value picks the frame: 0.9 * 3 = 2.7 gives index 2.
    EXPECT_EQ(vertical.normalizedCoordinatesToImageIndex(QPointF(0.5, 0.9)), 2);
}

TEST(RVImageProcessorImageGridTest, LayoutParameters)
{
    RVImageProcessorImageGrid square(threeFrames());
    square.setGridSize(QSize(2, 2));
    const QImage cells = square.result();
    ASSERT_EQ(cells.size(), QSize(12 + 12 + 2 * 160 + 16, 24 + 24 + 2 * 120 + 16));
    EXPECT_EQ(cells.pixel(12 + 176 + 80, 24 + 60), theSecond);
    EXPECT_EQ(cells.pixel(12 + 80, 24 + 136 + 60), theThird);
    // Four cells but three frames: the sequence starts again, and the last cell shows the first
    // frame.
    EXPECT_EQ(cells.pixel(12 + 176 + 80, 24 + 136 + 60), theFirst);

    RVImageProcessorImageGrid plain({solid(100, 50, theFirst), solid(60, 80, theSecond)});
    plain.setPaintFilmStrip(false);
    EXPECT_FALSE(plain.showStrip());
    const QImage bare = plain.result();
    // Without the film strip there are no margins and gaps. The cell takes the largest width and
    // the largest height of the frames, 100 x 80, and a smaller frame leaves the rest of its cell
    // black.
    ASSERT_EQ(bare.size(), QSize(200, 80));
    EXPECT_EQ(bare.pixel(50, 25), theFirst);
    EXPECT_EQ(bare.pixel(50, 70), qRgb(0, 0, 0));
    EXPECT_EQ(bare.pixel(130, 70), theSecond);
    EXPECT_EQ(bare.pixel(180, 40), qRgb(0, 0, 0));

    RVImageProcessorImageGrid four({solid(10, 10, theFirst)});
    four.setImages(
        {solid(10, 10, theFirst), solid(10, 10, theFirst), solid(10, 10, theFirst), solid(10, 10, theFirst)});
    // 0.5 * 4 is exactly 2: a position on the border between two frames belongs to the later one.
    EXPECT_EQ(four.normalizedCoordinatesToImageIndex(QPointF(0.5, 0.5)), 2);
    EXPECT_TRUE(RVImageProcessorImageGrid().result().isNull());
}

TEST(RVImageProcessorImageGridTest, SelectedFrameIsFramedInRed)
{
    RVImageProcessorImageGrid strip(threeFrames());
    EXPECT_EQ(strip.selectedIndex(), -1);
    strip.setSelectedIndex(1);
    const QImage image = strip.result();
    const QRgb red = qRgb(255, 0, 0);
    // The second frame begins at column 12 + 176 = 188. The red line lies across its edge and
    // shows 4 pixels to either side, while column 198 is picture again.
    EXPECT_EQ(image.pixel(188, 84), red);
    EXPECT_EQ(image.pixel(184, 84), red);
    EXPECT_EQ(image.pixel(192, 84), red);
    EXPECT_EQ(image.pixel(188 + 159, 84), red);
    EXPECT_EQ(image.pixel(260, 24), red);
    EXPECT_EQ(image.pixel(198, 84), theSecond);
    // The edge of a frame that is not selected keeps its own colour.
    EXPECT_EQ(image.pixel(12, 84), theFirst);
}

// Stored hole counts outside 1..10 and strips too short for their count end at once.
TEST(RVImageProcessorImageGridTest, HoleCountsOutOfRangeEnd)
{
    RVTestWatchdog watchdog(5);
    struct Row
    {
        QVariant holes;
        bool horizontal;
        QSize frame;
    };
    // Besides counts outside the range, the rows hold a strip only 3 pixels high per frame, a
    // number too large for int and a text that is no number. In such cases a hole pitch of zero
    // would keep a drawing loop from ending.
    const Row rows[] = {
        {0, true, {160, 120}},     {-1, true, {160, 120}},
        {11, true, {160, 120}},    {-2147483647, false, {160, 120}},
        {7, false, {10, 3}},       {0, false, {160, 120}},
        {1e300, true, {160, 120}}, {QStringLiteral("x"), true, {160, 120}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.holes.toString().toStdString());
        RVImageProcessorImageGrid grid({solid(row.frame.width(), row.frame.height(), theFirst)});
        grid.setHorizontalFilmStrip(row.horizontal);
        grid.setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("NumberOfHoles"), {row.holes, true}}});
        EXPECT_FALSE(grid.result().isNull());
    }
    // A count of 1 gives one hole per frame along a horizontal strip: 184 wide, pitch 184.
    RVImageProcessorImageGrid one(solid(160, 120, theFirst));
    // The stored -1 is raised to 1, which the single wide pitch below shows: a hole near the left
    // edge and plain film in the middle.
    one.setParameters(QMap<QString, QPair<QVariant, bool>> {{QStringLiteral("NumberOfHoles"), {-1, true}}});
    const QImage single = one.result();
    EXPECT_EQ(qAlpha(single.pixel(20, 11)), 0);
    EXPECT_EQ(single.pixel(92, 11), qRgb(0, 0, 0));
}

// Layouts far beyond real strips are refused before any large allocation.
TEST(RVImageProcessorImageGridTest, HugeLayoutsAreRefused)
{
    RVTestWatchdog watchdog(5);
    const auto refused = [](const std::function<void(RVImageProcessorImageGrid &)> &theSetup,
                            const QList<QImage> &theFrames) {
        RVImageProcessorImageGrid grid(theFrames);
        theSetup(grid);
        // Created after the setup, so the count covers the run alone. One message per refused
        // layout is part of what is expected, along with the null image.
        RVMessageCapture capture;
        const QImage image = grid.result();
        EXPECT_EQ(capture.count(QStringLiteral("layout refused")), 1);
        return image.isNull();
    };
    const QList<QImage> frame = {solid(160, 120, theFirst)};
    EXPECT_TRUE(refused([](RVImageProcessorImageGrid &grid) { grid.setGridSize(QSize(100000, 100000)); }, frame));
    // This column count times the frame width no longer fits into 32 bits, so the size check has
    // to be done in a wider type.
    EXPECT_TRUE(refused([](RVImageProcessorImageGrid &grid) { grid.setGridSize(QSize(2147483647, 2)); }, frame));
    // Margins and distances are clamped into their ranges before the layout, so they render.
    const std::function<void(RVImageProcessorImageGrid &)> clamped[] = {
        [](RVImageProcessorImageGrid &grid) { grid.setLeftMargin(2000000000); },
        [](RVImageProcessorImageGrid &grid) { grid.setDistance(1e300); },
        [](RVImageProcessorImageGrid &grid) { grid.setDistance(qQNaN()); },
        [](RVImageProcessorImageGrid &grid) { grid.setLeftMargin(-1000); },
    };
    for (const auto &setup : clamped) {
        RVImageProcessorImageGrid grid(threeFrames());
        setup(grid);
        const QImage image = grid.result();
        EXPECT_FALSE(image.isNull());
        // The product is formed in 64 bits so that the check itself cannot overflow if a margin
        // escapes its clamp.
        EXPECT_LT(qint64(image.width()) * image.height(), qint64(10e6));
    }
    // 400 cells of a 1920 x 1080 frame would be 830 megapixels.
    EXPECT_TRUE(refused([](RVImageProcessorImageGrid &grid) { grid.setGridSize(QSize(20, 20)); },
                        {QImage(1920, 1080, QImage::Format_ARGB32)}));
    // Converting NaN to an integer is undefined in C++, so it has to be caught before the index is
    // computed; the answer is the first frame.
    EXPECT_EQ(RVImageProcessorImageGrid(frame).normalizedCoordinatesToImageIndex(QPointF(qQNaN(), 0)), 0);
}

TEST(RVImageProcessorImageGridTest, StoredParametersRoundTrip)
{
    RVImageProcessorImageGrid grid;
    const RVParameterDescriptionContainer defaults = grid.parameterContainer();
    // The starting value of 8 and the declared default of 2 are separate. Resetting the parameter
    // at the end of this test gives 2, not the value a new grid starts with.
    EXPECT_EQ(defaults.value(QStringLiteral("RightMargin")), QVariant(8));
    EXPECT_EQ(defaults.parameter(QStringLiteral("RightMargin"))->defaultValue(), QVariant(2));
    EXPECT_FALSE(defaults.parameter(QStringLiteral("GridSize"))->visibleInUI());
    EXPECT_EQ(defaults.position(QStringLiteral("TopMargin")), QPoint(2, 4));
    EXPECT_EQ(defaults.position(QStringLiteral("ShowStrip")), QPoint(3, 1));

    grid.setGridSize(QSize(4, 2));
    grid.setBackgroundColor(QColor(10, 20, 30));
    grid.setHorizontalFilmStrip(false);
    grid.setDistance(0.25);
    grid.setTopMargin(3);
    const RVParameterDescriptionContainer changed = grid.parameterContainer();

    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("VideoStrip"));
    document.appendChild(root);
    changed.toXml(root);
    // The values go into a child element of their own below the given root, while setXML takes the
    // root again and not that child.
    ASSERT_FALSE(root.firstChildElement(QStringLiteral("RVImageProcessorImageGridParameters")).isNull());

    RVImageProcessorImageGrid restored;
    RVParameterDescriptionContainer read = restored.parameterContainer();
    read.setXML(root);
    // Compared before the values reach the grid, so a loss in the XML shows up here and an error
    // in taking them over shows up in the checks after setParameters.
    EXPECT_EQ(read, changed);
    restored.setParameters(read);
    EXPECT_FALSE(restored.stripIsHorizontal());
    EXPECT_TRUE(restored.showStrip());

    read.setValueToDefault(QStringLiteral("RightMargin"));
    EXPECT_EQ(read.value(QStringLiteral("RightMargin")), QVariant(2));
}
