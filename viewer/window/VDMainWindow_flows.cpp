/*
 * Carries out the window's reactions to docks, drops, file events, orders and closing. The red-eye
 * and crop slots combine the current photo of "MainSelection" with what is selected in the
 * single-image view and pass the region or point on as a signal; without a photo they send
 * nothing. File events collect in myCreatedFiles and myShownFolderChanged until throttleFileEvents
 * lets handleFileEvents re-read the folder. Orders pass showMarkForOrderInfoIfNecessary before
 * they reach the host link, and the startVKH variants differ in what happens to unsaved changes
 * first.
 */
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewer/collection/VDImageCollection.h"
#include "viewer/collection/VDMimeDataConverter.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDProgrammCleanup.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDMainWindow.h"
#include "viewer/window/VDMarkForOrderInfoBox.h"
#include "viewer/window/VDNavBar.h"
#include "viewer/window/VDOrderHostLink.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>

#include <utility>

namespace {

RVDockWidgetRegistry *docks()
{
    return RVDockWidgetRegistry::instance(QString());
}

/// The folder the directory dock shows: its selected folder, or the folder of its selected file.
QString shownFolder()
{
    // A path that is no existing folder yields its parent, so a selected file that has just been
    // deleted still gives the folder it was in.
    const QFileInfo current(docks()->dirViewWidget()->currentPath());
    return current.isDir() ? current.absoluteFilePath() : current.absolutePath();
}

bool liesInShownFolder(const QString &thePath)
{
    // Only the direct folder counts: /a/b/x.jpg does not lie in /a. The paths are compared as
    // text, so the test also works for a file already deleted.
    return QFileInfo(thePath).absolutePath() == shownFolder();
}

} // namespace

void VDMainWindow::updateKeywordsFromPhoto()
{
    const VDPhoto *photo = currentPhoto();
    // Without a photo the empty list clears the dock's keywords.
    docks()->defaultKeywordsWidget()->setPhotoKeywords(photo ? photo->vdMetaData()->keywordList() : QStringList());
}

void VDMainWindow::updatePhotoKeywords()
{
    const VDPhoto *photo = currentPhoto();
    if (!photo)
        return;
    photo->vdMetaData()->setKeywords(docks()->defaultKeywordsWidget()->photoKeywords());
    VDImageCollection::instance()->requestSaveMetaDataAsOriginal(photo);
}

void VDMainWindow::removeRedEyesInRegion()
{
    if (!currentPhoto())
        return;
    const QRect region = mySingleImageView->selectedImageRegion();
    // QRect edges are inclusive: left 5 and right 5 is one pixel wide and goes out, while a null
    // rectangle has left 0 and right -1 and is dropped.
    if (region.left() <= region.right() && region.top() <= region.bottom())
        Q_EMIT removeRedEyesIn(region);
}

void VDMainWindow::removeRedEyesAroundPoint()
{
    if (currentPhoto())
        Q_EMIT removeRedEyesAroundPoint(mySingleImageView->selectedImagePointAbsoluteCoordinates());
}

void VDMainWindow::cut()
{
    if (!currentPhoto())
        return;
    // A stray click selects an empty region; cropping to it would lose the photo.
    const QRect region = mySingleImageView->selectedImageRegion();
    if (!region.isEmpty())
        Q_EMIT cut(region);
}

void VDMainWindow::handleRedEyeWidgetVisibilityChanged(bool theVisible)
{
    // Done on showing and hiding alike, so that no rectangle from the former selection mode
    // carries over.
    mySingleImageView->hideSelectionRectangle();
    if (!theVisible)
        mySingleImageView->disableSelection();
    else
        mySingleImageView->setRedEyeMode(docks()->redEyeWidget()->mode());
}

void VDMainWindow::handleRotateFlipScaleWidgetVisibilityChanged(bool theVisible)
{
    mySingleImageView->hideSelectionRectangle();
    if (!theVisible) {
        mySingleImageView->disableSelection();
        return;
    }
    mySingleImageView->enableRectangleSelect();
    mySingleImageView->setRectangleSideRatio(docks()->rotateFlipScaleImageWidget()->sideRatio(), false);
}

