#include "foto/web/picasa/RVPicasaLogin.h"

#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalServiceSettings.h"
#include "foto/web/picasa/RVPicasaRequestBuilder.h"
#include "networking/http/RVNetworkAccessManager.h"

#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QString GROUP = QStringLiteral("picasa");
const QString CLIENT_ID_KEY = QStringLiteral("clientID");
const QString CLIENT_SECRET_KEY = QStringLiteral("clientSecret");
const QString REDIRECT_URL = QStringLiteral("urn:ietf:wg:oauth:2.0:oob");
const QString USER_ID = QStringLiteral("default");
const QString ACCESS_TOKEN = QStringLiteral("access_token");
const QString REFRESH_TOKEN = QStringLiteral("refresh_token");
const QString TOKEN_TYPE = QStringLiteral("token_type");
const QString EXPIRES_IN = QStringLiteral("expires_in");
constexpr double REFRESH_SHARE = 0.8;
constexpr int TOKEN_TIMEOUT_SECONDS = 30;

bool isPlain(const QString &theValue)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._~-]+$"));
    return plain.match(theValue).hasMatch();
}
} // namespace

RVPicasaLogin::RVPicasaLogin()
    : QObject(nullptr)
    , myRefreshTimer(this)
{
    connect(&myRefreshTimer, &QTimer::timeout, this, &RVPicasaLogin::refreshAuthorization);
}

RVPicasaLogin::~RVPicasaLogin() = default;

QString RVPicasaLogin::setting(const QString &theKey, const QString &theDefault)
{
    return RVExternalServiceSettings::value(GROUP, theKey, theDefault);
}

QString RVPicasaLogin::clientID()
{
    return setting(CLIENT_ID_KEY, QString());
}

QString RVPicasaLogin::clientSecret()
{
    return setting(CLIENT_SECRET_KEY, QString());
}

bool RVPicasaLogin::hasUsableClientConfiguration()
{
    return isPlain(clientID()) && isPlain(clientSecret());
}

QString RVPicasaLogin::redirectURL()
{
    return REDIRECT_URL;
}

QString RVPicasaLogin::userID() const
{
    return USER_ID;
}

bool RVPicasaLogin::isValidJsonForAuthorizationResponse(const QJsonObject &theResponse) const
{
    return theResponse.contains(ACCESS_TOKEN) && theResponse.contains(REFRESH_TOKEN) &&
        theResponse.contains(TOKEN_TYPE) && theResponse.contains(EXPIRES_IN);
}

bool RVPicasaLogin::isValidJsonForRefreshResponse(const QJsonObject &theResponse) const
{
    return theResponse.contains(ACCESS_TOKEN) && theResponse.contains(TOKEN_TYPE) && theResponse.contains(EXPIRES_IN);
}

void RVPicasaLogin::setTokens(const QJsonObject &theResponse)
{
    const bool full = isValidJsonForAuthorizationResponse(theResponse);
    if (!full && !isValidJsonForRefreshResponse(theResponse)) {
        invalidate();
        return;
    }
    myAccessToken = theResponse.value(ACCESS_TOKEN).toString();
    const double lifetime = theResponse.value(EXPIRES_IN).toDouble();
    const double seconds = std::trunc(std::clamp(lifetime, -1e12, 1e12));
    myExpiryTime = QDateTime::currentDateTime().addSecs(qint64(seconds));
    myTokenType = theResponse.value(TOKEN_TYPE).toString();
    if (full)
        myRefreshToken = theResponse.value(REFRESH_TOKEN).toString();
    myValid = true;
    // In double, then clamped: no zero interval for a lifetime of 0 or less, no overflow.
    const double interval = std::clamp(lifetime * 1000.0 * REFRESH_SHARE, double(ourMinimumRefreshMs),
                                       double(std::numeric_limits<int>::max()));
    myRefreshTimer.start(int(interval));
}

QJsonObject RVPicasaLogin::sendTokenRequest(const QUrl &theUrl, const QByteArray &theBody,
                                            const QMap<QString, QString> &theHeaders)
{
    // A refused client configuration leaves no address: nothing is sent.
    if (!theUrl.isValid() || theUrl.isEmpty())
        return QJsonObject();
    QNetworkReply *reply = RVNetworkAccessManager::instance()->syncronPost(
        theUrl, theBody, RVPicasaRequestBuilder::formContentType(), TOKEN_TIMEOUT_SECONDS, nullptr, nullptr, theHeaders,
        RVNetworkAccessManager::ourMaximumJsonBytes);
    const QByteArray answer = reply && reply->isOpen() ? reply->readAll() : QByteArray();
    delete reply;
    return QJsonDocument::fromJson(answer).object();
}

void RVPicasaLogin::invalidate()
{
    myValid = false;
    myAccessToken = QString();
    myRefreshToken = QString();
    myTokenType = QString();
    myExpiryTime = QDateTime();
    myRefreshTimer.stop();
}

void RVPicasaLogin::logout()
{
    invalidate();
}

void RVPicasaLogin::refreshAuthorization()
{
    // The renewal waits in a local event loop, where the timer could fire again.
    if (myRefreshing)
        return;
    myRefreshing = true;
    QUrl url;
    QByteArray body;
    RVPicasaRequestBuilder::authorizationTokenRefresh(url, body, *this);
    setTokens(sendTokenRequest(url, body, RVNetworkAccessManager::HeaderMap()));
    if (!myValid)
        qCInfo(rvFotoLog) << "RVPicasaLogin::refreshAuthorization() -- the renewal was refused; signed out";
    myRefreshing = false;
}
