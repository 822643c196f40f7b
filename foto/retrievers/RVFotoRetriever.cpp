#include "foto/retrievers/RVFotoRetriever.h"

#include "foto/retrievers/RVFotoRetrieverImpl.h"
#include "foto/retrievers/RVFotoRetrieverInterfaceNull.h"

RVFotoRetriever::RVFotoRetriever(RVFotoRetrieverInterface *theInterface)
    : d(new RVFotoRetrieverImpl(theInterface ? theInterface : new RVFotoRetrieverInterfaceNull))
{
}

RVFotoRetriever::RVFotoRetriever(const RVFotoRetriever &) = default;

RVFotoRetriever &RVFotoRetriever::operator=(const RVFotoRetriever &) = default;

RVFotoRetriever::~RVFotoRetriever() = default;

RVFotoRetrieverData *RVFotoRetriever::retrieve(const QSize &theSize)
{
    return d->interface().retrieve(theSize);
}

RVFotoRetrieverMetaData *RVFotoRetriever::retrieveMetaData()
{
    return d->interface().retrieveMetaData();
}

void RVFotoRetriever::storeDrawable(const RVDrawable &theDrawable)
{
    d->interface().storeDrawable(theDrawable);
}

void RVFotoRetriever::storeMetaData(RVFotoMetaData *theMetaData)
{
    d->interface().storeMetaData(theMetaData);
}

uint RVFotoRetriever::hash() const
{
    return d->interface().hash();
}

bool RVFotoRetriever::operator==(const RVFotoRetriever &theOther) const
{
    return d.constData() == theOther.d.constData() || *d == *theOther.d;
}
