/*
 * Keeps two address lists in the settings, the load-balancing servers and the network-check
 * addresses, under keys that depend on the key account and the program version. The server list is
 * only passed through: it is read and written here but held by RVNetworkLoadBalancer. The check
 * addresses are also held in memory, loaded by the constructor and replaced whenever a load
 * balancer answers. When no check addresses are stored or announced, the built-in ones step in, so
 * they have to be set before the lists are read.
 */
#include "networkingvotx/client/RVConfigVOTX.h"

#include "core/config/RVKeyAccount.h"
#include "core/config/RVVersionConfig.h"
#include "networkingvotx/client/RVNetworkLoadBalancer.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"

#include <QSettings>

namespace {
const char *const LOAD_BALANCING_SERVER_KEY = "%1/%2/LoadBalancingServer";
const char *const NETWORK_CHECK_URLS_KEY = "%1/%2/NetworkCheckUrls";
const char *const URL_KEY = "Url";
const char *const DTD_KEY = "Dtd";
// Placeholders of the right form until the edition sets its hosts; ".invalid" never
// resolves, so an unconfigured build contacts nobody.
const char *const LOAD_BALANCING_HOST_1 = "lb1.votx.invalid";
const char *const LOAD_BALANCING_HOST_2 = "lb2.votx.invalid";
const char *const NETWORK_TEST_SERVER_1 = "http://check1.votx.invalid/";
const char *const NETWORK_TEST_SERVER_2 = "http://check2.votx.invalid/";
// A server's list is bounded: the settings and the network report stay small.
const int MAXIMUM_ANNOUNCED_URLS = 32;

// Accepts only absolute web addresses: a relative text such as "check.html" has no scheme and
// fails, and so does an ftp address. QUrl keeps the scheme in lower case, so "HTTP" passes as
// well.
bool isCheckableUrl(const QUrl &theUrl)
{
    return theUrl.isValid() &&
        (theUrl.scheme() == QLatin1String("http") || theUrl.scheme() == QLatin1String("https")) &&
        !theUrl.host().isEmpty();
}
} // namespace

RVConfigVOTX *RVConfigVOTX::instance()
{
    static RVConfigVOTX *theInstance = new RVConfigVOTX;
    return theInstance;
}

RVConfigVOTX::RVConfigVOTX()
    : myBuiltInHosts({QString::fromLatin1(LOAD_BALANCING_HOST_1), QString::fromLatin1(LOAD_BALANCING_HOST_2)})
    , myBuiltInCheckUrls(
          {QUrl(QString::fromLatin1(NETWORK_TEST_SERVER_1)), QUrl(QString::fromLatin1(NETWORK_TEST_SERVER_2))})
{
    // The built-in addresses must be in place by now, because an empty store makes this call fall
    // back on them.
    readNetworkCheckUrls();
}

// Changes only the built-ins. Check addresses already loaded stay in use until
// readNetworkCheckUrls() or setNetworkCheckUrls() runs again.
void RVConfigVOTX::setBuiltIns(const QStringList &theLoadBalancingHosts, const QList<QUrl> &theNetworkCheckUrls)
{
    myBuiltInHosts = theLoadBalancingHosts;
    myBuiltInCheckUrls = theNetworkCheckUrls;
}

// Fills %1 with the key account and %2 with the version, so account 42 and version 5.1 give
// "42/5.1/LoadBalancingServer". The key is made anew on each call: after a change of account,
// reads and writes go to another array.
QString RVConfigVOTX::arrayKey(const char *theKey) const
{
    return QString::fromLatin1(theKey)
        .arg(RVKeyAccount::instance()->keyAccountNumber())
        .arg(RVVersionConfig::instance()->versionFormated());
}

QString RVConfigVOTX::loadBalancingServerKey() const
{
    return arrayKey(LOAD_BALANCING_SERVER_KEY);
}

QString RVConfigVOTX::networkCheckUrlsKey() const
{
    return arrayKey(NETWORK_CHECK_URLS_KEY);
}

