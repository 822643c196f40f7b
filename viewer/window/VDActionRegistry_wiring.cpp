/*
 * Connects the viewer's actions with the objects around them, in two directions. Signals of docks,
 * views and the navigation bar trigger an action, and the action's triggered signal calls the slot
 * that does the work in the photo list, the administration, the editing interface or the main
 * window. A button, a menu entry and a key for one command thus share one path and one enabled
 * state. The connect methods add connections and never remove any, so calling one twice for the
 * same object makes a single trigger run its slot twice. The last two methods put the actions on
 * the window and the toolbar.
 */
#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/collection/VDPhotoListManager.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/control/VDPhotoToolAdministration.h"
#include "viewer/editing/VDImageEditingInterface.h"
#include "viewer/panels/VDMetaDataSearchWidget.h"
#include "viewer/panels/VDMetaDataWidget.h"
#include "viewer/window/VDActionRegistry.h"
#include "viewer/window/VDGridView.h"
#include "viewer/window/VDMainWindow.h"
#include "viewer/window/VDNavBar.h"
#include "viewer/window/VDToolbar.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>

// Every connection names its slot by pointer, so that a slot the receiver lacks does not build.

namespace {

// Looks the list up by name on each call. connectWithGraphicsView() dereferences the result, so
// the manager must already know "MainSelection" when the wiring starts.
VDPhotoList *mainList()
{
    return VDPhotoListManager::instance()->photoList(QStringLiteral("MainSelection"));
}

/// theSignal of theSender triggers theAction while it is enabled. QAction::trigger() fires a
/// disabled action too, so a button would run a command that menu and keys refuse.
template <class Sender, class Signal>
void triggerOn(Sender *theSender, Signal theSignal, QAction *theAction)
{
    // The lambda takes no parameters, so Qt drops whatever the signal carries; that is how a
    // signal with a quantity can drive a plain action. With theAction as context, the connection
    // ends when either object is destroyed.
    QObject::connect(theSender, theSignal, theAction, [theAction] {
        if (theAction->isEnabled())
            theAction->trigger();
    });
}

/// theKey triggers theAction anywhere in the application, switched on and off with the
/// action as its own keys are: a disabled action neither runs nor takes the key from the
/// widget that has the focus.
void addApplicationKey(QWidget &theParent, const QKeySequence &theKey, QAction *theAction)
{
    // The shortcut is a child of theParent and is deleted with it.
    auto *shortcut = new QShortcut(theKey, &theParent);
    shortcut->setContext(Qt::ApplicationShortcut);
    // Safe to run repeatedly: it derives the shortcut's state afresh from the action and keeps
    // none of its own.
    const auto follow = [shortcut, theAction] {
        shortcut->setEnabled(theAction->isEnabled() && theAction->isVisible());
    };
    // changed() reports only later changes, so without this first call an action that is already
    // disabled would leave its key switched on.
    follow();
    // The shortcut is the context object here, so the lambda is not called once the shortcut it
    // points to is gone.
    QObject::connect(theAction, &QAction::changed, shortcut, follow);
    // No enabled check is needed, unlike in triggerOn(): a disabled shortcut does not emit
    // activated().
    QObject::connect(shortcut, &QShortcut::activated, theAction, &QAction::trigger);
}

/// The dock's three save buttons: save as, discard, and save (without request unless stated).
template <class Dock>
void connectSaveButtons(Dock &theDock, QAction *theSaveAs, QAction *theDiscard, QAction *theSave)
{
    // Dock must declare these three signals under exactly these names, otherwise the template does
    // not build for it. The three actions share one type, so the compiler does not notice when a
    // caller swaps them.
    triggerOn(&theDock, &Dock::saveImageAs, theSaveAs);
    triggerOn(&theDock, &Dock::discardChanges, theDiscard);
    triggerOn(&theDock, &Dock::saveImage, theSave);
}

} // namespace

void VDActionRegistry::connectWithPhotoList(VDPhotoList &theList)
{
    // connectWithGraphicsView() already calls this for the main list. Another list passed here is
    // stepped in addition to that one, not instead of it.
    connect(myNextImage, &QAction::triggered, &theList, &VDPhotoList::nextImage);
    connect(myPreviousImage, &QAction::triggered, &theList, &VDPhotoList::previousImage);
    connect(myLastImage, &QAction::triggered, &theList, &VDPhotoList::lastImage);
    connect(myFirstImage, &QAction::triggered, &theList, &VDPhotoList::firstImage);
}

