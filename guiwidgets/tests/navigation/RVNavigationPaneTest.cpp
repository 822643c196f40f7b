/*
 * Checks how a navigation pane shows each widget action either as a large button in its column or
 * as a small button in a bar below it, and how a splitter handle drives that choice. The fixture
 * fills a pane with named actions and reads its layouts back as lists of names. Tests change the
 * state through hideButtons, showButtons or the actions themselves and compare those lists. The
 * splitter tests send mouse events straight to the handle and follow its signals, the collapsed
 * count and its position.
 */
#include "guiwidgets/navigation/RVNavigationPane.h"

#include "guiwidgets/navigation/RVNavigationPaneItem.h"
#include "guiwidgets/navigation/RVSplitter.h"
#include "guiwidgets/navigation/RVSplitterHandle.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidgetAction>

#include <gtest/gtest.h>

namespace {

/// An action whose widget is a push button with its text, as the pane expects.
class RVPushButtonWidgetAction : public QWidgetAction
{
public:
    RVPushButtonWidgetAction(const QString &theName, QObject *theParent)
        : QWidgetAction(theParent)
    {
        setText(theName);
        setToolTip(theName + QStringLiteral(" zeigen"));
        setProperty("ActionHumanReadableName", theName);
    }

protected:
    QWidget *createWidget(QWidget *theParent) override
    {
        auto *button = new QPushButton(text(), theParent);
        // The text doubles as the object name, which is how large() finds the button again.
        button->setObjectName(text());
        return button;
    }
};

/// An action whose widget is a label.
class RVLabelWidgetAction : public QWidgetAction
{
public:
    explicit RVLabelWidgetAction(QObject *theParent)
        : QWidgetAction(theParent)
    {
    }

    // QPointer clears itself when the label is deleted, so a test can see whether the refused
    // widget stayed behind.
    QPointer<QWidget> made;

protected:
    QWidget *createWidget(QWidget *theParent) override
    {
        made = new QLabel(QStringLiteral("kein Knopf"), theParent);
        return made;
    }
};

// GoogleTest builds a new fixture for each test, so no collapsed state carries over from one test
// to the next.
class RVNavigationPaneTest : public ::testing::Test
{
protected:
    /// Adds actions named theNames, in that order.
    void add(const QStringList &theNames)
    {
        // Names have to be unique within a test: the map would lose the earlier pointer, and
        // large() and small() return a single match.
        for (const QString &name : theNames) {
            auto *action = new RVPushButtonWidgetAction(name, &myActionOwner);
            myActions.insert(name, action);
            myPane.addAction(action);
        }
    }

    QPushButton *large(const QString &theName) const { return myPane.findChild<QPushButton *>(theName); }
    QToolButton *small(const QString &theName) const
    {
        // The small button is found by the action's name plus a suffix. shown() strips that suffix
        // again, so large and small lists compare against the same plain names.
        return myPane.findChild<QToolButton *>(theName + QStringLiteral("_QToolButton"));
    }
    QWidget *bar() const { return myPane.findChild<QWidget *>(QStringLiteral("NavigationPaneToolButtonBar")); }

    /// The names whose large (or small) button shows, in layout order.
    QStringList shown(bool theLarge) const
    {
        QLayout *layout = theLarge ? myPane.layout() : bar()->layout();
        QStringList names;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *widget = layout->itemAt(i)->widget();
            // The bar is itself an item of the pane's layout and must not count as a large button.
            // isHidden() gives the widget's own state even while the pane has never been shown,
            // when isVisible() would be false for everything.
            if (widget && widget != bar() && !widget->isHidden())
                names << widget->objectName().remove(QStringLiteral("_QToolButton"));
        }
        return names;
    }

    QObject myActionOwner; // outlives the pane, as a host window's actions do
    RVNavigationPane myPane {nullptr};
    QMap<QString, RVPushButtonWidgetAction *> myActions;
};

} // namespace

