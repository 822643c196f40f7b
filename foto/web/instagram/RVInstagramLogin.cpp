#include "foto/web/instagram/RVInstagramLogin.h"

#include "foto/sources/RVExternalServiceSettings.h"

#include <QRandomGenerator>

namespace {
const QString GROUP = QStringLiteral("instagram");
const QString CLIENT_ID_KEY = QStringLiteral("clientID");
const QString REDIRECT_URL_KEY = QStringLiteral("redirectURL");
const QString DEFAULT_REDIRECT_URL = QStringLiteral("https://127.0.0.1:8080/");
constexpr int STATE_WORDS = 4;
} // namespace

RVInstagramLogin::RVInstagramLogin()
    : QObject(nullptr)
{
}

RVInstagramLogin::~RVInstagramLogin() = default;

QString RVInstagramLogin::setting(const QString &theKey, const QString &theDefault)
{
    return RVExternalServiceSettings::value(GROUP, theKey, theDefault);
}

QString RVInstagramLogin::clientID()
{
    return setting(CLIENT_ID_KEY, QString());
}

QUrl RVInstagramLogin::redirectURL()
{
    return QUrl(setting(REDIRECT_URL_KEY, DEFAULT_REDIRECT_URL));
}

void RVInstagramLogin::setAccessToken(const QString &theToken)
{
    myAccessToken = theToken;
    myValid = true;
}

void RVInstagramLogin::invalidate()
{
    myValid = false;
    myAccessToken.clear();
}

void RVInstagramLogin::logout()
{
    invalidate();
}

QString RVInstagramLogin::newState()
{
    myState.clear();
    for (int i = 0; i < STATE_WORDS; ++i)
        myState += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    return myState;
}
