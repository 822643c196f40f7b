/*
 * Carries the replaced photo as foto() and the one taking its place as child().
 */
#include "foto/notification/RVFotoEventReplaceFoto.h"

RVFotoEventReplaceFoto::RVFotoEventReplaceFoto(const RVFoto &theFoto, const RVFoto &theChild)
    : RVFotoEvent(REPLACE_FOTO, theFoto)
    , myChild(theChild)
{
}

const RVFoto &RVFotoEventReplaceFoto::child() const
{
    return myChild;
}
