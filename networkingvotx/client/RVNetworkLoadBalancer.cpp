/*
 * Answers the question which order server to use, from memory if one is known, otherwise by asking
 * the load-balancing servers. server() walks their list and askLoadBalancer() sends one request,
 * then takes the order server, a new load balancer list and the check addresses from the answer.
 * The lists and the last failure are mutable, since these lookups are const yet change them. The
 * load balancer list comes from RVConfigVOTX, with the built-in hosts appended behind the stored
 * entries.
 */
#include "networkingvotx/client/RVNetworkLoadBalancer.h"

#include "networkingvotx/client/RVConfigVOTX.h"
#include "networkingvotx/client/RVNetworkingActionLoadBalancing.h"
#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/log/RVNetworkingVOTXLog.h"

#include <QDomElement>

#include <algorithm>

namespace {
const int MAXIMUM_LOAD_BALANCING_SECONDS = 120;
// Announced lists are bounded like the network-check addresses.
const int MAXIMUM_ANNOUNCED_SERVERS = 32;

RVVOTXServer serverOf(const QDomElement &theElement)
{
    return RVVOTXServer(theElement.firstChildElement(QStringLiteral("url")).text(),
                        theElement.firstChildElement(QStringLiteral("dtd_url")).text());
}
} // namespace

RVNetworkLoadBalancer *RVNetworkLoadBalancer::instance()
{
    static RVNetworkLoadBalancer *theInstance = new RVNetworkLoadBalancer;
    return theInstance;
}

RVNetworkLoadBalancer::RVNetworkLoadBalancer()
{
    // Reading replaces the whole list, so the built-in hosts can only be appended afterwards.
    readFromConfig();
    appendDefaultLoadBalancingServer();
}

// A known order server is returned without any request and leaves the last failure as it was.
// Otherwise at most two load balancers are asked: with dial-up allowed, the first may dial and the
// second is tried without; with dial-up forbidden, only the first is asked. Each gets at most 120
// seconds, so 300 becomes 120 and 30 stays 30.
RVVOTXServer RVNetworkLoadBalancer::server(bool theEstablishModemConnection, int theTimeoutSeconds) const
{
    if (!myServers.isEmpty())
        return myServers.first();
    // An answer may replace the list while it is walked.
    const QList<RVVOTXServer> loadBalancers = myLoadBalancingServers;
    myLastFailure = RVNetworkingNoError;
    myLastFailureText.clear();
    bool establish = theEstablishModemConnection;
    for (RVVOTXServer loadBalancer : loadBalancers) {
        loadBalancer.ensureProtocol(QStringLiteral("https"));
        if (askLoadBalancer(loadBalancer, establish, std::min(theTimeoutSeconds, MAXIMUM_LOAD_BALANCING_SECONDS)))
            break;
        if (!establish)
            break;
        establish = false;
    }
    // An answer ends the walk even if it named no valid order server; the result is then invalid
    // although lastFailure() is 0.
    return myServers.isEmpty() ? RVVOTXServer() : myServers.first();
}

bool RVNetworkLoadBalancer::askLoadBalancer(const RVVOTXServer &theLoadBalancer, bool theEstablishModemConnection,
                                            int theTimeoutSeconds) const
{
    RVNetworkingController controller(
        new RVNetworkingActionLoadBalancing(theLoadBalancer, theEstablishModemConnection, theTimeoutSeconds));
    if (!controller.runSilent()) {
        // The action reports every failure as 5000; the transport's own outcome of the post
        // is in the client's error.
        if (myLastFailure == RVNetworkingNoError) {
            // Neither the transport nor the status failed: the answer held no document.
            const RVNetworkingErrorCode transport = RVNetworkingVOTX::instance()->error()->errorCode();
            myLastFailureText = RVNetworkingVOTX::instance()->error()->text();
            const RVNetworkingErrorCode answer = controller.result().errorCode();
            // The transport's error wins, then any answer code other than the general busy one. If
            // only the busy code is left, the failure counts as invalid XML.
            myLastFailure = transport != RVNetworkingNoError ? transport
                : answer != RVNetworkingServersBusyRetry     ? answer
                                                             : RVNetworkingInvalidXML;
        }
        return false;
    }
    // Wipes the code of a load balancer that failed earlier in the same walk, since this one
    // answered.
    myLastFailure = RVNetworkingNoError;
    const QDomElement content = controller.result().contentNode();
    const RVVOTXServer orderServer = serverOf(content);
    if (orderServer.isValid())
        myServers.append(orderServer);
    const QDomElement announced = content.firstChildElement(QStringLiteral("votx_servers"));
    // Without the element the current list stays. With an element that holds no valid server, the
    // list shrinks to the built-in hosts and the stored one is left alone.
    if (!announced.isNull()) {
        QList<RVVOTXServer> servers;
        for (QDomElement entry = announced.firstChildElement(QStringLiteral("votx_server"));
             !entry.isNull() && servers.size() < MAXIMUM_ANNOUNCED_SERVERS;
             entry = entry.nextSiblingElement(QStringLiteral("votx_server"))) {
            const RVVOTXServer server = serverOf(entry);
            if (server.isValid())
                servers.append(server);
        }
        setLoadBalancingServers(servers);
        // Stored before the built-in hosts are appended, so they do not get into the settings: an
        // announced A is stored as A alone, while memory holds A followed by the built-ins.
        if (!servers.isEmpty())
            writeToConfig();
        appendDefaultLoadBalancingServer();
    }
    RVConfigVOTX::instance()->setNetworkCheckUrls(content.firstChildElement(QStringLiteral("network_check_urls")));
    return true;
}

