#include "foto/retrievers/RVFotoRetrieverInterface.h"

#include "foto/metadata/RVFotoMetaData.h"

RVFotoRetrieverInterface::~RVFotoRetrieverInterface() = default;

RVNativeMetaDataExiv2 RVFotoRetrieverInterface::toNativeExiv2MetaData(RVFotoMetaData *theMetaData) const
{
    return theMetaData ? RVNativeMetaDataExiv2(*theMetaData) : RVNativeMetaDataExiv2();
}
