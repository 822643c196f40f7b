/*
 * Sorts the two photos of a pair on construction, so that equality can compare them member by
 * member.
 */
#include "assistant/scores/RVSimilarityKey.h"

#include <utility>

RVSimilarityKey::RVSimilarityKey() = default;

RVSimilarityKey::RVSimilarityKey(const RVFoto &theFirst, const RVFoto &theSecond)
    : myFirst(theFirst)
    , mySecond(theSecond)
    , myHash(theFirst.hash() ^ theSecond.hash())
{
    // XOR gives the same result in either order, so myHash stays right after the swap.
    if (mySecond < myFirst)
        std::swap(myFirst, mySecond);
}

bool RVSimilarityKey::operator==(const RVSimilarityKey &theOther) const
{
    return myHash == theOther.myHash && myFirst == theOther.myFirst && mySecond == theOther.mySecond;
}

bool RVSimilarityKey::contains(const RVFoto &theFoto) const
{
    return myFirst == theFoto || mySecond == theFoto;
}
