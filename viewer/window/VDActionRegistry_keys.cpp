/*
 * Gives the viewer's actions their keys and their German tooltips. The keys fall into two groups:
 * those that work across the whole application, and the rating and order keys, which keep
 * QAction's default window context. A key takes effect only once its action belongs to a widget,
 * which addActionsToGraphicsView() sees to for myActions. Both create methods dereference the
 * action members, so these must exist before either one runs.
 */
#include "imageprocessinggui/actions/RVImageProcessingActionFactory.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/window/VDActionRegistry.h"

#include <QAction>
#include <QKeySequence>

void VDActionRegistry::createShortcuts()
{
    // Takes one key or several alternatives for the same action. With the application context the
    // key also works from a floating dock, so no second action may get the same key: Qt reports it
    // as ambiguous and triggers neither.
    const auto everywhere = [](QAction *theAction, const QList<QKeySequence> &theKeys) {
        if (theKeys.size() == 1)
            theAction->setShortcut(theKeys.first());
        else
            theAction->setShortcuts(theKeys);
        theAction->setShortcutContext(Qt::ApplicationShortcut);
    };
    everywhere(myQuit, {Qt::CTRL + Qt::Key_Q});
    everywhere(mySaveImageAs, {Qt::CTRL + Qt::Key_S});
    everywhere(myCopyToUserDirectory, {Qt::CTRL + Qt::Key_C});
    everywhere(myImportImages, {Qt::Key_O, Qt::CTRL + Qt::Key_O});
    everywhere(myPreviousImage, {Qt::Key_Left, Qt::Key_PageDown});
    everywhere(myNextImage, {Qt::Key_Right, Qt::Key_PageUp});
    everywhere(myToggleSlideShow, {Qt::CTRL + Qt::Key_1});
    everywhere(myFitInWindowViewMode, {Qt::CTRL + Qt::Key_2});
    everywhere(myOriginalSizeViewMode, {Qt::CTRL + Qt::Key_3});
    everywhere(myGridViewMode, {Qt::CTRL + Qt::Key_4, Qt::Key_T});
    everywhere(myToggleListView, {Qt::CTRL + Qt::Key_5});
    everywhere(myFirstImage, {Qt::Key_Home});
    everywhere(myLastImage, {Qt::Key_End});
    everywhere(myToggleMetaDataSearchWidget, {Qt::CTRL + Qt::Key_F});
    // Ctrl+Delete belongs to the command that takes the photo out of the collection;
    // myDeletePhoto, which deletes the file, gets no key here.
    everywhere(myRemovePhoto, {Qt::CTRL + Qt::Key_Delete});
    everywhere(myToggleFullscreen, {Qt::CTRL + Qt::SHIFT + Qt::Key_V});
    // Ctrl+Z discards the photo's changes. Giving it to myUndo as well would make the key
    // ambiguous.
    everywhere(myDiscardChanges, {Qt::CTRL + Qt::Key_Z});
    // Escape has an action of its own because it does two things: connectWithGraphicsView() passes
    // it on to leaving fullscreen and to stopping the slide show.
    everywhere(myEscapePressed, {Qt::Key_Escape});
    // A standard key converted to a single QKeySequence yields only the first of the platform's
    // bindings for it.
    everywhere(myZoomIn, {QKeySequence::ZoomIn});
    everywhere(myZoomOut, {QKeySequence::ZoomOut});

    // Only while the main window is active, so that typing in a floating dock rates nothing.
    for (int stars = 0; stars < myRatings.size(); ++stars)
        myRatings.at(stars)->setShortcut(Qt::Key_0 + stars);
    // Set directly on the action, so B and V keep the window context just as the digits do. For
    // those, the list index is the star count: index 3 gets Qt::Key_0 + 3, which is the 3 key.
    myOrderImage->setShortcut(Qt::Key_B);
    myMarkForOrder->setShortcut(Qt::Key_V);
}

// Turns "Host.exe" into "Host starten, um Fotos zu bestellen ...". The name is copied first
// because QString::remove() changes the string in place. The match is case-sensitive, so
// "Host.EXE" keeps its ending.
QString VDActionRegistry::startVKHTitle(const QString &theHostFileName)
{
    return QString(theHostFileName).remove(QStringLiteral(".exe"), Qt::CaseSensitive) +
        tr(" starten, um Fotos zu bestellen oder ein RUMA FOTOBUCH zu erstellen ");
}

