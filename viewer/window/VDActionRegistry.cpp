/*
 * Builds the viewer's commands during construction and later switches them for the edit-image
 * mode. createActions() runs the group methods in a fixed order; they make new actions with
 * newAction(), take the editor component's, or adopt those of the docks. registerAction() then
 * appends them to myActions, except for two dock entries that stay out of the list. That list and
 * the editing mark are what the later calls share: editImageActions() filters by the mark, while
 * enterEditImageMode() turns off unmarked actions and records them for leaveEditImageMode().
 */
#include "viewer/window/VDActionRegistry.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageprocessing/framework/RVEffectCatalogue.h"
#include "viewer/collection/VDPhotoList.h"
#include "viewer/config/RVSTLAdaptors.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/log/VDMarentaLog.h"
#include "viewer/window/RVDockWidgetRegistry.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QtDebug>

namespace {

// Written by registerAction(); actionIsEditingAction() leaves the reading to the editor component,
// so both sides must agree on this exact name.
const char EDITING_PROPERTY[] = "IsEditingAction";

} // namespace

// The local static is initialised on the first call, and the constructor runs inside that
// initialisation. Nothing reached from the constructor may call instance() again, because
// re-entering the initialisation is undefined behaviour.
VDActionRegistry *VDActionRegistry::instance()
{
    static VDActionRegistry *const ourInstance = new VDActionRegistry;
    return ourInstance;
}

// Both groups are members and also children of this object. That is sound in Qt because members
// are destroyed before the QObject base deletes its children, and a destroyed child takes itself
// off its parent's list.
VDActionRegistry::VDActionRegistry()
    : mySortGroup(this)
    , myViewModeGroup(this)
{
    // Has to come first: the action members are null until it has run, and the connection and the
    // setOrderAction() call below use two of them.
    createActions();
    createShortcuts();
    createTooltips();
    connect(myDiscardOrderedImages, &QAction::triggered, VDCommunicationWithVKH::instance(),
            &VDCommunicationWithVKH::discardOrderedImages);
    VDPhotoList::setOrderAction(myOrderImage);
}

VDActionRegistry::~VDActionRegistry() = default;

RVDockWidgetRegistry *VDActionRegistry::dockWidgetRegistry()
{
    // In a debug build the assertion stops here. In a build without assertions only the warning is
    // logged, and the call below still returns a registry, so the viewer goes on.
    if (!RVDockWidgetRegistry::exists()) {
        Q_ASSERT_X(false, "VDActionRegistry", "the dock registry must be created first, with the start dock");
        qCWarning(vdMarentaLog) << "VDActionRegistry: created before the dock registry, so no dock starts visible";
    }
    return RVDockWidgetRegistry::instance(QString());
}

// The action becomes a child of the registry but is not in myActions yet; only registerAction()
// puts it there. With an empty icon id no icon is loaded and the action shows its text alone.
QAction *VDActionRegistry::newAction(const QString &theIconId, const QString &theText)
{
    auto *action = new QAction(theText, this);
    if (!theIconId.isEmpty())
        action->setIcon(RVGUIWidgetsConfig::loadIconById(theIconId));
    return action;
}

// Returns the same pointer, so that creating, listing and storing an action fit in one statement.
// False leaves the property untouched instead of clearing it, which keeps the mark on actions that
// were already marked elsewhere. Duplicates are not filtered, and theAction must not be null,
// since enterEditImageMode() calls through the entries.
QAction *VDActionRegistry::registerAction(QAction *theAction, bool theIsEditingAction)
{
    myActions.append(theAction);
    if (theIsEditingAction)
        theAction->setProperty(EDITING_PROPERTY, true);
    return theAction;
}

QAction *VDActionRegistry::adoptDockAction(QAction *theAction, const QString &theIconId, const QString &theText)
{
    if (!theIconId.isEmpty())
        theAction->setIcon(RVGUIWidgetsConfig::loadIconById(theIconId));
    theAction->setText(theText);
    // Ownership moves from any earlier parent to the registry, so deleting that parent no longer
    // deletes the action and the stored pointer stays valid.
    theAction->setParent(this);
    return theAction;
}

