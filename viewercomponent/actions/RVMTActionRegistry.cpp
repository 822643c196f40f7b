/*
 * Builds one shared set of QActions, then answers queries and makes menus from it. Construction
 * has a fixed order: a walk over the effect catalogue interleaves the factory's actions with the
 * registry's own, then shortcuts and tool tips are laid over the finished set. Two containers
 * carry the result: a list in order of creation, and a map from effect to action that the later
 * steps and the menu builders use for lookups. The registry's own commands are also held in
 * members.
 */
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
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

} // namespace

RVMTActionRegistry *RVMTActionRegistry::instance()
{
    // The static is a pointer, so no destructor runs at program exit, when the application object
    // may already be gone.
    static RVMTActionRegistry *const ourInstance = new RVMTActionRegistry;
    return ourInstance;
}

RVMTActionRegistry::RVMTActionRegistry()
    : myViewModeGroup(this)
{
    // Has to come first: the two steps after it use the action members and the effect map, which
    // are null and empty until then.
    createActions();
    createShortcuts();
    createTooltips();
}

RVMTActionRegistry::~RVMTActionRegistry() = default;

QAction *RVMTActionRegistry::ownAction(const QString &theIconId, const QString &theText)
{
    auto *action = new QAction(this);
    // An empty id means no icon here. Escape and the red-eye modes stay without one; the point
    // action gets its icon from the caller afterwards.
    if (!theIconId.isEmpty())
        action->setIcon(RVGUIWidgetsConfig::loadIconById(theIconId));
    action->setText(theText);
    action->setProperty(EDITING_PROPERTY, true);
    // Appending here fixes the action's place in the list, so moving a call in createActions()
    // reorders allActions(), editImageActions() and the actions given to the editor window.
    myActions.append(action);
    return action;
}

// Enters the factory's action in both containers: the map serves effectAction(), the list serves
// the queries over the whole set. Unlike ownAction() it does not set the editing property itself.
QAction *RVMTActionRegistry::factoryAction(RVEffectCatalogue::Effect theEffect)
{
    QAction *action = RVImageProcessingActionFactory::instance()->action(theEffect);
    Q_ASSERT_X(action, "RVMTActionRegistry", qPrintable(RVEffectCatalogue::instance()->entry(theEffect).effectName));
    myEffectActions.insert(theEffect, action);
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
    // RedEyeRemoval and BackgroundImage have to stay editing commands of the catalogue. The
    // region, point, mode and crop actions and the background image action are created only when
    // this loop meets those two entries; otherwise their members stay null, and createTooltips()
    // passes some of them on without a check.
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        if (!entry.has(RVEffectCatalogue::EditingCommand))
            continue;
        factoryAction(entry.id);
        // The own commands beside an effect follow its action in the list.
        if (entry.id == RVEffectCatalogue::RedEyeRemoval)
            createRedEyeAndCutActions();
        else if (entry.id == RVEffectCatalogue::BackgroundImage)
            myCreateBackgroundImage = ownAction(QStringLiteral("ico_bg_image"), tr("Hintergrundbild"));
    }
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
    // setChecked() emits toggled but not triggered, so following the long toggle's mark does not
    // trigger it again and the two connections form no loop.
    connect(myToggleRotateFlipScaleWidget, &QAction::toggled, myToggleRotateFlipScaleWidgetShort, &QAction::setChecked);

    myToggleRedEyeWidget = ownAction(QStringLiteral("ico_red_eyes"), tr("Rote Augen Korrektur an / aus"));
    myEscape = ownAction(QString(), QString());

    // A QActionGroup is exclusive by default: checking one view mode unchecks the other. Neither
    // is checked at this point.
    myViewModeGroup.addAction(myFitInWindowViewMode);
    myViewModeGroup.addAction(myOriginalSizeViewMode);
}

void RVMTActionRegistry::createRedEyeAndCutActions()
{
    myRemoveRedEyeInRegion =
        ownAction(QStringLiteral("ico_red_eyes_man"), tr("Rote Augen im gewählten Bereich entfernen"));
    // The point action shares the region action's icon object.
    myRemoveRedEyeAroundPoint = ownAction(QString(), tr("Rote Augen um den gewählten Punkt herum entfernen"));
    myRemoveRedEyeAroundPoint->setIcon(myRemoveRedEyeInRegion->icon());
    // The three modes are bare relays without icon or text: signals of the red-eye dock trigger
    // them, and they call the mode slots of the single image view.
    myRedEyeModeImage = ownAction(QString(), QString());
    myRedEyeModeRegion = ownAction(QString(), QString());
    myRedEyeModePoint = ownAction(QString(), QString());
    myCutImageRegion = ownAction(QStringLiteral("ico_cut_32px"), tr("Gewählten Bildbereich jetzt zuschneiden"));
}

