/*
 * Builds the metadata of a local file on demand and keeps it for later calls.
 */
#include "foto/retrievers/RVFotoRetrieverMetaDataFileInfo.h"

RVFotoRetrieverMetaDataFileInfo::RVFotoRetrieverMetaDataFileInfo(const RVMediaDescriptor &theDescriptor)
    : myDescriptor(theDescriptor)
{
}

RVFotoRetrieverMetaDataFileInfo::~RVFotoRetrieverMetaDataFileInfo() = default;

RVFotoMetaData RVFotoRetrieverMetaDataFileInfo::metaData()
{
    // An invalid result is not kept as final: the next call builds again.
    if (!myMetaData.isValid())
        myMetaData = buildFotoMetaData(myDescriptor);
    return myMetaData;
}
