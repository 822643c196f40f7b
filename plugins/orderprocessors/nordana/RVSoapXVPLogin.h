#pragma once

#include "networking/errors/RVNetworkingError.h"

#include <QString>
#include <QUrl>

/*
 * The partner's OAuth 2 password grant: its answer, with "OAUTH2" appended, is the ticket
 * that opens the order-transfer session. The token endpoint and the client id are edition
 * settings. Neither body nor answer nor ticket is ever logged.
 */
class RVSoapXVPLogin
{
public:
    static RVSoapXVPLogin *instance();

    RVNetworkingError performLogin(const QString &theUser, const QString &thePassword, QString &theTicket) const;
    RVNetworkingError performLoginOAuth2(const QString &theUser, const QString &thePassword, QString &theTicket) const;
    /// The form body; every value percent-encoded.
    QString buildPostPayLoad(const QString &theUser, const QString &thePassword) const;
    /// The whole answer plus "OAUTH2" when it is an object carrying an access token, else empty.
    QString buildValidToken(const QString &theAnswer) const;

    /// Settings keys of the edition: the token endpoint and the client id.
    static const char *const TOKEN_URL_KEY;
    static const char *const CLIENT_ID_KEY;

private:
    RVSoapXVPLogin() = default;

    QUrl tokenUrl() const;
    QString clientId() const;
};
