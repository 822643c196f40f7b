/*
 * Declares the metadata source without data; it needs no descriptor and keeps no state.
 */
#pragma once

#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "rvfoto_export.h"

/// Default metadata.
class RVFOTO_EXPORT RVFotoRetrieverMetaDataNull : public RVFotoRetrieverMetaData
{
public:
    ~RVFotoRetrieverMetaDataNull() override;

    RVFotoMetaData metaData() override;
};
