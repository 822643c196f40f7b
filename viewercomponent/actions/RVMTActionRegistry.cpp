#include "viewercomponent/actions/RVMTActionRegistry.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageprocessing/effects/artistic/RVImageProcessorCharcoal.h"
#include "imageprocessing/effects/artistic/RVImageProcessorEmboss.h"
#include "imageprocessing/effects/artistic/RVImageProcessorMosaic.h"
#include "imageprocessing/effects/artistic/RVImageProcessorOilPainting.h"
#include "imageprocessing/effects/artistic/RVImageProcessorShade.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSketch.h"
#include "imageprocessing/effects/artistic/RVImageProcessorSplash.h"
#include "imageprocessing/effects/artistic/RVImageProcessorStrongContur.h"
#include "imageprocessing/effects/artistic/RVImageProcessorThreeDGrid.h"
#include "imageprocessing/effects/artistic/RVImageProcessorWeakContur.h"
#include "imageprocessing/effects/composite/RVImageProcessorBackgroundImage.h"
#include "imageprocessing/effects/composite/RVImageProcessorDropShadow.h"
#include "imageprocessing/effects/composite/RVImageProcessorFotoCollage.h"
#include "imageprocessing/effects/composite/RVImageProcessorRedEyeRemoval.h"
#include "imageprocessing/effects/distort/RVImageProcessorArc.h"
#include "imageprocessing/effects/distort/RVImageProcessorExplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorIllusion.h"
#include "imageprocessing/effects/distort/RVImageProcessorImplode.h"
#include "imageprocessing/effects/distort/RVImageProcessorMotionBlur.h"
#include "imageprocessing/effects/distort/RVImageProcessorRipple.h"
#include "imageprocessing/effects/distort/RVImageProcessorSoftLense.h"
#include "imageprocessing/effects/distort/RVImageProcessorSwirl.h"
#include "imageprocessing/effects/distort/RVImageProcessorWave.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipHorizontal.h"
#include "imageprocessing/effects/geometry/RVImageProcessorFlipVertical.h"
#include "imageprocessing/effects/geometry/RVImageProcessorScale.h"
#include "imageprocessing/effects/tone/RVImageProcessorAdjustContrast.h"
#include "imageprocessing/effects/tone/RVImageProcessorBlackWhite.h"
#include "imageprocessing/effects/tone/RVImageProcessorGrayscale.h"
#include "imageprocessing/effects/tone/RVImageProcessorPosterize.h"
#include "imageprocessing/effects/tone/RVImageProcessorSepia.h"
#include "imageprocessing/effects/tone/RVImageProcessorTint.h"
#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <iterator>

namespace {

const char EDITING_PROPERTY[] = "IsEditingAction";

/// The effect name of an effect class: the key of its action in the factory.
template <class Processor>
QString effectNameOf()
{
    return Processor().effectName();
}

} // namespace

RVMTActionRegistry *RVMTActionRegistry::instance()
{
    static RVMTActionRegistry *const ourInstance = new RVMTActionRegistry;
    return ourInstance;
}

RVMTActionRegistry::RVMTActionRegistry()
    : myViewModeGroup(this)
{
    createActions();
    createShortcuts();
    createTooltips();
}

RVMTActionRegistry::~RVMTActionRegistry() = default;

QAction *RVMTActionRegistry::ownAction(const QString &theIconId, const QString &theText)
{
    auto *action = new QAction(this);
    if (!theIconId.isEmpty())
        action->setIcon(RVGUIWidgetsConfig::loadIconById(theIconId));
    action->setText(theText);
    action->setProperty(EDITING_PROPERTY, true);
    myActions.append(action);
    return action;
}

QAction *RVMTActionRegistry::factoryAction(const QString &theEffectName)
{
    QAction *action = RVImageProcessingActionFactory::instance()->getAction(theEffectName);
    Q_ASSERT_X(action, "RVMTActionRegistry", qPrintable(theEffectName));
    myActions.append(action);
    return action;
}

