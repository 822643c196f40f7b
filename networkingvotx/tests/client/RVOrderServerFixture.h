/*
 * Gives every test its own pair of loopback https servers and points the shared load balancer at
 * the first, whose hello answer leads on to the second. SetUp works in a fixed order: trust,
 * built-ins, servers, routes, and last the load-balancing list. Balancer, configuration and
 * session are singletons that outlive a test, so both SetUp and TearDown empty the order servers
 * and close the session. The static helpers build canned XML answers, and requestsTo() reads back
 * what a server received.
 */
#pragma once

#include "networkingvotx/client/RVConfigVOTX.h"
#include "networkingvotx/client/RVNetworkLoadBalancer.h"
#include "networkingvotx/client/RVVOTXServer.h"
#include "networkingvotx/requests/RVVOTXSession.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestCertificateTrust.h"
#include "testsupport/RVTestEnvironment.h"

#include <QString>

#include <gtest/gtest.h>
#include <memory>

/*
 * A load-balancing server and an order server on loopback, both over https with a
 * certificate of a test authority that is trusted only through a temporary resource
 * folder. The load balancer starts with no order server and the load-balancing server
 * alone; the built-ins point at an unused loopback port, so nothing leaves the machine.
 */
class RVOrderServerFixture : public ::testing::Test
{
protected:
    static constexpr const char *CONTROLLER = "/votx2.3/controller";
    static constexpr const char *HELLO = "/lb/controller";

    static std::unique_ptr<RVLoopbackHttpServer> tlsServer()
    {
        auto server = std::make_unique<RVLoopbackHttpServer>(200, 60000);
        server->useTls(rvLoopbackCertificate().certificate(), rvLoopbackCertificate().privateKey());
        return server;
    }

    static QByteArray reply(const QByteArray &theContent, int theErrorCode = 0)
    {
        // theContent goes in unescaped, so it has to be well-formed XML already.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><reply><head><errorcode>" + QByteArray::number(theErrorCode) +
            "</errorcode></head><content>" + theContent + "</content></reply>";
    }

    /// A hello answer naming theOrderServer, plus theMore inside "content".
    static QByteArray helloNaming(const QUrl &theOrderServer, const QByteArray &theMore = QByteArray())
    {
        // The base must end in a slash because the names are appended directly: a base path of
        // /votx2.3/ becomes /votx2.3/controller, the path in CONTROLLER.
        const QByteArray base = theOrderServer.toString().toUtf8();
        return reply("<url>" + base + "controller</url><dtd_url>" + base + "dtd</dtd_url>" + theMore);
    }

    /// A port nobody listens on.
    static quint16 deadPort()
    {
        // The probe is needed just to learn a port number; its destruction at the return takes the
        // listener away again.
        RVLoopbackHttpServer probe;
        return probe.port();
    }

    void SetUp() override
    {
        rvTrustLoopbackAuthority();
        myDeadUrl = QUrl(QStringLiteral("https://127.0.0.1:%1/").arg(deadPort()));
        RVConfigVOTX::instance()->setBuiltIns({}, {myDeadUrl});
        RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
        myLoadBalancer = tlsServer();
        myOrderServer = tlsServer();
        // Both servers must exist by now, since the hello answer contains the order server's port.
        myLoadBalancer->route(HELLO, answer(helloNaming(myOrderServer->url(QStringLiteral("/votx2.3/")))));
        myOrderServer->route(CONTROLLER, answer(reply("<ok/>")));
        // This puts back the load-balancing servers it finds, so the call that installs this
        // test's own has to follow it.
        forgetOrderServers();
        balancer()->setLoadBalancingServers(
            {RVVOTXServer(myLoadBalancer->url(QString::fromLatin1(HELLO)).toString(), QString())});
        RVVOTXSession::instance()->setSessionClosed();
    }

    void TearDown() override
    {
        forgetOrderServers();
        RVVOTXSession::instance()->setSessionClosed();
    }

    static RVLoopbackHttpServer::Answer answer(const QByteArray &theBody, int theStatus = 200)
    {
        RVLoopbackHttpServer::Answer result;
        result.status = theStatus;
        result.body = theBody;
        result.contentType = "text/xml; charset=utf-8";
        return result;
    }

    static RVNetworkLoadBalancer *balancer() { return RVNetworkLoadBalancer::instance(); }

    /// Empties the order servers without asking anybody.
    static void forgetOrderServers()
    {
        const QList<QUrl> kept = balancer()->loadBalancerUrls();
        // With no load-balancing server left, the loop below has nobody to fetch new order servers
        // from.
        balancer()->setLoadBalancingServers({});
        // Each round removes the server just returned; the loop ends because the balancer runs out
        // and returns an invalid one.
        for (RVVOTXServer server = balancer()->server(false, 1); server.isValid();
             server = balancer()->server(false, 1))
            balancer()->removeServerUrls(server);
        QList<RVVOTXServer> servers;
        for (const QUrl &url : kept)
            servers.append(RVVOTXServer(url.toString(), QString()));
        balancer()->setLoadBalancingServers(servers);
    }

    int requestsTo(const RVLoopbackHttpServer &theServer, const char *thePath) const
    {
        int count = 0;
        // The target has to equal thePath as a whole, so one with a query string appended is not
        // counted.
        for (const RVLoopbackHttpServer::Request &request : theServer.receivedRequests())
            count += request.target == thePath ? 1 : 0;
        return count;
    }

    QUrl myDeadUrl;
    std::unique_ptr<RVLoopbackHttpServer> myLoadBalancer;
    std::unique_ptr<RVLoopbackHttpServer> myOrderServer;
};
