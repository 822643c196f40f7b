#pragma once

#include "foto/sources/RVExternalService.h"
#include "rvfoto_export.h"

#include <QDomDocument>
#include <QUrl>

/// The base of the code that talks to one photo source; builds the ids of its items.
class RVFOTO_EXPORT RVExternalAccess
{
public:
    explicit RVExternalAccess(const RVExternalService &theService);
    RVExternalAccess(const RVExternalAccess &theOther) = default;
    virtual ~RVExternalAccess();

    RVExternalService service() const { return myService; }

    RVExternalId buildRootId() const;
    RVExternalId buildFaceId(const QString &theIdentifier) const;
    RVExternalId buildAlbumId(const QString &theIdentifier) const;
    RVExternalId buildFotoId(const QString &theIdentifier) const;

    /// Posts an empty text (120 s, with the dial-up retry); the parsed reply belongs to the
    /// caller, null when the reply is empty.
    QDomDocument *sendNetworkRequest(const QUrl &theUrl) const;

private:
    RVExternalService myService;
};
