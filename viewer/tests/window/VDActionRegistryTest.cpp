/*
 * Checks the viewer's action registry against a hand-written table of expected properties, then
 * exercises the behaviour a table can't hold: exclusive groups, edit mode, toolbar contents, tool
 * tips and the link to the host program. Small helpers build the table rows, and one lookup turns
 * a row's position into the live action, so the order of the rows is itself part of the
 * expectation. The registry, the configuration and the docks are reached through shared accessors,
 * so a change made in one test can be seen by the next in the same process. Several tests
 * therefore end by undoing what they changed, and the table check, which needs untouched start
 * values, asks for a process of its own.
 */
#include "viewer/window/VDActionRegistry.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "imageprocessinggui/docks/RVRotateFlipScaleImageWidget.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/tests/window/VDViewerRegistries.h"
#include "viewercomponent/actions/RVMTActionRegistry.h"

#include <QAction>
#include <QActionGroup>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Bits combined in Row::flags. A bit that is not set is checked as well: a row without Editing
// claims that the action is not an editing action, and a row without Disabled claims that it
// starts enabled.
enum Flag : unsigned {
    Checkable = 1,
    // Expected to be checked at the start. An exclusive group holds at most one checked action, so
    // of the Sorted rows just one can carry this bit.
    Checked = 2,
    // Expected to be disabled at the start; rows without it must start enabled.
    Disabled = 4,
    // Must agree with actionIsEditingAction(), the same test that decides which registered actions
    // stay usable in edit mode.
    Editing = 8,
    // Marks the toggles of dock widgets. The table check treats it like Checkable, so a Dock row
    // needs no Checkable bit beside it.
    Dock = 16,
    // Member of the same action group as sortByFileName; rows without this bit must be outside
    // that group.
    Sorted = 32,
    // Text, icon and tool tip are the editor component's.
    Component = 64,
    // Reachable through its getter but absent from allActions(). Such rows have to stand at the
    // end of the table, otherwise the positions of the registered rows after them would no longer
    // match the registry.
    Unregistered = 128,
};

using Getter = QAction *(VDActionRegistry::*)() const;
using VD = VDActionRegistry;

// Expected start state of one action. The position of a row in the table is data too: for a
// registered action it equals the index in allActions().
struct Row
{
    // Label for failure messages through SCOPED_TRACE. Nothing looks an action up by it, so rows
    // without a getter can use free wording here.
    const char *name;
    Getter getter; // null for the actions without a getter
    // Read as UTF-8 and compared in full, including trailing blanks. It may be null on Component
    // rows, whose text is not compared.
    const char *text;
    const char *icon; // null: none; empty: the dock's own
    unsigned flags;
    // Compared as a list, so the order counts. The first key is the primary one and is the key
    // shown in the tool tip.
    QList<QKeySequence> keys;
    Qt::ShortcutContext context;
    const char *tip; // the title; null: no tool tip of its own
};

// Short names that keep the table readable. In most rows an action with keys uses app and one
// without keys uses win, but the star ratings, orderImage and markForOrder have keys and still use
// win.
constexpr Qt::ShortcutContext app = Qt::ApplicationShortcut;
constexpr Qt::ShortcutContext win = Qt::WindowShortcut;
// Marker for an icon that the table does not check. It is recognised by its address, not by its
// content, so a row has to name this very array; another literal with the same content is not
// guaranteed to match.
const char ourOwnIcon[] = "";

// Row for an action supplied by the editor component: the keys, the shortcut context and the flags
// are still checked, while parent, text, icon and tool tip are left out.
Row component(const char *theName, Getter theGetter, QList<QKeySequence> theKeys = {})
{
    // Worked out before theKeys is moved into the row. The members of a braced initializer are
    // evaluated from left to right, so a test written in the context's place would look at a list
    // that has already been emptied and choose win.
    const Qt::ShortcutContext context = theKeys.isEmpty() ? win : app;
    return {theName, theGetter, nullptr, nullptr, Component | Editing, std::move(theKeys), context, nullptr};
}

// Row for a registered action that has no getter. It is found by its position alone, so inserting
// or removing a row above it without the same change in the registry makes it describe a different
// action.
Row noGetter(const char *theName, QList<QKeySequence> theKeys = {})
{
    // Has to be read before the move below, as in component().
    const Qt::ShortcutContext context = theKeys.isEmpty() ? win : app;
    return {theName, nullptr, "", nullptr, Editing, std::move(theKeys), context, nullptr};
}

Row rating(const char *theName, Getter theGetter, int theStars)
{
    // The digit keys have consecutive codes in Qt, so adding the stars to Key_0 gives the matching
    // digit: three stars give Key_3. The context is win although there is a key, which is why this
    // helper does not derive it from the key list.
    return {theName, theGetter, "", nullptr, Editing, {Qt::Key_0 + theStars}, win, nullptr};
}

