/*
 * Runs the order client against loopback servers: a load balancer that names an order server, and
 * the order server that takes the payload. A send first asks the load balancer unless an order
 * server is already known, then replaces the DTD placeholder, posts the payload and turns the
 * reply or the failure into a result with a code. Tests steer this by changing the routes between
 * sends. Counting the requests at both servers shows whether the order server was kept or dropped.
 * The client and its balancer are shared objects, so what one send leaves behind shapes the next.
 */
#include "networkingvotx/client/RVNetworkingVOTX.h"

#include "networkingvotx/tests/client/RVOrderServerFixture.h"
#include "testsupport/RVFuzzMutation.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// The placeholder stands in the DOCTYPE and again in the body, so replacing only the first
// occurrence would be noticed.
const QString PAYLOAD =
    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE session_request SYSTEM \"DTD_SERVER_URL\">\n"
                   "<session_request><x>DTD_SERVER_URL</x></session_request>");

class RVNetworkingVOTXTest : public RVOrderServerFixture
{
protected:
    RVNetworkingResult send(const QString &thePayload = PAYLOAD, int theTimeout = 10)
    {
        return RVNetworkingVOTX::instance()->sendVOTXRequest(thePayload, true, false, theTimeout);
    }

    // Needs at least one received request, so it may only be called after a send that reached the
    // order server.
    QByteArray lastBody() const { return myOrderServer->receivedRequests().last().body; }

    void answerWith(const RVLoopbackHttpServer::Answer &theAnswer) { myOrderServer->route(CONTROLLER, theAnswer); }
};

TEST_F(RVNetworkingVOTXTest, theLoadBalancersServerGetsThePayloadWithEveryPlaceholderReplaced)
{
    const RVNetworkingResult result = send();
    ASSERT_TRUE(result.isSuccess()) << result.errorCode();
    EXPECT_FALSE(result.contentNode().firstChildElement(QStringLiteral("ok")).isNull());
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 1);
    ASSERT_EQ(requestsTo(*myOrderServer, CONTROLLER), 1);
    // The expected DTD address belongs to the order server that the load balancer named, not to
    // the load balancer itself.
    const QByteArray dtd = myOrderServer->url(QStringLiteral("/votx2.3/dtd")).toString().toUtf8();
    EXPECT_EQ(lastBody().count(dtd), 2);
    EXPECT_FALSE(lastBody().contains("DTD_SERVER_URL"));

    // Without a placeholder the payload has to arrive unchanged, and this second send also shows
    // that the load balancer is not asked again.
    const QString plain = QStringLiteral("<?xml version=\"1.0\"?><ping/>");
    EXPECT_TRUE(send(plain).isSuccess());
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 1) << "the order server is kept";
    EXPECT_EQ(QString::fromUtf8(lastBody()), plain);
}

