/*
 * Finds the XML files of the supervised folders, hands them to the subclass's parseXML and repeats
 * this for files reported as changed. The first load goes through supervisedFiles and is forced;
 * later batches arrive at readChangedFiles, which filters by name and then loads unforced, so that
 * isManaged checks each path. parseXML results are folded into one flag, which decides whether
 * reloaded is emitted.
 */
#include "xml/dom/RVXMLBasedRegistry.h"

#include "core/files/RVFileHandler.h"
#include "core/files/RVFileSystemWatcher.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QDateTime>
#include <QHash>
#include <QRegExp>

#include <algorithm>

RVXMLBasedRegistry::RVXMLBasedRegistry(const QString &theVisibleName, const QString &theFileSuffix,
                                       bool theUniqueFileNames)
    : myVisibleName(theVisibleName)
    , myFileSuffix(theFileSuffix.toLower())
    , myUniqueFileNames(theUniqueFileNames)
{
}

void RVXMLBasedRegistry::init()
{
    // Forced, because supervisedFiles has just found these files in the supervised folders by
    // their name filter.
    loadFiles(supervisedFiles(myUniqueFileNames), true);
    // Direct: the re-parse runs in the watcher's thread; the registry adds no folders of
    // its own and follows whatever the watcher reports.
    connect(RVFileSystemWatcher::instance(), &RVFileSystemWatcher::filesChanged, this,
            &RVXMLBasedRegistry::readChangedFiles, Qt::DirectConnection);
}

QList<QFileInfo> RVXMLBasedRegistry::supervisedFiles(bool theUniqueFileNames) const
{
    const QStringList filters = nameFilter();
    QList<QFileInfo> files;
    QHash<QString, int> indexOfName;
    for (const QDir &folder : supervisedDirectories()) {
        const QStringList paths = RVPlatformIndependent::instance()->getFilesInDirectory(folder, filters, true, false);
        for (const QString &path : paths) {
            const QFileInfo file(path);
            if (!theUniqueFileNames) {
                files.append(file);
                continue;
            }
            // Maps a file name to its position in the list. Positions stay valid because entries
            // are only appended or replaced until the sort below. Names are compared
            // case-sensitively, so "A.xml" and "a.xml" are both kept.
            const auto known = indexOfName.constFind(file.fileName());
            if (known == indexOfName.constEnd()) {
                indexOfName.insert(file.fileName(), files.size());
                // The strict comparison keeps the earlier find on equal times: with copies from
                // 10:00, 10:05 and 10:05, the second one stays.
                files.append(file);
            } else if (files[*known].lastModified() < file.lastModified()) {
                files[*known] = file;
            }
        }
    }
    std::sort(files.begin(), files.end(), sortStyleFileNames);
    return files;
}

bool RVXMLBasedRegistry::seemsToBeValidFile(const QFileInfo &theFile) const
{
    return isManaged(theFile, RVFileHandler::convertQDirList2QStringList(supervisedDirectories()));
}

bool RVXMLBasedRegistry::loadFile(const QFileInfo &theFile, bool theForce)
{
    return (theForce || seemsToBeValidFile(theFile)) && parseXML(theFile);
}

bool RVXMLBasedRegistry::loadFiles(const QList<QFileInfo> &theFiles, bool theForce)
{
    // The folder list is built once for the whole batch, and left empty with force, where no file
    // is checked against it.
    const QStringList folders =
        theForce ? QStringList() : RVFileHandler::convertQDirList2QStringList(supervisedDirectories());
    bool loaded = false;
    for (const QFileInfo &file : theFiles) {
        if (!theForce && !isManaged(file, folders))
            continue;
        // Every file is parsed, also after a first success.
        loaded = parseXML(file) || loaded;
    }
    return loaded;
}

bool RVXMLBasedRegistry::loadFiles(const QStringList &thePaths, bool theForce)
{
    QList<QFileInfo> files;
    files.reserve(thePaths.size());
    for (const QString &path : thePaths)
        files.append(QFileInfo(path));
    return loadFiles(files, theForce);
}

QString RVXMLBasedRegistry::fileSuffix() const
{
    return myFileSuffix;
}

QString RVXMLBasedRegistry::visibleNameOfManagedObjects() const
{
    return myVisibleName;
}

QStringList RVXMLBasedRegistry::nameFilter() const
{
    return {QStringLiteral("*.") + myFileSuffix};
}

QStringList RVXMLBasedRegistry::readChangedFiles(const QStringList &theFilenames)
{
    // QRegExp's wildcards let "*" span folders, so "*.xml" matches a whole path.
    QList<QRegExp> patterns;
    for (const QString &filter : nameFilter())
        patterns.append(QRegExp(filter, Qt::CaseInsensitive, QRegExp::Wildcard));
    QStringList taken;
    for (const QString &path : theFilenames) {
        // A subclass whose nameFilter() is empty takes every path here; the suffix and folder
        // checks still follow in loadFiles.
        const bool matches = patterns.isEmpty() ||
            std::any_of(patterns.begin(), patterns.end(),
                        [&path](const QRegExp &thePattern) { return thePattern.exactMatch(path); });
        if (matches)
            taken.append(path);
    }
    // Unforced, since a pattern match says nothing about the folder or whether the file still
    // exists. A path rejected there stays in the returned list.
    if (loadFiles(taken, false))
        Q_EMIT reloaded();
    return taken;
}

// suffix() is the part after the last dot, so "a.b.xml" counts as "xml". The suffix is compared
// first, which spares other files the disk access.
bool RVXMLBasedRegistry::isManaged(const QFileInfo &theFile, const QStringList &theFolders) const
{
    // The folder test is by whole path components: a file in "clip2" is not in "clip".
    return theFile.suffix().toLower() == myFileSuffix && theFile.exists() &&
        RVFileHandler::isInFolder(theFile, theFolders);
}

bool sortStyleFileNames(const QFileInfo &theFirst, const QFileInfo &theSecond)
{
    const QString first = theFirst.absoluteFilePath();
    const QString second = theSecond.absoluteFilePath();
    // Length decides before the alphabet: "/d/b.xml" comes before "/d/aa.xml". Paths that differ
    // only in case compare as equal, and std::sort promises no order between those.
    if (first.size() != second.size())
        return first.size() < second.size();
    return first.toLower() < second.toLower();
}
