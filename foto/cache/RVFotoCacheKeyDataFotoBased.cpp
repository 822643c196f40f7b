/*
 * Compares, hashes and copies a key made of a photo and a size.
 */
#include "foto/cache/RVFotoCacheKeyDataFotoBased.h"

RVFotoCacheKeyDataFotoBased::RVFotoCacheKeyDataFotoBased(const RVFoto &theFoto, const QSize &theSize)
    : myFoto(theFoto)
    , mySize(theSize)
{
}

RVFotoCacheKeyData *RVFotoCacheKeyDataFotoBased::clone() const
{
    return new RVFotoCacheKeyDataFotoBased(myFoto, mySize);
}

bool RVFotoCacheKeyDataFotoBased::operator==(const RVFotoCacheKeyData &theOther) const
{
    // Data of another kind casts to null and is unequal.
    const auto *other = dynamic_cast<const RVFotoCacheKeyDataFotoBased *>(&theOther);
    return other && other->myFoto == myFoto && other->mySize == mySize;
}

uint RVFotoCacheKeyDataFotoBased::hash() const
{
    // The height is left out: 160x120 and 160x90 of one photo hash alike, and operator== tells
    // them apart.
    return myFoto.hash() ^ quint32(mySize.width());
}
