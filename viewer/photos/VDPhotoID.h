#pragma once

#include <QList>

/*
 * Hands every new photo an identity number. Ids are drawn from a pool refilled with the
 * gaps between the registered ids; 0 and 0xFFFFFFFF are never handed out. Handing an id out
 * does not register it. GUI thread only; created on first use and never deleted.
 */
class VDPhotoID
{
public:
    static VDPhotoID *instance();

    /// A new id; 0 with theOk set to false when none is left (theOk is untouched otherwise).
    unsigned int getNewID(bool &theOk);
    /// False for 0, 0xFFFFFFFF and an id registered already.
    bool registerID(unsigned int theId);
    /// False for 0, 0xFFFFFFFF and an id that is not registered.
    bool unregisterID(unsigned int theId) const;

private:
    VDPhotoID();

    QList<unsigned int> myUsedIds;
    QList<unsigned int> myFreePool;
};
