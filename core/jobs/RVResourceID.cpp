/*
 * Computes both hashes of an id when it is built, so that later comparisons and lookups hash no
 * text. One covers the tail of a long text and leads the order; the other covers the whole text
 * and the block state.
 */
#include "core/jobs/RVResourceID.h"

namespace {
const int LONG_TEXT_LENGTH = 21;
const int HASHED_TAIL_LENGTH = 14;

uint hashOf(const QString &theId)
{
    // A text of 20 characters is hashed whole, one of 21 only by its tail.
    if (theId.size() < LONG_TEXT_LENGTH)
        return qHash(theId, 0);
    return qHash(QStringView(theId).right(HASHED_TAIL_LENGTH), 0);
}

uint fullTextHashOf(const QString &theId, RVResourceID::RVResourceIDBlockState theState)
{
    // Qt hashes with the processor's CRC32 instruction only for a seed other than 0.
    const uint theSeed = 0x9e3779b9u;
    // The state alters the seed, so one text in two states usually gets two values here, while
    // hashOf() gives both the same.
    return qHash(theId, theSeed ^ uint(theState));
}
} // namespace

RVResourceID::RVResourceID()
    : myHash(0)
    , myBlockState(0)
    , myFullTextHash(fullTextHashOf(QString(), 0))
{
}

RVResourceID::RVResourceID(const QString &theId, RVResourceIDBlockState theState)
    : myId(theId)
    , myHash(hashOf(theId))
    , myBlockState(theState)
    , myFullTextHash(fullTextHashOf(theId, theState))
{
}

RVResourceID::RVResourceID(const RVResourceID &theOther) = default;

RVResourceID &RVResourceID::operator=(const RVResourceID &theOther) = default;

RVResourceID::~RVResourceID() = default;

bool RVResourceID::operator<(const RVResourceID &theOther) const
{
    if (myHash != theOther.myHash)
        return myHash < theOther.myHash;
    // Text decides only between equal hashes, such as long paths with the same ending, so the
    // order as a whole is not alphabetical.
    return myId < theOther.myId;
}
