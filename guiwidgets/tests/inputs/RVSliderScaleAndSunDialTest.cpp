/*
 * Pins the label geometry of RVLabeledSlider and the picture handling of RVSunDial. The slider
 * tests build a scale through one helper, compare exact label rectangles, then paint extreme
 * ranges under a CPU time limit. The dial tests run on a fixture that writes plain one-colour
 * pictures and points the resource lookup at them. Rewriting the files in another colour between
 * two calls then shows whether a dial read the disk again or reused a picture.
 */
#include "guiwidgets/inputs/RVLabeledSlider.h"
#include "guiwidgets/inputs/RVSunDial.h"
#include "testsupport/RVCpuTimer.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVStagedResources.h"

#include <climits>
#include <gtest/gtest.h>

using Labels = QVector<QPair<int, QRect>>;

namespace {

// Resizes to a fixed height of 20, which is why each expected rectangle is 20 high. The labels are
// read without showing the widget.
Labels labelsAt(int theWidth, int theMinimum, int theMaximum, int theStep)
{
    RVLabeledSlider scale(nullptr, theMinimum, theMaximum, theStep);
    scale.resize(theWidth, 20);
    return scale.intermediateLabels();
}

} // namespace

TEST(RVLabeledSliderTest, LabelsCentredOnTheTicks)
{
    // The numbers fit a margin of 5 pixels at both ends: 210 leaves 200 for 4 steps, so 50 each.
    // The first tick is at 5 + 50 = 55, and a 50 wide label centred there starts at 30.
    EXPECT_EQ(labelsAt(210, 0, 100, 25),
              Labels({{25, QRect(30, 0, 50, 20)}, {50, QRect(80, 0, 50, 20)}, {75, QRect(130, 0, 50, 20)}}));
    // Only whole steps count: 10 / 3 gives 3 steps of 150 / 3 = 50 pixels. The third one ends the
    // scale, so 9 gets no label.
    EXPECT_EQ(labelsAt(160, 0, 10, 3), Labels({{3, QRect(30, 0, 50, 20)}, {6, QRect(80, 0, 50, 20)}}));
    // Half of the odd width 25 is rounded: the tick at 30 gives a left edge of 17.
    EXPECT_EQ(labelsAt(110, -50, 50, 25),
              Labels({{-25, QRect(17, 0, 25, 20)}, {0, QRect(42, 0, 25, 20)}, {25, QRect(67, 0, 25, 20)}}));
    const Labels dense = labelsAt(210, 0, 100, 1);
    ASSERT_EQ(dense.size(), 99);
    EXPECT_EQ(dense.last(), qMakePair(99, QRect(202, 0, 2, 20)));
    // The range of 4294967295 does not fit an int. It holds two whole steps, so the single label
    // is INT_MIN + INT_MAX = -1.
    EXPECT_EQ(labelsAt(210, INT_MIN, INT_MAX, INT_MAX), Labels({{-1, QRect(55, 0, 100, 20)}}));
}

TEST(RVLabeledSliderTest, OnlyTheEndsWhenThereIsNothingBetween)
{
    // A label needs at least two whole steps and a width of at least one pixel. Steps of 20 or 10
    // in 0 to 10 give none or one; 90 pixels for 100 steps leave less than a pixel each. Zero or
    // negative steps and a reversed range also yield an empty list.
    const QList<QList<int>> cases = {
        {210, 0, 10, 20}, {210, 0, 10, 0},      {210, 0, 10, -5}, {210, 0, 10, 10},
        {210, 10, 0, 5},  {210, 0, 1000000, 1}, {100, 0, 100, 1}, {210, INT_MIN, INT_MAX, 1},
    };
    for (const QList<int> &c : cases)
        EXPECT_TRUE(labelsAt(c[0], c[1], c[2], c[3]).isEmpty()) << c[0] << " " << c[1] << " " << c[2] << " " << c[3];
}