void VDMainWindow::handleDelShortcut()
{
    // The docks are asked first; a true from either ends the matter, so a deletion inside a dock
    // does not also delete the photo.
    if (docks()->defaultKeywordsWidget()->handleDel())
        return;
    if (docks()->metaDataWidget()->handleDel())
        return;
    VDActionRegistry::instance()->deletePhoto()->trigger();
}

void VDMainWindow::dragEnterEvent(QDragEnterEvent *theEvent)
{
    // Accepted without a look at the data; dropEvent sorts out which files can be used.
    theEvent->acceptProposedAction();
}

void VDMainWindow::dropEvent(QDropEvent *theEvent)
{
    const QStringList paths = VDMimeDataConverter::toPhotoList(*theEvent->mimeData());
    if (!paths.isEmpty())
        theEvent->acceptProposedAction();
    Q_EMIT addImages(paths);
}

void VDMainWindow::refreshDirViewWithoutReimport()
{
    VDDirViewWidget *dirView = docks()->dirViewWidget();
    // A refreshDirectory emitted by refreshFolder would reach reloadDirectory and start a
    // re-import. The connection is direct, so nothing emitted meanwhile is delivered after it is
    // restored.
    disconnect(dirView, &VDDirViewWidget::refreshDirectory, this, &VDMainWindow::reloadDirectory);
    // A file came or went in the shown folder: the rest of the tree is as it was.
    dirView->refreshFolder(shownFolder());
    connect(dirView, &VDDirViewWidget::refreshDirectory, this, &VDMainWindow::reloadDirectory, Qt::DirectConnection);
}

void VDMainWindow::checkFileCreated(QString theFilePath)
{
    if (!liesInShownFolder(theFilePath))
        return;
    myCreatedFiles.append(theFilePath);
    myShownFolderChanged = true;
    throttleFileEvents();
}

void VDMainWindow::checkFileDeleted(QString theFilePath)
{
    if (!liesInShownFolder(theFilePath))
        return;
    // No path is kept for a deletion: re-reading the folder is all it needs, while created files
    // are also selected afterwards.
    myShownFolderChanged = true;
    throttleFileEvents();
}

bool VDMainWindow::fileEventsPending() const
{
    return myShownFolderChanged;
}

void VDMainWindow::throttleFileEvents()
{
    // Events at 0, 30 and 60 ms lead to re-reads at 0 and at about 100 ms: the first finds the
    // timer idle, the others only leave their marks for the timeout.
    if (myFileEventTimer.isActive())
        return;
    handleFileEvents();
    // Started after the work, so a slow re-read does not shorten the pause that follows.
    myFileEventTimer.start();
}

void VDMainWindow::handleFileEvents()
{
    // Cleared before the re-read, so that a change reported during it stays marked.
    myShownFolderChanged = false;
    refreshDirViewWithoutReimport();
    // A re-import would drop every unsaved edit; the controller imports each new file alone.
    // Each import moves the dock to the new photo, so a file is tested against the folder
    // shown when its turn comes.
    const QStringList created = std::exchange(myCreatedFiles, QStringList());
    for (const QString &path : created) {
        if (liesInShownFolder(path))
            docks()->dirViewWidget()->selectFile(path);
    }
}

void VDMainWindow::reloadDirectory()
{
    Q_EMIT refreshDirectory(QDir(shownFolder()));
}

bool VDMainWindow::showMarkForOrderInfoIfNecessary()
{
    if (!currentPhoto())
        return false;
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // The box is skipped when the setting, this program run or the bar's mode rules it out, and
    // true lets the order go on. The photo is tested before this, so an empty list stops the order
    // even with the hint switched off.
    if (!config->showMarkForOrderInfoBox() || !VDMarkForOrderInfoBox::showInfoBoxInCurrentProgramRun ||
        myNavigationBar->markForOrderMode() != VDCommunicationWithVKH::MARK_FOR_ORDER)
        return true;
    VDMarkForOrderInfoBox box(nullptr);
    box.resize(700, 525);
    connect(&box, &VDMarkForOrderInfoBox::requestUpdate, this, qOverload<>(&VDMainWindow::update));
    const bool accepted = box.exec() == QDialog::Accepted;
    // Stored whether the box was accepted or cancelled; a "never again" answer of true turns the
    // setting to false.
    config->setShowMarkForOrderInfoBox(!box.showInfoBoxNeverAgain());
    config->write();
    return accepted;
}