TEST_F(RVNavigationPaneTest, LargeButtonsTopDownSmallOnesLeftToRight)
{
    add({"X", "Y", "Z"});
    EXPECT_EQ(shown(true), QStringList({"X", "Y", "Z"}));
    // The bar keeps the last place in the column even while it is hidden.
    EXPECT_EQ(myPane.layout()->itemAt(myPane.layout()->count() - 1)->widget(), bar());
    EXPECT_TRUE(bar()->isHidden());
    EXPECT_EQ(bar()->minimumHeight(), 30);
    EXPECT_EQ(bar()->maximumHeight(), 30);
    // With the bar hidden, the pane may grow no taller than its large buttons together.
    EXPECT_EQ(myPane.maximumHeight(),
              large("X")->sizeHint().height() + large("Y")->sizeHint().height() + large("Z")->sizeHint().height());

    QPushButton *x = large("X");
    EXPECT_EQ(x->minimumHeight(), 30);
    EXPECT_EQ(x->maximumHeight(), 30);
    EXPECT_TRUE(x->property("AlignButtonTextLeft").toBool());
    QToolButton *smallX = small("X");
    ASSERT_TRUE(smallX);
    EXPECT_EQ(smallX->size(), QSize(30, 30));
    EXPECT_EQ(smallX->text(), "X");
    EXPECT_EQ(smallX->toolTip(), "X zeigen");
    EXPECT_TRUE(smallX->isHidden());

    // A count beyond the number of items collapses them all: 5 are asked for and 3 go.
    myPane.hideButtons(5);
    EXPECT_EQ(shown(true), QStringList());
    EXPECT_EQ(shown(false), QStringList({"X", "Y", "Z"}));
    EXPECT_FALSE(bar()->isHidden());
}

TEST_F(RVNavigationPaneTest, CollapsingAndExpandingWalkNewestFirst)
{
    add({"X", "Y", "Z"});
    // The bar takes a row of 30 itself, so two large buttons must go for the pane to lose one row:
    // three rows become X plus the bar.
    myPane.hideButtons(1); // the bar has to appear: one more
    EXPECT_EQ(shown(true), QStringList({"X"}));
    EXPECT_EQ(shown(false), QStringList({"Y", "Z"}));
    EXPECT_FALSE(bar()->isHidden());
    EXPECT_EQ(myPane.countCollapsedVisibleItems(), 2);

    // Zero is accepted in both directions and leaves the state as it is.
    myPane.hideButtons(0);
    myPane.showButtons(0);
    EXPECT_EQ(shown(false), QStringList({"Y", "Z"}));

    // The same sum backwards: X and the bar are two rows, and with the bar gone the three large
    // buttons are three, so both collapsed items return for a request of 1.
    myPane.showButtons(1); // the bar goes: one more
    EXPECT_EQ(shown(true), QStringList({"X", "Y", "Z"}));
    EXPECT_TRUE(bar()->isHidden());
}

TEST_F(RVNavigationPaneTest, ExpandingBringsBackTheNewestFirst)
{
    add({"W", "X", "Y", "Z"});
    // Asking for 2 while there is no bar yet collapses 3.
    myPane.hideButtons(2);
    EXPECT_EQ(shown(false), QStringList({"X", "Y", "Z"}));
    // Three are collapsed, so two remain after this and the bar stays. Z was added last and
    // returns first, which puts it directly below W in the column.
    myPane.showButtons(1);
    EXPECT_EQ(shown(true), QStringList({"W", "Z"}));
    EXPECT_EQ(shown(false), QStringList({"X", "Y"}));
    EXPECT_FALSE(bar()->isHidden());
}

TEST_F(RVNavigationPaneTest, HiddenActionsAreSkippedAndFollowed)
{
    add({"X", "Y", "Z"});
    myActions["Z"]->setVisible(false);
    EXPECT_EQ(shown(true), QStringList({"X", "Y"}));
    // The hidden Z is not counted. The walk starts at Y, and the row needed by the bar takes X as
    // well.
    myPane.hideButtons(1);
    EXPECT_EQ(shown(true), QStringList());
    EXPECT_EQ(shown(false), QStringList({"X", "Y"}));

    myActions["Z"]->setVisible(true); // shows in its unchanged large state
    EXPECT_EQ(shown(true), QStringList({"Z"}));
    myActions["Y"]->setEnabled(false);
    EXPECT_FALSE(small("Y")->isEnabled());
    EXPECT_FALSE(large("Y")->isEnabled());
    // Y is still collapsed but no longer visible, which leaves X as the one small button on show.
    myActions["Y"]->setVisible(false);
    EXPECT_EQ(shown(false), QStringList({"X"}));
    myPane.showButtons(1); // one collapsed item: the bar goes
    EXPECT_EQ(shown(true), QStringList({"X", "Z"}));
    EXPECT_TRUE(bar()->isHidden());
}

