/*
 * Supplies the defaults of a node with fixed photos: changes are ignored without notice.
 */
#include "foto/sources/RVFotoSourceNodeAbstract.h"

RVFotoSourceNodeAbstract::~RVFotoSourceNodeAbstract() = default;

void RVFotoSourceNodeAbstract::remove(const RVFoto &)
{
}

void RVFotoSourceNodeAbstract::add(const RVFoto &)
{
}

// Goes with the empty remove above; a subclass that overrides one should override both.
bool RVFotoSourceNodeAbstract::canRemoveFotos() const
{
    return false;
}

void RVFotoSourceNodeAbstract::setFotos(const RVFotoList &)
{
}
