/*
 * Builds the fixtures shared by the source tests. webFoto takes its id from fotoId, which in turn
 * asks service(), so ids and records made here agree on the scheme and compare equal for equal
 * identifiers.
 */
#pragma once

#include "foto/sources/RVExternalAccess.h"
#include "foto/sources/RVExternalFoto.h"
#include "foto/sources/RVExternalFotoImplDataWebService.h"

#include <QDateTime>
#include <QIcon>
#include <QImage>
#include <QUrl>

// The online service the source tests address, its photo ids and photo records.
namespace RVExternalTestPhotos {

inline const QString SERVICE = QStringLiteral("facebook");

inline RVExternalService service()
{
    return RVExternalService(SERVICE, QStringLiteral("Facebook"), QString(), QUrl(), QUrl(), QIcon(), QImage());
}

inline RVExternalId fotoId(const QString &theIdentifier)
{
    return RVExternalAccess(service()).buildFotoId(theIdentifier);
}

// Without theTaken the photo is undated. It offers no smaller sizes, and its identifier is passed
// again as the text after the id.
inline RVExternalFoto webFoto(const QString &theIdentifier, const QDateTime &theTaken = QDateTime(),
                              const QUrl &theFull = QUrl(QStringLiteral("http://h/full.jpg")))
{
    return RVExternalFoto(RVExternalFotoImplDataWebService(fotoId(theIdentifier), theIdentifier,
                                                           RVMediaFormat(MEDIA_FORMAT_JPG), theTaken, QSize(800, 600),
                                                           RVGeoPosition(), theFull, {}));
}

} // namespace RVExternalTestPhotos
