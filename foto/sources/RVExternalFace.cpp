/*
 * Holds a person id and a rectangle as passed, without checking or normalising them; two faces are
 * equal when both parts are.
 */
#include "foto/sources/RVExternalFace.h"

RVExternalFace::RVExternalFace(const RVExternalId &thePersonId, const QRectF &theRect)
    : myPersonId(thePersonId)
    , myRect(theRect)
{
}

RVExternalFace::~RVExternalFace() = default;

bool RVExternalFace::operator==(const RVExternalFace &theOther) const
{
    return myPersonId == theOther.myPersonId && myRect == theOther.myRect;
}