/// Every action in registration order, then the two unregistered ones.
const QList<Row> &rows()
{
    // Built on the first call and kept for the rest of the process, so the references handed out
    // stay valid. A new registered action needs its row at the position where it is registered,
    // and the counts in the tests below change with it. The zoom rows use Qt's standard keys,
    // whose actual combination depends on the platform.
    static const QList<Row> ourRows = {
        {"importDirectory",
         &VD::importDirectory,
         "Komplettes Verzeichnis laden",
         nullptr,
         0,
         {},
         win,
         "Alle Fotos aus einem Verzeichnis laden "},
        {"importImages",
         &VD::importImages,
         "Fotos laden...",
         "ico_open",
         0,
         {Qt::Key_O, Qt::CTRL + Qt::Key_O},
         app,
         "Foto laden, das Quellverzeichnis wird zum aktuellen Verzeichnis "},
        {"saveImageAs",
         &VD::saveImageAs,
         "Foto speichern als...",
         "ico_save_as",
         0,
         {Qt::CTRL + Qt::Key_S},
         app,
         "Foto unter einem neuen Namen speichern "},
        {"saveImage",
         &VD::saveImage,
         "Foto speichern",
         "ico_save",
         0,
         {},
         win,
         "Foto speichern, das Originalfoto wird überschrieben "},
        {"saveImageWithoutRequest", &VD::saveImageWithoutRequest, "Foto speichern", "ico_save", 0, {}, win, nullptr},
        {"exportToDirectory",
         &VD::exportToDirectory,
         "Fotos in Verzeichnis speichern...",
         "ico_save_to_directory",
         0,
         {},
         win,
         "Alle aktuell sichtbaren Fotos in einem Verzeichnis speichern "},
        {"copyToUserDirectory",
         &VD::copyToUserDirectory,
         "Aktuelles Foto in Verzeichnis kopieren...",
         nullptr,
         0,
         {Qt::CTRL + Qt::Key_C},
         app,
         "Aktuell sichtbares Foto in vordefiniertes Verzeichnis kopieren "},
        {"quit", &VD::quit, "Beenden", "ico_close_programm", 0, {Qt::CTRL + Qt::Key_Q}, app, "Programm beenden "},
        {"discardChanges",
         &VD::discardChanges,
         "Änderungen verwerfen",
         "ico_del_editor",
         Editing,
         {Qt::CTRL + Qt::Key_Z},
         app,
         "Änderungen des Fotos verwerfen "},
        {"showAboutScreen",
         &VD::showAboutScreen,
         "Über ...",
         "ico_info",
         0,
         {},
         win,
         "Informationen zu RUMA Marenta anzeigen "},
        component("rotate90DegreeClockwise", &VD::rotate90DegreeClockwise, {Qt::Key_R, Qt::CTRL + Qt::Key_R}),
        component("rotate90DegreeCounterClockwise", &VD::rotate90DegreeCounterClockwise,
                  {Qt::Key_L, Qt::CTRL + Qt::Key_L}),
        component("rotate180Degree", &VD::rotate180Degree, {Qt::CTRL + Qt::Key_U}),
        component("flipHorizontal", &VD::flipHorizontal, {Qt::CTRL + Qt::Key_H}),
        component("flipVertical", &VD::flipVertical, {Qt::CTRL + Qt::Key_V}),
        component("scale", &VD::scale),
        component("adjustContrast", &VD::adjustContrast),
        component("tint", &VD::tint),
        component("removeRedEye", &VD::removeRedEye),
        component("removeRedEyeInRegion", &VD::removeRedEyeInRegion),
        component("removeRedEyeAroundPoint", &VD::removeRedEyeAroundPoint),
        noGetter("red-eye automatic mode"),
        noGetter("red-eye region mode"),
        noGetter("red-eye point mode"),
        component("cutImageRegion", &VD::cutImageRegion),
        component("oilPainting", &VD::oilPainting),
        component("emboss", &VD::emboss),
        component("charcoal", &VD::charcoal),
        component("grayscale", &VD::grayscale),
        component("implode", &VD::implode),
        component("motionBlur", &VD::motionBlur),
        component("shade", &VD::shade),
        component("swirl", &VD::swirl),
        component("wave", &VD::wave),
        component("sketch", &VD::sketch),
        component("sepia", &VD::sepia),
        component("explosion", &VD::explosion),
        component("arc", &VD::arc),
        component("posterize", &VD::posterize),
        component("BWImage", &VD::BWImage),
        component("illusion", &VD::illusion),
        component("ripple", &VD::ripple),
        component("threeDGrid", &VD::threeDGrid),
        component("softLense", &VD::softLense),
        component("splash", &VD::splash),
        component("mosaic", &VD::mosaic),
        component("collage", &VD::collage),
        {"blur",
         &VD::blur,
         nullptr,
         nullptr,
         Component | Editing,
         {},
         win,
         "Foto weichzeichnen, um es z.B. als Hintergrund zu verwenden "},
        component("createBackgroundImage", &VD::createBackgroundImage),
        component("createWeakContur", &VD::createWeakContur),
        component("createStrongContur", &VD::createStrongContur),
        component("dropShadow", &VD::dropShadow),
        {"deletePhoto",
         &VD::deletePhoto,
         "Foto löschen",
         "ico_delete",
         0,
         {},
         win,
         "Das aktuelle Foto von der Festplatte löschen "},
        {"removePhoto",
         &VD::removePhoto,
         "Foto entladen",
         nullptr,
         0,
         {Qt::CTRL + Qt::Key_Delete},
         app,
         "Das aktuelle Foto aus der Ansicht entfernen, Datei auf der Festplatte bleibt unverändert "},
        {"nextImage",
         &VD::nextImage,
         "Nächstes Foto",
         "ico_nav_next",
         0,
         {Qt::Key_Right, Qt::Key_PageUp},
         app,
         "Nächstes Foto anzeigen "},
        {"previousImage",
         &VD::previousImage,
         "Vorheriges Foto  ",
         "ico_nav_previous",
         0,
         {Qt::Key_Left, Qt::Key_PageDown},
         app,
         "Vorheriges Foto anzeigen "},
        {"lastImage", &VD::lastImage, "Letztes Foto", "ico_nav_last", 0, {Qt::Key_End}, app, "Letztes Foto anzeigen "},
        {"firstImage",
         &VD::firstImage,
         "Erstes Foto",
         "ico_nav_first",
         0,
         {Qt::Key_Home},
         app,
         "Erstes Foto anzeigen "},
        {"toggleSlideShow",
         &VD::toggleSlideShow,
         "Diaschau",
         "ico_fx_start_diashow",
         Checkable,
         {Qt::CTRL + Qt::Key_1},
         app,
         "Diaschau ein/aus "},
        {"stopSlideShow",
         &VD::stopSlideShow,
         "Diaschau beenden",
         "ico_fx_stop_diashow",
         0,
         {},
         win,
         "Diaschau beenden "},
        {"pauseSlideShow", &VD::pauseSlideShow, "Pause in der Diaschau", nullptr, 0, {}, win, "Pause in der Diaschau "},
        {"playSlideShow", &VD::playSlideShow, "Diaschau fortsetzen", nullptr, 0, {}, win, "Diaschau fortsetzen "},
        {"fillWindowViewMode",
         &VD::fillWindowViewMode,
         "Fenster füllen",
         "ico_fill_window",
         Checkable,
         {},
         win,
         "Sichtbaren Bereich komplett mit dem Foto füllen. Das Seitenverhältnis kann sich ändern "},
        {"fitInWindowViewMode",
         &VD::fitInWindowViewMode,
         "In Fenster einpassen",
         "ico_fit_window",
         Checkable | Editing,
         {Qt::CTRL + Qt::Key_2},
         app,
         "Foto in den sichtbaren Bereich einpassen. Das Seitenverhältnis bleibt erhalten "},
        {"originalSizeViewMode",
         &VD::originalSizeViewMode,
         "Originalgröße",
         "ico_original_size",
         Checkable | Editing,
         {Qt::CTRL + Qt::Key_3},
         app,
         "Foto in der Originalgröße anzeigen "},
        {"gridViewMode",
         &VD::gridViewMode,
         "Indexansicht",
         "ico_thumbnails",
         Checkable,
         {Qt::CTRL + Qt::Key_4, Qt::Key_T},
         app,
         "Indexansicht "},
        {"toggleGridViewMode",
         &VD::toggleGridViewMode,
         "Indexansicht ein/aus",
         nullptr,
         Checkable,
         {},
         win,
         "Gitteranzeige der Fotos an/aus "},
        {"toggleFullscreen",
         &VD::toggleFullscreen,
         "Vollbild ein/aus",
         "ico_fullscreen",
         Checkable | Editing,
         {Qt::CTRL + Qt::SHIFT + Qt::Key_V},
         app,
         "Vollbildmodus an/aus "},
        {"leaveFullscreen",
         &VD::leaveFullscreen,
         "Vollbildmodus verlassen",
         "but_control_fullscreen_off",
         Editing,
         {},
         win,
         "Vollbildmodus verlassen "},
        {"zoomIn", &VD::zoomIn, "Vergrößern", "ico_image_zoom_in", Editing, {QKeySequence::ZoomIn}, app, "Vergrößern "},
        {"zoomOut",
         &VD::zoomOut,
         "Verkleinern",
         "ico_image_zoom_out",
         Editing,
         {QKeySequence::ZoomOut},
         app,
         "Verkleinern "},
        {"toggleConfigureProgram",
         &VD::toggleConfigureProgram,
         "Optionen...",
         "ico_settings_marenta",
         Dock,
         {},
         win,
         "Programm konfigurieren "},
        {"openEffectWidget",
         &VD::openEffectWidget,
         "Effekte...",
         "ico_fx",
         Dock | Editing,
         {},
         win,
         "Fenster für Fotoeffekte anzeigen "},
        {"toggleMetaDataWidget",
         &VD::toggleMetaDataWidget,
         "Metadaten...",
         "ico_meta",
         Dock | Editing,
         {},
         win,
         "Metadaten anzeigen und verändern "},
        {"toggleDirViewWidget",
         &VD::toggleDirViewWidget,
         "Verzeichnisbaum...",
         "ico_open",
         Dock,
         {},
         win,
         "Verzeichnisbaum anzeigen "},
        {"toggleRotateFlipScaleWidget",
         &VD::toggleRotateFlipScaleWidget,
         "Drehen, Spiegeln, Zuschneiden und Skalieren...",
         "ico_crop",
         Dock | Editing,
         {},
         win,
         "Foto drehen/skalieren/spiegeln oder zuschneiden "},
        {"toggleRedEyeWidget",
         &VD::toggleRedEyeWidget,
         "Rote Augen Korrektur an / aus...",
         "ico_red_eyes",
         Dock | Editing,
         {},
         win,
         "Einstellungen zur Rote Augen Korrektur an / aus "},
        {"toggleKeywordsWidget",
         &VD::toggleKeywordsWidget,
         "Schlagworte an / aus...",
         ourOwnIcon,
         Dock | Editing,
         {},
         win,
         "Schlagworteingabe ein / aus"},
        {"orderImage",
         &VD::orderImage,
         "Zur Fotobestellung hinzufügen",
         nullptr,
         0,
         {Qt::Key_B},
         win,
         "Zur Fotobestellung hinzufügen "},
        {"markForOrder",
         &VD::markForOrder,
         "Foto vormerken",
         "ico_booked_order",
         Checkable,
         {Qt::Key_V},
         win,
         "Foto vormerken "},
        {"applyImageChanges",
         &VD::applyImageChanges,
         "Änderungen übernehmen",
         nullptr,
         Editing,
         {},
         win,
         "Änderungen übernehmen "},
        {"discardOrderedImages",
         &VD::discardOrderedImages,
         "Vorgemerkte Fotos verwerfen",
         "ico_clear_order",
         0,
         {},
         win,
         "Vorgemerkte Fotos verwerfen "},
        // Its title comes from the host program's name (checked on its own below).
        {"startVKH", &VD::startVKH, "Bestellung starten...", "ico_vkh", 0, {}, win, nullptr},
        {"startVKHWithSaveRequest",
         &VD::startVKHWithSaveRequest,
         "Zurück zum Hauptprogramm",
         "ico_vkh",
         Editing,
         {},
         win,
         "Zurück und bearbeitetes Foto übernehmen "},
        {"startVKHAndDiscardChanges",
         &VD::startVKHAndDiscardChanges,
         "Zurück zum Hauptprogram und Änderungen verwerfen",
         nullptr,
         Editing,
         {},
         win,
         "Zurück und Änderungen verwerfen"},
        {"startVKHAndSaveAsNewFile",
         &VD::startVKHAndSaveAsNewFile,
         "Zurück zum Hauptprogram und Foto automatisch speichern",
         nullptr,
         Editing,
         {},
         win,
         nullptr},
        rating("setZeroStarRating", &VD::setZeroStarRating, 0),
        rating("setOneStarRating", &VD::setOneStarRating, 1),
        rating("setTwoStarRating", &VD::setTwoStarRating, 2),
        rating("setThreeStarRating", &VD::setThreeStarRating, 3),
        rating("setFourStarRating", &VD::setFourStarRating, 4),
        rating("setFiveStarRating", &VD::setFiveStarRating, 5),
        noGetter("escape", {Qt::Key_Escape}),
        noGetter("apply query"),
        noGetter("reset query"),
        {"toggleListView",
         &VD::toggleListView,
         "Bildlaufleiste ein/aus",
         "ico_expandshrink",
         Checkable,
         {Qt::CTRL + Qt::Key_5},
         app,
         "Bildlaufleiste ein/aus "},
        {"undo", &VD::undo, "Rückgängig", "ico_undo", Disabled | Editing, {}, win, "Letzte Aktion zurücknehmen "},
        {"redo",
         &VD::redo,
         "Wiederholen",
         "ico_redo",
         Disabled | Editing,
         {},
         win,
         "Letzte zurückgenommene Funktion ausführen "},
        {"synchronizeDates",
         &VD::synchronizeDates,
         "Aufnahmedaten korrigieren...",
         "ico_set_time",
         0,
         {},
         win,
         "Aufnahmedaten korrigieren"},
        {"sortByFileName",
         &VD::sortByFileName,
         "Dateiname",
         nullptr,
         Checkable | Checked | Sorted,
         {},
         win,
         "Fotos nach Dateinamen sortiert anzeigen "},
        {"sortByDateTimeOriginal",
         &VD::sortByDateTimeOriginal,
         "Aufnahmedatum",
         nullptr,
         Checkable | Sorted,
         {},
         win,
         "Fotos nach Aufnahmdatum sortiert anzeigen "},
        {"sortByStarRating",
         &VD::sortByStarRating,
         "Bewertung",
         nullptr,
         Checkable | Sorted,
         {},
         win,
         "Fotos nach Bewertung sortieren "},
        {"sortByDecreasingFileName",
         &VD::sortByDecreasingFileName,
         "Absteigende Dateinamen",
         nullptr,
         Checkable | Sorted,
         {},
         win,
         "Fotos nach absteigenden Dateinamen sortiert anzeigen "},
        {"sortByDecreasingDateTimeOriginal",
         &VD::sortByDecreasingDateTimeOriginal,
         "Absteigendes Aufnahmedatum",
         nullptr,
         Checkable | Sorted,
         {},
         win,
         "Fotos nach absteigendem Aufnahmdatum sortiert anzeigen "},
        {"sortByDecreasingStarRating",
         &VD::sortByDecreasingStarRating,
         "Absteigende Bewertung",
         nullptr,
         Checkable | Sorted,
         {},
         win,
         "Fotos nach absteigender Bewertung sortieren "},
        {"toggleMetaDataSearchWidget",
         &VD::toggleMetaDataSearchWidget,
         "Suche in den Metadaten...",
         "ico_search_metadata",
         Dock | Unregistered,
         {Qt::CTRL + Qt::Key_F},
         app,
         "In den Metadaten der geladenen Fotos suchen "},
        {"toggleRotateFlipScaleWidgetShortDescription",
         &VD::toggleRotateFlipScaleWidgetShortDescription,
         "Zuschneiden...",
         "ico_crop",
         Checkable | Unregistered,
         {},
         win,
         nullptr},
    };
    return ourRows;
}

