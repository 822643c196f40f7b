#pragma once

#include "foto/model/RVFoto.h"
#include "foto/status/RVFotoStatus.h"
#include "rvfoto_export.h"

#include <QHash>

#include <mutex>

/*
 * The status of every photo named so far, made on the first question about it and kept
 * until the process ends. A photo never mentioned counts as manifested; the null photo as
 * broken. The ABK decision lives on the top of the photo's chain of one-to-one copies.
 * Statuses are handed out as copies: the objects stay under the registry's one mutex.
 */
class RVFOTO_EXPORT RVFotoStatusRegistry
{
public:
    static RVFotoStatusRegistry *instance();

    RVFotoStatus status(const RVFoto &theFoto) const;
    RVFotoManifestationStatus manifestationStatus(const RVFoto &theFoto) const;
    void setManifestationStatus(const RVFoto &theFoto, RVFotoManifestationStatus theStatus);
    bool isManifestated(const RVFoto &theFoto) const;
    bool isWaitingForManifestation(const RVFoto &theFoto) const;
    bool bitmapDataBroken(const RVFoto &theFoto) const;
    /// false clears the flag (a photo whose pixels were invalidated gets another chance).
    void setBitmapDataBroken(const RVFoto &theFoto, bool theBroken);
    /// The top of the photo's chain of one-to-one copies; the photo itself without one.
    RVFoto unmodifiedSource(const RVFoto &theFoto) const;
    void setPreferUseABK(const RVFoto &theFoto, const RVDecision &theDecision);
    RVDecision preferUseABK(const RVFoto &theFoto) const;

private:
    RVFotoStatusRegistry() = default;
    Q_DISABLE_COPY(RVFotoStatusRegistry)

    RVFotoStatus &entryLocked(const RVFoto &theFoto) const;

    mutable std::mutex myMutex;
    mutable QHash<RVFoto, RVFotoStatus> myStatuses;
};
