#pragma once

#include "rvfoto_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

class RVFacebookLogin;

/*
 * Every address and body the Facebook source sends. Ids and tokens are percent-encoded
 * where they are inserted, so a value holding "&", "?" or "/" stays one value.
 * The Graph root and the login dialog address are settings.
 */
class RVFOTO_EXPORT RVFacebookRequestBuilder
{
public:
    RVFacebookRequestBuilder() = default;

    static int maximumBatchRequestSize();
    static QUrl graphRoot();

    static QUrl albumList(const RVFacebookLogin &theLogin);
    static QUrl facebookFriends(const RVFacebookLogin &theLogin);
    static QUrl fotoListForAlbum(const RVFacebookLogin &theLogin, const QString &theAlbumId);
    static QUrl friendAlbumList(const RVFacebookLogin &theLogin, const QString &theFriendId);
    static QUrl revokeLoginRequest(const RVFacebookLogin &theLogin);

    static QJsonObject albumPhotoListBatchRequest(const RVFacebookLogin &theLogin, const QString &theAlbumId);
    static QJsonObject friendAlbumListBatchRequest(const RVFacebookLogin &theLogin, const QString &theFriendId);
    /// "access_token=…&batch=…", each part percent-encoded, no trailing "&".
    static QByteArray buildBatchRequest(const RVFacebookLogin &theLogin, const QJsonArray &theBatch);

    static QUrl buildAuthenticationUrl();
    /// The token exchange: URL and form body; the body ends with "&".
    static void authorizationTokenRequest(QUrl &theUrl, QByteArray &theBody, const QString &theAuthorizationCode);
};
