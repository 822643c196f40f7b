/*
 * Keeps track of the template files still to load and, among them, those that no product claims.
 * initialize() works in a fixed order: patterns from both lists, then the files on disk, then the
 * blacklist filter, then the unassigned files. filesToLoad() picks files by the patterns of a
 * product and adds the unassigned ones, without changing either list; files leave the lists
 * through markFilesLoaded(). One recursive mutex guards this shared state, since locked methods
 * call one another.
 */
#include "templates/registry/RVTemplateFileManager.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileSystemCache.h"
#include "core/platform/RVPlatformIndependent.h"
#include "productbase/types/RVProductType.h"
#include "templates/log/RVTemplatesLog.h"

#include <QPair>
#include <QSet>

#include <algorithm>

namespace {
const QString WHITELIST = QStringLiteral("whitelist.conf");
const QString BLACKLIST = QStringLiteral("blacklist.conf");
const QString PRODUCTS = QStringLiteral("products");
const QString FILES = QStringLiteral("files");
const QString NAME = QStringLiteral("name");

QRegExp wildcard(const QString &thePattern)
{
    return QRegExp(thePattern, Qt::CaseInsensitive, QRegExp::Wildcard);
}

QString quoted(const QString &theText)
{
    return QLatin1Char('"') + theText + QLatin1Char('"');
}

} // namespace

std::recursive_mutex RVTemplateFileManager::ourMutex;

RVTemplateFileManager *RVTemplateFileManager::instance()
{
    // Background threads may still load while the process ends.
    static RVTemplateFileManager *const theManager = new RVTemplateFileManager;
    return theManager;
}

// Runs inside the static initialisation of instance(), so nothing reached from initialize() may
// call instance() again.
RVTemplateFileManager::RVTemplateFileManager()
{
    initialize();
}

// The lock is held from clearing to refilling, so a method that takes it does not meet the empty
// state between. Files marked as loaded before are listed again afterwards, and pointers obtained
// from filePatterns() earlier are dead.
void RVTemplateFileManager::reInit()
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    clearPatterns();
    myUnloadedFiles.clear();
    myUnassignedFiles.clear();
    myBlacklistPatterns.clear();
    initialize();
}

// Later steps read what earlier ones left. The blacklist must be applied before myUnassignedFiles
// is copied from myUnloadedFiles, or barred files would come back through filesToLoad(), which
// appends the unassigned ones.
void RVTemplateFileManager::initialize()
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    parseWhitelist();
    parseBlacklist();
    createListOfAllUnloadedFilesOLD();
    removeUnwantedFilesFromUnloadedFiles();
    createListOfUnassignedFiles();
}

void RVTemplateFileManager::parseWhitelist()
{
    clearPatterns();
    const QDomElement root = RVXMLLoader::loadDocumentElement(fileInTavelloCategories(WHITELIST));
    for (QDomElement group = root.firstChildElement(); !group.isNull(); group = group.nextSiblingElement()) {
        // A group assigns each of its files to each of its products, so 2 products and 3 files
        // give 6 entries. A group without one of the two sections adds nothing, as getNames()
        // returns an empty list for a null element.
        const QStringList products = getNames(group.firstChildElement(PRODUCTS));
        const QStringList files = getNames(group.firstChildElement(FILES));
        for (QString file : files) {
            // Cut whatever follows: "*/x" anchors at the top of the categories folders.
            if (file.startsWith(QLatin1Char('*')))
                file.remove(0, 1);
            const QRegExp pattern = wildcard(file);
            for (const QString &product : products) {
                QList<QRegExp> *patterns = filePatterns(product);
                if (patterns->contains(pattern)) {
                    qCDebug(rvTemplatesLog).noquote()
                        << "RVTemplateFileManager::parseWhitelist() duplette" << quoted(product) << quoted(file);
                    continue;
                }
                patterns->append(pattern);
            }
        }
    }
}

