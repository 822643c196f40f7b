#include "foto/web/facebook/RVFacebookRequestBuilder.h"

#include "core/files/RVUrlHelper.h"
#include "foto/web/facebook/RVFacebookLogin.h"
#include "foto/web/facebook/RVFacebookSettings.h"

#include <QJsonDocument>

namespace {
const int MAXIMUM_BATCH_SIZE = 50;
const QString GRAPH_ROOT_KEY = QStringLiteral("graphRoot");
const QString DEFAULT_GRAPH_ROOT = QStringLiteral("https://graph.facebook.com");
const QString DIALOG_URL_KEY = QStringLiteral("dialogURL");
const QString DEFAULT_DIALOG_URL = QStringLiteral("https://www.facebook.com/dialog/oauth");
const QString SCOPE = QStringLiteral("user_photos,friends_photos");

QString encoded(const QString &theText)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(theText));
}

QByteArray formPair(const QString &theKey, const QString &theValue)
{
    return QUrl::toPercentEncoding(theKey) + '=' + QUrl::toPercentEncoding(theValue);
}

QString photosRelative(const RVFacebookLogin &theLogin, const QString &theAlbumId)
{
    return QStringLiteral("%1?fields=photos&access_token=%2").arg(encoded(theAlbumId), encoded(theLogin.accessToken()));
}

QString friendAlbumsRelative(const RVFacebookLogin &theLogin, const QString &theFriendId)
{
    return QStringLiteral("%1/albums/?access_token=%2").arg(encoded(theFriendId), encoded(theLogin.accessToken()));
}

QUrl graphAddress(const QString &theRelative)
{
    return QUrl(RVFacebookRequestBuilder::graphRoot().toString() + QLatin1Char('/') + theRelative, QUrl::StrictMode);
}

QString withToken(const QString &thePath, const RVFacebookLogin &theLogin)
{
    return thePath + QStringLiteral("?access_token=") + encoded(theLogin.accessToken());
}

QJsonObject batchElement(const QString &theRelative)
{
    return QJsonObject {{QStringLiteral("method"), QStringLiteral("GET")},
                        {QStringLiteral("relative_url"), theRelative}};
}
} // namespace

int RVFacebookRequestBuilder::maximumBatchRequestSize()
{
    return MAXIMUM_BATCH_SIZE;
}

QUrl RVFacebookRequestBuilder::graphRoot()
{
    return QUrl(RVFacebookSettings::value(GRAPH_ROOT_KEY, DEFAULT_GRAPH_ROOT));
}

QUrl RVFacebookRequestBuilder::albumList(const RVFacebookLogin &theLogin)
{
    return graphAddress(withToken(QStringLiteral("me/albums"), theLogin));
}

QUrl RVFacebookRequestBuilder::facebookFriends(const RVFacebookLogin &theLogin)
{
    return graphAddress(withToken(QStringLiteral("me/friends"), theLogin));
}

QUrl RVFacebookRequestBuilder::fotoListForAlbum(const RVFacebookLogin &theLogin, const QString &theAlbumId)
{
    return graphAddress(photosRelative(theLogin, theAlbumId));
}

QUrl RVFacebookRequestBuilder::friendAlbumList(const RVFacebookLogin &theLogin, const QString &theFriendId)
{
    return graphAddress(friendAlbumsRelative(theLogin, theFriendId));
}

QUrl RVFacebookRequestBuilder::revokeLoginRequest(const RVFacebookLogin &theLogin)
{
    return graphAddress(withToken(QStringLiteral("me/permissions"), theLogin));
}

QJsonObject RVFacebookRequestBuilder::albumPhotoListBatchRequest(const RVFacebookLogin &theLogin,
                                                                 const QString &theAlbumId)
{
    return batchElement(photosRelative(theLogin, theAlbumId));
}

QJsonObject RVFacebookRequestBuilder::friendAlbumListBatchRequest(const RVFacebookLogin &theLogin,
                                                                  const QString &theFriendId)
{
    return batchElement(friendAlbumsRelative(theLogin, theFriendId));
}

QByteArray RVFacebookRequestBuilder::buildBatchRequest(const RVFacebookLogin &theLogin, const QJsonArray &theBatch)
{
    const QString json = QString::fromUtf8(QJsonDocument(theBatch).toJson(QJsonDocument::Indented));
    return formPair(QStringLiteral("access_token"), theLogin.accessToken()) + '&' +
        formPair(QStringLiteral("batch"), json);
}

QUrl RVFacebookRequestBuilder::buildAuthenticationUrl()
{
    QUrl url(RVFacebookSettings::value(DIALOG_URL_KEY, DEFAULT_DIALOG_URL));
    RVUrlHelper::addQueryItem(url, QStringLiteral("client_id"), RVFacebookLogin::clientID());
    RVUrlHelper::addQueryItem(url, QStringLiteral("scope"), SCOPE);
    RVUrlHelper::addQueryItem(url, QStringLiteral("redirect_uri"), RVFacebookLogin::redirectURL().toString());
    RVUrlHelper::addQueryItem(url, QStringLiteral("v"), QStringLiteral("2"));
    return url;
}

void RVFacebookRequestBuilder::authorizationTokenRequest(QUrl &theUrl, QByteArray &theBody,
                                                         const QString &theAuthorizationCode)
{
    theUrl = graphAddress(QStringLiteral("oauth/access_token"));
    theBody = formPair(QStringLiteral("code"), theAuthorizationCode) + '&' +
        formPair(QStringLiteral("client_id"), RVFacebookLogin::clientID()) + '&' +
        formPair(QStringLiteral("client_secret"), RVFacebookLogin::clientSecret()) + '&' +
        formPair(QStringLiteral("redirect_uri"), RVFacebookLogin::redirectURL().toString()) + '&';
}
