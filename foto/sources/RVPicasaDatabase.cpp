/*
 * Creates one source on first use and hands that pointer to every caller.
 */
#include "foto/sources/RVPicasaDatabase.h"

RVPicasaDatabase *RVPicasaDatabase::instance()
{
    static auto *theSource = new RVPicasaDatabase;
    return theSource;
}

RVPicasaDatabase::RVPicasaDatabase()
    : RVExternalDatabaseUnavailable(QStringLiteral("picasa"))
{
}
