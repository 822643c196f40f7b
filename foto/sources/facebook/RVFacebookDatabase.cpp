#include "foto/sources/RVFacebookDatabase.h"

RVFacebookDatabase *RVFacebookDatabase::instance()
{
    static auto *theSource = new RVFacebookDatabase;
    return theSource;
}

RVFacebookDatabase::RVFacebookDatabase()
    : RVExternalDatabaseUnavailable(QStringLiteral("facebook"))
{
}