void VDActionRegistry::connectWithGridView(VDGridView &theView)
{
    // A grid request for a single image takes the same path as Ctrl+2: the action fires and the
    // window's viewModeFitInWindow() runs.
    triggerOn(&theView, &VDGridView::requestSingleImageView, myFitInWindowViewMode);
}

void VDActionRegistry::connectWithMetaDataSearchWidget(VDMetaDataSearchWidget &theWidget)
{
    triggerOn(&theWidget, &VDMetaDataSearchWidget::resetQuery, myResetQuery);
}

void VDActionRegistry::connectWithEffectsWidget(RVEffectsWidget &theWidget)
{
    // Ends in the main list's handleSaveImageWithoutRequest(), whereas mySaveImage would end in
    // handleSaveImage().
    connectSaveButtons(theWidget, mySaveImageAs, myDiscardChanges, mySaveImageWithoutRequest);
}

void VDActionRegistry::connectWithMetaDataWidget(VDMetaDataWidget &theWidget)
{
    // The information dock's save asks first; the editing docks' saves do not.
    connectSaveButtons(theWidget, mySaveImageAs, myDiscardChanges, mySaveImage);
}

void VDActionRegistry::connectWithSingleImageView(RVSingleImageView &theView)
{
    // Here the actions drive the view. Together with connectWithRedEyeWidget() this forms a chain
    // from the dock's mode signal over the action to the view's selection mode; without either
    // half, the dock's choice does not reach the view.
    connect(myRedEyeModeNoSelection, &QAction::triggered, &theView, &RVSingleImageView::setRedEyeModeNoSelection);
    connect(myRedEyeModeRectangleSelection, &QAction::triggered, &theView,
            &RVSingleImageView::setRedEyeModeRectangleSelection);
    connect(myRedEyeModePointSelection, &QAction::triggered, &theView, &RVSingleImageView::setRedEyeModePointSelection);
}

void VDActionRegistry::connectWithRedEyeWidget(RVRedEyeWidget &theWidget)
{
    // These three signals run a correction, while the mode signals further down only choose how
    // the user selects the eyes.
    triggerOn(&theWidget, &RVRedEyeWidget::automaticCorrection, removeRedEye());
    triggerOn(&theWidget, &RVRedEyeWidget::regionCorrection, removeRedEyeInRegion());
    triggerOn(&theWidget, &RVRedEyeWidget::pointCorrection, removeRedEyeAroundPoint());
    connectSaveButtons(theWidget, mySaveImageAs, myDiscardChanges, mySaveImageWithoutRequest);
    triggerOn(&theWidget, &RVRedEyeWidget::redEyeImageCorrectionMode, myRedEyeModeNoSelection);
    triggerOn(&theWidget, &RVRedEyeWidget::redEyeRectangleCorrectionMode, myRedEyeModeRectangleSelection);
    triggerOn(&theWidget, &RVRedEyeWidget::redEyePointCorrectionMode, myRedEyeModePointSelection);
}

void VDActionRegistry::connectWithRotateFlipScaleWidget(RVRotateFlipScaleImageWidget &theWidget)
{
    using Dock = RVRotateFlipScaleImageWidget;
    // The dock only triggers the rotation; connectWithPhotoToolAdministration() connects the same
    // actions to the editing interface.
    triggerOn(&theWidget, &Dock::rotate90DegreeCW, rotate90DegreeClockwise());
    triggerOn(&theWidget, &Dock::rotate90DegreeCCW, rotate90DegreeCounterClockwise());
    triggerOn(&theWidget, &Dock::rotate180Degree, rotate180Degree());
    triggerOn(&theWidget, &Dock::flipVertical, flipVertical());
    triggerOn(&theWidget, &Dock::flipHorizontal, flipHorizontal());
    triggerOn(&theWidget, &Dock::scale, scale());
    connectSaveButtons(theWidget, mySaveImageAs, myDiscardChanges, mySaveImageWithoutRequest);
    // Cutting goes on to the main window, which connectWithGraphicsView() connects to this action.
    triggerOn(&theWidget, &Dock::cut, cutImageRegion());
}

