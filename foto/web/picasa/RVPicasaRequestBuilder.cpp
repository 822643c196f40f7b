#include "foto/web/picasa/RVPicasaRequestBuilder.h"

#include "core/files/RVUrlHelper.h"
#include "foto/log/RVFotoLog.h"
#include "foto/web/picasa/RVPicasaLogin.h"

namespace {
const QString FEED_HOST_KEY = QStringLiteral("feedHost");
const QString ACCOUNTS_HOST_KEY = QStringLiteral("accountsHost");
const QString DEFAULT_FEED_HOST = QStringLiteral("picasaweb.google.com");
const QString DEFAULT_ACCOUNTS_HOST = QStringLiteral("accounts.google.com");
const QString THUMBNAIL_SIZES =
    QStringLiteral("94,110,128,200,220,288,320,400,512,576,640,720,800,912,1024,1152,1280,1440,1600");
const QString FORM_CONTENT_TYPE = QStringLiteral("application/x-www-form-urlencoded");
const QString HTTPS = QStringLiteral("https://");

QByteArray encodedPair(const QString &theKey, const QString &theValue)
{
    return QUrl::toPercentEncoding(theKey) + '=' + QUrl::toPercentEncoding(theValue);
}

QByteArray plainPair(const QString &theKey, const QString &theValue)
{
    return QUrl::toPercentEncoding(theKey) + '=' + theValue.toUtf8();
}

QUrl tokenUrl()
{
    return QUrl(HTTPS + RVPicasaRequestBuilder::accountsHost() + QStringLiteral("/o/oauth2/token"), QUrl::TolerantMode);
}

bool refuseConfiguration(QUrl &theUrl, QByteArray &theBody)
{
    if (RVPicasaLogin::hasUsableClientConfiguration())
        return false;
    qCWarning(rvFotoLog) << "RVPicasaRequestBuilder -- refused the configured client id or secret: only letters, "
                            "digits, '-', '_', '.' and '~' are allowed";
    theUrl = QUrl();
    theBody.clear();
    return true;
}
} // namespace

QString RVPicasaRequestBuilder::feedHost()
{
    return RVPicasaLogin::setting(FEED_HOST_KEY, DEFAULT_FEED_HOST);
}

QString RVPicasaRequestBuilder::accountsHost()
{
    return RVPicasaLogin::setting(ACCOUNTS_HOST_KEY, DEFAULT_ACCOUNTS_HOST);
}

QString RVPicasaRequestBuilder::thumbnailSizes()
{
    return THUMBNAIL_SIZES;
}

QString RVPicasaRequestBuilder::formContentType()
{
    return FORM_CONTENT_TYPE;
}

QUrl RVPicasaRequestBuilder::albumList(const RVPicasaLogin &theLogin)
{
    return QUrl(HTTPS + feedHost() + QStringLiteral("/data/feed/api/user/%1/?kind=album").arg(theLogin.userID()),
                QUrl::TolerantMode);
}

QUrl RVPicasaRequestBuilder::fotoListForAlbum(const RVPicasaLogin &theLogin, const QString &theAlbumId)
{
    return QUrl(
        HTTPS + feedHost() +
            QStringLiteral("/data/feed/api/user/%1/albumid/%2/?kind=photo&imgmax=d&thumbsize=%3")
                .arg(theLogin.userID(), QString::fromLatin1(QUrl::toPercentEncoding(theAlbumId)), THUMBNAIL_SIZES),
        QUrl::TolerantMode);
}

QUrl RVPicasaRequestBuilder::buildAuthenticationUrl(const RVPicasaLogin &)
{
    QUrl url(HTTPS + accountsHost() + QStringLiteral("/o/oauth2/auth"), QUrl::TolerantMode);
    RVUrlHelper::addQueryItem(url, QStringLiteral("response_type"), QStringLiteral("code"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("client_id"), RVPicasaLogin::clientID());
    RVUrlHelper::addQueryItem(url, QStringLiteral("scope"), HTTPS + feedHost() + QStringLiteral("/data/"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("redirect_uri"), RVPicasaLogin::redirectURL());
    RVUrlHelper::addQueryItem(url, QStringLiteral("access_type"), QStringLiteral("offline"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("v"), QStringLiteral("2"));
    return url;
}

void RVPicasaRequestBuilder::authorizationTokenRequest(QUrl &theUrl, QByteArray &theBody, const RVPicasaLogin &theLogin)
{
    if (refuseConfiguration(theUrl, theBody))
        return;
    theUrl = tokenUrl();
    theBody = encodedPair(QStringLiteral("code"), theLogin.authorizationCode()) + '&' +
        plainPair(QStringLiteral("client_id"), RVPicasaLogin::clientID()) + '&' +
        plainPair(QStringLiteral("client_secret"), RVPicasaLogin::clientSecret()) + '&' +
        plainPair(QStringLiteral("redirect_uri"), RVPicasaLogin::redirectURL()) + '&' +
        plainPair(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
}

void RVPicasaRequestBuilder::authorizationTokenRefresh(QUrl &theUrl, QByteArray &theBody, const RVPicasaLogin &theLogin)
{
    if (refuseConfiguration(theUrl, theBody))
        return;
    theUrl = tokenUrl();
    theBody = encodedPair(QStringLiteral("refresh_token"), theLogin.refreshToken()) + '&' +
        plainPair(QStringLiteral("client_id"), RVPicasaLogin::clientID()) + '&' +
        plainPair(QStringLiteral("client_secret"), RVPicasaLogin::clientSecret()) + '&' +
        plainPair(QStringLiteral("grant_type"), QStringLiteral("refresh_token"));
}
