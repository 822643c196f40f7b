/*
 * Supplies the generators with capture times and the distances between them in seconds. Both
 * distance overloads go through pictureTaken, so repeated comparisons of a photo use the
 * remembered time.
 */
#include "assistant/generators/RVClusterGeneratorAbstract.h"

#include "foto/cache/RVFotoAccess.h"

unsigned int RVClusterGeneratorAbstract::pictureTaken(const RVFoto &theFoto) const
{
    const unsigned int cached = myPictureTakenCache.value(theFoto, 0);
    if (cached != 0)
        return cached;
    const unsigned int taken = RVFotoAccess::pictureTakenEpoch(theFoto);
    if (taken != 0)
        myPictureTakenCache.insert(theFoto, taken);
    return taken;
}

int RVClusterGeneratorAbstract::distance(const RVFoto &theFoto, unsigned int theTime) const
{
    const unsigned int taken = pictureTaken(theFoto);
    // The smaller time is taken from the larger, since an unsigned difference would wrap below 0.
    return int(taken > theTime ? taken - theTime : theTime - taken);
}

int RVClusterGeneratorAbstract::distance(const RVFoto &theFirst, const RVFoto &theSecond) const
{
    return distance(theFirst, pictureTaken(theSecond));
}