TEST_F(RVNavigationPaneTest, SmallButtonTriggersAndFollowsItsAction)
{
    add({"X"});
    QAction *x = myActions["X"];
    x->setCheckable(true);
    QSignalSpy triggered(x, &QAction::triggered);
    // The pane has to be on show here, because isVisible() below depends on its parents too.
    myPane.show();
    myPane.hideButtons(1);
    ASSERT_TRUE(small("X")->isVisible());
    QTest::mouseClick(small("X"), Qt::LeftButton);
    // Exactly one trigger: the click must not reach the action a second time by way of the large
    // button.
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(x->isChecked());
    x->setChecked(false);
    EXPECT_FALSE(small("X")->isChecked());
}

TEST_F(RVNavigationPaneTest, GroupAddsOnlyItsWidgetActions)
{
    // The group lives in the test body, so it and the actions it owns are destroyed before the
    // fixture's pane.
    QActionGroup group(nullptr);
    auto *first = new RVPushButtonWidgetAction(QStringLiteral("A"), &group);
    group.addAction(first);
    group.addAction(new QAction(QStringLiteral("plain"), &group));
    group.addAction(new RVPushButtonWidgetAction(QStringLiteral("B"), &group));
    myPane.addActionGroup(&group);
    EXPECT_EQ(shown(true), QStringList({"A", "B"}));
    // The plain action gets no small button either, hence two and not three.
    EXPECT_EQ(myPane.findChildren<QToolButton *>().size(), 2);
}

TEST_F(RVNavigationPaneTest, ActionWithoutPushButtonIsRefused)
{
    RVLabelWidgetAction label(nullptr);
    // Must exist before the two refused calls, as it counts the messages they give: one for the
    // label, one for the null action.
    RVMessageCapture capture;
    myPane.addAction(&label);
    myPane.addAction(nullptr);
    EXPECT_EQ(capture.count("RVNavigationPane::addAction"), 2);
    EXPECT_TRUE(myPane.findChildren<RVNavigationPaneItem *>().isEmpty());
    EXPECT_TRUE(myPane.findChildren<QToolButton *>().isEmpty());
    // No event loop runs here, so pending deletions are carried out by hand before the pointer to
    // the label is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(label.made);
    // A refusal leaves the pane usable: the next proper action is added as usual.
    add({"X"});
    EXPECT_EQ(shown(true), QStringList({"X"}));
}

TEST_F(RVNavigationPaneTest, ActionsOutliveThePaneAndPanesOutliveActions)
{
    QObject owner;
    auto *action = new RVPushButtonWidgetAction(QStringLiteral("X"), &owner);
    {
        RVNavigationPane pane(nullptr);
        pane.addAction(action);
    }
    // The pane is gone and the action lives on, so these changes must no longer reach anything
    // that belonged to the pane.
    action->setVisible(false);
    action->setEnabled(false);
    action->setVisible(true);
    action->toggle();

    add({"X", "Y"});
    // take() also drops the map entry, so no dangling pointer is left there. Collapsing and
    // expanding then run on a pane that has lost one of its actions.
    delete myActions.take("Y");
    myPane.hideButtons(1);
    myPane.showButtons(1);
    EXPECT_EQ(shown(true), QStringList({"X"}));
}

namespace {

// Delivers one mouse event straight to the handle, with theY measured from the handle's own top
// edge. A move names no changed button but reports the left one as held; a release names the left
// one and reports none held. sendEvent is synchronous, so any signal has been emitted when this
// returns.
void sendToHandle(QWidget *theHandle, QEvent::Type theType, int theY)
{
    const QPoint local(2, theY);
    const Qt::MouseButton button = theType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = theType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(theType, local, local, theHandle->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(theHandle, &event);
}

} // namespace

TEST_F(RVNavigationPaneTest, HandleMovesInStepsOfThirtyPixels)
{
    RVSplitter splitter(nullptr);
    splitter.setOrientation(Qt::Vertical);
    EXPECT_FALSE(splitter.opaqueResize());
    EXPECT_FALSE(splitter.childrenCollapsible());
    auto *top = new QWidget;
    top->setMinimumHeight(40);
    splitter.addWidget(top);
    auto *pane = new RVNavigationPane(nullptr);
    for (const char *name : {"X", "Y", "Z"})
        pane->addAction(new RVPushButtonWidgetAction(QLatin1String(name), pane));
    splitter.addNavigationPane(pane);
    // Handle 1 lies between the first and the second widget; QSplitter keeps handle 0 hidden.
    RVSplitterHandle *handle = splitter.rvHandle(1);
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->increment(), 30);
    EXPECT_TRUE(handle->useOnlySpecifiedIncrement());
    splitter.resize(200, 300);
    splitter.show();
    // Lets the layout settle, so that start is a final position to measure from.
    QCoreApplication::processEvents();
    const int start = handle->y();
    auto *bar = pane->findChild<QWidget *>(QStringLiteral("NavigationPaneToolButtonBar"));

