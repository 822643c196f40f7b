/*
 * Runs the file and folder dialogs and shows the messages about loading, saving and disk space,
 * built on the boxes of RVRequest. Saving goes through getSaveFileName, which repeats
 * requestSaveFileName until the target passes its checks or the user gives up. An empty string
 * from a dialog method means that nothing was chosen. The last folder is looked up by
 * RVDiskAccessMode in RVConfigDiskAccess and not held here. Paths put into rich text messages are
 * escaped first, whereas refuse shows plain text and takes them as they are.
 */
#include "guiwidgets/dialogs/RVRequestDiskAccess.h"

#include "core/files/RVErrorHistory.h"
#include "core/platform/RVPlatformIndependent.h"
#include "guiwidgets/log/RVGUIWidgetsLog.h"

#include <QDebug>
#include <QFileDialog>
#include <QMessageBox>

RVRequestDiskAccess::RVRequestDiskAccess() = default;

// Created on the first call and kept until the process ends; nothing here deletes it.
RVRequestDiskAccess *RVRequestDiskAccess::instance()
{
    static RVRequestDiskAccess *theInstance = new RVRequestDiskAccess;
    return theInstance;
}

QString RVRequestDiskAccess::shownPath(const QString &thePath)
{
    // For rich text only: an ampersand in a name becomes an entity, which a plain text box would
    // show literally.
    return QDir::toNativeSeparators(thePath).toHtmlEscaped();
}

QString RVRequestDiskAccess::getOpenFileName(RVDiskAccessMode theMode, const QString &theFilter,
                                             const QString &theCaption, const QString &theStartFolder) const
{
    // An explicit start folder bypasses the remembered one in both directions: it is neither read
    // here nor updated below, so a one-off place does not change where the next dialog starts. A
    // cancelled dialog leaves it alone too.
    const QString folder = theStartFolder.isEmpty() ? lastDirectory(theMode) : theStartFolder;
    const QString chosen =
        QFileDialog::getOpenFileName(nullptr, theCaption, folder, theFilter, nullptr, QFileDialog::DontUseNativeDialog);
    if (theStartFolder.isEmpty() && !chosen.isEmpty())
        setLastDirectory(theMode, chosen);
    return chosen;
}

QString RVRequestDiskAccess::requestSaveFileName(const QString &theFilter, const QString &theCaption,
                                                 const QString &theDefaultFileName, RVDiskAccessMode theMode) const
{
    // A bare name such as Buch.pqd is placed in the last folder of the mode; an absolute path
    // keeps its own folder.
    const QFileInfo proposed = QFileInfo(theDefaultFileName).isAbsolute()
        ? QFileInfo(theDefaultFileName)
        : QFileInfo(QDir(lastDirectory(theMode)), theDefaultFileName);
    // Only the part after the last dot: a.tar.gz gives gz. A default name without a dot gives an
    // empty extension, which turns off the completion below.
    const QString extension = QFileInfo(theDefaultFileName).suffix();

    QFileDialog dialog(nullptr, theCaption, proposed.absoluteFilePath(), theFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // With the suffix the dialog's own overwrite question sees the name that is returned.
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();

    QString name = dialog.selectedFiles().constFirst();
    // With the extension pqd, Buch.txt becomes Buch.txt.pqd, while Buch.PQD stays as it is because
    // case is ignored.
    if (!extension.isEmpty() && !name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive)) {
        name += QLatin1Char('.') + extension;
        // The dialog kept a name with another suffix, so it never saw this one.
        if (QFileInfo::exists(name) &&
            !yesNoQuestion(attentionString(),
                           tr("Die Datei %1 existiert bereits.<br>Soll sie ersetzt werden?").arg(shownPath(name)),
                           QString(), false))
            return QString();
    }
    return name;
}

