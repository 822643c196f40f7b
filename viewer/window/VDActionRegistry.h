#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"

#include <QActionGroup>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QAction;
class RVDockWidgetRegistry;
class RVEffectsWidget;
class RVRedEyeWidget;
class RVRotateFlipScaleImageWidget;
class RVSingleImageView;
class VDGridView;
class VDMainWindow;
class VDMetaDataSearchWidget;
class VDMetaDataWidget;
class VDNavBar;
class VDPhotoList;
class VDPhotoToolAdministration;
class VDToolbar;

/*
 * Every command of the viewer as one QAction, with its German text, icon, keys and tool
 * tip. Three kinds of action are listed here, in one registration order (allActions()):
 * the viewer's own, the editing actions of the editor component (taken over unchanged and
 * asked for anew on every call), and the visibility actions of the docks, which get an
 * icon and a text here. What an action does depends on whom it is connected to.
 *
 * An action is an editing action when its property "IsEditingAction" is true; in the
 * edit-image mode every other registered action is disabled.
 *
 * Created on the first instance() call, which must come after the dock registry's (the
 * main window creates that one with the start dock). GUI thread only; never deleted.
 */
class VDActionRegistry : public QObject
{
    Q_OBJECT

public:
    static VDActionRegistry *instance();

    // Files and program.
    QAction *importDirectory() const { return myImportDirectory; }
    QAction *importImages() const { return myImportImages; }
    QAction *saveImageAs() const { return mySaveImageAs; }
    QAction *saveImage() const { return mySaveImage; }
    QAction *saveImageWithoutRequest() const { return mySaveImageWithoutRequest; }
    QAction *exportToDirectory() const { return myExportToDirectory; }
    QAction *copyToUserDirectory() const { return myCopyToUserDirectory; }
    QAction *toggleConfigureProgram() const { return myToggleConfigureProgram; }
    QAction *quit() const { return myQuit; }
    QAction *discardChanges() const { return myDiscardChanges; }
    QAction *deletePhoto() const { return myDeletePhoto; }
    QAction *removePhoto() const { return myRemovePhoto; }
    QAction *undo() const { return myUndo; }
    QAction *redo() const { return myRedo; }
    QAction *showAboutScreen() const { return myShowAboutScreen; }
    QAction *synchronizeDates() const { return mySynchronizeDates; }

    // The editor component's editing actions, asked for on every call.
    /// The action of every editing command of the effect catalogue; null for the others.
    QAction *effectAction(RVEffectCatalogue::Effect theEffect) const;
    QAction *rotate90DegreeClockwise() const;
    QAction *rotate90DegreeCounterClockwise() const;
    QAction *rotate180Degree() const;
    QAction *flipHorizontal() const;
    QAction *flipVertical() const;
    QAction *scale() const;
    QAction *cutImageRegion() const;
    QAction *adjustContrast() const;
    /// The component's adjustHSB.
    QAction *tint() const;
    QAction *removeRedEye() const;
    QAction *removeRedEyeInRegion() const;
    QAction *removeRedEyeAroundPoint() const;
    QAction *oilPainting() const;
    QAction *emboss() const;
    QAction *charcoal() const;
    QAction *grayscale() const;
    QAction *implode() const;
    QAction *motionBlur() const;
    QAction *shade() const;
    QAction *swirl() const;
    QAction *wave() const;
    QAction *sketch() const;
    QAction *sepia() const;
    QAction *explosion() const;
    QAction *arc() const;
    QAction *posterize() const;
    QAction *BWImage() const;
    QAction *illusion() const;
    QAction *ripple() const;
    QAction *threeDGrid() const;
    QAction *softLense() const;
    QAction *splash() const;
    QAction *mosaic() const;
    QAction *collage() const;
    QAction *blur() const;
    QAction *createBackgroundImage() const;
    QAction *createWeakContur() const;
    QAction *createStrongContur() const;
    QAction *dropShadow() const;

    // Navigation and slide show.
    QAction *nextImage() const { return myNextImage; }
    QAction *previousImage() const { return myPreviousImage; }
    QAction *lastImage() const { return myLastImage; }
    QAction *firstImage() const { return myFirstImage; }
    QAction *toggleSlideShow() const { return myToggleSlideShow; }
    QAction *stopSlideShow() const { return myStopSlideShow; }
    QAction *pauseSlideShow() const { return myPauseSlideShow; }
    QAction *playSlideShow() const { return myPlaySlideShow; }

    // Views.
    QAction *fillWindowViewMode() const { return myFillWindowViewMode; }
    QAction *fitInWindowViewMode() const { return myFitInWindowViewMode; }
    QAction *originalSizeViewMode() const { return myOriginalSizeViewMode; }
    QAction *gridViewMode() const { return myGridViewMode; }
    QAction *toggleGridViewMode() const { return myToggleGridViewMode; }
    QAction *toggleFullscreen() const { return myToggleFullscreen; }
    QAction *leaveFullscreen() const { return myLeaveFullscreen; }
    QAction *zoomIn() const { return myZoomIn; }
    QAction *zoomOut() const { return myZoomOut; }
    QAction *toggleListView() const { return myToggleListView; }

