#include "imageprocessinggui/docks/RVEffectsWidget.h"
#include "imageprocessinggui/docks/RVRedEyeWidget.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "imageprocessinggui/views/RVSingleImageView.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"
#include "viewercomponent/editor/RVMTImageEditor.h"
#include "viewercomponent/window/RVMTMainWindow.h"
#include "viewercomponent/window/RVMTMenuBar.h"
#include "viewercomponent/window/RVMTNavBar.h"

#include <QAction>

namespace {

template <class Target, class Slot>
void onTrigger(QAction *theAction, Target *theTarget, Slot theSlot)
{
    QObject::connect(theAction, &QAction::triggered, theTarget, theSlot);
}

// Unique: a second editor window (or a test's) must not make a dock request trigger twice.
template <class Source, class Signal>
void triggerOn(Source *theSource, Signal theSignal, QAction *theAction)
{
    QObject::connect(theSource, theSignal, theAction, &QAction::trigger, Qt::UniqueConnection);
}

} // namespace

void RVMTActionRegistry::addActionsToGraphicsView(RVMTMainWindow &theWindow) const
{
    theWindow.addActions({myDiscardChanges,
                          myRotate90DegreeClockwise,
                          myRotate90DegreeCounterClockwise,
                          myRotate180Degree,
                          myFlipHorizontal,
                          myFlipVertical,
                          myScale,
                          myAdjustContrast,
                          myAdjustHSB,
                          myRemoveRedEye,
                          myRemoveRedEyeInRegion,
                          myRemoveRedEyeAroundPoint,
                          myCutImageRegion,
                          myOilPainting,
                          myEmboss,
                          myCharcoal,
                          myGrayscale,
                          myImplode,
                          myMotionBlur,
                          myShade,
                          mySwirl,
                          myWave,
                          mySketch,
                          mySepia,
                          myExplosion,
                          myArc,
                          myPosterize,
                          myBWImage,
                          myIllusion,
                          myRipple,
                          myThreeDGrid,
                          mySoftLense,
                          mySplash,
                          myMosaic,
                          myCollage,
                          myBlur,
                          myCreateBackgroundImage,
                          myCreateWeakContur,
                          myCreateStrongContur,
                          myDropShadow,
                          myFitInWindowViewMode,
                          myOriginalSizeViewMode,
                          myZoomIn,
                          myZoomOut,
                          myEscape});
}

void RVMTActionRegistry::createViewModeMenu(RVMTMenuBar *theMenuBar) const
{
    theMenuBar->addActionToViewModeMenu(myFitInWindowViewMode);
    theMenuBar->addActionToViewModeMenu(myOriginalSizeViewMode);
    theMenuBar->addSeparatorToViewModeMenu();
    theMenuBar->addActionToViewModeMenu(myZoomIn);
    theMenuBar->addActionToViewModeMenu(myZoomOut);
}

void RVMTActionRegistry::addActionsToMenu(RVMTMenuBar *theMenuBar) const
{
    createViewModeMenu(theMenuBar);
}

