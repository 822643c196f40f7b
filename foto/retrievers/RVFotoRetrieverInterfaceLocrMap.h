/*
 * Holds its own copy of a map configuration and declares cloning, comparison and the two fetches
 * for it. The stores are inherited from the read-only base, which logs a warning and writes
 * nothing.
 */
#pragma once

#include "foto/retrievers/RVFotoRetrieverInterfaceReadOnly.h"
#include "geolocation/map/RVLocrMapConfig.h"
#include "rvfoto_export.h"

/// A rendered map; it cannot be written.
class RVFOTO_EXPORT RVFotoRetrieverInterfaceLocrMap : public RVFotoRetrieverInterfaceReadOnly
{
public:
    explicit RVFotoRetrieverInterfaceLocrMap(const RVLocrMapConfig &theConfig);
    ~RVFotoRetrieverInterfaceLocrMap() override;

    RVFotoRetrieverInterface *clone() const override;
    RVFotoRetrieverData *retrieve(const QSize &theSize) override;
    RVFotoRetrieverMetaData *retrieveMetaData() override;
    bool operator==(const RVFotoRetrieverInterface &theOther) const override;
    uint hash() const override;

private:
    RVLocrMapConfig myConfig;
};
