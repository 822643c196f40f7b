/*
 * Copies, removes, reads and replaces files and folder trees, and tells whether a path lies below
 * one of several folders. Content is written to a temporary file in the target's folder and
 * renamed over the target only when complete, so readers see either the old or the new file and a
 * failure leaves the old one. Reads that must not block on a pipe or device go through
 * openRegularFile, which checks the type on the open descriptor. Tree operations recurse over
 * subDirectoryNames or a folder listing and do not follow symbolic links to folders.
 */
#include "core/files/RVFileHandler.h"

#include "core/files/RVErrorHistory.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryFile>
#include <QTextStream>
#include <QtDebug>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString STR_CATEGORIES = QStringLiteral("categories");
const QString STR_CVS = QStringLiteral("CVS");
// Upper bound for one read, so a large file is copied with about 1 MiB in memory at a time.
const qint64 COPY_CHUNK = 1 << 20;
const int NEW_NAME_ATTEMPTS = 100;

// Writes all of theData; false on any short or failed write.
bool writeAll(QIODevice &theDevice, const char *theData, qint64 theSize)
{
    // A device may accept fewer bytes than offered, so the rest is offered again. Zero bytes to
    // write counts as success.
    while (theSize > 0) {
        const qint64 written = theDevice.write(theData, theSize);
        if (written <= 0)
            return false;
        theData += written;
        theSize -= written;
    }
    return true;
}

// Writes and flushes all of theData; false unless the file then holds exactly that much.
bool writeFlushed(QFileDevice &theFile, const QByteArray &theData)
{
    // The size is compared with the whole file, so the file must have been empty when it was
    // opened.
    return writeAll(theFile, theData.constData(), theData.size()) && theFile.flush() &&
        theFile.size() == theData.size();
}

// Copies theSource, opened as a regular file, into theTemporary with its permission bits,
// flushed to the disk. Only the size seen at the open is taken, so a file that grows while
// it is read (or one of /proc) cannot fill the disk; one that shrinks meanwhile fails.
bool copyContent(QFile &theSource, QTemporaryFile &theTemporary)
{
    struct stat info;
    if (::fstat(theSource.handle(), &info) != 0)
        return false;
    // A file of 2.5 MiB is taken as 1, 1 and 0.5 MiB. An empty read while bytes are still due
    // means an error or a shortened file, and the copy fails.
    for (qint64 left = info.st_size; left > 0;) {
        const QByteArray buffer = theSource.read(qMin(left, COPY_CHUNK));
        if (buffer.isEmpty() || !writeAll(theTemporary, buffer.constData(), buffer.size()))
            return false;
        left -= buffer.size();
    }
    // The order matters: flush hands Qt's buffer to the system, and only then can fsync bring it
    // to the disk. The mask 0777 drops the set-user-ID, set-group-ID and sticky bits.
    return theTemporary.flush() && fchmod(theTemporary.handle(), info.st_mode & 0777) == 0 &&
        fsync(theTemporary.handle()) == 0;
}

// Replaces theTarget by theTemporary in one step; the temporary file is gone either way.
bool replaceWith(QTemporaryFile &theTemporary, const QString &theTarget)
{
    theTemporary.close();
    if (std::rename(QFile::encodeName(theTemporary.fileName()).constData(), QFile::encodeName(theTarget).constData()) !=
        0)
        return false;
    // After the rename the temporary name no longer belongs to this object, so its destructor must
    // not delete by that name.
    theTemporary.setAutoRemove(false);
    return true;
}

