/*
 * Keeps the user's proxy settings in memory, loads and saves them, and builds from them the
 * QNetworkProxy for a query. Getters read from a copy made by values(), setters change one field
 * under myMutex, and the stores see a change when saveSettings() runs. mySessionMutex keeps
 * loading and saving apart and is taken before myMutex, an order that new code has to keep to
 * avoid a deadlock. The password goes to the credential store, the rest to the settings.
 */
#include "networking/proxy/RVConfigNetwork.h"

#include "core/platform/RVCredentialStore.h"
#include "core/platform/RVPlatformIndependent.h"
#include "core/text/RVEncoder.h"
#include "networking/log/RVNetworkLog.h"
#include "networking/log/RVNetworkingLog.h"

#include <QDebug>

namespace {

// These names are the stored format: after renaming one, loadSettings() would no longer find the
// existing entry. PASSWORD_KEY names the password both in the credential store and in the older
// settings entry.
const QString HOST_KEY = QStringLiteral("HttpProxy");
const QString PORT_KEY = QStringLiteral("HttpProxyPort");
const QString CHOICE_KEY = QStringLiteral("HttpProxyChoice");
const QString USE_AUTH_KEY = QStringLiteral("HttpProxyUseAuth");
const QString LOGIN_KEY = QStringLiteral("HttpProxyLogin");
const QString PASSWORD_KEY = QStringLiteral("HttpProxyPassword");
const QString TYPE_KEY = QStringLiteral("HttpProxyType");

// The switch has no default case, so compilers can warn when an enumerator is not covered. The
// return after it serves numbers that match no type, which can come from the settings, as
// loadSettings() casts the stored number unchecked.
QString typeText(QNetworkProxy::ProxyType theType)
{
    switch (theType) {
    case QNetworkProxy::DefaultProxy:
        return QStringLiteral("Default Proxy");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("Socks 5 Proxy");
    case QNetworkProxy::NoProxy:
        return QStringLiteral("No Proxy");
    case QNetworkProxy::HttpProxy:
        return QStringLiteral("HTTP Proxy");
    case QNetworkProxy::HttpCachingProxy:
        return QStringLiteral("HTTP Caching Proxy");
    case QNetworkProxy::FtpCachingProxy:
        return QStringLiteral("FTP Caching Proxy");
    }
    return QStringLiteral("Unknown Proxy Type");
}

} // namespace

RVConfigNetwork::RVConfigNetwork()
{
    loadSettings();
}

RVConfigNetwork *RVConfigNetwork::instance()
{
    // The constructor loads the settings, so other threads calling during the first use wait until
    // the values are there.
    static RVConfigNetwork *theInstance = new RVConfigNetwork;
    return theInstance;
}

// Hands out a copy, so callers work on a consistent state without holding the lock. It must not be
// called with myMutex held, since a std::mutex cannot be locked twice by one thread.
RVConfigNetwork::Values RVConfigNetwork::values() const
{
    std::lock_guard<std::mutex> lock(myMutex);
    return myValues;
}

void RVConfigNetwork::loadSettings()
{
    // Covers everything from startSettings() to endSettings(), so that a save cannot run in
    // between. myMutex stays free meanwhile, and getters do not wait for the stores.
    std::lock_guard<std::mutex> session(mySessionMutex);
    Values loaded;
    startSettings();
    loaded.ownHttpProxy = value(HOST_KEY);
    loaded.ownHttpProxyPort = value(PORT_KEY, QStringLiteral("8080"));
    loaded.httpProxyChoice = EnumHelper::decodeProxyChoice(value(CHOICE_KEY));
    loaded.httpProxyUseAuth = readBoolEntry(USE_AUTH_KEY, false);
    loaded.httpProxyLogin = value(LOGIN_KEY);
    // Read while the settings are open, though it is needed only if the credential store has no
    // password.
    const QString legacyPassword = value(PASSWORD_KEY);
    loaded.httpProxyType = QNetworkProxy::ProxyType(readNumEntry(TYPE_KEY, QNetworkProxy::HttpProxy));
    endSettings();
    // The credential store takes precedence. A password left under the older settings key is
    // decoded only when readSecret() reports something other than Found, which keeps it usable
    // until saveSettings() has moved it.
    if (RVCredentialStore::instance()->readSecret(PASSWORD_KEY, &loaded.httpProxyPassword) !=
            RVCredentialStore::ReadResult::Found &&
        !legacyPassword.isEmpty())
        loaded.httpProxyPassword = RVEncoder::decodeString(legacyPassword);
    // Replaces the values in one step, so readers see either the old state or the new one. Setter
    // changes that were not saved before a reload are lost.
    std::lock_guard<std::mutex> lock(myMutex);
    myValues = loaded;
}

// The result speaks for the password alone: false means that the credential store did not take it,
// while the other settings were written all the same.
bool RVConfigNetwork::saveSettings()
{
    std::lock_guard<std::mutex> session(mySessionMutex);
    // Works on a snapshot, so setters are not held up by the stores; a change made from here on
    // waits for the next save.
    const Values saved = values();
    startSettings();
    writeEntry(HOST_KEY, saved.ownHttpProxy);
    writeEntry(PORT_KEY, saved.ownHttpProxyPort);
    writeEntry(CHOICE_KEY, EnumHelper::encodeExclusiveProxyChoice(saved.httpProxyChoice));
    writeEntry(USE_AUTH_KEY, saved.httpProxyUseAuth);
    writeEntry(LOGIN_KEY, saved.httpProxyLogin);
    // The older store's key goes only once the credential store holds the password.
    const bool stored = RVCredentialStore::instance()->writeSecret(PASSWORD_KEY, saved.httpProxyPassword);
    if (stored)
        deleteEntry(PASSWORD_KEY);
    else
        qCWarning(rvNetworkingLog)
            << "RVConfigNetwork::saveSettings() -- the credential store did not take the proxy password; "
               "the stored one stays";
    // Stored as the enumerator's number, which loadSettings() casts back.
    writeEntry(TYPE_KEY, int(saved.httpProxyType));
    endSettings();
    return stored;
}

