/*
 * Walks a zip archive entry by entry and writes what passes the checks below the target folder.
 * For each entry unzipToDir() turns the name into a relative path, makes the folder, checks where
 * that folder really is, compares the declared size with the limits and hands the open entry to
 * copyEntry(), whose result decides whether the walk goes on. A byte budget, taken from the free
 * space and the total limit, shrinks with each file written. Skipped entries leave the result as
 * it is, while damage, a reached limit or a folder that cannot be made turns it false.
 */
#include "core/files/RVZIP.h"

#include "core/log/RVCoreLog.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr qint64 CHUNK_SIZE = 64 * 1024;
constexpr qint64 DEFAULT_MAXIMUM_ENTRY_SIZE = qint64(2) * 1024 * 1024 * 1024;

// The entry's path relative to the target, cleaned; empty when it would leave the target.
QString relativeEntryPath(const QString &theEntryName)
{
    // Archives made on Windows may separate folders with backslashes.
    QString name = theEntryName;
    // Done before the checks below, so that "..\x" is judged as "../x".
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() > 1 && name.at(1) == QLatin1Char(':')))
        return QString();
    // Inner ".." parts are folded first: "a/../b" becomes "b" and is accepted, while "a/../../b"
    // becomes "../b" and is refused.
    const QString cleaned = QDir::cleanPath(name);
    if (cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")) || cleaned == QLatin1String("."))
        return QString();
    return cleaned;
}

// Both paths must be canonical, with links resolved. The slash added to the root keeps
// "/data/out2" from passing as a part of "/data/out"; an empty path, which Qt gives for a missing
// folder, fails.
bool liesBelow(const QString &theCanonicalPath, const QString &theCanonicalRoot)
{
    return !theCanonicalPath.isEmpty() &&
        (theCanonicalPath == theCanonicalRoot || theCanonicalPath.startsWith(theCanonicalRoot + QLatin1Char('/')));
}

// Skipped means the target could not be opened or written, and the walk goes on without changing
// its result. Damaged lets the walk go on but makes it end with false, and TooLarge ends it at
// once.
enum class CopyResult { Written, Skipped, Damaged, TooLarge };

// Copies the open entry to thePath in chunks, never through a symbolic link at thePath.
// The bytes must match the entry's declared size and CRC-32: the unzip library checks
// the CRC only once all declared bytes were read, so a short entry would pass.
CopyResult copyEntry(QuaZipFile &theEntry, const QuaZipFileInfo64 &theInfo, const QString &thePath, qint64 theLimit)
{
    // O_NOFOLLOW covers only the last part of the path; the caller has already checked the folder
    // above it. An existing regular file is emptied and overwritten.
    const int descriptor =
        ::open(QFile::encodeName(thePath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- cannot write" << thePath << "--" << qt_error_string(errno);
        return CopyResult::Skipped;
    }
    QFile target;
    target.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    QByteArray chunk(CHUNK_SIZE, Qt::Uninitialized);
    qint64 written = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    CopyResult result = CopyResult::Written;
    for (;;) {
        const qint64 read = theEntry.read(chunk.data(), CHUNK_SIZE);
        if (read == 0)
            break;
        if (read < 0) {
            result = CopyResult::Damaged;
            break;
        }
        written += read;
        // Counts the bytes really unpacked, whatever size the entry declares, and stops before the
        // chunk is written, so the file never grows beyond theLimit.
        if (written > theLimit) {
            result = CopyResult::TooLarge;
            break;
        }
        crc = crc32(crc, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(read));
        if (target.write(chunk.constData(), read) != read) {
            result = CopyResult::Skipped;
            break;
        }
    }
    target.close();
    // Closing the entry is where the unzip library reports a wrong CRC, so getZipError() is asked
    // only afterwards.
    theEntry.close();
    if (result == CopyResult::Written &&
        (theEntry.getZipError() != UNZ_OK || quint64(written) != theInfo.uncompressedSize || crc != theInfo.crc))
        result = CopyResult::Damaged;
    if (result != CopyResult::Written) {
        qCWarning(rvCoreLog) << "RVZIP::unzipToDir() --"
                             << (result == CopyResult::TooLarge      ? "entry too large:"
                                     : result == CopyResult::Damaged ? "damaged entry (size or checksum) for"
                                                                     : "cannot write entry for")
                             << thePath;
        // The file is closed by now, and no partial copy stays behind under the entry's name.
        QFile::remove(thePath);
    }
    return result;
}

} // namespace

RVZIP::RVZIP()
    : myMaximumEntrySize(DEFAULT_MAXIMUM_ENTRY_SIZE)
    , myMaximumTotalSize(std::numeric_limits<qint64>::max())
{
}

qint64 RVZIP::maximumEntrySize() const
{
    return myMaximumEntrySize;
}

void RVZIP::setMaximumEntrySize(qint64 theBytes)
{
    myMaximumEntrySize = theBytes;
}

qint64 RVZIP::maximumTotalSize() const
{
    return myMaximumTotalSize;
}

void RVZIP::setMaximumTotalSize(qint64 theBytes)
{
    myMaximumTotalSize = theBytes;
}