/// Row theIndex's action: by getter, or by its place in the registration order.
QAction *actionOf(int theIndex)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    const Getter getter = rows().at(theIndex).getter;
    // value() returns null for a position outside the list instead of asserting, so a table longer
    // than the registry ends in a readable test failure. A getterless row has to be a registered
    // one, because its index is the only way to reach the action.
    return getter ? (registry->*getter)() : registry->allActions().value(theIndex);
}

QImage picture(const QIcon &theIcon)
{
    // QIcon has no equality operator, so icons are compared as images rendered at one fixed size.
    // Both sides have to go through this function to be comparable.
    return theIcon.pixmap(24).toImage();
}

QString expectedTip(const Row &theRow)
{
    // Without keys value(0) yields an empty sequence, whose text is empty, so no brackets are
    // added. With several keys the first one wins: importImages has O and Ctrl+O and gets "(O)".
    // The native format is used because key names differ between platforms.
    const QString key = theRow.keys.value(0).toString(QKeySequence::NativeText);
    // The blank before the bracket comes from the end of the tip in the table, not from here. A
    // tip without a key keeps that trailing blank, and the comparison with the action's tool tip
    // is exact.
    return QString::fromUtf8(theRow.tip) + (key.isEmpty() ? QString() : QStringLiteral("(%1)").arg(key));
}

} // namespace

