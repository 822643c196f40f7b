#include "imageprocessing/framework/RVScaledImageCache.h"

#include <algorithm>

namespace {
// A few photos' reductions, each at most of a preview's few hundred thousand pixels as a rule.
const size_t MAX_ENTRIES = 4;
} // namespace

RVScaledImageCache *RVScaledImageCache::instance()
{
    // Previews on pool threads may ask while the process ends.
    static RVScaledImageCache *theCache = new RVScaledImageCache;
    return theCache;
}

QImage RVScaledImageCache::scaled(const QImage &theImage, const QSize &theSize)
{
    if (theImage.isNull())
        return theImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const qint64 key = theImage.cacheKey();
    {
        const std::lock_guard<std::mutex> lock(myMutex);
        const auto found = std::find_if(myEntries.begin(), myEntries.end(), [&](const Entry &theEntry) {
            return theEntry.key == key && theEntry.size == theSize;
        });
        if (found != myEntries.end()) {
            const Entry entry = *found;
            myEntries.erase(found);
            myEntries.push_front(entry);
            return entry.image;
        }
    }
    const QImage image = theImage.scaled(theSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const std::lock_guard<std::mutex> lock(myMutex);
    myEntries.push_front({key, theSize, image});
    if (myEntries.size() > MAX_ENTRIES)
        myEntries.pop_back();
    return image;
}
