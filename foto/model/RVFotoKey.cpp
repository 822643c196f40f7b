/*
 * Supplies the defaults for still, unvaried photos and the comparisons shared by the key classes.
 */
#include "foto/model/RVFotoKey.h"

RVFotoKey::~RVFotoKey() = default;

bool RVFotoKey::isLocrMap() const
{
    return false;
}

int RVFotoKey::frameNumber() const
{
    // Sorts photos without a frame before frame 0.
    return -1;
}

bool RVFotoKey::operator<(const RVFotoKey &theOther) const
{
    if (frameNumber() != theOther.frameNumber())
        return frameNumber() < theOther.frameNumber();
    const RVResourceIDSet mine = resources();
    const RVResourceIDSet theirs = theOther.resources();
    if (mine != theirs)
        return mine < theirs;
    return variantIndex() < theOther.variantIndex();
}

// The cheap integers come first, before resource sets are built. Keys equal here must also return
// equal hash() values, or hashed lookups would miss them.
bool RVFotoKey::operator==(const RVFotoKey &theOther) const
{
    return frameNumber() == theOther.frameNumber() && variantIndex() == theOther.variantIndex() &&
        resources() == theOther.resources();
}

bool RVFotoKey::operator!=(const RVFotoKey &theOther) const
{
    return !(*this == theOther);
}

bool RVFotoKey::isValid() const
{
    return true;
}

int RVFotoKey::variantIndex() const
{
    return 0;
}
