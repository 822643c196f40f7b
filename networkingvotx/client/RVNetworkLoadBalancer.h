#pragma once

#include "networking/errors/RVNetworkingErrorCode.h"
#include "networkingvotx/client/RVVOTXServer.h"
#include "rvnetworkingvotx_export.h"

#include <QList>
#include <QStringList>
#include <QUrl>

/*
 * Finds the current order server: the one a load-balancing server named, kept until the
 * order-transfer client drops it. Only then are the load-balancing servers asked again
 * (over https, in list order, stopping at the first answer; after a failure the next one
 * only once, and only when a dial-up was allowed). An answer may announce new
 * load-balancing servers, which are stored unless the host overwrote the list, and the
 * network-check addresses. GUI thread only.
 */
class RVNETWORKINGVOTX_EXPORT RVNetworkLoadBalancer
{
public:
    static RVNetworkLoadBalancer *instance();

    /// The current order server; an invalid one when none can be found.
    RVVOTXServer server(bool theEstablishModemConnection, int theTimeoutSeconds) const;
    RVVOTXServer httpsServer(bool theEstablishModemConnection, int theTimeoutSeconds) const;
    RVVOTXServer httpServer(bool theEstablishModemConnection, int theTimeoutSeconds) const;
    /// Drops every order server with the hosts of theServer.
    void removeServerUrls(RVVOTXServer theServer);
    /// Why the first load-balancing server asked last time did not answer; 0 when one
    /// answered or none was asked.
    RVNetworkingErrorCode lastFailure() const { return myLastFailure; }
    /// What the last failure named (the target of a redirection).
    QString lastFailureText() const { return myLastFailureText; }

    QList<QUrl> loadBalancerUrls() const;
    void appendLoadBalancingServer(const QStringList &theUrls) const;
    void appendDefaultLoadBalancingServer() const;
    /// The host's own list; it is never written to the settings.
    void overwriteDefaultServer(const QStringList &theUrls);
    void readFromConfig();
    void writeToConfig() const;
    void setLoadBalancingServers(QList<RVVOTXServer> theServers) const;
    void dumpServerLists() const;

private:
    RVNetworkLoadBalancer();

    /// True when the load-balancing server answered.
    bool askLoadBalancer(const RVVOTXServer &theLoadBalancer, bool theEstablishModemConnection,
                         int theTimeoutSeconds) const;

    mutable QList<RVVOTXServer> myServers;
    mutable RVNetworkingErrorCode myLastFailure = RVNetworkingNoError;
    mutable QString myLastFailureText;
    mutable QList<RVVOTXServer> myLoadBalancingServers;
    bool myOverwritten = false;
};
