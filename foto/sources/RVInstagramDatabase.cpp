/*
 * Makes the source on the first instance() call and never deletes it afterwards.
 */
#include "foto/sources/RVInstagramDatabase.h"

RVInstagramDatabase *RVInstagramDatabase::instance()
{
    static auto *theSource = new RVInstagramDatabase;
    return theSource;
}

RVInstagramDatabase::RVInstagramDatabase()
    : RVExternalDatabaseUnavailable(QStringLiteral("instagram"))
{
}
