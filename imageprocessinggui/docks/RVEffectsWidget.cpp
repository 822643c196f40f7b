/*
 * Binds the application's actions to the tool buttons of the effects dock. An action comes in
 * either through the setter named for one effect or through setEffectAction(), which looks the
 * button up by catalogue value; both ways end in setActionForButton(). Since they share the
 * buttons, the later call for a button decides its default action. The save row at the foot is a
 * child of the dock, which relays the row's signals as its own and passes on the calls to show or
 * hide its buttons.
 */
#include "imageprocessinggui/docks/RVEffectsWidget.h"

#include "imageprocessinggui/docks/RVEditingDock.h"
#include "ui_RVEffectsWidget.h"

#include <QAction>
#include <QIcon>

RVEffectsWidget::RVEffectsWidget(QWidget *theParent, Qt::WindowFlags theFlags)
    : QDockWidget(theParent, theFlags)
    , myUi(new Ui_EffectsDockWidget)
{
    myUi->setupUi(this);
    // The dock registry finds the dock by this name.
    setObjectName(QStringLiteral("RVEffectsDockWidget"));
    // Must follow setupUi(), which creates the layout the row goes into. The dock owns the row as
    // its Qt parent, so the plain pointer needs no delete.
    mySaveOptions = RVEditingDock::embedSaveRow(this, myUi->gridLayout_5);
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    setFloating(false);
    RVEditingDock::setCloseButtonToolTip(this, tr("Effekte schließen"));
    // Four full rows of three on the page "Kunst".
    myUi->toolButtonSketch->hide();
    myUi->labelSketch->hide();
    // Hiding does not unbind: setCollageAction(), setSketchAction() and effectButton() still work
    // on the hidden buttons.
    myUi->collageToolButton->hide();
    myUi->sketchLabel_7->hide();
}

RVEffectsWidget::~RVEffectsWidget() = default;

// As with the setters below, the action becomes the button's default action: a click triggers it,
// and the button follows its enabled and checked state. The button does not take ownership of the
// action.
void RVEffectsWidget::setGrayscaleAction(QAction *theAction)
{
    setActionForButton(myUi->grayscaleToolButton, theAction);
}

void RVEffectsWidget::setSepiaAction(QAction *theAction)
{
    setActionForButton(myUi->sepiaToolButton, theAction);
}

void RVEffectsWidget::setBWImageAction(QAction *theAction)
{
    setActionForButton(myUi->blackWhiteToolButton, theAction);
}

// This button also serves Catalogue::BackgroundImage in effectButton(), so setEffectAction() with
// that value replaces the action set here.
void RVEffectsWidget::setBlurAction(QAction *theAction)
{
    setActionForButton(myUi->blurToolButton, theAction);
}

void RVEffectsWidget::setMotionBlurAction(QAction *theAction)
{
    setActionForButton(myUi->motionBlurToolButton, theAction);
}

// This setter is the only way to bind this button, as effectButton() returns it for no catalogue
// value.
void RVEffectsWidget::setCreateBackgroundImageAction(QAction *theAction)
{
    setActionForButton(myUi->createBackgroundToolButton, theAction);
}

void RVEffectsWidget::setDropShadowAction(QAction *theAction)
{
    setActionForButton(myUi->dropShadowToolButton, theAction);
}

void RVEffectsWidget::setContrastAction(QAction *theAction)
{
    setActionForButton(myUi->contrastToolButton, theAction);
}

// The catalogue's Tint leads to the same button, whose form name is hsbToolButton.
void RVEffectsWidget::setTintAction(QAction *theAction)
{
    setActionForButton(myUi->hsbToolButton, theAction);
}

void RVEffectsWidget::setOilpaintAction(QAction *theAction)
{
    setActionForButton(myUi->oilpaintToolButton, theAction);
}

void RVEffectsWidget::setPosterizeAction(QAction *theAction)
{
    setActionForButton(myUi->posterizeToolButton, theAction);
}

void RVEffectsWidget::setCharcoalAction(QAction *theAction)
{
    setActionForButton(myUi->charcoalToolButton, theAction);
}

void RVEffectsWidget::setShadeAction(QAction *theAction)
{
    setActionForButton(myUi->shadeToolButton, theAction);
}

void RVEffectsWidget::setWeakConturAction(QAction *theAction)
{
    setActionForButton(myUi->weakConturToolButton, theAction);
}

void RVEffectsWidget::setStrongConturAction(QAction *theAction)
{
    setActionForButton(myUi->strongConturToolButton, theAction);
}

void RVEffectsWidget::setIllusionAction(QAction *theAction)
{
    setActionForButton(myUi->illusionToolButton, theAction);
}

void RVEffectsWidget::setRippleAction(QAction *theAction)
{
    setActionForButton(myUi->rippleToolButton, theAction);
}

void RVEffectsWidget::setThreeDGridAction(QAction *theAction)
{
    setActionForButton(myUi->threeDGridToolButton, theAction);
}

// Shares its button with Catalogue::SoftLense; the catalogue value and the button have different
// names.
void RVEffectsWidget::setRadialBlurAction(QAction *theAction)
{
    setActionForButton(myUi->radialBlurToolButton, theAction);
}

