/*
 * Drives the main window through whole user flows: drops, cropping, ordering through the host
 * link, closing, following new files, holding the photo in edit mode and saving under a new name.
 * The tests run on the fixture's one process-wide window, so a changed config value, dock, bar
 * mode or save question can carry over into later tests unless it is put back. Input goes in as
 * events, actions or hand-emitted signals; results are read from signal spies, the recording host
 * link and the current photo. A modal dialog blocks the call that opens it, so its RVModalAnswer
 * is set up before that call.
 */
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "testsupport/RVModalAnswer.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDProgrammCleanup.h"
#include "viewer/editing/VDImageEditingInterface.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/tests/VDScreenshot.h"
#include "viewer/tests/window/VDMainWindowFixture.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDMarkForOrderInfoBox.h"
#include "viewer/window/VDNavBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <algorithm>

namespace {

using VDMainWindowFlowsTest = VDMainWindowFixture;

/// Sends a drop of theUrls to theWindow; returns whether it was accepted.
bool drop(VDMainWindow *theWindow, const QList<QUrl> &theUrls)
{
    // QDropEvent keeps only a pointer to the mime data, so data has to outlive the event; both
    // live until the function returns.
    QMimeData data;
    data.setUrls(theUrls);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // QWidget::event() is protected while QObject::event() is public and virtual, so the cast gets
    // past the access check and the window's own handler still runs. The call is synchronous: when
    // it returns, the event carries the window's verdict.
    static_cast<QObject *>(theWindow)->event(&event);
    return event.isAccepted();
}

TEST_F(VDMainWindowFlowsTest, dropsPassOnlyReadableMedia)
{
    qRegisterMetaType<QStringList>();
    QSignalSpy added(myWindow, &VDMainWindow::addImages);
    const QString text = myTree.write(QStringLiteral("notes.txt"), QByteArrayLiteral("no photo"));
    EXPECT_FALSE(drop(myWindow, {QUrl::fromLocalFile(text)}));
    // A refused drop still emits addImages, with an empty list, so acceptance and signal are
    // checked separately.
    ASSERT_EQ(added.count(), 1);
    // takeFirst() empties the spy, so the count of 1 after the second drop belongs to that drop
    // alone.
    EXPECT_TRUE(added.takeFirst().at(0).toStringList().isEmpty());

    const QStringList photos = copyPhotos(2);
    // The folder itself is dropped, with notes.txt still in it: the window has to expand it and
    // pass on photo01.jpg and photo02.jpg in that order, without the text file.
    EXPECT_TRUE(drop(myWindow, {QUrl::fromLocalFile(myTree.path())}));
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.takeFirst().at(0).toStringList(), photos);
}

TEST_F(VDMainWindowFlowsTest, aStrayClickCropsNothingAndADraggedRegionOnce)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    docks()->rotateFlipScaleImageWidget()->show();
    QCoreApplication::processEvents();
    RVSingleImageView *view = myWindow->singleImageView();
    // cut is overloaded, so the spy has to name the variant that carries the rectangle.
    QSignalSpy cuts(myWindow, qOverload<const QRect &>(&VDMainWindow::cut));
    QWidget *viewport = view->viewport();
    const QPoint centre = viewport->rect().center();
    // A twelfth of the viewport to either side of the centre makes a drag over a sixth of its
    // width and height, e.g. 100 by 60 pixels in a viewport of 600 by 360.
    const QPoint step(viewport->width() / 12, viewport->height() / 12);

    const auto drag = [viewport, centre, step] {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, centre - step);
        // QTest moves without a button held.
        QMouseEvent move(QEvent::MouseMove, centre + step, viewport->mapToGlobal(centre + step), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent() delivers before it returns, so the move is handled between the press and the
        // release.
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, centre + step);
    };

    // A stray click on a fresh selection selects an empty region, which crops nothing.
    view->resetSelectionRectangle();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_TRUE(view->selectedImageRegion().isEmpty());
    actions()->cutImageRegion()->trigger();
    EXPECT_EQ(cuts.count(), 0);

    view->resetSelectionRectangle();
    drag();
    actions()->cutImageRegion()->trigger();
    // The click above added no signal, so a count of one is the drag's own.
    ASSERT_EQ(cuts.count(), 1);
    EXPECT_FALSE(cuts.first().at(0).toRect().isEmpty());
    // The dock belongs to the process-wide registry and would otherwise stay open in the next
    // test.
    docks()->rotateFlipScaleImageWidget()->hide();
}

