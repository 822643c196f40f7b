/*
 * Tests how the client finds its order server and what it remembers of the answer. The balancer
 * sends a hello to a load-balancing server, takes the order server from the reply, and keeps it
 * until it is dropped; servers and check addresses announced in the same reply go through
 * RVConfigVOTX into the settings. The tests read those settings both through RVConfigVOTX and
 * directly, to tell what was written from what is accepted on reading. As settings outlive a test,
 * the fixture clears them before each one.
 */
#include "networkingvotx/client/RVNetworkingVOTX.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"
#include "testsupport/RVFuzzMutation.h"

#include <QSettings>

namespace {

TEST(RVVOTXServerTest, addressesAreCompletedAndMovedToTheCurrentProtocol)
{
    // A bare host gets http, the 2.3 path and a DTD address on the same host. A full address with
    // a path of its own stays as it is, while a 2.2 path is raised to 2.3. A port is kept, and a
    // DTD host given separately is completed by itself, without that port.
    const struct
    {
        const char *url;
        const char *dtd;
        const char *wantUrl;
        const char *wantDtd;
    } cases[] = {
        {"lb.example.test", "", "http://lb.example.test/votx2.3/controller", "http://lb.example.test/votx2.3/dtd"},
        {"https://lb.example.test/x/y", "https://lb.example.test/x/y", "https://lb.example.test/x/y",
         "https://lb.example.test/x/y"},
        {"https://lb.example.test/votx2.2/controller", "", "https://lb.example.test/votx2.3/controller",
         "https://lb.example.test/votx2.3/controller"},
        {"lb.example.test:8443", "dtd.example.test", "http://lb.example.test:8443/votx2.3/controller",
         "http://dtd.example.test/votx2.3/dtd"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.url);
        const RVVOTXServer server(QString::fromLatin1(row.url), QString::fromLatin1(row.dtd));
        EXPECT_TRUE(server.isValid());
        EXPECT_EQ(server.url().toString(), QString::fromLatin1(row.wantUrl));
        EXPECT_EQ(server.dtdUrl().toString(), QString::fromLatin1(row.wantDtd));
    }
    // A server without any address is invalid, whether built by default or from two empty strings.
    EXPECT_FALSE(RVVOTXServer().isValid());
    EXPECT_FALSE(RVVOTXServer(QString(), QString()).isValid());
}

TEST(RVVOTXServerTest, equalityComparesHostsSoAnHttpsCopyStillFindsTheStoredServer)
{
    const RVVOTXServer stored(QStringLiteral("order.example.test"), QString());
    RVVOTXServer secure = stored;
    // Changes the scheme of both addresses in the copy; the stored server has to keep http.
    secure.ensureProtocol(QStringLiteral("https"));
    EXPECT_EQ(secure.url().scheme(), QStringLiteral("https"));
    EXPECT_EQ(secure.dtdUrl().scheme(), QStringLiteral("https"));
    EXPECT_EQ(stored.url().scheme(), QStringLiteral("http")) << "the copy detaches";
    // The schemes now differ, and only the host is the same. Comparing whole addresses would fail
    // here.
    EXPECT_TRUE(secure == stored);
    EXPECT_FALSE(stored == RVVOTXServer(QStringLiteral("other.example.test"), QString()));
}

class RVNetworkLoadBalancerTest : public RVOrderServerFixture
{
protected:
    // Reads the settings without going through RVConfigVOTX, so entries which that class would
    // skip are seen too. The organisation, application and key must be the ones the client writes
    // with, or the list would come back empty and prove nothing. A missing array has size 0 and
    // also gives an empty list.
    QStringList storedUrls() const
    {
        QSettings settings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
        QStringList urls;
        const int count = settings.beginReadArray(RVConfigVOTX::instance()->loadBalancingServerKey());
        for (int index = 0; index < count; ++index) {
            settings.setArrayIndex(index);
            urls.append(settings.value(QStringLiteral("Url")).toString());
        }
        settings.endArray();
        return urls;
    }

