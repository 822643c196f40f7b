/*
 * Checks a manager that keeps at most one of its widgets visible. It reacts to the docks' own
 * visibility signals as well as to direct calls, hides the others when one appears and reports
 * that with a single signal. It can also remember the visible widget, hide everything and bring
 * that one back. The fixture's dock list gives the order in which visibility is compared, and the
 * later tests delete docks behind the manager's back.
 */
#include "guiwidgets/controls/RVWidgetVisibilityManager.h"

#include "testsupport/RVMessageCapture.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

/// Three docks of a shown main window, all managed, of which only the first is visible.
class RVWidgetVisibilityManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myWindow.setCentralWidget(new QWidget);
        for (const char *name : {"effects", "rotate", "redEye"}) {
            auto *dock = new QDockWidget(QLatin1String(name), &myWindow);
            myWindow.addDockWidget(Qt::LeftDockWidgetArea, dock);
            myDocks << dock;
            myManager.addWidget(dock);
        }
        // The docks become visible only with their window. Hiding the second and third by hand
        // then fixes the start state, whatever happened while the window appeared.
        myWindow.show();
        myDocks[1]->hide();
        myDocks[2]->hide();
    }

    QList<bool> visible() const
    {
        QList<bool> result;
        for (const QDockWidget *dock : myDocks)
            result << dock->isVisible();
        return result;
    }

    // Members are destroyed in reverse order, so the manager goes first and the window deletes its
    // docks afterwards.
    QMainWindow myWindow;
    QList<QDockWidget *> myDocks;
    RVWidgetVisibilityManager myManager;
};

} // namespace

TEST_F(RVWidgetVisibilityManagerTest, ShowingOneHidesTheOthersWithOneSignal)
{
    QSignalSpy changed(&myManager, &RVWidgetVisibilityManager::visibilityChanged);
    // Shows the dock directly, not through the manager, which has to notice it by the dock's
    // signal.
    myDocks[2]->show();
    EXPECT_EQ(visible(), QList<bool>({false, false, true}));
    EXPECT_EQ(changed.count(), 1);

    myManager.toggleWidget(myDocks[1]);
    EXPECT_EQ(visible(), QList<bool>({false, true, false}));
    EXPECT_EQ(changed.count(), 2);
    // Toggling a visible widget only hides it. No other takes its place, and no signal is sent.
    myManager.toggleWidget(myDocks[1]);
    EXPECT_EQ(visible(), QList<bool>({false, false, false}));
    EXPECT_EQ(changed.count(), 2);

    // A widget reported as hidden and a null widget are both ignored.
    myManager.handleWidgetVisibilityChanged(myDocks[0], false);
    myManager.handleWidgetVisibilityChanged(nullptr, true);
    myManager.toggleWidget(nullptr);
    EXPECT_EQ(changed.count(), 2);
    myManager.hideAllWidgetsExceptThis(myDocks[0]); // signals even when nothing was hidden
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(RVWidgetVisibilityManagerTest, ShowAndHideChangeOnlyWhatIsNeeded)
{
    QSignalSpy changed(&myManager, &RVWidgetVisibilityManager::visibilityChanged);
    // The first dock is already visible and the second already hidden, so neither call may change
    // or signal anything.
    myManager.showWidget(myDocks[0]);
    myManager.hideWidget(myDocks[1]);
    EXPECT_EQ(visible(), QList<bool>({true, false, false}));
    EXPECT_EQ(changed.count(), 0);
    myManager.showWidget(myDocks[1]);
    EXPECT_EQ(visible(), QList<bool>({false, true, false}));
    myManager.hideWidget(myDocks[1]);
    EXPECT_EQ(visible(), QList<bool>({false, false, false}));
}

TEST_F(RVWidgetVisibilityManagerTest, SaveHideAllRestore)
{
    // Two visible ones: the first added is remembered.
    myDocks[2]->setVisible(true);
    // With its signals blocked the dock appears unnoticed, which is the way to get two visible
    // docks past the manager.
    myDocks[0]->blockSignals(true);
    myDocks[0]->show();
    myDocks[0]->blockSignals(false);
    ASSERT_EQ(visible(), QList<bool>({true, false, true}));
    myManager.saveStatus();
    QSignalSpy changed(&myManager, &RVWidgetVisibilityManager::visibilityChanged);
    myManager.hideAll();
    EXPECT_EQ(visible(), QList<bool>({false, false, false}));
    EXPECT_EQ(changed.count(), 0);
    myManager.restoreStatus();
    EXPECT_EQ(visible(), QList<bool>({true, false, false}));
    myManager.hideAll();
    myManager.restoreStatus(); // the remembered one stays remembered
    EXPECT_EQ(visible(), QList<bool>({true, false, false}));

    myManager.hideAll();
    // Saving while nothing is visible replaces the remembered dock with none, so the restore shows
    // nothing.
    myManager.saveStatus();
    myManager.restoreStatus();
    EXPECT_EQ(visible(), QList<bool>({false, false, false}));
}

TEST_F(RVWidgetVisibilityManagerTest, DestroyedDocksAreNeverTouchedAgain)
{
    myManager.saveStatus(); // remembers the first
    // Deletes the very dock that was remembered. The list moves up, so myDocks[0] is now "rotate"
    // and the results have one value fewer.
    delete myDocks.takeFirst();
    myDocks[0]->show();
    EXPECT_EQ(visible(), QList<bool>({true, false}));
    myManager.hideAll();
    // The remembered dock no longer exists, so restoring leaves everything hidden.
    myManager.restoreStatus();
    EXPECT_EQ(visible(), QList<bool>({false, false}));

    myManager.saveStatus();
    delete myDocks.takeLast();
    myManager.toggleWidget(myDocks[0]);
    myManager.hideAll();
    EXPECT_EQ(visible(), QList<bool>({false}));
}

TEST(RVWidgetVisibilityManagerPlain, WidgetWithoutTheSignalOrNone)
{
    RVWidgetVisibilityManager manager;
    QWidget plain;
    RVMessageCapture capture;
    manager.addWidget(nullptr);
    // A plain QWidget has no visibilityChanged signal, so connecting fails with a Qt warning. The
    // widget is managed all the same, as hideAll() shows below.
    manager.addWidget(&plain);
    EXPECT_EQ(capture.count("RVWidgetVisibilityManager::addWidget -- no widget"), 1);
    EXPECT_EQ(capture.count("visibilityChanged"), 1); // Qt names the missing signal
    plain.show();
    manager.hideAll();
    EXPECT_FALSE(plain.isVisible());
}
