/*
 * Turns the id of a library photo into retrievers for its pixels and metadata. Both get their file
 * from the inherited lookup, which calls back to database() here to find the library of the id.
 */
#include "foto/sources/RVFotoRetrieverInterfaceIPhoto.h"

#include "foto/sources/RVFotoRetrieverDataIPhoto.h"
#include "foto/sources/RVFotoRetrieverMetaDataIPhoto.h"
#include "foto/sources/RVIPhotoDatabase.h"

RVFotoRetrieverInterfaceIPhoto::~RVFotoRetrieverInterfaceIPhoto() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfaceIPhoto::clone() const
{
    // The id is all the state there is, so it is enough for a copy.
    return new RVFotoRetrieverInterfaceIPhoto(id());
}

RVFotoRetrieverData *RVFotoRetrieverInterfaceIPhoto::retrieve(const QSize &theSize)
{
    return new RVFotoRetrieverDataIPhoto(id(), RVMediaDescriptor(file(theSize), RVVideoFrameDescriptor(), 0));
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfaceIPhoto::retrieveMetaData()
{
    // Reads the full-size file, whatever size the pixels were retrieved at.
    return new RVFotoRetrieverMetaDataIPhoto(id(), RVMediaDescriptor(primaryFile(), RVVideoFrameDescriptor(), 0));
}

RVExternalDatabase *RVFotoRetrieverInterfaceIPhoto::database() const
{
    return RVIPhotoDatabase::libraryOf(id());
}
