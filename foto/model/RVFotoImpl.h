#pragma once

#include "foto/model/RVFotoKey.h"
#include "rvfoto_export.h"

#include <QSharedData>

#include <memory>

/// The shared, never changed data of one photo: its own copy of the key and the key's hash.
class RVFOTO_EXPORT RVFotoImpl : public QSharedData
{
public:
    explicit RVFotoImpl(const RVFotoKey &theKey);
    RVFotoImpl(const RVFotoImpl &theOther);
    RVFotoImpl &operator=(const RVFotoImpl &theOther);
    ~RVFotoImpl();

    const RVFotoKey &key() const { return *myKey; }
    uint hash() const { return myHash; }
    bool operator==(const RVFotoImpl &theOther) const { return myHash == theOther.myHash && *myKey == *theOther.myKey; }
    bool operator<(const RVFotoImpl &theOther) const { return *myKey < *theOther.myKey; }

private:
    std::unique_ptr<RVFotoKey> myKey;
    uint myHash;
};

inline uint qHash(const RVFotoImpl &theImpl, uint theSeed = 0)
{
    return theImpl.hash() ^ theSeed;
}
