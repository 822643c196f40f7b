/*
 * Checks the window's states singly and in combination: view modes, full screen, film strip, left
 * docks, edit mode, keyboard focus and title. The tests switch through the shared actions or the
 * window's own methods and then compare mode, visibility, checked actions and flags, which have to
 * agree. They share the fixture's single window, so a dock left open or an action left disabled
 * would reach the next test. The two start-up tests differ: each builds a window of its own in a
 * fresh process, because they look at how a new window begins. Where screenshots are taken, only
 * the saving is checked, not the picture.
 */
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDMainWindowFixture.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/RVPhotoListViewDockWidget.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDGridView.h"
#include "viewer/window/VDNavBar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QListView>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Fixture = VDMainWindowFixture;

bool filmStripShown(VDMainWindow *theWindow)
{
    return theWindow->listViewDock()->isVisible();
}

/// The class names of theWidget's children whose window brush is black.
QStringList blackWidgets(const QWidget &theWidget)
{
    // findChildren() searches the whole tree below theWidget, so nested buttons count, but
    // theWidget itself does not. A widget without a colour of its own reports the inherited one.
    QStringList black;
    for (const QWidget *child : theWidget.findChildren<QWidget *>())
        if (child->palette().color(QPalette::Window) == Qt::black)
            black.append(QString::fromLatin1(child->metaObject()->className()));
    return black;
}

TEST_F(Fixture, viewModesFullScreenAndFilmStripFromEveryStart)
{
    // From each mode, with the film strip shown or hidden and the directory dock open: the
    // grid action, the grid toggle, fill window, full screen on and off. Every row ends in
    // fill-window mode with the film strip as it was and the directory dock back.
    const QList<VDMainWindow::viewMode> modes = {VDMainWindow::FIT_IN_WINDOW, VDMainWindow::ORIGINAL_SIZE_VIEW,
                                                 VDMainWindow::FILL_WINDOW, VDMainWindow::GRID_VIEW};
    QDockWidget *dirView = docks()->dirViewWidget();
    // Four modes with the strip on and off make eight rows. Each row begins by setting the mode,
    // strip and dock again, because the row before ended in fill-window mode.
    for (VDMainWindow::viewMode mode : modes) {
        for (bool strip : {true, false}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " strip " << strip);
            myWindow->viewModeFitInWindow();
            strip ? myWindow->showListView() : myWindow->hideListView();
            dirView->show();
            if (mode == VDMainWindow::ORIGINAL_SIZE_VIEW)
                actions()->originalSizeViewMode()->trigger();
            if (mode == VDMainWindow::FILL_WINDOW)
                actions()->fillWindowViewMode()->trigger();
            if (mode == VDMainWindow::GRID_VIEW)
                actions()->gridViewMode()->trigger();
            // Fit-in-window needs no action of its own above. The start is asserted, since a row
            // that began in the wrong mode would test nothing new.
            ASSERT_EQ(myWindow->currentViewMode(), mode);

            // Both grid actions toggle. From the grid, the first leaves it and the second enters
            // it again; from the other modes it is the other way round. So fill window is reached
            // from the grid as well as from fit-in-window.
            actions()->gridViewMode()->trigger();
            actions()->toggleGridViewMode()->trigger();
            actions()->fillWindowViewMode()->trigger();
            actions()->toggleFullscreen()->trigger();
            EXPECT_TRUE(myWindow->isFullScreen());
            EXPECT_FALSE(dirView->isVisible());
            // Full screen hides the strip even in the rows where it was on; the check after
            // leaving proves that the window remembered which it was.
            EXPECT_FALSE(filmStripShown(myWindow));
            EXPECT_TRUE(actions()->toggleFullscreen()->isChecked());
            actions()->toggleFullscreen()->trigger();
            QCoreApplication::processEvents();

            EXPECT_FALSE(myWindow->isFullScreen());
            EXPECT_EQ(myWindow->currentViewMode(), VDMainWindow::FILL_WINDOW);
            EXPECT_EQ(filmStripShown(myWindow), strip);
            EXPECT_EQ(actions()->toggleListView()->isChecked(), strip);
            EXPECT_TRUE(dirView->isVisible());
        }
    }
    // The dock is shared by the whole process and was opened only for the rows above.
    dirView->hide();
}

