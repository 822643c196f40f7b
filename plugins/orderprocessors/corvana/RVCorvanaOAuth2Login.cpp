#include "plugins/orderprocessors/corvana/RVCorvanaOAuth2Login.h"

#include "networkingvotx/processors/RVOrderProcessor.h"

#include <QUrl>

namespace {
const RVNetworkingErrorCode NO_REPLY = RVNetworkingErrorCode(5007);
const char *const DEFAULT_TOKEN_URL = "https://api.corvana.de/services/access_token/v2";
const char *const DEFAULT_CLIENT_ID = "9f04be71d2c85a6e3b7f0d49c1e8a265";
const char *const DEFAULT_CLIENT_SECRET = "c7f29e04a6b1d35e8c0f7a92b4e61d03";

QString formValue(const QString &theValue)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(theValue));
}

QString setting(const char *theKey, const char *theDefault)
{
    return RVOrderProcessor::editionSetting(QLatin1String(theKey), QLatin1String(theDefault));
}
} // namespace

const char *const RVCorvanaOAuth2Login::TOKEN_URL_KEY = "Corvana/OAuth2Url";
const char *const RVCorvanaOAuth2Login::CLIENT_ID_KEY = "Corvana/ClientId";
const char *const RVCorvanaOAuth2Login::CLIENT_SECRET_KEY = "Corvana/ClientSecret";

QString RVCorvanaOAuth2Login::buildBasicAuthenticationPayload(const QString &theGrantType) const
{
    return QStringLiteral("grant_type=%1&client_id=%2&client_secret=%3")
        .arg(formValue(theGrantType), formValue(setting(CLIENT_ID_KEY, DEFAULT_CLIENT_ID)),
             formValue(setting(CLIENT_SECRET_KEY, DEFAULT_CLIENT_SECRET)));
}

QByteArray RVCorvanaOAuth2Login::buildLoginPayLoad(const QString &theUser, const QString &thePassword) const
{
    return (buildBasicAuthenticationPayload(QStringLiteral("password")) +
            QStringLiteral("&username=%1&password=%2").arg(formValue(theUser), formValue(thePassword)))
        .toUtf8();
}

QByteArray RVCorvanaOAuth2Login::buildRefreshAccessTokenPayload(const QString &theRefreshToken) const
{
    return (buildBasicAuthenticationPayload(QStringLiteral("refresh_token")) +
            QStringLiteral("&refresh_token=%1").arg(formValue(theRefreshToken)))
        .toUtf8();
}

RVNetworkingError RVCorvanaOAuth2Login::sendRequest(const QByteArray &theBody, QByteArray *theAnswer) const
{
    return RVOrderProcessor::postPartnerTokenForm(QUrl(setting(TOKEN_URL_KEY, DEFAULT_TOKEN_URL)), theBody, NO_REPLY,
                                                  theAnswer);
}

RVNetworkingError RVCorvanaOAuth2Login::performLogin(const QString &theUser, const QString &thePassword,
                                                     QByteArray *theAnswer) const
{
    return sendRequest(buildLoginPayLoad(theUser, thePassword), theAnswer);
}

RVNetworkingError RVCorvanaOAuth2Login::refreshAccessToken(const QString &theRefreshToken, QByteArray *theAnswer) const
{
    return sendRequest(buildRefreshAccessTokenPayload(theRefreshToken), theAnswer);
}