void RVTemplateFileManager::parseBlacklist()
{
    myBlacklistPatterns.clear();
    const QDomElement root = RVXMLLoader::loadDocumentElement(fileInTavelloCategories(BLACKLIST));
    for (QString name : getNames(root.firstChildElement(FILES))) {
        if (name.startsWith(QLatin1String("*/")))
            name.remove(0, 1);
        myBlacklistPatterns.append(name);
    }
}

void RVTemplateFileManager::clearPatterns()
{
    qDeleteAll(myProductPatterns);
    myProductPatterns.clear();
}

void RVTemplateFileManager::createListOfAllUnloadedFilesOLD()
{
    myUnloadedFiles.clear();
    for (const QDir &directory : RVDirectoryConfig::instance()->allTavelloCategoriesDirectories()) {
        myUnloadedFiles.append(fileList(directory, QStringLiteral("*.xml"), false));
        for (const RVTemplateSourceFile &file : fileList(directory, QStringLiteral("*.svg"), true)) {
            if (file.isSVGMasterFile())
                myUnloadedFiles.append(file);
        }
    }
}

void RVTemplateFileManager::createListOfAllUnloadedFiles()
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    const RVFileSystemCache *cache = RVFileSystemCache::instance();
    RVTemplateSourceFileList files;
    for (const QDir &directory : RVDirectoryConfig::instance()->allTavelloCategoriesDirectories()) {
        // By ending, so that the paths added since the list file was read count too.
        files.append(RVTemplateSourceFileList(cache->getFilesInDirectory(directory, QStringLiteral(".xml"))));
        const QStringList svgs = cache->getFilesInDirectory(directory, QStringLiteral(".svg"));
        for (const RVTemplateSourceFile &file : RVTemplateSourceFileList(svgs)) {
            if (file.isSVGMasterFile())
                files.append(file);
        }
    }
    myUnloadedFiles = files;
}

void RVTemplateFileManager::removeUnwantedFilesFromUnloadedFiles()
{
    for (const QString &text : qAsConst(myBlacklistPatterns)) {
        const QRegExp pattern = wildcard(text);
        myUnloadedFiles.erase(
            std::remove_if(myUnloadedFiles.begin(), myUnloadedFiles.end(),
                           [&](const RVTemplateSourceFile &file) { return fileMatches(pattern, file); }),
            myUnloadedFiles.end());
    }
}

void RVTemplateFileManager::createListOfUnassignedFiles()
{
    myUnassignedFiles = myUnloadedFiles;
    // What is left after the whitelist patterns have taken their files belongs to no product in
    // particular, and filesToLoad() offers it to every product.
    for (const QRegExp &pattern : joinAllAssignedFiles()) {
        myUnassignedFiles.erase(
            std::remove_if(myUnassignedFiles.begin(), myUnassignedFiles.end(),
                           [&](const RVTemplateSourceFile &file) { return fileMatches(pattern, file); }),
            myUnassignedFiles.end());
    }
}

RVTemplateSourceFileList RVTemplateFileManager::filesToLoad(const RVProductType &theProductType,
                                                            RVTemplateSourceFileList *theHidden) const
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    // Works on a copy, so that asking does not use files up.
    RVTemplateSourceFileList work = myUnloadedFiles;
    RVTemplateSourceFileList result;
    // Each match is taken out of the copy, so a file fitting both "/a*" and "/ab*" enters the
    // result once, at its first match. The product keys come from the hash itself, so
    // filePatterns() finds existing entries and inserts nothing here.
    for (const QString &product : productPatterns(theProductType)) {
        for (const QRegExp &pattern : qAsConst(*filePatterns(product))) {
            for (auto file = work.begin(); file != work.end();) {
                if (fileMatches(pattern, *file)) {
                    result.append(*file);
                    file = work.erase(file);
                } else {
                    ++file;
                }
            }
        }
    }
    result.append(myUnassignedFiles);
    return result.removeDuplicateTemplates(theHidden).sortXmlBeforeSvg();
}