    // Removing a key takes everything below it along, so the whole stored array goes and not just
    // its size.
    void clearStore() const
    {
        QSettings settings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
        settings.remove(RVConfigVOTX::instance()->loadBalancingServerKey());
        settings.remove(RVConfigVOTX::instance()->networkCheckUrlsKey());
    }

    // Cleared after the base set-up, so that a test starts without stored servers or check
    // addresses.
    void SetUp() override
    {
        RVOrderServerFixture::SetUp();
        clearStore();
    }
};

TEST_F(RVNetworkLoadBalancerTest, theAnswerNamesTheOrderServerWhichIsKeptUntilDropped)
{
    const RVVOTXServer server = balancer()->server(false, 10);
    ASSERT_TRUE(server.isValid());
    EXPECT_EQ(server.url(), myOrderServer->url(QStringLiteral("/votx2.3/controller")));
    // The second call returns the same address while the count of hellos stays at 1: the server
    // was kept and nobody was asked again.
    EXPECT_EQ(balancer()->server(false, 10).url(), server.url());
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 1);
    ASSERT_EQ(myLoadBalancer->receivedRequests().size(), 1);
    EXPECT_TRUE(myLoadBalancer->receivedRequests().first().body.contains("hello_request"));
    EXPECT_FALSE(myLoadBalancer->receivedRequests().first().body.contains("DTD_SERVER_URL"));

    // Dropping the server is what makes the next call send a hello, the second in total.
    balancer()->removeServerUrls(server);
    EXPECT_TRUE(balancer()->server(false, 10).isValid());
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 2);
}

TEST_F(RVNetworkLoadBalancerTest, failingLoadBalancersAreAskedTwiceWithTheDialUpFlagAndOnceWithout)
{
    // Three separate servers on the loopback host, each with its own count, show which place in
    // the list was asked.
    std::unique_ptr<RVLoopbackHttpServer> failing[3] = {tlsServer(), tlsServer(), tlsServer()};
    QList<RVVOTXServer> servers;
    for (auto &server : failing) {
        server->route(HELLO, answer(QByteArray(), 500));
        servers.append(RVVOTXServer(server->url(QString::fromLatin1(HELLO)).toString(), QString()));
    }
    // Servers on one host are equal; the list is set as it is, duplicates included.
    balancer()->setLoadBalancingServers(servers);
    // Without the flag the search ends at the first failure. The sum over all three is checked, so
    // this step does not depend on which one was picked.
    EXPECT_FALSE(balancer()->server(false, 10).isValid());
    EXPECT_EQ(requestsTo(*failing[0], HELLO) + requestsTo(*failing[1], HELLO) + requestsTo(*failing[2], HELLO), 1);
    // The dial-up itself reports failure on this platform; the second server is asked anyway.
    EXPECT_FALSE(balancer()->server(true, 10).isValid());
    // The counts include the call before: the first server was asked once in each call, the second
    // only after the first had failed again, and the third not at all.
    EXPECT_EQ(requestsTo(*failing[0], HELLO), 2);
    EXPECT_EQ(requestsTo(*failing[1], HELLO), 1);
    EXPECT_EQ(requestsTo(*failing[2], HELLO), 0);
}

