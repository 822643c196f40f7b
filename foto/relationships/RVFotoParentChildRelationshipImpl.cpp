/*
 * Stores one relationship and decides when it is valid and when two are equal.
 */
#include "foto/relationships/RVFotoParentChildRelationshipImpl.h"

RVFotoParentChildRelationshipImpl::RVFotoParentChildRelationshipImpl()
    : myNature(RELATIONSHIP_UNKNOWN)
{
}

RVFotoParentChildRelationshipImpl::RVFotoParentChildRelationshipImpl(const RVFoto &theParent, const RVFoto &theChild,
                                                                     RVFotoRelationshipNature theNature)
    : myParent(theParent)
    , myChild(theChild)
    , myNature(theNature)
{
}

RVFotoParentChildRelationshipImpl::RVFotoParentChildRelationshipImpl(
    const RVFotoParentChildRelationshipImpl &theOther) = default;

RVFotoParentChildRelationshipImpl::~RVFotoParentChildRelationshipImpl() = default;

bool RVFotoParentChildRelationshipImpl::isValid() const
{
    // A photo derived from itself is refused, as a walk up its parents would never end.
    return myNature != RELATIONSHIP_UNKNOWN && myParent.isValid() && myChild.isValid() && myParent != myChild;
}

bool RVFotoParentChildRelationshipImpl::operator==(const RVFotoParentChildRelationshipImpl &theOther) const
{
    // Frames count too: the same photos and nature with frames {1} and {2} are unequal, so the
    // registry takes the second for re-parenting, not for a double entry.
    return myNature == theOther.myNature && myParent == theOther.myParent && myFrames == theOther.myFrames &&
        myChild == theOther.myChild;
}