void VDActionRegistry::connectWithNavigationBar(VDNavBar &theBar)
{
    triggerOn(&theBar, &VDNavBar::nextPhoto, myNextImage);
    triggerOn(&theBar, &VDNavBar::previousPhoto, myPreviousImage);
    triggerOn(&theBar, &VDNavBar::lastPhoto, myLastImage);
    triggerOn(&theBar, &VDNavBar::firstPhoto, myFirstImage);
    triggerOn(&theBar, &VDNavBar::rotateCW, rotate90DegreeClockwise());
    triggerOn(&theBar, &VDNavBar::rotateCCW, rotate90DegreeCounterClockwise());
    triggerOn(&theBar, &VDNavBar::deletePhoto, myDeletePhoto);
    // The quantity is not passed on: ordering from the bar is the B key.
    triggerOn(&theBar, qOverload<uint>(&VDNavBar::orderImage), myOrderImage);
    triggerOn(&theBar, &VDNavBar::markForOrder, myMarkForOrder);
    triggerOn(&theBar, &VDNavBar::applyImageChanges, myApplyImageChanges);
    // Both this action and myGridViewMode, which has the keys, end in the window's
    // toggleGridView().
    triggerOn(&theBar, &VDNavBar::toggleGridView, myToggleGridViewMode);
    triggerOn(&theBar, &VDNavBar::stopSlideshow, myStopSlideShow);
    triggerOn(&theBar, &VDNavBar::playSlideShow, myPlaySlideShow);
    triggerOn(&theBar, &VDNavBar::pauseSlideShow, myPauseSlideShow);
    triggerOn(&theBar, &VDNavBar::toggleFullscreen, myToggleFullscreen);
    // The way back: the bar follows the slide show's state even when play or pause was triggered
    // from somewhere else. A click on the bar therefore returns to the bar, so these two slots
    // must not emit playSlideShow or pauseSlideShow again, or signal and action would call each
    // other without end.
    connect(myPlaySlideShow, &QAction::triggered, &theBar, &VDNavBar::playSlideShowMode);
    connect(myPauseSlideShow, &QAction::triggered, &theBar, &VDNavBar::pauseSlideShowMode);
}

void VDActionRegistry::connectWithPhotoToolAdministration(VDPhotoToolAdministration &theAdministration)
{
    VDPhotoToolAdministration *admin = &theAdministration;
    connect(myToggleSlideShow, &QAction::triggered, admin, &VDPhotoToolAdministration::toggleSlideShow);
    connect(myStopSlideShow, &QAction::triggered, admin, &VDPhotoToolAdministration::stopSlideShow);
    connect(myPauseSlideShow, &QAction::triggered, admin, &VDPhotoToolAdministration::pauseSlideShow);
    connect(myPlaySlideShow, &QAction::triggered, admin, &VDPhotoToolAdministration::playSlideShow);
    // The empty qOverload picks the variant without parameters, so the checked flag that
    // triggered() carries is dropped.
    connect(myImportDirectory, &QAction::triggered, admin, qOverload<>(&VDPhotoToolAdministration::importDirectory));
    connect(myImportImages, &QAction::triggered, admin, &VDPhotoToolAdministration::importImages);
    connect(myQuit, &QAction::triggered, admin, &VDPhotoToolAdministration::exitProgramm);
    connect(myShowAboutScreen, &QAction::triggered, admin, &VDPhotoToolAdministration::showAboutScreen);
    connect(myExportToDirectory, &QAction::triggered, admin,
            &VDPhotoToolAdministration::exportVisibleImagesIntoDirectory);
    connect(myCopyToUserDirectory, &QAction::triggered, admin,
            &VDPhotoToolAdministration::copyCurrentImageToUserDirectory);
    connect(mySaveImageAs, &QAction::triggered, admin, &VDPhotoToolAdministration::exportCurrentImage);

    using Editing = VDImageEditingInterface;
    // The receiver of all the editing connections below, so the administration must have its
    // editing interface before this method is called.
    Editing *editing = theAdministration.imageEditingInterface();
    // Commands connected by name. An action listed here must not also be connected through the
    // catalogue loop below, or one trigger would edit the image twice.
    const QList<QPair<QAction *, void (Editing::*)()>> commands = {
        {rotate90DegreeClockwise(), &Editing::rotateCurrentImage90DegreesClockwise},
        {rotate90DegreeCounterClockwise(), &Editing::rotateCurrentImage90DegreesCounterClockwise},
        {rotate180Degree(), &Editing::rotateCurrentImage180Degrees},
        {createBackgroundImage(), &Editing::createBackgroundImage},
    };
    for (const auto &command : commands)
        connect(command.first, &QAction::triggered, editing, command.second);
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        // Entries without this flag get no connection here; their actions, if they have one, need
        // their receiver connected elsewhere.
        if (!entry.has(RVEffectCatalogue::EditingCommand))
            continue;
        // An effect with a slot of its own is connected to it directly. When commandFor() yields
        // null, the else branch sends the effect's id to the general applyCatalogueEffect(), so a
        // new catalogue entry with the flag works without a new line here.
        if (const Editing::Command command = Editing::commandFor(entry.id)) {
            connect(effectAction(entry.id), &QAction::triggered, editing, command);
        } else {
            // Copied because the lambda outlives the loop, where entry is only a reference.
            const RVEffectCatalogue::Effect effect = entry.id;
            connect(effectAction(effect), &QAction::triggered, editing,
                    [editing, effect] { editing->applyCatalogueEffect(effect); });
        }
    }

    connect(myDeletePhoto, &QAction::triggered, admin, &VDPhotoToolAdministration::deleteCurrentImage);
    connect(myRemovePhoto, &QAction::triggered, admin, &VDPhotoToolAdministration::removeCurrentImageFromCollection);
    connect(mySynchronizeDates, &QAction::triggered, admin, &VDPhotoToolAdministration::startSyncronizeDateDialog);
    connect(myMarkForOrder, &QAction::triggered, admin, &VDPhotoToolAdministration::markForOrder);
    connect(myOrderImage, &QAction::triggered, admin, &VDPhotoToolAdministration::orderCurrentImage);
}

