/*
 * Draws photo ids from a pool that is refilled from the gaps between registered ids. The
 * registered list starts with 0 and the highest value as its two ends, so each gap has a lower and
 * an upper bound.
 */
#include "viewer/photos/VDPhotoID.h"

#include "viewer/log/VDMarentaLog.h"

#include <QDebug>

#include <algorithm>

namespace {
const unsigned int LAST_ID = 0xFFFFFFFFu;
// How many ids one refill of the pool gathers.
const int BATCH_SIZE = 201;
// The pool always hands out its third entry.
const int TAKEN_POSITION = 2;
} // namespace

VDPhotoID::VDPhotoID()
    : myUsedIds({0u, LAST_ID})
{
}

VDPhotoID *VDPhotoID::instance()
{
    static VDPhotoID *ourInstance = new VDPhotoID();
    return ourInstance;
}

unsigned int VDPhotoID::getNewID(bool &theOk)
{
    if (myFreePool.size() > TAKEN_POSITION)
        return myFreePool.takeAt(TAKEN_POSITION);

    std::sort(myUsedIds.begin(), myUsedIds.end());
    QList<unsigned int> batch;
    // With only the two end values registered, the first batch is 1 to 201 and the first call
    // returns 3, while 1 and 2 stay at the front of the pool.
    for (int j = 0; j + 1 < myUsedIds.size() && batch.size() < BATCH_SIZE; ++j) {
        for (unsigned int id = myUsedIds.at(j) + 1; id < myUsedIds.at(j + 1) && batch.size() < BATCH_SIZE; ++id)
            batch.append(id);
    }
    myFreePool.append(batch);
    if (batch.size() == BATCH_SIZE)
        return myFreePool.takeAt(TAKEN_POSITION);

    qCDebug(vdMarentaLog) << "Warning : You have far to many images, can not aquire new ID's.";
    theOk = false;
    return 0;
}

bool VDPhotoID::registerID(unsigned int theId)
{
    if (theId == 0 || theId == LAST_ID || myUsedIds.contains(theId))
        return false;
    // A registered id must leave the pool, or getNewID() could still hand it out.
    myFreePool.removeAll(theId);
    myUsedIds.append(theId);
    std::sort(myUsedIds.begin(), myUsedIds.end());
    return true;
}

bool VDPhotoID::unregisterID(unsigned int theId) const
{
    return theId != 0 && theId != LAST_ID && myUsedIds.contains(theId);
}
