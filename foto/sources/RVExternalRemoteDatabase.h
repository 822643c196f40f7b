#pragma once

#include "foto/sources/RVExternalDatabase.h"
#include "rvfoto_export.h"

#include <QFileInfo>

/// A photo source whose photos are downloaded before they are read.
class RVFOTO_EXPORT RVExternalRemoteDatabase : public RVExternalDatabase
{
    Q_OBJECT

public:
    using RVExternalDatabase::RVExternalDatabase;
    ~RVExternalRemoteDatabase() override;

    /// The photo of the id; an invalid photo when the source does not hold it.
    virtual RVFoto findFoto(const RVExternalId &theId) const = 0;
    /// Downloads the photo at that size (-1 x -1: full size) into the source's temporary
    /// folder under its file-name hint, synchronously; an empty file info on failure.
    virtual QFileInfo download(const RVExternalId &theId, const QSize &theSize) = 0;
};
