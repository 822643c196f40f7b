#pragma once

#include "foto/sources/RVExternalFotoImplDataIPhoto.h"
#include "rvfoto_export.h"

/// A photo of the local Picasa library; it is served like a photo of the Mac libraries.
class RVFOTO_EXPORT RVExternalFotoImplDataPicasaLocal : public RVExternalFotoImplDataIPhoto
{
public:
    using RVExternalFotoImplDataIPhoto::RVExternalFotoImplDataIPhoto;
    RVExternalFotoImplDataPicasaLocal(const RVExternalFotoImplDataPicasaLocal &theOther) = default;
    ~RVExternalFotoImplDataPicasaLocal() override;

    RVExternalFotoImplData *clone() const override;
};
