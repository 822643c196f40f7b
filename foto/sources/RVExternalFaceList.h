#pragma once

#include "foto/sources/RVExternalFace.h"
#include "imageloader/metadata/RVFaceDetectionEngineType.h"
#include "imageloader/metadata/RVFacePositions.h"
#include "rvfoto_export.h"

#include <QList>

/// The faces of one photo, with the engine every face position made from them records.
class RVFOTO_EXPORT RVExternalFaceList
{
public:
    RVExternalFaceList() = default;
    RVExternalFaceList(const RVExternalFaceList &theOther) = default;
    RVExternalFaceList &operator=(const RVExternalFaceList &theOther) = default;
    virtual ~RVExternalFaceList();

    void add(const RVExternalFace &theFace);
    /// Also sets the engine back to none.
    void clear();
    void setEngine(RVFaceDetectionEngineType theEngine) { myEngine = theEngine; }
    RVFaceDetectionEngineType engine() const { return myEngine; }
    QList<RVExternalFace> faces() const { return myFaces; }

    bool containsFaceId(const RVExternalId &thePersonId) const;
    /// The persons in list order, repeats kept.
    RVExternalIdList persons() const;
    /// One position per face; a source tells all faces it knows, so the survey is complete,
    /// also without faces.
    RVFacePositions createFacePositions() const;

private:
    QList<RVExternalFace> myFaces;
    RVFaceDetectionEngineType myEngine = FACE_DETECTION_ENGINE_NONE;
};