TEST(RVLabeledSliderTest, PaintsAnyScaleInBoundedTime)
{
    // A loop over every step of the last two ranges would run a million or some four billion
    // times, which is what the time limit catches.
    const QList<QList<int>> cases = {{0, 100, 25}, {0, 10, 0}, {0, 10, -5}, {0, 1000000, 1}, {INT_MIN, INT_MAX, 1}};
    for (const QList<int> &c : cases) {
        RVLabeledSlider scale(nullptr, c[0], c[1], c[2]);
        EXPECT_EQ(scale.minimumSize(), QSize(100, 20));
        EXPECT_EQ(scale.sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        scale.resize(210, 20);
        RVCpuTimer timer;
        timer.start();
        EXPECT_FALSE(scale.grab().isNull());
        EXPECT_LT(timer.elapsed(), 2000);
    }
    RVLabeledSlider shown(nullptr, 0, 100, 25);
    shown.resize(210, 20);
    EXPECT_TRUE(shown.grab().save(RVStagedResources::screenshotPath("RVLabeledSlider.png")));
}

namespace {

/// Sun-dial pictures of 400 x 200 in a resource folder of their own.
class RVSunDialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writePictures(Qt::red);
        ASSERT_TRUE(myOverride.point(myTree.path()));
    }

    void writePictures(const QColor &theColor)
    {
        for (const char *name : {"sun", "earth", "earth-at-night"})
            myTree.write(QStringLiteral("icons/shared/%1.png").arg(name), rvPng(QSize(400, 200), theColor));
    }

    static QColor colorOf(const QImage &theImage) { return theImage.pixelColor(0, 0); }

    // Declared before the override, so the folder is destroyed after the override that points to
    // it.
    RVTestTree myTree;
    RVResourceOverride myOverride;
};

} // namespace

TEST_F(RVSunDialTest, PicturesScaledToTheDial)
{
    RVSunDial dial(nullptr);
    dial.resize(200, 100);
    // The sun takes a quarter of the dial's size, the earth pictures three tenths.
    EXPECT_EQ(dial.sunImage().size(), QSize(50, 25));
    EXPECT_EQ(dial.earthImage().size(), QSize(60, 30));
    EXPECT_EQ(dial.earthAtNightImage().size(), QSize(60, 30));
    EXPECT_EQ(colorOf(dial.earthImage()), QColor(Qt::red));
}

TEST_F(RVSunDialTest, DialsShareOnePictureThatFollowsTheLastAsker)
{
    RVSunDial first(nullptr);
    first.resize(240, 120);
    RVSunDial twin(nullptr);
    twin.resize(240, 120);
    RVSunDial large(nullptr);
    large.resize(480, 240);

    EXPECT_EQ(first.sunImage().size(), QSize(60, 30));
    writePictures(Qt::blue);
    // Still red although the file is blue by now, so this call did not read the disk.
    EXPECT_EQ(colorOf(first.sunImage()), QColor(Qt::red));
    EXPECT_EQ(colorOf(twin.sunImage()), QColor(Qt::red)); // the same picture
    const QImage largeSun = large.sunImage();
    EXPECT_EQ(largeSun.size(), QSize(120, 60));
    EXPECT_EQ(colorOf(largeSun), QColor(Qt::blue));
    // The large dial's request replaced the shared picture, so the small size has to be loaded
    // afresh and comes back blue.
    const QImage again = first.sunImage();
    EXPECT_EQ(again.size(), QSize(60, 30));
    EXPECT_EQ(colorOf(again), QColor(Qt::blue));
}

TEST_F(RVSunDialTest, OtherProportionsLoadAtEveryCall)
{
    RVSunDial wide(nullptr);
    wide.resize(300, 100);
    EXPECT_EQ(wide.earthImage().size(), QSize(60, 30)); // into 90 x 30, proportions kept
    writePictures(Qt::green);
    EXPECT_EQ(colorOf(wide.earthImage()), QColor(Qt::green));
}

TEST_F(RVSunDialTest, MissingPictureGivesAnEmptyImage)
{
    RVTestTree empty;
    ASSERT_TRUE(myOverride.point(empty.path()));
    RVSunDial dial(nullptr);
    // No other test here uses this size, so a picture shared by an earlier dial cannot pass for
    // this one.
    dial.resize(210, 110);
    EXPECT_TRUE(dial.earthAtNightImage().isNull());
}
