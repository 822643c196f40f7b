#include "foto/status/RVFotoStatus.h"

RVFotoStatus::RVFotoStatus()
    : RVFotoStatus(MANIFESTATION_DONE)
{
}

RVFotoStatus::RVFotoStatus(RVFotoManifestationStatus theStatus)
    : myStatus(theStatus)
    , myPreferUseABK(RVDecisionNone)
    , myBitmapDataBroken(false)
{
}

RVFotoStatus::RVFotoStatus(const RVFotoStatus &theOther) = default;

RVFotoStatus &RVFotoStatus::operator=(const RVFotoStatus &theOther) = default;

RVFotoStatus::~RVFotoStatus() = default;
