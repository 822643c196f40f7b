#pragma once

#include "foto/sources/RVFotoRetrieverInterfaceLocalLibrary.h"
#include "rvfoto_export.h"

/// A photo of the local Picasa library: pixels and metadata from its file.
class RVFOTO_EXPORT RVFotoRetrieverInterfacePicasaLocal : public RVFotoRetrieverInterfaceLocalLibrary
{
public:
    using RVFotoRetrieverInterfaceLocalLibrary::RVFotoRetrieverInterfaceLocalLibrary;
    ~RVFotoRetrieverInterfacePicasaLocal() override;

    RVFotoRetrieverInterface *clone() const override;
    RVFotoRetrieverData *retrieve(const QSize &theSize) override;
    RVFotoRetrieverMetaData *retrieveMetaData() override;
    RVExternalDatabase *database() const override;
};
