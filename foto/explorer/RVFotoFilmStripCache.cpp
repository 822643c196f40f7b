#include "foto/explorer/RVFotoFilmStripCache.h"

#include "imageprocessing/effects/composite/RVImageProcessorImageGrid.h"

#include <algorithm>

namespace {
// Some hundred strips of thumbnail size: more than a view shows at once.
const int MAXIMUM_KB = 64 * 1024;
} // namespace

RVFotoFilmStripCache::RVFotoFilmStripCache()
    : myStrips(MAXIMUM_KB)
{
}

RVFotoFilmStripCache::~RVFotoFilmStripCache() = default;

QImage RVFotoFilmStripCache::filmStrip(const RVFoto &theFoto, const QSize &theSize, const QImage &theSource,
                                       int theRotation, const QImage &theFrame)
{
    const Key key {theFoto, theSize};
    const Strip *known = myStrips.object(key);
    if (known && known->mySourceKey == theSource.cacheKey() && known->myRotation == theRotation)
        return known->myStrip;
    const QImage strip = RVImageProcessorImageGrid(theFrame).result();
    myStrips.insert(key, new Strip {theSource.cacheKey(), theRotation, strip},
                    std::max(1, int(strip.sizeInBytes() / 1024)));
    return strip;
}
