#pragma once

#include "foto/notification/RVFotoEvent.h"
#include "rvfoto_export.h"

/// The photo was taken into use (wasAdded) or out of use.
class RVFOTO_EXPORT RVFotoEventUsageChanged : public RVFotoEvent
{
public:
    RVFotoEventUsageChanged(const RVFoto &theFoto, bool theWasAdded);

    bool wasAdded() const;

private:
    bool myWasAdded;
};