void RVMTActionRegistry::connectWithImageEditor(RVMTImageEditor &theEditor) const
{
    RVMTImageEditor *e = &theEditor;
    onTrigger(myRotate90DegreeClockwise, e, &RVMTImageEditor::rotateCurrentImage90DegreesClockwise);
    onTrigger(myRotate90DegreeCounterClockwise, e, &RVMTImageEditor::rotateCurrentImage90DegreesCounterClockwise);
    onTrigger(myRotate180Degree, e, &RVMTImageEditor::rotateCurrentImage180Degrees);
    onTrigger(myFlipHorizontal, e, &RVMTImageEditor::flipImageHorizontal);
    onTrigger(myFlipVertical, e, &RVMTImageEditor::flipImageVertical);
    onTrigger(myScale, e, &RVMTImageEditor::scaleImage);
    onTrigger(myOilPainting, e, &RVMTImageEditor::oilPainting);
    onTrigger(myEmboss, e, &RVMTImageEditor::emboss);
    onTrigger(myCharcoal, e, &RVMTImageEditor::charcoal);
    onTrigger(myGrayscale, e, &RVMTImageEditor::grayscale);
    onTrigger(myImplode, e, &RVMTImageEditor::implode);
    onTrigger(myMotionBlur, e, &RVMTImageEditor::motionBlur);
    onTrigger(myShade, e, &RVMTImageEditor::shade);
    onTrigger(mySwirl, e, &RVMTImageEditor::swirl);
    onTrigger(myWave, e, &RVMTImageEditor::wave);
    onTrigger(mySepia, e, &RVMTImageEditor::sepia);
    onTrigger(myExplosion, e, &RVMTImageEditor::explode);
    onTrigger(myArc, e, &RVMTImageEditor::createArc);
    onTrigger(myPosterize, e, &RVMTImageEditor::posterize);
    onTrigger(myBWImage, e, &RVMTImageEditor::blackWhite);
    onTrigger(myIllusion, e, &RVMTImageEditor::illusion);
    onTrigger(myRipple, e, &RVMTImageEditor::ripple);
    onTrigger(myThreeDGrid, e, &RVMTImageEditor::threeDGrid);
    onTrigger(mySoftLense, e, &RVMTImageEditor::softLense);
    onTrigger(mySplash, e, &RVMTImageEditor::splash);
    onTrigger(myMosaic, e, &RVMTImageEditor::mosaic);
    onTrigger(myCollage, e, &RVMTImageEditor::collage);
    onTrigger(myRemoveRedEye, e, &RVMTImageEditor::removeRedEye);
    onTrigger(myAdjustContrast, e, &RVMTImageEditor::adjustContrast);
    onTrigger(myAdjustHSB, e, &RVMTImageEditor::adjustHSB);
    onTrigger(myBlur, e, &RVMTImageEditor::blur);
    onTrigger(myCreateBackgroundImage, e, &RVMTImageEditor::createBackgroundImage);
    onTrigger(myCreateWeakContur, e, &RVMTImageEditor::createWeakContur);
    onTrigger(myCreateStrongContur, e, &RVMTImageEditor::createStrongContur);
    onTrigger(myDropShadow, e, &RVMTImageEditor::dropShadow);
}

void RVMTActionRegistry::connectWithGraphicsView(RVMTMainWindow &theWindow) const
{
    RVMTMainWindow *w = &theWindow;
    onTrigger(myDiscardChanges, w, &RVMTMainWindow::discardChanges);
    onTrigger(myOriginalSizeViewMode, w, &RVMTMainWindow::viewModeOriginalSizeView);
    onTrigger(myFitInWindowViewMode, w, &RVMTMainWindow::viewModeFitInWindow);
    onTrigger(myZoomIn, w, &RVMTMainWindow::zoomIn);
    onTrigger(myZoomOut, w, &RVMTMainWindow::zoomOut);
    onTrigger(myRemoveRedEyeInRegion, w, &RVMTMainWindow::removeRedEyesInRegion);
    onTrigger(myRemoveRedEyeAroundPoint, w, qOverload<>(&RVMTMainWindow::removeRedEyesAroundPoint));
    onTrigger(myCutImageRegion, w, qOverload<>(&RVMTMainWindow::cut));
}

void RVMTActionRegistry::connectWithSingleImageView(RVSingleImageView &theView) const
{
    onTrigger(myRedEyeModeImage, &theView, &RVSingleImageView::setRedEyeModeNoSelection);
    onTrigger(myRedEyeModeRegion, &theView, &RVSingleImageView::setRedEyeModeRectangleSelection);
    onTrigger(myRedEyeModePoint, &theView, &RVSingleImageView::setRedEyeModePointSelection);
}

