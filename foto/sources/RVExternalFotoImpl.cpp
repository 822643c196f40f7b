/*
 * Owns the data object handed in as a raw pointer; copying clones it, so two implementation
 * objects never share one.
 */
#include "foto/sources/RVExternalFotoImpl.h"

RVExternalFotoImpl::RVExternalFotoImpl(RVExternalFotoImplData *theData)
    : myData(theData)
{
}

RVExternalFotoImpl::RVExternalFotoImpl(const RVExternalFotoImpl &theOther)
    : QSharedData(theOther)
    , myData(theOther.myData->clone())
{
}

RVExternalFotoImpl::~RVExternalFotoImpl() = default;
