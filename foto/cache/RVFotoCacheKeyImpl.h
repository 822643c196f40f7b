/*
 * Declares the reference-counted holder that lets cache keys share one data object.
 */
#pragma once

#include "rvfoto_export.h"

#include <QSharedData>

#include <memory>

class RVFotoCacheKeyData;

/// The shared part of a cache key; owns its data.
class RVFOTO_EXPORT RVFotoCacheKeyImpl : public QSharedData
{
public:
    // Takes ownership of theData, which must not be null, as hash() and clone() are called on it.
    explicit RVFotoCacheKeyImpl(RVFotoCacheKeyData *theData);
    RVFotoCacheKeyImpl(const RVFotoCacheKeyImpl &theOther);
    virtual ~RVFotoCacheKeyImpl();
    RVFotoCacheKeyImpl &operator=(const RVFotoCacheKeyImpl &) = delete;

    virtual bool operator==(const RVFotoCacheKeyImpl &theOther) const;
    uint hash() const;

private:
    std::unique_ptr<RVFotoCacheKeyData> myData;
};