// Loops until a target passes the three checks or requestSaveFileName returns an empty string,
// which happens on cancel and also when the user declines its question about replacing a file.
// After a refusal the dialog opens again with the same default name, not with the rejected one.
QString RVRequestDiskAccess::getSaveFileName(RVDiskAccessMode theMode, const QString &theFilter,
                                             const QString &theCaption, const QString &theDefaultFileName) const
{
    for (;;) {
        const QString target = requestSaveFileName(theFilter, theCaption, theDefaultFileName, theMode);
        if (target.isEmpty())
            return QString();
        const QFileInfo file(target);
        QString reason;
        if (!checkFileCanBeSaved(file, reason)) {
            refuse(tr("Fehler beim Speichern der Datei"), reason);
            continue;
        }
        // Only the home folder itself is refused: with the home /home/u, /home/u/x.pqd is turned
        // down and /home/u/Buch/x.pqd passes. Comparing QDir objects instead of strings lets
        // different spellings of one folder count as equal.
        if (QDir(file.absolutePath()) == QDir(QDir::homePath())) {
            refuse(tr("Hier darf nicht gespeichert werden"),
                   tr("Aus Sicherheitsgründen dürfen Sie leider nicht in das Verzeichnis %1 schreiben.")
                       .arg(QDir::homePath()));
            continue;
        }
        if (isInProjectDir(file)) {
            refuse(tr("Hier darf nicht gespeichert werden"),
                   tr("Das Verzeichnis %1 enthält ein anderes RUMA-Produkt.").arg(file.absolutePath()));
            continue;
        }
        // Stored only after the checks, so a refused target does not become the starting folder of
        // the next round.
        setLastDirectory(theMode, target);
        return target;
    }
}

void RVRequestDiskAccess::refuse(const QString &theTitle, const QString &theText) const
{
    // Paths and the permission report with its line feeds and tabs: never markup.
    QMessageBox box(QMessageBox::Information, theTitle, theText, QMessageBox::Ok);
    // Without this Qt would guess the format, and in rich text the line feeds and tabs of the
    // report would collapse into spaces.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString RVRequestDiskAccess::getExistingDirectory(const QString &theStartFolder, bool theFoldersOnly,
                                                  const QString &theCaption, QWidget *theParent) const
{
    // With theFoldersOnly only folders are listed; otherwise files are shown as well and symbolic
    // links stay unresolved.
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog |
        (theFoldersOnly ? QFileDialog::ShowDirsOnly : QFileDialog::DontResolveSymlinks);
    return QFileDialog::getExistingDirectory(
        theParent, theCaption.isEmpty() ? tr("Bitte wählen Sie ein Verzeichnis") : theCaption, theStartFolder, options);
}

QString RVRequestDiskAccess::lastDirectory(RVDiskAccessMode theMode) const
{
    return RVConfigDiskAccess::instance()->lastDirectory(theMode);
}

// Takes the path of a file and stores its folder: /b/x/Buch.pqd is kept as /b/x. A folder passed
// without a trailing slash would lose its last part.
void RVRequestDiskAccess::setLastDirectory(RVDiskAccessMode theMode, const QString &theFilePath) const
{
    RVConfigDiskAccess::instance()->setLastDirectory(theMode, QFileInfo(theFilePath).absolutePath());
}

bool RVRequestDiskAccess::dontUseNativeFileDialogs() const
{
    return !RVConfigDiskAccess::instance()->useNativeFileDialogs();
}

