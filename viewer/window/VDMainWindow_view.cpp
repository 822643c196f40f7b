/*
 * Switches the main window between grid, single image, full screen and image editing, and keeps
 * title, actions and docks in step with the current photo. The view mode methods store their
 * choice in fields and then run adjustView(), which shows or hides the widgets from those fields,
 * so the fields have to be set first. myListViewWanted says whether the list dock is to show now,
 * while myListViewRemembered keeps the choice for the way back from the grid or from full screen.
 * A changed photo comes in through imageChanged(), which fills two docks and then refreshes the
 * rest with update().
 */
#include "core/text/RVStringListFileRegistry.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/collection/VDPhotoListModel.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/panels/VDDefaultKeywordsWidget.h"
#include "viewer/panels/VDDirViewWidget.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDMetaData.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewer/window/RVPhotoListViewDockWidget.h"
#include "viewer/window/RVSingleImageViewAdditions.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDGridView.h"
#include "viewer/window/VDMainWindow.h"
#include "viewer/window/VDMenu.h"
#include "viewer/window/VDNavBar.h"
#include "viewer/window/VDToolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>

namespace {

// Looks the photo up by its absolute path. thePhoto is dereferenced untested, so callers check
// currentPhoto() for null first.
bool listContains(const QString &theListName, const VDPhoto *thePhoto)
{
    return RVStringListFileRegistry::instance()->listContains(theListName, thePhoto->absoluteFilePath());
}

} // namespace

// adjustView() has to come before the focus call, as it is what makes the view of the new mode
// visible.
void VDMainWindow::setViewMode(viewMode theMode)
{
    myViewMode = theMode;
    adjustView();
    focusShownView();
}

void VDMainWindow::focusShownView()
{
    // A hidden view hands its focus on along the chain, into the navigation bar's spin box,
    // which keeps the letters, arrows, Home and End from their shortcuts.
    QWidget *shown = myViewMode == GRID_VIEW ? static_cast<QWidget *>(myGridView) : mySingleImageView;
    shown->setFocus(Qt::OtherFocusReason);
}

void VDMainWindow::viewModeFitInWindow()
{
    // Only a change out of the grid brings the list back. Between two single image modes
    // myListViewWanted already holds the current choice.
    if (myViewMode == GRID_VIEW)
        myListViewWanted = myListViewRemembered;
    setViewMode(FIT_IN_WINDOW);
}

void VDMainWindow::viewModeOriginalSizeView()
{
    if (myViewMode == GRID_VIEW)
        myListViewWanted = myListViewRemembered;
    setViewMode(ORIGINAL_SIZE_VIEW);
}

void VDMainWindow::viewModeFillWindow()
{
    if (myViewMode == GRID_VIEW)
        myListViewWanted = myListViewRemembered;
    setViewMode(FILL_WINDOW);
}

void VDMainWindow::viewModeGridView()
{
    // Dock states are read before setViewMode(), which hides the list dock. With the list open,
    // myListViewRemembered becomes true and myListViewWanted false; toggleGridView() later copies
    // the true back and the dock reappears.
    myDockVisibilityManager.saveStatus();
    myListViewRemembered = myListViewDock->isVisible();
    myListViewWanted = false;
    VDActionRegistry::instance()->gridViewMode()->setChecked(true);
    setViewMode(GRID_VIEW);
}

void VDMainWindow::toggleGridView()
{
    // The loading thread stays; restart() drops what was asked for the other view's sizes.
    VDImageLoadingQueue::instance()->restart();
    if (myViewMode != GRID_VIEW) {
        viewModeGridView();
        return;
    }
    myListViewWanted = myListViewRemembered;
    viewModeFitInWindow();
    // setChecked() emits toggled() but not triggered(), so a slot connected to triggered() does
    // not run again from here.
    VDActionRegistry::instance()->gridViewMode()->setChecked(false);
}

