/*
 * Serves the file of a library photo with its metadata written in. The base class supplies the
 * bytes, and the metadata object then stores itself into them through an in-memory buffer.
 */
#include "foto/sources/RVFotoRetrieverDataIPhoto.h"

#include "foto/metadata/RVNativeMetaDataExiv2.h"
#include "foto/model/RVFoto.h"
#include "foto/sources/RVIPhotoDatabase.h"

#include <QBuffer>

#include <memory>

RVFotoRetrieverDataIPhoto::RVFotoRetrieverDataIPhoto(const RVExternalId &theId, const RVMediaDescriptor &theDescriptor)
    : RVFotoRetrieverDataFileInfo(theDescriptor)
    , myId(theId)
{
}

RVFotoRetrieverDataIPhoto::~RVFotoRetrieverDataIPhoto() = default;

QByteArray RVFotoRetrieverDataIPhoto::file(const RVMediaFormat &theFormat)
{
    QByteArray bytes = RVFotoRetrieverDataFileInfo::file(theFormat);
    if (bytes.isEmpty())
        return bytes;
    // The buffer works on bytes itself, so what store writes is in the returned array without
    // copying back.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    // Owned here and deleted on return; when it is null, the bytes go out unchanged.
    const std::unique_ptr<RVNativeMetaDataExiv2> metaData(createNativeMetaData());
    if (metaData)
        metaData->store(&buffer);
    buffer.close();
    return bytes;
}

RVFoto RVFotoRetrieverDataIPhoto::foto() const
{
    return RVIPhotoDatabase::libraryOf(myId)->createFoto(myId);
}
