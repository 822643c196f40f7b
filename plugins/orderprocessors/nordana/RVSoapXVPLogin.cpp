#include "plugins/orderprocessors/nordana/RVSoapXVPLogin.h"

#include "core/config/RVConfig.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QNetworkReply>
#include <QRegExp>

#include <memory>

namespace {
const char *const CONTENT_TYPE = "application/x-www-form-urlencoded";
const int TIMEOUT_SECONDS = 120;
const char *const DEFAULT_TOKEN_URL = "https://login.nordana.de/oauth2/tokens";
const char *const DEFAULT_CLIENT_ID = "27HQRNBX8836152KTMYAGDFZ5U9WJ7P4E3V6S2C8";

QString formValue(const QString &theValue)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(theValue));
}

QString editionSetting(const char *theKey, const char *theDefault)
{
    RVConfig config;
    config.startSettings();
    const QString value = config.value(QLatin1String(theKey), QLatin1String(theDefault));
    config.endSettings();
    return value;
}
} // namespace

const char *const RVSoapXVPLogin::TOKEN_URL_KEY = "Nordana/OAuth2Url";
const char *const RVSoapXVPLogin::CLIENT_ID_KEY = "Nordana/ClientId";

RVSoapXVPLogin *RVSoapXVPLogin::instance()
{
    static RVSoapXVPLogin *theInstance = new RVSoapXVPLogin();
    return theInstance;
}

QUrl RVSoapXVPLogin::tokenUrl() const
{
    return QUrl(editionSetting(TOKEN_URL_KEY, DEFAULT_TOKEN_URL));
}

QString RVSoapXVPLogin::clientId() const
{
    return editionSetting(CLIENT_ID_KEY, DEFAULT_CLIENT_ID);
}

RVNetworkingError RVSoapXVPLogin::performLogin(const QString &theUser, const QString &thePassword,
                                               QString &theTicket) const
{
    return performLoginOAuth2(theUser, thePassword, theTicket);
}

RVNetworkingError RVSoapXVPLogin::performLoginOAuth2(const QString &theUser, const QString &thePassword,
                                                     QString &theTicket) const
{
    RVNetworkingError result(RVNetworkingErrorCode(5002));
    const QUrl url = tokenUrl();
    // The password and the client id go only to the partner, over https.
    if (url.scheme() != QLatin1String("https"))
        return result;
    std::unique_ptr<QNetworkReply> reply(RVNetworkAccessManager::instance()->syncronPost(
        url, buildPostPayLoad(theUser, thePassword).toUtf8(), QLatin1String(CONTENT_TYPE), TIMEOUT_SECONDS));
    if (!reply)
        return result;
    const QByteArray answer = reply->readAll();
    result = RVNetworkingError(reply->error());
    if (result.errorOccurred()) {
        if (result.errorCode() == 3704 || result.errorCode() == 3799)
            result = RVNetworkingError(RVNetworkingErrorCode(2));
        return result;
    }
    theTicket = buildValidToken(QString::fromUtf8(answer));
    if (theTicket.isEmpty())
        result.raise(RVNetworkingErrorCode(1008));
    return result;
}

QString RVSoapXVPLogin::buildPostPayLoad(const QString &theUser, const QString &thePassword) const
{
    return QStringLiteral("grant_type=password&client_id=%1&username=%2&password=%3")
        .arg(formValue(clientId()), formValue(theUser), formValue(thePassword));
}

QString RVSoapXVPLogin::buildValidToken(const QString &theAnswer) const
{
    static const QRegExp theTokenRegExp(QStringLiteral("^\\{.*\"access_token\":\".*\".*\\}$"));
    // A copy: QRegExp keeps match state.
    QRegExp tokenRegExp(theTokenRegExp);
    if (!tokenRegExp.exactMatch(theAnswer))
        return QString();
    return theAnswer + QStringLiteral("OAUTH2");
}