// Shares its button with Catalogue::Splash.
void RVEffectsWidget::setSprayAction(QAction *theAction)
{
    setActionForButton(myUi->sprayToolButton, theAction);
}

// Shares its button with Catalogue::Mosaic.
void RVEffectsWidget::setTilesAction(QAction *theAction)
{
    setActionForButton(myUi->tilesToolButton, theAction);
}

void RVEffectsWidget::setCollageAction(QAction *theAction)
{
    setActionForButton(myUi->collageToolButton, theAction);
}

// The constructor hides this button and its label, so the action is bound but cannot be clicked
// here.
void RVEffectsWidget::setSketchAction(QAction *theAction)
{
    setActionForButton(myUi->toolButtonSketch, theAction);
}

void RVEffectsWidget::setSwirlAction(QAction *theAction)
{
    setActionForButton(myUi->swirlToolButton, theAction);
}

void RVEffectsWidget::setArcAction(QAction *theAction)
{
    setActionForButton(myUi->arcToolButton, theAction);
}

void RVEffectsWidget::setImplodeAction(QAction *theAction)
{
    setActionForButton(myUi->implodeToolButton, theAction);
}

// Shares its button with Catalogue::Explode.
void RVEffectsWidget::setExplosionAction(QAction *theAction)
{
    setActionForButton(myUi->explosionToolButton, theAction);
}

void RVEffectsWidget::setWaveAction(QAction *theAction)
{
    setActionForButton(myUi->waveToolButton, theAction);
}

// Accepts the action and drops it: no button is changed and the pointer is not kept.
void RVEffectsWidget::setEmbossAction(QAction *theAction)
{
    Q_UNUSED(theAction)
}

// An effect without a button in this dock is skipped silently, so a caller may pass any catalogue
// value.
void RVEffectsWidget::setEffectAction(RVEffectCatalogue::Effect theEffect, QAction *theAction)
{
    if (QToolButton *button = effectButton(theEffect))
        setActionForButton(button, theAction);
}

// The one place that maps catalogue values to buttons. A new effect needs a case here, or
// setEffectAction() ignores it. The names do not always match, so check the pair and not the
// spelling.
QToolButton *RVEffectsWidget::effectButton(RVEffectCatalogue::Effect theEffect) const
{
    using Catalogue = RVEffectCatalogue;
    switch (theEffect) {
    case Catalogue::Grayscale:
        return myUi->grayscaleToolButton;
    case Catalogue::Sepia:
        return myUi->sepiaToolButton;
    case Catalogue::BlackWhite:
        return myUi->blackWhiteToolButton;
    case Catalogue::BackgroundImage:
        // The blur button, not createBackgroundToolButton, which only
        // setCreateBackgroundImageAction() reaches.
        return myUi->blurToolButton;
    case Catalogue::MotionBlur:
        return myUi->motionBlurToolButton;
    case Catalogue::DropShadow:
        return myUi->dropShadowToolButton;
    case Catalogue::AdjustContrast:
        return myUi->contrastToolButton;
    case Catalogue::Tint:
        return myUi->hsbToolButton;
    case Catalogue::OilPainting:
        return myUi->oilpaintToolButton;
    case Catalogue::Posterize:
        return myUi->posterizeToolButton;
    case Catalogue::Charcoal:
        return myUi->charcoalToolButton;
    case Catalogue::Shade:
        return myUi->shadeToolButton;
    case Catalogue::WeakContur:
        return myUi->weakConturToolButton;
    case Catalogue::StrongContur:
        return myUi->strongConturToolButton;
    case Catalogue::Illusion:
        return myUi->illusionToolButton;
    case Catalogue::Ripple:
        return myUi->rippleToolButton;
    case Catalogue::ThreeDGrid:
        return myUi->threeDGridToolButton;
    case Catalogue::SoftLense:
        return myUi->radialBlurToolButton;
    case Catalogue::Splash:
        return myUi->sprayToolButton;
    case Catalogue::Mosaic:
        return myUi->tilesToolButton;
    case Catalogue::FotoCollage:
        // Hidden by the constructor, like the Sketch button below; the action is bound all the
        // same.
        return myUi->collageToolButton;
    case Catalogue::Sketch:
        return myUi->toolButtonSketch;
    case Catalogue::Swirl:
        return myUi->swirlToolButton;
    case Catalogue::Arc:
        return myUi->arcToolButton;
    case Catalogue::Implode:
        return myUi->implodeToolButton;
    case Catalogue::Explode:
        return myUi->explosionToolButton;
    case Catalogue::Wave:
        return myUi->waveToolButton;
    // Covers every value without a button; setEffectAction() relies on the null.
    default:
        return nullptr;
    }
}

void RVEffectsWidget::showSaveButtons()
{
    mySaveOptions->showSaveButtons();
}

void RVEffectsWidget::hideSaveButtons()
{
    mySaveOptions->hideSaveButtons();
}

// Common end of all bindings. theButton must not be null; setEffectAction() checks that before it
// calls.
void RVEffectsWidget::setActionForButton(QToolButton *theButton, QAction *theAction)
{
    theButton->setDefaultAction(theAction);
    // setDefaultAction() copies the action's text and icon to the button, so both are cleared
    // after it; in the other order they would come back. The tool tip taken from the action stays.
    theButton->setText(QString());
    theButton->setIcon(QIcon());
}
