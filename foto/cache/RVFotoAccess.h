#pragma once

#include "core/geometry/RVOrientation.h"
#include "core/jobs/RVBackgroundJob.h"
#include "enums/RVFotoRelationshipNature.h"
#include "foto/cache/RVFotoCacheDrawable.h"
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvfoto_export.h"

#include <QByteArray>
#include <QFileInfo>

class RVFotoCacheManager;
class RVMediaFormat;

/*
 * The one way a library gets a photo's pixels, metadata and the facts derived from them.
 * Everything goes through the cache manager's caches, which also serve an identical copy not
 * yet written from its source.
 */
class RVFOTO_EXPORT RVFotoAccess
{
public:
    /// Exact size, cache not consulted, loaded at once as an immediate request.
    static constexpr RVBackgroundJobPriority ourExactSizePriority = RVFotoCacheDrawable::ourExactSizePriority;

    static RVFotoCacheManager *fotoCacheManager();

    /// At once the best at hand; below priority 4 a job loads the rest and the change
    /// dispatcher announces it.
    static RVDrawable drawable(const RVFoto &theFoto, const QSize &theSize, const RVBackgroundJobPriority &thePriority,
                               RVFotoCacheResultHint *theHint = nullptr);
    static RVDrawable thumbnail(const RVFoto &theFoto, const RVBackgroundJobPriority &thePriority);
    static RVDrawable midRes(const RVFoto &theFoto, const RVBackgroundJobPriority &thePriority);
    static RVDrawable fullRes(const RVFoto &theFoto, const RVBackgroundJobPriority &thePriority);
    static void storeDrawable(const RVFoto &theFoto, const RVDrawable &theDrawable,
                              const RVBackgroundJobPriority &thePriority);

    /// Loaded at once when not cached; invalid for an invalid or unreadable photo.
    static RVFotoMetaData metaData(const RVFoto &theFoto);
    static void storeMetaData(const RVFoto &theFoto, const RVFotoMetaData &theMetaData,
                              const RVBackgroundJobPriority &thePriority);
    static RVGeoPosition geoPosition(const RVFoto &theFoto);
    static bool isGeoTagged(const RVFoto &theFoto);
    /// The star rating, 0 when there is none.
    static int adobeRating(const RVFoto &theFoto);
    static QDateTime pictureTaken(const RVFoto &theFoto);
    /// The capture time in seconds since 1970; 0 when unknown.
    static quint32 pictureTakenEpoch(const RVFoto &theFoto);
    /// The distance of the two capture times in seconds.
    static quint32 secondsDistance(const RVFoto &theFoto, const RVFoto &theOther);
    static QSize preferredSize(const RVFoto &theFoto);
    /// Quadratic for equal sides (an unknown size too), landscape when wider, else portrait.
    static RVOrientation orientation(const RVFoto &theFoto);
    static RVFacePositions facePositions(const RVFoto &theFoto);
    /// The photo's bytes in theFormat, read through its retriever.
    static QByteArray file(const RVFoto &theFoto, const RVMediaFormat &theFormat);

    /// The local file of the photo's URL (empty for other photos).
    static QString localFilePath(const RVFoto &theFoto);
    static QFileInfo localFileInfo(const RVFoto &theFoto);
    /// The file name of a local file, the description of any other photo.
    static QString visibleDescription(const RVFoto &theFoto);
    /// Whether a local file exists; true for every other photo.
    static bool fotoExists(const RVFoto &theFoto);
    static bool isWritable(const RVFoto &theFoto);

    /// Whether the photo's format is a video format.
    static bool isVideo(const RVFoto &theFoto);
    /// The nearest ancestor (never the photo itself) that is a video; null when none.
    static RVFoto findFirstSourceVideo(const RVFoto &theFoto);
    static bool isVideoFrame(const RVFoto &theFoto);
    static bool fotoAllowsClipping(const RVFoto &theFoto);
    /// The photo and its ancestors that are videos, nearest first.
    static RVFotoList sourceVideos(const RVFoto &theFoto);
    /// Whether a video lasts the longest accepted length or more; false for any other photo.
    static bool isVideoExceedingMaximumLength(const RVFoto &theFoto);

    static RVFoto source(const RVFoto &theFoto, RVFotoRelationshipNature theNature);
    static bool isFaceDetectionUseful(const RVFoto &theFoto);
    static bool isAnaglyph(const RVFoto &theFoto);

private:
    RVFotoAccess() = delete;
};
