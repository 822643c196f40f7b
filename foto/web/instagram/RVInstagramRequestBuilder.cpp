#include "foto/web/instagram/RVInstagramRequestBuilder.h"

#include "core/files/RVUrlHelper.h"
#include "foto/web/instagram/RVInstagramLogin.h"

namespace {
const QString API_ROOT_KEY = QStringLiteral("apiRoot");
const QString WEB_ROOT_KEY = QStringLiteral("webRoot");
const QString WWW_ROOT_KEY = QStringLiteral("wwwRoot");
const QString DEFAULT_API_ROOT = QStringLiteral("https://api.instagram.com");
const QString DEFAULT_WEB_ROOT = QStringLiteral("https://instagram.com");
const QString DEFAULT_WWW_ROOT = QStringLiteral("https://www.instagram.com");

QString root(const QString &theKey, const QString &theDefault)
{
    QString text = RVInstagramLogin::setting(theKey, theDefault);
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

QUrl address(const QString &theRoot, const QString &theRest)
{
    return QUrl(theRoot + theRest, QUrl::TolerantMode);
}
} // namespace

QUrl RVInstagramRequestBuilder::apiRoot()
{
    return QUrl(root(API_ROOT_KEY, DEFAULT_API_ROOT));
}

QUrl RVInstagramRequestBuilder::webRoot()
{
    return QUrl(root(WEB_ROOT_KEY, DEFAULT_WEB_ROOT));
}

QUrl RVInstagramRequestBuilder::userData(const RVInstagramLogin &theLogin)
{
    return address(root(API_ROOT_KEY, DEFAULT_API_ROOT),
                   QStringLiteral("/v1/users/self/?access_token=") + theLogin.accessToken());
}

QUrl RVInstagramRequestBuilder::followed(const RVInstagramLogin &theLogin)
{
    return address(root(API_ROOT_KEY, DEFAULT_API_ROOT),
                   QStringLiteral("/v1/users/self/follows?access_token=") + theLogin.accessToken());
}

QUrl RVInstagramRequestBuilder::fotoListForAlbum(const RVInstagramLogin &theLogin, const QString &theUserId)
{
    // One pass, so a "%" in a value is never taken for a further placeholder.
    return address(root(API_ROOT_KEY, DEFAULT_API_ROOT),
                   QStringLiteral("/v1/users/%1/media/recent?&access_token=%2")
                       .arg(QString::fromLatin1(QUrl::toPercentEncoding(theUserId)), theLogin.accessToken()));
}

QUrl RVInstagramRequestBuilder::buildAuthenticationUrl(const RVInstagramLogin &theLogin)
{
    QUrl url = address(root(WEB_ROOT_KEY, DEFAULT_WEB_ROOT), QStringLiteral("/oauth/authorize/"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("client_id"), RVInstagramLogin::clientID());
    RVUrlHelper::addQueryItem(url, QStringLiteral("response_type"), QStringLiteral("token"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("redirect_uri"), RVInstagramLogin::redirectURL().toString());
    RVUrlHelper::addQueryItem(url, QStringLiteral("v"), QStringLiteral("2"));
    RVUrlHelper::addQueryItem(url, QStringLiteral("state"), theLogin.state());
    return url;
}

QUrl RVInstagramRequestBuilder::revokeLoginRequest(const RVInstagramLogin &theLogin)
{
    return address(root(WEB_ROOT_KEY, DEFAULT_WEB_ROOT),
                   QStringLiteral("/oauth/authorize/?access_token=") + theLogin.accessToken());
}

QString RVInstagramRequestBuilder::loginPageAddress()
{
    return root(WEB_ROOT_KEY, DEFAULT_WEB_ROOT) + QStringLiteral("/accounts/login");
}

QString RVInstagramRequestBuilder::loginFormAddress()
{
    return root(WWW_ROOT_KEY, DEFAULT_WWW_ROOT) + QStringLiteral("/login.php");
}