// The order of the calls is the order of allActions(), so moving a call changes what callers of
// that list see.
void VDActionRegistry::createActions()
{
    myImportDirectory = registerAction(newAction(QString(), tr("Komplettes Verzeichnis laden")));
    createFileActions();
    createEditorActions();
    createNavigationActions();
    createViewModeActions();
    createDockWidgetActions();
    createOrderActions();
    createStarRatingActions();
    createQueryActions();
    myToggleListView = registerAction(newAction(QStringLiteral("ico_expandshrink"), tr("Bildlaufleiste ein/aus")));
    myToggleListView->setCheckable(true);
    myUndo = registerAction(newAction(QStringLiteral("ico_undo"), tr("Rückgängig")), true);
    // Undo and redo start disabled. Both are editing actions, so entering and leaving the
    // edit-image mode does not alter their enabled state.
    myUndo->setEnabled(false);
    myRedo = registerAction(newAction(QStringLiteral("ico_redo"), tr("Wiederholen")), true);
    myRedo->setEnabled(false);
    mySynchronizeDates = registerAction(newAction(QStringLiteral("ico_set_time"), tr("Aufnahmedaten korrigieren...")));
    createSortActions();

    // The group can only be filled once createViewModeActions() has made the actions. A
    // QActionGroup is exclusive by default, so checking one of these three unchecks the other two;
    // myFillWindowViewMode and myToggleGridViewMode are not members and keep their own check
    // marks.
    myViewModeGroup.addAction(myGridViewMode);
    myViewModeGroup.addAction(myFitInWindowViewMode);
    myViewModeGroup.addAction(myOriginalSizeViewMode);
}

// Only myDiscardChanges is marked as an editing action here, so loading, saving, exporting and
// quitting are disabled in the edit-image mode.
void VDActionRegistry::createFileActions()
{
    myImportImages = registerAction(newAction(QStringLiteral("ico_open"), tr("Fotos laden...")));
    mySaveImageAs = registerAction(newAction(QStringLiteral("ico_save_as"), tr("Foto speichern als...")));
    mySaveImage = registerAction(newAction(QStringLiteral("ico_save"), tr("Foto speichern")));
    // Same icon and text as mySaveImage; the two differ only in what gets connected to them.
    mySaveImageWithoutRequest = registerAction(newAction(QStringLiteral("ico_save"), tr("Foto speichern")));
    myExportToDirectory =
        registerAction(newAction(QStringLiteral("ico_save_to_directory"), tr("Fotos in Verzeichnis speichern...")));
    myCopyToUserDirectory = registerAction(newAction(QString(), tr("Aktuelles Foto in Verzeichnis kopieren...")));
    myQuit = registerAction(newAction(QStringLiteral("ico_close_programm"), tr("Beenden")));
    myDiscardChanges = registerAction(newAction(QStringLiteral("ico_del_editor"), tr("Änderungen verwerfen")), true);
    myShowAboutScreen = registerAction(newAction(QStringLiteral("ico_info"), tr("Über ...")));
}

void VDActionRegistry::createEditorActions()
{
    // The component marks its actions as editing actions itself.
    const RVMTActionRegistry *editor = RVMTActionRegistry::instance();
    // These actions belong to the component and are merely listed here: they are neither adopted
    // nor given a new icon or text.
    for (QAction *action :
         {editor->rotate90DegreeClockwise(), editor->rotate90DegreeCounterClockwise(), editor->rotate180Degree()})
        registerAction(action);
    for (const RVEffectCatalogue::Entry &entry : RVEffectCatalogue::instance()->entries()) {
        // Skipping the entry also skips the commands beside it, since the rest of the loop body is
        // passed over.
        if (!entry.has(RVEffectCatalogue::EditingCommand))
            continue;
        registerAction(editor->effectAction(entry.id));
        // The own commands beside an effect follow its action in the list.
        if (entry.id == RVEffectCatalogue::RedEyeRemoval) {
            registerAction(editor->removeRedEyeInRegion());
            registerAction(editor->removeRedEyeAroundPoint());
            // Made only when the loop reaches the red-eye entry; otherwise the three members stay
            // null. That entry adds seven actions in a row: its effect action, region, point,
            // these three modes and the cut command.
            myRedEyeModeNoSelection = registerAction(newAction(QString(), QString()), true);
            myRedEyeModeRectangleSelection = registerAction(newAction(QString(), QString()), true);
            myRedEyeModePointSelection = registerAction(newAction(QString(), QString()), true);
            registerAction(editor->cutImageRegion());
        } else if (entry.id == RVEffectCatalogue::BackgroundImage) {
            registerAction(editor->createBackgroundImage());
        }
    }
}

