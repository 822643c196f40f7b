/*
 * Completes and signs Flickr request addresses with the login held in the five fields of one
 * object. addAuthorisation reads the method out of the address, lets needFrob and needAuthToken
 * decide what to append, and signs at the end, because the digest covers the items present at that
 * moment. canExecute applies the same two rules beforehand, so a caller can see whether the token
 * or frob at hand is enough. save and load carry the login from one run to the next, and both must
 * name the stored token through tokenEntry.
 */
#include "foto/web/flickr/RVFlickrAuthentification.h"

#include "core/files/RVUrlHelper.h"
#include "core/platform/RVCredentialStore.h"
#include "foto/config/RVConfigFoto.h"
#include "foto/log/RVFotoLog.h"
#include "foto/sources/RVExternalServiceSettings.h"

#include <QCryptographicHash>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace {
// Also the first half of the token's name in the credential store, so another value here would
// leave both the stored names and the stored token unfound.
const QString LOGIN_GROUP = QStringLiteral("flickrService2");
const QString FULLNAME_KEY = QStringLiteral("fullname");
const QString USERNAME_KEY = QStringLiteral("username");
const QString TOKEN_KEY = QStringLiteral("token");
const QString NSID_KEY = QStringLiteral("nsid");

// Both names hold "credential", so the settings dump of the log leaves them out.
const QString APPLICATION_GROUP = QStringLiteral("flickrApplication");
const QString API_KEY_KEY = QStringLiteral("credentialKey");
const QString SHARED_SECRET_KEY = QStringLiteral("credentialSecret");
// These two values are the defaults for missing settings and also the marks by which
// hasApplicationCredentials recognises an unconfigured application.
const QString PLACEHOLDER_API_KEY = QStringLiteral("b0cf0b07ee6ff463470536121d9bbed5");
const QString PLACEHOLDER_SHARED_SECRET = QStringLiteral("3f283bb3ce93525c");

QString applicationValue(const QString &theKey, const QString &theDefault)
{
    return RVExternalServiceSettings::value(APPLICATION_GROUP, theKey, theDefault);
}

QString tokenEntry()
{
    return LOGIN_GROUP + QLatin1Char('/') + TOKEN_KEY;
}

// Only these five methods are known to the need table; others are taken as token calls.
bool isListedMethod(qint32 theValue)
{
    return theValue == FLICKR_AUTH_GET_FROB || theValue == FLICKR_WEB_URL || theValue == FLICKR_AUTH_GET_TOKEN ||
        theValue == FLICKR_AUTH_CHECK_TOKEN || theValue == FLICKR_PHOTOSETS_GET_LIST;
}
} // namespace

QString RVFlickrAuthentification::flickrKey()
{
    return applicationValue(API_KEY_KEY, PLACEHOLDER_API_KEY);
}

QString RVFlickrAuthentification::flickrPrivateKey()
{
    return applicationValue(SHARED_SECRET_KEY, PLACEHOLDER_SHARED_SECRET);
}

// Both parts must be usable: a real key beside the placeholder secret still gives false.
bool RVFlickrAuthentification::hasApplicationCredentials()
{
    const QString key = flickrKey();
    const QString secret = flickrPrivateKey();
    return !key.isEmpty() && !secret.isEmpty() && key != PLACEHOLDER_API_KEY && secret != PLACEHOLDER_SHARED_SECRET;
}

// The full name may be missing and the frob plays no part. Only the presence of the three values
// is tested, not whether Flickr still accepts the token.
bool RVFlickrAuthentification::isValid() const
{
    return !myUsername.isEmpty() && !myAuthToken.isEmpty() && !myNsid.isEmpty();
}

// The whole value is compared, not single bits, so a combination of several methods is not a
// listed one. Such a value is logged and gets false here.
bool RVFlickrAuthentification::needFrob(const RVFlickrMethod &theMethod) const
{
    const qint32 value = theMethod.value();
    if (!isListedMethod(value))
        qCWarning(rvFotoLog).noquote() << "RVFlickrAuthentification::needFrob" << '"' + theMethod.encode() + '"';
    return value == FLICKR_WEB_URL || value == FLICKR_AUTH_GET_TOKEN;
}

