#pragma once

#include "rvfoto_export.h"

#include <QObject>
#include <QString>
#include <QUrl>

/*
 * The Instagram access token of this run, in memory only: every program start begins
 * logged out. Each sign-in gets a fresh random state that the redirect must bring back,
 * so a redirect planted from elsewhere logs no one into a foreign account.
 *
 * The client id and redirect address are settings of the edition (group "instagram").
 */
class RVFOTO_EXPORT RVInstagramLogin : public QObject
{
    Q_OBJECT

public:
    RVInstagramLogin();
    ~RVInstagramLogin() override;

    static QString setting(const QString &theKey, const QString &theDefault);
    static QString clientID();
    static QUrl redirectURL();

    bool isValid() const { return myValid; }
    QString accessToken() const { return myAccessToken; }
    void setAccessToken(const QString &theToken);
    void invalidate();
    void logout();

    /// Draws the state of the next sign-in: 128 random bits in hexadecimal.
    QString newState();
    QString state() const { return myState; }

private:
    bool myValid = false;
    QString myAccessToken;
    QString myState;
};