void RVTemplateFileManager::markFilesLoaded(const RVTemplateSourceFileList &theFiles)
{
    // One pass over each list: removing file by file costs the square of a content's size.
    QSet<QPair<QString, QString>> loaded;
    loaded.reserve(theFiles.size());
    for (const RVTemplateSourceFile &file : theFiles)
        loaded.insert(qMakePair(file.fullName(), file.shortName()));
    // Both names must agree, so a file with the same short name but another full name stays in the
    // lists.
    const auto isLoaded = [&](const RVTemplateSourceFile &theFile) {
        return loaded.contains(qMakePair(theFile.fullName(), theFile.shortName()));
    };
    // Both lists are cleaned, since filesToLoad() draws on each. The set is built before the lock
    // is taken, which keeps the locked part short.
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    myUnloadedFiles.erase(std::remove_if(myUnloadedFiles.begin(), myUnloadedFiles.end(), isLoaded),
                          myUnloadedFiles.end());
    myUnassignedFiles.erase(std::remove_if(myUnassignedFiles.begin(), myUnassignedFiles.end(), isLoaded),
                            myUnassignedFiles.end());
}

QStringList RVTemplateFileManager::productPatterns() const
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    return myProductPatterns.keys();
}

// Here the keys are the patterns and the product name is the text: the key "book*" fits the name
// "Book large". Several keys may fit, and their order follows the hash, not the whitelist file.
QStringList RVTemplateFileManager::productPatterns(const RVProductType &theProductType) const
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    const QString name = theProductType.productName();
    QStringList matching;
    for (auto it = myProductPatterns.cbegin(); it != myProductPatterns.cend(); ++it) {
        if (wildcard(it.key()).exactMatch(name))
            matching.append(it.key());
    }
    return matching;
}

QList<QRegExp> *RVTemplateFileManager::filePatterns(const QString &theProductPattern) const
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    // operator[] adds a null pointer for a new key, and the reference lets the new list be stored
    // in that same entry. The hash is mutable for this. The list stays owned by the manager, and
    // clearPatterns() deletes it.
    QList<QRegExp> *&patterns = myProductPatterns[theProductPattern];
    if (!patterns)
        patterns = new QList<QRegExp>;
    return patterns;
}

// Patterns are compared by text, which suffices because those built by wildcard() share syntax and
// case rule. A file pattern listed for 5 products is then tried once instead of 5 times.
QList<QRegExp> RVTemplateFileManager::joinAllAssignedFiles() const
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    QList<QRegExp> all;
    QSet<QString> seen;
    for (const QList<QRegExp> *patterns : qAsConst(myProductPatterns)) {
        for (const QRegExp &pattern : *patterns) {
            if (!seen.contains(pattern.pattern())) {
                seen.insert(pattern.pattern());
                all.append(pattern);
            }
        }
    }
    return all;
}

bool RVTemplateFileManager::fileMatches(const QRegExp &thePattern, const RVTemplateSourceFile &theFile) const
{
    return thePattern.exactMatch(theFile.shortName());
}

QFileInfo RVTemplateFileManager::fileInTavelloCategories(const QString &theName) const
{
    if (theName.contains(QLatin1Char('/')))
        return QFileInfo(theName);
    return QFileInfo(RVDirectoryConfig::instance()->tavelloCategoriesDirectory(false), theName);
}

QStringList RVTemplateFileManager::getNames(const QDomElement &theElement) const
{
    QStringList names;
    for (QDomElement child = theElement.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.attribute(NAME);
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

RVTemplateSourceFileList RVTemplateFileManager::fileList(const QDir &theDirectory, const QString &theNameFilter,
                                                         bool theRecursive) const
{
    // Endings in capitals are asked for separately: "*.xml" also gives "*.XML".
    const QStringList filters {theNameFilter, theNameFilter.toUpper()};
    return RVTemplateSourceFileList(
        RVPlatformIndependent::instance()->getFilesInDirectory(theDirectory, filters, theRecursive, false));
}

// Returns a copy taken under the lock, so the caller may walk it while another thread marks files
// as loaded.
RVTemplateSourceFileList RVTemplateFileManager::unloadedFiles() const
{
    const std::lock_guard<std::recursive_mutex> lock(ourMutex);
    return myUnloadedFiles;
}