void VDMainWindow::markForOrder()
{
    // The mode is fixed here, whereas the orderCurrentImage overloads take the one set in the
    // navigation bar.
    if (showMarkForOrderInfoIfNecessary())
        hostLink().applyMarkForOrder(VDCommunicationWithVKH::MARK_FOR_ORDER, currentPhoto(), 1, false);
}

void VDMainWindow::orderCurrentImage()
{
    if (showMarkForOrderInfoIfNecessary())
        hostLink().applyMarkForOrder(myNavigationBar->markForOrderMode(), currentPhoto(), 1, false);
}

void VDMainWindow::orderCurrentImage(VDPhoto::saveResult theResult)
{
    if (showMarkForOrderInfoIfNecessary())
        hostLink().applyMarkForOrder(myNavigationBar->markForOrderMode(), currentPhoto(), 1,
                                     theResult == VDPhoto::SAVED_UNDER_NEW_NAME);
}

void VDMainWindow::applyImageChanges()
{
    if (!showMarkForOrderInfoIfNecessary())
        return;
    // The bar gets its former mode back only after the trigger, so slots that the action calls
    // directly still read the present mode.
    VDActionRegistry::instance()->startVKHAndSaveAsNewFile()->trigger();
    myNavigationBar->restorePreviousMarkForOrderMode();
}

void VDMainWindow::startVKH()
{
    hostLink().startVKH();
}

void VDMainWindow::startVKHWithSaveRequest()
{
    if (const VDPhoto *photo = currentPhoto()) {
        bool avoidOldPhoto = false;
        mainList()->handleSaveIfNecessary(avoidOldPhoto, photo, true);
    }
    startVKH();
}

void VDMainWindow::startVKHAndDiscardChanges()
{
    if (const VDPhoto *photo = currentPhoto()) {
        // An original image only gives the bar its former mode back; discardChanges is called for
        // other photos alone.
        if (photo->isOriginalImage()) {
            myNavigationBar->restorePreviousMarkForOrderMode();
        } else {
            bool avoidOldPhoto = false;
            mainList()->discardChanges(photo, avoidOldPhoto);
        }
    }
    leaveEditImageMode();
    startVKH();
}

void VDMainWindow::startVKHAndSaveTemporaryFile()
{
    hostLink().sendMessageActivateVKH();
    VDPhoto::saveResult result = VDPhoto::NOTHING_SAVED;
    if (const VDPhoto *photo = currentPhoto()) {
        VDImageCollection *collection = VDImageCollection::instance();
        result = static_cast<VDPhoto::saveResult>(collection->saveAsNewFileIfNecesarry(photo));
        // When no new file was written, the metadata still goes into the original.
        if (result == VDPhoto::NOTHING_SAVED)
            collection->saveMetaDataAsOriginal(photo);
    }
    startVKH();
    // The save result tells the host link whether the photo was saved under a new name, so the
    // order has to follow the save. Without a photo the hint check returns false and no order goes
    // out.
    orderCurrentImage(result);
    leaveEditImageMode();
}

void VDMainWindow::closeEvent(QCloseEvent *theEvent)
{
    // When the program ends with its last window, a false from handleModified stops the closing
    // and ignore() keeps the window open. In the other two cases the window closes regardless:
    // unsaved changes are settled first, then startVKH runs.
    if (QApplication::quitOnLastWindowClosed()) {
        if (!VDProgrammCleanup::instance()->handleModified(true)) {
            theEvent->ignore();
            return;
        }
    } else if (VDPhotoToolConfig::instance()->showMarkForOrderButton() == VDCommunicationWithVKH::EDIT_IMAGE) {
        startVKHAndDiscardChanges();
    } else {
        VDProgrammCleanup::instance()->handleModified(false);
        startVKH();
    }
    QMainWindow::closeEvent(theEvent);
}
