#pragma once

#include "rvmarentadll_export.h"

#include <QActionGroup>
#include <QList>
#include <QObject>

class QAction;
class QMenu;
class QToolBar;
class RVEffectsWidget;
class RVMTImageEditor;
class RVMTMainWindow;
class RVMTMenuBar;
class RVMTNavBar;
class RVRedEyeWidget;
class RVRotateFlipScaleImageWidget;
class RVSingleImageView;

/*
 * Every editing command of the single-image editor as one QAction per process, shared with
 * the viewer: a shortcut, tool tip or check mark set here is the same in both. The effect
 * commands are the action factory's; the registry makes the others, gives shortcuts
 * (application-wide) and tool tips and hands out lists and fresh menus.
 *
 * Effect names are translated lookup keys, so the first instance() comes from the GUI
 * thread after the translators are installed. The instance is never deleted.
 */
class RVMARENTADLL_EXPORT RVMTActionRegistry : public QObject
{
    Q_OBJECT

public:
    static RVMTActionRegistry *instance();

    QAction *discardChanges() const { return myDiscardChanges; }
    QAction *rotate90DegreeClockwise() const { return myRotate90DegreeClockwise; }
    QAction *rotate90DegreeCounterClockwise() const { return myRotate90DegreeCounterClockwise; }
    QAction *rotate180Degree() const { return myRotate180Degree; }
    QAction *flipHorizontal() const { return myFlipHorizontal; }
    QAction *flipVertical() const { return myFlipVertical; }
    QAction *scale() const { return myScale; }
    QAction *cutImageRegion() const { return myCutImageRegion; }
    QAction *oilPainting() const { return myOilPainting; }
    QAction *emboss() const { return myEmboss; }
    QAction *charcoal() const { return myCharcoal; }
    QAction *grayscale() const { return myGrayscale; }
    QAction *implode() const { return myImplode; }
    QAction *motionBlur() const { return myMotionBlur; }
    QAction *shade() const { return myShade; }
    QAction *swirl() const { return mySwirl; }
    QAction *wave() const { return myWave; }
    QAction *sketch() const { return mySketch; }
    QAction *sepia() const { return mySepia; }
    QAction *explosion() const { return myExplosion; }
    QAction *arc() const { return myArc; }
    QAction *posterize() const { return myPosterize; }
    QAction *BWImage() const { return myBWImage; }
    QAction *illusion() const { return myIllusion; }
    QAction *ripple() const { return myRipple; }
    QAction *threeDGrid() const { return myThreeDGrid; }
    QAction *softLense() const { return mySoftLense; }
    QAction *splash() const { return mySplash; }
    QAction *mosaic() const { return myMosaic; }
    QAction *collage() const { return myCollage; }
    QAction *removeRedEye() const { return myRemoveRedEye; }
    QAction *removeRedEyeInRegion() const { return myRemoveRedEyeInRegion; }
    QAction *removeRedEyeAroundPoint() const { return myRemoveRedEyeAroundPoint; }
    QAction *adjustContrast() const { return myAdjustContrast; }
    QAction *adjustHSB() const { return myAdjustHSB; }
    QAction *blur() const { return myBlur; }
    QAction *createBackgroundImage() const { return myCreateBackgroundImage; }
    QAction *createWeakContur() const { return myCreateWeakContur; }
    QAction *createStrongContur() const { return myCreateStrongContur; }
    QAction *dropShadow() const { return myDropShadow; }
    QAction *fitInWindowViewMode() const { return myFitInWindowViewMode; }
    QAction *originalSizeViewMode() const { return myOriginalSizeViewMode; }
    QAction *zoomIn() const { return myZoomIn; }
    QAction *zoomOut() const { return myZoomOut; }
    QAction *openEffectWidget() const { return myOpenEffectWidget; }
    QAction *toggleRotateFlipScaleWidget() const { return myToggleRotateFlipScaleWidget; }
    /// "Zuschneiden...": triggers the long toggle and follows its check mark; not listed.
    QAction *toggleRotateFlipScaleWidgetShortDescription() const { return myToggleRotateFlipScaleWidgetShort; }
    QAction *toggleRedEyeWidget() const { return myToggleRedEyeWidget; }
    /// Always null: the window's apply button is no shared command.
    QAction *applyImageChanges() const { return myApplyImageChanges; }
    QAction *escape() const { return myEscape; }

