/*
 * Locates the design content in the shipped folder, the per-edition writable folder and the
 * add-ons, and decides whether a path lies inside given folders. The single-folder getters go
 * through tavelloDirectory(), which creates what is missing. The list queries start from
 * allTavelloDirectories(); its cached list feeds the lists per sub-folder and the link-resolved
 * list behind findInTavelloDirs() and isInTavelloDirs(). ourMutex guards these caches and is not
 * recursive, so a function must release it before calling another that takes it. After a change of
 * add-ons or key account number, invalidateTavelloDirCache() has to run before the lists show it.
 */
#include "core/config/RVDirectoryConfig.h"
#include "core/files/RVResolvedPath.h"
#include "core/log/RVCoreLog.h"
#include "core/platform/RVPlatformIndependent.h"

#include <QAtomicInteger>
#include <QDebug>

#include <mutex>

// The design-content ("tavello") folders: shipped, writable and those of installed add-ons.

namespace {

const QString STR_CATEGORIES = QStringLiteral("categories");
const QString STR_BACKGROUNDS = QStringLiteral("backgrounds");
const QString STR_DECORATIONS = QStringLiteral("decorations");
const QString STR_STYLES = QStringLiteral("styles");
const QString STR_TEMPLATES = QStringLiteral("templates");
const QString STR_ICONS = QStringLiteral("icons");
const QString STR_FONTS = QStringLiteral("fonts");
const QString STR_THEMES = QStringLiteral("themes");
const QString STR_THEMATIC_TRANSLATIONS = QStringLiteral("thematictranslations");
const QString STR_TAVELLO = QStringLiteral("/tavello/");

// Content folders looked for in each add-on. The leading slash is needed because they are appended
// to a path without a trailing one.
QStringList createSubDirNames()
{
    return {QStringLiteral("/backgrounds/v1"), QStringLiteral("/cliparts/v1"),    QStringLiteral("/tc/v1"),
            QStringLiteral("/designs/v1"),     QStringLiteral("/designs/v2"),     QStringLiteral("/masks/v1"),
            QStringLiteral("/styles/v1"),      QStringLiteral("/translations/v1")};
}

// The order is also the search order within an add-on: designs/v1 is looked at before designs/v2.
const QStringList SUB_DIR_NAMES = createSubDirNames();

QAtomicInteger<quint64> ourAllTavelloCalls;

QList<QDir> foldersOf(const QStringList &thePaths)
{
    QList<QDir> folders;
    folders.reserve(thePaths.size());
    for (const QString &path : thePaths)
        folders.append(QDir(path));
    return folders;
}

// Keeps one entry per folder, in order; liesInside() passes over an empty entry.
QStringList resolvedFolders(const QList<QDir> &theFolders)
{
    QStringList resolved;
    resolved.reserve(theFolders.size());
    for (const QDir &folder : theFolders)
        resolved.append(RVResolvedPath::of(folder.absolutePath()));
    return resolved;
}

// Expects folders that are already resolved and resolves only the path itself. The folder does not
// count as inside itself: for the base /r/tavello, /r/tavello/a.xml passes, while /r/tavello and
// /r/tavello2/a.xml do not.
bool liesInside(const QString &theAbsolutePath, const QStringList &theResolvedFolders)
{
    const QString path = RVResolvedPath::of(theAbsolutePath);
    if (path.isEmpty())
        return false;
    // The system applies ".." after a link to where the link leads; a reader that cleans the
    // path first (QDir::cleanPath, QFileInfo) applies it to the link's name. A path whose two
    // readings name different files is inside for neither.
    const QString clean = QDir::cleanPath(theAbsolutePath);
    // If /r/link leads to /x/y, the system reads /r/link/../a as /x/a but the clean form is /r/a,
    // so the path is refused. The second resolution is spared when cleaning changes nothing.
    if (clean != theAbsolutePath && RVResolvedPath::of(clean) != path)
        return false;
    for (const QString &base : theResolvedFolders) {
        // The separator keeps sibling folders with a longer name outside.
        if (!base.isEmpty() && path.startsWith(base + QLatin1Char('/')))
            return true;
    }
    return false;
}

} // namespace

// The shipped folder is the same for all editions, the writable one lies below the key account
// number: "templates" with number 12 gives /data/vkh/12/tavello/templates. An empty sub-folder
// names the tavello folder itself. Nothing is created here.
QString RVDirectoryConfig::tavello(const QString &theSubFolder, bool theWritable) const
{
    return (theWritable ? writeableBasePath() : ourResourcePath) + STR_TAVELLO + theSubFolder;
}

QDir RVDirectoryConfig::tavelloDirectory(const QString &theSubFolder, bool theWritable) const
{
    const QString path = tavello(theSubFolder, theWritable);
    // Applies to the shipped folder as well as the writable one. The result of mkpath is not
    // passed on, so the returned folder need not exist.
    if (!QFileInfo(path).isDir())
        QDir().mkpath(path);
    return QDir(path);
}

