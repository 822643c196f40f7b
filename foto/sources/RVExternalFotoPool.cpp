/*
 * Keeps records in a hash under their own id, so listings come out in no particular order.
 */
#include "foto/sources/RVExternalFotoPool.h"

RVExternalFotoPool::~RVExternalFotoPool() = default;

RVExternalFoto RVExternalFotoPool::find(const RVExternalId &theId) const
{
    return myFotos.value(theId);
}

void RVExternalFotoPool::add(const RVExternalFoto &theFoto)
{
    myFotos.insert(theFoto.id(), theFoto);
}

void RVExternalFotoPool::add(const RVExternalFotoPool &thePool)
{
    // When both pools hold an id, the record from thePool wins.
    for (auto it = thePool.myFotos.cbegin(); it != thePool.myFotos.cend(); ++it)
        myFotos.insert(it.key(), it.value());
}

void RVExternalFotoPool::remove(const RVExternalFoto &theFoto)
{
    // Only the id counts: the stored record goes even if its other fields differ.
    myFotos.remove(theFoto.id());
}

void RVExternalFotoPool::clear()
{
    myFotos.clear();
}

RVExternalIdList RVExternalFotoPool::extractIds() const
{
    return RVExternalIdList(myFotos.keys());
}
