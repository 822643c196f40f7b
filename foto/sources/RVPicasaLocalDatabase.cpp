#include "foto/sources/RVPicasaLocalDatabase.h"

RVPicasaLocalDatabase *RVPicasaLocalDatabase::instance()
{
    static auto *theSource = new RVPicasaLocalDatabase;
    return theSource;
}

RVPicasaLocalDatabase::RVPicasaLocalDatabase()
    : RVExternalDatabaseUnavailable(QStringLiteral("picasalocal"))
{
}
