#pragma once

#include "foto/retrievers/RVFotoRetrieverInterfaceReadOnly.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalId.h"
#include "rvfoto_export.h"

#include <QFileInfo>

class RVExternalDatabase;

/// A read-only photo of a local library (iPhoto, Aperture, Picasa): its files lie on disk
/// and are served as they are.
class RVFOTO_EXPORT RVFotoRetrieverInterfaceLocalLibrary : public RVFotoRetrieverInterfaceReadOnly
{
public:
    explicit RVFotoRetrieverInterfaceLocalLibrary(const RVExternalId &theId);
    ~RVFotoRetrieverInterfaceLocalLibrary() override;

    /// Of the same class with an equal id.
    bool operator==(const RVFotoRetrieverInterface &theOther) const override;
    uint hash() const override;

    RVExternalId id() const { return myId; }
    /// The library that serves the id; it lives as long as the process.
    virtual RVExternalDatabase *database() const = 0;
    RVExternalFoto databaseFoto() const;
    /// The local file that serves the size; empty for an id the library does not hold.
    QFileInfo file(const QSize &theSize) const;
    QFileInfo primaryFile() const { return file(QSize(-1, -1)); }

private:
    const RVExternalId myId;
};