void RVMTActionRegistry::createShortcuts()
{
    // setShortcuts() replaces the keys an action had. With the application-wide context a key
    // should belong to one action only, because Qt treats a key shared by two active actions as
    // ambiguous and triggers neither. A catalogue entry with Ctrl+R, for example, would clash with
    // the clockwise rotation.
    const auto set = [](QAction *theAction, const QList<QKeySequence> &theKeys) {
        theAction->setShortcuts(theKeys);
        theAction->setShortcutContext(Qt::ApplicationShortcut);
    };
    set(myFitInWindowViewMode, {QKeySequence(Qt::CTRL + Qt::Key_2)});
    set(myOriginalSizeViewMode, {QKeySequence(Qt::CTRL + Qt::Key_3)});
    set(myRotate90DegreeClockwise, {QKeySequence(Qt::Key_R), QKeySequence(Qt::CTRL + Qt::Key_R)});
    set(myRotate90DegreeCounterClockwise, {QKeySequence(Qt::Key_L), QKeySequence(Qt::CTRL + Qt::Key_L)});
    set(myRotate180Degree, {QKeySequence(Qt::CTRL + Qt::Key_U)});
    set(myDiscardChanges, {QKeySequence(Qt::CTRL + Qt::Key_Z)});
    set(myEscape, {QKeySequence(Qt::Key_Escape)});
    set(myZoomIn, {QKeySequence(QKeySequence::ZoomIn)});
    set(myZoomOut, {QKeySequence(QKeySequence::ZoomOut)});
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        QList<QKeySequence> keys;
        // Portable text reads the key names alike in every interface language; native text would
        // expect translated names such as "Strg" for "Ctrl".
        for (const QString &key : entry.shortcuts)
            keys.append(QKeySequence(key, QKeySequence::PortableText));
        // Entries without an action are passed over, and an effect without catalogue keys keeps
        // whatever shortcuts its action already has.
        if (QAction *action = effectAction(entry.id); action && !keys.isEmpty())
            set(action, keys);
    }
}

void RVMTActionRegistry::createTooltips()
{
    // An action without a call here, such as myDiscardChanges, falls back to Qt's default, a tool
    // tip made from its text.
    const auto tip = [](QAction *theAction, const QString &theText) {
        RVImageProcessingActionFactory::setExtentedTooltip(theAction, theText, QString());
    };
    tip(myRotate90DegreeClockwise, tr("Aktuelles Foto um 90 Grad im Uhrzeigersinn drehen "));
    tip(myRotate90DegreeCounterClockwise, tr("Aktuelles Foto um 90 Grad gegen den Uhrzeigersinn drehen "));
    tip(myRotate180Degree, tr("Aktuelles Foto um 180 Grad drehen "));
    tip(myCutImageRegion, tr("Gewählten Bildbereich jetzt zuschneiden "));
    tip(myRemoveRedEyeInRegion, tr("Rote Augen in dem von Ihnen gewählten Bildbereich entfernen "));
    tip(myRemoveRedEyeAroundPoint, tr("Rote Augen um den gewählten Punkt herum entfernen "));
    tip(myFitInWindowViewMode, tr("Foto in den sichtbaren Bereich einpassen. Das Seitenverhältnis bleibt erhalten "));
    tip(myOriginalSizeViewMode, tr("Foto in der Originalgröße anzeigen "));
    tip(myZoomIn, tr("Vergrößern "));
    tip(myZoomOut, tr("Verkleinern "));
    tip(myOpenEffectWidget, tr("Fenster für Fotoeffekte anzeigen "));
    tip(myToggleRotateFlipScaleWidget, tr("Foto drehen/skalieren/spiegeln oder zuschneiden "));
    tip(myToggleRedEyeWidget, tr("Einstellungen zur Rote Augen Korrektur an / aus "));
    // An empty command tip leaves the tool tip of the effect's action untouched.
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        if (QAction *action = effectAction(entry.id); action && !entry.commandToolTip.isEmpty())
            tip(action, entry.commandToolTip);
    }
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
    // An action without the property yields an invalid QVariant, which reads as false. theAction
    // must not be null.
    return theAction->property(EDITING_PROPERTY).toBool();
}

QMenu *RVMTActionRegistry::createEditImageMenu() const
{
    auto *menu = new QMenu(tr("&Bearbeiten"));
    // A menu does not own actions added this way, so deleting it leaves the shared commands alive.
    menu->addActions({myRotate90DegreeClockwise, myRotate90DegreeCounterClockwise, myRotate180Degree, flipHorizontal(),
                      flipVertical()});
    menu->addSeparator();
    menu->addActions(
        {scale(), myToggleRotateFlipScaleWidgetShort, adjustContrast(), adjustHSB(), myToggleRedEyeWidget});
    menu->addSeparator();
    menu->addAction(myToggleRotateFlipScaleWidget);
    return menu;
}

QMenu *RVMTActionRegistry::createEffectsMenu() const
{
    auto *menu = new QMenu(tr("&Effekte"));
    // The selection is kept by hand: emboss(), sketch() and collage() are not in it, and a new
    // catalogue effect appears only when it is added here. An accessor gives null for an effect
    // that is no editing command, and QWidget skips a null action with a warning.
    menu->addActions({grayscale(), sepia(), BWImage(), blur(), motionBlur(), myCreateBackgroundImage});
    menu->addSeparator();
    menu->addActions({oilPainting(), posterize(), charcoal(), shade(), createWeakContur(), createStrongContur(),
                      illusion(), ripple(), threeDGrid(), softLense(), splash(), mosaic(), dropShadow()});
    menu->addSeparator();
    menu->addActions({swirl(), arc(), implode(), explosion(), wave()});
    menu->addSeparator();
    menu->addAction(myOpenEffectWidget);
    return menu;
}

void RVMTActionRegistry::addActionsToToolbar(QToolBar *theToolBar) const
{
    theToolBar->addActions(toolbarActions());
}
