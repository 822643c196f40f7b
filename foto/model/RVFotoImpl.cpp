/*
 * Owns a private clone of the key and stores its hash once, so lookups need not compute it again.
 */
#include "foto/model/RVFotoImpl.h"

RVFotoImpl::RVFotoImpl(const RVFotoKey &theKey)
    : myKey(theKey.clone())
    , myHash(theKey.hash())
{
}

RVFotoImpl::RVFotoImpl(const RVFotoImpl &theOther)
    : QSharedData(theOther)
    , myKey(theOther.myKey->clone())
    , myHash(theOther.myHash)
{
}

RVFotoImpl &RVFotoImpl::operator=(const RVFotoImpl &theOther)
{
    if (this != &theOther) {
        // The base's reference count stays, as it belongs to this object.
        myKey.reset(theOther.myKey->clone());
        myHash = theOther.myHash;
    }
    return *this;
}

RVFotoImpl::~RVFotoImpl() = default;
