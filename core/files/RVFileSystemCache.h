#pragma once

#include "rvcore_export.h"

#include <QDir>
#include <QSet>
#include <QString>
#include <QStringList>

#include <mutex>

/*
 * A cached list of the absolute paths of the SVG and XML files of the shipped resources
 * and of the edition's writable data, so that templates are found without walking the
 * design-content folders.
 *
 * The list is kept in "filehash.txt" in the writable data folder (UTF-8, one path per
 * line, replaced atomically). A new list starts from the listing "ls-R" of the shipped
 * resources (paths relative to the resources, written by createLsRFile()) and a walk
 * over the writable data; a newer listing adds its paths to the list. Every path is held
 * once, cleaned, in the order it was first added; a line of either file with a ".." step
 * is dropped, so no path passes for one below a folder it is not in.
 *
 * A directory matches the paths below it (its absolute path followed by "/"). The
 * per-ending lists of getXMLFilesInDirectory() and getSVGFilesInDirectory() hold what
 * the list file held when it was read (ending in "xml" or "svg", case-sensitive);
 * getFilesInDirectory() with any other ending searches the whole list, ignoring case.
 *
 * All operations may be called from any thread; lookups return copies.
 */
class RVCORE_EXPORT RVFileSystemCache
{
public:
    /// The process-wide cache on the edition's writable data and the shipped resources,
    /// filled on first use.
    static RVFileSystemCache *instance();

    /// A cache on its own files; init() fills it.
    RVFileSystemCache(const QString &theListFilePath, const QString &theResourcePath,
                      const QString &theWriteableBasePath);
    virtual ~RVFileSystemCache();

    QStringList getFilesInDirectory(const QDir &theDirectory, const QString &theEnding) const;
    QStringList getXMLFilesInDirectory(const QDir &theDirectory) const;
    QStringList getSVGFilesInDirectory(const QDir &theDirectory) const;
    /// Every cached path, in order.
    QStringList allFiles() const;

    /// Lists the SVG and XML files of a directory tree anew and saves the list.
    void addDirectory(const QDir &theDirectory);
    /// Drops every path that begins with theText; an empty text drops nothing.
    void removeFromList(const QString &theText);

    void readListfile();
    /// True when the list file was replaced.
    bool writeListfile() const;
    /// Adds the shipped listing when the list file is missing or older, then saves.
    void readOriginalLsRIfNecessary();
    /// Writes the listing of the resource folder; true on success.
    bool createLsRFile() const;

    void init();

private:
    Q_DISABLE_COPY(RVFileSystemCache)

    bool addPathLocked(const QString &thePath);
    void removeFromListLocked(const QString &theText);
    bool writeListfileLocked() const;
    QStringList matching(const QStringList &theList, const QDir &theDirectory, const QString &theEnding) const;

    mutable std::mutex myMutex;
    QStringList myAllPaths;
    QSet<QString> myKnownPaths;
    QStringList myXMLPaths;
    QStringList mySVGPaths;
    QString myListFilePath;
    QString myResourcePath;
    QString myWriteableBasePath;
};
