#pragma once

#include "foto/notification/RVFotoEvent.h"
#include "rvfoto_export.h"

/// The photo is replaced by a child photo derived from it.
class RVFOTO_EXPORT RVFotoEventReplaceFoto : public RVFotoEvent
{
public:
    RVFotoEventReplaceFoto(const RVFoto &theFoto, const RVFoto &theChild);

    const RVFoto &child() const;

private:
    RVFoto myChild;
};