// theReason is cleared on entry and filled only when the result is false. The test concerns the
// file name, while the report describes the folder around it: its owner, its group and the write
// permissions of owner, group and others.
bool RVRequestDiskAccess::checkFileCanBeSaved(const QFileInfo &theFile, QString &theReason) const
{
    theReason.clear();
    if (RVPlatformIndependent::instance()->isWritableFileName(theFile))
        return true;

    const QFileInfo folder(theFile.absolutePath());
    const auto rights = [this](bool theMay) {
        return theMay ? tr("Ist schreibberechtigt\n") : tr("Ist nicht schreibberechtigt\n");
    };
    theReason = tr("In das Verzeichnis %1 kann nicht geschrieben werden.\n").arg(folder.absoluteFilePath()) +
        tr("Zugriffsinformationen : \n") + tr("Eigentümer\t:\t") + folder.owner() + QLatin1Char('\t') +
        rights(folder.permission(QFile::WriteOwner)) + tr("Gruppe\t:\t") + folder.group() + QLatin1Char('\t') +
        rights(folder.permission(QFile::WriteGroup)) + tr("Alle Nutzer\t:\t") +
        (folder.permission(QFile::WriteOther) ? tr("Sind schreibberechtigt\n") : tr("Sind nicht schreibberechtigt\n"));
    return false;
}

// Looks just at the folder that directly holds the file: /b/Buch_pqd-Dateien/x.pqd matches,
// /b/Buch_pqd-Dateien/sub/x.pqd does not.
bool RVRequestDiskAccess::isInProjectDir(const QFileInfo &theFile) const
{
    return theFile.absoluteDir().dirName().endsWith(QLatin1String("_pqd-Dateien"), Qt::CaseInsensitive);
}

void RVRequestDiskAccess::pqdLoadErrors(const QString &theText) const
{
    warning(tr("Fehler beim Öffnen"), theText);
}

void RVRequestDiskAccess::warnCreateDirectoryFailed(const QString &theFolder) const
{
    warning(attentionString(),
            tr("Der Ordner<br><nobr>%1</nobr><br>konnte nicht erstellt werden.").arg(theFolder.toHtmlEscaped()));
}

// The history goes into the detail text, which QMessageBox shows as plain text, so it needs no
// escaping.
void RVRequestDiskAccess::saveFailed(const RVErrorHistory &theHistory) const
{
    warning(tr("Speichern fehlgeschlagen"),
            tr("Das Produkt konnte nicht gespeichert werden!<p>Bitte stellen Sie sicher, dass die Datei nicht "
               "schreibgeschützt ist und nicht bereits von einer weiteren Instanz dieses Programms geöffnet "
               "ist.</p><p>Vergewissern Sie sich ferner, dass in dem Verzeichnis bzw. auf dem Medium, wo Sie die "
               "Datei speichern möchten, genügend freier Speicher vorhanden ist und Schreibrechte vorhanden "
               "sind.</p>"),
            theHistory.toString());
}

void RVRequestDiskAccess::warnFotoPQD() const
{
    warning(tr("Fehler beim Öffnen"),
            tr("Die Datei konnte nicht geladen werden.<br>Das Laden gespeicherter Foto/Poster Zusammenstellungen "
               "ist mit dieser Version nicht mehr möglich."));
}

// The box asks whether to try again and the answer is turned round: Yes gives false, while No or
// closing the box gives true.
bool RVRequestDiskAccess::askAbortTryToSave() const
{
    return !yesNoQuestion(attentionString(),
                          tr("Ihr Fotobuch konnte an der angegebenen Stelle nicht gespeichert werden.\nWollen Sie es "
                             "nocheinmal versuchen?"),
                          QString(), false);
}

bool RVRequestDiskAccess::askCreateDirectory(const QString &theFolder) const
{
    return yesNoQuestion(attentionString(),
                         tr("Der Ordner<br><nobr>%1</nobr><br>existiert nicht.<br><center>Soll er erstellt "
                            "werden?</center>")
                             .arg(theFolder.toHtmlEscaped()),
                         QString(), true);
}

void RVRequestDiskAccess::warnUnknownPQDVersion(const QString &theVersion) const
{
    // The version comes from the file; <qt> makes the escaped text rich text in any case.
    warning(tr("Fehler beim Öffnen"),
            QStringLiteral("<qt>") +
                tr("Unbekannte Formatsversion: %1. Vermutlich wurde diese Datei mit einer neueren Version des "
                   "Programms erstellt.")
                    .arg(theVersion.toHtmlEscaped()) +
                QStringLiteral("</qt>"));
}