// Lays out the window anew from myViewMode, myListViewWanted and the current photo. Without a
// photo the view gets a null image. The old transform is reset before the switch, so each mode
// applies its fit or centring to an untransformed image.
void VDMainWindow::adjustView()
{
    const VDPhoto *photo = currentPhoto();
    const QImage image = photo ? photo->vdPixelMap(false)->getOriginalPixmap() : QImage();
    RVSingleImageViewAdditions::instance()->update();
    mySingleImageView->updatePixmap(image);
    mySingleImageView->reset();
    mySingleImageView->resetItemTransform();
    switch (myViewMode) {
    case GRID_VIEW: {
        QAction *listViewAction = VDActionRegistry::instance()->toggleListView();
        mySingleImageView->hide();
        myGridView->listModel()->setThumbnailSize(myGridView->thumbnailSize());
        myGridView->show();
        myNavigationBar->setBackgroundOn(true);
        myNavigationBar->setThumbnailSize(myGridView->thumbnailSize());
        myNavigationBar->useSliderAsThumbnailSlider();
        myNavigationBar->show();
        // The grid shows the list dock only if toggleListView() asked for it after the switch,
        // since viewModeGridView() clears myListViewWanted.
        myListViewDock->setVisible(myListViewWanted);
        listViewAction->setChecked(myListViewWanted);
        Q_EMIT pixmapSizeHint(myGridView->thumbnailSize());
        break;
    }
    case ORIGINAL_SIZE_VIEW:
        adjustToSingleImageView();
        mySingleImageView->centerOnImage();
        Q_EMIT pixmapSizeHint(0);
        break;
    case FIT_IN_WINDOW:
        adjustToSingleImageView();
        mySingleImageView->fitImageIntoViewKeepAspectRatio();
        break;
    case FILL_WINDOW:
        adjustToSingleImageView();
        mySingleImageView->fitImageIntoView();
        break;
    }
    // Sent after the switch so that it carries the zoom resulting from the fit. The cast cuts off
    // any fraction.
    Q_EMIT zoomChanged(static_cast<int>(mySingleImageView->getZoom()));
}

void VDMainWindow::adjustToSingleImageView()
{
    // In full screen the bar keeps the background that toggleFullscreen() turned off.
    if (!myFullscreen)
        myNavigationBar->setBackgroundOn(true);
    myNavigationBar->show();
    myGridView->hide();
    myListViewDock->adjustIconSize();
    // The slider starts from the zoom after the reset, because the caller fits the image only
    // after this method returns.
    myNavigationBar->useSliderAsZoom(mySingleImageView->getZoom());
    myListViewDock->setVisible(myListViewWanted);
    mySingleImageView->show();
}

// The argument is unused: adjustView() asks myGridView for its size, so the grid must already have
// the new one.
void VDMainWindow::handleNewThumbnailSize(int)
{
    adjustView();
}

void VDMainWindow::zoomIn()
{
    mySingleImageView->zoom(+1);
}

void VDMainWindow::zoomOut()
{
    mySingleImageView->zoom(-1);
}

// Sets both list fields, so a choice made in the grid also holds after leaving it.
void VDMainWindow::toggleListView()
{
    myListViewWanted = !myListViewWanted;
    myListViewRemembered = myListViewWanted;
    myListViewDock->setVisible(!myListViewDock->isVisible());
    // Lets the pending layout and resize events of the dock run, so that adjustView() fits the
    // image to the space now available.
    QCoreApplication::processEvents();
    adjustView();
    focusShownView();
}

void VDMainWindow::showListView()
{
    if (!myListViewDock->isVisible())
        toggleListView();
}

void VDMainWindow::hideListView()
{
    if (myListViewDock->isVisible())
        toggleListView();
}

void VDMainWindow::toggleFullscreen()
{
    // Read once before the window state changes; everything below is derived from it. Entering
    // gives false, which makes myFullscreen true and hides menu bar and toolbar.
    const bool wasFullscreen = isFullScreen();
    myFullscreen = !wasFullscreen;
    menuBar()->setVisible(wasFullscreen);
    myToolbar->setVisible(wasFullscreen);
    myNavigationBar->setBackgroundOn(wasFullscreen);
    if (!wasFullscreen) {
        // Saving and reading visibility must precede hideAll(), or the hidden state would be
        // stored. Clearing myListViewWanted stops the adjustView() below from showing the list
        // again.
        myDockVisibilityManager.saveStatus();
        if (myViewMode != GRID_VIEW) {
            myListViewRemembered = myListViewDock->isVisible();
            myListViewWanted = false;
        }
        myDockVisibilityManager.hideAll();
        showFullScreen();
    } else {
        if (myViewMode != GRID_VIEW) {
            myListViewWanted = myListViewRemembered;
            myDockVisibilityManager.restoreStatus();
        }
        showMaximized();
    }
    VDActionRegistry::instance()->toggleFullscreen()->setChecked(myFullscreen);
    adjustView();
    // The docks that full screen hides may have held the focus.
    focusShownView();
}

void VDMainWindow::enterFullscreenMode()
{
    if (!isFullScreen())
        toggleFullscreen();
}

void VDMainWindow::leaveFullscreenMode()
{
    if (isFullScreen())
        toggleFullscreen();
}

void VDMainWindow::startSlideShow()
{
    myNavigationBar->startSlideShow();
}

void VDMainWindow::stopSlideShow()
{
    myNavigationBar->stopSlideShow();
}