// Works by exclusion, so an unlisted method gets true and is sent with the token. Callers that ask
// both questions log it twice.
bool RVFlickrAuthentification::needAuthToken(const RVFlickrMethod &theMethod) const
{
    const qint32 value = theMethod.value();
    if (!isListedMethod(value))
        qCWarning(rvFotoLog).noquote() << "RVFlickrAuthentification::needAuthToken" << '"' + theMethod.encode() + '"';
    return value != FLICKR_AUTH_GET_FROB && value != FLICKR_WEB_URL && value != FLICKR_AUTH_GET_TOKEN;
}

// With an empty login FLICKR_AUTH_GET_FROB passes, FLICKR_AUTH_GET_TOKEN fails until a frob is
// set, and FLICKR_PHOTOSETS_GET_LIST fails until a token is set.
bool RVFlickrAuthentification::canExecute(const RVFlickrMethod &theMethod) const
{
    if (needFrob(theMethod) && myFrob.isEmpty())
        return false;
    if (needAuthToken(theMethod))
        return !myAuthToken.isEmpty();
    return true;
}

QString RVFlickrAuthentification::encrypt(const QString &theText)
{
    return QString::fromLatin1(QCryptographicHash::hash(theText.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString RVFlickrAuthentification::allQueryItems(const QUrl &theUrl)
{
    // The decoded values are signed, not their percent-encoded form in the address. Items method=x
    // and api_key=k give "api_keykmethodx".
    QList<QPair<QString, QString>> items = QUrlQuery(theUrl).queryItems(QUrl::FullyDecoded);
    // QString's operator< compares UTF-16 code units: upper case before lower case.
    std::sort(items.begin(), items.end());
    QString text;
    for (const auto &item : qAsConst(items))
        text += item.first + item.second;
    return text;
}

QString RVFlickrAuthentification::signature(const QUrl &theUrl)
{
    // The secret stands in front of the sorted items: secret S with b=2 and a=1 hashes "Sa1b2".
    return encrypt(flickrPrivateKey() + allQueryItems(theUrl));
}

void RVFlickrAuthentification::addAuthorisation(QUrl *theUrl) const
{
    RVUrlHelper::addQueryItem(*theUrl, QStringLiteral("api_key"), flickrKey());
    // The method item, or the path of the authorization page, must already be in the address;
    // otherwise the value is 0 and the token is appended.
    const RVFlickrMethod method(*theUrl);
    if (needAuthToken(method))
        RVUrlHelper::addQueryItem(*theUrl, QStringLiteral("auth_token"), myAuthToken);
    if (needFrob(method))
        RVUrlHelper::addQueryItem(*theUrl, QStringLiteral("frob"), myFrob);
    // The signature is computed before the call appends its result, so api_sig does not sign
    // itself. An address that already held an api_sig would have it signed as well.
    RVUrlHelper::addQueryItem(*theUrl, QStringLiteral("api_sig"), signature(*theUrl));
}

void RVFlickrAuthentification::save() const
{
    // Asked before the settings are opened, because the answer decides whether the old token entry
    // is deleted in the same pass.
    const bool stored = RVCredentialStore::instance()->writeSecret(tokenEntry(), myAuthToken);
    RVConfigFoto *config = RVConfigFoto::instance();
    config->startSettings();
    config->beginGroup(LOGIN_GROUP);
    config->writeEntry(FULLNAME_KEY, myFullname);
    config->writeEntry(USERNAME_KEY, myUsername);
    config->writeEntry(NSID_KEY, myNsid);
    if (stored)
        config->deleteEntry(TOKEN_KEY);
    config->endSettings();
    if (!stored)
        qCWarning(rvFotoLog) << "RVFlickrAuthentification::save() -- the credential store did not take the Flickr "
                                "login; it is kept for this run only";
}

void RVFlickrAuthentification::load()
{
    RVConfigFoto *config = RVConfigFoto::instance();
    config->startSettings();
    config->beginGroup(LOGIN_GROUP);
    myFullname = config->value(FULLNAME_KEY);
    myUsername = config->value(USERNAME_KEY);
    myNsid = config->value(NSID_KEY);
    const QString legacyToken = config->value(TOKEN_KEY);
    config->endSettings();
    QString token;
    // Anything but Found, a failed read included, falls back to the token from the settings. If
    // that is empty too, isValid gives false. The frob in memory is not touched by loading.
    if (RVCredentialStore::instance()->readSecret(tokenEntry(), &token) != RVCredentialStore::ReadResult::Found)
        token = legacyToken;
    myAuthToken = token;
}

// Changes memory only; what is stored stays until save runs.
void RVFlickrAuthentification::clear()
{
    *this = RVFlickrAuthentification();
}