QDir RVDirectoryConfig::tavelloTemplatesDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_TEMPLATES, theWritable);
}

QDir RVDirectoryConfig::tavelloStylesDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_STYLES, theWritable);
}

QDir RVDirectoryConfig::tavelloIconsDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_ICONS, theWritable);
}

QDir RVDirectoryConfig::tavelloDecorationsDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_DECORATIONS, theWritable);
}

QDir RVDirectoryConfig::tavelloCategoriesDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_CATEGORIES, theWritable);
}

QDir RVDirectoryConfig::tavelloBackgroundsDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_BACKGROUNDS, theWritable);
}

QDir RVDirectoryConfig::tavelloFontsDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_FONTS, theWritable);
}

QDir RVDirectoryConfig::tavelloThemesDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_THEMES, theWritable);
}

QDir RVDirectoryConfig::tavelloThematicTranslationsDirectory(bool theWritable) const
{
    return tavelloDirectory(STR_THEMATIC_TRANSLATIONS, theWritable);
}

// As in the other file getters below, only the folder is created when missing; the file itself is
// not looked for.
QFileInfo RVDirectoryConfig::tavelloTemplateFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloTemplatesDirectory(theWritable), theFileName);
}

QFileInfo RVDirectoryConfig::tavelloStyleFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloStylesDirectory(theWritable), theFileName);
}

QFileInfo RVDirectoryConfig::tavelloDecorationFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloDecorationsDirectory(theWritable), theFileName);
}

QFileInfo RVDirectoryConfig::tavelloCategorieFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloCategoriesDirectory(theWritable), theFileName);
}

QFileInfo RVDirectoryConfig::tavelloBackgroundFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloBackgroundsDirectory(theWritable), theFileName);
}

QFileInfo RVDirectoryConfig::tavelloFontFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloFontsDirectory(theWritable), theFileName);
}

QFileInfo RVDirectoryConfig::tavelloThematicTranslationFile(const QString &theFileName, bool theWritable) const
{
    return QFileInfo(tavelloThematicTranslationsDirectory(theWritable), theFileName);
}

QList<QDir> RVDirectoryConfig::allTavelloDirectories()
{
    const quint64 count = ourAllTavelloCalls.fetchAndAddRelaxed(1) + 1;
    qCDebug(rvCoreLog) << QStringLiteral("RVDirectoryConfig_allTavelloDirectories") << QStringLiteral(" counts ")
                       << count;
    // Held while the list is built, so concurrent first callers scan the add-ons once.
    const std::lock_guard<std::mutex> lock(ourMutex);
    // Empty can stand for "not built yet" because a built list holds at least the shipped and the
    // writable folder.
    if (myTavelloDirectories.isEmpty()) {
        // The shipped folder comes first, so findInTavelloDirs() prefers its file over one of the
        // same relative path in the writable folder or an add-on.
        myTavelloDirectories.append(tavelloDirectory(QString(), false).path());
        myTavelloDirectories.append(tavelloDirectory(QString(), true).path());
        // Each add-on adds between none and eight folders: one that holds only designs/v1 and
        // masks/v1 adds these two, in that order.
        for (const QDir &addOn : RVPlatformIndependent::instance()->subDirs(QDir(addOnsBasePath()))) {
            for (const QString &content : SUB_DIR_NAMES) {
                const QDir directory(addOn.absolutePath() + content);
                // Add-on folders are only tested, not created, unlike the two tavello folders
                // above.
                if (directory.exists())
                    myTavelloDirectories.append(directory.path());
            }
        }
    }
    return foldersOf(myTavelloDirectories);
}

QList<QDir> RVDirectoryConfig::allTavelloXXXDirectories(const QString &theSubFolder)
{
    {
        // The inner block ends the lock before allTavelloDirectories() takes the same mutex;
        // holding it across that call would deadlock.
        const std::lock_guard<std::mutex> lock(ourMutex);
        // value() gives an empty list for an unknown key, so an unknown sub-folder and one found
        // nowhere both go on to the search.
        const QStringList found = myTavelloDirectoriesBySubFolder.value(theSubFolder);
        if (!found.isEmpty())
            return foldersOf(found);
    }
    QStringList found;
    // Keeps the order of allTavelloDirectories(), so the shipped folder stays ahead of the
    // writable one and the add-ons.
    for (const QDir &directory : allTavelloDirectories()) {
        const QDir candidate(directory.absolutePath() + QLatin1Char('/') + theSubFolder + QLatin1Char('/'));
        if (candidate.exists())
            found.append(candidate.path());
    }
    const std::lock_guard<std::mutex> lock(ourMutex);
    // Two threads may both have searched; the later insert replaces the earlier. An empty list is
    // stored too but reads as a miss above, so a sub-folder created later is still found.
    myTavelloDirectoriesBySubFolder.insert(theSubFolder, found);
    return foldersOf(found);
}