    // Dock visibility.
    QAction *openEffectWidget() const { return myOpenEffectWidget; }
    QAction *toggleMetaDataWidget() const { return myToggleMetaDataWidget; }
    QAction *toggleDirViewWidget() const { return myToggleDirViewWidget; }
    QAction *toggleRotateFlipScaleWidget() const { return myToggleRotateFlipScaleWidget; }
    /// "Zuschneiden...": shows the same dock and carries the same check mark; not registered.
    QAction *toggleRotateFlipScaleWidgetShortDescription() const { return myToggleRotateFlipScaleWidgetShort; }
    /// Not registered.
    QAction *toggleMetaDataSearchWidget() const { return myToggleMetaDataSearchWidget; }
    QAction *toggleRedEyeWidget() const { return myToggleRedEyeWidget; }
    QAction *toggleKeywordsWidget() const { return myToggleKeywordsWidget; }

    // Rating.
    QAction *setZeroStarRating() const { return myRatings.at(0); }
    QAction *setOneStarRating() const { return myRatings.at(1); }
    QAction *setTwoStarRating() const { return myRatings.at(2); }
    QAction *setThreeStarRating() const { return myRatings.at(3); }
    QAction *setFourStarRating() const { return myRatings.at(4); }
    QAction *setFiveStarRating() const { return myRatings.at(5); }

    // Ordering and the host program.
    /// Not checkable: a check state set on it has no effect.
    QAction *orderImage() const { return myOrderImage; }
    QAction *markForOrder() const { return myMarkForOrder; }
    QAction *applyImageChanges() const { return myApplyImageChanges; }
    QAction *discardOrderedImages() const { return myDiscardOrderedImages; }
    QAction *startVKH() const { return myStartVKH; }
    QAction *startVKHWithSaveRequest() const { return myStartVKHWithSaveRequest; }
    QAction *startVKHAndDiscardChanges() const { return myStartVKHAndDiscardChanges; }
    QAction *startVKHAndSaveAsNewFile() const { return myStartVKHAndSaveAsNewFile; }

    // Sorting: one exclusive group, file name checked at start.
    QAction *sortByFileName() const { return mySortByFileName; }
    QAction *sortByDecreasingFileName() const { return mySortByDecreasingFileName; }
    QAction *sortByDateTimeOriginal() const { return mySortByDateTimeOriginal; }
    QAction *sortByDecreasingDateTimeOriginal() const { return mySortByDecreasingDateTimeOriginal; }
    QAction *sortByStarRating() const { return mySortByStarRating; }
    QAction *sortByDecreasingStarRating() const { return mySortByDecreasingStarRating; }

    /// The registered actions in registration order.
    QList<QAction *> allActions() const { return myActions; }
    /// The registered editing actions in registration order.
    QList<QAction *> editImageActions() const;
    /// False when the action lacks the property.
    static bool actionIsEditingAction(QAction *theAction);
    /// The tool bar's actions: eight in image-CD mode (no marking, no ordering), else ten.
    QList<QAction *> toolbarActions() const;

    /// Disables every registered action that is no editing action and was enabled.
    /// Entering again before leaving changes nothing.
    void enterEditImageMode();
    /// Enables again exactly the actions that enterEditImageMode() disabled.
    void leaveEditImageMode();

    /// The tool tip title of startVKH for the host program's file name: the name without any
    /// ".exe" (case-sensitive), then the fixed text, which begins with a blank.
    static QString startVKHTitle(const QString &theHostFileName);

    // ---- Wiring (VDActionRegistry_wiring.cpp) ----------------------------------------
    // Each connect operation is called once. Buttons and signals of a partner trigger the
    // matching action; the actions' triggered(bool) reach the slots that do the work.

    /// The controller's commands and its editing interface's effects.
    void connectWithPhotoToolAdministration(VDPhotoToolAdministration &theAdministration);
    /// The main list's saves and navigation, the window's views, host returns and
    /// selections, ratings, sorting; Escape re-emits leaveFullscreen and stopSlideShow.
    void connectWithGraphicsView(VDMainWindow &theWindow);
    /// The four navigation actions to theList.
    void connectWithPhotoList(VDPhotoList &theList);
    void connectWithGridView(VDGridView &theView);
    void connectWithMetaDataSearchWidget(VDMetaDataSearchWidget &theWidget);
    void connectWithEffectsWidget(RVEffectsWidget &theWidget);
    /// Its save asks first (saveImage); the editing docks save without asking.
    void connectWithMetaDataWidget(VDMetaDataWidget &theWidget);
    void connectWithSingleImageView(RVSingleImageView &theView);
    void connectWithRedEyeWidget(RVRedEyeWidget &theWidget);
    void connectWithRotateFlipScaleWidget(RVRotateFlipScaleImageWidget &theWidget);
    void connectWithNavigationBar(VDNavBar &theBar);
    /// Every registered action on the window, so their keys work there, and the
    /// application-wide Space (next) and Backspace (previous) shortcuts.
    void addActionsToGraphicsView(VDMainWindow &theWindow);
    /// The tool bar's commands with the date correction and two separators.
    void addActionsToToolbar(VDToolbar *theToolbar);

