#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "rvfoto_export.h"

/// The source of Instagram; without a login here it knows no photo.
class RVFOTO_EXPORT RVInstagramDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVInstagramDatabase *instance();

private:
    RVInstagramDatabase();
};