void VDActionRegistry::connectWithGraphicsView(VDMainWindow &theWindow)
{
    VDMainWindow *window = &theWindow;
    // The list is the receiver itself, so these three keep acting on the main list whatever view
    // is showing.
    connect(myDiscardChanges, &QAction::triggered, mainList(), qOverload<>(&VDPhotoList::discardChanges));
    connect(mySaveImage, &QAction::triggered, mainList(), &VDPhotoList::handleSaveImage);
    connect(mySaveImageWithoutRequest, &QAction::triggered, mainList(), &VDPhotoList::handleSaveImageWithoutRequest);
    connectWithPhotoList(*mainList());
    connect(myFillWindowViewMode, &QAction::triggered, window, &VDMainWindow::viewModeFillWindow);
    connect(myOriginalSizeViewMode, &QAction::triggered, window, &VDMainWindow::viewModeOriginalSizeView);
    connect(myFitInWindowViewMode, &QAction::triggered, window, &VDMainWindow::viewModeFitInWindow);
    connect(myGridViewMode, &QAction::triggered, window, &VDMainWindow::toggleGridView);
    connect(myToggleFullscreen, &QAction::triggered, window, &VDMainWindow::toggleFullscreen);
    connect(myLeaveFullscreen, &QAction::triggered, window, &VDMainWindow::leaveFullscreenMode);
    connect(myToggleGridViewMode, &QAction::triggered, window, &VDMainWindow::toggleGridView);
    connect(myZoomIn, &QAction::triggered, window, &VDMainWindow::zoomIn);
    connect(myZoomOut, &QAction::triggered, window, &VDMainWindow::zoomOut);
    connect(myApplyImageChanges, &QAction::triggered, window, &VDMainWindow::applyImageChanges);
    connect(myStartVKH, &QAction::triggered, window, &VDMainWindow::startVKH);
    connect(myStartVKHWithSaveRequest, &QAction::triggered, window, &VDMainWindow::startVKHWithSaveRequest);
    connect(myStartVKHAndDiscardChanges, &QAction::triggered, window, &VDMainWindow::startVKHAndDiscardChanges);
    connect(myStartVKHAndSaveAsNewFile, &QAction::triggered, window, &VDMainWindow::startVKHAndSaveTemporaryFile);
    // Escape re-emits rather than triggers, so a disabled stop action still stops the show.
    connect(myEscapePressed, &QAction::triggered, myLeaveFullscreen, &QAction::triggered);
    // Each Escape runs both slots in the order of connection: first the window's
    // leaveFullscreenMode(), then the administration's stopSlideShow(). Both must therefore cope
    // with being called when there is nothing to leave or stop.
    connect(myEscapePressed, &QAction::triggered, myStopSlideShow, &QAction::triggered);
    connect(myToggleListView, &QAction::triggered, window, &VDMainWindow::toggleListView);
    // Region, point and cut go to slots of the window that take no arguments, so the window has to
    // supply the selection or the point itself.
    connect(removeRedEyeInRegion(), &QAction::triggered, window, &VDMainWindow::removeRedEyesInRegion);
    connect(removeRedEyeAroundPoint(), &QAction::triggered, window,
            qOverload<>(&VDMainWindow::removeRedEyesAroundPoint));
    connect(cutImageRegion(), &QAction::triggered, window, qOverload<>(&VDMainWindow::cut));
    const QList<void (VDPhotoList::*)()> ratings = {&VDPhotoList::setZeroStarRating, &VDPhotoList::setOneStarRating,
                                                    &VDPhotoList::setTwoStarRating,  &VDPhotoList::setThreeStarRating,
                                                    &VDPhotoList::setFourStarRating, &VDPhotoList::setFiveStarRating};
    // The position in both lists is the star count: the 3 key triggers myRatings.at(3), which
    // calls setThreeStarRating(). at() requires the index to exist, so myRatings must hold at
    // least the six entries for 0 to 5 stars.
    for (int stars = 0; stars < ratings.size(); ++stars)
        connect(myRatings.at(stars), &QAction::triggered, mainList(), ratings.at(stars));
    // The manager's sort slots take a list name, which defaults to the main list.
    VDPhotoListManager *manager = VDPhotoListManager::instance();
    // A pointer to the slot would carry no default argument, so a lambda makes the call and lets
    // the list name take its default. The manager as context ends the connection with it.
    connect(mySortByFileName, &QAction::triggered, manager, [manager] { manager->sortByFileName(); });
    connect(mySortByDateTimeOriginal, &QAction::triggered, manager, [manager] { manager->sortByDateTimeOriginal(); });
    connect(mySortByStarRating, &QAction::triggered, manager, [manager] { manager->sortByStarRating(); });
    connect(mySortByDecreasingFileName, &QAction::triggered, manager,
            [manager] { manager->sortByDecreasingFileName(); });
    connect(mySortByDecreasingDateTimeOriginal, &QAction::triggered, manager,
            [manager] { manager->sortByDecreasingDateTimeOriginal(); });
    connect(mySortByDecreasingStarRating, &QAction::triggered, manager,
            [manager] { manager->sortByDecreasingStarRating(); });
}

