#pragma once

#include "rvfoto_export.h"

#include <QFileInfo>

class RVFoto;
class RVFotoMetaData;

/*
 * The facts about a photo that its lists sort and filter by. Until the photo caches are
 * there they are read directly: local files through the media loader and the metadata
 * cache; photos of other kinds answer no date and no rating.
 */
class RVFOTO_EXPORT RVFotoAccess
{
public:
    /// The capture time in seconds since 1970; 0 when unknown.
    static quint32 pictureTakenEpoch(const RVFoto &theFoto);
    /// The star rating, 0 when there is none.
    static int adobeRating(const RVFoto &theFoto);
    /// Whether the photo's format is a video format.
    static bool isVideo(const RVFoto &theFoto);
    /// The local file of the photo's URL (empty for other photos).
    static QFileInfo localFileInfo(const RVFoto &theFoto);
    /// The photo's metadata, built through its retriever on every call until the caches
    /// keep it; a default value for a photo without a retriever.
    static RVFotoMetaData metaData(const RVFoto &theFoto);

private:
    RVFotoAccess() = delete;
};