void RVMTActionRegistry::createActions()
{
    RVImageProcessingActionFactory::instance();

    myDiscardChanges = ownAction(QStringLiteral("ico_del_editor"), tr("Änderungen verwerfen"));
    myRotate90DegreeClockwise =
        ownAction(QStringLiteral("ico_turn_90_degrees_right"), tr("Drehen um 90 Grad nach rechts  "));
    myRotate90DegreeCounterClockwise =
        ownAction(QStringLiteral("ico_turn_90_degrees_left"), tr("Drehen um 90 Grad nach links"));
    myRotate180Degree = ownAction(QStringLiteral("ico_turn_180_degrees"), tr("Drehen um 180 Grad"));
    myFlipHorizontal = factoryAction(effectNameOf<RVImageProcessorFlipHorizontal>());
    myFlipVertical = factoryAction(effectNameOf<RVImageProcessorFlipVertical>());
    myScale = factoryAction(effectNameOf<RVImageProcessorScale>());
    myAdjustContrast = factoryAction(effectNameOf<RVImageProcessorAdjustContrast>());
    myAdjustHSB = factoryAction(effectNameOf<RVImageProcessorTint>());
    myRemoveRedEye = factoryAction(effectNameOf<RVImageProcessorRedEyeRemoval>());
    myRemoveRedEyeInRegion =
        ownAction(QStringLiteral("ico_red_eyes_man"), tr("Rote Augen im gewählten Bereich entfernen"));
    // The point action shares the region action's icon object.
    myRemoveRedEyeAroundPoint = ownAction(QString(), tr("Rote Augen um den gewählten Punkt herum entfernen"));
    myRemoveRedEyeAroundPoint->setIcon(myRemoveRedEyeInRegion->icon());
    myRedEyeModeImage = ownAction(QString(), QString());
    myRedEyeModeRegion = ownAction(QString(), QString());
    myRedEyeModePoint = ownAction(QString(), QString());
    myCutImageRegion = ownAction(QStringLiteral("ico_cut_32px"), tr("Gewählten Bildbereich jetzt zuschneiden"));
    myOilPainting = factoryAction(effectNameOf<RVImageProcessorOilPainting>());
    myEmboss = factoryAction(effectNameOf<RVImageProcessorEmboss>());
    myCharcoal = factoryAction(effectNameOf<RVImageProcessorCharcoal>());
    myGrayscale = factoryAction(effectNameOf<RVImageProcessorGrayscale>());
    myImplode = factoryAction(effectNameOf<RVImageProcessorImplode>());
    myMotionBlur = factoryAction(effectNameOf<RVImageProcessorMotionBlur>());
    myShade = factoryAction(effectNameOf<RVImageProcessorShade>());
    mySwirl = factoryAction(effectNameOf<RVImageProcessorSwirl>());
    myWave = factoryAction(effectNameOf<RVImageProcessorWave>());
    mySketch = factoryAction(effectNameOf<RVImageProcessorSketch>());
    mySepia = factoryAction(effectNameOf<RVImageProcessorSepia>());
    myExplosion = factoryAction(effectNameOf<RVImageProcessorExplode>());
    myArc = factoryAction(effectNameOf<RVImageProcessorArc>());
    myPosterize = factoryAction(effectNameOf<RVImageProcessorPosterize>());
    myBWImage = factoryAction(effectNameOf<RVImageProcessorBlackWhite>());
    myIllusion = factoryAction(effectNameOf<RVImageProcessorIllusion>());
    myRipple = factoryAction(effectNameOf<RVImageProcessorRipple>());
    myThreeDGrid = factoryAction(effectNameOf<RVImageProcessorThreeDGrid>());
    mySoftLense = factoryAction(effectNameOf<RVImageProcessorSoftLense>());
    mySplash = factoryAction(effectNameOf<RVImageProcessorSplash>());
    myMosaic = factoryAction(effectNameOf<RVImageProcessorMosaic>());
    myCollage = factoryAction(effectNameOf<RVImageProcessorFotoCollage>());
    myBlur = factoryAction(effectNameOf<RVImageProcessorBackgroundImage>());
    myCreateBackgroundImage = ownAction(QStringLiteral("ico_bg_image"), tr("Hintergrundbild"));
    myCreateWeakContur = factoryAction(effectNameOf<RVImageProcessorWeakContur>());
    myCreateStrongContur = factoryAction(effectNameOf<RVImageProcessorStrongContur>());
    myDropShadow = factoryAction(effectNameOf<RVImageProcessorDropShadow>());
    myFitInWindowViewMode = ownAction(QStringLiteral("ico_fit_window"), tr("In Fenster einpassen"));
    myFitInWindowViewMode->setCheckable(true);
    myOriginalSizeViewMode = ownAction(QStringLiteral("ico_original_size"), tr("Originalgröße"));
    myOriginalSizeViewMode->setCheckable(true);
    myZoomIn = ownAction(QStringLiteral("ico_image_zoom_in"), tr("Vergrößern"));
    myZoomOut = ownAction(QStringLiteral("ico_image_zoom_out"), tr("Verkleinern"));
    myOpenEffectWidget = ownAction(QStringLiteral("ico_fx"), tr("Effekte..."));
    myToggleRotateFlipScaleWidget =
        ownAction(QStringLiteral("ico_crop"), tr("Drehen, Spiegeln, Zuschneiden und Skalieren..."));

    // Not listed: a second menu entry for the long toggle that acts as it and shows its state.
    myToggleRotateFlipScaleWidgetShort = new QAction(myToggleRotateFlipScaleWidget->icon(), tr("Zuschneiden..."), this);
    myToggleRotateFlipScaleWidgetShort->setCheckable(true);
    connect(myToggleRotateFlipScaleWidgetShort, &QAction::triggered, myToggleRotateFlipScaleWidget, &QAction::trigger);
    connect(myToggleRotateFlipScaleWidget, &QAction::toggled, myToggleRotateFlipScaleWidgetShort, &QAction::setChecked);

    myToggleRedEyeWidget = ownAction(QStringLiteral("ico_red_eyes"), tr("Rote Augen Korrektur an / aus"));
    myEscape = ownAction(QString(), QString());

    myViewModeGroup.addAction(myFitInWindowViewMode);
    myViewModeGroup.addAction(myOriginalSizeViewMode);
}

