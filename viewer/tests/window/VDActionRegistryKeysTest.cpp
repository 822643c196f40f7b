/*
 * Sends real key presses to a window that holds the viewer's docks and actions, and compares the
 * actions that fired with those expected. The window is created once and shared, as are the
 * registries behind it, so each test activates it first and returns a dock it has floated. Every
 * watched action counts its own triggers; press() zeroes the counts, sends the key and reads them
 * back. Shortcuts depend on the active window and the focus, so both must be set before a key is
 * sent.
 */
#include "testsupport/RVMessageCapture.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QDockWidget>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/*
 * A stand-in for the main window: the eight docks and every
 * registered action (the editor component's among them) plus the metadata search toggle,
 * as the main window adds them. Like the main window it is never deleted: it owns the docks.
 */
class KeyWindow : public QMainWindow
{
public:
    // Built on the first call. A dock can have only one parent, so a second window would take the
    // docks away from the first.
    static KeyWindow *instance()
    {
        static KeyWindow *const ourWindow = new KeyWindow;
        return ourWindow;
    }

    // A plain widget that makes no use of keys itself, so they are left to the shortcuts.
    QWidget *myFocusTarget = new QWidget(this);

    /// Every action with a key anywhere in the process, and how often each fired.
    QHash<QAction *, int> myTriggered;

    // Only zeroes the counts; the actions stay in the table.
    void resetCounts()
    {
        for (auto it = myTriggered.begin(); it != myTriggered.end(); ++it)
            it.value() = 0;
    }

    // Lists an action once for each time it fired, so a double trigger makes the list too long and
    // fails a comparison with a single action. The order is that of the hash, thus arbitrary.
    QList<QAction *> fired() const
    {
        QList<QAction *> actions;
        for (auto it = myTriggered.cbegin(); it != myTriggered.cend(); ++it)
            for (int i = 0; i < it.value(); ++i)
                actions << it.key();
        return actions;
    }

    void activate(QWidget *theWindow)
    {
        theWindow->show();
        theWindow->activateWindow();
        // Activation is up to the window system and takes time. A key sent earlier would be
        // matched against the window that was active before.
        EXPECT_TRUE(QTest::qWaitForWindowActive(theWindow));
    }

private:
    KeyWindow()
    {
        VDActionRegistry *registry = VDViewerRegistries::actions();
        myFocusTarget->setFocusPolicy(Qt::StrongFocus);
        setCentralWidget(myFocusTarget);
        for (QDockWidget *dock : VDViewerRegistries::docks()->dockWidgets())
            addDockWidget(Qt::LeftDockWidgetArea, dock);
        // A shortcut works only once its action has been added to a widget.
        addActions(registry->allActions());
        addAction(registry->toggleMetaDataSearchWidget());
        resize(800, 600);

        // Reaches further than the actions added to this window: those of the component's own
        // registry are watched too, so a key that ends up there is noticed.
        QList<QAction *> everyAction = registry->allActions() + RVMTActionRegistry::instance()->allActions();
        everyAction << registry->toggleMetaDataSearchWidget() << registry->toggleRotateFlipScaleWidgetShortDescription()
                    << RVMTActionRegistry::instance()->toggleRotateFlipScaleWidgetShortDescription()
                    << RVMTActionRegistry::instance()->escape();
        for (QAction *action : everyAction) {
            // The component's actions are registered here too.
            if (myTriggered.contains(action))
                continue;
            myTriggered.insert(action, 0);
            // Connected once per action, thanks to the check above; a second connection would
            // count every trigger twice.
            QObject::connect(action, &QAction::triggered, this, [this, action] { ++myTriggered[action]; });
        }
    }
};

/// Presses theKey on theTarget and answers the actions it fired.
QList<QAction *> press(QWidget *theTarget, const QKeySequence &theKey)
{
    KeyWindow *window = KeyWindow::instance();
    window->resetCounts();
    QTest::keySequence(theTarget, theKey);
    return window->fired();
}

// One action with its alternative keys; each key alone must trigger it. The name only labels
// failures.
struct KeyRow
{
    const char *name;
    QAction *action;
    QList<QKeySequence> keys;
};

} // namespace