TEST_F(Fixture, leavingGridViewLandsInFitInWindowWithTheFilmStripBack)
{
    // Starting from fill window matters: it shows that leaving the grid goes to fit-in-window and
    // not back to the mode before.
    actions()->fillWindowViewMode()->trigger();
    actions()->gridViewMode()->trigger();
    EXPECT_EQ(myWindow->currentViewMode(), VDMainWindow::GRID_VIEW);
    EXPECT_FALSE(filmStripShown(myWindow));
    // The action's check mark has to follow the strip when the window hides it by itself, not only
    // when the user toggles it.
    EXPECT_FALSE(actions()->toggleListView()->isChecked());
    EXPECT_TRUE(actions()->gridViewMode()->isChecked());
    EXPECT_TRUE(myWindow->gridView()->isVisible());
    EXPECT_FALSE(myWindow->singleImageView()->isVisible());

    actions()->toggleGridViewMode()->trigger();
    EXPECT_EQ(myWindow->currentViewMode(), VDMainWindow::FIT_IN_WINDOW);
    EXPECT_TRUE(filmStripShown(myWindow));
    EXPECT_TRUE(actions()->toggleListView()->isChecked());
    EXPECT_FALSE(actions()->gridViewMode()->isChecked());
    EXPECT_TRUE(myWindow->singleImageView()->isVisible());
}

TEST_F(Fixture, fullScreenInsideGridViewKeepsTheFlagsAndRestoresNoDock)
{
    QDockWidget *dirView = docks()->dirViewWidget();
    dirView->show();
    actions()->gridViewMode()->trigger();
    // Read after the switch to the grid, which has hidden the strip already. Full screen must not
    // overwrite them, or leaving the grid later would restore the wrong strip state.
    const bool wanted = myWindow->listViewWanted();
    const bool remembered = myWindow->listViewRemembered();

    myWindow->enterFullscreenMode();
    EXPECT_TRUE(myWindow->isFullscreenFlagSet());
    EXPECT_FALSE(myWindow->menuBar()->isVisible());
    EXPECT_EQ(myWindow->listViewWanted(), wanted);
    EXPECT_EQ(myWindow->listViewRemembered(), remembered);
    myWindow->enterFullscreenMode(); // already there: nothing
    EXPECT_TRUE(myWindow->isFullScreen());

    myWindow->leaveFullscreenMode();
    EXPECT_FALSE(myWindow->isFullscreenFlagSet());
    EXPECT_TRUE(myWindow->menuBar()->isVisible());
    EXPECT_EQ(myWindow->listViewWanted(), wanted);
    EXPECT_EQ(myWindow->listViewRemembered(), remembered);
    // The dock was open before the grid view, yet leaving full screen does not bring it back here,
    // unlike outside the grid.
    EXPECT_FALSE(dirView->isVisible());
    EXPECT_EQ(myWindow->currentViewMode(), VDMainWindow::GRID_VIEW);
}

// Full screen blackens the navigation bar, whose buttons inherit its palette; back in the
// window nothing of the bar is black.
TEST_F(Fixture, leavingFullScreenLeavesNoBlackInTheNavigationBar)
{
    VDNavBar *bar = myWindow->navigationBar();
    // A copy, taken before the switch, so that the palette can be compared as a whole afterwards.
    const QPalette windowed = bar->palette();
    // If the bar were black from the start, the checks after full screen could not tell a leftover
    // from the normal look.
    ASSERT_NE(windowed.color(QPalette::Window), QColor(Qt::black));
    myWindow->enterFullscreenMode();
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(Qt::black));
    myWindow->leaveFullscreenMode();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->palette(), windowed);
    // Compared with an empty list instead of by size, so that a failure prints the class names of
    // the black widgets.
    EXPECT_EQ(blackWidgets(*bar), QStringList());
    EXPECT_TRUE(myWindow->grab().save(VDScreenshot::path(QStringLiteral("mainwindow-after-fullscreen.png"))));
}

