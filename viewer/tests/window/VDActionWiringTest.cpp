/*
 * Sends keys, clicks and signals to the fixture's main window and checks what they set off: how
 * often an action is triggered, which photo is current, which save path is taken. Tests that send
 * keys make the window active first, because shortcuts need an active window. Signal spies are
 * created after the photos are shown, so that setting up adds nothing to their counts. The save
 * question and the basket setting live outside the window, so the tests that change them restore
 * them as their last step.
 */
#include "guiwidgets/navigation/RVNavBar.h"
#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/editing/VDImageEditingInterface.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/tests/window/VDMainWindowFixture.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDNavBar.h"
#include "viewer/window/VDToolbar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using VDActionWiringTest = VDMainWindowFixture;

/// theAction as an entry of one of the menu bar's menus; null when no menu lists it.
QAction *menuEntry(QMenuBar *theMenuBar, QAction *theAction)
{
    // Only the direct entries of the top-level menus are searched; an action inside a submenu
    // counts as not found.
    for (QAction *menu : theMenuBar->actions())
        if (menu->menu() && menu->menu()->actions().contains(theAction))
            return theAction;
    return nullptr;
}

// Each way starts where the one before it ended, so the index must grow by exactly one per round.
// With seven photos the five ways go from index 0 to 5, and none of them starts on the last photo.
TEST_F(VDActionWiringTest, everyWayToTheNextPhotoMovesExactlyOnce)
{
    const QStringList photos = copyPhotos(7);
    showPhotos(photos, photos.first());
    QApplication::setActiveWindow(myWindow);
    RVNavBar *bar = myWindow->navigationBar()->findChild<RVNavBar *>();
    const QList<QPair<const char *, std::function<void()>>> ways = {
        {"next button", [bar] { bar->clickNavButton(RVNavBar::GotoNext); }},
        {"Right", [this] { QTest::keyClick(myWindow, Qt::Key_Right); }},
        {"PageUp", [this] { QTest::keyClick(myWindow, Qt::Key_PageUp); }},
        {"Space", [this] { QTest::keyClick(myWindow, Qt::Key_Space); }},
        {"menu entry",
         [this] {
             // ASSERT_NE leaves only this lambda, not the test; the loop goes on, and its position
             // check then fails as well.
             QAction *entry = menuEntry(myWindow->menuBar(), actions()->nextImage());
             ASSERT_NE(entry, nullptr);
             entry->trigger();
         }},
    };
    QSignalSpy moves(mainList(), &VDPhotoList::currentPhotoChanged);
    int expected = 0;
    for (const auto &way : ways) {
        SCOPED_TRACE(way.first);
        way.second();
        QCoreApplication::processEvents();
        ++expected;
        EXPECT_EQ(mainList()->photoList().indexOf(mainList()->currentPhoto()), expected);
    }
    // A way that overshot and came back would pass the position check, but would leave more than
    // five signals here. Backspace comes after this count because it would add another.
    EXPECT_EQ(moves.count(), expected);
    QTest::keyClick(myWindow, Qt::Key_Backspace);
    EXPECT_EQ(mainList()->photoList().indexOf(mainList()->currentPhoto()), expected - 1);
}

TEST_F(VDActionWiringTest, spaceAndBackspaceKeepStillWhileNextAndPreviousAreDisabled)
{
    const QStringList photos = copyPhotos(3);
    // Index 1 of 0 to 2 leaves room on both sides, so a key that still worked would show as index
    // 2 or 0.
    showPhotos(photos, photos.at(1));
    QApplication::setActiveWindow(myWindow);
    const auto position = [this] { return mainList()->photoList().indexOf(mainList()->currentPhoto()); };
    myWindow->enterEditImageMode();
    // Without this the test could pass for the wrong reason, so it stops here if edit mode left
    // the command on.
    ASSERT_FALSE(actions()->nextImage()->isEnabled());
    QSignalSpy triggered(actions()->nextImage(), &QAction::triggered);
    QSignalSpy back(actions()->previousImage(), &QAction::triggered);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Backspace}) {
        QTest::keyClick(myWindow, key);
        QCoreApplication::processEvents();
        EXPECT_EQ(position(), 1) << key;
    }
    EXPECT_EQ(triggered.count() + back.count(), 0);

    // Enabled again, the keys move as before (leaving brings the first photo back).
    myWindow->leaveEditImageMode();
    const int start = position();
    QTest::keyClick(myWindow, Qt::Key_Space);
    EXPECT_EQ(position(), start + 1);
    QTest::keyClick(myWindow, Qt::Key_Backspace);
    EXPECT_EQ(position(), start);
}