QString RVConfigNetwork::ownHttpProxy() const
{
    return values().ownHttpProxy;
}

// Like the other setters it locks for its own field, so a query between two setter calls already
// sees the first change.
void RVConfigNetwork::setOwnHttpProxy(const QString &theHost)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.ownHttpProxy = theHost;
}

QString RVConfigNetwork::ownHttpProxyPort() const
{
    return values().ownHttpProxyPort;
}

// The text is kept unchecked; networkProxy() turns it into a number.
void RVConfigNetwork::setOwnHttpProxyPort(const QString &thePort)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.ownHttpProxyPort = thePort;
}

RVProxyChoice RVConfigNetwork::httpProxyChoice() const
{
    return values().httpProxyChoice;
}

void RVConfigNetwork::setHttpProxyChoice(RVProxyChoice theChoice)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.httpProxyChoice = theChoice;
}

QString RVConfigNetwork::httpProxyLogin() const
{
    return values().httpProxyLogin;
}

void RVConfigNetwork::setHttpProxyLogin(const QString &theLogin)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.httpProxyLogin = theLogin;
}

QString RVConfigNetwork::httpProxyPassword() const
{
    return values().httpProxyPassword;
}

void RVConfigNetwork::setHttpProxyPassword(const QString &thePassword)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.httpProxyPassword = thePassword;
}

// While this is false, networkProxy() leaves out login and password, though both stay stored.
bool RVConfigNetwork::httpProxyUseAuth() const
{
    return values().httpProxyUseAuth;
}

void RVConfigNetwork::setHttpProxyUseAuth(bool theUseAuth)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.httpProxyUseAuth = theUseAuth;
}

QNetworkProxy::ProxyType RVConfigNetwork::httpProxyType() const
{
    return values().httpProxyType;
}

// Matters only under PROXY_CHOICE_MY; a system proxy brings its own type.
void RVConfigNetwork::setHttpProxyType(QNetworkProxy::ProxyType theType)
{
    std::lock_guard<std::mutex> lock(myMutex);
    myValues.httpProxyType = theType;
}

QNetworkProxy RVConfigNetwork::networkProxy(const QNetworkProxyQuery &theQuery) const
{
    const Values current = values();
    // NoProxy is the result for any other choice and for an empty system list. DefaultProxy would
    // instead make Qt fall back to the application-wide proxy.
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (current.httpProxyChoice == PROXY_CHOICE_SYS) {
        const QList<QNetworkProxy> system = RVPlatformIndependent::instance()->findSystemProxies(theQuery);
        // The result holds a single proxy, so further ones in the system's list are not used.
        if (!system.isEmpty())
            proxy = system.first();
    } else if (current.httpProxyChoice == PROXY_CHOICE_MY) {
        // toUShort() gives 0 for text that is no number or exceeds 65535: "3128" becomes 3128,
        // while "70000" and "abc" become 0.
        proxy =
            QNetworkProxy(current.httpProxyType, current.ownHttpProxy, quint16(current.ownHttpProxyPort.toUShort()));
        if (current.httpProxyUseAuth) {
            proxy.setUser(current.httpProxyLogin);
            proxy.setPassword(current.httpProxyPassword);
        }
    }
    // The address goes through RVNetworkLog::url() and the proxy through proxyAsString(), which
    // leaves its password out.
    qCDebug(rvNetworkingLog).noquote() << "RVConfigNetwork::networkProxy() -- Proxy for url"
                                       << '"' + RVNetworkLog::url(theQuery.url()) + '"'
                                       << "is:" << '"' + proxyAsString(proxy) + '"';
    return proxy;
}

// Describes a proxy for the log: user "me" on host "proxy", port 8080, type HttpProxy gives
// "me@proxy:8080 (HTTP Proxy)" followed by the capabilities in parentheses. Without a user, the
// part up to the @ is dropped.
QString RVConfigNetwork::proxyAsString(const QNetworkProxy &theProxy)
{
    if (theProxy.type() == QNetworkProxy::NoProxy)
        return QStringLiteral("No Proxy");
    static const QList<QPair<QNetworkProxy::Capability, QString>> capabilityTexts = {
        {QNetworkProxy::TunnelingCapability, QStringLiteral("Tunneling capability")},
        {QNetworkProxy::ListeningCapability, QStringLiteral("Listening capability")},
        {QNetworkProxy::UdpTunnelingCapability, QStringLiteral("UDP Tunneling capability")},
        {QNetworkProxy::CachingCapability, QStringLiteral("Caching capability")},
        {QNetworkProxy::HostNameLookupCapability, QStringLiteral("Hostname lookup capability")}};
    QStringList capabilities;
    for (const auto &capability : capabilityTexts) {
        // capabilities() is a set of flags, so several texts can apply to one proxy.
        if (theProxy.capabilities() & capability.first)
            capabilities.append(capability.second);
    }
    const QString user = theProxy.user().isEmpty() ? QString() : theProxy.user() + QLatin1Char('@');
    // The arg() call with four texts fills its places in one pass, so a "%1" inside a user name is
    // not replaced in turn.
    return QStringLiteral("%1%2 (%3) (%4)")
        .arg(user, QStringLiteral("%1:%2").arg(theProxy.hostName()).arg(theProxy.port()), typeText(theProxy.type()),
             capabilities.join(QStringLiteral(" ,")));
}