void VDActionRegistry::addActionsToGraphicsView(VDMainWindow &theWindow)
{
    // Adding the actions to the window is what makes the keys from createShortcuts() work.
    theWindow.addActions(myActions);
    // Space and Backspace come on top of the arrow and page keys. Each call creates new shortcuts,
    // so a second call for the same window would make both keys ambiguous.
    addApplicationKey(theWindow, QKeySequence(Qt::Key_Space), myNextImage);
    addApplicationKey(theWindow, QKeySequence(Qt::Key_Backspace), myPreviousImage);
}

void VDActionRegistry::addActionsToToolbar(VDToolbar *theToolbar)
{
    // The order of this list is the order of the buttons.
    for (QAction *action :
         {myToggleDirViewWidget, myToggleMetaDataWidget, myToggleMetaDataSearchWidget, myOpenEffectWidget,
          myToggleRotateFlipScaleWidget, myToggleConfigureProgram, myToggleRedEyeWidget, mySynchronizeDates})
        theToolbar->addAction(action);
    theToolbar->addSeparator();
    // In this mode only the two buttons and their separator are left out; createShortcuts() gives
    // out the V key regardless. The mode is read once, while the toolbar is being filled.
    if (!VDPhotoToolConfig::instance()->imageCDMode()) {
        theToolbar->addAction(myMarkForOrder);
        theToolbar->addAction(myStartVKH);
        theToolbar->addSeparator();
    }
    theToolbar->addAction(myToggleSlideShow);
}