TEST_F(VDActionWiringTest, escapeLeavesFullScreenAndStopsTheShowEvenWhileStopIsDisabled)
{
    QApplication::setActiveWindow(myWindow);
    myWindow->enterFullscreenMode();
    // The shortcut of a disabled action does not fire, so the one trigger expected below has to
    // come by another route.
    actions()->stopSlideShow()->setEnabled(false);
    QSignalSpy stops(actions()->stopSlideShow(), &QAction::triggered);
    QTest::keyClick(myWindow, Qt::Key_Escape);
    EXPECT_EQ(stops.count(), 1);
    EXPECT_FALSE(myWindow->isFullScreen());
    actions()->stopSlideShow()->setEnabled(true);
}

TEST_F(VDActionWiringTest, eachDocksSaveReachesItsListSlot)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    // The information dock's save goes out to the controller; the editing docks' saves ask
    // the list's save question directly.
    QSignalSpy asking(mainList(), &VDPhotoList::saveImage);
    int silent = 0;
    // Counts the calls and answers that nothing was saved, so no user has to reply.
    VDPhotoList::setSaveQuestion([&silent](const VDPhoto *, bool) {
        ++silent;
        return int(VDPhoto::NOTHING_SAVED);
    });
    // The order matters for the counts below. The information dock comes first and raises asking
    // to 1, where it must stay; each editing dock after it adds one to silent. In round i silent
    // is therefore i: 0 for information, then 1, 2 and 3.
    const QList<QPair<const char *, std::function<void()>>> saves = {
        {"information", [] { Q_EMIT docks()->metaDataWidget()->saveImage(); }},
        {"effects", [] { Q_EMIT docks()->effectsWidget()->saveImage(); }},
        {"red eye", [] { Q_EMIT docks()->redEyeWidget()->saveImage(); }},
        {"rotate, flip, scale", [] { Q_EMIT docks()->rotateFlipScaleImageWidget()->saveImage(); }},
    };
    for (int i = 0; i < saves.size(); ++i) {
        SCOPED_TRACE(saves.at(i).first);
        saves.at(i).second();
        EXPECT_EQ(asking.count(), 1);
        EXPECT_EQ(silent, i);
    }
    // The lambda holds a reference to the local variable silent, so it has to be replaced before
    // this function returns.
    VDPhotoList::setSaveQuestion(VDPhotoList::SaveQuestion());
}

TEST_F(VDActionWiringTest, typingIntoAFieldEditsItAndTriggersNothing)
{
    const QStringList photos = copyPhotos(3);
    showPhotos(photos, photos.at(1));
    QApplication::setActiveWindow(myWindow);
    QList<QAction *> watched = {actions()->nextImage(), actions()->previousImage(), actions()->deletePhoto()};
    // The rating actions are found by position: the index of the zero star action plus 0 to 5.
    // They must therefore be registered side by side in rising order; if zero stars were at index
    // 40, three stars would be read from 43.
    for (int stars = 0; stars <= 5; ++stars)
        watched.append(
            actions()->allActions().at(actions()->allActions().indexOf(actions()->setZeroStarRating()) + stars));
    // A QSignalSpy is a QObject and cannot be copied, hence the shared pointers.
    QList<QSharedPointer<QSignalSpy>> spies;
    for (QAction *action : watched)
        spies.append(QSharedPointer<QSignalSpy>::create(action, &QAction::triggered));

    // The photo title, a keyword line and a filter field.
    const QList<QPair<QDockWidget *, QString>> fields = {
        {docks()->metaDataWidget(), QStringLiteral("titlePlainTextEdit")},
        {docks()->defaultKeywordsWidget(), QStringLiteral("lineEdit")},
        {docks()->metaDataSearchWidget(), QStringLiteral("titleLineEdit")},
    };
    for (const auto &entry : fields) {
        SCOPED_TRACE(entry.second.toStdString());
        QDockWidget *dock = entry.first;
        dock->show();
        QCoreApplication::processEvents();
        QWidget *field = dock->findChild<QWidget *>(entry.second);
        ASSERT_NE(field, nullptr);
        // The fields are of different classes, so their content is read and set through the
        // property that each class offers.
        const char *text = field->inherits("QLineEdit") ? "text" : "plainText";
        field->setProperty(text, QString());
        field->setFocus();
        // Space, Backspace and Delete are also command keys of the window, so the field has to
        // take them first. "a 12" loses the 2 to Backspace, Home puts the cursor before the a, and
        // Delete removes that, which leaves " 1".
        QTest::keyClicks(field, QStringLiteral("a 12"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->property(text).toString(), QStringLiteral(" 1"));
        field->setProperty(text, QString());
        dock->hide();
    }
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0);
    // Catches a photo change that came about without any of the watched actions.
    EXPECT_EQ(mainList()->currentPhoto(), mainList()->photoList().at(1));
}