void RVMTActionRegistry::createShortcuts()
{
    const auto set = [](QAction *theAction, const QList<QKeySequence> &theKeys) {
        theAction->setShortcuts(theKeys);
        theAction->setShortcutContext(Qt::ApplicationShortcut);
    };
    set(myFitInWindowViewMode, {QKeySequence(Qt::CTRL + Qt::Key_2)});
    set(myOriginalSizeViewMode, {QKeySequence(Qt::CTRL + Qt::Key_3)});
    set(myRotate90DegreeClockwise, {QKeySequence(Qt::Key_R), QKeySequence(Qt::CTRL + Qt::Key_R)});
    set(myRotate90DegreeCounterClockwise, {QKeySequence(Qt::Key_L), QKeySequence(Qt::CTRL + Qt::Key_L)});
    set(myRotate180Degree, {QKeySequence(Qt::CTRL + Qt::Key_U)});
    set(myFlipHorizontal, {QKeySequence(Qt::CTRL + Qt::Key_H)});
    set(myFlipVertical, {QKeySequence(Qt::CTRL + Qt::Key_V)});
    set(myDiscardChanges, {QKeySequence(Qt::CTRL + Qt::Key_Z)});
    set(myEscape, {QKeySequence(Qt::Key_Escape)});
    set(myZoomIn, {QKeySequence(QKeySequence::ZoomIn)});
    set(myZoomOut, {QKeySequence(QKeySequence::ZoomOut)});
}

