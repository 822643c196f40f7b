#pragma once

#include "networking/errors/RVNetworkingError.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

/*
 * The partner's OAuth 2 login: access and refresh token and the REST end point of the
 * project service, renewed by a single-shot timer after nine tenths of their lifetime. A
 * failed renewal closes the session. Neither user name nor password is kept. GUI thread.
 */
class RVCorvanaSession : public QObject
{
    Q_OBJECT

public:
    /// Answers whose lifetime is shorter are refused: they would renew again and again.
    static constexpr int MINIMUM_LIFETIME_SECONDS = 60;

    RVCorvanaSession();

    /// Closes an earlier session first, so a failed open leaves none.
    RVNetworkingError open(const QString &theUser, const QString &thePassword);
    void close();
    bool isOpen() const;

    QString accessToken() const { return myAccessToken; }
    QUrl restEndPointUrl() const { return myRestEndPoint; }

    bool isValidLoginResponse(const QJsonObject &theObject) const;
    bool isValidRefreshAccessTokenResponse(const QJsonObject &theObject) const;

    /// Tests see the renewal interval in milliseconds and return the one to wait.
    void setRenewalDelay(const std::function<int(int)> &theDelay) { myRenewalDelay = theDelay; }

public Q_SLOTS:
    void updateAccessToken();

private:
    /// Takes the tokens and starts the timer; false for a lifetime below the minimum.
    bool parseJSON(const QJsonObject &theObject);

    QString myAccessToken;
    QString myRefreshToken;
    QUrl myRestEndPoint;
    QTimer myRefreshTimer;
    std::function<int(int)> myRenewalDelay;
};