// One fresh process: creation logs nothing, and every action starts as its row says.
TEST(VDActionRegistryTest, EveryActionAsTheTableSays)
{
    // Where inFreshProcess() returns false the test ends here without checking anything itself.
    // The start values below hold only as long as no other test has triggered or disabled one of
    // the shared actions.
    if (!RVTestChild::inFreshProcess())
        return;
    RVStagedResources resources;
    // Done before the capture begins, so that messages logged while the neighbours are made are
    // not counted against the registry.
    VDViewerRegistries::makeNeighbours();
    {
        RVMessageCapture capture;
        // The first call to actions() in this test has to happen inside the capture, because that
        // is the call whose messages are to be heard. Fetching the registry earlier would leave
        // the check below with nothing to observe.
        VDViewerRegistries::actions();
        EXPECT_EQ(QStringList(), VDViewerRegistries::heard(capture));
    }

    VDActionRegistry *registry = VDViewerRegistries::actions();
    const QList<QAction *> all = registry->allActions();
    // Fatal on purpose: first() and last() below must not be called on an empty list, and with a
    // wrong count the positions in the table would be off anyway.
    ASSERT_EQ(105, all.size());
    EXPECT_EQ(registry->importDirectory(), all.first());
    EXPECT_EQ(registry->sortByDecreasingStarRating(), all.last());
    // The 105 registered actions plus the two Unregistered rows at the end.
    EXPECT_EQ(107, rows().size());
    // A set drops duplicates, so an equal size proves that no action is registered twice. The
    // position check in the loop relies on this, because indexOf() reports just the first
    // occurrence.
    EXPECT_EQ(105, QSet<QAction *>(all.begin(), all.end()).size());

    for (int index = 0; index < rows().size(); ++index) {
        const Row &row = rows().at(index);
        SCOPED_TRACE(row.name);
        QAction *action = actionOf(index);
        // Fatal, because the checks that follow dereference the action.
        ASSERT_NE(nullptr, action);
        EXPECT_EQ(!(row.flags & Unregistered), all.contains(action));
        if (!(row.flags & Unregistered)) {
            // Ties the getter to the registration order. For a row without a getter this holds by
            // construction, since the action was fetched by this very index; there a shifted order
            // has to show up in the other properties or in neighbouring rows that do have getters.
            EXPECT_EQ(index, all.indexOf(action));
        }
        EXPECT_EQ(bool(row.flags & Editing), VDActionRegistry::actionIsEditingAction(action));
        EXPECT_EQ(bool(row.flags & (Checkable | Dock)), action->isCheckable());
        EXPECT_EQ(bool(row.flags & Checked), action->isChecked());
        EXPECT_EQ(!(row.flags & Disabled), action->isEnabled());
        // Comparing with the group of one known member avoids having to expose the group. Were
        // that group missing, the ungrouped rows would fail here, since null would equal null.
        EXPECT_EQ(bool(row.flags & Sorted), action->actionGroup() == registry->sortByFileName()->actionGroup());
        // An exact list comparison: a missing key, an extra key or a different order fails.
        EXPECT_EQ(row.keys, action->shortcuts());
        EXPECT_EQ(row.context, action->shortcutContext());
        // What follows belongs to the editor component for these rows, so the checks stop here;
        // everything above applies to them as well.
        if (row.flags & Component)
            continue;
        // Also holds for the dock toggles, including those taken over from the editor component:
        // their rows carry no Component bit, so the registry must be their parent.
        EXPECT_EQ(registry, action->parent());
        EXPECT_EQ(QString::fromUtf8(row.text), action->text());
        // Three cases: null demands that there is no icon, the ourOwnIcon marker skips the check,
        // and any other value is an icon id whose loaded picture must match.
        if (!row.icon) {
            EXPECT_TRUE(action->icon().isNull());
        } else if (row.icon != ourOwnIcon) {
            EXPECT_EQ(picture(RVGUIWidgetsConfig::loadIconById(QString::fromLatin1(row.icon))),
                      picture(action->icon()));
        }
        if (row.tip) {
            EXPECT_EQ(expectedTip(row), action->toolTip());
        }
    }
}