// After a click on the photo, each switch of the view, the film strip or full screen hands
// the keyboard focus to the view shown, where the keys act: End and Home go to the last and
// the first photo, T goes from the photo to the grid and back.
TEST_F(Fixture, theShownViewTakesTheFocusAndTheKeysOnEverySwitch)
{
    const QStringList photos = copyPhotos(4);
    showPhotos(photos, photos.at(1));
    // Keyboard focus exists only in the active window; without this focusWidget() could be null.
    QApplication::setActiveWindow(myWindow);
    QWidget *single = myWindow->singleImageView();
    QWidget *grid = myWindow->gridView();
    QAbstractItemView *strip = myWindow->listViewDock()->findChild<QListView *>();
    VDDirViewWidget *dirView = docks()->dirViewWidget();
    QAbstractItemView *folders = dirView->findChild<QAbstractItemView *>();
    ASSERT_TRUE(strip && folders);
    // Keys go to whatever has the focus, not to a fixed widget, so a switch that leaves the focus
    // behind shows up in the key checks too.
    const auto type = [](Qt::Key theKey) {
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, theKey);
    };
    const auto position = [] { return mainList()->photoList().indexOf(mainList()->currentPhoto()); };
    // The click lands on the viewport, but the focus has to arrive at the view itself.
    QTest::mouseClick(myWindow->singleImageView()->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), single);

    // One step: its name for a failure message, what it does, and the view that must be visible
    // and focused afterwards.
    struct Switch
    {
        const char *name;
        std::function<void()> run;
        QWidget *shown;
    };
    // The order matters: each row starts from the state the row before left. The second T, for
    // example, finds the grid that the first one opened.
    const Switch switches[] = {
        {"T to the grid", [&type] { type(Qt::Key_T); }, grid},
        {"T back to the photo", [&type] { type(Qt::Key_T); }, single},
        {"grid from the menu", [] { actions()->gridViewMode()->trigger(); }, grid},
        {"original size from the grid", [] { actions()->originalSizeViewMode()->trigger(); }, single},
        {"film strip off while it has the focus",
         [strip] {
             // Qt moves the focus on when a focused widget is hidden. The strip gets it first, so
             // that the row shows where it ends up.
             strip->setFocus();
             actions()->toggleListView()->trigger();
         },
         single},
        {"film strip on", [] { actions()->toggleListView()->trigger(); }, single},
        {"full screen while a dock has the focus",
         [dirView, folders] {
             dirView->show();
             QCoreApplication::processEvents();
             // A hidden widget does not receive the focus at once, so the dock is shown and the
             // events are processed first.
             folders->setFocus();
             actions()->toggleFullscreen()->trigger();
         },
         single},
        {"full screen left", [] { actions()->toggleFullscreen()->trigger(); }, single},
    };
    for (const Switch &change : switches) {
        SCOPED_TRACE(change.name);
        change.run();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), change.shown)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        ASSERT_TRUE(change.shown->isVisible());
        // End goes to index 3 of the four photos and Home back to 0. Ending on the first photo
        // makes the End of the next row a real move.
        type(Qt::Key_End);
        EXPECT_EQ(position(), photos.size() - 1);
        type(Qt::Key_Home);
        EXPECT_EQ(position(), 0);
    }
    dirView->hide();
}

