#include "testsupport/RVFakeOrderServer.h"

#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/requests/RVVOTXRequestBuilder.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

using Fault = RVFakeOrderServer::Fault;

// The order road against the fake: it is load-balancing server and order server at once.
class RVFakeOrderServerTest : public RVOrderServerFixture
{
protected:
    void SetUp() override
    {
        RVOrderServerFixture::SetUp();
        myFake = std::make_unique<RVFakeOrderServer>(rvLoopbackAuthority());
        balancer()->setLoadBalancingServers({RVVOTXServer(myFake->helloUrl().toString(), QString())});
    }

    RVNetworkingResult send(const QString &thePayload)
    {
        return RVNetworkingVOTX::instance()->sendVOTXRequestAsAction(thePayload, true, QString(), false, 10);
    }

    static QString sessionRequest()
    {
        return RVVOTXRequestBuilder::buildTrivialNoneOcsidRequest(QStringLiteral("session_request"));
    }

    std::unique_ptr<RVFakeOrderServer> myFake;
};

TEST_F(RVFakeOrderServerTest, aRequestReachesTheAnnouncedServerByItsRootElement)
{
    myFake->answer("session_request", "<ocsid>s-1</ocsid>");
    const RVNetworkingResult result = send(sessionRequest());
    ASSERT_TRUE(result.isSuccess()) << result.errorCode();
    EXPECT_EQ(result.contentNode().firstChildElement(QStringLiteral("ocsid")).text(), QStringLiteral("s-1"));
    ASSERT_EQ(myFake->received().size(), 1);
    EXPECT_EQ(myFake->received().first().root, QByteArray("session_request"));
    EXPECT_TRUE(myFake->received().first().wellFormed);
    EXPECT_TRUE(myFake->received().first().body.contains(myFake->orderBase().toString().toUtf8() + "dtd"));
    EXPECT_FALSE(myFake->received().first().body.contains("DTD_SERVER_URL"));
}

TEST_F(RVFakeOrderServerTest, anIdWithMarkupArrivesEscapedAndTheRequestStaysParseable)
{
    RVVOTXSession::instance()->setSessionOpen(QStringLiteral("<x>&"));
    ASSERT_TRUE(send(QStringLiteral("<?xml version=\"1.0\"?><user_request><ocsid/></user_request>")).isSuccess());
    ASSERT_EQ(myFake->received().size(), 1);
    EXPECT_TRUE(myFake->received().first().wellFormed);
    EXPECT_TRUE(myFake->received().first().body.contains("<ocsid>&lt;x&gt;&amp;</ocsid>"));
}

TEST_F(RVFakeOrderServerTest, eachFaultGivesItsCode)
{
    const struct
    {
        Fault fault;
        int code;
    } cases[] = {
        {Fault::EmptyBody, 5006}, {Fault::HtmlPage, 5006},   {Fault::Truncated, 5006},  {Fault::Malformed, 5006},
        {Fault::Status302, 5006}, {Fault::Status500, 10500}, {Fault::Status404, 10404}, {Fault::Dropped, 3502},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(int(row.fault));
        myFake->fault(row.fault);
        const RVNetworkingResult result = send(sessionRequest());
        EXPECT_TRUE(result.isAbortSituation());
        EXPECT_EQ(int(result.errorCode()), row.code);
    }
    myFake->fault(Fault::None);
    myFake->answer("session_request", QByteArray(), 50);
    const RVNetworkingResult coded = send(sessionRequest());
    EXPECT_EQ(int(coded.errorCode()), 50);
    EXPECT_EQ(int(RVNetworkingVOTX::instance()->error()->errorCode()), 50);
}

TEST_F(RVFakeOrderServerTest, aSecondRequestFromATimerWhileOneWaitsEndsCleanly)
{
    ASSERT_TRUE(send(sessionRequest()).isSuccess());
    myFake->fault(Fault::SlowDrip);
    RVNetworkingResult nested;
    bool ran = false;
    QTimer::singleShot(100, [&] {
        nested = RVNetworkingVOTX::instance()->sendVOTXRequest(sessionRequest(), true, false, 2);
        ran = true;
    });
    const RVNetworkingResult outer = RVNetworkingVOTX::instance()->sendVOTXRequest(sessionRequest(), true, false, 2);
    // The nested request ends at its own 2 s bound; the wait is for that, however late it comes.
    QElapsedTimer clock;
    clock.start();
    while (!ran && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(outer.isAbortSituation() || outer.isSuccess());
    EXPECT_TRUE(nested.isAbortSituation() || nested.isSuccess());
}

} // namespace