TEST_F(RVNetworkLoadBalancerTest, announcedServersAreStoredAndTheBuiltInsFollowInMemory)
{
    // The built-ins are one load-balancing server and one check address, so the test can tell them
    // from the announced ones.
    RVConfigVOTX::instance()->setBuiltIns({QStringLiteral("lb-default.votx.invalid")}, {myDeadUrl});
    // Each list pairs a usable entry with one that must be left out: a server without an address,
    // and a check address that is neither http nor https. The usable server still has the 2.2
    // path.
    const QByteArray announced =
        "<votx_servers>"
        "<votx_server><url>https://lb-a.votx.invalid/votx2.2/controller</url><dtd_url/></votx_server>"
        "<votx_server><url></url><dtd_url></dtd_url></votx_server>"
        "</votx_servers>"
        "<network_check_urls><network_check_url url=\"https://check.votx.invalid/\"/>"
        "<network_check_url url=\"javascript:alert(1)\"/></network_check_urls>";
    myLoadBalancer->route(HELLO, answer(helloNaming(myOrderServer->url(QStringLiteral("/votx2.3/")), announced)));
    ASSERT_TRUE(balancer()->server(false, 10).isValid());
    // Only the announced server is stored, already moved to 2.3. The empty entry and the built-in
    // one are missing.
    EXPECT_EQ(storedUrls(), QStringList({QStringLiteral("https://lb-a.votx.invalid/votx2.3/controller")}));
    // In memory the built-in server comes after the announced one, completed with http and the
    // current path. It serves as a further choice without ever being written.
    EXPECT_EQ(balancer()->loadBalancerUrls(),
              QList<QUrl>({QUrl(QStringLiteral("https://lb-a.votx.invalid/votx2.3/controller")),
                           QUrl(QStringLiteral("http://lb-default.votx.invalid/votx2.3/controller"))}));
    // The announced check address has replaced the built-in one rather than joined it.
    EXPECT_EQ(RVConfigVOTX::instance()->networkCheckUrls(false),
              QList<QUrl>({QUrl(QStringLiteral("https://check.votx.invalid/"))}))
        << "only http and https addresses are checked";
    // Reading the addresses again must give the same list, which shows that it was stored and not
    // only held in memory.
    RVConfigVOTX::instance()->readNetworkCheckUrls();
    EXPECT_EQ(RVConfigVOTX::instance()->networkCheckUrls(false),
              QList<QUrl>({QUrl(QStringLiteral("https://check.votx.invalid/"))}));
    EXPECT_EQ(RVConfigVOTX::instance()->readLoadBalancingServer().size(), 1);
}

TEST_F(RVNetworkLoadBalancerTest, anEmptyAnnouncementLeavesTheSettingsAndAMissingCheckListResets)
{
    RVConfigVOTX::instance()->setBuiltIns({}, {myDeadUrl});
    // An empty element puts the check addresses back to the built-in ones, the state the last line
    // of this test expects again.
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    myLoadBalancer->route(HELLO, answer(reply("<url></url><votx_servers/>")));
    // The flag would allow a second question after a failure, as the test with the failing servers
    // shows. A readable answer that names no server is no such failure, so one hello is all.
    EXPECT_FALSE(balancer()->server(true, 10).isValid());
    EXPECT_EQ(requestsTo(*myLoadBalancer, HELLO), 1) << "an answer without a server stops the asking";
    EXPECT_TRUE(storedUrls().isEmpty());
    EXPECT_TRUE(balancer()->loadBalancerUrls().isEmpty());
    // The answer had no list of check addresses, so the built-in address is in force.
    EXPECT_EQ(RVConfigVOTX::instance()->networkCheckUrls(false), QList<QUrl>({myDeadUrl}));
}

TEST_F(RVNetworkLoadBalancerTest, anOverwrittenListIsNeverStored)
{
    // From here on the list was set by hand. A valid announcement, which would otherwise be
    // stored, must then leave the settings alone.
    balancer()->overwriteDefaultServer({myLoadBalancer->url(QString::fromLatin1(HELLO)).toString()});
    const QByteArray announced = "<votx_servers><votx_server><url>lb-b.votx.invalid</url></votx_server></votx_servers>";
    myLoadBalancer->route(HELLO, answer(helloNaming(myOrderServer->url(QStringLiteral("/votx2.3/")), announced)));
    ASSERT_TRUE(balancer()->server(false, 10).isValid());
    EXPECT_TRUE(storedUrls().isEmpty());
}

