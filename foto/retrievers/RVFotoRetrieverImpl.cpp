#include "foto/retrievers/RVFotoRetrieverImpl.h"

#include "foto/retrievers/RVFotoRetrieverInterface.h"

RVFotoRetrieverImpl::RVFotoRetrieverImpl(RVFotoRetrieverInterface *theInterface)
    : myInterface(theInterface)
{
}

RVFotoRetrieverImpl::RVFotoRetrieverImpl(const RVFotoRetrieverImpl &theOther)
    : QSharedData(theOther)
    , myInterface(theOther.myInterface->clone())
{
}

RVFotoRetrieverImpl::~RVFotoRetrieverImpl()
{
    delete myInterface;
}

bool RVFotoRetrieverImpl::operator==(const RVFotoRetrieverImpl &theOther) const
{
    return *myInterface == *theOther.myInterface;
}
