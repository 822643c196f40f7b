#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QHash>
#include <QImage>

#include <mutex>

/// One tiny square image per photo, scaled from its thumbnail.
class RVFOTO_EXPORT RVMicroThumbnailCache
{
public:
    static RVMicroThumbnailCache *instance();

    /// n x n pixels; another n replaces the stored image.
    QImage microThumb(const RVFoto &theFoto, int n);
    /// Drops the photo's image, so that the next request scales its new thumbnail.
    void remove(const RVFoto &theFoto);

private:
    RVMicroThumbnailCache() = default;

    // Never held across the thumbnail load: a waiting immediate load on a pool thread runs
    // other jobs meanwhile, and one of them may ask here too.
    std::mutex myMutex;
    QHash<RVFoto, QImage> myImages;
};
