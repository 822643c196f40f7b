#pragma once

#include "foto/builders/RVFotoBuilderAbstract.h"
#include "foto/sources/RVExternalId.h"

class RVExternalDatabase;

/// The photos and albums of one photo source, which it does not own.
class RVFOTO_EXPORT RVFotoBuilderExternal : public RVFotoBuilderAbstract
{
public:
    explicit RVFotoBuilderExternal(RVExternalDatabase *theDatabase);

    RVExternalDatabase *database() const { return myDatabase; }

    /// The photo for the path "foto", an album's photos for any other path.
    QList<RVFoto> buildFotos(const QUrl &theUrl) const override;
    bool canHandle(const QUrl &theUrl) const override;
    QString createAlbumName(const QUrl &theUrl) const override;
    /// The album of kind 1 or 2 that holds most of the photos.
    RVFotoSourceNode findBestMatchingSource(const RVFotoList &theFotos) const override;
    RVFotoSourceNode findBiggestMatchingSource(const RVFoto &theFoto) const override;

    RVExternalId id(const RVFoto &theFoto) const;
    /// The ids of the photos this builder accepts, in list order.
    RVExternalIdList convertFotoListToIdList(const RVFotoList &theFotos) const;

private:
    RVExternalDatabase *const myDatabase;
};
