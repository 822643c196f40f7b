/*
 * Carries a type number and a photo; the number tells receivers which subclass to cast to.
 */
#include "foto/notification/RVFotoEvent.h"

RVFotoEvent::RVFotoEvent(RVFotoEventType theType, const RVFoto &theFoto)
    : myType(theType)
    , myFoto(theFoto)
{
}

RVFotoEvent::~RVFotoEvent() = default;

RVFotoEventType RVFotoEvent::type() const
{
    return myType;
}

const RVFoto &RVFotoEvent::foto() const
{
    return myFoto;
}
