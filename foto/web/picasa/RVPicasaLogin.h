#pragma once

#include "rvfoto_export.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

/*
 * The Google sign-in state of the web-album source: tokens, their type and expiry, the
 * authorization code, and the timer that renews the tokens after four fifths of their
 * lifetime. All of it in memory only: every run signs in again.
 *
 * The client id and secret are settings of the edition (group "picasa"); values that
 * would need encoding in a form body are refused.
 */
class RVFOTO_EXPORT RVPicasaLogin : public QObject
{
    Q_OBJECT

public:
    /// The refresh interval's bounds: renewals never follow one another without pause.
    static constexpr int ourMinimumRefreshMs = 60 * 1000;

    RVPicasaLogin();
    ~RVPicasaLogin() override;

    static QString setting(const QString &theKey, const QString &theDefault);
    static QString clientID();
    static QString clientSecret();
    /// Whether id and secret are set and hold only letters, digits, "-", "_", "." and "~".
    static bool hasUsableClientConfiguration();
    static QString redirectURL();
    QString userID() const;

    bool isValid() const { return myValid; }
    void setAuthorizationCode(const QString &theCode) { myAuthorizationCode = theCode; }
    QString authorizationCode() const { return myAuthorizationCode; }
    QString accessToken() const { return myAccessToken; }
    QString refreshToken() const { return myRefreshToken; }
    QString tokenType() const { return myTokenType; }
    QDateTime expiryTime() const { return myExpiryTime; }

    /// Takes a full (four keys) or renewal (three keys) token response; else invalidates.
    void setTokens(const QJsonObject &theResponse);
    void invalidate();
    void logout();
    bool isValidJsonForAuthorizationResponse(const QJsonObject &theResponse) const;
    bool isValidJsonForRefreshResponse(const QJsonObject &theResponse) const;

    /// Posts a token form and answers its JSON object, empty on any failure. The answer and
    /// the body hold secrets: neither goes to the log.
    static QJsonObject sendTokenRequest(const QUrl &theUrl, const QByteArray &theBody,
                                        const QMap<QString, QString> &theHeaders);

    bool isRefreshScheduled() const { return myRefreshTimer.isActive(); }
    int refreshIntervalMs() const { return myRefreshTimer.interval(); }

public Q_SLOTS:
    /// Renews the tokens; a refused renewal signs out silently.
    void refreshAuthorization();

private:
    bool myValid = false;
    QString myAccessToken;
    QString myRefreshToken;
    QDateTime myExpiryTime;
    QString myTokenType;
    QString myAuthorizationCode;
    QTimer myRefreshTimer;
    bool myRefreshing = false;
};
