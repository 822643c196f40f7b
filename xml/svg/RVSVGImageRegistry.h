#pragma once

#include "rvxml_export.h"
#include "xml/svg/RVSVGImageAbstract.h"

#include <QFileInfo>
#include <QMultiHash>

#include <mutex>

/*
 * Makes every distinct SVG image exist once per process, so that the caches keyed on the
 * image object share their entries. Registered images live until the process ends.
 * Any thread may call; no other lock is taken while the registry's is held.
 */
class RVXML_EXPORT RVSVGImageRegistry
{
public:
    static RVSVGImageRegistry *instance();

    /// Takes theImage over in every case: returns it once registered, an equal image
    /// registered before (theImage is deleted), or null for a null or invalid image.
    RVSVGImageAbstract *findOrInsert(RVSVGImageAbstract *theImage);
    RVSVGImageAbstract *find(const QDomDocument &theDocument, const RVCssSheetTitleIdMap &theCssSheets);
    RVSVGImageAbstract *find(const QFileInfo &theFile, const RVCssSheetTitleIdMap &theCssSheets, bool theEncoded);

private:
    RVSVGImageRegistry();
    Q_DISABLE_COPY(RVSVGImageRegistry)

    // A standard mutex: its hand-overs stay visible to the thread sanitizer.
    std::mutex myMutex;
    QMultiHash<quint32, RVSVGImageAbstract *> myImages;
};