TEST(VDActionRegistryTest, SortAndViewModeGroups)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    // Listed in the order in which the group must hold them, since the comparison with the group's
    // actions below depends on the order.
    const QList<QAction *> sorts {registry->sortByFileName(),
                                  registry->sortByDateTimeOriginal(),
                                  registry->sortByStarRating(),
                                  registry->sortByDecreasingFileName(),
                                  registry->sortByDecreasingDateTimeOriginal(),
                                  registry->sortByDecreasingStarRating()};
    QActionGroup *sortGroup = sorts.first()->actionGroup();
    ASSERT_NE(nullptr, sortGroup);
    EXPECT_TRUE(sortGroup->isExclusive());
    EXPECT_EQ(sorts, sortGroup->actions());
    for (QAction *chosen : sorts) {
        // Each sort order is triggered in turn, and after each step the chosen one must be the
        // single checked action of the six. This includes the first round, where sortByFileName
        // may already be checked and must stay so.
        chosen->trigger();
        for (QAction *sort : sorts)
            EXPECT_EQ(sort == chosen, sort->isChecked()) << sort->text().toStdString();
    }
    // Puts back the sort order that is checked at the start, because the registry is shared with
    // the tests that follow.
    registry->sortByFileName()->trigger();

    QActionGroup *viewGroup = registry->gridViewMode()->actionGroup();
    ASSERT_NE(nullptr, viewGroup);
    EXPECT_NE(sortGroup, viewGroup);
    EXPECT_TRUE(viewGroup->isExclusive());
    EXPECT_EQ(
        QList<QAction *>({registry->gridViewMode(), registry->fitInWindowViewMode(), registry->originalSizeViewMode()}),
        viewGroup->actions());
    // These two are checkable as well but stand outside the exclusive group, so switching them
    // does not uncheck any of the three grouped view modes.
    EXPECT_EQ(nullptr, registry->fillWindowViewMode()->actionGroup());
    EXPECT_EQ(nullptr, registry->toggleGridViewMode()->actionGroup());
}

