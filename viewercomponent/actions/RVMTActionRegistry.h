#pragma once

#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "rvmarentadll_export.h"

#include <QActionGroup>
#include <QList>
#include <QMap>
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
 * commands are the action factory's, one per editing command of the effect catalogue, in
 * its order; the registry makes the others, gives shortcuts (application-wide) and tool
 * tips and hands out lists and fresh menus.
 *
 * Effect names are translated lookup keys, so the first instance() comes from the GUI
 * thread after the translators are installed. The instance is never deleted.
 */
class RVMARENTADLL_EXPORT RVMTActionRegistry : public QObject
{
    Q_OBJECT

public:
    static RVMTActionRegistry *instance();

    /// The action of every editing command of the catalogue; null for the others.
    QAction *effectAction(RVEffectCatalogue::Effect theEffect) const { return myEffectActions.value(theEffect); }

    QAction *discardChanges() const { return myDiscardChanges; }
    QAction *rotate90DegreeClockwise() const { return myRotate90DegreeClockwise; }
    QAction *rotate90DegreeCounterClockwise() const { return myRotate90DegreeCounterClockwise; }
    QAction *rotate180Degree() const { return myRotate180Degree; }
    QAction *flipHorizontal() const { return effectAction(RVEffectCatalogue::FlipHorizontal); }
    QAction *flipVertical() const { return effectAction(RVEffectCatalogue::FlipVertical); }
    QAction *scale() const { return effectAction(RVEffectCatalogue::Scale); }
    QAction *cutImageRegion() const { return myCutImageRegion; }
    QAction *oilPainting() const { return effectAction(RVEffectCatalogue::OilPainting); }
    QAction *emboss() const { return effectAction(RVEffectCatalogue::Emboss); }
    QAction *charcoal() const { return effectAction(RVEffectCatalogue::Charcoal); }
    QAction *grayscale() const { return effectAction(RVEffectCatalogue::Grayscale); }
    QAction *implode() const { return effectAction(RVEffectCatalogue::Implode); }
    QAction *motionBlur() const { return effectAction(RVEffectCatalogue::MotionBlur); }
    QAction *shade() const { return effectAction(RVEffectCatalogue::Shade); }
    QAction *swirl() const { return effectAction(RVEffectCatalogue::Swirl); }
    QAction *wave() const { return effectAction(RVEffectCatalogue::Wave); }
    QAction *sketch() const { return effectAction(RVEffectCatalogue::Sketch); }
    QAction *sepia() const { return effectAction(RVEffectCatalogue::Sepia); }
    QAction *explosion() const { return effectAction(RVEffectCatalogue::Explode); }
    QAction *arc() const { return effectAction(RVEffectCatalogue::Arc); }
    QAction *posterize() const { return effectAction(RVEffectCatalogue::Posterize); }
    QAction *BWImage() const { return effectAction(RVEffectCatalogue::BlackWhite); }
    QAction *illusion() const { return effectAction(RVEffectCatalogue::Illusion); }
    QAction *ripple() const { return effectAction(RVEffectCatalogue::Ripple); }
    QAction *threeDGrid() const { return effectAction(RVEffectCatalogue::ThreeDGrid); }
    QAction *softLense() const { return effectAction(RVEffectCatalogue::SoftLense); }
    QAction *splash() const { return effectAction(RVEffectCatalogue::Splash); }
    QAction *mosaic() const { return effectAction(RVEffectCatalogue::Mosaic); }
    QAction *collage() const { return effectAction(RVEffectCatalogue::FotoCollage); }
    QAction *removeRedEye() const { return effectAction(RVEffectCatalogue::RedEyeRemoval); }
    QAction *removeRedEyeInRegion() const { return myRemoveRedEyeInRegion; }
    QAction *removeRedEyeAroundPoint() const { return myRemoveRedEyeAroundPoint; }
    QAction *adjustContrast() const { return effectAction(RVEffectCatalogue::AdjustContrast); }
    QAction *adjustHSB() const { return effectAction(RVEffectCatalogue::Tint); }
    QAction *blur() const { return effectAction(RVEffectCatalogue::BackgroundImage); }
    QAction *createBackgroundImage() const { return myCreateBackgroundImage; }
    QAction *createWeakContur() const { return effectAction(RVEffectCatalogue::WeakContur); }
    QAction *createStrongContur() const { return effectAction(RVEffectCatalogue::StrongContur); }
    QAction *dropShadow() const { return effectAction(RVEffectCatalogue::DropShadow); }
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
    /// The own red-eye commands and the crop, which follow the red-eye removal in the list.
    void createRedEyeAndCutActions();
    void createShortcuts();
    void createTooltips();
    QAction *ownAction(const QString &theIconId, const QString &theText);
    QAction *factoryAction(RVEffectCatalogue::Effect theEffect);

    QAction *myDiscardChanges = nullptr;
    QAction *myRotate90DegreeClockwise = nullptr;
    QAction *myRotate90DegreeCounterClockwise = nullptr;
    QAction *myRotate180Degree = nullptr;
    QAction *myCutImageRegion = nullptr;
    QAction *myRemoveRedEyeInRegion = nullptr;
    QAction *myRemoveRedEyeAroundPoint = nullptr;
    QAction *myRedEyeModeImage = nullptr;
    QAction *myRedEyeModeRegion = nullptr;
    QAction *myRedEyeModePoint = nullptr;
    QAction *myCreateBackgroundImage = nullptr;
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

    QMap<RVEffectCatalogue::Effect, QAction *> myEffectActions;
    QList<QAction *> myActions;
    QActionGroup myViewModeGroup;
};