// Each failure has its code; only severity 1, 5 and 6 make the next request ask again.
TEST_F(RVNetworkingVOTXTest, failuresMapToTheirCodesAndDropTheServerOnlyWhenUnreachable)
{
    RVLoopbackHttpServer::Answer html = answer("<html><body>Bitte anmelden<br></body></html>");
    html.contentType = "text/html";
    // The last column tells whether the order server survives the failure. Statuses such as 500
    // and 404 become 10000 plus the status, giving 10500 and 10404, while 502, 503 and 504 share
    // the busy code 5000. An error code inside a well-formed reply is passed on as it is, here 50.
    const struct
    {
        const char *name;
        RVLoopbackHttpServer::Answer answer;
        int code;
        bool kept;
    } cases[] = {
        {"empty body", answer(QByteArray()), 5006, true},
        {"HTML page with status 200", html, 5006, true},
        {"truncated reply", answer(reply("<ok/>").left(40)), 5006, true},
        {"status 500", answer(reply("<ok/>"), 500), 10500, true},
        {"status 502, busy", answer("<html>Bad Gateway</html>", 502), 5000, true},
        {"status 503, busy", answer("<html>Service Unavailable</html>", 503), 5000, true},
        {"status 504, busy", answer("<html>Gateway Timeout</html>", 504), 5000, true},
        {"status 404", answer("nicht da", 404), 10404, true},
        {"status 302 without a body",
         [] {
             RVLoopbackHttpServer::Answer moved = answer(QByteArray(), 302);
             moved.location = "/elsewhere";
             return moved;
         }(),
         5012, false},
        {"reply errorcode 50", answer(reply(QByteArray(), 50)), 50, true},
    };
    // The first send has to ask the load balancer once, so the count starts at 1.
    int hellos = 1;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        answerWith(row.answer);
        const RVNetworkingResult result = send();
        EXPECT_EQ(int(result.errorCode()), row.code);
        EXPECT_TRUE(result.isAbortSituation());
        EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), hellos);
        // A dropped server makes the next request ask the load balancer again.
        hellos += row.kept ? 0 : 1;
        // Asking for a server here makes a dropped one be fetched within its own row. After the
        // 302 the count goes from 1 to 2, and the row that follows finds it still at 2.
        EXPECT_TRUE(balancer()->server(false, 10).isValid());
        if (!row.kept) {
            EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), hellos);
        }
    }
    EXPECT_EQ(int(RVNetworkingVOTX::instance()->error()->errorCode()), 50) << "the reply's code is the own error";
}

// What the user is told names what happened: a redirection the client does not follow, and
// a load balancer that answered with nothing, are neither invalid XML nor busy servers.
TEST_F(RVNetworkingVOTXTest, aRedirectionAndAnEmptyLoadBalancerAnswerAreToldAsSuch)
{
    RVLoopbackHttpServer::Answer moved = answer(QByteArray(), 302);
    moved.location = "https://anderswo.example.test/votx2.3/controller";
    answerWith(moved);
    RVNetworkingResult result = send();
    EXPECT_EQ(int(result.errorCode()), 5012);
    QString message = RVNetworkingVOTX::instance()->error()->errorString();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Der Server leitet die Anfrage an eine andere Adresse weiter "
                                                  "(https://anderswo.example.test/votx2.3/controller).")))
        << message.toStdString();
    EXPECT_EQ(requestsTo(*myOrderServer, CONTROLLER), 1) << "not posted on";

    // The network is there: a check address answers.
    myOrderServer->route("/check", answer("da"));
    RVConfigVOTX::instance()->setBuiltIns({}, {myOrderServer->url(QStringLiteral("/check"))});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    // Makes the next send ask the load balancer, whose empty answer is what is tested from here
    // on.
    forgetOrderServers();
    myLoadBalancer->route(HELLO, answer(QByteArray()));
    result = send();
    EXPECT_EQ(int(result.errorCode()), 5006) << "an empty answer, not a busy server";
    EXPECT_FALSE(RVNetworkingVOTX::instance()->error()->errorString().contains(QStringLiteral("ausgelastet")));

    // The same redirection now comes from the load balancer; code and target address must be the
    // same as when the order server sent it.
    myLoadBalancer->route(HELLO, moved);
    result = send();
    EXPECT_EQ(int(result.errorCode()), 5012);
    message = RVNetworkingVOTX::instance()->error()->errorString();
    EXPECT_TRUE(message.contains(QStringLiteral("(https://anderswo.example.test/votx2.3/controller)")))
        << message.toStdString();
}

TEST_F(RVNetworkingVOTXTest, aRefusedConnectionDropsTheServerAndTheNextRequestAsksAgain)
{
    // The load balancer first names a port where nothing listens, so the send fails with 3501 and
    // the server is dropped. Once the route names the living server, the next send asks again,
    // which makes two requests to the load balancer.
    const QByteArray dead = QStringLiteral("https://127.0.0.1:%1/votx2.3/").arg(deadPort()).toUtf8();
    myLoadBalancer->route(HELLO, answer(reply("<url>" + dead + "controller</url><dtd_url>" + dead + "dtd</dtd_url>")));
    EXPECT_EQ(int(send().errorCode()), 3501);
    myLoadBalancer->route(HELLO, answer(helloNaming(myOrderServer->url(QStringLiteral("/votx2.3/")))));
    EXPECT_TRUE(send().isSuccess());
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 2);
}