TEST_F(VDMainWindowFlowsTest, theInfoBoxAsksOnlyInMarkForOrderMode)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    const VDPhoto *photo = mainList()->currentPhoto();
    // Both switches are turned on so that neither keeps the box from opening: the stored setting
    // and the static flag for the current run, which outlives a single test.
    VDPhotoToolConfig::instance()->setShowMarkForOrderInfoBox(true);
    VDMarkForOrderInfoBox::showInfoBoxInCurrentProgramRun = true;
    VDNavBar *bar = myWindow->navigationBar();

    bar->showMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
    {
        // The answer is armed before markForOrder(), which does not return until the box is
        // closed. done() then proves that a box really came.
        RVModalAnswer answer;
        answer.reject();
        myWindow->markForOrder();
        EXPECT_TRUE(answer.done());
    }
    EXPECT_TRUE(myHost.marks.isEmpty());
    {
        RVModalAnswer answer;
        answer.then([](QWidget *theBox) { qobject_cast<QDialog *>(theBox)->accept(); });
        myWindow->orderCurrentImage();
        EXPECT_TRUE(answer.done());
    }
    // Only the accepted box led to a mark. orderCurrentImage() follows the bar's mode: it reports
    // MARK_FOR_ORDER here and ORDER_IMAGE further down.
    ASSERT_EQ(myHost.marks.size(), 1);
    EXPECT_EQ(myHost.marks.first().mode, VDCommunicationWithVKH::MARK_FOR_ORDER);
    EXPECT_EQ(myHost.marks.first().photo, photo);

    // In the other modes no box: a box would fail the answer's timeout.
    bar->showMarkForOrderButton(VDCommunicationWithVKH::ORDER_IMAGE);
    myWindow->markForOrder();
    myWindow->orderCurrentImage();
    // One mark from the accepted box plus two sent without asking. markForOrder() reports
    // MARK_FOR_ORDER even though the bar is in ORDER_IMAGE mode.
    ASSERT_EQ(myHost.marks.size(), 3);
    EXPECT_EQ(myHost.marks.at(1).mode, VDCommunicationWithVKH::MARK_FOR_ORDER);
    EXPECT_EQ(myHost.marks.at(2).mode, VDCommunicationWithVKH::ORDER_IMAGE);
    // The bar lives as long as the window, so it is not left in ORDER_IMAGE mode for the next
    // test.
    bar->showMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
}

TEST_F(VDMainWindowFlowsTest, orderingAfterASaveFlagsOnlyANewFile)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    // With the info box off, it cannot stop the loop below, whatever mode the bar is in.
    VDPhotoToolConfig::instance()->setShowMarkForOrderInfoBox(false);
    for (int result = VDPhoto::NOTHING_SAVED; result <= VDPhoto::METADATA_SAVED; ++result)
        myWindow->orderCurrentImage(static_cast<VDPhoto::saveResult>(result));
    // One mark for each save result from NOTHING_SAVED to METADATA_SAVED. The size is asserted
    // first because the loop below indexes the marks.
    ASSERT_EQ(myHost.marks.size(), 6);
    // The calls ran in enum order, so the index of a mark is also its save result, as long as
    // NOTHING_SAVED is 0. orderImage may be true at one index only, that of SAVED_UNDER_NEW_NAME.
    for (int result = 0; result < 6; ++result)
        EXPECT_EQ(myHost.marks.at(result).orderImage, result == VDPhoto::SAVED_UNDER_NEW_NAME) << result;
}