void VDActionRegistry::createTooltips()
{
    const auto tip = [](QAction *theAction, const QString &theTitle) {
        RVImageProcessingActionFactory::setExtentedTooltip(theAction, theTitle, QString());
    };
    tip(myImportDirectory, tr("Alle Fotos aus einem Verzeichnis laden "));
    tip(myImportImages, tr("Foto laden, das Quellverzeichnis wird zum aktuellen Verzeichnis "));
    tip(mySaveImageAs, tr("Foto unter einem neuen Namen speichern "));
    tip(mySaveImage, tr("Foto speichern, das Originalfoto wird überschrieben "));
    tip(myExportToDirectory, tr("Alle aktuell sichtbaren Fotos in einem Verzeichnis speichern "));
    tip(myCopyToUserDirectory, tr("Aktuell sichtbares Foto in vordefiniertes Verzeichnis kopieren "));
    tip(myToggleConfigureProgram, tr("Programm konfigurieren "));
    tip(myQuit, tr("Programm beenden "));
    tip(myShowAboutScreen, tr("Informationen zu RUMA Marenta anzeigen "));
    tip(myDiscardChanges, tr("Änderungen des Fotos verwerfen "));
    // The only action in this method that is not a member: it comes from the editor component's
    // registry, which must therefore be available by now.
    tip(blur(), tr("Foto weichzeichnen, um es z.B. als Hintergrund zu verwenden "));
    tip(myDeletePhoto, tr("Das aktuelle Foto von der Festplatte löschen "));
    tip(myRemovePhoto, tr("Das aktuelle Foto aus der Ansicht entfernen, Datei auf der Festplatte bleibt unverändert "));
    tip(myNextImage, tr("Nächstes Foto anzeigen "));
    tip(myPreviousImage, tr("Vorheriges Foto anzeigen "));
    tip(myLastImage, tr("Letztes Foto anzeigen "));
    tip(myFirstImage, tr("Erstes Foto anzeigen "));
    tip(myToggleMetaDataSearchWidget, tr("In den Metadaten der geladenen Fotos suchen "));
    tip(myToggleSlideShow, tr("Diaschau ein/aus "));
    tip(myStopSlideShow, tr("Diaschau beenden "));
    tip(myPauseSlideShow, tr("Pause in der Diaschau "));
    tip(myPlaySlideShow, tr("Diaschau fortsetzen "));
    tip(myFillWindowViewMode,
        tr("Sichtbaren Bereich komplett mit dem Foto füllen. Das Seitenverhältnis kann sich ändern "));
    tip(myFitInWindowViewMode, tr("Foto in den sichtbaren Bereich einpassen. Das Seitenverhältnis bleibt erhalten "));
    tip(myOriginalSizeViewMode, tr("Foto in der Originalgröße anzeigen "));
    tip(myGridViewMode, tr("Indexansicht "));
    tip(myToggleGridViewMode, tr("Gitteranzeige der Fotos an/aus "));
    tip(myToggleFullscreen, tr("Vollbildmodus an/aus "));
    tip(myLeaveFullscreen, tr("Vollbildmodus verlassen "));
    tip(myZoomIn, tr("Vergrößern "));
    tip(myZoomOut, tr("Verkleinern "));
    tip(myOpenEffectWidget, tr("Fenster für Fotoeffekte anzeigen "));
    tip(myToggleMetaDataWidget, tr("Metadaten anzeigen und verändern "));
    tip(myToggleDirViewWidget, tr("Verzeichnisbaum anzeigen "));
    tip(myToggleRotateFlipScaleWidget, tr("Foto drehen/skalieren/spiegeln oder zuschneiden "));
    tip(myOrderImage, tr("Zur Fotobestellung hinzufügen "));
    tip(myMarkForOrder, tr("Foto vormerken "));
    myMarkForOrder->setWhatsThis(
        tr("Sie können sich die Fotos im Reiter Foto->Lokal unter \"Vorgemerkte Fotos\" anzeigen lassen. "));
    tip(myDiscardOrderedImages, tr("Vorgemerkte Fotos verwerfen "));
    tip(myApplyImageChanges, tr("Änderungen übernehmen "));
    // The host name is read from the configuration when this method runs; a later change there
    // leaves the tooltip as it was.
    tip(myStartVKH, startVKHTitle(VDPhotoToolConfig::instance()->vkhFileName()));
    tip(myStartVKHWithSaveRequest, tr("Zurück und bearbeitetes Foto übernehmen "));
    tip(myStartVKHAndDiscardChanges, tr("Zurück und Änderungen verwerfen"));
    tip(myToggleListView, tr("Bildlaufleiste ein/aus "));
    tip(myToggleRedEyeWidget, tr("Einstellungen zur Rote Augen Korrektur an / aus "));
    tip(myToggleKeywordsWidget, tr("Schlagworteingabe ein / aus"));
    tip(myUndo, tr("Letzte Aktion zurücknehmen "));
    tip(myRedo, tr("Letzte zurückgenommene Funktion ausführen "));
    tip(mySortByFileName, tr("Fotos nach Dateinamen sortiert anzeigen "));
    tip(mySortByDateTimeOriginal, tr("Fotos nach Aufnahmdatum sortiert anzeigen "));
    tip(mySortByStarRating, tr("Fotos nach Bewertung sortieren "));
    tip(mySortByDecreasingFileName, tr("Fotos nach absteigenden Dateinamen sortiert anzeigen "));
    tip(mySortByDecreasingDateTimeOriginal, tr("Fotos nach absteigendem Aufnahmdatum sortiert anzeigen "));
    tip(mySortByDecreasingStarRating, tr("Fotos nach absteigender Bewertung sortieren "));
    tip(mySynchronizeDates, tr("Aufnahmedaten korrigieren"));
}
