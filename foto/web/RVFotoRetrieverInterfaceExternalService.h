#pragma once

#include "foto/retrievers/RVFotoRetrieverInterfaceReadOnly.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

class RVExternalRemoteDatabase;

/// A photo of a remote service; it cannot be written.
class RVFOTO_EXPORT RVFotoRetrieverInterfaceExternalService : public RVFotoRetrieverInterfaceReadOnly
{
public:
    /// theDatabase is not owned; it lives as long as the process.
    RVFotoRetrieverInterfaceExternalService(const RVExternalId &theId, RVExternalRemoteDatabase *theDatabase);
    ~RVFotoRetrieverInterfaceExternalService() override;

    RVFotoRetrieverInterface *clone() const override;
    RVFotoRetrieverData *retrieve(const QSize &theSize) override;
    RVFotoRetrieverMetaData *retrieveMetaData() override;
    bool operator==(const RVFotoRetrieverInterface &theOther) const override;
    uint hash() const override;

    RVExternalRemoteDatabase *database() const;

private:
    RVExternalId myId;
    RVExternalRemoteDatabase *myDatabase;
};
