/*
 * Checks how a tile build obtains, stores and reuses the message of the day when the real request
 * action talks to a server. SetUp registers the fake server with the balancer, each test hands it
 * message() as the answer, and checkMotdXMLFile() then sends the request, downloads the files the
 * answer names and writes the folder. The static flag and the folder on disk outlive a fixture
 * object, so both are reset before and after each test.
 */
#include "core/files/RVFileHandler.h"
#include "networkingvotx/actions/RVNetworkingActionMessageOfTheDayRequest.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"
#include "startscreen/tiles/RVStartScreenTile.h"
#include "testsupport/RVFakeOrderServer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

namespace {

/*
 * The message of the day through the order-transfer client against the fake order server
 * on loopback; the text and picture come from a plain loopback file server.
 */
class RVStartScreenMotdServerTest : public RVOrderServerFixture
{
protected:
    void SetUp() override
    {
        RVOrderServerFixture::SetUp();
        myFake = std::make_unique<RVFakeOrderServer>(rvLoopbackAuthority());
        // The list holds this one entry, so the client has no other server to turn to. The fake
        // must already exist because its URL goes in here.
        balancer()->setLoadBalancingServers({RVVOTXServer(myFake->helloUrl().toString(), QString())});
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
        myFiles.page("/t.txt", "Text");
        myFiles.page("/p.png", "Bild");
        RVFileHandler::recursiveRemove(myTile.folderPath());
    }
    void TearDown() override
    {
        RVFileHandler::recursiveRemove(myTile.folderPath());
        RVNetworkingActionMessageOfTheDayRequest::staticExecutionNecessary = true;
        RVOrderServerFixture::TearDown();
    }

    QByteArray message() const
    {
        const QDateTime now = QDateTime::currentDateTime();
        const auto time = [](const QDateTime &theTime) {
            return theTime.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")).toUtf8();
        };
        // The answer carries the same time the dates below are built from: the message changed one
        // day before the server's time and ends one day after it. Calling message() therefore also
        // changes myFake.
        myFake->setServerTimeStamp(time(now));
        return "<last_change>" + time(now.addDays(-1)) + "</last_change><valid_until>" + time(now.addDays(1)) +
            "</valid_until><text_url>" + myFiles.url(QStringLiteral("/t.txt")).toEncoded() +
            "</text_url><picture_url>" + myFiles.url(QStringLiteral("/p.png")).toEncoded() +
            "</picture_url><article id=\"0\" button_type=\"link\"/>"
            "<external_url>https://lab.example/aktion</external_url>";
    }

    std::unique_ptr<RVFakeOrderServer> myFake;
    RVLoopbackHttpServer myFiles {50, 60000};
    RVStartScreenTile myTile {nullptr, 0, 0};
};

TEST_F(RVStartScreenMotdServerTest, IsAskedOnceAndStored)
{
    myFake->answer("messageoftheday_request", message());
    ASSERT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(myFake->count("messageoftheday_request"), 1);
    QFile text(myTile.folderPath() + QStringLiteral("text.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), QByteArray("Text"));
    const QByteArray stored = [&] {
        QFile file(myTile.motdFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(stored.contains("https://lab.example/aktion"));

    EXPECT_TRUE(myTile.checkMotdXMLFile());
    EXPECT_EQ(myFake->count("messageoftheday_request"), 1) << "a second build sends no request";
}

TEST_F(RVStartScreenMotdServerTest, AHangingServerCostsOneBoundedBuildAndIsAskedAgain)
{
    myFake->answer("messageoftheday_request", message());
    myFake->fault(RVFakeOrderServer::Fault::Hang);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(myTile.checkMotdXMLFile());
    // The limit leaves room above a single bound for slow machines, yet three waits of 3 s in a
    // row would already fail.
    EXPECT_LT(clock.elapsed(), 8000) << "the 3 s request bound";

    myFake->fault(RVFakeOrderServer::Fault::None);
    EXPECT_TRUE(myTile.checkMotdXMLFile());
    // The hung try counts as well, so two is the least; more tries are allowed.
    EXPECT_GE(myFake->count("messageoftheday_request"), 2);
}

} // namespace
