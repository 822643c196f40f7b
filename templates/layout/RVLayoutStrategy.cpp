/*
 * Makes the flags and variants of a layout request a plain value that can be compared and used as
 * a hash key.
 */
#include "templates/layout/RVLayoutStrategy.h"

RVLayoutStrategy::RVLayoutStrategy(RVLayoutFlags theFlags)
    : myFlags(theFlags)
{
}

RVLayoutStrategy::RVLayoutStrategy(RVLayoutFlags theFlags, const RVThematicCategorySet &theVariants)
    : myFlags(theFlags)
    , myVariants(theVariants)
{
}

bool RVLayoutStrategy::isUseful() const
{
    return myFlags != LAYOUT_NONE || !myVariants.isEmpty();
}

bool RVLayoutStrategy::operator==(const RVLayoutStrategy &theOther) const
{
    return myFlags == theOther.myFlags && myVariants == theOther.myVariants;
}

uint qHash(const RVLayoutStrategy &theStrategy, uint theSeed)
{
    // Different variant sets of equal size collide under the same flags; operator== tells them
    // apart.
    return ::qHash(int(theStrategy.layoutFlags()) + theStrategy.layoutVariants().size(), theSeed);
}
