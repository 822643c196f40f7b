/*
 * Ends both store calls for photos without a writable source: the argument is ignored, a warning
 * is logged, and the caller gets no error back.
 */
#include "foto/retrievers/RVFotoRetrieverInterfaceReadOnly.h"

#include "foto/log/RVFotoLog.h"

RVFotoRetrieverInterfaceReadOnly::~RVFotoRetrieverInterfaceReadOnly() = default;

void RVFotoRetrieverInterfaceReadOnly::storeDrawable(const RVDrawable &)
{
    qCWarning(rvFotoLog) << "RVFotoRetrieverInterfaceReadOnly::storeDrawable: is read only!";
}

void RVFotoRetrieverInterfaceReadOnly::storeMetaData(RVFotoMetaData *)
{
    qCWarning(rvFotoLog) << "RVFotoRetrieverInterfaceReadOnly::storeMetaData: is read only!";
}
