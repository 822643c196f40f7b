/*
 * Declares the null variant of the retriever interface. It has no fields, so a clone equals its
 * source, and it overrides the stores directly instead of using the read-only base, which would
 * log each attempt.
 */
#pragma once

#include "foto/retrievers/RVFotoRetrieverInterface.h"
#include "rvfoto_export.h"

/// No photo: empty sources; stores are ignored without a word.
class RVFOTO_EXPORT RVFotoRetrieverInterfaceNull : public RVFotoRetrieverInterface
{
public:
    ~RVFotoRetrieverInterfaceNull() override;

    RVFotoRetrieverInterface *clone() const override;
    RVFotoRetrieverData *retrieve(const QSize &theSize) override;
    RVFotoRetrieverMetaData *retrieveMetaData() override;
    bool operator==(const RVFotoRetrieverInterface &theOther) const override;
    uint hash() const override;
    void storeDrawable(const RVDrawable &theDrawable) override;
    void storeMetaData(RVFotoMetaData *theMetaData) override;
};
