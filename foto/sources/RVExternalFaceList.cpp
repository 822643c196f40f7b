/*
 * Collects faces in the order they were added and turns them into person ids or face positions on
 * request. The engine is one value for the whole list, read when the positions are made, so
 * setting it late also counts for faces added earlier.
 */
#include "foto/sources/RVExternalFaceList.h"

RVExternalFaceList::~RVExternalFaceList() = default;

void RVExternalFaceList::add(const RVExternalFace &theFace)
{
    myFaces.append(theFace);
}

void RVExternalFaceList::clear()
{
    myFaces.clear();
    myEngine = FACE_DETECTION_ENGINE_NONE;
}

bool RVExternalFaceList::containsFaceId(const RVExternalId &thePersonId) const
{
    for (const RVExternalFace &face : myFaces) {
        // The first match settles it; an empty list gives false.
        if (face.personId() == thePersonId)
            return true;
    }
    return false;
}

RVExternalIdList RVExternalFaceList::persons() const
{
    RVExternalIdList persons;
    for (const RVExternalFace &face : myFaces)
        persons.append(face.personId());
    return persons;
}

RVFacePositions RVExternalFaceList::createFacePositions() const
{
    RVFacePositions positions;
    for (const RVExternalFace &face : myFaces)
        positions.append(RVFacePosition(face.rect(), myEngine));
    positions.setSurveyComplete(true);
    return positions;
}
