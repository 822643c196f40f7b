#pragma once

#include "rvfoto_export.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

/*
 * The login state of the Facebook source: authorization code, access token and its
 * expiry. Held in memory only, so every run starts logged out.
 *
 * The client id, the client secret and the redirect address come from the edition's
 * settings at run time; a desktop client cannot keep a secret, so nothing may rely on it.
 */
class RVFOTO_EXPORT RVFacebookLogin : public QObject
{
    Q_OBJECT

public:
    RVFacebookLogin();

    static QString clientID();
    static QString clientSecret();
    static QUrl redirectURL();

    void setAuthorizationCode(const QString &theCode);
    QString authorizationCode() const;
    QString accessToken() const;

    /// Drops the token first once its expiry has passed.
    bool isValid();
    /// Drops token and expiry; the authorization code stays.
    void invalidate();
    void logout();
    /// Reads a token answer "access_token=…&expires=…"; without both the login is dropped.
    void setTokens(const QString &theAnswer);

private:
    bool myValid = false;
    QString myAccessToken;
    QDateTime myExpiry;
    QString myAuthorizationCode;
};
