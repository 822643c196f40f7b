/*
 * Drives a selection button built over a group of exclusive actions and checks that its text and
 * icon mirror the checked one. Triggering the button moves the check, either through the whole
 * list in turn or between two actions when a first and a second are passed to the constructor. The
 * button's menu holds the same action objects, so a choice made there and a trigger of the button
 * change the same state.
 */
#include "guiwidgets/controls/RVGridActionGroupSelectionButton.h"

#include "testsupport/RVGuiTestHelpers.h"

#include <QActionGroup>
#include <QMenu>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

/// Three exclusive, checkable actions "Raster", "Liste" and "Karte", each with an icon of its own colour.
class RVGridActionGroupSelectionButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QList<QPair<QString, QColor>> kinds = {{"Raster", Qt::red}, {"Liste", Qt::green}, {"Karte", Qt::blue}};
        for (const auto &kind : kinds) {
            QPixmap picture(8, 8);
            picture.fill(kind.second);
            // An action created with the group as its parent joins it, and a QActionGroup is
            // exclusive by default, so checking one action unchecks the others.
            auto *action = new QAction(QIcon(picture), kind.first, &myGroup);
            action->setCheckable(true);
            myActions << action;
        }
    }

    static QColor iconColor(const QAction &theAction)
    {
        return theAction.icon().pixmap(8, 8).toImage().pixelColor(4, 4);
    }

    // Owns the actions as their QObject parent; myActions holds plain pointers to them.
    QActionGroup myGroup {nullptr};
    QList<QAction *> myActions;
};

} // namespace

TEST_F(RVGridActionGroupSelectionButtonTest, CycleWrapsFromTheLastToTheFirst)
{
    myActions[1]->setChecked(true);
    RVGridActionGroupSelectionButton button(nullptr, myActions);
    EXPECT_EQ(button.text(), "Liste");
    EXPECT_EQ(iconColor(button), QColor(Qt::green));
    ASSERT_TRUE(button.menu());
    EXPECT_EQ(button.menu()->actions(), myActions);

    button.trigger();
    EXPECT_TRUE(myActions[2]->isChecked());
    EXPECT_EQ(button.text(), "Karte");
    button.trigger();
    EXPECT_TRUE(myActions[0]->isChecked());
    EXPECT_EQ(button.text(), "Raster");
    EXPECT_EQ(iconColor(button), QColor(Qt::red));
}

TEST_F(RVGridActionGroupSelectionButtonTest, CycleWithoutACheckedActionStartsAtTheFirst)
{
    RVGridActionGroupSelectionButton button(nullptr, myActions);
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_TRUE(button.icon().isNull());
    button.trigger();
    EXPECT_TRUE(myActions[0]->isChecked());
    EXPECT_EQ(button.text(), "Raster");

    // With an empty list there is nothing to check: the trigger has to pass without effect, and
    // the menu still exists, with no entries.
    RVGridActionGroupSelectionButton empty(nullptr, QList<QAction *>());
    empty.trigger();
    EXPECT_TRUE(empty.menu()->actions().isEmpty());
}

TEST_F(RVGridActionGroupSelectionButtonTest, ToggleSwitchesBetweenFirstAndSecond)
{
    RVGridActionGroupSelectionButton button(nullptr, myActions, myActions[0], myActions[1]);
    button.trigger(); // neither checked: the first
    EXPECT_TRUE(myActions[0]->isChecked());
    button.trigger();
    EXPECT_TRUE(myActions[1]->isChecked());
    EXPECT_EQ(button.text(), "Liste");
    button.trigger();
    EXPECT_TRUE(myActions[0]->isChecked());

    // The third action is on neither side of the toggle, so the next trigger goes to the first.
    myActions[2]->setChecked(true);
    button.trigger();
    EXPECT_TRUE(myActions[0]->isChecked());
}

TEST_F(RVGridActionGroupSelectionButtonTest, FollowsAChoiceInTheMenu)
{
    myActions[0]->setChecked(true);
    RVGridActionGroupSelectionButton button(nullptr, myActions, myActions[0], myActions[1]);
    button.menu()->actions().at(2)->trigger();
    EXPECT_EQ(button.text(), "Karte");
    EXPECT_EQ(iconColor(button), QColor(Qt::blue));

    // Group actions that go away leave the menu; the others still work.
    delete myActions.takeAt(1);
    EXPECT_EQ(button.menu()->actions().size(), 2);
    // The deleted action was the second toggle target. The first trigger goes from "Karte" to
    // "Raster"; the next one finds no second action and leaves "Raster" checked.
    button.trigger();
    EXPECT_TRUE(myActions[0]->isChecked());
    button.trigger();
    EXPECT_TRUE(myActions[0]->isChecked());
}
