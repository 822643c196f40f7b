#pragma once

#include "core/files/RVRegularFile.h"
#include "rvcore_export.h"

#include <QByteArray>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

class QFile;
class QProgressDialog;
class RVErrorHistory;

/**
 * The file operations every library uses. Failures come back as false or an empty value
 * and are logged; operations that take an RVErrorHistory append one event per failure.
 *
 * Writes never leave a half-written target: new content goes into a temporary file in
 * the target's folder that replaces the target only when it is complete.
 *
 * The static operations keep no state and may be called from any thread; the tree
 * copies with a progress dialog belong to the GUI thread.
 */
class RVCORE_EXPORT RVFileHandler
{
public:
    RVFileHandler() = default;
    virtual ~RVFileHandler();

    /// True when the folder exists or was made with all missing parents; type 8 otherwise.
    static bool mkPath(const QString &thePath, RVErrorHistory *theHistory = nullptr);

    /**
     * Makes the target hold the source's content, always overwriting it. With
     * theTryHardLink a hard link is tried first (it fails on an existing target, another
     * volume or a missing folder, and a real copy follows). Only a regular file is copied
     * (a link to one is followed), opened without waiting, and only as large as it was at
     * the open: a pipe, a device or a folder is refused (5), and so is a missing source.
     * The source's own file under another name is left alone (true). A failed copy leaves an
     * existing target as it was. History: 8 folder not made, 5 copy failed, 6 target
     * could not be replaced.
     */
    static bool copyFile(const QFileInfo &theSource, const QFileInfo &theTarget, bool theTryHardLink = false,
                         RVErrorHistory *theHistory = nullptr);

    /// Makes the folders of the source tree below the target (not those named "CVS") and
    /// returns the number of files matching the name filters in them.
    unsigned int copyTreeDirectories(const QString &theSource, const QString &theTarget,
                                     const QStringList &theNameFilters);
    /// Copies the matching files of the tree; false when the dialog was cancelled.
    bool copyTreeFiles(const QString &theSource, const QString &theTarget, const QStringList &theNameFilters,
                       QProgressDialog *theDialog = nullptr);
    /// copyTreeDirectories() then copyTreeFiles(), the dialog's maximum set to the count.
    bool copyTree(const QString &theSource, const QString &theTarget, const QStringList &theNameFilters,
                  QProgressDialog *theDialog = nullptr);

    /// Removes the tree as far as possible: JPEGs (also write-protected ones), the other
    /// writable non-hidden files, the writable subfolders, then the folder. Symbolic links
    /// are removed, never followed.
    static void recursiveRemove(const QDir &theDir);
    static void recursiveRemove(const QString &thePath);
    /// Removes the writable, non-hidden files directly in the folder.
    static void deleteFilesInDirectory(const QDir &theDir);

    /// The UTF-8 lines of the file without line ends; empty when it cannot be opened.
    static QStringList readTextFile(const QFileInfo &theFile);
    /// The file's text with every relative src="..." pointing into the file's folder.
    QString readHtmlFile(const QFileInfo &theFile);
    /// The whole file when it is a regular file (a link to one is followed); empty when it
    /// cannot be opened and for a pipe, a device or a folder, which never make it wait.
    static QByteArray readBinaryFile(const QFileInfo &theFile);
    /**
     * Opens thePath into theFile for reading only when it is a regular file: the open never
     * waits (a pipe without a writer, a device), and anything else is refused and closed
     * at once (errno EINVAL). A link to a regular file is followed. False, with errno set
     * and theFile closed, otherwise. theMode may add QIODevice::Unbuffered for a reader that
     * takes the whole file in one go. theFile keeps thePath as its name.
     */
    static bool openRegularFile(const QString &thePath, RVRegularFile *theFile,
                                QIODevice::OpenMode theMode = QIODevice::ReadOnly);
    /// True only when every byte reached the file. The folder must exist. Written as
    /// replacePhotoFile() writes: whatever stands at the path is replaced, never opened,
    /// so a link planted there is replaced and its target stays as it was, and a pipe, a
    /// device or a folder is refused. A failed write keeps the old entry.
    static bool writeBinaryFile(const QFileInfo &theFile, const QByteArray &theData);

    /**
     * The one way to write a file through QSaveFile: the data goes into a temporary file
     * beside the target, is flushed and counted, and only then renamed over the target.
     * Any failure (a full disk, a file-size limit) cancels the write and keeps the old
     * content; QSaveFile::commit() alone ignores a failed flush of buffered data. A
     * symbolic link at thePath is written through; its target is replaced. theError, when
     * given, receives the reason of a failure.
     */
    static bool saveFile(const QString &thePath, const QByteArray &theData, QString *theError = nullptr);

    /**
     * How photos and their metadata are written. A new file beside the target (exclusive
     * create, with the permissions a new file gets) takes the data, is flushed and
     * counted, then renamed over the path: nothing is ever opened at the path, so a pipe
     * planted there cannot block, and a symbolic link there is replaced, never followed.
     * A writable regular file there is replaced keeping its permissions; a write-protected
     * one and any other entry (a pipe, a device, a folder) are refused. False keeps the old
     * entry.
     */
    static bool replacePhotoFile(const QFileInfo &theFile, const QByteArray &theData);

    /**
     * Replaces the entry at thePath, whatever it is, by a new file holding theData with
     * thePermissions. The file is created fresh beside it (exclusive create, never through
     * an existing name), flushed and counted, then renamed over thePath, so a symbolic
     * link planted there is replaced, never followed. False keeps the old entry.
     */
    static bool replaceFile(const QString &thePath, const QByteArray &theData, QFileDevice::Permissions thePermissions);

    /**
     * The first folder that is the directory itself or one of its ancestors, else the
     * directory. Paths are compared cleaned and absolute, by whole components, so /a/b
     * does not contain /a/bc. theFound, when given, is set on every call.
     */
    static QDir parentDirectoryOf(const QDir &theDir, const QList<QDir> &theFolders, bool *theFound = nullptr);
    static QString parentDirectoryOf(const QString &thePath, const QStringList &theFolders, bool *theFound = nullptr);
    /// Whether the file's folder is one of the folders or lies inside one.
    static bool isInFolder(const QFileInfo &theFile, const QList<QDir> &theFolders);
    static bool isInFolder(const QFileInfo &theFile, const QStringList &theFolders);

    /// The distinct folders of the paths that name existing files, in no particular order.
    static QStringList containingDirectories(const QStringList &thePaths);
    /// The absolute paths of the folders, in the given order.
    static QStringList convertQDirList2QStringList(const QList<QDir> &theDirs);
    /// The path from its last "categories" on (categories/flowers/rose.svg), else unchanged.
    static QString makeCategoriesPathRelative(const QString &thePath);
};
