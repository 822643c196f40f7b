#pragma once

#include "rvcore_export.h"

#include <QDir>
#include <QObject>
#include <QStringList>

/*
 * Unpacks a zip archive into a folder, reporting progress per file written.
 *
 * Archives come from downloads, so every entry is checked: names that would land
 * outside the target folder (".." parts, absolute names) are skipped, and so are
 * symbolic-link entries, encrypted entries and entries below a folder that resolves
 * outside the target through a link; a file is never written through a symbolic link.
 * Entries are copied in chunks, and an entry larger than maximumEntrySize() or an
 * archive that would write more than maximumTotalSize() or the free space of the target
 * ends the extraction with false. A damaged entry (its bytes cannot all be read, or
 * their count or CRC-32 differs from what the archive declares) is removed, and the
 * extraction goes on but ends with false. A skipped entry is logged and not listed.
 */
class RVCORE_EXPORT RVZIP : public QObject
{
    Q_OBJECT

public:
    RVZIP();

    /// Unpacks every entry below theTargetDir. theExtractedFiles, when given, receives
    /// the absolute path of each file written and of each folder entry made. True when
    /// the whole archive was walked; false when the archive could not be opened, a
    /// folder could not be made, a size limit was reached or an entry was damaged.
    bool unzipToDir(const QString &theZipFilePath, const QDir &theTargetDir, QStringList *theExtractedFiles);

    /// 2 GiB by default.
    qint64 maximumEntrySize() const;
    void setMaximumEntrySize(qint64 theBytes);
    /// Unlimited by default (the target's free space still applies).
    qint64 maximumTotalSize() const;
    void setMaximumTotalSize(qint64 theBytes);

Q_SIGNALS:
    void unzipProgress(qint64 theCurrentCount, qint64 theTotalCount);

private:
    qint64 myMaximumEntrySize;
    qint64 myMaximumTotalSize;
};
