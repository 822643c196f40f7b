/*
 * Connects the shared actions with the parts of an editor window. Most requests run in two hops: a
 * signal of a dock or the navigation bar triggers an action, and the action's triggered signal
 * calls a slot of the image editor, the main window or the single image view. Menu entries and
 * shortcuts enter at the action and so reach the same slots. A dock request takes effect only when
 * both hops are wired, but the hops may be wired in either order.
 */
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

// The target is also the context object, so the connection, even one to a lambda, ends when the
// target is destroyed. These connections are not unique: wiring the same target twice would run
// its slot twice per trigger.
template <class Target, class Slot>
void onTrigger(QAction *theAction, Target *theTarget, Slot theSlot)
{
    QObject::connect(theAction, &QAction::triggered, theTarget, theSlot);
}

// Unique: a second editor window (or a test's) must not make a dock request trigger twice.
template <class Source, class Signal>
void triggerOn(Source *theSource, Signal theSignal, QAction *theAction)
{
    // A unique connection needs a slot that Qt can compare, here the member pointer
    // &QAction::trigger; a lambda would not do.
    QObject::connect(theSource, theSignal, theAction, &QAction::trigger, Qt::UniqueConnection);
}

} // namespace

void RVMTActionRegistry::addActionsToGraphicsView(RVMTMainWindow &theWindow) const
{
    // Every listed action but the red-eye modes and the dock toggles, in list order.
    const QList<QAction *> notOnTheView = {
        myRedEyeModeImage,   myRedEyeModeRegion, myRedEyeModePoint, myOpenEffectWidget, myToggleRotateFlipScaleWidget,
        myToggleRedEyeWidget};
    QList<QAction *> onTheView;
    // The short crop toggle is not in myActions, so it does not reach the window either.
    for (QAction *action : myActions) {
        if (!notOnTheView.contains(action))
            onTheView.append(action);
    }
    theWindow.addActions(onTheView);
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
    // The view-mode menu is the only one filled here; the edit and effects menus have builders of
    // their own.
    createViewModeMenu(theMenuBar);
}

void RVMTActionRegistry::connectWithImageEditor(RVMTImageEditor &theEditor) const
{
    RVMTImageEditor *e = &theEditor;
    onTrigger(myRotate90DegreeClockwise, e, &RVMTImageEditor::rotateCurrentImage90DegreesClockwise);
    onTrigger(myRotate90DegreeCounterClockwise, e, &RVMTImageEditor::rotateCurrentImage90DegreesCounterClockwise);
    onTrigger(myRotate180Degree, e, &RVMTImageEditor::rotateCurrentImage180Degrees);
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        // A component command has to be an editing command as well, because effectAction() is null
        // for other entries and a connection from null is refused by Qt with a warning.
        if (!entry.has(RVEffectCatalogue::ComponentCommand))
            continue;
        // A null command selects the generic path, where the editor gets the effect's id instead
        // of a call to a dedicated method.
        if (const RVMTImageEditor::Command command = RVMTImageEditor::commandFor(entry.id)) {
            onTrigger(effectAction(entry.id), e, command);
        } else {
            // The lambda captures this copy of the id, so the connection does not depend on the
            // catalogue entry after the loop.
            const RVEffectCatalogue::Effect effect = entry.id;
            onTrigger(effectAction(effect), e, [e, effect] { e->applyCatalogueEffect(effect); });
        }
    }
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
    // qOverload<>() picks the overload without parameters, since the bare name would be ambiguous;
    // the checked flag of triggered is dropped.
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
    triggerOn(d, &RVRedEyeWidget::automaticCorrection, removeRedEye());
    triggerOn(d, &RVRedEyeWidget::regionCorrection, myRemoveRedEyeInRegion);
    // Traced through both hops: pointCorrection triggers myRemoveRedEyeAroundPoint, which
    // connectWithGraphicsView() ties to the window's removeRedEyesAroundPoint().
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
    triggerOn(d, &RVRotateFlipScaleImageWidget::flipVertical, flipVertical());
    triggerOn(d, &RVRotateFlipScaleImageWidget::flipHorizontal, flipHorizontal());
    triggerOn(d, &RVRotateFlipScaleImageWidget::scale, scale());
    triggerOn(d, &RVRotateFlipScaleImageWidget::discardChanges, myDiscardChanges);
    // The crop ends in the main window, not in the image editor: myCutImageRegion is tied to the
    // window's cut() in connectWithGraphicsView().
    triggerOn(d, &RVRotateFlipScaleImageWidget::cut, myCutImageRegion);
}

void RVMTActionRegistry::connectWithNavigationBar(RVMTNavBar &theNavBar) const
{
    // These are the same actions the rotate dock triggers, so the bar, the dock and the R and L
    // keys end in the same editor slots.
    triggerOn(&theNavBar, &RVMTNavBar::rotateCW, myRotate90DegreeClockwise);
    triggerOn(&theNavBar, &RVMTNavBar::rotateCCW, myRotate90DegreeCounterClockwise);
}

void RVMTActionRegistry::connectWithEffectsWidget(RVEffectsWidget &theDock) const
{
    triggerOn(&theDock, &RVEffectsWidget::discardChanges, myDiscardChanges);
    theDock.setCreateBackgroundImageAction(myCreateBackgroundImage);
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        // This dock receives the actions themselves, not trigger connections. Entries that are no
        // editing commands have no action and are left out.
        if (QAction *action = effectAction(entry.id))
            theDock.setEffectAction(entry.id, action);
    }
}
