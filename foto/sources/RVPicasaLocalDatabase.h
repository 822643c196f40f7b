#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "rvfoto_export.h"

/// The source of the local Picasa library; without a login here it knows no photo.
class RVFOTO_EXPORT RVPicasaLocalDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVPicasaLocalDatabase *instance();

private:
    RVPicasaLocalDatabase();
};
