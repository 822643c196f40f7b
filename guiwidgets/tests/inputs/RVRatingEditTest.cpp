/*
 * Tests a five-star rating field and the label inside it that shows the stars and takes the mouse.
 * The fixture supplies stars in two plain colours, and the helpers send mouse events at an x
 * position and count the filled stars in the label's picture. The tests follow a position to its
 * rating, then to the stored value, the stars shown and the signals of field and label. Separate
 * tests cover an icon list without stars, stars one pixel wide and the staged pictures.
 */
#include "guiwidgets/inputs/RVRatingEdit.h"

#include "guiwidgets/inputs/RVRatingEditImpl.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVStagedResources.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <climits>
#include <gtest/gtest.h>

namespace {

const QColor ourFilled(Qt::yellow);
const QColor ourEmpty(Qt::darkGray);

/// Stars of 20 x 20, so that the strip is 100 pixels wide.
class RVRatingEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myResources.write("icons/star_full.png", rvPng(QSize(20, 20), ourFilled));
        myResources.write("icons/star_empty.png", rvPng(QSize(20, 20), ourEmpty));
        // The a picture serves as the filled star, the d picture as the empty one.
        ASSERT_TRUE(myResources.iconList(R"(<icon id="but_stars" a="star_full.png" d="star_empty.png"/>)"));
    }

    RVGuiResourceFixture myResources;
};

void sendMouse(QWidget *theWidget, QEvent::Type theType, int theX, Qt::MouseButtons theButtons = Qt::NoButton)
{
    // A move is not caused by a button, so Qt expects none here; buttons held during a drag go
    // into theButtons.
    const Qt::MouseButton button = theType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(theType, QPointF(theX, 10), button, theButtons, Qt::NoModifier);
    QApplication::sendEvent(theWidget, &event);
}

void click(QWidget *theWidget, int theX)
{
    sendMouse(theWidget, QEvent::MouseButtonPress, theX, Qt::LeftButton);
    // The button state describes the time after the event, so on release no button is held any
    // more.
    sendMouse(theWidget, QEvent::MouseButtonRelease, theX);
}

void leave(QWidget *theWidget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(theWidget, &event);
}

/// The filled stars in the strip the label shows; -1 when a star is neither filled nor empty.
int shownStars(const RVRatingEditImpl *theLabel)
{
    const QImage strip = theLabel->pixmap(Qt::ReturnByValue).toImage();
    if (strip.size() != QSize(100, 20))
        return -1;
    int filled = 0;
    for (int star = 0; star < 5; ++star) {
        // Samples the middle of each star: x = 10, 30, 50, 70 and 90.
        const QColor color = strip.pixelColor(star * 20 + 10, 10);
        // Filled stars have to start at the left without a gap. A filled star after an empty one
        // fails this test and is not empty either, so the result is -1.
        if (color == ourFilled && filled == star)
            ++filled;
        else if (color != ourEmpty)
            return -1;
    }
    return filled;
}

} // namespace