// Answers two questions at once. Yes returns true and sets *theContinue to true, No returns false
// and sets it to true, Cancel returns false and sets it to false. Closing the box counts as
// Cancel. A caller that passes null cannot tell No from Cancel.
bool RVRequestDiskAccess::askSave(bool *theContinue) const
{
    const int answer =
        messageBox(attentionString(), tr("<qt>Wollen Sie Ihre Änderungen speichern?</qt>"), QString(),
                   QMessageBox::Question, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::No);
    qCDebug(rvGuiWidgetsLog) << QStringLiteral("RVRequestDiskAccess::askSave() answer=%1")
                                    .arg(answer == QMessageBox::Yes ? QStringLiteral("YES")
                                                                    : QStringLiteral("no or Cancel"));
    if (theContinue)
        *theContinue = answer != QMessageBox::Cancel;
    return answer == QMessageBox::Yes;
}

// The qt tags force rich text, so that the escaped path is decoded; taken for plain text, an
// ampersand in it would appear as its entity.
void RVRequestDiskAccess::readGPXFileFailed(const QString &theFilePath) const
{
    warning(hintString(),
            QStringLiteral("<qt>") +
                tr("Es konnten keine GPX-Daten aus der Datei '%1' gelesen werden.").arg(shownPath(theFilePath)) +
                QStringLiteral("</qt>"));
}

void RVRequestDiskAccess::warnMemoryIsFragmented() const
{
    warning(attentionString(),
            tr("<h2>Es konnte nur noch wenig zusammenhängender Speicher angefordert werden!</h2><p>Dieser wird "
               "benötigt, um Fotos in höchstmöglicher Auflösung laden zu können.<p>Es wird empfohlen, das Programm "
               "zu beenden und neu zu starten, bevor eine Bestellung durchgeführt wird, um eine maximale Qualität "
               "des Produktes zu erreichen.<p>Beim Beenden des Programms werden Sie gefragt, ob der Warenkorb "
               "gespeichert werden soll. Bitte beantworten Sie die Frage mit 'Warenkorb Speichern' und starten Sie "
               "das Programm neu."));
}

