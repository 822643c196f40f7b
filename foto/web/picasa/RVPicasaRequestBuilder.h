#pragma once

#include "rvfoto_export.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

class RVPicasaLogin;

/*
 * Every address and form body of the web-album source. The feed and accounts hosts are
 * settings (group "picasa": "feedHost", "accountsHost"), always over https. Values from
 * the service are percent-encoded; the configured client id and secret, checked by
 * RVPicasaLogin::hasUsableClientConfiguration, go in as they are, and a refused
 * configuration gives an empty address and body.
 */
class RVFOTO_EXPORT RVPicasaRequestBuilder
{
public:
    RVPicasaRequestBuilder() = default;

    static QString feedHost();
    static QString accountsHost();
    static QString thumbnailSizes();
    static QString formContentType();

    static QUrl albumList(const RVPicasaLogin &theLogin);
    /// The album id travels as one path segment.
    static QUrl fotoListForAlbum(const RVPicasaLogin &theLogin, const QString &theAlbumId);
    static QUrl buildAuthenticationUrl(const RVPicasaLogin &theLogin);
    static void authorizationTokenRequest(QUrl &theUrl, QByteArray &theBody, const RVPicasaLogin &theLogin);
    static void authorizationTokenRefresh(QUrl &theUrl, QByteArray &theBody, const RVPicasaLogin &theLogin);
};