TEST(VDActionRegistryTest, EditorActionsAreTheComponentsOwn)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    const RVMTActionRegistry *editor = RVMTActionRegistry::instance();
    // Compares pointers: the registry must hand out the very object of the component, not a copy
    // with equal properties. Here the two sides use different names for the same action.
    EXPECT_EQ(editor->adjustHSB(), registry->tint());
    EXPECT_EQ(editor->cutImageRegion(), registry->cutImageRegion());
    EXPECT_EQ(editor->dropShadow(), registry->dropShadow());
    // The editing docks' toggles are the component's, adopted.
    EXPECT_EQ(editor->openEffectWidget(), registry->openEffectWidget());
    EXPECT_EQ(editor->toggleRedEyeWidget(), registry->toggleRedEyeWidget());
    EXPECT_EQ(editor->toggleRotateFlipScaleWidget(), registry->toggleRotateFlipScaleWidget());
    // The exception: the short crop entry is a separate action in each registry, although the long
    // entry is shared.
    EXPECT_NE(editor->toggleRotateFlipScaleWidgetShortDescription(),
              registry->toggleRotateFlipScaleWidgetShortDescription());
}

TEST(VDActionRegistryTest, EditImageActionsKeepTheRegistrationOrder)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    const QList<QAction *> editing = registry->editImageActions();
    // Together with the 36 actions that are disabled in edit mode this makes up the 105 registered
    // ones.
    ASSERT_EQ(69, editing.size());
    int last = -1;
    for (QAction *action : editing) {
        const int index = registry->allActions().indexOf(action);
        // Strictly rising positions rule out a wrong order and duplicates at once. An action
        // missing from allActions() is caught too: indexOf() returns -1, which is not greater than
        // the initial -1 or any later position.
        EXPECT_LT(last, index);
        last = index;
    }
}