    // The signal names speak of the pane's height: dragging the handle down makes the pane lower.
    QSignalSpy down(handle, &RVSplitterHandle::decreaseHeightBySpecifiedIncrement);
    QSignalSpy up(handle, &RVSplitterHandle::increaseHeightBySpecifiedIncrement);
    sendToHandle(handle, QEvent::MouseButtonPress, 0);
    // 29 pixels either way is one short of a step, so neither signal may come and the release
    // leaves the handle where it was.
    sendToHandle(handle, QEvent::MouseMove, 29);
    sendToHandle(handle, QEvent::MouseMove, -29);
    EXPECT_EQ(down.count(), 0);
    EXPECT_EQ(up.count(), 0);
    sendToHandle(handle, QEvent::MouseButtonRelease, 29);
    QCoreApplication::processEvents();
    EXPECT_EQ(handle->y(), start);
    EXPECT_TRUE(bar->isHidden());

    sendToHandle(handle, QEvent::MouseButtonPress, 0);
    // 30 pixels make one full step, and the signal carries the number of steps, 1. Y and Z
    // collapse and the bar appears, so three rows of 30 become two and the handle ends 30 lower.
    sendToHandle(handle, QEvent::MouseMove, 30);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 1);
    EXPECT_EQ(pane->countCollapsedVisibleItems(), 2); // the bar appeared
    sendToHandle(handle, QEvent::MouseButtonRelease, 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(handle->y(), start + 30);

    // Offsets now count from the handle's new place. One step up brings both items back and
    // removes the bar, which restores the starting position.
    sendToHandle(handle, QEvent::MouseButtonPress, 0);
    sendToHandle(handle, QEvent::MouseMove, -30);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(pane->countCollapsedVisibleItems(), 0);
    sendToHandle(handle, QEvent::MouseButtonRelease, -30);
    QCoreApplication::processEvents();
    EXPECT_EQ(handle->y(), start);
    EXPECT_TRUE(bar->isHidden());
}

TEST(RVSplitterHandleTest, FollowsTheMouseWithoutSteps)
{
    RVSplitter splitter(nullptr);
    splitter.setOrientation(Qt::Vertical);
    splitter.addWidget(new QWidget);
    splitter.addWidget(new QWidget);
    RVSplitterHandle *handle = splitter.rvHandle(1);
    ASSERT_TRUE(handle);
    // Between two ordinary widgets the handle has an increment of 1 and is not bound to steps.
    EXPECT_EQ(handle->increment(), 1);
    EXPECT_FALSE(handle->useOnlySpecifiedIncrement());
    splitter.resize(100, 200);
    splitter.show();
    QCoreApplication::processEvents();
    const int start = handle->y();
    QSignalSpy down(handle, &RVSplitterHandle::decreaseHeightBySpecifiedIncrement);
    sendToHandle(handle, QEvent::MouseButtonPress, 0);
    // A drag of 7 has to move the handle by exactly 7, without a step signal. The position is read
    // after the release and a round of events.
    sendToHandle(handle, QEvent::MouseMove, 7);
    sendToHandle(handle, QEvent::MouseButtonRelease, 7);
    QCoreApplication::processEvents();
    EXPECT_EQ(handle->y(), start + 7);
    EXPECT_EQ(down.count(), 0);
}

TEST(RVNavigationPaneLook, GrabbedHalfCollapsed)
{
    RVSplitter splitter(nullptr);
    splitter.setOrientation(Qt::Vertical);
    splitter.addWidget(new QLabel(QStringLiteral("Inhalt")));
    auto *pane = new RVNavigationPane(nullptr);
    for (const char *name : {"Fotos", "Ordner", "Karte", "Stichworte"})
        pane->addAction(new RVPushButtonWidgetAction(QLatin1String(name), pane));
    splitter.addNavigationPane(pane);
    // Collapsing one of four with no bar yet takes two: Fotos and Ordner stay large, Karte and
    // Stichworte become small.
    pane->hideButtons(1);
    splitter.resize(220, 240);
    splitter.show();
    EXPECT_TRUE(splitter.grab().save(RVStagedResources::screenshotPath(QStringLiteral("RVNavigationPane.png"))));
}
