/*
 * Explains the copy command before it runs and tells the caller whether to go on. True means the
 * user accepted or the box is switched off; false means the user cancelled.
 */
#include "viewer/window/VDCopyToDirectoryInfoBox.h"

#include "guiwidgets/dialogs/RVHTMLInfoMessageBox.h"
#include "viewer/config/VDPhotoToolConfig.h"

bool VDCopyToDirectoryInfoBox::showCopyToDirectoryInfoBox()
{
    // Static, so the choice lasts until the program ends and is forgotten at the next start.
    static bool ourShowDuringThisRun = true;
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    if (!config->showSaveInUserSpecifiedDirInfoBox() || !ourShowDuringThisRun)
        return true;

    RVHTMLInfoMessageBox box(nullptr, true, true, true);
    QString text = QStringLiteral("<span style=\"font-size:12px\">");
    text += tr("Kopieren Sie das aktuelle Foto in ein von Ihnen gewünschtes Verzeichnis.<br><br>");
    text += tr("Das Verzeichnis können Sie im folgenden Dialog oder in der Programmkonfiguration unter \"Fotos "
               "speichern in\" wählen.<br><br>");
    text += tr("Beachten Sie, dass sie das Verzeichnis nach jedem Programmstart neu wählen müssen.<br><br>");
    text += tr("</span>");
    box.setText(text);
    box.resize(640, 240);
    if (box.exec() != QDialog::Accepted)
        return false;

    // Reached only after acceptance, so a cancelled box stores neither choice.
    if (box.showNeverAgain()) {
        config->setShowSaveInUserSpecifiedDirInfoBox(false);
        config->write();
    }
    if (box.showNotDuringCurrentProgramRun())
        ourShowDuringThisRun = false;
    return true;
}
