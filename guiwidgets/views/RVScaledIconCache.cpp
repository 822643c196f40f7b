#include "guiwidgets/views/RVScaledIconCache.h"

#include "guiwidgets/frame/RVGUIWidgetsConfig.h"

namespace {

constexpr int SIZES_KEPT = 4;

} // namespace

RVScaledIconCache::RVScaledIconCache(const QString &theId)
    : myId(theId)
{
}

const QImage &RVScaledIconCache::image(int theSize)
{
    for (const QPair<int, QImage> &entry : qAsConst(myImages)) {
        if (entry.first == theSize)
            return entry.second;
    }
    if (myImages.size() == SIZES_KEPT)
        myImages.removeFirst();
    myImages.append(qMakePair(theSize,
                              RVGUIWidgetsConfig::loadImageById(myId, 'a').scaled(theSize, theSize, Qt::KeepAspectRatio,
                                                                                  Qt::SmoothTransformation)));
    return myImages.last().second;
}