TEST_F(Fixture, showingASecondLeftDockHidesTheFirstAndLaysOutAgain)
{
    docks()->dirViewWidget()->show();
    QCoreApplication::processEvents();
    // Created only after the first dock has settled, so that it counts just what the second dock
    // causes. zoomChanged serves as the sign of a new layout; more than one is allowed.
    QSignalSpy layouts(myWindow, &VDMainWindow::zoomChanged);
    docks()->metaDataSearchWidget()->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(docks()->dirViewWidget()->isVisible());
    EXPECT_TRUE(docks()->metaDataSearchWidget()->isVisible());
    EXPECT_GE(layouts.count(), 1);
    docks()->metaDataSearchWidget()->hide();
}

TEST_F(Fixture, titleCountsPhotosWithItsExactBlanks)
{
    const QString program = VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension();
    // With an empty collection the title is the bare program name, without a count or trailing
    // blanks.
    myWindow->update();
    EXPECT_EQ(myWindow->windowTitle(), program);

    const QStringList one = copyPhotos(1);
    showPhotos(one, one.first());
    EXPECT_EQ(myWindow->windowTitle(), program + QStringLiteral("  Foto   1/1     photo01.jpg"));
    // Without clearing, photo01.jpg of the first part would stay in the collection and the total
    // below would not be 12.
    VDImageCollection::instance()->clearCollection();

    const QStringList twelve = copyPhotos(12, QStringLiteral("twelve"));
    QSignalSpy imports(myWindow, &VDMainWindow::directoryChanged);
    showPhotos(twelve, twelve.at(2));
    // Index 2 is shown as 3, counted from one. The numbers are not padded, while the runs of
    // blanks are part of the expected text.
    EXPECT_EQ(myWindow->windowTitle(), program + QStringLiteral("  Foto   3/12     photo03.jpg"));
    // The directory dock followed the photo without asking for an import.
    EXPECT_EQ(docks()->dirViewWidget()->currentPath(), twelve.at(2));
    EXPECT_EQ(imports.count(), 0);
}

TEST_F(Fixture, editModeDisablesTheOtherActionsAndLeavingRestoresThem)
{
    VDNavBar *bar = myWindow->navigationBar();
    bar->showMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
    // Switched off beforehand, so that leaving edit mode has an action to remember. Simply
    // enabling everything on the way out would fail below.
    actions()->copyToUserDirectory()->setEnabled(false);

    myWindow->enterEditImageMode();
    EXPECT_FALSE(filmStripShown(myWindow));
    EXPECT_FALSE(actions()->nextImage()->isEnabled());
    EXPECT_FALSE(actions()->gridViewMode()->isEnabled());
    EXPECT_TRUE(actions()->zoomIn()->isEnabled());
    EXPECT_TRUE(actions()->rotate90DegreeClockwise()->isEnabled());

    myWindow->leaveEditImageMode();
    EXPECT_TRUE(actions()->nextImage()->isEnabled());
    EXPECT_TRUE(actions()->gridViewMode()->isEnabled());
    // What was off before entering stays off; the bar's mode table decides again.
    EXPECT_FALSE(actions()->copyToUserDirectory()->isEnabled());
    EXPECT_FALSE(actions()->undo()->isEnabled());
    EXPECT_FALSE(actions()->orderImage()->isEnabled());
    EXPECT_FALSE(actions()->applyImageChanges()->isEnabled());
    // Leaving does not bring the film strip back.
    EXPECT_FALSE(filmStripShown(myWindow));
    // The registry is shared by the process, so the action must not stay disabled for later tests.
    actions()->copyToUserDirectory()->setEnabled(true);
}

TEST_F(Fixture, leavingEditModeRestoresTheListsQueries)
{
    const QStringList here = copyPhotos(2);
    const RVTestTree other;
    const QString elsewhere = other.path(QStringLiteral("other.jpg"));
    ASSERT_TRUE(QFile::copy(here.first(), elsewhere));
    // The copy of the list keeps here at its two files; only the import gets the third one, from
    // the other folder.
    showPhotos(QStringList(here) << elsewhere, here.first());
    ASSERT_EQ(mainList()->photoList().size(), 3);

    VDPhotoListManager::instance()->enterImageEditingMode(here.first());
    myWindow->enterEditImageMode();
    // The two calls above narrow the list from three photos to the two in the folder of
    // here.first().
    EXPECT_EQ(mainList()->photoList().size(), 2);
    myWindow->leaveEditImageMode();
    // leaveEditImageMode() alone has to undo both calls; the test makes no matching call on the
    // list manager.
    EXPECT_EQ(mainList()->photoList().size(), 3);
}

