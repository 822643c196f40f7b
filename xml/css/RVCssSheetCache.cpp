/*
 * Keeps two caches under one mutex: CSS texts by sheet id and the title maps of include files by
 * absolute path. A text is taken from the colour sheet factory or, failing that, from the file the
 * registry finds. Texts are loaded with the lock held, include files without it, because parsing
 * one can lead back into this cache.
 */
#include "xml/css/RVCssSheetCache.h"

#include "core/config/RVXMLLoader.h"
#include "core/jobs/RVLockOrder.h"
#include "xml/css/RVCssSheetParser.h"
#include "xml/css/RVCssSheetRegistry.h"
#include "xml/css/RVDefaultCssSheetFactory.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>

namespace {
const int MAXIMUM_CACHE_SIZE = 100;
}

RVCssSheetCache::RVCssSheetCache()
    : myCssTexts(MAXIMUM_CACHE_SIZE)
    , myIncludes(MAXIMUM_CACHE_SIZE)
{
}

RVCssSheetCache *RVCssSheetCache::instance()
{
    static RVCssSheetCache *theInstance = new RVCssSheetCache;
    return theInstance;
}

QString RVCssSheetCache::cssString(const RVCssSheetId &theId)
{
    // Declared before the lock, so the order scope is entered before the mutex is taken and left
    // after it is released.
    const RVLockOrder::Scope order(RVLockOrder::CSS_SHEET_CACHE);
    std::lock_guard<std::mutex> lock(myMutex);
    if (const QString *cached = myCssTexts.object(theId))
        return *cached;
    // Loading under the lock keeps two threads from reading the same sheet twice, but makes other
    // callers wait for the disk.
    const QString css = loadCss(theId);
    myCssTexts.insert(theId, new QString(css), 1);
    return css;
}

QString RVCssSheetCache::cssString(const RVCssSheet &theSheet)
{
    return theSheet.isValid() ? cssString(theSheet.id()) : QString();
}

QString RVCssSheetCache::loadCss(const RVCssSheetId &theId) const
{
    const QString generated = RVDefaultCssSheetFactory::instance()->cssString(theId);
    if (!generated.isEmpty())
        return generated;
    const RVCssSheet sheet = RVCssSheetRegistry::instance()->document(theId);
    return sheet.isValid() ? sheet.readCssFromFile() : QString();
}

RVCssSheetTitleIdMap RVCssSheetCache::styleSheetsIn(const QFileInfo &theFile, const QStringList &theIncludeChain)
{
    const QString path = theFile.absoluteFilePath();
    {
        // This lock must end before parsing: a nested include calls styleSheetsIn again, and
        // std::mutex cannot be locked twice by one thread.
        std::lock_guard<std::mutex> lock(myMutex);
        if (const RVCssSheetTitleIdMap *cached = myIncludes.object(path))
            return *cached;
    }
    const QDomDocument document = RVXMLLoader::loadDocument(theFile);
    if (document.isNull()) {
        qCWarning(rvXmlLog)
            << QStringLiteral("RVCssSheetCache::evaluateStylesInclude: include fails: file %1 not found!").arg(path);
        // A failure is not stored, so the next call tries the file again.
        return RVCssSheetTitleIdMap();
    }
    const RVCssSheetTitleIdMap map =
        RVCssSheetParser().findStyleSheets(document, theFile, theIncludeChain + QStringList {path});
    std::lock_guard<std::mutex> lock(myMutex);
    // Two threads may have parsed the same file meanwhile; the later insert replaces the earlier
    // map.
    myIncludes.insert(path, new RVCssSheetTitleIdMap(map), 1);
    return map;
}

qint64 RVCssSheetCache::maximumCacheSize() const
{
    return MAXIMUM_CACHE_SIZE;
}

qint64 RVCssSheetCache::currentCacheSize() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myCssTexts.totalCost();
}

void RVCssSheetCache::clearCache()
{
    std::lock_guard<std::mutex> lock(myMutex);
    myCssTexts.clear();
}
