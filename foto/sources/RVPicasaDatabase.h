#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "rvfoto_export.h"

/// The source of Picasa web albums; without a login here it knows no photo.
class RVFOTO_EXPORT RVPicasaDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVPicasaDatabase *instance();

private:
    RVPicasaDatabase();
};