TEST_F(RVRatingEditTest, StartsWithoutRatingAndEmptyStars)
{
    RVRatingEdit edit(nullptr);
    // -1 stands for no rating, which differs from a rating of 0 although both show five empty
    // stars.
    EXPECT_EQ(edit.value(), -1);
    EXPECT_EQ(shownStars(edit.ratingLabel()), 0);
    EXPECT_EQ(edit.objectName(), "ratingEdit");
    EXPECT_EQ(edit.ratingLabel()->objectName(), "ratingEdit");
    EXPECT_EQ(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_TRUE(edit.ratingLabel()->hasMouseTracking());
    EXPECT_EQ(edit.ratingLabel()->toolTip(), "Klicken Sie auf einen Stern, um eine Bewertung hinzuzufügen. (0 - 5)");
}

TEST_F(RVRatingEditTest, PositionToRating)
{
    RVRatingEdit edit(nullptr);
    const RVRatingEditImpl *label = edit.ratingLabel();
    // The left half of the first star means 0, so x = 9 gives 0 and x = 10 gives 1. Further right
    // it is x / 20 + 1, for example 45 / 20 + 1 = 3. Positions beyond either end are held at 0 and
    // 5.
    const QList<QPair<int, int>> table = {{-30, 0}, {0, 0},  {9, 0},  {10, 1}, {19, 1},  {20, 2},     {39, 2},
                                          {45, 3},  {79, 4}, {80, 5}, {99, 5}, {150, 5}, {INT_MAX, 5}};
    for (const auto &row : table)
        EXPECT_EQ(label->calcRating(row.first), row.second) << "x = " << row.first;
}

TEST_F(RVRatingEditTest, SetValueClampsAndEmitsOnlyChangesOnBothLevels)
{
    RVRatingEdit edit(nullptr);
    QSignalSpy outer(&edit, &RVRatingEdit::valueChanged);
    QSignalSpy inner(edit.ratingLabel(), &RVRatingEditImpl::valueChanged);
    // Values are limited to -1 to 5, so 7 becomes 5 and -5 becomes -1. Setting 5 or -1 again then
    // changes nothing, which leaves three signals for five calls.
    edit.setValue(7);
    EXPECT_EQ(edit.value(), 5);
    EXPECT_EQ(shownStars(edit.ratingLabel()), 5);
    edit.setValue(5);
    edit.setValue(-5);
    EXPECT_EQ(edit.value(), -1);
    edit.setValue(-1);
    edit.setValue(3);
    EXPECT_EQ(shownStars(edit.ratingLabel()), 3);
    EXPECT_EQ(rvFirstArguments<int>(outer), QList<int>({5, -1, 3}));
    EXPECT_EQ(rvFirstArguments<int>(inner), QList<int>({5, -1, 3}));
}

TEST_F(RVRatingEditTest, ClicksSetTheRating)
{
    RVRatingEdit edit(nullptr);
    RVRatingEditImpl *label = edit.ratingLabel();
    click(label, 5);
    EXPECT_EQ(edit.value(), 0);
    click(label, 45);
    EXPECT_EQ(edit.value(), 3);
    // x = 140 lies beyond the 100 pixels of the strip and still counts as the fifth star.
    click(label, 140);
    EXPECT_EQ(edit.value(), 5);
}

TEST_F(RVRatingEditTest, FirstStarClearsARatingOfOne)
{
    RVRatingEdit edit(nullptr);
    RVRatingEditImpl *label = edit.ratingLabel();
    edit.setValue(1);
    // x = 15 means a rating of 1, which is already set, so the click takes it back to 0.
    click(label, 15);
    EXPECT_EQ(edit.value(), 0);
    sendMouse(label, QEvent::MouseMove, 15);
    EXPECT_EQ(shownStars(label), 0); // the flag of the last press still holds
    // The rating is 0 by now, so the same click sets 1 again and hovering shows the star once
    // more.
    click(label, 15);
    EXPECT_EQ(edit.value(), 1);
    sendMouse(label, QEvent::MouseMove, 15);
    EXPECT_EQ(shownStars(label), 1);
}

TEST_F(RVRatingEditTest, HoverPreviewsAndLeaveRestores)
{
    RVRatingEdit edit(nullptr);
    RVRatingEditImpl *label = edit.ratingLabel();
    edit.setValue(2);
    QSignalSpy spy(&edit, &RVRatingEdit::valueChanged);
    // 70 / 20 + 1 = 4 stars are shown as a preview only; value and signal stay untouched.
    sendMouse(label, QEvent::MouseMove, 70);
    EXPECT_EQ(shownStars(label), 4);
    EXPECT_EQ(edit.value(), 2);
    leave(label);
    EXPECT_EQ(shownStars(label), 2);
    EXPECT_TRUE(spy.isEmpty());
}

TEST_F(RVRatingEditTest, DragEndsOnTheReleasedStar)
{
    RVRatingEdit edit(nullptr);
    RVRatingEditImpl *label = edit.ratingLabel();
    QSignalSpy spy(&edit, &RVRatingEdit::valueChanged);
    // The press already sets the rating: x = 30 gives 2. The move to 50 only previews 3, and the
    // release at 70 sets 4, so the signal carries 2 and 4 but never 3.
    sendMouse(label, QEvent::MouseButtonPress, 30, Qt::LeftButton);
    sendMouse(label, QEvent::MouseMove, 50, Qt::LeftButton);
    EXPECT_EQ(shownStars(label), 3);
    sendMouse(label, QEvent::MouseButtonRelease, 70);
    EXPECT_EQ(rvFirstArguments<int>(spy), QList<int>({2, 4}));
    EXPECT_EQ(shownStars(label), 4);
}

TEST(RVRatingEditWithoutStarsTest, ClicksAndMovesKeepTheRating)
{
    RVGuiResourceFixture resources;
    // The list has no "but_stars" entry, so there is no star width to calculate with, and
    // calcRating answers with the current rating for each position.
    ASSERT_TRUE(resources.iconList(R"(<icon id="other" a="other.png"/>)"));
    RVRatingEdit edit(nullptr);
    RVRatingEditImpl *label = edit.ratingLabel();
    edit.setValue(3);
    QSignalSpy spy(&edit, &RVRatingEdit::valueChanged);
    for (int x : {0, 5, 45, 150}) {
        EXPECT_EQ(label->calcRating(x), 3);
        click(label, x);
        sendMouse(label, QEvent::MouseMove, x);
    }
    edit.setValue(1);
    click(label, 5); // the clear-on-first-star rule needs a star to click on
    EXPECT_EQ(edit.value(), 1);
    // The spy was created after setValue(3), so the 1 set directly is the only change it sees.
    EXPECT_EQ(rvFirstArguments<int>(spy), QList<int>({1}));
    EXPECT_TRUE(label->pixmap(Qt::ReturnByValue).isNull());
}

TEST(RVRatingEditTinyStarsTest, FarRightIsFiveWithoutOverflow)
{
    RVGuiResourceFixture resources;
    resources.write("icons/dot.png", rvPng(QSize(1, 1), Qt::yellow));
    ASSERT_TRUE(resources.iconList(R"(<icon id="but_stars" a="dot.png" d="dot.png"/>)"));
    RVRatingEdit edit(nullptr);
    EXPECT_EQ(edit.ratingLabel()->calcRating(INT_MAX), 5); // 5.0 / 5 * INT_MAX + 1 is beyond int
    // The strip is 5 pixels wide, so x = 2 gives 5.0 / 5 * 2 + 1 = 3.
    EXPECT_EQ(edit.ratingLabel()->calcRating(2), 3);
}

TEST(RVRatingEditScreenshot, ShippedStars)
{
    RVStagedResources staged;
    ASSERT_TRUE(staged.isLoaded());
    RVRatingEdit edit(nullptr);
    edit.setValue(3);
    const QPixmap strip = edit.ratingLabel()->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(strip.isNull());
    // The strip consists of five stars of equal width, so nothing may be left over.
    EXPECT_EQ(strip.width() % 5, 0);
    edit.adjustSize();
    EXPECT_TRUE(edit.grab().save(RVStagedResources::screenshotPath("RVRatingEdit.png")));
}
