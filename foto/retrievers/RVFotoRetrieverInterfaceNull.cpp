#include "foto/retrievers/RVFotoRetrieverInterfaceNull.h"

#include "foto/retrievers/RVFotoRetrieverDataNull.h"
#include "foto/retrievers/RVFotoRetrieverMetaDataNull.h"

#include <typeinfo>

RVFotoRetrieverInterfaceNull::~RVFotoRetrieverInterfaceNull() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfaceNull::clone() const
{
    return new RVFotoRetrieverInterfaceNull(*this);
}

RVFotoRetrieverData *RVFotoRetrieverInterfaceNull::retrieve(const QSize &)
{
    return new RVFotoRetrieverDataNull;
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfaceNull::retrieveMetaData()
{
    return new RVFotoRetrieverMetaDataNull;
}

bool RVFotoRetrieverInterfaceNull::operator==(const RVFotoRetrieverInterface &theOther) const
{
    return typeid(theOther) == typeid(*this);
}

uint RVFotoRetrieverInterfaceNull::hash() const
{
    return 0;
}

void RVFotoRetrieverInterfaceNull::storeDrawable(const RVDrawable &)
{
}

void RVFotoRetrieverInterfaceNull::storeMetaData(RVFotoMetaData *)
{
}