TEST(VDActionRegistryKeysTest, EachKeyTriggersExactlyItsAction)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    KeyWindow *window = KeyWindow::instance();
    window->activate(window);
    window->myFocusTarget->setFocus();

    // Several keys differ only in their modifiers: V marks for order, Ctrl+V flips vertically and
    // Ctrl+Shift+V toggles full screen. The zoom rows use Qt's standard keys, which depend on the
    // platform.
    const QList<KeyRow> rows = {
        {"quit", registry->quit(), {Qt::CTRL + Qt::Key_Q}},
        {"saveImageAs", registry->saveImageAs(), {Qt::CTRL + Qt::Key_S}},
        {"copyToUserDirectory", registry->copyToUserDirectory(), {Qt::CTRL + Qt::Key_C}},
        {"importImages", registry->importImages(), {Qt::Key_O, Qt::CTRL + Qt::Key_O}},
        {"previousImage", registry->previousImage(), {Qt::Key_Left, Qt::Key_PageDown}},
        {"nextImage", registry->nextImage(), {Qt::Key_Right, Qt::Key_PageUp}},
        {"toggleSlideShow", registry->toggleSlideShow(), {Qt::CTRL + Qt::Key_1}},
        {"fitInWindowViewMode", registry->fitInWindowViewMode(), {Qt::CTRL + Qt::Key_2}},
        {"originalSizeViewMode", registry->originalSizeViewMode(), {Qt::CTRL + Qt::Key_3}},
        {"gridViewMode", registry->gridViewMode(), {Qt::CTRL + Qt::Key_4, Qt::Key_T}},
        {"toggleListView", registry->toggleListView(), {Qt::CTRL + Qt::Key_5}},
        {"firstImage", registry->firstImage(), {Qt::Key_Home}},
        {"lastImage", registry->lastImage(), {Qt::Key_End}},
        {"toggleMetaDataSearchWidget", registry->toggleMetaDataSearchWidget(), {Qt::CTRL + Qt::Key_F}},
        {"removePhoto", registry->removePhoto(), {Qt::CTRL + Qt::Key_Delete}},
        {"toggleFullscreen", registry->toggleFullscreen(), {Qt::CTRL + Qt::SHIFT + Qt::Key_V}},
        {"discardChanges", registry->discardChanges(), {Qt::CTRL + Qt::Key_Z}},
        {"zoomIn", registry->zoomIn(), {QKeySequence::ZoomIn}},
        {"zoomOut", registry->zoomOut(), {QKeySequence::ZoomOut}},
        {"setZeroStarRating", registry->setZeroStarRating(), {Qt::Key_0}},
        {"setOneStarRating", registry->setOneStarRating(), {Qt::Key_1}},
        {"setTwoStarRating", registry->setTwoStarRating(), {Qt::Key_2}},
        {"setThreeStarRating", registry->setThreeStarRating(), {Qt::Key_3}},
        {"setFourStarRating", registry->setFourStarRating(), {Qt::Key_4}},
        {"setFiveStarRating", registry->setFiveStarRating(), {Qt::Key_5}},
        {"orderImage", registry->orderImage(), {Qt::Key_B}},
        {"markForOrder", registry->markForOrder(), {Qt::Key_V}},
        {"rotate90DegreeClockwise", registry->rotate90DegreeClockwise(), {Qt::Key_R, Qt::CTRL + Qt::Key_R}},
        {"rotate90DegreeCounterClockwise",
         registry->rotate90DegreeCounterClockwise(),
         {Qt::Key_L, Qt::CTRL + Qt::Key_L}},
        {"rotate180Degree", registry->rotate180Degree(), {Qt::CTRL + Qt::Key_U}},
        {"flipHorizontal", registry->flipHorizontal(), {Qt::CTRL + Qt::Key_H}},
        {"flipVertical", registry->flipVertical(), {Qt::CTRL + Qt::Key_V}},
    };

    // Has to exist before the first key press. If two active shortcuts share a key, Qt triggers
    // neither action and logs a warning, which is counted at the end.
    RVMessageCapture capture;
    for (const KeyRow &row : rows)
        for (const QKeySequence &key : row.keys) {
            SCOPED_TRACE(std::string(row.name) + " " + key.toString().toStdString());
            EXPECT_EQ(QList<QAction *> {row.action}, press(window->myFocusTarget, key));
            // A dock the key showed may not keep the focus.
            window->activate(window);
            window->myFocusTarget->setFocus();
        }
    // Escape, which has no getter.
    EXPECT_EQ(1, press(window->myFocusTarget, Qt::Key_Escape).size());
    EXPECT_EQ(0, capture.count(QStringLiteral("Ambiguous shortcut overload")));
}

TEST(VDActionRegistryKeysTest, WindowKeysOnlyWhileTheMainWindowIsActive)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    KeyWindow *window = KeyWindow::instance();

    // Application keys need the window that holds them on screen, not active.
    window->activate(window);
    QWidget other;
    other.resize(200, 100);
    // A separate top-level window, so the main window stays visible but is no longer active.
    window->activate(&other);
    // The 3 belongs to the main window and stays silent here, while Ctrl+Q works from any window
    // of the application.
    EXPECT_EQ(QList<QAction *>(), press(&other, Qt::Key_3));
    EXPECT_EQ(QList<QAction *> {registry->quit()}, press(&other, Qt::CTRL + Qt::Key_Q));

    // A floating dock of the main window counts as the main window for Qt.
    window->activate(window);
    QDockWidget *dock = VDViewerRegistries::docks()->defaultKeywordsWidget();
    dock->show();
    dock->setFloating(true);
    window->activate(dock);
    EXPECT_EQ(QList<QAction *> {registry->quit()}, press(dock, Qt::CTRL + Qt::Key_Q));
    // Docks the widget again, because later tests use the same dock and window.
    dock->setFloating(false);

    window->activate(window);
    window->myFocusTarget->setFocus();
    // Cross-check for the silence above: the same key fires as soon as the main window is active
    // again.
    EXPECT_EQ(QList<QAction *> {registry->setThreeStarRating()}, press(window->myFocusTarget, Qt::Key_3));
}

TEST(VDActionRegistryKeysTest, TypingInADockTriggersNothing)
{
    KeyWindow *window = KeyWindow::instance();
    window->activate(window);
    // The keyword dock's line edit for a new catalogue entry.
    QDockWidget *dock = VDViewerRegistries::docks()->defaultKeywordsWidget();
    dock->show();
    auto *lineEdit = dock->findChild<QLineEdit *>();
    ASSERT_NE(nullptr, lineEdit);
    // The dock is shared, so text from earlier use would spoil the comparison.
    lineEdit->clear();
    lineEdit->setFocus();
    // The keys below don't go through press(), so counts from earlier presses have to be removed
    // here.
    window->resetCounts();
    // Each of these characters is a shortcut on its own: 0 to 5 set ratings, T opens the grid, O
    // imports, V marks and B orders. A focused line edit claims printable keys before Qt looks for
    // shortcuts.
    QTest::keyClicks(lineEdit, QStringLiteral("012345TOVBtovb"));
    // The text must arrive in full; keys that got lost would trigger nothing either.
    EXPECT_EQ(QStringLiteral("012345TOVBtovb"), lineEdit->text());
    EXPECT_EQ(QList<QAction *>(), window->fired());
}