QList<QDir> RVDirectoryConfig::allTavelloTemplatesDirectories()
{
    return allTavelloXXXDirectories(STR_TEMPLATES);
}

QList<QDir> RVDirectoryConfig::allTavelloStylesDirectories()
{
    return allTavelloXXXDirectories(STR_STYLES);
}

QList<QDir> RVDirectoryConfig::allTavelloDecorationsDirectories()
{
    return allTavelloXXXDirectories(STR_DECORATIONS);
}

QList<QDir> RVDirectoryConfig::allTavelloCategoriesDirectories()
{
    return allTavelloXXXDirectories(STR_CATEGORIES);
}

QList<QDir> RVDirectoryConfig::allTavelloBackgroundsDirectories()
{
    return allTavelloXXXDirectories(STR_BACKGROUNDS);
}

QList<QDir> RVDirectoryConfig::allTavelloThematicTranslationsDirectories()
{
    return allTavelloXXXDirectories(STR_THEMATIC_TRANSLATIONS);
}

QFileInfo RVDirectoryConfig::findInTavelloDirs(const QString &theRelativePath)
{
    // Relative paths come from template and project files: none may leave the folders.
    const QString relative = QDir::cleanPath(theRelativePath);
    // Tested on the cleaned form: "a/../b" becomes "b" and is accepted, "a/../../b" becomes "../b"
    // and is refused. A name such as "..b" stays an ordinary file name, hence the exact comparison
    // with ".." and the slash in the prefix.
    if (theRelativePath.isEmpty() || QDir::isAbsolutePath(relative) || relative == QLatin1String("..") ||
        relative.startsWith(QLatin1String("../")))
        return QFileInfo();
    // Fetched once before the loop, since each hit is compared with the whole list.
    const QStringList resolved = resolvedTavelloDirectories();
    for (const QDir &directory : allTavelloDirectories()) {
        const QFileInfo file(directory, relative);
        // The file may resolve into any of the folders, not just the one searched, so a link from
        // an add-on into the shipped content still counts. Testing existence first avoids
        // resolving paths that are not there.
        if (file.exists() && liesInside(file.absoluteFilePath(), resolved))
            return file;
    }
    return QFileInfo();
}

bool RVDirectoryConfig::isInTavelloDirs(const QString &theAbsolutePath)
{
    // A relative path is refused before any folder is listed or resolved, as its meaning would
    // depend on the working directory.
    return QDir::isAbsolutePath(theAbsolutePath) && liesInside(theAbsolutePath, resolvedTavelloDirectories());
}

QStringList RVDirectoryConfig::resolvedTavelloDirectories()
{
    quint64 generation = 0;
    {
        const std::lock_guard<std::mutex> lock(ourMutex);
        if (!myResolvedTavelloDirectories.isEmpty())
            return myResolvedTavelloDirectories;
        // Remembers which state of the caches the coming resolution belongs to.
        generation = myTavelloGeneration;
    }
    // Resolved outside the lock: it reads the disk.
    const QStringList resolved = resolvedFolders(allTavelloDirectories());
    const std::lock_guard<std::mutex> lock(ourMutex);
    // If an invalidation raised the counter meanwhile, say from 4 to 5, the result may describe
    // the old folders: this caller still gets it, but the cache stays empty for the next one.
    if (generation == myTavelloGeneration)
        myResolvedTavelloDirectories = resolved;
    return resolved;
}

bool RVDirectoryConfig::isInResourceDirs(const QString &theAbsolutePath) const
{
    return isInside(theAbsolutePath, resourceDirectories());
}

// Built anew at each call, so it follows the path setters; the shipped folder comes first. With
// neither folder set the list is empty and isInResourceDirs() is false for every path.
QList<QDir> RVDirectoryConfig::resourceDirectories() const
{
    QStringList roots;
    // An unset folder must not stand for the working directory.
    for (const QString &root : {resourcePath(), writeableResourcePath()})
        if (QDir::isAbsolutePath(root))
            roots.append(root);
    return foldersOf(roots);
}

// Resolves the folders at each call, as it has no cache for a list the caller chose.
bool RVDirectoryConfig::isInside(const QString &theAbsolutePath, const QList<QDir> &theFolders)
{
    return QDir::isAbsolutePath(theAbsolutePath) && liesInside(theAbsolutePath, resolvedFolders(theFolders));
}

void RVDirectoryConfig::invalidateTavelloDirCache()
{
    // The three caches are dropped under one lock because the other two derive from the first.
    // Nothing is rebuilt here; the next query does that.
    const std::lock_guard<std::mutex> lock(ourMutex);
    myTavelloDirectories.clear();
    myTavelloDirectoriesBySubFolder.clear();
    myResolvedTavelloDirectories.clear();
    ++myTavelloGeneration;
}