TEST_F(VDActionWiringTest, effectActionsReachTheirEditingCommandsSketchIncluded)
{
    // A connection that exists can be taken away (and is put back); the rows whose slot
    // names differ from the action's, and sketch, which was once left unwired.
    using Editing = VDImageEditingInterface;
    Editing *editing = administration()->imageEditingInterface();
    const QList<QPair<QAction *, void (Editing::*)()>> rows = {
        {actions()->sketch(), &Editing::sketch},
        {actions()->explosion(), &Editing::explode},
        {actions()->arc(), &Editing::createArc},
        {actions()->BWImage(), &Editing::blackWhite},
        {actions()->rotate90DegreeClockwise(), &Editing::rotateCurrentImage90DegreesClockwise},
        {actions()->scale(), &Editing::scaleImage},
        {actions()->tint(), &Editing::tint},
    };
    for (const auto &row : rows) {
        // disconnect() returns false when it finds no such connection, so the wiring is proved
        // without running the command or opening a dialog. It finds only connections made straight
        // to the member function; a command wired through a lambda would fail here.
        EXPECT_TRUE(QObject::disconnect(row.first, &QAction::triggered, editing, row.second))
            << row.first->text().toStdString();
        QObject::connect(row.first, &QAction::triggered, editing, row.second);
    }
}

// Sketch has no preview: its wait dialog opens at once. Accepted before the job has
// ended, it cancels, and the late result is dropped.
TEST_F(VDActionWiringTest, sketchAcceptedAtOnceLeavesThePhotoAlone)
{
    const QStringList photos = copyPhotos(2);
    showPhotos(photos, photos.first());
    const VDPhoto *shown = mainList()->currentPhoto();
    const int before = VDImageCollection::instance()->photos().size();
    {
        RVModalAnswer modal;
        // The answer is arranged before trigger(), because a modal dialog opened from there can
        // hold up this function until it is closed.
        modal.thenOn("RVWaitDialogBase", [](QWidget *theWidget) { qobject_cast<QDialog *>(theWidget)->accept(); });
        actions()->sketch()->trigger();
    }
    // The late result has time to come back and must change nothing; the wait is the check.
    QTest::qWait(500);
    EXPECT_EQ(VDImageCollection::instance()->photos().size(), before);
    EXPECT_EQ(mainList()->currentPhoto(), shown);
}

TEST_F(VDActionWiringTest, deleteGoesToTheFocusedKeywordListBeforeThePhoto)
{
    const QStringList photos = copyPhotos(2);
    showPhotos(photos, photos.first());
    // No question before the photo goes to the trash.
    VDPhotoToolAdministration::setTrashProbe([] { return true; });
    QSignalSpy deletes(actions()->deletePhoto(), &QAction::triggered);
    QApplication::setActiveWindow(myWindow);
    VDDefaultKeywordsWidget *keywords = docks()->defaultKeywordsWidget();
    keywords->show();
    QCoreApplication::processEvents();
    QListView *list = keywords->findChild<QListView *>();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // The same key is pressed twice in this test and only the focus differs. The spy counts across
    // both presses, so 0 here and 1 at the end mean that the second press alone reached the photo
    // command.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 0);

    keywords->hide();
    myWindow->singleImageView()->setFocus();
    QTest::keyClick(myWindow->singleImageView(), Qt::Key_Delete);
    EXPECT_EQ(deletes.count(), 1);
}

