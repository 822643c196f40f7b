#pragma once

#include "foto/model/RVFoto.h"
#include "rvassistant_export.h"

/// The order-free key of a photo pair: the key of (a, b) equals the key of (b, a).
class RVASSISTANT_EXPORT RVSimilarityKey
{
public:
    RVSimilarityKey();
    RVSimilarityKey(const RVFoto &theFirst, const RVFoto &theSecond);
    RVSimilarityKey(const RVSimilarityKey &theOther) = default;
    RVSimilarityKey &operator=(const RVSimilarityKey &theOther) = default;
    virtual ~RVSimilarityKey() = default;

    bool operator==(const RVSimilarityKey &theOther) const;
    bool contains(const RVFoto &theFoto) const;
    uint hashValue() const { return myHash; }
    RVFoto first() const { return myFirst; }
    RVFoto second() const { return mySecond; }

private:
    RVFoto myFirst;
    RVFoto mySecond;
    uint myHash = 0;
};

inline uint qHash(const RVSimilarityKey &theKey, uint theSeed = 0)
{
    return theKey.hashValue() ^ theSeed;
}
