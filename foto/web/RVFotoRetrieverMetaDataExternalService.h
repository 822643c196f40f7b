#pragma once

#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

class RVExternalRemoteDatabase;

/*
 * The metadata of a photo of a remote service, from its record; the full image is
 * downloaded only when the record tells no size.
 */
class RVFOTO_EXPORT RVFotoRetrieverMetaDataExternalService : public RVFotoRetrieverMetaData
{
public:
    /// theDatabase is not owned; it lives as long as the process.
    RVFotoRetrieverMetaDataExternalService(const RVExternalId &theId, RVExternalRemoteDatabase *theDatabase);
    ~RVFotoRetrieverMetaDataExternalService() override;

    RVFotoMetaData metaData() override;
    RVExternalRemoteDatabase *database() const;

private:
    void initializeMetaData();

    RVExternalId myId;
    RVExternalRemoteDatabase *myDatabase;
    RVFotoMetaData myMetaData;
};