// None of these is an editing action, so the edit-image mode blocks changing, deleting or
// unloading the photo and the slide show.
void VDActionRegistry::createNavigationActions()
{
    myDeletePhoto = registerAction(newAction(QStringLiteral("ico_delete"), tr("Foto löschen")));
    myRemovePhoto = registerAction(newAction(QString(), tr("Foto entladen")));
    myNextImage = registerAction(newAction(QStringLiteral("ico_nav_next"), tr("Nächstes Foto")));
    myPreviousImage = registerAction(newAction(QStringLiteral("ico_nav_previous"), tr("Vorheriges Foto  ")));
    myLastImage = registerAction(newAction(QStringLiteral("ico_nav_last"), tr("Letztes Foto")));
    myFirstImage = registerAction(newAction(QStringLiteral("ico_nav_first"), tr("Erstes Foto")));
    myToggleSlideShow = registerAction(newAction(QStringLiteral("ico_fx_start_diashow"), tr("Diaschau")));
    // Being checkable, it flips its state on each trigger, and triggered(bool) carries the new
    // state. Stop, pause and play are plain commands without a state.
    myToggleSlideShow->setCheckable(true);
    myStopSlideShow = registerAction(newAction(QStringLiteral("ico_fx_stop_diashow"), tr("Diaschau beenden")));
    myPauseSlideShow = registerAction(newAction(QString(), tr("Pause in der Diaschau")));
    myPlaySlideShow = registerAction(newAction(QString(), tr("Diaschau fortsetzen")));
}

// Fitting, original size, zoom and full screen are marked as editing actions and stay usable in
// the edit-image mode. Filling the window and the two index view actions are not, so the mode
// disables them.
void VDActionRegistry::createViewModeActions()
{
    myFillWindowViewMode = registerAction(newAction(QStringLiteral("ico_fill_window"), tr("Fenster füllen")));
    myFillWindowViewMode->setCheckable(true);
    myFitInWindowViewMode =
        registerAction(newAction(QStringLiteral("ico_fit_window"), tr("In Fenster einpassen")), true);
    myFitInWindowViewMode->setCheckable(true);
    myOriginalSizeViewMode = registerAction(newAction(QStringLiteral("ico_original_size"), tr("Originalgröße")), true);
    myOriginalSizeViewMode->setCheckable(true);
    myGridViewMode = registerAction(newAction(QStringLiteral("ico_thumbnails"), tr("Indexansicht")));
    myGridViewMode->setCheckable(true);
    myToggleGridViewMode = registerAction(newAction(QString(), tr("Indexansicht ein/aus")));
    myToggleGridViewMode->setCheckable(true);
    myToggleFullscreen = registerAction(newAction(QStringLiteral("ico_fullscreen"), tr("Vollbild ein/aus")), true);
    myToggleFullscreen->setCheckable(true);
    myLeaveFullscreen =
        registerAction(newAction(QStringLiteral("but_control_fullscreen_off"), tr("Vollbildmodus verlassen")), true);
    myZoomIn = registerAction(newAction(QStringLiteral("ico_image_zoom_in"), tr("Vergrößern")), true);
    myZoomOut = registerAction(newAction(QStringLiteral("ico_image_zoom_out"), tr("Verkleinern")), true);
}