TEST_F(VDMainWindowFlowsTest, emptyListStillHandsOverToTheHost)
{
    actions()->startVKHAndSaveAsNewFile()->trigger();
    // The whole call list is compared, so this also shows that no mark went out and that the
    // activation comes before the start.
    EXPECT_EQ(myHost.calls, QStringList({QStringLiteral("activate"), QStringLiteral("start")}));
    // With no current photo both calls have to end without a mark, rather than hand the host a
    // null photo.
    myWindow->markForOrder();
    myWindow->orderCurrentImage();
    EXPECT_TRUE(myHost.marks.isEmpty());
}

TEST_F(VDMainWindowFlowsTest, closingWithAHostInEditModeDiscardsAndStartsTheHost)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // The config is a process-wide singleton, so the old mode is remembered and set again at the
    // end.
    const auto mode = config->showMarkForOrderButton();
    config->setShowMarkForOrderButton(VDCommunicationWithVKH::EDIT_IMAGE);
    // Closing the last visible window would otherwise make Qt quit the application that the
    // remaining tests still need.
    QApplication::setQuitOnLastWindowClosed(false);
    myWindow->enterEditImageMode();
    // A disabled nextImage action is the sign that edit mode is on; without this check its enabled
    // state after the close would prove nothing.
    ASSERT_FALSE(actions()->nextImage()->isEnabled());

    EXPECT_TRUE(myWindow->close());
    EXPECT_FALSE(myWindow->isVisible());
    EXPECT_TRUE(actions()->nextImage()->isEnabled());
    // close() starts the host but, unlike the hand-over action, sends no activate message before
    // it.
    EXPECT_EQ(myHost.calls, QStringList({QStringLiteral("start")}));

    QApplication::setQuitOnLastWindowClosed(true);
    config->setShowMarkForOrderButton(mode);
    // close() only hid the window. SetUp() does not show it again, so a test that checks
    // visibility would fail without this.
    myWindow->show();
}

TEST_F(VDMainWindowFlowsTest, closingWithoutAHostKeepsTheWindowWhenTheSaveIsCancelled)
{
    const QStringList photos = copyPhotos(1);
    showPhotos(photos, photos.first());
    administration()->imageEditingInterface()->flipImageHorizontal();
    // The flip makes a new photo current, so this is the unsaved edited copy and not the photo
    // that was imported.
    const VDPhoto *edited = mainList()->currentPhoto();
    // A flag left off by another test would change what the close means here, so the precondition
    // is checked.
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    // As main() sets it.
    VDProgrammCleanup::instance()->setPhotoAdministration(administration());
    {
        // Cancelling the save question has to stop the close: close() returns false, the window
        // stays, the edited photo survives and the host hears nothing.
        RVModalAnswer answer;
        answer.reject();
        EXPECT_FALSE(myWindow->close());
        EXPECT_TRUE(answer.done());
    }
    EXPECT_TRUE(myWindow->isVisible());
    EXPECT_TRUE(VDImageCollection::instance()->photos().contains(edited));
    EXPECT_TRUE(myHost.calls.isEmpty());
}