// Makes a free name "<target>.XXXXXX" through theCreate, which fails with EEXIST on a
// taken one; the name, or empty when none was made.
QByteArray createBeside(const QByteArray &theTarget, const std::function<bool(const char *)> &theCreate)
{
    // The array ends with a null character; the "- 1" below keeps it out of the draw, leaving 62
    // characters.
    static const char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < NEW_NAME_ATTEMPTS; ++attempt) {
        QByteArray name = theTarget + '.';
        for (int i = 0; i < 6; ++i)
            name += LETTERS[QRandomGenerator::global()->bounded(int(sizeof(LETTERS) - 1))];
        if (theCreate(name.constData()))
            return name;
        // Any other error, such as a missing folder or lacking rights, would come back with every
        // name, so trying again is pointless. theCreate must therefore leave errno as its system
        // call set it.
        if (errno != EEXIST)
            break;
    }
    return QByteArray();
}

QString cleanAbsolute(const QString &thePath)
{
    // Works on the text alone: "/a/b/../c" becomes "/a/c". Symbolic links are not resolved and the
    // path need not exist.
    return QDir::cleanPath(QFileInfo(thePath).absoluteFilePath());
}

// The first folder that is thePath or one of its ancestors, by whole path components; -1
// when there is none.
int indexOfContainingFolder(const QString &thePath, const QStringList &theFolders)
{
    const QString path = cleanAbsolute(thePath);
    for (int i = 0; i < theFolders.size(); ++i) {
        // An empty entry is passed over but still counts, since the result indexes the caller's
        // list.
        if (theFolders.at(i).isEmpty())
            continue;
        const QString folder = cleanAbsolute(theFolders.at(i));
        // The closing slash makes "/a/b" contain "/a/b/c" but not "/a/bc". The root already ends
        // in one; a second would give "//", which no cleaned path starts with.
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        if (path == folder || path.startsWith(prefix))
            return i;
    }
    return -1;
}

QStringList subDirectoryNames(const QString &thePath)
{
    // Leaving out links keeps a tree copy from running in circles through a link to a parent
    // folder. Hidden folders are not listed either, as QDir::Hidden is not set.
    return QDir(thePath).entryList(QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Unsorted);
}
} // namespace

RVFileHandler::~RVFileHandler() = default;

bool RVFileHandler::mkPath(const QString &thePath, RVErrorHistory *theHistory)
{
    // An existing folder is a success; otherwise missing parents are made too.
    if (QDir(thePath).exists() || QDir().mkpath(thePath))
        return true;
    if (theHistory)
        theHistory->appendCouldNotMakePath(thePath);
    return false;
}

bool RVFileHandler::copyFile(const QFileInfo &theSource, const QFileInfo &theTarget, bool theTryHardLink,
                             RVErrorHistory *theHistory)
{
    const QString source = theSource.absoluteFilePath();
    const QString target = theTarget.absoluteFilePath();
    // A pipe or a device is never copied: the open would wait for a writer, and the read
    // of /dev/zero would never end.
    RVRegularFile opened;
    if (!openRegularFile(source, &opened)) {
        if (theHistory)
            theHistory->appendCouldNotCopyFile(theSource, theTarget);
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVFileHandler::copyFile %1 >>> %2 failed.").arg(source, target);
        return false;
    }
    // The same file under another name is left alone; QFileInfo would take two missing
    // files for one.
    struct stat opening;
    struct stat existing;
    // Device and inode together identify a file, so this also recognises hard links and symbolic
    // links to the source. If the target does not exist, stat fails and copying goes on.
    if (::fstat(opened.handle(), &opening) == 0 && ::stat(QFile::encodeName(target).constData(), &existing) == 0 &&
        opening.st_dev == existing.st_dev && opening.st_ino == existing.st_ino)
        return true;

    // The link names the file that was opened, never a link or what replaced it since.
    const QByteArray openedPath = "/proc/self/fd/" + QByteArray::number(opened.handle());
    // linkat never replaces an existing name and cannot cross file systems. In those cases, or
    // when the target's folder is still missing, it fails and the real copy below takes over.
    // Linked names share their content, so writing into one in place changes both.
    if (theTryHardLink &&
        linkat(AT_FDCWD, openedPath.constData(), AT_FDCWD, QFile::encodeName(theTarget.filePath()).constData(),
               AT_SYMLINK_FOLLOW) == 0) {
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVFileHandler::copyFile -- generated hard link from %1 to %2").arg(source, target);
        return true;
    }

    // A failure here has already been recorded by mkPath, so only the log message at the end is
    // added. The temporary file lies in the target's folder because a rename works only within one
    // file system.
    if (mkPath(theTarget.absolutePath(), theHistory)) {
        // The old target stays until the complete copy replaces it.
        QTemporaryFile temporary(theTarget.absolutePath() + QStringLiteral("/.") + theTarget.fileName() +
                                 QStringLiteral(".XXXXXX"));
        if (!temporary.open() || !copyContent(opened, temporary)) {
            if (theHistory)
                theHistory->appendCouldNotCopyFile(theSource, theTarget);
        } else if (!replaceWith(temporary, target)) {
            // Reported like a target that cannot be removed: in the history, not the log.
            if (theHistory)
                theHistory->appendCouldNotDeleteFile(theTarget);
            return false;
        } else {
            qCDebug(rvCoreLog).noquote()
                << QStringLiteral("RVFileHandler::copyFile kopiert %1 >>> %2").arg(source, target);
            return true;
        }
    }
    qCWarning(rvCoreLog).noquote() << QStringLiteral("RVFileHandler::copyFile %1 >>> %2 failed.").arg(source, target);
    return false;
}

