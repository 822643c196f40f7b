/*
 * Compares, orders, hashes and prints a key made of three texts, so that it can serve in hashed
 * and sorted containers. All four work on the same three fields, which keeps equal keys at equal
 * hashes.
 */
#include "startscreen/objects/RVStartScreenObjectKey.h"

#include <QHash>

#include <tuple>

RVStartScreenObjectKey::RVStartScreenObjectKey(const QString &theId, const QString &theTheme, const QString &theFrame)
    : myId(theId)
    , myTheme(theTheme)
    , myFrame(theFrame)
{
}

bool RVStartScreenObjectKey::operator==(const RVStartScreenObjectKey &theOther) const
{
    return myId == theOther.myId && myTheme == theOther.myTheme && myFrame == theOther.myFrame;
}

bool RVStartScreenObjectKey::operator<(const RVStartScreenObjectKey &theOther) const
{
    return std::tie(myId, myTheme, myFrame) < std::tie(theOther.myId, theOther.myTheme, theOther.myFrame);
}

unsigned int RVStartScreenObjectKey::hashProtoValue() const
{
    // Exclusive-or ignores order, so keys with id and theme swapped share a hash; operator== tells
    // them apart.
    return qHash(myId, 0) ^ qHash(myTheme, 0) ^ qHash(myFrame, 0);
}

QString RVStartScreenObjectKey::toString() const
{
    return QStringLiteral("%1@%2@%3").arg(myId, myTheme, myFrame);
}

uint qHash(const RVStartScreenObjectKey &theKey, uint theSeed)
{
    return theKey.hashProtoValue() ^ theSeed;
}
