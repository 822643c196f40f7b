#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "rvfoto_export.h"

/// The source of the partner telecom's cloud storage; without a login here it knows no photo.
class RVFOTO_EXPORT RVTessaroDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVTessaroDatabase *instance();

private:
    RVTessaroDatabase();
};
