/*
 * Wraps implicitly shared data as a value: copies share one impl until a non-const access through
 * a shared d clones it. Calling setNature() or setFrames() on a copy therefore leaves the original
 * as it was.
 */
#include "foto/relationships/RVFotoParentChildRelationship.h"

RVFotoParentChildRelationship::RVFotoParentChildRelationship()
    : d(new RVFotoParentChildRelationshipImpl)
{
}

RVFotoParentChildRelationship::RVFotoParentChildRelationship(const RVFoto &theParent, const RVFoto &theChild,
                                                             RVFotoRelationshipNature theNature)
    : d(new RVFotoParentChildRelationshipImpl(theParent, theChild, theNature))
{
}

RVFotoParentChildRelationship::RVFotoParentChildRelationship(const RVFotoParentChildRelationship &theOther) = default;

RVFotoParentChildRelationship &
RVFotoParentChildRelationship::operator=(const RVFotoParentChildRelationship &theOther) = default;

RVFotoParentChildRelationship::~RVFotoParentChildRelationship() = default;
