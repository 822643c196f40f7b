#include "foto/web/facebook/RVFacebookLogin.h"

#include "foto/web/facebook/RVFacebookSettings.h"

#include <QRegularExpression>

namespace {
const QString CLIENT_ID_KEY = QStringLiteral("clientID");
const QString CLIENT_SECRET_KEY = QStringLiteral("clientSecret");
const QString REDIRECT_URL_KEY = QStringLiteral("redirectURL");
const QString DEFAULT_REDIRECT_URL = QStringLiteral("https://127.0.0.1:8080/");
const QString TOKEN_PREFIX = QStringLiteral("access_token=");
const QString EXPIRES_PREFIX = QStringLiteral("expires=");
} // namespace

RVFacebookLogin::RVFacebookLogin() = default;

QString RVFacebookLogin::clientID()
{
    return RVFacebookSettings::value(CLIENT_ID_KEY, QString());
}

QString RVFacebookLogin::clientSecret()
{
    return RVFacebookSettings::value(CLIENT_SECRET_KEY, QString());
}

QUrl RVFacebookLogin::redirectURL()
{
    return QUrl(RVFacebookSettings::value(REDIRECT_URL_KEY, DEFAULT_REDIRECT_URL));
}

void RVFacebookLogin::setAuthorizationCode(const QString &theCode)
{
    myAuthorizationCode = theCode;
}

QString RVFacebookLogin::authorizationCode() const
{
    return myAuthorizationCode;
}

QString RVFacebookLogin::accessToken() const
{
    return myAccessToken;
}

bool RVFacebookLogin::isValid()
{
    if (myExpiry < QDateTime::currentDateTime())
        invalidate();
    return myValid;
}

void RVFacebookLogin::invalidate()
{
    myValid = false;
    myAccessToken.clear();
    myExpiry = QDateTime();
}

void RVFacebookLogin::logout()
{
    invalidate();
}

void RVFacebookLogin::setTokens(const QString &theAnswer)
{
    static const QRegularExpression tokenPattern(QStringLiteral("access_token=[^&]*"));
    static const QRegularExpression expiresPattern(QStringLiteral("expires=\\d*"));
    QString token;
    QString lifetime;
    const QRegularExpressionMatch tokenMatch = tokenPattern.match(theAnswer);
    if (tokenMatch.hasMatch())
        token = tokenMatch.captured().mid(TOKEN_PREFIX.size());
    const QRegularExpressionMatch expiresMatch = expiresPattern.match(theAnswer);
    if (expiresMatch.hasMatch())
        lifetime = expiresMatch.captured().mid(EXPIRES_PREFIX.size());
    if (token.isEmpty() || lifetime.isEmpty()) {
        invalidate();
        return;
    }
    myAccessToken = token;
    myExpiry = QDateTime::currentDateTime().addSecs(lifetime.toLongLong());
    myValid = true;
}
