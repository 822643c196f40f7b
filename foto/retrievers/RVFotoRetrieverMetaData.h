#pragma once

#include "foto/metadata/RVFotoMetaData.h"
#include "rvfoto_export.h"

class RVMediaDescriptor;
class RVNativeMetaDataExiv2;

/*
 * The metadata source of one fetch: asked once or a few times by one thread, then deleted.
 * The order of the virtual operations is part of the interface.
 */
class RVFOTO_EXPORT RVFotoRetrieverMetaData
{
public:
    virtual ~RVFotoRetrieverMetaData();

    virtual RVFotoMetaData metaData() = 0;
    /// Videos through the video decoder, still images from their file's blocks.
    virtual RVFotoMetaData buildFotoMetaData(const RVMediaDescriptor &theDescriptor) const;
    /// Capture time and size of the video decoder's metadata.
    virtual RVFotoMetaData buildVideoMetaData(const RVMediaDescriptor &theDescriptor) const;

    RVFotoMetaData toFotoMetaData(const RVNativeMetaDataExiv2 &theNative) const;
};