void VDActionRegistry::createDockWidgetActions()
{
    const RVDockWidgetRegistry *docks = dockWidgetRegistry();
    myToggleConfigureProgram = registerAction(
        adoptDockAction(docks->configureVisibilityAction(), QStringLiteral("ico_settings_marenta"), tr("Optionen...")));
    myOpenEffectWidget = registerAction(
        adoptDockAction(docks->effectsVisibilityAction(), QStringLiteral("ico_fx"), tr("Effekte...")), true);
    myToggleMetaDataWidget = registerAction(
        adoptDockAction(docks->metaDataVisibilityAction(), QStringLiteral("ico_meta"), tr("Metadaten...")), true);
    myToggleDirViewWidget = registerAction(
        adoptDockAction(docks->dirViewVisibilityAction(), QStringLiteral("ico_open"), tr("Verzeichnisbaum...")));
    myToggleRotateFlipScaleWidget =
        registerAction(adoptDockAction(docks->rotateFlipScaleVisibilityAction(), QStringLiteral("ico_crop"),
                                       tr("Drehen, Spiegeln, Zuschneiden und Skalieren...")),
                       true);

    // A second, shorter menu entry for the same dock, in step with the long one.
    myToggleRotateFlipScaleWidgetShort = newAction(QStringLiteral("ico_crop"), tr("Zuschneiden..."));
    // Needed for the check mark, because setChecked() does nothing on an action that is not
    // checkable.
    myToggleRotateFlipScaleWidgetShort->setCheckable(true);
    // The two connections cannot loop, because setChecked() emits toggled but not triggered. A
    // click on the short entry checks it and triggers the long one, whose toggled(true) then finds
    // the short entry already checked. When the dock's action changes by other means, only the
    // second connection acts and brings the short entry into step.
    connect(myToggleRotateFlipScaleWidgetShort, &QAction::triggered, myToggleRotateFlipScaleWidget, &QAction::trigger);
    connect(myToggleRotateFlipScaleWidget, &QAction::toggled, myToggleRotateFlipScaleWidgetShort, &QAction::setChecked);

    myToggleRedEyeWidget =
        registerAction(adoptDockAction(docks->redEyeVisibilityAction(), QStringLiteral("ico_red_eyes"),
                                       tr("Rote Augen Korrektur an / aus...")),
                       true);
    myToggleKeywordsWidget = registerAction(
        adoptDockAction(docks->defaultKeywordsVisibilityAction(), QString(), tr("Schlagworte an / aus...")), true);
    // Adopted without registerAction(), so allActions() and editImageActions() do not return it
    // and the edit-image mode does not disable it. toolbarActions() names it directly.
    myToggleMetaDataSearchWidget =
        adoptDockAction(docks->metaDataSearchVisibilityAction(), QStringLiteral("ico_search_metadata"),
                        tr("Suche in den Metadaten..."));
}

// Marking, discarding marked photos and myStartVKH are ordinary actions and go off in the
// edit-image mode. Applying changes and the three ways back to the main program are editing
// actions and stay available there.
void VDActionRegistry::createOrderActions()
{
    myOrderImage = registerAction(newAction(QString(), tr("Zur Fotobestellung hinzufügen")));
    myMarkForOrder = registerAction(newAction(QStringLiteral("ico_booked_order"), tr("Foto vormerken")));
    myMarkForOrder->setCheckable(true);
    myApplyImageChanges = registerAction(newAction(QString(), tr("Änderungen übernehmen")), true);
    myDiscardOrderedImages =
        registerAction(newAction(QStringLiteral("ico_clear_order"), tr("Vorgemerkte Fotos verwerfen")));
    myStartVKH = registerAction(newAction(QStringLiteral("ico_vkh"), tr("Bestellung starten...")));
    myStartVKHWithSaveRequest =
        registerAction(newAction(QStringLiteral("ico_vkh"), tr("Zurück zum Hauptprogramm")), true);
    myStartVKHAndDiscardChanges =
        registerAction(newAction(QString(), tr("Zurück zum Hauptprogram und Änderungen verwerfen")), true);
    myStartVKHAndSaveAsNewFile =
        registerAction(newAction(QString(), tr("Zurück zum Hauptprogram und Foto automatisch speichern")), true);
}

