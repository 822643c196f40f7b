#include "foto/sources/RVTessaroDatabase.h"

RVTessaroDatabase *RVTessaroDatabase::instance()
{
    static auto *theSource = new RVTessaroDatabase;
    return theSource;
}

RVTessaroDatabase::RVTessaroDatabase()
    : RVExternalDatabaseUnavailable(QStringLiteral("tessaro"))
{
}
