/*
 * Compares, hashes and copies a key made of a text alone.
 */
#include "foto/cache/RVFotoCacheKeyDataIdBased.h"

#include <QHash>

RVFotoCacheKeyDataIdBased::RVFotoCacheKeyDataIdBased(const QString &theId)
    : myId(theId)
{
}

RVFotoCacheKeyData *RVFotoCacheKeyDataIdBased::clone() const
{
    return new RVFotoCacheKeyDataIdBased(myId);
}

bool RVFotoCacheKeyDataIdBased::operator==(const RVFotoCacheKeyData &theOther) const
{
    // A photo-based key casts to null here, so it never equals a text key, even when their hashes
    // meet.
    const auto *other = dynamic_cast<const RVFotoCacheKeyDataIdBased *>(&theOther);
    return other && other->myId == myId;
}

uint RVFotoCacheKeyDataIdBased::hash() const
{
    return qHash(myId, 0);
}