void RVMTActionRegistry::connectWithRedEyeWidget(RVRedEyeWidget &theDock) const
{
    RVRedEyeWidget *d = &theDock;
    triggerOn(d, &RVRedEyeWidget::automaticCorrection, myRemoveRedEye);
    triggerOn(d, &RVRedEyeWidget::regionCorrection, myRemoveRedEyeInRegion);
    triggerOn(d, &RVRedEyeWidget::pointCorrection, myRemoveRedEyeAroundPoint);
    triggerOn(d, &RVRedEyeWidget::discardChanges, myDiscardChanges);
    triggerOn(d, &RVRedEyeWidget::redEyeImageCorrectionMode, myRedEyeModeImage);
    triggerOn(d, &RVRedEyeWidget::redEyeRectangleCorrectionMode, myRedEyeModeRegion);
    triggerOn(d, &RVRedEyeWidget::redEyePointCorrectionMode, myRedEyeModePoint);
}

void RVMTActionRegistry::connectWithRotateFlipScaleWidget(RVRotateFlipScaleImageWidget &theDock) const
{
    RVRotateFlipScaleImageWidget *d = &theDock;
    triggerOn(d, &RVRotateFlipScaleImageWidget::rotate90DegreeCW, myRotate90DegreeClockwise);
    triggerOn(d, &RVRotateFlipScaleImageWidget::rotate90DegreeCCW, myRotate90DegreeCounterClockwise);
    triggerOn(d, &RVRotateFlipScaleImageWidget::rotate180Degree, myRotate180Degree);
    triggerOn(d, &RVRotateFlipScaleImageWidget::flipVertical, myFlipVertical);
    triggerOn(d, &RVRotateFlipScaleImageWidget::flipHorizontal, myFlipHorizontal);
    triggerOn(d, &RVRotateFlipScaleImageWidget::scale, myScale);
    triggerOn(d, &RVRotateFlipScaleImageWidget::discardChanges, myDiscardChanges);
    triggerOn(d, &RVRotateFlipScaleImageWidget::cut, myCutImageRegion);
}

void RVMTActionRegistry::connectWithNavigationBar(RVMTNavBar &theNavBar) const
{
    triggerOn(&theNavBar, &RVMTNavBar::rotateCW, myRotate90DegreeClockwise);
    triggerOn(&theNavBar, &RVMTNavBar::rotateCCW, myRotate90DegreeCounterClockwise);
}

void RVMTActionRegistry::connectWithEffectsWidget(RVEffectsWidget &theDock) const
{
    triggerOn(&theDock, &RVEffectsWidget::discardChanges, myDiscardChanges);
    theDock.setGrayscaleAction(myGrayscale);
    theDock.setOilpaintAction(myOilPainting);
    theDock.setEmbossAction(myEmboss);
    theDock.setCharcoalAction(myCharcoal);
    theDock.setImplodeAction(myImplode);
    theDock.setMotionBlurAction(myMotionBlur);
    theDock.setShadeAction(myShade);
    theDock.setSwirlAction(mySwirl);
    theDock.setWaveAction(myWave);
    theDock.setSketchAction(mySketch);
    theDock.setSepiaAction(mySepia);
    theDock.setExplosionAction(myExplosion);
    theDock.setArcAction(myArc);
    theDock.setPosterizeAction(myPosterize);
    theDock.setBWImageAction(myBWImage);
    theDock.setBlurAction(myBlur);
    theDock.setWeakConturAction(myCreateWeakContur);
    theDock.setStrongConturAction(myCreateStrongContur);
    theDock.setCreateBackgroundImageAction(myCreateBackgroundImage);
    theDock.setIllusionAction(myIllusion);
    theDock.setRippleAction(myRipple);
    theDock.setThreeDGridAction(myThreeDGrid);
    theDock.setRadialBlurAction(mySoftLense);
    theDock.setSprayAction(mySplash);
    theDock.setTilesAction(myMosaic);
    theDock.setCollageAction(myCollage);
    theDock.setContrastAction(myAdjustContrast);
    theDock.setTintAction(myAdjustHSB);
    theDock.setDropShadowAction(myDropShadow);
}
