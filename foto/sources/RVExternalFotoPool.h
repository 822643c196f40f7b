#pragma once

#include "foto/sources/RVExternalFoto.h"
#include "rvfoto_export.h"

#include <QHash>
#include <QList>

/// The photo records of one photo source, one per id. A value; its holder guards it.
class RVFOTO_EXPORT RVExternalFotoPool
{
public:
    RVExternalFotoPool() = default;
    RVExternalFotoPool(const RVExternalFotoPool &theOther) = default;
    RVExternalFotoPool &operator=(const RVExternalFotoPool &theOther) = default;
    virtual ~RVExternalFotoPool();

    int count() const { return myFotos.count(); }
    bool isEmpty() const { return myFotos.isEmpty(); }
    /// The null record when there is none.
    RVExternalFoto find(const RVExternalId &theId) const;
    bool contains(const RVExternalId &theId) const { return myFotos.contains(theId); }
    /// Replaces a record of the same id.
    void add(const RVExternalFoto &theFoto);
    void add(const RVExternalFotoPool &thePool);
    void remove(const RVExternalFoto &theFoto);
    void clear();
    QList<RVExternalFoto> fotos() const { return myFotos.values(); }
    RVExternalIdList extractIds() const;

private:
    QHash<RVExternalId, RVExternalFoto> myFotos;
};
