#include "foto/sources/RVExternalDatabase.h"

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyExternalService.h"

RVExternalDatabase::RVExternalDatabase(const QString &theInternalName, QObject *theParent)
    : QObject(theParent)
    , myInternalName(theInternalName)
{
}

RVExternalDatabase::~RVExternalDatabase() = default;

bool RVExternalDatabase::canHandle(const QString &theScheme) const
{
    return theScheme == myInternalName;
}

RVFoto RVExternalDatabase::createFoto(const RVExternalId &theId) const
{
    return RVFoto(RVFotoKeyExternalService(const_cast<RVExternalDatabase *>(this), theId));
}
