/*
 * Builds the ids of one photo source's items and fetches its XML replies. Each builder hands a
 * fixed kind word and the caller's identifier to the service, which makes the id; the root id
 * wraps the service's root URL instead.
 */
#include "foto/sources/RVExternalAccess.h"

#include "networking/transfer/RVNetworking.h"

namespace {
const QString FACE_KIND = QStringLiteral("face");
const QString ALBUM_KIND = QStringLiteral("album");
const QString FOTO_KIND = QStringLiteral("foto");
constexpr int REQUEST_TIMEOUT_SECONDS = 120;
} // namespace

RVExternalAccess::RVExternalAccess(const RVExternalService &theService)
    : myService(theService)
{
}

RVExternalAccess::~RVExternalAccess() = default;

RVExternalId RVExternalAccess::buildRootId() const
{
    return RVExternalId(myService.buildRootUrl());
}

RVExternalId RVExternalAccess::buildFaceId(const QString &theIdentifier) const
{
    return myService.buildId(FACE_KIND, theIdentifier);
}

RVExternalId RVExternalAccess::buildAlbumId(const QString &theIdentifier) const
{
    return myService.buildId(ALBUM_KIND, theIdentifier);
}

RVExternalId RVExternalAccess::buildFotoId(const QString &theIdentifier) const
{
    return myService.buildId(FOTO_KIND, theIdentifier);
}

QDomDocument *RVExternalAccess::sendNetworkRequest(const QUrl &theUrl) const
{
    // The networking object lives for one request, so this class keeps no request state between
    // calls.
    RVNetworking networking;
    return networking.sendNetworkRequest(theUrl, QString(), true, REQUEST_TIMEOUT_SECONDS);
}
