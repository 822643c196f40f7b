/*
 * Stands for one online photo by its identifier and a pointer to its database, and makes the
 * objects that do the work. Nothing is downloaded here; that happens when the returned data or
 * metadata object is asked.
 */
#include "foto/web/RVFotoRetrieverInterfaceExternalService.h"

#include "foto/web/RVFotoRetrieverDataExternalService.h"
#include "foto/web/RVFotoRetrieverMetaDataExternalService.h"

#include <typeinfo>

RVFotoRetrieverInterfaceExternalService::RVFotoRetrieverInterfaceExternalService(const RVExternalId &theId,
                                                                                 RVExternalRemoteDatabase *theDatabase)
    : myId(theId)
    , myDatabase(theDatabase)
{
}

RVFotoRetrieverInterfaceExternalService::~RVFotoRetrieverInterfaceExternalService() = default;

RVFotoRetrieverInterface *RVFotoRetrieverInterfaceExternalService::clone() const
{
    return new RVFotoRetrieverInterfaceExternalService(*this);
}

// The size is not needed yet: the data object takes one with each request. Each call gives a new
// object that has no downloaded files yet.
RVFotoRetrieverData *RVFotoRetrieverInterfaceExternalService::retrieve(const QSize &)
{
    return new RVFotoRetrieverDataExternalService(myId, myDatabase);
}

RVFotoRetrieverMetaData *RVFotoRetrieverInterfaceExternalService::retrieveMetaData()
{
    return new RVFotoRetrieverMetaDataExternalService(myId, myDatabase);
}

bool RVFotoRetrieverInterfaceExternalService::operator==(const RVFotoRetrieverInterface &theOther) const
{
    // The type test must come first, as it makes the cast valid. Only identifiers are compared, in
    // line with hash, so equal objects hash alike.
    return typeid(theOther) == typeid(*this) &&
        myId == static_cast<const RVFotoRetrieverInterfaceExternalService &>(theOther).myId;
}

uint RVFotoRetrieverInterfaceExternalService::hash() const
{
    return myId.hash();
}

RVExternalRemoteDatabase *RVFotoRetrieverInterfaceExternalService::database() const
{
    return myDatabase;
}