    /// The 51 listed actions in list order.
    QList<QAction *> allActions() const;
    QList<QAction *> toolbarActions() const;
    /// The listed actions that carry "IsEditingAction" (all of them).
    QList<QAction *> editImageActions() const;
    static bool actionIsEditingAction(QAction *theAction);

    /// Fresh parentless menus on every call; the caller owns them.
    QMenu *createEditImageMenu() const;
    QMenu *createEffectsMenu() const;
    void addActionsToToolbar(QToolBar *theToolBar) const;

    // The editor window's wiring, called once while it builds itself; the viewer uses none.
    // Nothing is connected to escape().
    void addActionsToGraphicsView(RVMTMainWindow &theWindow) const;
    void createViewModeMenu(RVMTMenuBar *theMenuBar) const;
    void addActionsToMenu(RVMTMenuBar *theMenuBar) const;
    void connectWithImageEditor(RVMTImageEditor &theEditor) const;
    void connectWithGraphicsView(RVMTMainWindow &theWindow) const;
    void connectWithSingleImageView(RVSingleImageView &theView) const;
    void connectWithRedEyeWidget(RVRedEyeWidget &theDock) const;
    void connectWithRotateFlipScaleWidget(RVRotateFlipScaleImageWidget &theDock) const;
    void connectWithNavigationBar(RVMTNavBar &theNavBar) const;
    void connectWithEffectsWidget(RVEffectsWidget &theDock) const;

private:
    RVMTActionRegistry();
    ~RVMTActionRegistry() override;

    void createActions();
    void createShortcuts();
    void createTooltips();
    QAction *ownAction(const QString &theIconId, const QString &theText);
    QAction *factoryAction(const QString &theEffectName);

    QAction *myDiscardChanges = nullptr;
    QAction *myRotate90DegreeClockwise = nullptr;
    QAction *myRotate90DegreeCounterClockwise = nullptr;
    QAction *myRotate180Degree = nullptr;
    QAction *myFlipHorizontal = nullptr;
    QAction *myFlipVertical = nullptr;
    QAction *myScale = nullptr;
    QAction *myCutImageRegion = nullptr;
    QAction *myOilPainting = nullptr;
    QAction *myEmboss = nullptr;
    QAction *myCharcoal = nullptr;
    QAction *myGrayscale = nullptr;
    QAction *myImplode = nullptr;
    QAction *myMotionBlur = nullptr;
    QAction *myShade = nullptr;
    QAction *mySwirl = nullptr;
    QAction *myWave = nullptr;
    QAction *mySketch = nullptr;
    QAction *mySepia = nullptr;
    QAction *myExplosion = nullptr;
    QAction *myArc = nullptr;
    QAction *myPosterize = nullptr;
    QAction *myBWImage = nullptr;
    QAction *myIllusion = nullptr;
    QAction *myRipple = nullptr;
    QAction *myThreeDGrid = nullptr;
    QAction *mySoftLense = nullptr;
    QAction *mySplash = nullptr;
    QAction *myMosaic = nullptr;
    QAction *myCollage = nullptr;
    QAction *myRemoveRedEye = nullptr;
    QAction *myRemoveRedEyeInRegion = nullptr;
    QAction *myRemoveRedEyeAroundPoint = nullptr;
    QAction *myRedEyeModeImage = nullptr;
    QAction *myRedEyeModeRegion = nullptr;
    QAction *myRedEyeModePoint = nullptr;
    QAction *myAdjustContrast = nullptr;
    QAction *myAdjustHSB = nullptr;
    QAction *myBlur = nullptr;
    QAction *myCreateBackgroundImage = nullptr;
    QAction *myCreateWeakContur = nullptr;
    QAction *myCreateStrongContur = nullptr;
    QAction *myDropShadow = nullptr;
    QAction *myFitInWindowViewMode = nullptr;
    QAction *myOriginalSizeViewMode = nullptr;
    QAction *myZoomIn = nullptr;
    QAction *myZoomOut = nullptr;
    QAction *myOpenEffectWidget = nullptr;
    QAction *myToggleRotateFlipScaleWidget = nullptr;
    QAction *myToggleRotateFlipScaleWidgetShort = nullptr;
    QAction *myToggleRedEyeWidget = nullptr;
    QAction *myApplyImageChanges = nullptr;
    QAction *myEscape = nullptr;

    QList<QAction *> myActions;
    QActionGroup myViewModeGroup;
};
