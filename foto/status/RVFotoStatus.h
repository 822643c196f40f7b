#pragma once

#include "core/config/RVDecision.h"
#include "foto/status/RVFotoManifestationStatus.h"
#include "rvfoto_export.h"

/// The status of one photo: whether its file exists, the ABK decision, broken pixels.
class RVFOTO_EXPORT RVFotoStatus
{
public:
    RVFotoStatus();
    explicit RVFotoStatus(RVFotoManifestationStatus theStatus);
    RVFotoStatus(const RVFotoStatus &theOther);
    RVFotoStatus &operator=(const RVFotoStatus &theOther);
    virtual ~RVFotoStatus();

    RVFotoManifestationStatus manifestationStatus() const { return myStatus; }
    void setManifestationStatus(RVFotoManifestationStatus theStatus) { myStatus = theStatus; }
    bool isManifestated() const { return myStatus == MANIFESTATION_DONE; }
    bool isWaitingForManifestation() const { return myStatus == MANIFESTATION_WAITING; }
    RVDecision preferUseABK() const { return myPreferUseABK; }
    void setPreferUseABK(const RVDecision &theDecision) { myPreferUseABK = theDecision; }
    bool bitmapDataBroken() const { return myBitmapDataBroken; }
    void setBitmapDataBroken(bool theBroken) { myBitmapDataBroken = theBroken; }

private:
    RVFotoManifestationStatus myStatus;
    RVDecision myPreferUseABK;
    bool myBitmapDataBroken;
};
