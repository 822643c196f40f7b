/*
 * Keeps a single shared object for equal SVG images, so that callers may compare or key on the
 * pointer. The find() overloads build a candidate and pass it to findOrInsert(), which returns
 * either that candidate or the equal image already held; callers must go on with the returned
 * pointer.
 */
#include "xml/svg/RVSVGImageRegistry.h"

#include "xml/log/RVXMLLog.h"
#include "xml/svg/RVSVGImage.h"
#include "xml/svg/RVSVGImageCalendar.h"

#include <QDebug>

RVSVGImageRegistry::RVSVGImageRegistry() = default;

RVSVGImageRegistry *RVSVGImageRegistry::instance()
{
    static RVSVGImageRegistry *theInstance = new RVSVGImageRegistry;
    return theInstance;
}

RVSVGImageAbstract *RVSVGImageRegistry::findOrInsert(RVSVGImageAbstract *theImage)
{
    if (!theImage)
        return nullptr;
    if (!theImage->isValid()) {
        qCWarning(rvXmlLog) << "this is not a valid SVG:" << theImage->document().toString(1);
        delete theImage;
        return nullptr;
    }
    // Computed before locking, which keeps the work under the mutex short.
    const quint32 hash = theImage->hashValue();
    RVSVGImageAbstract *registered = nullptr;
    {
        std::lock_guard<std::mutex> lock(myMutex);
        // values() gives the most recently registered first.
        for (RVSVGImageAbstract *candidate : myImages.values(hash)) {
            // Equal hashes do not prove equal images, so the contents are compared too; different
            // images with one hash stay side by side in the multi-hash.
            if (*theImage == *candidate) {
                registered = candidate;
                break;
            }
        }
        // Searching and inserting share one lock; otherwise two threads with equal images could
        // both find nothing and both register.
        if (!registered)
            myImages.insert(hash, theImage);
    }
    if (!registered)
        return theImage;
    // Deleted outside the lock: the destructor takes the document cache's.
    delete theImage;
    return registered;
}

RVSVGImageAbstract *RVSVGImageRegistry::find(const QDomDocument &theDocument, const RVCssSheetTitleIdMap &theCssSheets)
{
    return findOrInsert(new RVSVGImageCalendar(theDocument, theCssSheets));
}

RVSVGImageAbstract *RVSVGImageRegistry::find(const QFileInfo &theFile, const RVCssSheetTitleIdMap &theCssSheets,
                                             bool theEncoded)
{
    return findOrInsert(new RVSVGImage(theFile, theCssSheets, theEncoded));
}
