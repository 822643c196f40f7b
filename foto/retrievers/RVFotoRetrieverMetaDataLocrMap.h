#pragma once

#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvfoto_export.h"

/// A map's metadata, made anew on every request: taken now, the preview's size and centre.
class RVFOTO_EXPORT RVFotoRetrieverMetaDataLocrMap : public RVFotoRetrieverMetaData
{
public:
    explicit RVFotoRetrieverMetaDataLocrMap(const RVLocrMapConfig &theConfig);
    ~RVFotoRetrieverMetaDataLocrMap() override;

    RVFotoMetaData metaData() override;

private:
    RVLocrMapConfig myConfig;
};
