/*
 * Builds shared keys from either a photo with a size or a text, and hands comparison and hashing
 * to the data behind the shared pointer.
 */
#include "foto/cache/RVFotoCacheKey.h"

#include "foto/cache/RVFotoCacheKeyDataFotoBased.h"
#include "foto/cache/RVFotoCacheKeyDataIdBased.h"
#include "foto/cache/RVFotoCacheKeyImpl.h"

RVFotoCacheKey::RVFotoCacheKey(const RVFoto &theFoto, const QSize &theSize)
    : d(new RVFotoCacheKeyImpl(new RVFotoCacheKeyDataFotoBased(theFoto, theSize)))
{
}

RVFotoCacheKey::RVFotoCacheKey(const QString &theId)
    : d(new RVFotoCacheKeyImpl(new RVFotoCacheKeyDataIdBased(theId)))
{
}

RVFotoCacheKey::RVFotoCacheKey(const RVFotoCacheKey &theOther) = default;
RVFotoCacheKey &RVFotoCacheKey::operator=(const RVFotoCacheKey &theOther) = default;
RVFotoCacheKey::~RVFotoCacheKey() = default;

bool RVFotoCacheKey::operator==(const RVFotoCacheKey &theOther) const
{
    // Copies of one key share d, so the pointer test settles them without comparing the data
    // behind it.
    return d == theOther.d || *d == *theOther.d;
}

uint RVFotoCacheKey::hash() const
{
    return d->hash();
}
