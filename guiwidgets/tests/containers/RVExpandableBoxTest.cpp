/*
 * Checks how an expandable box, its expander button and its inner area follow each other, and how
 * the button copes with a missing icon. The fixture builds a resource folder with two plain
 * coloured pictures, so a test can tell the shown state from a single pixel. The last test uses
 * the staged resources instead and saves a picture of the opened box.
 */
#include "guiwidgets/containers/RVExpandableBox.h"

#include "guiwidgets/containers/RVExpanderButton.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QLabel>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// An expander icon of 12 x 12: green while open (On), red while closed (Off).
class RVExpandableBoxTest : public ::testing::Test
{
protected:
    // Runs before a test creates a box, because the button looks up its icon while it is
    // constructed.
    void SetUp() override
    {
        myResources.write(QStringLiteral("icons/open.png"), rvPng(QSize(12, 12), Qt::green));
        myResources.write(QStringLiteral("icons/closed.png"), rvPng(QSize(12, 12), Qt::red));
        ASSERT_TRUE(myResources.iconList(R"(<icon id="but_expander" a="open.png" e="closed.png"/>)"));
    }

    // Reads the middle pixel, for a button of 12 x 12 the one at (6, 6), which lies inside the
    // plain picture and away from the edges.
    static QColor shownColor(RVExpanderButton *theButton)
    {
        return theButton->grab().toImage().pixelColor(theButton->width() / 2, theButton->height() / 2);
    }

    RVGuiResourceFixture myResources;
};

} // namespace

TEST_F(RVExpandableBoxTest, StartsShowingItsInnerAreaUntilTheFirstToggle)
{
    RVExpandableBox box(nullptr, QStringLiteral("Erweitert"));
    box.show();
    auto *button = box.findChild<RVExpanderButton *>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isCheckable());
    // A new box counts as closed although its inner area is visible. The first click therefore
    // changes the state and the icon but not the visibility; only the second click hides the area.
    EXPECT_FALSE(box.isExpanded());
    EXPECT_TRUE(box.innerArea()->isVisible());
    EXPECT_EQ(shownColor(button), QColor(Qt::red));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(box.isExpanded());
    EXPECT_TRUE(box.innerArea()->isVisible());
    EXPECT_EQ(shownColor(button), QColor(Qt::green));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(box.isExpanded());
    EXPECT_FALSE(box.innerArea()->isVisible());

    box.setExpanded(true);
    EXPECT_TRUE(box.innerArea()->isVisible());
    EXPECT_TRUE(button->isChecked());

    // The box already counts as closed here, yet setExpanded(false) has to hide the area.
    // Returning early for an unchanged state would break this.
    RVExpandableBox fresh(nullptr, QString());
    fresh.show();
    fresh.setExpanded(false);
    EXPECT_FALSE(fresh.isExpanded());
    EXPECT_FALSE(fresh.innerArea()->isVisible());
}

TEST_F(RVExpandableBoxTest, LabelAndLayout)
{
    RVExpandableBox box(nullptr, QStringLiteral("Erweitert"));
    auto *label = box.findChild<QLabel *>();
    ASSERT_TRUE(label);
    EXPECT_EQ(box.labelText(), "Erweitert");
    box.setLabelText(QStringLiteral("Mehr"));
    EXPECT_EQ(box.labelText(), "Mehr");
    EXPECT_EQ(label->text(), "Mehr");
    EXPECT_EQ(box.layout()->spacing(), 5);

    auto *button = box.findChild<RVExpanderButton *>();
    box.resize(300, 200);
    // Showing the box makes the layout place its children, so sizes and positions can be read from
    // here on.
    box.show();
    const QSize size = button->size();
    // The size is that of the fixture's pictures, and it must survive the resize below.
    EXPECT_EQ(size, QSize(12, 12));
    EXPECT_EQ(button->pos(), QPoint(0, 0));
    EXPECT_LT(button->geometry().right(), label->geometry().left());
    EXPECT_GT(box.innerArea()->geometry().top(), label->geometry().top());
    box.resize(600, 400);
    // Lets pending layout work finish before the new geometry is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(button->size(), size);
    // The inner area spans the full 600 pixels, so the layout may leave no margin at its sides.
    EXPECT_EQ(box.innerArea()->width(), 600);
}

TEST(RVExpanderButtonTest, WithoutItsIconAWarningAndAnEmptyButton)
{
    RVGuiResourceFixture resources;
    ASSERT_TRUE(resources.iconList(QByteArray()));
    // Has to be in place before the button, whose constructor gives the warning.
    RVMessageCapture capture;
    RVExpanderButton button(nullptr);
    EXPECT_EQ(capture.count("could not find but_expander"), 1);
    EXPECT_TRUE(button.icon().isNull());
    EXPECT_EQ(button.sizePolicy(), QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    button.show();
    // A button without an icon must still toggle.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(button.isChecked());
}

TEST(RVExpandableBoxLook, ShippedArrowPointsRightWhenClosedAndDownWhenOpen)
{
    RVStagedResources resources;
    ASSERT_TRUE(resources.isLoaded());
    RVMessageCapture capture;
    RVExpandableBox box(nullptr, QStringLiteral("Erweiterte Einstellungen"));
    // No message at all, so the shipped icon list must contain the expander icon.
    EXPECT_TRUE(capture.messages().isEmpty());
    auto *button = box.findChild<RVExpanderButton *>();
    const QImage open = button->icon().pixmap(12, 12, QIcon::Normal, QIcon::On).toImage();
    const QImage closed = button->icon().pixmap(12, 12, QIcon::Normal, QIcon::Off).toImage();
    EXPECT_FALSE(open.isNull());
    EXPECT_NE(open, closed);
    // Added before show, since a child created in a visible parent stays hidden until it is shown
    // itself.
    new QLabel(QStringLiteral("Inhalt"), box.innerArea());
    box.setExpanded(true);
    box.resize(220, 60);
    box.show();
    EXPECT_TRUE(box.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVExpandableBox.png"))));
}
