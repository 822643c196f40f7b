#pragma once

#include "networking/errors/RVNetworkingError.h"

#include <QByteArray>
#include <QString>

/*
 * The two token requests of the partner's OAuth 2 endpoint: the password grant at login and
 * the refresh-token grant. Endpoint, client id and client secret are edition settings; the
 * client credentials travel in the form body. Bodies and answers are never logged.
 */
class RVCorvanaOAuth2Login
{
public:
    QString buildBasicAuthenticationPayload(const QString &theGrantType) const;
    QByteArray buildLoginPayLoad(const QString &theUser, const QString &thePassword) const;
    QByteArray buildRefreshAccessTokenPayload(const QString &theRefreshToken) const;

    RVNetworkingError sendRequest(const QByteArray &theBody, QByteArray *theAnswer) const;
    RVNetworkingError performLogin(const QString &theUser, const QString &thePassword, QByteArray *theAnswer) const;
    RVNetworkingError refreshAccessToken(const QString &theRefreshToken, QByteArray *theAnswer) const;

    static const char *const TOKEN_URL_KEY;
    static const char *const CLIENT_ID_KEY;
    static const char *const CLIENT_SECRET_KEY;
};
