#pragma once

#include "foto/model/RVFoto.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvassistant_export.h"

#include <QHash>

#include <mutex>

/// The process-wide owner of face positions for the face evaluator.
class RVASSISTANT_EXPORT RVFacePositionCache
{
public:
    static RVFacePositionCache *instance();

    /// An empty list whose survey is not complete: nothing is looked up or detected.
    RVFacePositions facePositions(const RVFoto &theFoto);
    /// The faces of the photo's metadata when their survey is complete, else those the
    /// face-detection program finds on its mid-resolution picture; nothing is stored.
    RVFacePositions detectFacePositions(const RVFoto &theFoto) const;
    /// Deletes every stored list.
    void clear();

private:
    RVFacePositionCache() = default;

    std::mutex myMutex;
    QHash<RVFoto, RVFacePositions *> myFacePositions;
};
