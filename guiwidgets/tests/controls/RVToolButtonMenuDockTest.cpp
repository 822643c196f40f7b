/*
 * Checks how tool buttons, tool bars, menus and docks adjust standard Qt behaviour. Visibility
 * combines two inputs, a menu shifts its popup position and reports file actions, and a dock is
 * resized through the grip in its own title bar. Several tests show a parent window first, because
 * isVisible() and layout widths mean little before that. The dock test sends mouse events straight
 * to the grip and reads the result from the dock's minimum and maximum width.
 */
#include "guiwidgets/controls/RVDockWidget.h"
#include "guiwidgets/controls/RVMenu.h"
#include "guiwidgets/controls/RVSplitterTitleBar.h"
#include "guiwidgets/controls/RVSplitterTitleBarHandle.h"
#include "guiwidgets/controls/RVToolBar.h"
#include "guiwidgets/controls/RVToolButton.h"
#include "testsupport/RVGuiTestHelpers.h"
#include "testsupport/RVMessageCapture.h"

#include <QAction>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(RVToolButtonTest, VisibilityTruthTable)
{
    // requested visible x action visible -> shown
    const bool rows[][3] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto &row : rows) {
        QWidget parent;
        QAction action(&parent);
        RVToolButton button(&parent, &action);
        // A child of a hidden parent never reports itself visible, so the parent has to be shown
        // before isVisible() can tell the rows apart.
        parent.show();
        action.setVisible(row[1]);
        button.setVisible(row[0]);
        EXPECT_EQ(button.isVisible(), row[2]) << row[0] << row[1];
        // Flipping the action away and back must give the same result, so the button has to
        // remember its own request. In the row false/true the action goes off and on again, yet
        // the button stays hidden.
        action.setVisible(!row[1]);
        action.setVisible(row[1]);
        EXPECT_EQ(button.isVisible(), row[2]) << row[0] << row[1];
    }
    QWidget parent;
    QAction action(&parent);
    RVToolButton button(&parent, &action);
    parent.show();
    action.setVisible(false);
    button.setVisible(true);
    EXPECT_FALSE(button.isVisible());
    action.setVisible(true);
    EXPECT_TRUE(button.isVisible());
    // Without an action the request alone decides.
    RVToolButton plain(&parent, nullptr);
    plain.setVisible(true);
    EXPECT_TRUE(plain.isVisible());
}

TEST(RVToolBarTest, PreferredWidthIs100)
{
    RVToolBar bar("Werkzeuge", nullptr);
    // Ten wide buttons would ask for far more than 100 pixels, so the hint cannot come from the
    // contents.
    for (int i = 0; i < 10; ++i)
        bar.addWidget(new QPushButton("ein breiter Knopf"));
    EXPECT_EQ(bar.sizeHint().width(), 100);
}

TEST(RVMenuTest, OffsetMovesTheMenu)
{
    RVMenu menu(nullptr);
    menu.addAction("eins");
    menu.setMenuOffset(QPoint(10, 5));
    EXPECT_EQ(menu.menuOffset(), QPoint(10, 5));
    menu.popup(QPoint(100, 100));
    // The offset is added to the requested point: 100 + 10 and 100 + 5.
    EXPECT_EQ(menu.pos(), QPoint(110, 105));
    menu.hide();
    // The fade effect is an application-wide switch, so it is off for other menus too.
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_FadeMenu));
}