bool RVZIP::unzipToDir(const QString &theZipFilePath, const QDir &theTargetDir, QStringList *theExtractedFiles)
{
    qCDebug(rvCoreLog) << "RVZIP::unzipToDir() -- extract file" << theZipFilePath << "to dir"
                       << theTargetDir.absolutePath();
    QuaZip archive(theZipFilePath);
    if (!archive.open(QuaZip::mdUnzip)) {
        qCWarning(rvCoreLog, "RVZIP::unzipToDir() -- could not open %s. QuaZip error: %d",
                  theZipFilePath.toLatin1().constData(), archive.getZipError());
        return false;
    }
    const qint64 total = archive.getEntriesCount();
    // A failure without a zip error is taken as an archive with no entries: the call succeeds, and
    // the target folder is not made.
    if (!archive.goToFirstFile()) {
        const int error = archive.getZipError();
        archive.close();
        if (error == UNZ_OK)
            return true;
        qCWarning(rvCoreLog, "RVZIP::unzipToDir() -- broken central directory in %s. QuaZip error: %d",
                  theZipFilePath.toLatin1().constData(), error);
        return false;
    }
    if (!QDir().mkpath(theTargetDir.absolutePath())) {
        qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- cannot make" << theTargetDir.absolutePath();
        archive.close();
        return false;
    }
    // Resolved only after mkpath(), since the canonical path of a missing folder is empty and
    // liesBelow() would then have no root to compare with.
    const QString root = QFileInfo(theTargetDir.absolutePath()).canonicalFilePath();
    const qint64 freeSpace = QStorageInfo(root).bytesAvailable();
    // Qt gives -1 when the free space is unknown, and then only the total limit applies. With 10
    // GiB free and a total limit of 1 GiB the budget is 1 GiB.
    qint64 budget = freeSpace > 0 ? qMin(freeSpace, myMaximumTotalSize) : myMaximumTotalSize;
    qint64 count = 0;
    bool walked = true;

    do {
        const QString entryName = archive.getCurrentFileName();
        QuaZipFileInfo64 info;
        archive.getCurrentFileInfo(&info);
        const QString relative = relativeEntryPath(entryName);
        if (relative.isEmpty() || info.isSymbolicLink() || info.isEncrypted()) {
            qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- skipped entry" << entryName
                                 << (relative.isEmpty()          ? "(outside the target)"
                                         : info.isSymbolicLink() ? "(link)"
                                                                 : "(encrypted)");
            // In a do-while loop this jumps to the condition, so goToNextFile() still moves on to
            // the next entry.
            continue;
        }
        const bool isFolder = entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'));
        const QString targetPath = theTargetDir.absolutePath() + QLatin1Char('/') + relative;
        // For a file its parent folder is made, so an archive needs no folder entries of its own.
        const QString folder = isFolder ? targetPath : QFileInfo(targetPath).path();
        if (!QDir().mkpath(folder)) {
            qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- cannot make" << folder;
            walked = false;
            break;
        }
        // A link already in the target may lead the folder elsewhere.
        if (!liesBelow(QFileInfo(folder).canonicalFilePath(), root)) {
            qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- skipped entry" << entryName
                                 << "(folder leads outside the target)";
            continue;
        }
        if (isFolder) {
            if (theExtractedFiles)
                theExtractedFiles->append(targetPath);
            continue;
        }
        const qint64 declared = qint64(info.uncompressedSize);
        // Refused on the declared size, before copyEntry() would empty a file already at
        // targetPath.
        if (declared > myMaximumEntrySize || declared > budget) {
            qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- entry too large:" << entryName << declared;
            walked = false;
            break;
        }
        QuaZipFile entry(&archive);
        if (!entry.open(QIODevice::ReadOnly)) {
            qCWarning(rvCoreLog) << "RVZIP::unzipToDir() -- cannot read entry" << entryName;
            continue;
        }
        const qint64 limit = qMin(myMaximumEntrySize, budget);
        const CopyResult result = copyEntry(entry, info, targetPath, limit);
        if (result == CopyResult::TooLarge) {
            walked = false;
            break;
        }
        if (result == CopyResult::Damaged)
            walked = false;
        // A skipped or damaged entry uses no budget, raises no progress and is not listed.
        if (result != CopyResult::Written)
            continue;
        // Lowered by the size on disk: with a budget of 100 bytes, a file of 30 leaves 70 for the
        // entries that follow.
        budget -= QFileInfo(targetPath).size();
        ++count;
        // The total also counts folders and skipped entries, so the count may end below it.
        Q_EMIT unzipProgress(count, total);
        if (theExtractedFiles)
            theExtractedFiles->append(targetPath);
    } while (archive.goToNextFile());
    // goToNextFile() gives false both at the end of the list and on an error, and only the zip
    // error tells them apart. After a break the result is already false.
    if (walked && archive.getZipError() != UNZ_OK) {
        qCWarning(rvCoreLog, "RVZIP::unzipToDir() -- broken central directory in %s. QuaZip error: %d",
                  theZipFilePath.toLatin1().constData(), archive.getZipError());
        walked = false;
    }
    archive.close();
    return walked;
}