// Builds the folder skeleton from the top down and returns the number of matching files, which
// copyTree uses as the progress maximum.
unsigned int RVFileHandler::copyTreeDirectories(const QString &theSource, const QString &theTarget,
                                                const QStringList &theNameFilters)
{
    const QDir source(theSource);
    if (!source.exists())
        return 0;
    // Makes one level only; the recursion supplies the levels below. The result is not needed,
    // since an existing folder is fine and copyFile makes a missing one itself.
    QDir().mkdir(theTarget);
    unsigned int count =
        unsigned(RVPlatformIndependent::instance()->getFilesInDirectory(source, theNameFilters, false, false).size());
    for (const QString &name : subDirectoryNames(theSource)) {
        if (name != STR_CVS)
            count += copyTreeDirectories(theSource + QLatin1Char('/') + name, theTarget + QLatin1Char('/') + name,
                                         theNameFilters);
    }
    return count;
}

bool RVFileHandler::copyTreeFiles(const QString &theSource, const QString &theTarget, const QStringList &theNameFilters,
                                  QProgressDialog *theDialog)
{
    const QDir source(theSource);
    if (!source.exists())
        return true;
    const QStringList files =
        RVPlatformIndependent::instance()->getFilesInDirectory(source, theNameFilters, false, true);
    // A file that cannot be copied does not stop the loop or change the result; false stands for a
    // cancelled dialog alone.
    for (const QString &name : files) {
        copyFile(QFileInfo(theSource + QLatin1Char('/') + name), QFileInfo(theTarget + QLatin1Char('/') + name));
        if (theDialog) {
            theDialog->setValue(theDialog->value() + 1);
            // Lets the dialog receive a click on its cancel button before it is asked. Other
            // pending events run here too, in the middle of the copy.
            QCoreApplication::processEvents();
            if (theDialog->wasCanceled())
                return false;
        }
    }
    for (const QString &name : subDirectoryNames(theSource)) {
        // Passes a cancel up through all levels, so no further folder is started.
        if (name != STR_CVS &&
            !copyTreeFiles(theSource + QLatin1Char('/') + name, theTarget + QLatin1Char('/') + name, theNameFilters,
                           theDialog))
            return false;
    }
    return true;
}