// True means that the caller may go on. The two amounts are not compared here: 900 MB free with
// 500 MB recommended would still bring up the box, so that comparison has to be made before the
// call.
bool RVRequestDiskAccess::warnNotEnoughDiskSpace(const QDir &theFolder, qint64 theFreeMB, qint64 theRecommendedMB,
                                                 DiskAccessSituation theSituation) const
{
    // A full disk (0 MB) is warned about; only an unknown free space or no recommendation is not.
    if (theFreeMB < 0 || theRecommendedMB <= 0)
        return true;

    // All three values go in with one arg call, so a percent sign followed by a digit in the
    // folder name is not taken for a placeholder.
    QString text =
        tr("%1 stehen nur noch %2 MB freier Speicher zur Verfügung. Um sicher arbeiten zu können, "
           "empfehlen wir mindestens %3 MB freien Speicher.<br><br>")
            .arg(tr("Auf Ihrer Festplatte mit dem Verzeichnis %1").arg(theFolder.absolutePath().toHtmlEscaped()),
                 QString::number(theFreeMB), QString::number(theRecommendedMB));
    switch (theSituation) {
    case SituationSaveToChosenPlace:
        text += tr("Hinweis: Bei zu wenig Speicherplatz kann es zu Problemen beim Sichern oder Bestellen des "
                   "Projekts kommen. Wenn möglich, schaffen Sie etwas Platz auf der gewählten Festplatte oder wählen "
                   "Sie einen anderen Speicherort.");
        break;
    case SituationAutoSave:
        text += tr("Das automatische Speichern wird nicht durchgeführt. Bitte ändern Sie in den Optionen die "
                   "Einstellung des Verzeichnisses zum automatischen Speichern, oder schalten sie dort diese "
                   "Funktion aus.");
        break;
    case SituationSaveOrCopyToBasket:
        text += tr("Beim Speichern oder beim Kopieren in den Warenkorb kann es später zu Schwierigkeiten kommen. "
                   "Bitte sorgen Sie für mehr freien Platz auf der Festplatte, oder speichern Sie auf eine andere "
                   "Partition.");
        break;
    case SituationGeneral:
        text += tr("Hinweis: Bei zu wenig Speicherplatz kann es zu Problemen beim Sichern oder Bestellen des "
                   "Projekts kommen.");
        break;
    case SituationBeforeOrder:
        text += tr("Bitte sorgen Sie für ausreichend Platz auf ihrer Festplatte, bevor Sie fortfahren. Ansonsten "
                   "kann es zu Problemen während der Bestellung kommen.");
        break;
    case SituationTemporaryFiles:
        text += tr("Bitte sorgen Sie für ausreichend Platz auf Ihrer Festplatte. Sie können zum Beispiel in den "
                   "Optionen unter <i>System</i> eine andere Festplatte für die temporären Dateien auswählen.");
        break;
    }

    int answer;
    // Only here does the user have a choice: Yes, labelled as saving, gives true, and No, labelled
    // as choosing another place, gives false. In the other situations the single button carries
    // the code No under the label OK, so the result is false whatever the user does.
    if (theSituation == SituationSaveToChosenPlace)
        answer = messageBox(attentionString(), text, QString(), QMessageBox::Warning, QMessageBox::Yes, QMessageBox::No,
                            QMessageBox::NoButton, QMessageBox::NoButton, nullptr, tr("Speichern"),
                            tr("Anderen Speicherort wählen"));
    else
        answer = messageBox(attentionString(), text, QString(), QMessageBox::Warning, QMessageBox::No,
                            QMessageBox::NoButton, QMessageBox::NoButton, QMessageBox::NoButton, nullptr, tr("OK"));
    return answer == QMessageBox::Yes;
}

void RVRequestDiskAccess::fileCopyFailedNoMedium() const
{
    warning(tr("Kopieren fehlgeschlagen"),
            tr("<qt>Produkte konnen nicht bestellt werden, weil sie sich auf einem Wechselmedium (CD, "
               "Speicherkarte...) befinden, die entfernt wurde.</qt>"));
}

void RVRequestDiskAccess::writeFileFailed(const QString &theFilePath) const
{
    warning(writeErrorString(),
            QStringLiteral("<qt>") + tr("Die Datei %1 konnte nicht angelegt werden").arg(shownPath(theFilePath)) +
                QStringLiteral("</qt>"));
}

// Retry gives true; Cancel or closing the box gives false, so a caller can repeat the copy for as
// long as this returns true.
bool RVRequestDiskAccess::fileCopyFailed() const
{
    return warningRC(tr("Dateien kopieren"),
                     tr("<qt>Kopieren der Fotodaten fehlgeschlagen.  Bitte wenden Sie sich an den "
                        "Administrator.</qt>"));
}

// The br tag in the text is what makes Qt detect rich text here; without it the escaped path would
// be shown literally.
void RVRequestDiskAccess::warnUnsufficientDirRights(const QString &theFolder) const
{
    warning(attentionString(),
            tr("In das angegebenen Verzeichnis '%1' dürfen Sie nicht schreiben.<br>Bitte wählen Sie ein anderes "
               "Verzeichnis aus.")
                .arg(shownPath(theFolder)));
}

// This message has no tag of its own, so the qt tags around it are what makes it rich text.
void RVRequestDiskAccess::writeIntoDirFailed(const QString &theFolder) const
{
    warning(writeErrorString(),
            QStringLiteral("<qt>") +
                tr("In das Verzeichnis '%1' konnte nicht geschrieben werden.").arg(shownPath(theFolder)) +
                QStringLiteral("</qt>"));
}
