#pragma once

#include "imageloader/video/RVFfmpegBridge.h"
#include "rvimageloader_export.h"

#include <QHash>
#include <QImage>

/*
 * The bridge for files whose seeking is unreliable (camera transport streams): it never
 * seeks. It reads forward, reopens the file to go back, and keeps the pictures around the
 * last frame asked for, filling the gap when a frame less than 10 ahead is asked for, so
 * that stepping through a clip decodes each picture once. A frame it cannot decode gives
 * a null picture.
 */
class RVIMAGELOADER_EXPORT RVFfmpegBridgeLame : public RVFfmpegBridge
{
public:
    explicit RVFfmpegBridgeLame(const QString &thePath);

    QImage decodeFrame(long long theFrame, bool *theDecoded = nullptr) override;

    long long lastFrameNumber() const { return myLastFrameNumber; }
    /// How many pictures the cache holds.
    int cachedFrames() const { return myFrameCache.size(); }

protected:
    /// Reads on (after a reopen when theFrame lies behind) up to theFrame and caches it.
    virtual QImage justDecodeThisFrame(long long theFrame);

private:
    QImage readFromCache(long long theFrame) const;
    void recordInCache(long long theFrame, const QImage &theImage);

    long long myLastFrameNumber = -1;
    QHash<long long, QImage> myFrameCache;
};
