/*
 * Serves pixels and metadata of a local Picasa photo with the general file retrievers. The
 * inherited lookup finds the path through the single Picasa source that database() returns.
 */
#include "foto/sources/RVFotoRetrieverInterfacePicasaLocal.h"

#include "foto/retrievers/RVFotoRetrieverDataFileInfo.h"
#include "foto/retrievers/RVFotoRetrieverMetaDataFileInfo.h"
#include "foto/sources/RVPicasaLocalDatabase.h"

RVFotoRetrieverInterfacePicasaLocal::~RVFotoRetrieverInterfacePicasaLocal() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfacePicasaLocal::clone() const
{
    return new RVFotoRetrieverInterfacePicasaLocal(id());
}

RVFotoRetrieverData *RVFotoRetrieverInterfacePicasaLocal::retrieve(const QSize &theSize)
{
    // The file is looked up now, when the retriever is made, not when its pixels are read.
    return new RVFotoRetrieverDataFileInfo(RVMediaDescriptor(file(theSize), RVVideoFrameDescriptor(), 0));
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfacePicasaLocal::retrieveMetaData()
{
    return new RVFotoRetrieverMetaDataFileInfo(RVMediaDescriptor(primaryFile(), RVVideoFrameDescriptor(), 0));
}

RVExternalDatabase *RVFotoRetrieverInterfacePicasaLocal::database() const
{
    // One source serves all ids of this class, so the id plays no part in the choice.
    return RVPicasaLocalDatabase::instance();
}
