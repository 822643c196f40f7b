/*
 * Fills the metadata of one online photo on first request and keeps it. The preferred size doubles
 * as the loaded mark: while a side is negative, metaData starts another attempt. An attempt copies
 * the database's record and turns to the full image only for a missing size.
 */
#include "foto/web/RVFotoRetrieverMetaDataExternalService.h"

#include "foto/web/RVExternalRemoteDatabase.h"
#include "imageloader/formats/RVMediaDescriptor.h"
#include "imageloader/loader/RVMediaLoader.h"

namespace {

// One negative side is enough: -1 x 600 counts as unknown, 0 x 0 as known.
bool hasNegativeSide(const QSize &theSize)
{
    return theSize.width() < 0 || theSize.height() < 0;
}

} // namespace

RVFotoRetrieverMetaDataExternalService::RVFotoRetrieverMetaDataExternalService(const RVExternalId &theId,
                                                                               RVExternalRemoteDatabase *theDatabase)
    : myId(theId)
    , myDatabase(theDatabase)
{
}

RVFotoRetrieverMetaDataExternalService::~RVFotoRetrieverMetaDataExternalService() = default;

RVFotoMetaData RVFotoRetrieverMetaDataExternalService::metaData()
{
    if (hasNegativeSide(myMetaData.preferredSize()))
        initializeMetaData();
    return myMetaData;
}

RVExternalRemoteDatabase *RVFotoRetrieverMetaDataExternalService::database() const
{
    return myDatabase;
}

void RVFotoRetrieverMetaDataExternalService::initializeMetaData()
{
    if (!myDatabase)
        return;
    const RVExternalFoto record = myDatabase->findExternalFoto(myId);
    // Built anew each time, so a repeated attempt does not add the faces twice.
    myMetaData = RVFotoMetaData();
    myMetaData.setPictureTaken(record.pictureTaken());
    myMetaData.setGeoPosition(record.geoPosition());
    myMetaData.setPreferredSize(record.size());
    myMetaData.addFacePositions(record.facePositions());
    if (!hasNegativeSide(myMetaData.preferredSize()))
        return;
    const QFileInfo full = myDatabase->download(myId, QSize(-1, -1));
    // After a failed download the record's other values stay, and the negative size makes the next
    // metaData call try again.
    if (full.filePath().isEmpty())
        return;
    myMetaData.setPreferredSize(RVMediaLoader::instance()->size(RVMediaDescriptor(full, RVVideoFrameDescriptor(), 0)));
}
