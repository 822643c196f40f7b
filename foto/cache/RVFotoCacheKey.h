#pragma once

#include "foto/model/RVFoto.h"
#include "rvfoto_export.h"

#include <QSharedDataPointer>
#include <QSize>
#include <QString>

class RVFotoCacheKeyImpl;

/// Names a drawable cache entry: a photo and its size bucket. Copies share; never changed.
class RVFOTO_EXPORT RVFotoCacheKey
{
public:
    RVFotoCacheKey(const RVFoto &theFoto, const QSize &theSize);
    explicit RVFotoCacheKey(const QString &theId);
    RVFotoCacheKey(const RVFotoCacheKey &theOther);
    RVFotoCacheKey &operator=(const RVFotoCacheKey &theOther);
    virtual ~RVFotoCacheKey();

    bool operator==(const RVFotoCacheKey &theOther) const;
    uint hash() const;

private:
    QSharedDataPointer<RVFotoCacheKeyImpl> d;
};

inline uint qHash(const RVFotoCacheKey &theKey, uint theSeed = 0)
{
    return theKey.hash() ^ theSeed;
}
