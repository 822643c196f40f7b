#pragma once

#include "foto/retrievers/RVFotoRetrieverDataFileInfo.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

/// The pixels of an iPhoto or Aperture photo; its file is handed out with the metadata the
/// system holds for the photo.
class RVFOTO_EXPORT RVFotoRetrieverDataIPhoto : public RVFotoRetrieverDataFileInfo
{
public:
    RVFotoRetrieverDataIPhoto(const RVExternalId &theId, const RVMediaDescriptor &theDescriptor);
    ~RVFotoRetrieverDataIPhoto() override;

    QByteArray file(const RVMediaFormat &theFormat) override;
    RVFoto foto() const override;

private:
    const RVExternalId myId;
};