TEST_F(RVNetworkingVOTXTest, withoutAnyLoadBalancerTheNetworkCheckTellsBusyFromOffline)
{
    // The load balancer fails in both halves; only the check address differs. When it is dead the
    // result is 5005, offline, and when it answers the result is 5000, busy.
    myLoadBalancer->route(HELLO, answer(QByteArray(), 500));
    EXPECT_EQ(int(send().errorCode()), 5005) << "the only check address is a dead port";
    EXPECT_EQ(requestsTo(*myOrderServer, CONTROLLER), 0);

    RVLoopbackHttpServer::Answer page = answer("da");
    myOrderServer->route("/check", page);
    RVConfigVOTX::instance()->setBuiltIns({}, {myOrderServer->url(QStringLiteral("/check"))});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    const RVNetworkingResult result = send();
    EXPECT_EQ(int(result.errorCode()), 5000);
    EXPECT_TRUE(result.contentNode().isNull());
    // The check asks with HEAD, and as it is the last request the order server saw, no payload was
    // posted after it.
    EXPECT_EQ(myOrderServer->receivedRequests().last().method, QByteArray("HEAD"));
}

TEST_F(RVNetworkingVOTXTest, anUntrustedCertificateFailsWithAnSslCodeAndIsNotRetried)
{
    // The certificate is made for the address in use, so it is not the host name that gets it
    // refused.
    const RVTestCertificate stranger = RVTestCertificate::server(QStringLiteral("127.0.0.1"));
    RVLoopbackHttpServer untrusted;
    untrusted.useTls(stranger.certificate(), stranger.privateKey());
    untrusted.route(CONTROLLER, answer(reply("<ok/>")));
    myLoadBalancer->route(HELLO, answer(helloNaming(untrusted.url(QStringLiteral("/votx2.3/")))));
    // Nobody accepts the certificate: the question's default answer is no.
    const RVNetworkingResult result = send();
    EXPECT_EQ(int(result.errorCode()), 3506);
    // An entry with an empty method is a connection on which no request was read. The loop also
    // holds if nothing was recorded at all.
    for (const RVLoopbackHttpServer::Request &request : untrusted.receivedRequests())
        EXPECT_TRUE(request.method.isEmpty()) << "no request may pass an unchecked handshake";
}

// A load balancer whose certificate the user declined is no busy server: the message says
// that the secure connection could not be verified, and nothing counts down to a retry.
TEST_F(RVNetworkingVOTXTest, aDeclinedCertificateOfTheLoadBalancerSaysSoWithoutACountdown)
{
    const RVTestCertificate stranger = RVTestCertificate::server(QStringLiteral("127.0.0.1"));
    RVLoopbackHttpServer untrusted;
    untrusted.useTls(stranger.certificate(), stranger.privateKey());
    untrusted.route(HELLO, answer(helloNaming(myOrderServer->url(QStringLiteral("/votx2.3/")))));
    // Puts the server with the unaccepted certificate in the load balancer's place, so the
    // handshake fails before any order server is named.
    balancer()->setLoadBalancingServers(
        {RVVOTXServer(untrusted.url(QString::fromLatin1(HELLO)).toString(), QString())});
    // An answering check address rules out being offline, so the code has to come from the
    // declined certificate.
    myOrderServer->route("/check", answer("da"));
    RVConfigVOTX::instance()->setBuiltIns({}, {myOrderServer->url(QStringLiteral("/check"))});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    const RVNetworkingResult result = send();
    EXPECT_EQ(int(result.errorCode()), 5010);
    const RVNetworkingError *error = RVNetworkingVOTX::instance()->error();
    EXPECT_EQ(int(error->errorCode()), 5010);
    EXPECT_NE(error->severity(), RVNetworkingSeverityServersBusy);
    EXPECT_TRUE(error->errorString().contains(QStringLiteral("sichere Verbindung")))
        << error->errorString().toStdString();
    EXPECT_FALSE(error->errorString().contains(QStringLiteral("ausgelastet"))) << error->errorString().toStdString();
    EXPECT_EQ(requestsTo(*myOrderServer, CONTROLLER), 0);
}