TEST_F(RVNetworkLoadBalancerTest, invalidStoredEntriesAreSkipped)
{
    {
        // The block ends the life of this settings object, which writes its pending changes before
        // the client reads them.
        QSettings settings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
        settings.beginWriteArray(RVConfigVOTX::instance()->loadBalancingServerKey(), 3);
        // The empty entry stands in the middle, so a reader that stopped at the first invalid one
        // would find 1 server and not 2.
        const char *urls[] = {"lb-a.votx.invalid", "", "lb-a.votx.invalid"};
        for (int index = 0; index < 3; ++index) {
            settings.setArrayIndex(index);
            settings.setValue(QStringLiteral("Url"), QString::fromLatin1(urls[index]));
        }
        settings.endArray();
    }
    // Three entries less the empty one make 2, although both name the same host.
    EXPECT_EQ(RVConfigVOTX::instance()->readLoadBalancingServer().size(), 2) << "duplicates are taken as stored";
}

// Mutated hello answers never crash, and whatever is stored stays a list of valid servers.
TEST_F(RVNetworkLoadBalancerTest, mutatedHelloAnswersLeaveWellFormedSettings)
{
    const QByteArray announced =
        "<votx_servers><votx_server><url>https://lb-a.votx.invalid/x</url>"
        "<dtd_url>https://lb-a.votx.invalid/d</dtd_url></votx_server></votx_servers>"
        "<network_check_urls><network_check_url url=\"https://c.votx.invalid/\"/></network_check_urls>";
    const QByteArray base = helloNaming(myOrderServer->url(QStringLiteral("/votx2.3/")), announced);
    // Each entity repeats the one before ten times: 10, 100, 1000 and 10000 characters. The
    // address uses the last one ten times and would grow to 100000 characters.
    const QByteArray bomb =
        "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
        "<r><head/><content><url>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;</url></content></r>";
    // 5000 elements inside one another, well formed but far deeper than a real answer, to try code
    // that descends level by level.
    const QByteArray deep = QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000);
    // The host alone has 10000 letters, far beyond the length a host name may have.
    const QByteArray longUrl = reply("<url>https://" + QByteArray(10000, 'h') + "/x</url>");
    QList<QByteArray> bodies = {reply(QByteArray()), bomb, deep, longUrl, QByteArray("\xff\xfe<r>\xc3")};
    // The fixed seed gives the same 40 mutations in every run, so a failure can be repeated. With
    // the five bodies made by hand there are 45.
    QRandomGenerator random(98);
    for (int round = 0; round < 40; ++round)
        bodies.append(rvMangled(base, random));
    for (const QByteArray &body : bodies) {
        // The answer to the previous body may have changed the servers. Forgetting them and
        // setting the list again sends the next hello to the test's own load balancer.
        forgetOrderServers();
        balancer()->setLoadBalancingServers(
            {RVVOTXServer(myLoadBalancer->url(QString::fromLatin1(HELLO)).toString(), QString())});
        myLoadBalancer->route(HELLO, answer(body));
        const RVVOTXServer server = balancer()->server(false, 10);
        // A mutation may hit the address itself, so another host is allowed. A valid server must
        // then at least have an http or https address, and no server at all is fine too.
        EXPECT_TRUE(!server.isValid() || server.url().host() == QStringLiteral("127.0.0.1") ||
                    server.url().scheme().startsWith(QStringLiteral("http")));
        for (const RVVOTXServer &stored : RVConfigVOTX::instance()->readLoadBalancingServer())
            EXPECT_TRUE(stored.isValid());
        // Reading through RVConfigVOTX skips invalid entries, while storedUrls() returns the raw
        // ones. Equal sizes show that no invalid entry was written in the first place.
        EXPECT_EQ(RVConfigVOTX::instance()->readLoadBalancingServer().size(), storedUrls().size());
        // The addresses may come from the answer or from the built-ins; the rule on schemes holds
        // for both.
        for (const QUrl &url : RVConfigVOTX::instance()->networkCheckUrls(false))
            EXPECT_TRUE(url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https"));
    }
}

} // namespace
