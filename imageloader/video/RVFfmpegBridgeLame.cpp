#include "imageloader/video/RVFfmpegBridgeLame.h"

namespace {

// The cache is pruned to this many frames on either side of the one just decoded, once
// it holds more than twice as many.
constexpr long long CACHE_RADIUS = 10;
// Frames at most this far ahead are decoded one by one into the cache.
constexpr long long FILL_DISTANCE = 10;

} // namespace

RVFfmpegBridgeLame::RVFfmpegBridgeLame(const QString &thePath)
    : RVFfmpegBridge(thePath)
{
}

QImage RVFfmpegBridgeLame::decodeFrame(long long theFrame, bool *theDecoded)
{
    const std::lock_guard<std::recursive_mutex> lock(myMutex);
    QImage image = readFromCache(theFrame);
    if (image.isNull()) {
        if (myLastFrameNumber < theFrame && myLastFrameNumber > theFrame - FILL_DISTANCE) {
            for (long long frame = myLastFrameNumber + 1; frame < theFrame; ++frame)
                justDecodeThisFrame(frame);
        }
        image = justDecodeThisFrame(theFrame);
    }
    if (theDecoded)
        *theDecoded = !image.isNull();
    return image;
}

QImage RVFfmpegBridgeLame::justDecodeThisFrame(long long theFrame)
{
    // Every picture is read on from the current position, never answered from the last one.
    setLastFrameOkay(false);
    if (theFrame < myLastFrameNumber)
        reopenFile();
    myLastFrameNumber = theFrame;
    int64_t target = 0;
    if (!frameTarget(theFrame, &target) || !decodeSeekFrame(target))
        return QImage();
    const QImage image = getFrame();
    recordInCache(theFrame, image);
    return image;
}

QImage RVFfmpegBridgeLame::readFromCache(long long theFrame) const
{
    return myFrameCache.value(theFrame);
}

void RVFfmpegBridgeLame::recordInCache(long long theFrame, const QImage &theImage)
{
    if (myFrameCache.size() > 2 * CACHE_RADIUS) {
        for (auto it = myFrameCache.begin(); it != myFrameCache.end();) {
            if (it.key() < theFrame - CACHE_RADIUS || it.key() > theFrame + CACHE_RADIUS)
                it = myFrameCache.erase(it);
            else
                ++it;
        }
    }
    myFrameCache.insert(theFrame, theImage);
}
