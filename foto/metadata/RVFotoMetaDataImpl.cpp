#include "foto/metadata/RVFotoMetaDataImpl.h"

#include "foto/metadata/RVNativeMetaData.h"

RVFotoMetaDataImpl::RVFotoMetaDataImpl(const RVNativeMetaData &theNative)
    : myNative(theNative.clone())
{
}

RVFotoMetaDataImpl::RVFotoMetaDataImpl(const RVFotoMetaDataImpl &theOther)
    : QSharedData(theOther)
    , myNative(theOther.myNative->clone())
{
}

RVFotoMetaDataImpl &RVFotoMetaDataImpl::operator=(const RVFotoMetaDataImpl &theOther)
{
    if (this != &theOther) {
        RVNativeMetaData *copy = theOther.myNative->clone();
        delete myNative;
        myNative = copy;
    }
    return *this;
}

RVFotoMetaDataImpl::~RVFotoMetaDataImpl()
{
    delete myNative;
}

bool RVFotoMetaDataImpl::operator==(const RVFotoMetaDataImpl &theOther) const
{
    return myNative == theOther.myNative || *myNative == *theOther.myNative;
}
