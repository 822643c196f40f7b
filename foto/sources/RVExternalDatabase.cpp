#include "foto/sources/RVExternalDatabase.h"

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyExternalService.h"
#include "foto/model/RVFotoList.h"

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

RVFotoList RVExternalDatabase::fotosInAlbum(const RVExternalId &) const
{
    return RVFotoList();
}

QString RVExternalDatabase::albumName(const RVExternalId &) const
{
    return QString();
}

RVExternalId RVExternalDatabase::findBiggestRegularAlbumWithFoto(const RVExternalId &) const
{
    return RVExternalId();
}

RVExternalId RVExternalDatabase::findMostImportantPlaceFor(const RVExternalIdList &, const RVExternalAlbumType &,
                                                           int *theCount) const
{
    if (theCount)
        *theCount = 0;
    return RVExternalId();
}
