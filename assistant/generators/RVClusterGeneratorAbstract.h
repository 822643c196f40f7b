#pragma once

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoList.h"
#include "rvassistant_export.h"

#include <QHash>

class RVClusterList;

/*
 * Splits a photo list into clusters of photos that belong together. A generator serves
 * one clustering run on one thread; it keeps the capture times it has read.
 */
class RVASSISTANT_EXPORT RVClusterGeneratorAbstract
{
public:
    RVClusterGeneratorAbstract() = default;
    virtual ~RVClusterGeneratorAbstract() = default;

    RVClusterGeneratorAbstract(const RVClusterGeneratorAbstract &) = delete;
    RVClusterGeneratorAbstract &operator=(const RVClusterGeneratorAbstract &) = delete;

    /// A new list the caller owns; theWanted is the number of photos wanted from the set.
    virtual RVClusterList *buildClusters(const RVFotoList &theFotos, int theWanted) = 0;

    /// Seconds since 1970, read once per photo (a photo without a capture time every time).
    unsigned int pictureTaken(const RVFoto &theFoto) const;
    int distance(const RVFoto &theFoto, unsigned int theTime) const;
    int distance(const RVFoto &theFirst, const RVFoto &theSecond) const;

private:
    mutable QHash<RVFoto, unsigned int> myPictureTakenCache;
};
