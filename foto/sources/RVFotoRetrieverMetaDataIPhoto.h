#pragma once

#include "foto/retrievers/RVFotoRetrieverMetaDataFileInfo.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

/// The metadata of an iPhoto or Aperture photo: its file's, with the faces the library marked.
class RVFOTO_EXPORT RVFotoRetrieverMetaDataIPhoto : public RVFotoRetrieverMetaDataFileInfo
{
public:
    RVFotoRetrieverMetaDataIPhoto(const RVExternalId &theId, const RVMediaDescriptor &theDescriptor);
    ~RVFotoRetrieverMetaDataIPhoto() override;

    RVFotoMetaData buildFotoMetaData(const RVMediaDescriptor &theDescriptor) const override;

private:
    const RVExternalId myId;
};
