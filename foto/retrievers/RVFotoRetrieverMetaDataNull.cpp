/*
 * Answers each metadata request with a default-constructed value, without reading anything.
 */
#include "foto/retrievers/RVFotoRetrieverMetaDataNull.h"

RVFotoRetrieverMetaDataNull::~RVFotoRetrieverMetaDataNull() = default;

RVFotoMetaData RVFotoRetrieverMetaDataNull::metaData()
{
    return RVFotoMetaData();
}
