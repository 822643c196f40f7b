#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

using RVFotoEventType = int;

/*
 * What the caches announce about a photo. Events live on the stack of the dispatching call
 * only: a handler must not keep the pointer.
 */
class RVFOTO_EXPORT RVFotoEvent
{
public:
    static constexpr RVFotoEventType NEW_BITMAP = 1;
    static constexpr RVFotoEventType REPLACE_FOTO = 2;
    static constexpr RVFotoEventType METADATA_AVAILABLE = 3;
    static constexpr RVFotoEventType USAGE_CHANGED = 4;

    RVFotoEvent(RVFotoEventType theType, const RVFoto &theFoto);
    virtual ~RVFotoEvent();
    RVFotoEvent(const RVFotoEvent &) = default;
    RVFotoEvent &operator=(const RVFotoEvent &) = default;

    RVFotoEventType type() const;
    const RVFoto &foto() const;

private:
    RVFotoEventType myType;
    RVFoto myFoto;
};