QList<RVVOTXServer> RVConfigVOTX::readLoadBalancingServer()
{
    QList<RVVOTXServer> servers;
    startSettings();
    QSettings *store = settings();
    // An array that was never written has the size 0, so the result is then an empty list and no
    // error.
    const int count = store->beginReadArray(loadBalancingServerKey());
    for (int index = 0; index < count; ++index) {
        store->setArrayIndex(index);
        const QString dtd = store->value(QString::fromLatin1(DTD_KEY)).toString();
        const QString url = store->value(QString::fromLatin1(URL_KEY)).toString();
        const RVVOTXServer server(url, dtd);
        if (server.isValid())
            servers.append(server);
        else
            qCDebug(rvNetworkingVOTXLog) << "RVConfigVOTX::readLoadBalancingServer() -- Server ist ungültig:" << url
                                         << dtd;
    }
    // The array must be closed before the settings are released; left open, its prefix would apply
    // to every later key.
    store->endArray();
    endSettings();
    return servers;
}

void RVConfigVOTX::saveLoadBalancingServer(QList<RVVOTXServer> theServers)
{
    startSettings();
    QSettings *store = settings();
    // Written whole: entries of a longer earlier list must not linger behind the new size.
    store->remove(loadBalancingServerKey());
    // The size is written even for an empty list, which then reads back as empty.
    store->beginWriteArray(loadBalancingServerKey(), theServers.size());
    for (int index = 0; index < theServers.size(); ++index) {
        store->setArrayIndex(index);
        store->setValue(QString::fromLatin1(URL_KEY), theServers.at(index).url().toString());
        store->setValue(QString::fromLatin1(DTD_KEY), theServers.at(index).dtdUrl().toString());
    }
    store->endArray();
    endSettings();
}

void RVConfigVOTX::readNetworkCheckUrls()
{
    myNetworkCheckUrls.clear();
    startSettings();
    QSettings *store = settings();
    const int count = store->beginReadArray(networkCheckUrlsKey());
    for (int index = 0; index < count; ++index) {
        store->setArrayIndex(index);
        myNetworkCheckUrls.append(QUrl(store->value(QString::fromLatin1(URL_KEY)).toString()));
    }
    store->endArray();
    endSettings();
    // The fallback is set in memory only; reading stores nothing.
    if (myNetworkCheckUrls.isEmpty())
        myNetworkCheckUrls = myBuiltInCheckUrls;
}

void RVConfigVOTX::saveNetworkCheckUrls()
{
    startSettings();
    QSettings *store = settings();
    store->remove(networkCheckUrlsKey());
    store->beginWriteArray(networkCheckUrlsKey(), myNetworkCheckUrls.size());
    for (int index = 0; index < myNetworkCheckUrls.size(); ++index) {
        store->setArrayIndex(index);
        store->setValue(QString::fromLatin1(URL_KEY), myNetworkCheckUrls.at(index).toString());
    }
    store->endArray();
    endSettings();
}

// Anything but a "network_check_urls" element, a null one included, yields no addresses and so
// brings back the built-ins. An answer without the element therefore replaces addresses announced
// earlier.
void RVConfigVOTX::setNetworkCheckUrls(const QDomElement &theElement)
{
    QList<QUrl> urls;
    if (theElement.tagName() == QLatin1String("network_check_urls")) {
        for (QDomElement child = theElement.firstChildElement(QStringLiteral("network_check_url")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("network_check_url"))) {
            const QUrl url(child.attribute(QStringLiteral("url")), QUrl::StrictMode);
            // Unusable addresses do not use up the limit: of 40 entries with 10 unusable ones, the
            // other 30 are all kept.
            if (isCheckableUrl(url) && urls.size() < MAXIMUM_ANNOUNCED_URLS)
                urls.append(url);
        }
    }
    myNetworkCheckUrls = urls.isEmpty() ? myBuiltInCheckUrls : urls;
    // The built-ins are stored too when they step in, so the next read finds them as ordinary
    // entries.
    saveNetworkCheckUrls();
}

QList<QUrl> RVConfigVOTX::networkCheckUrls(bool theWithLoadBalancers) const
{
    if (!theWithLoadBalancers)
        return myNetworkCheckUrls;
    // This may create the load balancer, whose constructor calls RVConfigVOTX::instance(). The
    // constructor of this class must therefore never come here, or the two would wait for each
    // other's instance.
    return RVNetworkLoadBalancer::instance()->loadBalancerUrls() + myNetworkCheckUrls;
}