void RVMTActionRegistry::createTooltips()
{
    const auto tip = [](QAction *theAction, const QString &theText) {
        RVImageProcessingActionFactory::setExtentedTooltip(theAction, theText, QString());
    };
    tip(myRotate90DegreeClockwise, tr("Aktuelles Foto um 90 Grad im Uhrzeigersinn drehen "));
    tip(myRotate90DegreeCounterClockwise, tr("Aktuelles Foto um 90 Grad gegen den Uhrzeigersinn drehen "));
    tip(myRotate180Degree, tr("Aktuelles Foto um 180 Grad drehen "));
    tip(myFlipVertical, tr("Aktuelles Foto vertikal spiegeln "));
    tip(myFlipHorizontal, tr("Aktuelles Foto horizontal spiegeln "));
    tip(myCutImageRegion, tr("Gewählten Bildbereich jetzt zuschneiden "));
    tip(myRemoveRedEyeInRegion, tr("Rote Augen in dem von Ihnen gewählten Bildbereich entfernen "));
    tip(myRemoveRedEyeAroundPoint, tr("Rote Augen um den gewählten Punkt herum entfernen "));
    tip(myBlur, tr("Foto weichzeichnen, um es z.B. als Hintergrund zu verwenden "));
    tip(myFitInWindowViewMode, tr("Foto in den sichtbaren Bereich einpassen. Das Seitenverhältnis bleibt erhalten "));
    tip(myOriginalSizeViewMode, tr("Foto in der Originalgröße anzeigen "));
    tip(myZoomIn, tr("Vergrößern "));
    tip(myZoomOut, tr("Verkleinern "));
    tip(myOpenEffectWidget, tr("Fenster für Fotoeffekte anzeigen "));
    tip(myToggleRotateFlipScaleWidget, tr("Foto drehen/skalieren/spiegeln oder zuschneiden "));
    tip(myToggleRedEyeWidget, tr("Einstellungen zur Rote Augen Korrektur an / aus "));
    tip(myDropShadow, tr("Schatten erzeugen"));
}

QList<QAction *> RVMTActionRegistry::allActions() const
{
    return myActions;
}

QList<QAction *> RVMTActionRegistry::toolbarActions() const
{
    return {myOpenEffectWidget, myToggleRotateFlipScaleWidget, myToggleRedEyeWidget};
}

QList<QAction *> RVMTActionRegistry::editImageActions() const
{
    QList<QAction *> editing;
    std::copy_if(myActions.cbegin(), myActions.cend(), std::back_inserter(editing), &actionIsEditingAction);
    return editing;
}

bool RVMTActionRegistry::actionIsEditingAction(QAction *theAction)
{
    return theAction->property(EDITING_PROPERTY).toBool();
}

QMenu *RVMTActionRegistry::createEditImageMenu() const
{
    auto *menu = new QMenu(tr("&Bearbeiten"));
    menu->addActions({myRotate90DegreeClockwise, myRotate90DegreeCounterClockwise, myRotate180Degree, myFlipHorizontal,
                      myFlipVertical});
    menu->addSeparator();
    menu->addActions(
        {myScale, myToggleRotateFlipScaleWidgetShort, myAdjustContrast, myAdjustHSB, myToggleRedEyeWidget});
    menu->addSeparator();
    menu->addAction(myToggleRotateFlipScaleWidget);
    return menu;
}

QMenu *RVMTActionRegistry::createEffectsMenu() const
{
    auto *menu = new QMenu(tr("&Effekte"));
    menu->addActions({myGrayscale, mySepia, myBWImage, myBlur, myMotionBlur, myCreateBackgroundImage});
    menu->addSeparator();
    menu->addActions({myOilPainting, myPosterize, myCharcoal, myShade, myCreateWeakContur, myCreateStrongContur,
                      myIllusion, myRipple, myThreeDGrid, mySoftLense, mySplash, myMosaic, myDropShadow});
    menu->addSeparator();
    menu->addActions({mySwirl, myArc, myImplode, myExplosion, myWave});
    menu->addSeparator();
    menu->addAction(myOpenEffectWidget);
    return menu;
}

void RVMTActionRegistry::addActionsToToolbar(QToolBar *theToolBar) const
{
    theToolBar->addActions(toolbarActions());
}