bool RVFileHandler::copyTree(const QString &theSource, const QString &theTarget, const QStringList &theNameFilters,
                             QProgressDialog *theDialog)
{
    // Both passes use the same filters, so the maximum matches the steps: three files at the top
    // and two in a subfolder give 5. Counting starts from the dialog's present value, which is not
    // reset here.
    const unsigned int count = copyTreeDirectories(theSource, theTarget, theNameFilters);
    if (theDialog)
        theDialog->setMaximum(int(count));
    return copyTreeFiles(theSource, theTarget, theNameFilters, theDialog);
}

// Empties the folder depth first and then removes it. Write-protected files other than the photos
// matched here stay, and so do the folders that hold them.
void RVFileHandler::recursiveRemove(const QDir &theDir)
{
    // Removing a file needs write access to its folder, not to the file, so write-protected
    // photos go without touching their permissions.
    const QStringList photos = RVPlatformIndependent::instance()->getFilesInDirectory(
        theDir, {QStringLiteral("*.jpg"), QStringLiteral("*.JPG")}, false, false);
    for (const QString &photo : photos)
        QFile::remove(photo);
    deleteFilesInDirectory(theDir);
    // Folders without write access are not entered, since nothing in them could be deleted.
    const QFileInfoList subDirs =
        theDir.entryInfoList(QDir::Dirs | QDir::Writable | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &subDir : subDirs) {
        // Only the link itself goes; following it would delete files outside the tree.
        if (subDir.isSymLink())
            QFile::remove(subDir.absoluteFilePath());
        else
            recursiveRemove(subDir.absoluteFilePath());
    }
    // rmdir takes only an empty folder, so whatever was left behind, hidden files included, keeps
    // it in place.
    theDir.rmdir(theDir.absolutePath());
}

void RVFileHandler::recursiveRemove(const QString &thePath)
{
    recursiveRemove(QDir(thePath));
}

// Files without write access and hidden files are not listed and therefore stay.
void RVFileHandler::deleteFilesInDirectory(const QDir &theDir)
{
    const QFileInfoList files = theDir.entryInfoList(QDir::Files | QDir::Writable, QDir::Unsorted);
    for (const QFileInfo &file : files)
        QFile::remove(file.absoluteFilePath());
}