TEST(RVMenuTest, FileInfoTriggeredForExistingFilesOfUntitledMenus)
{
    RVTestTree tree;
    const QString existing = tree.write("projekt.xml", "<x/>");
    RVMenu untitled(nullptr);
    RVMenu titled("Zuletzt", nullptr);
    QSignalSpy untitledSpy(&untitled, &RVMenu::fileInfoTriggered);
    QSignalSpy titledSpy(&titled, &RVMenu::fileInfoTriggered);
    QAction *present = untitled.addAction("da");
    present->setData(existing);
    QAction *missing = untitled.addAction("weg");
    // The path lies in the test tree but no file is written there, so this action leads to the log
    // message instead of the signal.
    missing->setData(tree.path("weg.xml"));
    QAction *titledAction = titled.addAction("da");
    titledAction->setData(existing);

    RVMessageCapture log(QtDebugMsg);
    present->trigger();
    missing->trigger();
    titledAction->trigger();
    ASSERT_EQ(untitledSpy.size(), 1);
    EXPECT_EQ(untitledSpy.at(0).at(0).value<QFileInfo>().absoluteFilePath(), QFileInfo(existing).absoluteFilePath());
    EXPECT_EQ(titledSpy.size(), 0);
    EXPECT_EQ(log.count("RVMenu::someActionIsTriggered --  File did not exist:"), 1);
}

TEST(RVDockWidgetTest, LeftDockTitleAndDragLimits)
{
    QMainWindow window;
    auto *central = new QWidget;
    central->setMinimumSize(200, 100);
    window.setCentralWidget(central);
    RVDockWidget *dock = RVDockWidget::createLeftDockWidget("Ordner", &window);
    dock->setWidget(new QWidget);
    dock->setMinimumWidth(120);
    window.resize(700, 400);
    window.show();
    // Lets the layout settle, because the widths measured below are the base of every expected
    // value.
    QApplication::processEvents();

    auto *titleBar = qobject_cast<RVSplitterTitleBar *>(dock->titleBarWidget());
    ASSERT_NE(titleBar, nullptr);
    EXPECT_EQ(titleBar->text(), "Ordner");
    dock->setTitleBarText("Neu");
    EXPECT_EQ(titleBar->text(), "Neu");
    EXPECT_EQ(dock->windowTitle(), "Ordner");
    EXPECT_EQ(dock->features(), QDockWidget::NoDockWidgetFeatures);

    const int startWidth = dock->width();
    // How far the dock may grow: what the central widget can give up down to its
    // minimumSizeHint(), never below 0.
    const int spare = qMax(0, central->width() - central->minimumSizeHint().width());
    const int savedMax = dock->maximumWidth();
    RVSplitterTitleBarHandle *grip = titleBar->handle();
    // Only the global x changes between events while the local position stays at (1, 1), so the
    // drag distance can come only from global coordinates. sendEvent() delivers at once, and the
    // dock can be checked right after each call.
    auto send = [grip](QEvent::Type theType, int theGlobalX) {
        QMouseEvent event(theType, QPointF(1, 1), QPointF(theGlobalX, 10), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(grip, &event);
    };
    send(QEvent::MouseButtonPress, 500);
    // Drags 300 pixels beyond the allowed growth, which must stop at startWidth + spare. During
    // the drag minimum and maximum are set to the same value, which pins the dock to that width.
    send(QEvent::MouseMove, 500 + spare + 300);
    EXPECT_EQ(dock->minimumWidth(), startWidth + spare);
    EXPECT_EQ(dock->maximumWidth(), startWidth + spare);
    // This is 500 pixels left of the press point, so the dock stops at the minimum width of 120
    // set before the drag.
    send(QEvent::MouseMove, 0);
    EXPECT_EQ(dock->maximumWidth(), 120);
    // Releasing gives back the maximum saved before the press, so the dock is no longer pinned.
    send(QEvent::MouseButtonRelease, 0);
    EXPECT_EQ(dock->minimumWidth(), 120);
    EXPECT_EQ(dock->maximumWidth(), savedMax);

    RVDockWidget *toolBox = RVDockWidget::createToolBoxDockWidget("Werkzeuge", &window);
    ASSERT_NE(toolBox->titleBarWidget(), nullptr);
    toolBox->setTitleBarText("Titel");
    EXPECT_EQ(toolBox->titleBarWidget()->windowTitle(), "Titel");
    EXPECT_EQ(toolBox->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}