// With the registry's actions as they are at start (undo and redo disabled), and order
// disabled as the navigation bar leaves it for the start mode.
TEST(VDActionRegistryTest, LeavingEditModeRestoresWhatEnteringChanged)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    // Provides an action that is outside the editing set and already disabled. Leaving edit mode
    // by simply enabling everything would then be noticed, because this one has to come back
    // disabled.
    registry->orderImage()->setEnabled(false);
    QList<bool> before;
    for (QAction *action : registry->allActions())
        before << action->isEnabled();

    // The states are recorded by position before this call, so the comparison depends on
    // allActions() keeping its order while the mode changes.
    registry->enterEditImageMode();
    int disabled = 0;
    for (int index = 0; index < before.size(); ++index) {
        QAction *action = registry->allActions().at(index);
        const bool editing = VDActionRegistry::actionIsEditingAction(action);
        disabled += !editing;
        // Entering the mode may take away but never adds: an editing action keeps its earlier
        // state, so undo and redo stay disabled, and any other registered action ends up disabled.
        EXPECT_EQ(editing && before.at(index), action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_EQ(36, disabled);
    // Neither of these two is an editing action, yet both stay enabled, because they are not among
    // the registered actions that the mode switches off.
    EXPECT_TRUE(registry->toggleMetaDataSearchWidget()->isEnabled());
    EXPECT_TRUE(registry->toggleRotateFlipScaleWidgetShortDescription()->isEnabled());

    // A second enter keeps the first saved state.
    registry->enterEditImageMode();
    // One call is enough after two enters, so the calls are not counted. Had the second enter
    // saved the states again, the 36 actions disabled by the first would now stay disabled.
    registry->leaveEditImageMode();
    for (int index = 0; index < before.size(); ++index)
        EXPECT_EQ(before.at(index), registry->allActions().at(index)->isEnabled())
            << registry->allActions().at(index)->text().toStdString();
    EXPECT_FALSE(registry->undo()->isEnabled());
    EXPECT_FALSE(registry->redo()->isEnabled());
    EXPECT_FALSE(registry->orderImage()->isEnabled());
    // Undoes the preparation at the top of this test for the tests that follow.
    registry->orderImage()->setEnabled(true);
}

TEST(VDActionRegistryTest, ToolbarActionsWithoutOrderingInImageCDMode)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    // The part of the toolbar that is the same in both modes, in its expected order. It contains
    // the metadata search toggle, which is not in allActions(), so the toolbar can't be derived
    // from that list.
    const QList<QAction *> docks {registry->toggleDirViewWidget(),         registry->toggleMetaDataWidget(),
                                  registry->toggleMetaDataSearchWidget(),  registry->openEffectWidget(),
                                  registry->toggleRotateFlipScaleWidget(), registry->toggleConfigureProgram(),
                                  registry->toggleRedEyeWidget()};
    config->setImageCDMode(false);
    // Seven docks and three further actions, ten entries in all. In image CD mode markForOrder and
    // startVKH drop out, which leaves eight. The list has to follow the configuration at the time
    // of the call, since the same registry is asked twice.
    EXPECT_EQ(docks + QList<QAction *>({registry->markForOrder(), registry->startVKH(), registry->toggleSlideShow()}),
              registry->toolbarActions());
    config->setImageCDMode(true);
    EXPECT_EQ(docks + QList<QAction *>({registry->toggleSlideShow()}), registry->toolbarActions());
    // The configuration is shared, so the mode must not stay switched on for later tests.
    config->setImageCDMode(false);
}

TEST(VDActionRegistryTest, OrderIsNoCheckableButMarkIs)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    registry->orderImage()->setChecked(true);
    // An action that is not checkable never reports itself as checked, whatever setChecked() was
    // given. The same call on markForOrder, which is checkable, does take effect.
    EXPECT_FALSE(registry->orderImage()->isChecked());
    registry->markForOrder()->setChecked(true);
    EXPECT_TRUE(registry->markForOrder()->isChecked());
    registry->markForOrder()->setChecked(false);
}

