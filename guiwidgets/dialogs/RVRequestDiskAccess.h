#pragma once

#include "core/config/RVConfigDiskAccess.h"
#include "guiwidgets/dialogs/RVRequest.h"
#include "rvguiwidgets_export.h"

#include <QDir>
#include <QFileInfo>

class RVErrorHistory;

/*
 * What the system asks or tells the user about files and folders: the open, save and
 * folder dialogs (always the toolkit's own) with a remembered last folder per kind of
 * file, the write check of a save target with a report of the folder's permissions, the
 * refusal of the home folder itself and of project data folders ("…_pqd-Dateien") as save
 * targets, and the messages about saving, loading, copying, folders and disk space.
 * Paths and texts from files shown in rich-text messages are escaped; the save dialog's
 * refusals are plain text. GUI thread only; never deleted.
 */
class RVGUIWIDGETS_EXPORT RVRequestDiskAccess : public RVRequest
{
    Q_OBJECT

public:
    /// Why the caller warns about low disk space; selects the advice and the buttons.
    enum DiskAccessSituation : qint32 {
        SituationSaveToChosenPlace = 0,
        SituationAutoSave = 1,
        SituationSaveOrCopyToBasket = 2,
        SituationGeneral = 3,
        SituationBeforeOrder = 4,
        SituationTemporaryFiles = 5
    };

    static RVRequestDiskAccess *instance();

    /// Without a start folder the mode's remembered folder is used and the choice remembered.
    QString getOpenFileName(RVDiskAccessMode theMode, const QString &theFilter, const QString &theCaption,
                            const QString &theStartFolder = QString()) const;
    /// Asks until the target may be written and is neither the home folder itself nor in a
    /// project data folder, or the user cancels (empty). Remembers the accepted folder.
    QString getSaveFileName(RVDiskAccessMode theMode, const QString &theFilter, const QString &theCaption,
                            const QString &theDefaultFileName) const;
    /// One save dialog without checks; the default name's extension is added when missing.
    QString requestSaveFileName(const QString &theFilter, const QString &theCaption, const QString &theDefaultFileName,
                                RVDiskAccessMode theMode) const;
    QString getExistingDirectory(const QString &theStartFolder, bool theFoldersOnly, const QString &theCaption,
                                 QWidget *theParent) const;

    QString lastDirectory(RVDiskAccessMode theMode) const;
    /// Remembers the folder that holds theFilePath.
    void setLastDirectory(RVDiskAccessMode theMode, const QString &theFilePath) const;
    bool dontUseNativeFileDialogs() const;

    /// False with a report on the folder's write permissions in theReason.
    bool checkFileCanBeSaved(const QFileInfo &theFile, QString &theReason) const;
    /// Whether the file's folder is a project data folder.
    bool isInProjectDir(const QFileInfo &theFile) const;

    /// theText is rich text: the caller escapes the names and texts it quotes.
    void pqdLoadErrors(const QString &theText) const;
    void warnCreateDirectoryFailed(const QString &theFolder) const;
    void saveFailed(const RVErrorHistory &theHistory) const;
    void warnFotoPQD() const;
    /// True when the user gives up saving.
    bool askAbortTryToSave() const;
    bool askCreateDirectory(const QString &theFolder) const;
    void warnUnknownPQDVersion(const QString &theVersion) const;
    /// True for Yes; theContinue (optional) becomes false only for Cancel.
    bool askSave(bool *theContinue) const;
    void readGPXFileFailed(const QString &theFilePath) const;
    void warnMemoryIsFragmented() const;
    /// True when the user chose "Speichern" (only offered in SituationSaveToChosenPlace).
    /// A negative (unknown) free space or no recommendation shows nothing and returns true.
    bool warnNotEnoughDiskSpace(const QDir &theFolder, qint64 theFreeMB, qint64 theRecommendedMB,
                                DiskAccessSituation theSituation) const;
    void fileCopyFailedNoMedium() const;
    void writeFileFailed(const QString &theFilePath) const;
    /// True for Retry.
    bool fileCopyFailed() const;
    void warnUnsufficientDirRights(const QString &theFolder) const;
    void writeIntoDirFailed(const QString &theFolder) const;

private:
    RVRequestDiskAccess();
    /// Escaped native path, for rich-text messages.
    static QString shownPath(const QString &thePath);
    void refuse(const QString &theTitle, const QString &theText) const;
};
