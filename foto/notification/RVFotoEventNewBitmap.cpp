/*
 * Fixes the type to NEW_BITMAP, on which the listener's cast to this class relies.
 */
#include "foto/notification/RVFotoEventNewBitmap.h"

RVFotoEventNewBitmap::RVFotoEventNewBitmap(const RVFoto &theFoto, const QSize &theSize)
    : RVFotoEvent(NEW_BITMAP, theFoto)
    , mySize(theSize)
{
}

const QSize &RVFotoEventNewBitmap::size() const
{
    return mySize;
}
