/*
 * Answers lookups of SVG and XML files from a list in memory instead of walking folders. init()
 * reads the saved list first; when that yields nothing, the resource listing and a walk over the
 * writable folder fill it, and a listing newer than the saved list is merged in. New paths enter
 * through addPathLocked(), which keeps the ordered list and the set of known paths in step. One
 * mutex guards the lists, and the methods ending in "Locked" rely on their caller holding it.
 */
#include "core/files/RVFileSystemCache.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVFileHandler.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString XML = QStringLiteral("xml");
const QString SVG = QStringLiteral("svg");
const QString LISTING_FILE_NAME = QStringLiteral("ls-R");
const QString LIST_FILE_NAME = QStringLiteral("/filehash.txt");

// Longer lines are no paths; they are skipped, never held in memory whole.
constexpr qint64 MAX_LINE_LENGTH = 4096;

bool isCachedKind(const QString &thePath)
{
    return thePath.endsWith(SVG, Qt::CaseInsensitive) || thePath.endsWith(XML, Qt::CaseInsensitive);
}

// The lines of a text file that can be paths, in order.
QStringList readPathLines(const QString &theFilePath)
{
    QStringList lines;
    QFile file(theFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    bool overlong = false;
    while (!file.atEnd()) {
        // The two extra bytes leave room for the line feed after a line of exactly 4096 bytes; a
        // much longer line arrives in several chunks.
        const QByteArray chunk = file.readLine(MAX_LINE_LENGTH + 2);
        const bool complete = chunk.endsWith('\n') || file.atEnd();
        if (!overlong && complete) {
            const QByteArray line = chunk.endsWith('\n') ? chunk.chopped(1) : chunk;
            if (!line.isEmpty() && !line.contains('\0') && line.size() <= MAX_LINE_LENGTH)
                lines.append(QString::fromUtf8(line));
        }
        // Marks the next chunk as the rest of a long line, so that its tail is not taken for a
        // path of its own. The chunk that ends the line is dropped too and clears the flag.
        overlong = !complete;
    }
    return lines;
}

// A listed path (theBase followed by theLine), cleaned; empty when a ".." step in the line
// leaves a folder it names, which would let the path pass for one below that folder.
QString cleanedPath(const QString &theLine, const QString &theBase = QString())
{
    // Has to come before cleanPath(), which would resolve the step and hide it. Whole components
    // are compared: "a/../b.svg" is dropped, "a..b/c.svg" stays.
    if (theLine.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QString();
    return QDir::cleanPath(theBase + theLine);
}

// The UTF-8 text of a list file: each path followed by a line feed.
QByteArray joinedLines(const QStringList &thePaths)
{
    QByteArray text;
    for (const QString &path : thePaths) {
        text += path.toUtf8();
        text += '\n';
    }
    return text;
}

} // namespace

RVFileSystemCache *RVFileSystemCache::instance()
{
    // The initialisation of a local static runs once, and other threads wait for it, so none sees
    // the cache before init() is done. The object is never deleted.
    static RVFileSystemCache *theInstance = [] {
        const RVDirectoryConfig *directories = RVDirectoryConfig::instance();
        // Saving the list needs this folder, because the temporary file is made in it.
        QDir().mkpath(directories->writeableBasePath());
        auto *cache = new RVFileSystemCache(directories->writeableBasePath() + LIST_FILE_NAME,
                                            directories->resourcePath(), directories->writeableBasePath());
        cache->init();
        return cache;
    }();
    return theInstance;
}

RVFileSystemCache::RVFileSystemCache(const QString &theListFilePath, const QString &theResourcePath,
                                     const QString &theWriteableBasePath)
    : myListFilePath(theListFilePath)
    , myResourcePath(theResourcePath)
    , myWriteableBasePath(theWriteableBasePath)
{
}

RVFileSystemCache::~RVFileSystemCache()
{
    writeListfile();
}

void RVFileSystemCache::init()
{
    readListfile();
    bool empty;
    {
        // The lock must end with this block: the calls below take the same mutex, which is not
        // recursive.
        const std::lock_guard<std::mutex> lock(myMutex);
        empty = myAllPaths.isEmpty();
    }
    if (empty) {
        readOriginalLsRIfNecessary();
        addDirectory(QDir(myWriteableBasePath));
    }
    // For a list that came from the file, this is the step that merges a newer listing. After the
    // branch above it can repeat paths without harm, since known ones are skipped.
    readOriginalLsRIfNecessary();
}

bool RVFileSystemCache::addPathLocked(const QString &thePath)
{
    if (myKnownPaths.contains(thePath))
        return false;
    myKnownPaths.insert(thePath);
    myAllPaths.append(thePath);
    return true;
}

void RVFileSystemCache::readListfile()
{
    const QStringList lines = readPathLines(myListFilePath);
    const std::lock_guard<std::mutex> lock(myMutex);
    for (const QString &line : lines) {
        const QString path = cleanedPath(line);
        // A path already known is skipped before the per-ending lists, so reading the file again
        // adds no duplicates to them.
        if (path.isEmpty() || !addPathLocked(path))
            continue;
        if (path.endsWith(SVG))
            mySVGPaths.append(path);
        else if (path.endsWith(XML))
            myXMLPaths.append(path);
    }
}

bool RVFileSystemCache::writeListfile() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return writeListfileLocked();
}

