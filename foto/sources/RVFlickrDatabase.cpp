/*
 * Provides the one Flickr source of the process, under the name "flickr".
 */
#include "foto/sources/RVFlickrDatabase.h"

RVFlickrDatabase *RVFlickrDatabase::instance()
{
    // Created on the first call and never deleted, so its destructor does not run at exit.
    static auto *theSource = new RVFlickrDatabase;
    return theSource;
}

RVFlickrDatabase::RVFlickrDatabase()
    : RVExternalDatabaseUnavailable(QStringLiteral("flickr"))
{
}
