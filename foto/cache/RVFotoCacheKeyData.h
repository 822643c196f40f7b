#pragma once

#include "rvfoto_export.h"

/// What a drawable cache key is made of.
class RVFOTO_EXPORT RVFotoCacheKeyData
{
public:
    virtual ~RVFotoCacheKeyData();
    virtual RVFotoCacheKeyData *clone() const = 0;
    virtual bool operator==(const RVFotoCacheKeyData &theOther) const = 0;
    virtual uint hash() const = 0;
};