// The basket and the basket push button order the current photo only in the start mode whose
// order action is on; in the others, where the menu greys the command, both do nothing, and a
// slide show does not bring the basket back.
TEST_F(VDActionWiringTest, theBasketOrdersAndShowsOnlyWhileItsActionIsOn)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    const bool basketSetting = config->showMarkForOrderButtonInNavbar();
    // The setting asks for the basket in every mode; no info box stands in the way.
    config->setShowMarkForOrderButtonInNavbar(VDCommunicationWithVKH::ORDER_IMAGE);
    config->setShowMarkForOrderInfoBox(false);
    VDNavBar *bar = myWindow->navigationBar();
    RVNavBar *navigation = bar->findChild<RVNavBar *>();
    auto *basketButton = bar->findChild<QPushButton *>(QStringLiteral("myShoppingCardPushButton"));
    ASSERT_TRUE(navigation && basketButton);
    for (const auto mode : {VDCommunicationWithVKH::MARK_FOR_ORDER, VDCommunicationWithVKH::EDIT_IMAGE,
                            VDCommunicationWithVKH::ORDER_IMAGE}) {
        SCOPED_TRACE(mode);
        const bool ordering = mode == VDCommunicationWithVKH::ORDER_IMAGE;
        bar->showMarkForOrderButton(mode);
        // The checks below compare the basket with the state of the action, so the round is
        // worthless if the mode did not set that state.
        ASSERT_EQ(actions()->orderImage()->isEnabled(), ordering);
        EXPECT_EQ(navigation->isMarkForOrderVisible(), ordering);
        myWindow->startSlideShow();
        myWindow->stopSlideShow();
        EXPECT_EQ(navigation->isMarkForOrderVisible(), ordering) << "after the slide show";

        // Marks add up in the host, while the spy is new in each round; clearing them makes both
        // counts start at zero.
        myHost.marks.clear();
        QSignalSpy orders(actions()->orderImage(), &QAction::triggered);
        navigation->clickNavButton(RVNavBar::MarkForOrder);
        basketButton->click();
        // Two clicks, one on the basket and one on the push button, give two orders in the
        // ordering mode and none in the others.
        EXPECT_EQ(orders.count(), ordering ? 2 : 0);
        EXPECT_EQ(myHost.marks.size(), ordering ? 2 : 0);
    }
    bar->showMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
    // The setting is read as a bool but written as a mode, so the saved value is turned back into
    // a mode: ORDER_IMAGE for true, MARK_FOR_ORDER for false.
    config->setShowMarkForOrderButtonInNavbar(basketSetting ? VDCommunicationWithVKH::ORDER_IMAGE
                                                            : VDCommunicationWithVKH::MARK_FOR_ORDER);
}

TEST_F(VDActionWiringTest, toolbarFillingHasTheDateCorrectionAndTwoSeparators)
{
    VDToolbar toolbar(nullptr);
    // Takes out whatever the constructor may have put in, so that the count covers only what
    // addActionsToToolbar() adds.
    toolbar.clear();
    actions()->addActionsToToolbar(&toolbar);
    const QList<QAction *> filled = toolbar.actions();
    // Stops the test on a wrong size, because the lines below read fixed positions up to 11 and a
    // shorter list would be read past its end.
    ASSERT_EQ(filled.size(), 13);
    EXPECT_EQ(filled.at(7), actions()->synchronizeDates());
    EXPECT_TRUE(filled.at(8)->isSeparator());
    EXPECT_EQ(filled.at(9), actions()->markForOrder());
    EXPECT_EQ(filled.at(10), actions()->startVKH());
    EXPECT_TRUE(filled.at(11)->isSeparator());
    EXPECT_EQ(filled.last(), actions()->toggleSlideShow());
}

TEST_F(VDActionWiringTest, everyRegisteredActionIsOnTheWindow)
{
    // The shortcut of a QAction works only once the action has been added to a widget, so one left
    // off the window would lose its key.
    for (QAction *action : actions()->allActions())
        EXPECT_TRUE(myWindow->actions().contains(action)) << action->text().toStdString();
}

} // namespace
