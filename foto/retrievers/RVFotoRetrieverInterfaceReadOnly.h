#pragma once

#include "foto/retrievers/RVFotoRetrieverInterface.h"
#include "rvfoto_export.h"

/// The base of photos that cannot be written: every store is reported and changes nothing.
class RVFOTO_EXPORT RVFotoRetrieverInterfaceReadOnly : public RVFotoRetrieverInterface
{
public:
    ~RVFotoRetrieverInterfaceReadOnly() override;

    void storeDrawable(const RVDrawable &theDrawable) override;
    void storeMetaData(RVFotoMetaData *theMetaData) override;
};
