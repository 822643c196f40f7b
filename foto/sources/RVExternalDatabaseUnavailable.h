#pragma once

#include "foto/sources/RVExternalDatabase.h"
#include "rvfoto_export.h"

/*
 * A photo source that is not there: a local library missing on this platform, or an
 * online service without a login. It accepts only its own scheme; its pools stay empty,
 * so it knows no photo and no album.
 */
class RVFOTO_EXPORT RVExternalDatabaseUnavailable : public RVExternalDatabase
{
    Q_OBJECT

public:
    explicit RVExternalDatabaseUnavailable(const QString &theInternalName);

    RVFotoRetrieverInterface *createRetrieverInterface(const RVExternalId &theId) const override;
};