TEST_F(Fixture, eachModeFullScreenEditModeAndLeftDockLooks)
{
    // Looked at by hand in the screenshot folder.
    const QStringList photos = copyPhotos(3);
    showPhotos(photos, photos.at(1));
    const QList<QPair<QString, std::function<void()>>> shots = {
        {QStringLiteral("fit"), [this] { myWindow->viewModeFitInWindow(); }},
        {QStringLiteral("original"), [this] { myWindow->viewModeOriginalSizeView(); }},
        {QStringLiteral("fill"), [this] { myWindow->viewModeFillWindow(); }},
        {QStringLiteral("grid"), [this] { myWindow->toggleGridView(); }},
        {QStringLiteral("fullscreen"),
         [this] {
             // The steps build on each other: the grid from the step before is left here, and the
             // edit step leaves full screen in turn.
             myWindow->toggleGridView();
             myWindow->enterFullscreenMode();
         }},
        {QStringLiteral("edit"),
         [this] {
             myWindow->leaveFullscreenMode();
             myWindow->enterEditImageMode();
         }},
    };
    for (const auto &shot : shots) {
        shot.second();
        QCoreApplication::processEvents();
        EXPECT_TRUE(myWindow->grab().save(VDScreenshot::path(QStringLiteral("mainwindow-%1.png").arg(shot.first))));
    }
    myWindow->leaveEditImageMode();
    // Each dock is hidden again before the next one is shown, so every picture has just one of
    // them; the dock's object name becomes part of the file name.
    for (QDockWidget *dock : docks()->dockWidgets()) {
        dock->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(
            myWindow->grab().save(VDScreenshot::path(QStringLiteral("mainwindow-%1.png").arg(dock->objectName()))));
        dock->hide();
    }
}

/// Builds the window in this (fresh) process with the film strip setting theShowStrip and
/// checks the start: no connection warning, fit-in-window, the strip as the setting says.
void buildAndCheckTheStart(bool theShowStrip)
{
    VDPhotoFixtures::startUp();
    // Set before the window is built, because the constructor and the first show have to pick it
    // up.
    VDPhotoToolConfig::instance()->setShowImageListOnStart(theShowStrip);
    const RVStagedResources resources;
    // Capturing starts before the constructor runs, since that is when a failed connect would
    // print its warning.
    const RVMessageCapture messages;
    // Not deleted: the docks of the process-wide registry become its children, and the process
    // ends after the test anyway.
    auto *window = new VDMainWindow();
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages.count(QStringLiteral("QObject::connect")), 0)
        << messages.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(window->listViewDock()->isVisible(), theShowStrip);
    EXPECT_EQ(VDActionRegistry::instance()->toggleListView()->isChecked(), theShowStrip);
    EXPECT_EQ(window->listViewWanted(), theShowStrip);
    EXPECT_EQ(window->currentViewMode(), VDMainWindow::FIT_IN_WINDOW);
    EXPECT_EQ(window->parent(), nullptr);
}

TEST(VDMainWindowTest, startsWithoutAFilmStripWhenAsked)
{
    // The body runs only where inFreshProcess() returns true. The fixture's window is built once
    // per process and its docks are shared, so a second window beside it would not show a clean
    // start.
    if (RVTestChild::inFreshProcess())
        buildAndCheckTheStart(false);
}

TEST(VDMainWindowTest, startsWithTheFilmStripWhenAsked)
{
    if (RVTestChild::inFreshProcess())
        buildAndCheckTheStart(true);
}

} // namespace
