#pragma once

#include "foto/sources/RVExternalDatabaseUnavailable.h"
#include "rvfoto_export.h"

/// The source of Facebook; without a login here it knows no photo.
class RVFOTO_EXPORT RVFacebookDatabase : public RVExternalDatabaseUnavailable
{
    Q_OBJECT

public:
    static RVFacebookDatabase *instance();

private:
    RVFacebookDatabase();
};
