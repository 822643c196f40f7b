#pragma once

#include "core/jobs/RVCacheMonitoringInterface.h"
#include "rvxml_export.h"
#include "xml/css/RVCssSheetTitleIdMap.h"

#include <QCache>
#include <QFileInfo>

#include <mutex>

/*
 * The CSS texts of sheet ids (generated colour sheets and CSS files of the design
 * content) and the title maps of include files, the 100 most recently used of each.
 *
 * Any thread may call. The lock sits at RVLockOrder::CSS_SHEET_CACHE: it may be held while
 * the sheet registry's lock is taken and while the colour sheet factory is created, never
 * the other way round. Include files are parsed outside the lock, so nested includes work.
 */
class RVXML_EXPORT RVCssSheetCache : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    static RVCssSheetCache *instance();

    /// The CSS text of the id; an id that names no sheet gives an empty text, which stays
    /// cached until clearCache().
    QString cssString(const RVCssSheetId &theId);
    /// A null text for a sheet that is not valid.
    QString cssString(const RVCssSheet &theSheet);
    /// The title map of an include file; theIncludeChain holds the include files being
    /// read around this one.
    RVCssSheetTitleIdMap styleSheetsIn(const QFileInfo &theFile, const QStringList &theIncludeChain = QStringList());

    qint64 maximumCacheSize() const override;
    /// Entries of the CSS text cache.
    qint64 currentCacheSize() const override;
    /// Empties the CSS text cache (the include maps stay).
    void clearCache() override;

private:
    RVCssSheetCache();
    QString loadCss(const RVCssSheetId &theId) const;

    // A standard mutex: its hand-overs stay visible to the thread sanitizer.
    mutable std::mutex myMutex;
    QCache<RVCssSheetId, QString> myCssTexts;
    QCache<QString, RVCssSheetTitleIdMap> myIncludes;
};
