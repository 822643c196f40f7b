/*
 * Turns the partner's token answers into the state that project requests read: access token,
 * refresh token and end point, with a timer that keeps the tokens fresh. A login closes the old
 * session, checks the keys and the address, lets parseJSON() take the tokens and start the timer,
 * and stores the end point last. The timer calls updateAccessToken(), which sends the refresh
 * token and runs parseJSON() again, so each renewal arms the next one. A login or renewal that
 * fails leaves the session closed.
 */
#include "plugins/orderprocessors/corvana/RVCorvanaSession.h"

#include "plugins/orderprocessors/corvana/RVCorvanaOAuth2Login.h"

#include <QJsonDocument>

#include <limits>

namespace {
const char *const ACCESS_TOKEN_KEY = "access_token";
const char *const EXPIRES_IN_KEY = "expires_in";
const char *const REFRESH_TOKEN_KEY = "refresh_token";
const char *const REST_END_POINT_KEY = "rest_end_point";
const RVNetworkingErrorCode WRONG_LOGIN = RVNetworkingErrorCode(2);

// A body that is not JSON and one whose top level is an array both come out as an empty object,
// which hasKeys() refuses.
QJsonObject answerObject(const QByteArray &theAnswer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(theAnswer, &error);
    return error.error == QJsonParseError::NoError ? document.object() : QJsonObject();
}

// Tests presence only. An empty token passes here and is caught later by isOpen().
bool hasKeys(const QJsonObject &theObject, std::initializer_list<const char *> theKeys)
{
    if (theObject.isEmpty())
        return false;
    for (const char *key : theKeys)
        if (!theObject.contains(QLatin1String(key)))
            return false;
    return true;
}
} // namespace

RVCorvanaSession::RVCorvanaSession()
{
    myRefreshTimer.setSingleShot(true);
    connect(&myRefreshTimer, &QTimer::timeout, this, &RVCorvanaSession::updateAccessToken);
}

RVNetworkingError RVCorvanaSession::open(const QString &theUser, const QString &thePassword)
{
    // A failed login must not leave the previous customer's tokens in use.
    close();
    QByteArray answer;
    const RVNetworkingError error = RVCorvanaOAuth2Login().performLogin(theUser, thePassword, &answer);
    if (error.errorOccurred())
        return error;
    const QJsonObject object = answerObject(answer);
    if (isValidLoginResponse(object)) {
        const QUrl endPoint(object.value(QLatin1String(REST_END_POINT_KEY)).toString(), QUrl::TolerantMode);
        // The access token goes to this address with every project request.
        if (endPoint.isValid() && endPoint.scheme() == QLatin1String("https") && !endPoint.host().isEmpty() &&
            parseJSON(object))
            myRestEndPoint = endPoint;
    }
    if (isOpen())
        return RVNetworkingError();
    close();
    return RVNetworkingError(WRONG_LOGIN);
}

void RVCorvanaSession::close()
{
    myRefreshTimer.stop();
    myAccessToken.clear();
    myRefreshToken.clear();
    myRestEndPoint.clear();
}

bool RVCorvanaSession::isOpen() const
{
    return !myAccessToken.isEmpty() && !myRefreshToken.isEmpty() && myRestEndPoint.isValid();
}

bool RVCorvanaSession::isValidLoginResponse(const QJsonObject &theObject) const
{
    return hasKeys(theObject, {ACCESS_TOKEN_KEY, EXPIRES_IN_KEY, REFRESH_TOKEN_KEY, REST_END_POINT_KEY});
}

bool RVCorvanaSession::isValidRefreshAccessTokenResponse(const QJsonObject &theObject) const
{
    return hasKeys(theObject, {ACCESS_TOKEN_KEY, EXPIRES_IN_KEY, REFRESH_TOKEN_KEY});
}

bool RVCorvanaSession::parseJSON(const QJsonObject &theObject)
{
    bool isNumber = false;
    // Read as a JSON string: "3600" is taken, while a bare number turns into an empty string and
    // is refused. A refusal returns before any member changes.
    const int lifetime = theObject.value(QLatin1String(EXPIRES_IN_KEY)).toString().toInt(&isNumber, 10);
    if (!isNumber || lifetime < MINIMUM_LIFETIME_SECONDS)
        return false;
    myAccessToken = theObject.value(QLatin1String(ACCESS_TOKEN_KEY)).toString();
    myRefreshToken = theObject.value(QLatin1String(REFRESH_TOKEN_KEY)).toString();
    // 3600 seconds give 3240000 ms. The product is formed as a double because lifetimes above
    // about 2386092 seconds exceed an int; those are capped.
    const double milliseconds = double(lifetime) * 0.9 * 1000.0;
    const int interval =
        milliseconds < double(std::numeric_limits<int>::max()) ? int(milliseconds) : std::numeric_limits<int>::max();
    myRefreshTimer.start(myRenewalDelay ? myRenewalDelay(interval) : interval);
    return true;
}

void RVCorvanaSession::updateAccessToken()
{
    QByteArray answer;
    const RVNetworkingError error = RVCorvanaOAuth2Login().refreshAccessToken(myRefreshToken, &answer);
    if (!error.errorOccurred()) {
        const QJsonObject object = answerObject(answer);
        // A renewal answer needs no end point: parseJSON() leaves the one from the login in place,
        // and isOpen() then catches empty tokens.
        if (isValidRefreshAccessTokenResponse(object) && parseJSON(object) && isOpen())
            return;
    }
    close();
}