void VDActionRegistry::createStarRatingActions()
{
    // resize() fills the vector with null pointers; the loop must take each element by reference
    // to replace them. The getters read the fixed indexes 0 to 5, so the size may not shrink.
    myRatings.resize(6);
    for (QAction *&rating : myRatings)
        rating = registerAction(newAction(QString(), QString()), true);
}

void VDActionRegistry::createQueryActions()
{
    // Marked as an editing action because a disabled action ignores its triggers, and Escape has
    // to work while the edit-image mode is on.
    myEscapePressed = registerAction(newAction(QString(), QString()), true);
    myApplyQuery = registerAction(newAction(QString(), QString()), true);
    myResetQuery = registerAction(newAction(QString(), QString()), true);
}

void VDActionRegistry::createSortActions()
{
    mySortByFileName = registerAction(newAction(QString(), tr("Dateiname")));
    mySortByDateTimeOriginal = registerAction(newAction(QString(), tr("Aufnahmedatum")));
    mySortByStarRating = registerAction(newAction(QString(), tr("Bewertung")));
    mySortByDecreasingFileName = registerAction(newAction(QString(), tr("Absteigende Dateinamen")));
    mySortByDecreasingDateTimeOriginal = registerAction(newAction(QString(), tr("Absteigendes Aufnahmedatum")));
    mySortByDecreasingStarRating = registerAction(newAction(QString(), tr("Absteigende Bewertung")));
    for (QAction *action : {mySortByFileName, mySortByDateTimeOriginal, mySortByStarRating, mySortByDecreasingFileName,
                            mySortByDecreasingDateTimeOriginal, mySortByDecreasingStarRating}) {
        // Must come before the setChecked() call below, which would otherwise have no effect. In
        // the exclusive group a click on the checked entry does not uncheck it, so one criterion
        // remains checked.
        action->setCheckable(true);
        mySortGroup.addAction(action);
    }
    // Sets the check mark only: setChecked() does not emit triggered, so no sort is started.
    mySortByFileName->setChecked(true);
}

// The marks are read anew on each call, and the result includes the component's actions, which
// carry their own mark.
QList<QAction *> VDActionRegistry::editImageActions() const
{
    auto isEditing = &actionIsEditingAction;
    return RVSTLAdaptors::getElements(myActions, isEditing);
}

bool VDActionRegistry::actionIsEditingAction(QAction *theAction)
{
    return RVMTActionRegistry::actionIsEditingAction(theAction);
}

QList<QAction *> VDActionRegistry::toolbarActions() const
{
    QList<QAction *> actions {myToggleDirViewWidget, myToggleMetaDataWidget,        myToggleMetaDataSearchWidget,
                              myOpenEffectWidget,    myToggleRotateFlipScaleWidget, myToggleConfigureProgram,
                              myToggleRedEyeWidget};
    // The mode is asked on each call, and a list handed out earlier does not follow a change. The
    // order actions take places eight and nine after the seven fixed ones; the slide show comes
    // last either way.
    if (!VDPhotoToolConfig::instance()->imageCDMode())
        actions << myMarkForOrder << myStartVKH;
    actions << myToggleSlideShow;
    return actions;
}

void VDActionRegistry::enterEditImageMode()
{
    // Without this check, an action that other code enabled during the mode would be disabled and
    // recorded by a second call.
    if (myInEditImageMode)
        return;
    myInEditImageMode = true;
    for (QAction *action : qAsConst(myActions)) {
        // An action that is already disabled is not recorded, so leaving does not switch it on.
        // With two ordinary actions, one enabled and one disabled, only the first is recorded and
        // enabled again later.
        if (actionIsEditingAction(action) || !action->isEnabled())
            continue;
        action->setEnabled(false);
        myDisabledForEditImageMode.append(action);
    }
}

// Without a preceding enterEditImageMode() the list is empty and nothing is enabled. Recorded
// actions are enabled whatever other code set on them during the mode.
void VDActionRegistry::leaveEditImageMode()
{
    for (QAction *action : qAsConst(myDisabledForEditImageMode))
        action->setEnabled(true);
    // Entries left here would be enabled again at the end of the next edit-image mode, even if
    // they had been disabled for another reason before it began.
    myDisabledForEditImageMode.clear();
    myInEditImageMode = false;
}
