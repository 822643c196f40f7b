#pragma once

#include "rvcore_export.h"

#include <QHashFunctions>
#include <QString>

/*
 * One resource a background job touches, as a rule an absolute file path. The hash is
 * computed once: texts of 21 characters or more hash only their last 14, so long paths
 * are cheap to hash and compare. The block state is part of the identity but not of the
 * order.
 */
class RVCORE_EXPORT RVResourceID
{
public:
    /// Flag bits; 0 is an ordinary resource.
    typedef qint32 RVResourceIDBlockState;

    RVResourceID();
    explicit RVResourceID(const QString &theId, RVResourceIDBlockState theState = 0);
    RVResourceID(const RVResourceID &theOther);
    RVResourceID &operator=(const RVResourceID &theOther);
    virtual ~RVResourceID();

    uint hash() const { return myHash; }
    /// A hash of the whole text and the block state, for tables that must not suffer from
    /// the many ids that share their last 14 characters (one file name in many folders).
    uint fullTextHash() const { return myFullTextHash; }
    QString toString() const { return myId; }
    RVResourceIDBlockState blockState() const { return myBlockState; }
    /// True when theState and the id's block state share a bit.
    bool hasBlockingState(RVResourceIDBlockState theState) const { return (theState & myBlockState) != 0; }

    bool operator==(const RVResourceID &theOther) const
    {
        return myHash == theOther.myHash && myFullTextHash == theOther.myFullTextHash &&
            myBlockState == theOther.myBlockState && myId == theOther.myId;
    }
    bool operator!=(const RVResourceID &theOther) const { return !(*this == theOther); }
    /// By hash, then by text; ids that differ only in their block state are unordered.
    bool operator<(const RVResourceID &theOther) const;

private:
    QString myId;
    uint myHash;
    RVResourceIDBlockState myBlockState;
    // Computed once: the job manager hashes every id of a job when it is scheduled, and
    // the text is often no longer in the cache by then.
    uint myFullTextHash;
};

inline uint qHash(const RVResourceID &theId, uint theSeed = 0)
{
    return qHash(theId.hash(), theSeed);
}
