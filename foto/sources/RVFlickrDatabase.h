#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "rvfoto_export.h"

/// The source of Flickr; without a login here it knows no photo.
class RVFOTO_EXPORT RVFlickrDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVFlickrDatabase *instance();

private:
    RVFlickrDatabase();
};