    // ---- End of wiring ----------------------------------------------------------------

private:
    VDActionRegistry();
    ~VDActionRegistry() override;

    /// The dock registry, which must exist already: otherwise no dock would start visible.
    static RVDockWidgetRegistry *dockWidgetRegistry();

    void createActions();
    void createFileActions();
    void createEditorActions();
    void createNavigationActions();
    void createViewModeActions();
    void createDockWidgetActions();
    void createOrderActions();
    void createStarRatingActions();
    void createQueryActions();
    void createSortActions();
    void createShortcuts();
    void createTooltips();

    /// A new action of this registry; theIconId may be empty.
    QAction *newAction(const QString &theIconId, const QString &theText);
    /// Appends theAction to the registration list, marked as editing action when asked.
    QAction *registerAction(QAction *theAction, bool theIsEditingAction = false);
    /// Gives a dock's visibility action its icon (unless empty) and text and adopts it.
    QAction *adoptDockAction(QAction *theAction, const QString &theIconId, const QString &theText);

    QAction *myImportDirectory = nullptr;
    QAction *myImportImages = nullptr;
    QAction *mySaveImageAs = nullptr;
    QAction *mySaveImage = nullptr;
    QAction *mySaveImageWithoutRequest = nullptr;
    QAction *myExportToDirectory = nullptr;
    QAction *myCopyToUserDirectory = nullptr;
    QAction *myToggleConfigureProgram = nullptr;
    QAction *myQuit = nullptr;
    QAction *myDiscardChanges = nullptr;
    QAction *myDeletePhoto = nullptr;
    QAction *myRemovePhoto = nullptr;
    QAction *myUndo = nullptr;
    QAction *myRedo = nullptr;

    // The red-eye dock's correction modes: whole photo, region, point. No getters.
    QAction *myRedEyeModeNoSelection = nullptr;
    QAction *myRedEyeModeRectangleSelection = nullptr;
    QAction *myRedEyeModePointSelection = nullptr;

    QAction *myNextImage = nullptr;
    QAction *myPreviousImage = nullptr;
    QAction *myLastImage = nullptr;
    QAction *myFirstImage = nullptr;
    QAction *myToggleSlideShow = nullptr;
    QAction *myStopSlideShow = nullptr;
    QAction *myPauseSlideShow = nullptr;
    QAction *myPlaySlideShow = nullptr;
    QAction *myFillWindowViewMode = nullptr;
    QAction *myFitInWindowViewMode = nullptr;
    QAction *myOriginalSizeViewMode = nullptr;
    QAction *myGridViewMode = nullptr;
    QAction *myToggleGridViewMode = nullptr;
    QAction *myToggleFullscreen = nullptr;
    QAction *myLeaveFullscreen = nullptr;
    QAction *myZoomIn = nullptr;
    QAction *myZoomOut = nullptr;

    QAction *myOpenEffectWidget = nullptr;
    QAction *myToggleMetaDataWidget = nullptr;
    QAction *myToggleDirViewWidget = nullptr;
    QAction *myToggleRotateFlipScaleWidget = nullptr;
    QAction *myToggleRotateFlipScaleWidgetShort = nullptr;
    QAction *myToggleMetaDataSearchWidget = nullptr;
    QAction *myToggleRedEyeWidget = nullptr;
    QAction *myToggleKeywordsWidget = nullptr;

    QAction *myToggleListView = nullptr;
    // The metadata filter dock's apply and reset. No getters.
    QAction *myApplyQuery = nullptr;
    QAction *myResetQuery = nullptr;

    /// Index = number of stars.
    QVector<QAction *> myRatings;

    QAction *myOrderImage = nullptr;
    QAction *myMarkForOrder = nullptr;
    QAction *myApplyImageChanges = nullptr;
    QAction *myDiscardOrderedImages = nullptr;
    QAction *myStartVKH = nullptr;
    QAction *myStartVKHWithSaveRequest = nullptr;
    QAction *myStartVKHAndDiscardChanges = nullptr;
    QAction *myStartVKHAndSaveAsNewFile = nullptr;
    // Escape: leaves full screen or the edit-image mode. No getter.
    QAction *myEscapePressed = nullptr;
    QAction *myShowAboutScreen = nullptr;
    QAction *mySynchronizeDates = nullptr;

    QActionGroup mySortGroup;
    QActionGroup myViewModeGroup;

    QAction *mySortByFileName = nullptr;
    QAction *mySortByDecreasingFileName = nullptr;
    QAction *mySortByDateTimeOriginal = nullptr;
    QAction *mySortByDecreasingDateTimeOriginal = nullptr;
    QAction *mySortByStarRating = nullptr;
    QAction *mySortByDecreasingStarRating = nullptr;

    QList<QAction *> myActions;

    /// What enterEditImageMode() disabled; leaveEditImageMode() enables these again.
    QList<QAction *> myDisabledForEditImageMode;
    bool myInEditImageMode = false;
};