QStringList RVFileHandler::readTextFile(const QFileInfo &theFile)
{
    QFile file(theFile.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVFileHandler::readTextFile -- Could not open file %1").arg(theFile.absoluteFilePath());
        // A file that cannot be opened gives the same empty list as an empty file; only the log
        // tells them apart.
        return QStringList();
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QStringList lines;
    // readLine strips the line ends, so a line break at the very end of the file leaves no trace
    // in the list.
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

QString RVFileHandler::readHtmlFile(const QFileInfo &theFile)
{
    // Values with a scheme (http:, data:) or an absolute path already point somewhere.
    static const QRegularExpression relativeSource(QStringLiteral("src=\\s*\"(?![A-Za-z][A-Za-z0-9+.-]*:|/)"));
    // For /doc/help/a.html, src="pic.png" becomes src="/doc/help/pic.png", while src="/x.png" and
    // src="data:..." stay. Only lower-case src with double quotes is matched.
    const QString folder = QDir::toNativeSeparators(theFile.absolutePath());
    QString text = readTextFile(theFile).join(QLatin1Char('\n'));
    return text.replace(relativeSource, QStringLiteral("src=\"") + folder + QLatin1Char('/'));
}

QByteArray RVFileHandler::readBinaryFile(const QFileInfo &theFile)
{
    RVRegularFile file;
    if (!openRegularFile(theFile.absoluteFilePath(), &file)) {
        // openRegularFile leaves the cause in errno, EINVAL for something that is not a regular
        // file, and the message is built from it.
        qCWarning(rvCoreLog).noquote() << QStringLiteral(
                                              "RVFileHandler::readBinaryFile Konnte Datei nicht öffnen: \"%1\" \"%2\"")
                                              .arg(theFile.absoluteFilePath(), qt_error_string(errno));
        return QByteArray();
    }
    return file.readAll();
}

bool RVFileHandler::openRegularFile(const QString &thePath, RVRegularFile *theFile, QIODevice::OpenMode theMode)
{
    // Allows the same object to be used for one file after another.
    theFile->close();
    theFile->myName = thePath;
    // O_NONBLOCK keeps the open of a pipe from waiting for a writer; O_CLOEXEC keeps the
    // descriptor out of started programs. The descriptor is read-only whatever theMode says.
    const int descriptor = ::open(QFile::encodeName(thePath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info;
    // The type is checked on the open descriptor, not on the path, so the entry cannot be
    // exchanged between check and use.
    const int failure = ::fstat(descriptor, &info) != 0 ? errno : !S_ISREG(info.st_mode) ? EINVAL : 0;
    // Reads of a regular file never wait anyway; the flag goes so that no read fails for it.
    if (failure != 0 || ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK) != 0 ||
        !theFile->open(descriptor, theMode, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        // Set after close(), which may itself change errno. EIO stands for a failed fcntl or QFile
        // open. On success theFile owns the descriptor and closes it.
        errno = failure != 0 ? failure : EIO;
        return false;
    }
    return true;
}

bool RVFileHandler::writeBinaryFile(const QFileInfo &theFile, const QByteArray &theData)
{
    // Takes over the rules below: a write-protected file is refused and a symbolic link is
    // replaced by a regular file.
    return replacePhotoFile(theFile, theData);
}

bool RVFileHandler::saveFile(const QString &thePath, const QByteArray &theData, QString *theError)
{
    QSaveFile file(thePath);
    // commit() renames the temporary file over the target and runs only after a complete write, so
    // the old content survives a full disk.
    if (file.open(QIODevice::WriteOnly) && writeFlushed(file, theData) && file.commit())
        return true;
    // The text is fetched before cancelWriting() discards the temporary file. theError may be
    // null.
    if (theError)
        *theError = file.errorString();
    file.cancelWriting();
    return false;
}

bool RVFileHandler::replacePhotoFile(const QFileInfo &theFile, const QByteArray &theData)
{
    const QString path = theFile.absoluteFilePath();
    const QByteArray target = QFile::encodeName(path);
    // lstat looks at the entry itself, so a symbolic link is replaced and the file it points to is
    // left untouched. Folders, pipes and devices are refused.
    struct stat entry;
    const bool exists = ::lstat(target.constData(), &entry) == 0;
    const bool regular = exists && S_ISREG(entry.st_mode);
    if (exists && !regular && !S_ISLNK(entry.st_mode)) {
        qCWarning(rvCoreLog).noquote()
            << QStringLiteral("RVFileHandler::replacePhotoFile keine gewöhnliche Datei: \"%1\"").arg(path);
        return false;
    }
    // A write-protected photo stays protected, although its folder would let it be replaced.
    if (regular && faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0)
        return false;
    // Unnamed until it is whole, so a kill leaves nothing beside the photo; a file system
    // without unnamed files (FAT on a removable drive) gets a named one.
    QByteArray named;
    // A new file gets mode 0666 less the umask; for an existing regular file the old permission
    // bits are set before the rename.
    int descriptor =
        ::open(QFile::encodeName(theFile.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        // The callback stores the open descriptor in this function's variable and createBeside
        // returns the name that goes with it.
        named = createBeside(target, [&](const char *theName) {
            descriptor = ::open(theName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return descriptor >= 0;
        });
    }
    if (descriptor < 0)
        return false;
    QFile file;
    // The descriptor must outlive the QFile, because linkat still needs it, hence DontCloseHandle.
    bool written = file.open(descriptor, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
        writeFlushed(file, theData) && fsync(descriptor) == 0 &&
        (!regular || fchmod(descriptor, entry.st_mode & 0777) == 0);
    file.close();
    if (written && named.isEmpty()) {
        // An unnamed file can only get a name through its descriptor, and linkat cannot overwrite.
        // So it first receives a free name beside the photo, which the rename then moves over the
        // target.
        const QByteArray unnamed = "/proc/self/fd/" + QByteArray::number(descriptor);
        named = createBeside(target, [&](const char *theName) {
            return linkat(AT_FDCWD, unnamed.constData(), AT_FDCWD, theName, AT_SYMLINK_FOLLOW) == 0;
        });
        written = !named.isEmpty();
    }
    ::close(descriptor);
    if (written && std::rename(named.constData(), target.constData()) == 0)
        return true;
    // Reached with a name when writing the named file or the rename failed; the partial or unused
    // file must not stay beside the photo.
    if (!named.isEmpty())
        ::unlink(named.constData());
    return false;
}

bool RVFileHandler::replaceFile(const QString &thePath, const QByteArray &theData,
                                QFileDevice::Permissions thePermissions)
{
    const QFileInfo target(thePath);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    // The permissions are set before the rename, so the file never appears under its final name
    // with others. Unlike replacePhotoFile, this does not ask whether the old file is
    // write-protected.
    return temporary.open() && writeFlushed(temporary, theData) && fsync(temporary.handle()) == 0 &&
        temporary.setPermissions(thePermissions) && replaceWith(temporary, target.absoluteFilePath());
}

QDir RVFileHandler::parentDirectoryOf(const QDir &theDir, const QList<QDir> &theFolders, bool *theFound)
{
    // The index is valid for theFolders because the conversion keeps order and length.
    const int index = indexOfContainingFolder(theDir.absolutePath(), convertQDirList2QStringList(theFolders));
    if (theFound)
        *theFound = index >= 0;
    return index >= 0 ? theFolders.at(index) : theDir;
}

QString RVFileHandler::parentDirectoryOf(const QString &thePath, const QStringList &theFolders, bool *theFound)
{
    // The first match wins, not the deepest: with "/a" before "/a/b", the path "/a/b/c" gives
    // "/a". Without a match the path itself comes back, so only theFound separates that from a
    // path that is listed itself.
    const int index = indexOfContainingFolder(thePath, theFolders);
    if (theFound)
        *theFound = index >= 0;
    return index >= 0 ? theFolders.at(index) : thePath;
}

bool RVFileHandler::isInFolder(const QFileInfo &theFile, const QList<QDir> &theFolders)
{
    bool found = false;
    // The search starts at the folder holding the file, so a listed folder does not count as lying
    // in itself.
    parentDirectoryOf(theFile.absoluteDir(), theFolders, &found);
    return found;
}

bool RVFileHandler::isInFolder(const QFileInfo &theFile, const QStringList &theFolders)
{
    bool found = false;
    parentDirectoryOf(theFile.absolutePath(), theFolders, &found);
    return found;
}

QStringList RVFileHandler::containingDirectories(const QStringList &thePaths)
{
    // The set names each folder once, in no particular order. Paths that are missing or are
    // folders add nothing.
    QSet<QString> folders;
    for (const QString &path : thePaths) {
        const QFileInfo file(path);
        if (file.isFile())
            folders.insert(file.absolutePath());
    }
    return folders.values();
}

QStringList RVFileHandler::convertQDirList2QStringList(const QList<QDir> &theDirs)
{
    QStringList paths;
    paths.reserve(theDirs.size());
    for (const QDir &dir : theDirs)
        paths.append(dir.absolutePath());
    return paths;
}

QString RVFileHandler::makeCategoriesPathRelative(const QString &thePath)
{
    // Cuts at the last occurrence: "/x/categories/a/categories/b.png" gives "categories/b.png".
    // The match is on text, not on whole components, so "/x/subcategories/b.png" gives the same.
    const int index = thePath.lastIndexOf(STR_CATEGORIES);
    return index < 0 ? thePath : thePath.mid(index);
}