RVVOTXServer RVNetworkLoadBalancer::httpsServer(bool theEstablishModemConnection, int theTimeoutSeconds) const
{
    // The protocol is set on a copy, so the kept order server retains its own.
    RVVOTXServer copy = server(theEstablishModemConnection, theTimeoutSeconds);
    copy.ensureProtocol(QStringLiteral("https"));
    return copy;
}

RVVOTXServer RVNetworkLoadBalancer::httpServer(bool theEstablishModemConnection, int theTimeoutSeconds) const
{
    RVVOTXServer copy = server(theEstablishModemConnection, theTimeoutSeconds);
    copy.ensureProtocol(QStringLiteral("http"));
    return copy;
}

void RVNetworkLoadBalancer::removeServerUrls(RVVOTXServer theServer)
{
    // Once the last order server is gone, the next server() call asks the load balancers again.
    myServers.removeAll(theServer);
}

QList<QUrl> RVNetworkLoadBalancer::loadBalancerUrls() const
{
    QList<QUrl> urls;
    for (const RVVOTXServer &server : qAsConst(myLoadBalancingServers))
        urls.append(server.url());
    return urls;
}

// Skips invalid and already listed servers, so repeated calls add nothing. New entries go to the
// end and are asked after those before them.
void RVNetworkLoadBalancer::appendLoadBalancingServer(const QStringList &theUrls) const
{
    for (const QString &text : theUrls) {
        const RVVOTXServer server(text, QString());
        if (server.isValid() && !myLoadBalancingServers.contains(server))
            myLoadBalancingServers.append(server);
    }
}

void RVNetworkLoadBalancer::appendDefaultLoadBalancingServer() const
{
    appendLoadBalancingServer(RVConfigVOTX::instance()->builtInLoadBalancingHosts());
}

// An empty or wholly invalid list leaves nobody to ask, and server() then returns an invalid
// server unless an order server is already known. The mark is not taken back in this class, so
// writeToConfig() stays without effect from here on.
void RVNetworkLoadBalancer::overwriteDefaultServer(const QStringList &theUrls)
{
    myLoadBalancingServers.clear();
    appendLoadBalancingServer(theUrls);
    myOverwritten = true;
}

void RVNetworkLoadBalancer::readFromConfig()
{
    myLoadBalancingServers = RVConfigVOTX::instance()->readLoadBalancingServer();
}

// Writes the list as it stands in memory, built-in hosts included if they have been appended by
// then.
void RVNetworkLoadBalancer::writeToConfig() const
{
    if (!myOverwritten)
        RVConfigVOTX::instance()->saveLoadBalancingServer(myLoadBalancingServers);
}

void RVNetworkLoadBalancer::setLoadBalancingServers(QList<RVVOTXServer> theServers) const
{
    myLoadBalancingServers = theServers;
}

void RVNetworkLoadBalancer::dumpServerLists() const
{
    qCDebug(rvNetworkingVOTXLog) << "RVNetworkLoadBalancer::dumpServerList() -- Load Balancing Server:";
    for (const RVVOTXServer &server : qAsConst(myLoadBalancingServers))
        qCDebug(rvNetworkingVOTXLog) << "\tURL:" << server.url() << "DTD:" << server.dtdUrl();
    qCDebug(rvNetworkingVOTXLog) << "RVNetworkLoadBalancer::dumpServerList() -- Server:";
    for (const RVVOTXServer &server : qAsConst(myServers))
        qCDebug(rvNetworkingVOTXLog) << "\tURL:" << server.url() << "DTD:" << server.dtdUrl();
}
