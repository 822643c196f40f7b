/*
 * Turns a media descriptor into photo metadata, choosing the source by format: videos ask the
 * decoder registry, everything else is read from the file through Exiv2. Subclasses reach both
 * paths through buildFotoMetaData().
 */
#include "foto/retrievers/RVFotoRetrieverMetaData.h"

#include "foto/metadata/RVNativeMetaDataExiv2.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/video/RVVideoDecoderRegistry.h"

RVFotoRetrieverMetaData::~RVFotoRetrieverMetaData() = default;

RVFotoMetaData RVFotoRetrieverMetaData::buildFotoMetaData(const RVMediaDescriptor &theDescriptor) const
{
    if (theDescriptor.mediaFormat().isVideoFormat())
        return buildVideoMetaData(theDescriptor);
    return toFotoMetaData(RVNativeMetaDataExiv2(theDescriptor.fileInfo()));
}

RVFotoMetaData RVFotoRetrieverMetaData::buildVideoMetaData(const RVMediaDescriptor &theDescriptor) const
{
    const RVMetaData video = RVVideoDecoderRegistry::instance().metaData(theDescriptor);
    // Just the capture time and size are carried over; the other fields keep their defaults, so a
    // video gets no position here.
    RVFotoMetaData value;
    value.setPictureTaken(video.pictureTaken());
    value.setPreferredSize(video.size());
    return value;
}

RVFotoMetaData RVFotoRetrieverMetaData::toFotoMetaData(const RVNativeMetaDataExiv2 &theNative) const
{
    return RVFotoMetaData(theNative);
}