TEST_F(VDMainWindowFlowsTest, aBurstOfNewFilesReadsTheFolderOnceMoreAndImportsEachFile)
{
    const QStringList photos = copyPhotos(2);
    administration()->importDirectory(QDir(myFolder));
    ASSERT_TRUE(administration()->setCurrentImageToFile(photos.first()));
    // Copying and importing may leave file events queued. They are drained before the counter and
    // the spies exist, so that these see the burst alone. WaitForMoreEvents sleeps until something
    // arrives instead of spinning.
    while (myWindow->fileEventsPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const VDReimportCounter reimports(myWindow);
    VDDirViewWidget *dirView = docks()->dirViewWidget();
    QSignalSpy reads(dirView, &VDDirViewWidget::refreshDirectory);
    QSignalSpy reported(myWindow, &VDMainWindow::directoryChanged);
    QStringList created;
    for (int i = 0; i < 12; ++i) {
        created.append(myFolder.filePath(QStringLiteral("burst%1.jpg").arg(i, 2, 10, QLatin1Char('0'))));
        ASSERT_TRUE(QFile::copy(photos.at(i % 2), created.last()));
    }

    // As a copy loop reports them: no turn of the event loop between the files.
    for (const QString &path : created)
        Q_EMIT VDImageCollection::instance()->fileCreated(path);
    // The emits return with work still queued, so the outcome can be judged only once no event is
    // pending.
    EXPECT_TRUE(myWindow->fileEventsPending());
    while (myWindow->fileEventsPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // The first file at once, the other eleven after one more read of the folder.
    EXPECT_EQ(reads.count(), 2);
    // No full re-import is asked for; the new files come in one by one through directoryChanged.
    EXPECT_EQ(reimports.count(), 0);
    QStringList reportedPaths;
    for (const QList<QVariant> &arguments : qAsConst(reported))
        reportedPaths.append(arguments.at(0).toString());
    // Comparing the whole list rules out a lost file, a second report of the same file and a
    // changed order.
    EXPECT_EQ(reportedPaths, created);
    // Each file imported once, the list as a fresh import of the folder would sort it.
    QStringList listed;
    for (const VDPhoto *photo : mainList()->photoList())
        listed.append(photo->fileInfo().absoluteFilePath());
    // burst00.jpg to burst11.jpg sort before photo01.jpg and photo02.jpg, so a list that merely
    // appended the new files would fail. Expected are 14 entries, 12 new and 2 old.
    QStringList expected;
    for (const QString &name : myFolder.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        expected.append(myFolder.filePath(name));
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(VDImageCollection::instance()->photos().size(), expected.size());
    EXPECT_TRUE(mainList()->currentPhoto()->absoluteFilePathsAreEqual(created.last()));
    // The tree lists the new files, so a click on one reports it.
    EXPECT_TRUE(dirView->currentPath().endsWith(QStringLiteral("burst11.jpg")));
}

TEST_F(VDMainWindowFlowsTest, aNewFileInTheShownFolderKeepsEveryEdit)
{
    const QStringList photos = copyPhotos(2);
    // The controller shows the folder, so that it knows it as the one shown.
    administration()->importDirectory(QDir(myFolder));
    ASSERT_TRUE(administration()->setCurrentImageToFile(photos.first()));
    // Unsaved edits on both photos.
    VDImageEditingInterface *editing = administration()->imageEditingInterface();
    // Each flip puts a new edited photo in the place of the current one, so the pointers taken
    // after the flips identify the unsaved edits.
    editing->flipImageHorizontal();
    const VDPhoto *editedA = mainList()->currentPhoto();
    // Moving on leaves each edit unsaved.
    VDPhotoList::setSaveQuestion([](const VDPhoto *, bool) { return int(VDPhoto::NOTHING_SAVED); });
    mainList()->nextImage();
    editing->flipImageVertical();
    const VDPhoto *editedB = mainList()->currentPhoto();
    ASSERT_NE(editedA, editedB);
    // The tree has not listed the edited copies' files, so following them cleared its
    // selection; it shows the folder again.
    docks()->dirViewWidget()->selectFolder(myFolder.path());
    const VDReimportCounter reimports(myWindow);

    // B saved under a new name into the shown folder, as the collection reports it.
    const QString created = myFolder.filePath(QStringLiteral("photo02-1.jpg"));
    ASSERT_TRUE(QFile::copy(photos.at(1), created));
    Q_EMIT VDImageCollection::instance()->fileCreated(created);
    QCoreApplication::processEvents();

    EXPECT_EQ(reimports.count(), 0);
    const QList<const VDPhoto *> shown = VDImageCollection::instance()->photos();
    EXPECT_TRUE(shown.contains(editedA));
    EXPECT_TRUE(shown.contains(editedB));
    // The emitted signal and the folder watch may both report the file, yet it may come in just
    // once.
    EXPECT_EQ(
        std::count_if(shown.begin(), shown.end(),
                      [&created](const VDPhoto *thePhoto) { return thePhoto->absoluteFilePathsAreEqual(created); }),
        1);
    EXPECT_TRUE(mainList()->currentPhoto()->absoluteFilePathsAreEqual(created));

    // A file elsewhere leaves the folder alone; the user's own refresh still re-imports,
    // asking first, and a cancel keeps the edits.
    myWindow->checkFileCreated(RVTestTree().path(QStringLiteral("elsewhere.jpg")));
    {
        RVModalAnswer answer;
        answer.reject();
        docks()->dirViewWidget()->refreshDirView();
        EXPECT_TRUE(answer.done());
    }
    // The one request comes from the refresh by hand; neither the saved copy nor the file
    // elsewhere added any.
    EXPECT_EQ(reimports.count(), 1);
    EXPECT_EQ(reimports.lastFolder(), myFolder.absolutePath());
    EXPECT_TRUE(VDImageCollection::instance()->photos().contains(editedA));
    // The save question is static in VDPhotoList, so the answer set here would go on deciding for
    // later tests; an empty function takes it out.
    VDPhotoList::setSaveQuestion(VDPhotoList::SaveQuestion());
}

// While a photo is edited only the editing moves the current photo: every other way to
// another photo leaves it, the window's title and the directory dock on it.
TEST_F(VDMainWindowFlowsTest, editModeKeepsThePhotoAgainstEveryOtherWayToAnother)
{
    const QStringList photos = copyPhotos(3);
    const RVTestTree other;
    const QString elsewhere = other.path(QStringLiteral("elsewhere.jpg"));
    ASSERT_TRUE(QFile::copy(photos.first(), elsewhere));
    administration()->importDirectory(QDir(myFolder));
    // The middle one of three photos, so that there is a neighbour on either side to move to.
    ASSERT_TRUE(administration()->setCurrentImageToFile(photos.at(1)));
    myWindow->enterEditImageMode();
    const VDPhoto *edited = current();
    ASSERT_TRUE(edited);
    VDDirViewWidget *dirView = docks()->dirViewWidget();
    dirView->show();
    const QList<QPair<const char *, std::function<void()>>> ways = {
        {"a file beside it in the directory dock", [&] { Q_EMIT dirView->directoryChanged(photos.at(2)); }},
        {"another folder in the directory dock", [&] { Q_EMIT dirView->directoryChanged(other.path()); }},
        {"a file of another folder in the directory dock", [&] { Q_EMIT dirView->directoryChanged(elsewhere); }},
        {"a drop", [&] { drop(myWindow, {QUrl::fromLocalFile(elsewhere)}); }},
        {"a reload", [&] { Q_EMIT dirView->refreshDirectory(); }},
        {"Space", [&] { QTest::keyClick(myWindow, Qt::Key_Space); }},
        {"the film strip's choice", [&] { mainList()->setCurrentPhotoTo(mainList()->photoList().first()); }},
        {"the navigation bar's number", [&] { mainList()->setPhotoWithIdx(3); }},
        {"the slide show's step", [&] { mainList()->nextImage(); }},
    };
    // The ways run one after another without a reset, since none may change anything. The event
    // loop turns after each, so that a queued reaction counts too, and the name in the message
    // tells which way got through.
    for (const auto &way : ways) {
        way.second();
        QCoreApplication::processEvents();
        EXPECT_EQ(current(), edited) << way.first;
        EXPECT_TRUE(myWindow->windowTitle().endsWith(QStringLiteral("photo02.jpg"))) << way.first;
        EXPECT_EQ(dirView->currentPath(), photos.at(1)) << way.first;
    }
    EXPECT_FALSE(VDImageCollection::instance()->getPhotoWithPath(elsewhere)) << "nothing of another folder comes in";
    EXPECT_TRUE(myWindow->grab().save(VDScreenshot::path(QStringLiteral("mainwindow-editmode-held.png"))));

    // The editing's result becomes current, and discarding it goes back to the photo.
    editing()->flipImageHorizontal();
    // The flip yields a new photo object whose parent is the photo held until now.
    // discardChanges() goes back to that very object, hence the comparison by pointer.
    ASSERT_NE(current(), edited);
    EXPECT_EQ(current()->parentPhoto().absoluteFilePath(), photos.at(1));
    mainList()->discardChanges();
    EXPECT_EQ(current(), edited);

    myWindow->leaveEditImageMode();
    // The same signal that was held back as the first way now has to move the photo, which shows
    // that it was the mode that held it.
    Q_EMIT dirView->directoryChanged(photos.at(2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(current());
    EXPECT_EQ(current()->fileInfo().absoluteFilePath(), photos.at(2)) << "out of the mode the dock moves again";
}

// Saved under a new name, the photo shown carries that name: the title says so at once.
TEST_F(VDMainWindowFlowsTest, theTitleFollowsAPhotoSavedUnderANewName)
{
    const QStringList photos = copyPhotos(2);
    showPhotos(photos, photos.first());
    editing()->flipImageHorizontal();
    const QString saved = myFolder.filePath(QStringLiteral("photo01_1.jpg"));
    {
        RVModalAnswer answers;
        answers.then([&saved](QWidget *theWidget) {
            auto *dialog = qobject_cast<QFileDialog *>(theWidget);
            ASSERT_TRUE(dialog);
            // Qt's own, non-native file dialog names its line edit fileNameEdit; a native dialog
            // has no such child.
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(saved);
            // accept() is protected in QFileDialog but public in QDialog; as it is virtual, the
            // call still runs the file dialog's version.
            static_cast<QDialog *>(dialog)->accept();
        });
        administration()->exportCurrentImage();
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(current());
    ASSERT_EQ(current()->fileInfo().absoluteFilePath(), saved);
    EXPECT_TRUE(myWindow->windowTitle().endsWith(QStringLiteral("photo01_1.jpg")))
        << qPrintable(myWindow->windowTitle());
    // The new file's report comes through the folder watch; it belongs to this test.
    while (myWindow->fileEventsPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The clean-up's progress dialog never stands, empty, under a save question: when the
// question comes no "Aufräumen" dialog is open.
TEST_F(VDMainWindowFlowsTest, noCleanUpProgressStandsUnderTheSaveQuestion)
{
    // Each round has a folder of its own, set2 and set12, because both number their copies from
    // photo01.jpg and QFile::copy() does not overwrite.
    for (const int count : {2, 12}) {
        const QStringList photos = copyPhotos(count, QStringLiteral("set%1").arg(count));
        showPhotos(photos, photos.last());
        editing()->flipImageHorizontal();
        QStringList openBehind;
        {
            RVModalAnswer answer;
            answer.thenOn("RVSaveModifiedImageOptions", [&openBehind](QWidget *theWidget) {
                // The search runs inside the answer, while the question is open. Visibility is
                // tested as well, because a hidden dialog can still be among the top-level
                // widgets.
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    auto *progress = qobject_cast<QProgressDialog *>(widget);
                    if (progress && progress->isVisible() && progress->labelText() == QStringLiteral("Aufräumen"))
                        openBehind.append(progress->labelText());
                }
                qobject_cast<QDialog *>(theWidget)->reject();
            });
            // Rejecting the question makes handleModifiedImages() return false. done() makes sure
            // that the question came, as openBehind would otherwise be empty for the wrong reason.
            EXPECT_FALSE(administration()->handleModifiedImages(true)) << count;
            EXPECT_TRUE(answer.done()) << count;
        }
        EXPECT_TRUE(openBehind.isEmpty()) << count;
        // Drops the edit that is still unsaved, so that the next round asks about its own photo
        // only.
        VDImageCollection::instance()->clearCollection();
    }
}

} // namespace
