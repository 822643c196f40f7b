#pragma once

#include "foto/sources/RVExternalFotoImplData.h"
#include "rvfoto_export.h"

#include <QSharedDataPointer>

class RVExternalFotoImpl;

/*
 * The record a photo source keeps of one photo: an immutable shared handle over one data
 * variant. The default record is the null variant: not valid, everything empty.
 */
class RVFOTO_EXPORT RVExternalFoto
{
public:
    RVExternalFoto();
    /// Keeps a clone of theData.
    explicit RVExternalFoto(const RVExternalFotoImplData &theData);
    RVExternalFoto(const RVExternalFoto &theOther);
    RVExternalFoto &operator=(const RVExternalFoto &theOther);
    virtual ~RVExternalFoto();

    RVExternalId id() const;
    QDateTime pictureTaken() const;
    RVMediaFormat fileFormat() const;
    RVFacePositions facePositions() const;
    RVExternalIdList allPersonsOnThisFoto() const;
    RVGeoPosition geoPosition() const;
    QSize size() const;
    uint hash() const;
    bool containsFaceId(const RVExternalId &thePersonId) const;
    RVFacePositions createFacePositions(bool theRotate) const;
    QUrl dataUrl(const QSize &theSize) const;
    /// The id is valid, whatever the variant.
    bool isValid() const;
    /// "<year>-<MM>" of the capture date; "0-00" without one.
    QString encodedMonthPictureTaken() const;

    bool operator==(const RVExternalFoto &theOther) const;
    bool operator!=(const RVExternalFoto &theOther) const { return !(*this == theOther); }

private:
    const RVExternalFotoImplData &data() const;

    QSharedDataPointer<RVExternalFotoImpl> d;
};