TEST(VDActionRegistryTest, TheShortCropEntryActsAsTheLongOne)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    QAction *shortEntry = registry->toggleRotateFlipScaleWidgetShortDescription();
    QAction *longEntry = registry->toggleRotateFlipScaleWidget();
    QDockWidget *dock = VDViewerRegistries::docks()->rotateFlipScaleImageWidget();
    int longTriggered = 0;
    // The connection has no receiver object that could end it, and the lambda refers to a local
    // variable. It must be cut before the test returns, otherwise a later trigger would write to a
    // variable that no longer exists.
    const QMetaObject::Connection counting =
        QObject::connect(longEntry, &QAction::triggered, [&longTriggered] { ++longTriggered; });

    shortEntry->trigger();
    // Exactly one: the short entry passes the trigger on, and bringing the two check marks into
    // line must not trigger the long entry a second time.
    EXPECT_EQ(1, longTriggered);
    EXPECT_TRUE(longEntry->isChecked());
    EXPECT_TRUE(shortEntry->isChecked());
    // isHidden() is used because isVisible() would also demand that the parent windows are shown,
    // which a test without a visible main window can't offer.
    EXPECT_FALSE(dock->isHidden());

    // Tests the opposite direction: the short entry follows the long one without being triggered
    // itself. It also hides the dock again for the tests that follow.
    longEntry->trigger();
    EXPECT_FALSE(shortEntry->isChecked());
    EXPECT_TRUE(dock->isHidden());
    QObject::disconnect(counting);
}

TEST(VDActionRegistryTest, ToolTipsCarryThePrimaryKeyOnly)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    // Uses the platform's own key names, as the tool tips do, so the expected texts don't depend
    // on the system the test runs on.
    const auto native = [](const QKeySequence &theKey) { return theKey.toString(QKeySequence::NativeText); };
    EXPECT_EQ(QStringLiteral("Programm beenden (%1)").arg(native(Qt::CTRL + Qt::Key_Q)), registry->quit()->toolTip());
    // This action has Left and PageDown; just the first of them may appear.
    EXPECT_EQ(QStringLiteral("Vorheriges Foto anzeigen (%1)").arg(native(Qt::Key_Left)),
              registry->previousImage()->toolTip());
    EXPECT_EQ(
        QStringLiteral("Foto laden, das Quellverzeichnis wird zum aktuellen Verzeichnis (%1)").arg(native(Qt::Key_O)),
        registry->importImages()->toolTip());
    // These two have neither a key nor a trailing blank, so the text has to stand exactly as it
    // is, without empty brackets.
    EXPECT_EQ(QStringLiteral("Zurück und Änderungen verwerfen"), registry->startVKHAndDiscardChanges()->toolTip());
    EXPECT_EQ(QStringLiteral("Schlagworteingabe ein / aus"), registry->toggleKeywordsWidget()->toolTip());
    EXPECT_EQ(QStringLiteral("Sie können sich die Fotos im Reiter Foto->Lokal unter \"Vorgemerkte Fotos\" anzeigen "
                             "lassen. "),
              registry->markForOrder()->whatsThis());
    // The table leaves this tool tip out because it is built from the configured file name of the
    // host program and so has no fixed text.
    EXPECT_EQ(VDActionRegistry::startVKHTitle(VDPhotoToolConfig::instance()->vkhFileName()),
              registry->startVKH()->toolTip());
}

TEST(VDActionRegistryTest, HostTitleDropsExeCaseSensitively)
{
    // Begins with a blank that separates it from the host's name in front.
    const QString text = QStringLiteral(" starten, um Fotos zu bestellen oder ein RUMA FOTOBUCH zu erstellen ");
    const struct
    {
        const char *host;
        // The removal applies to each ".exe" wherever it stands, not just at the end: "a.exeb"
        // becomes "ab" and "x.exe.exe" becomes "x". Upper case is left alone, so "vkh.EXE" stays
        // whole.
        const char *shown;
    } cases[] = {{"vkh.exe", "vkh"}, {"vkh.EXE", "vkh.EXE"}, {"a.exeb", "ab"}, {"", ""}, {"x.exe.exe", "x"}};
    for (const auto &row : cases)
        EXPECT_EQ(QString::fromLatin1(row.shown) + text, VDActionRegistry::startVKHTitle(QString::fromLatin1(row.host)))
            << row.host;
    // A null string must behave like an empty name: the title is then the fixed text with its
    // leading blank.
    EXPECT_TRUE(VDActionRegistry::startVKHTitle(QString()).startsWith(QLatin1Char(' ')));
}

TEST(VDActionRegistryTest, DiscardingMarkedPhotosReachesTheHostLink)
{
    VDActionRegistry *registry = VDViewerRegistries::actions();
    // The spy has to exist before the trigger, as it records just the signals sent during its
    // lifetime.
    QSignalSpy reset(VDCommunicationWithVKH::instance(), &VDCommunicationWithVKH::markedForOrderReset);
    registry->discardOrderedImages()->trigger();
    // Read straight after the trigger without running an event loop, so the signal has to be sent
    // before trigger() returns, and exactly once.
    EXPECT_EQ(1, reset.size());
}
