#pragma once

#include "core/jobs/RVCacheMonitoringInterface.h"
#include "rvxml_export.h"
#include "xml/css/RVCssSheet.h"

#include <QCache>

#include <mutex>

/*
 * Finds the CSS file of a sheet id in the design-content folders, remembering the 100
 * most recently used. Any thread may call; its lock is taken inside the CSS sheet
 * cache's, never around it.
 */
class RVXML_EXPORT RVCssSheetRegistry : public RVCacheMonitoringInterface
{
    Q_OBJECT

public:
    static RVCssSheetRegistry *instance();

    /// The sheet of the id; an empty sheet when no design-content folder holds it.
    RVCssSheet document(const RVCssSheetId &theId);
    /// A generated colour sheet or a file that is found.
    bool isValidId(const RVCssSheetId &theId);

    qint64 maximumCacheSize() const override;
    qint64 currentCacheSize() const override;
    void clearCache() override;

private:
    RVCssSheetRegistry();

    // A standard mutex: its hand-overs stay visible to the thread sanitizer.
    mutable std::mutex myMutex;
    QCache<RVCssSheetId, RVCssSheet> mySheets;
};