TEST_F(RVNetworkingVOTXTest, aCancelDuringASlowDripEndsTheCallQuickly)
{
    RVLoopbackHttpServer::Answer drip = answer(reply(QByteArray(2000, ' ')));
    drip.behaviour = RVLoopbackHttpServer::Behaviour::Drip;
    drip.dripIntervalMs = 50;
    // A normal send first makes the order server known. The cancel after 300 ms then falls into
    // the dripping reply and not into a request to the load balancer.
    ASSERT_TRUE(send().isSuccess());
    answerWith(drip);
    RVNetworkingVOTX::instance()->setCancelled(false);
    // The drip would take 100 s and the call's time-out is 30 s: ending within 10 s of the
    // cancel is ending on it, however loaded the machine.
    QElapsedTimer sinceCancel;
    // The timer is set before the blocking call and can fire only because that call keeps
    // processing events. It also starts the clock, so a valid clock afterwards proves that the
    // cancel took place.
    QTimer::singleShot(300, [&sinceCancel] {
        sinceCancel.start();
        RVNetworkingVOTX::instance()->setCancelled(true);
    });
    const RVNetworkingResult result = send(PAYLOAD, 30);
    ASSERT_TRUE(sinceCancel.isValid());
    EXPECT_LT(sinceCancel.elapsed(), 10000);
    EXPECT_EQ(int(result.errorCode()), 3505);
    // The flag outlasts the cancelled call, so it has to be cleared by hand or it would stay set
    // in the shared client.
    EXPECT_TRUE(RVNetworkingVOTX::instance()->cancelled());
    RVNetworkingVOTX::instance()->setCancelled(false);
    EXPECT_FALSE(RVNetworkingVOTX::instance()->cancelled());
}

TEST_F(RVNetworkingVOTXTest, asAnActionTheSessionIdIsFilledOrNothingIsSent)
{
    const QString payload = QStringLiteral("<?xml version=\"1.0\"?><user_request><ocsid/></user_request>");
    // No session is open yet, so the action ends with code 4 before any connection is made; even
    // the load balancer is not asked.
    EXPECT_EQ(
        int(RVNetworkingVOTX::instance()->sendVOTXRequestAsAction(payload, true, QString(), false, 10).errorCode()), 4);
    EXPECT_EQ(myLoadBalancer->receivedRequests().size() + myOrderServer->receivedRequests().size(), 0);

    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("s-42"));
    EXPECT_TRUE(RVNetworkingVOTX::instance()->sendVOTXRequestAsAction(payload, true, QString(), false, 10).isSuccess());
    EXPECT_TRUE(lastBody().contains("<ocsid>s-42</ocsid>"));
}

// Mutated replies are either a document with its code or a failure; the server stays
// unless the transport failed.
TEST_F(RVNetworkingVOTXTest, mutatedRepliesAreReadOrRefusedWithoutACrash)
{
    const QByteArray base = reply("<user><login>anna</login><addresses><address id=\"1\"/></addresses></user>", 0);
    // The fixed seed gives the same sequence in every run, so a failing round can be repeated.
    QRandomGenerator random(9801);
    for (int round = 0; round < 25; ++round) {
        const QByteArray body = rvMangled(base, random);
        answerWith(answer(body));
        const RVNetworkingResult result = send();
        EXPECT_TRUE(result.isSuccess() || result.isAbortSituation());
        // An abort that comes with content may carry the reply's own code; one without content
        // must at least name a code other than 0.
        if (result.isAbortSituation() && result.contentNode().isNull()) {
            EXPECT_NE(int(result.errorCode()), 0) << body.constData();
        }
    }
    // One request to the load balancer over all 25 rounds means that no damaged reply made the
    // client drop its order server.
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 1);
}

} // namespace
