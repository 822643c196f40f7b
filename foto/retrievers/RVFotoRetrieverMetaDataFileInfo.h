#pragma once

#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "rvfoto_export.h"

/// The metadata of a local still image or video, built on the first request.
class RVFOTO_EXPORT RVFotoRetrieverMetaDataFileInfo : public RVFotoRetrieverMetaData
{
public:
    explicit RVFotoRetrieverMetaDataFileInfo(const RVMediaDescriptor &theDescriptor);
    ~RVFotoRetrieverMetaDataFileInfo() override;

    RVFotoMetaData metaData() override;

private:
    RVMediaDescriptor myDescriptor;
    RVFotoMetaData myMetaData;
};
