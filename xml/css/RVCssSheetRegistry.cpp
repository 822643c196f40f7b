/*
 * Resolves sheet ids to files in the design-content folders and remembers the hits in a cache
 * guarded by one mutex. Ids of generated colour sheets have no file here; only isValidId takes
 * them into account, by asking their factory.
 */
#include "xml/css/RVCssSheetRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/jobs/RVLockOrder.h"
#include "xml/css/RVDefaultCssSheetFactory.h"
#include "xml/log/RVXMLLog.h"

#include <QDebug>

namespace {
const int MAXIMUM_CACHE_SIZE = 100;
}

RVCssSheetRegistry::RVCssSheetRegistry()
    : mySheets(MAXIMUM_CACHE_SIZE)
{
}

RVCssSheetRegistry *RVCssSheetRegistry::instance()
{
    static RVCssSheetRegistry *theInstance = new RVCssSheetRegistry;
    return theInstance;
}

RVCssSheet RVCssSheetRegistry::document(const RVCssSheetId &theId)
{
    if (theId.isEmpty())
        return RVCssSheet();
    const RVLockOrder::Scope order(RVLockOrder::CSS_SHEET_REGISTRY);
    std::lock_guard<std::mutex> lock(myMutex);
    // A hit is returned without a new search, so a file that has moved is noticed only after
    // eviction or clearCache().
    if (const RVCssSheet *cached = mySheets.object(theId))
        return *cached;
    // findInTavelloDirs refuses absolute paths and paths that climb out of the folders.
    const QFileInfo file = RVDirectoryConfig::instance()->findInTavelloDirs(theId);
    if (file.filePath().isEmpty() || !file.exists()) {
        qCWarning(rvXmlLog) << QStringLiteral("RVCssSheetRegistry::document file with CSSId=%1 not found").arg(theId);
        // A miss is not remembered: each call searches and warns again, and a file added later is
        // found without clearing the cache.
        return RVCssSheet();
    }
    const RVCssSheet sheet(file);
    mySheets.insert(theId, new RVCssSheet(sheet), 1);
    return sheet;
}

bool RVCssSheetRegistry::isValidId(const RVCssSheetId &theId)
{
    // The factory is asked first, so a generated id never causes a file search or the warning in
    // document().
    return RVDefaultCssSheetFactory::instance()->cssAvailable(theId) || document(theId).isValid();
}

qint64 RVCssSheetRegistry::maximumCacheSize() const
{
    return MAXIMUM_CACHE_SIZE;
}

qint64 RVCssSheetRegistry::currentCacheSize() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return mySheets.totalCost();
}

void RVCssSheetRegistry::clearCache()
{
    std::lock_guard<std::mutex> lock(myMutex);
    mySheets.clear();
}
