/*
 * Builds the metadata of a library photo in two steps: the general metadata first, then the faces
 * the library holds for the id.
 */
#include "foto/sources/RVFotoRetrieverMetaDataIPhoto.h"

#include "foto/sources/RVIPhotoDatabase.h"

namespace {
// Tells that the faces come from the photo library.
constexpr RVFotoMetaDataFlags LIBRARY_FACES_FLAG = 2;
} // namespace

RVFotoRetrieverMetaDataIPhoto::RVFotoRetrieverMetaDataIPhoto(const RVExternalId &theId,
                                                             const RVMediaDescriptor &theDescriptor)
    : RVFotoRetrieverMetaDataFileInfo(theDescriptor)
    , myId(theId)
{
}

RVFotoRetrieverMetaDataIPhoto::~RVFotoRetrieverMetaDataIPhoto() = default;

RVFotoMetaData RVFotoRetrieverMetaDataIPhoto::buildFotoMetaData(const RVMediaDescriptor &theDescriptor) const
{
    // Names RVFotoRetrieverMetaData and not the direct base class, so an override in
    // RVFotoRetrieverMetaDataFileInfo would be passed over.
    RVFotoMetaData metaData = RVFotoRetrieverMetaData::buildFotoMetaData(theDescriptor);
    metaData.addFacePositions(RVIPhotoDatabase::libraryOf(myId)->createFacePositions(myId, true));
    // Set even when the library returned no faces.
    metaData.setFlag(LIBRARY_FACES_FLAG, true);
    return metaData;
}
