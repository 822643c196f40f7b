/*
 * Holds the key data behind the shared pointer, forwarding comparison and hash to it.
 */
#include "foto/cache/RVFotoCacheKeyImpl.h"

#include "foto/cache/RVFotoCacheKeyData.h"

RVFotoCacheKeyImpl::RVFotoCacheKeyImpl(RVFotoCacheKeyData *theData)
    : myData(theData)
{
}

// Needed when the shared pointer detaches: the copy gets its own cloned data, as a unique_ptr
// cannot be shared, and its reference count starts afresh.
RVFotoCacheKeyImpl::RVFotoCacheKeyImpl(const RVFotoCacheKeyImpl &theOther)
    : QSharedData(theOther)
    , myData(theOther.myData->clone())
{
}

RVFotoCacheKeyImpl::~RVFotoCacheKeyImpl() = default;

bool RVFotoCacheKeyImpl::operator==(const RVFotoCacheKeyImpl &theOther) const
{
    return myData == theOther.myData || *myData == *theOther.myData;
}

uint RVFotoCacheKeyImpl::hash() const
{
    return myData->hash();
}