void VDMainWindow::updateWindowTitle()
{
    QString title = VDPhotoToolConfig::instance()->marentaFileNameWithoutExtension();
    if (const VDPhoto *photo = currentPhoto()) {
        // The position counts from 1: index 4 in a list of 120 photos reads "Foto   5/120",
        // followed by the file name.
        const QList<const VDPhoto *> &photos = mainList()->photoList();
        title += QStringLiteral("  ") + tr("Foto   ") + QString::number(photos.indexOf(photo) + 1) + QLatin1Char('/') +
            QString::number(photos.size()) + QStringLiteral("     ") + photo->vdMetaData()->fileName();
        selectFolderWithoutImport(photo->absoluteFilePath());
    }
    setWindowTitle(title);
}

// Taking the connection away keeps a directoryChanged emitted inside selectFolder() from reaching
// dirViewChanged(), which would announce a new folder and, with a held photo, come back here
// through updateWindowTitle(). A signal arriving after the reconnect does get through.
void VDMainWindow::selectFolderWithoutImport(const QString &thePath)
{
    VDDirViewWidget *dirView = RVDockWidgetRegistry::instance(QString())->dirViewWidget();
    disconnect(dirView, &VDDirViewWidget::directoryChanged, this, &VDMainWindow::dirViewChanged);
    dirView->selectFolder(thePath);
    connect(dirView, &VDDirViewWidget::directoryChanged, this, &VDMainWindow::dirViewChanged);
}

void VDMainWindow::dirViewChanged(const QString &thePath)
{
    // Listeners hear of the folder first; whether the photo is held is asked afterwards.
    Q_EMIT directoryChanged(thePath);
    // A held photo stays: the tree goes back to it rather than show another one.
    if (mainList()->currentPhotoHeld())
        updateWindowTitle();
}

// Hides QWidget::update(), which is not virtual: a call through a QWidget pointer only schedules a
// repaint. resetItems() precedes adjustView(), which then sets the slider for the current mode.
void VDMainWindow::update()
{
    updateWindowTitle();
    myNavigationBar->resetItems();
    adjustView();
    if (const VDPhoto *photo = currentPhoto()) {
        VDActionRegistry *actions = VDActionRegistry::instance();
        actions->markForOrder()->setChecked(listContains(VDCommunicationWithVKH::markedListName(), photo));
        actions->orderImage()->setChecked(listContains(VDCommunicationWithVKH::orderedListName(), photo));
    }
    mySingleImageView->viewport()->update();
    QMainWindow::update();
}

// Without a photo the two docks keep their last values, but update() still runs.
void VDMainWindow::imageChanged()
{
    if (const VDPhoto *photo = currentPhoto()) {
        RVDockWidgetRegistry *docks = RVDockWidgetRegistry::instance(QString());
        docks->defaultKeywordsWidget()->setPhotoKeywords(photo->vdMetaData()->keywordList());
        docks->rotateFlipScaleImageWidget()->setCurrentImageSize(photo->vdMetaData()->imageSize());
    }
    update();
}

// Refreshes the order marks alone, without passing the image to the view again or touching its
// zoom.
void VDMainWindow::handleModelChanged()
{
    const VDPhoto *photo = currentPhoto();
    if (!photo)
        return;
    const bool marked = listContains(VDCommunicationWithVKH::markedListName(), photo);
    RVSingleImageViewAdditions::instance()->showMarkedForOrder(marked);
    RVSingleImageViewAdditions::instance()->showImageIsOrdered(
        listContains(VDCommunicationWithVKH::orderedListName(), photo));
    VDActionRegistry::instance()->markForOrder()->setChecked(marked);
}

void VDMainWindow::enterEditImageMode()
{
    // While the photo is held, dirViewChanged() sends the folder tree back to it.
    mainList()->holdCurrentPhoto(true);
    VDActionRegistry::instance()->enterEditImageMode();
    myMenuBar->setImageEditingMode(true);
    myToolbar->enterEditImageMode();
    // Goes through toggleListView(), so the list fields change along with the dock.
    hideListView();
}

void VDMainWindow::leaveEditImageMode()
{
    // Restores exactly what entering disabled; undo, redo and the start mode's choices stay.
    VDActionRegistry::instance()->leaveEditImageMode();
    // The hold ends before the list manager leaves its editing mode in the last step.
    mainList()->holdCurrentPhoto(false);
    myNavigationBar->showMarkForOrderButton(myNavigationBar->markForOrderMode(), false);
    myMenuBar->setImageEditingMode(false);
    myToolbar->leaveEditImageMode();
    VDPhotoListManager::instance()->leaveImageEditingMode();
}
