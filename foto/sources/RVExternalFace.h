#pragma once

#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QRectF>

/// A face a photo source knows: whose it is, and where, in normalised image coordinates.
class RVFOTO_EXPORT RVExternalFace
{
public:
    RVExternalFace(const RVExternalId &thePersonId, const QRectF &theRect);
    RVExternalFace(const RVExternalFace &theOther) = default;
    RVExternalFace &operator=(const RVExternalFace &theOther) = default;
    virtual ~RVExternalFace();

    /// Equal persons, rectangles equal by fuzzy comparison.
    virtual bool operator==(const RVExternalFace &theOther) const;

    RVExternalId personId() const { return myPersonId; }
    QRectF rect() const { return myRect; }

private:
    RVExternalId myPersonId;
    QRectF myRect;
};
