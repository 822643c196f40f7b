#pragma once

#include "foto/sources/RVFotoRetrieverInterfaceLocalLibrary.h"
#include "rvfoto_export.h"

/// A photo of the iPhoto or Aperture library: pixels from its files, metadata from the
/// full file with the library's faces.
class RVFOTO_EXPORT RVFotoRetrieverInterfaceIPhoto : public RVFotoRetrieverInterfaceLocalLibrary
{
public:
    using RVFotoRetrieverInterfaceLocalLibrary::RVFotoRetrieverInterfaceLocalLibrary;
    ~RVFotoRetrieverInterfaceIPhoto() override;

    RVFotoRetrieverInterface *clone() const override;
    RVFotoRetrieverData *retrieve(const QSize &theSize) override;
    RVFotoRetrieverMetaData *retrieveMetaData() override;
    RVExternalDatabase *database() const override;
};