bool RVFileSystemCache::writeListfileLocked() const
{
    return RVFileHandler::saveFile(myListFilePath, joinedLines(myAllPaths));
}

void RVFileSystemCache::readOriginalLsRIfNecessary()
{
    QString base = myResourcePath;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QFileInfo listing(base + LISTING_FILE_NAME);
    const QFileInfo listFile(myListFilePath);
    // Held from the look at myAllPaths to the save, so the file gets the list just as this call
    // leaves it.
    const std::lock_guard<std::mutex> lock(myMutex);
    // An empty cache takes the listing whatever the times say: the shipped files would
    // be missing otherwise.
    QStringList lines;
    if (listing.exists() &&
        (!listFile.exists() || listFile.lastModified() < listing.lastModified() || myAllPaths.isEmpty()))
        lines = readPathLines(listing.filePath());
    for (const QString &line : qAsConst(lines)) {
        const QString path = isCachedKind(line) ? cleanedPath(line, base) : QString();
        if (!path.isEmpty())
            addPathLocked(path);
    }
    // Saved even when nothing was added: the new modification time keeps a listing that was
    // already merged from counting as newer at the next start.
    writeListfileLocked();
}

void RVFileSystemCache::addDirectory(const QDir &theDirectory)
{
    const QString root = theDirectory.absolutePath();
    QStringList found;
    // The walk can be slow, so it runs before the lock is taken and lookups go on meanwhile.
    QDirIterator walk(root, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (isCachedKind(path))
            found.append(path);
    }
    const std::lock_guard<std::mutex> lock(myMutex);
    // Old entries go first, so files deleted from the disk vanish from the list. The slash keeps
    // siblings: dropping "/data/a/" leaves "/data/ab/x.svg" alone.
    removeFromListLocked(root + QLatin1Char('/'));
    for (const QString &path : qAsConst(found))
        addPathLocked(path);
    writeListfileLocked();
}

void RVFileSystemCache::removeFromList(const QString &theText)
{
    const std::lock_guard<std::mutex> lock(myMutex);
    removeFromListLocked(theText);
}

void RVFileSystemCache::removeFromListLocked(const QString &theText)
{
    if (theText.isEmpty())
        return;
    QStringList kept;
    kept.reserve(myAllPaths.size());
    for (const QString &path : qAsConst(myAllPaths)) {
        // The set has to lose the path as well, or addPathLocked() would refuse it later.
        if (path.startsWith(theText))
            myKnownPaths.remove(path);
        else
            kept.append(path);
    }
    myAllPaths.swap(kept);
}

QStringList RVFileSystemCache::matching(const QStringList &theList, const QDir &theDirectory,
                                        const QString &theEnding) const
{
    const QString prefix = theDirectory.absolutePath() + QLatin1Char('/');
    QStringList result;
    // theList refers to a member, not to a copy, so the loop has to stay under the lock.
    const std::lock_guard<std::mutex> lock(myMutex);
    for (const QString &path : theList) {
        if (path.startsWith(prefix) && path.endsWith(theEnding, Qt::CaseInsensitive))
            result.append(path);
    }
    return result;
}

QStringList RVFileSystemCache::getFilesInDirectory(const QDir &theDirectory, const QString &theEnding) const
{
    // Only the exact text "svg" or "xml" picks a per-ending list; ".svg" or "SVG" searches the
    // whole list.
    if (theEnding == SVG)
        return getSVGFilesInDirectory(theDirectory);
    if (theEnding == XML)
        return getXMLFilesInDirectory(theDirectory);
    return matching(myAllPaths, theDirectory, theEnding);
}

QStringList RVFileSystemCache::getXMLFilesInDirectory(const QDir &theDirectory) const
{
    // The empty ending fits every path; the list was already chosen by ending when it was filled.
    return matching(myXMLPaths, theDirectory, QString());
}

QStringList RVFileSystemCache::getSVGFilesInDirectory(const QDir &theDirectory) const
{
    return matching(mySVGPaths, theDirectory, QString());
}

QStringList RVFileSystemCache::allFiles() const
{
    const std::lock_guard<std::mutex> lock(myMutex);
    return myAllPaths;
}

bool RVFileSystemCache::createLsRFile() const
{
    const QDir resources(myResourcePath);
    const QString listingPath = resources.absoluteFilePath(LISTING_FILE_NAME);
    QStringList lines;
    QDirIterator walk(resources.absolutePath(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // The listing does not name itself. Files of every kind are written here;
        // readOriginalLsRIfNecessary() picks out the SVG and XML lines.
        if (path != listingPath)
            lines.append(resources.relativeFilePath(path));
    }
    return RVFileHandler::saveFile(listingPath, joinedLines(lines));
}
