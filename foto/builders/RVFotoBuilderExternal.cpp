/*
 * Serves one photo source by turning URLs into its ids and album ids back into URLs. The scheme
 * alone decides whether a URL belongs to the source; the path then tells a single photo from an
 * album.
 */
#include "foto/builders/RVFotoBuilderExternal.h"

#include "foto/sources/RVExternalDatabase.h"

namespace {
// Compared exactly with QUrl::path(), which keeps a leading slash, so "/foto" would be taken as an
// album.
const QString SINGLE_FOTO_PATH = QStringLiteral("foto");
// Regular albums and the source's own collections.
const RVExternalAlbumType BEST_SOURCE_KINDS = 3;
} // namespace

RVFotoBuilderExternal::RVFotoBuilderExternal(RVExternalDatabase *theDatabase)
    : myDatabase(theDatabase)
{
}

QList<RVFoto> RVFotoBuilderExternal::buildFotos(const QUrl &theUrl) const
{
    if (!canHandle(theUrl))
        return QList<RVFoto>();
    const RVExternalId id(theUrl);
    if (theUrl.path() == SINGLE_FOTO_PATH)
        return QList<RVFoto> {myDatabase->createFoto(id)};
    return myDatabase->fotosInAlbum(id);
}

bool RVFotoBuilderExternal::canHandle(const QUrl &theUrl) const
{
    return myDatabase->canHandle(theUrl.scheme());
}

QString RVFotoBuilderExternal::createAlbumName(const QUrl &theUrl) const
{
    return canHandle(theUrl) ? myDatabase->albumName(RVExternalId(theUrl)) : QString();
}

RVFotoSourceNode RVFotoBuilderExternal::findBestMatchingSource(const RVFotoList &theFotos) const
{
    int count = 0;
    const RVExternalId album =
        myDatabase->findMostImportantPlaceFor(convertFotoListToIdList(theFotos), BEST_SOURCE_KINDS, &count);
    // The count decides, not the returned id: 0 means no album was found, whatever the id holds.
    return count != 0 ? RVFotoSourceNode(album.toUrl()) : RVFotoSourceNode();
}

RVFotoSourceNode RVFotoBuilderExternal::findBiggestMatchingSource(const RVFoto &theFoto) const
{
    // A photo of another source must stop here, before its URL is read as an id of this database.
    if (!canHandleFoto(theFoto))
        return RVFotoSourceNode();
    return RVFotoSourceNode(myDatabase->findBiggestRegularAlbumWithFoto(id(theFoto)).toUrl());
}

RVExternalId RVFotoBuilderExternal::id(const RVFoto &theFoto) const
{
    return RVExternalId(theFoto.url());
}

RVExternalIdList RVFotoBuilderExternal::convertFotoListToIdList(const RVFotoList &theFotos) const
{
    RVExternalIdList ids;
    // Foreign photos are dropped before conversion, so the result can be shorter than the input
    // and positions need not match.
    for (const RVFoto &foto : reduceListToHandleable(theFotos))
        ids.append(id(foto));
    return ids;
}
