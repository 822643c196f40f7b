#include "plugins/orderprocessors/nordana/RVSoapXVPLogin.h"

#include "networkingvotx/processors/RVOrderProcessor.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
const RVNetworkingErrorCode NO_REPLY = RVNetworkingErrorCode(5002);
const RVNetworkingErrorCode NO_ACCESS_TOKEN = RVNetworkingErrorCode(1008);
const char *const DEFAULT_TOKEN_URL = "https://login.nordana.de/oauth2/tokens";
const char *const DEFAULT_CLIENT_ID = "27HQRNBX8836152KTMYAGDFZ5U9WJ7P4E3V6S2C8";

QString formValue(const QString &theValue)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(theValue));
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
    return QUrl(RVOrderProcessor::editionSetting(QLatin1String(TOKEN_URL_KEY), QLatin1String(DEFAULT_TOKEN_URL)));
}

QString RVSoapXVPLogin::clientId() const
{
    return RVOrderProcessor::editionSetting(QLatin1String(CLIENT_ID_KEY), QLatin1String(DEFAULT_CLIENT_ID));
}

RVNetworkingError RVSoapXVPLogin::performLogin(const QString &theUser, const QString &thePassword,
                                               QString &theTicket) const
{
    return performLoginOAuth2(theUser, thePassword, theTicket);
}

RVNetworkingError RVSoapXVPLogin::performLoginOAuth2(const QString &theUser, const QString &thePassword,
                                                     QString &theTicket) const
{
    QByteArray answer;
    RVNetworkingError result = RVOrderProcessor::postPartnerTokenForm(
        tokenUrl(), buildPostPayLoad(theUser, thePassword).toUtf8(), NO_REPLY, &answer);
    if (result.errorOccurred())
        return result;
    theTicket = buildValidToken(QString::fromUtf8(answer));
    if (theTicket.isEmpty())
        result.raise(NO_ACCESS_TOKEN);
    return result;
}

QString RVSoapXVPLogin::buildPostPayLoad(const QString &theUser, const QString &thePassword) const
{
    return QStringLiteral("grant_type=password&client_id=%1&username=%2&password=%3")
        .arg(formValue(clientId()), formValue(theUser), formValue(thePassword));
}

QString RVSoapXVPLogin::buildValidToken(const QString &theAnswer) const
{
    // Read as JSON, however the endpoint lays it out; the order server gets the whole
    // answer, as the partner sent it.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(theAnswer.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        document.object().value(QStringLiteral("access_token")).toString().isEmpty())
        return QString();
    return theAnswer + QStringLiteral("OAUTH2");
}
