/*
 * Lets a default record answer through the same interface as a real one, so its holder needs no
 * null pointer; the class adds no fields to those of its base.
 */
#pragma once

#include "foto/sources/RVExternalFotoImplData.h"
#include "rvfoto_export.h"

/// The record of a photo no source knows: everything empty.
class RVFOTO_EXPORT RVExternalFotoImplDataNull : public RVExternalFotoImplData
{
public:
    RVExternalFotoImplDataNull();
    RVExternalFotoImplDataNull(const RVExternalFotoImplDataNull &theOther) = default;
    ~RVExternalFotoImplDataNull() override;

    RVExternalFotoImplData *clone() const override;
    RVFacePositions createFacePositions(bool theRotate) const override;
    QUrl dataUrl(const QSize &theSize) const override;
    RVMediaFormat fileFormat() const override;
};
