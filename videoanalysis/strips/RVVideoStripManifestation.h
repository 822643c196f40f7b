#pragma once

#include "foto/model/RVFoto.h"
#include "rvvideoanalysis_export.h"

#include <QPair>

#include <atomic>

class RVFotoSafeContainer;
class RVVideoStripDefinition;

/*
 * Puts a video and its film strip into a document's safe container. The calls wait for the
 * copy and the strip job while the GUI runs on (50 ms sleeps between event passes) and
 * return a null photo when the work failed, did not end in time or the container went away
 * meanwhile.
 */
class RVVIDEOANALYSIS_EXPORT RVVideoStripManifestation
{
public:
    RVVideoStripManifestation() = default;
    RVVideoStripManifestation(const RVVideoStripManifestation &) = default;
    virtual ~RVVideoStripManifestation();

    /// The container's copy of the video once its file exists.
    RVFoto manifestedSafeVideo(const RVFoto &theVideo, RVFotoSafeContainer *theContainer) const;
    /// A new strip photo, a child of the definition's safe video.
    RVFoto createStrip(const RVVideoStripDefinition &theDefinition, RVFotoSafeContainer *theContainer) const;
    /// The safe video and its strip of the video's own picture; both null on failure.
    QPair<RVFoto, RVFoto> safeVideoAndStrip(const RVFoto &theVideo, RVFotoSafeContainer *theContainer) const;
    /// A strip for a video already in the container, under a progress dialog.
    RVFoto createStripOnly(const RVVideoStripDefinition &theDefinition, RVFotoSafeContainer *theContainer) const;

    /// How long a copy is waited for: 60 s and 10 s per 100 MB of the video file.
    static int copyWaitLimitMS(const RVFoto &theVideo);
    /// Replaces copyWaitLimitMS() in tests; a negative value restores it.
    static void setCopyWaitLimitForTesting(int theMilliseconds);

private:
    static std::atomic<int> ourCopyWaitLimitForTesting;
};
