/*
 * Checks what the network test reports as text, and its overall answer, for addresses that fail,
 * answer or are missing. A test first sets the built-in addresses, the check addresses and the
 * load balancers, as these singletons would otherwise carry over what an earlier test put there.
 * Then report() runs the network test and gathers its messages in the order they were sent. The
 * joined text or single messages are compared with the expected lines.
 */
#include "core/config/RVVersionConfig.h"
#include "networking/proxy/RVConfigNetwork.h"
#include "networkingvotx/client/RVNetworkingTest.h"
#include "networkingvotx/tests/client/RVOrderServerFixture.h"
#include "testsupport/RVFakeCredentialStore.h"

#include <QLocale>
#include <QSignalSpy>

namespace {

class RVNetworkingTestReportTest : public RVOrderServerFixture
{
protected:
    // Connects to the message signal before starting, runs the test to its end and returns the
    // messages; the overall answer goes out through the pointer, which must not be null. The
    // running signal has to be sent exactly twice per run.
    QStringList report(bool *theAnswered)
    {
        RVNetworkingTest test;
        QStringList messages;
        QObject::connect(&test, &RVNetworkingTest::testMessage,
                         [&messages](const QString &theMessage) { messages.append(theMessage); });
        QSignalSpy running(&test, &RVNetworkingTest::networkTestIsRunning);
        *theAnswered = test.testNetworkPrettyPrinted();
        EXPECT_EQ(running.size(), 2);
        return messages;
    }
};

TEST_F(RVNetworkingTestReportTest, aFailingThenAnAnsweringAddressGiveOneRedAndOneGreenLine)
{
    myOrderServer->route("/check", answer("da"));
    const QUrl answering = myOrderServer->url(QStringLiteral("/check"));
    // The order matters: the dead address gives the red line, the next one answers and gives the
    // green line, and the test stops there, so the third must not show up in the text.
    RVConfigVOTX::instance()->setBuiltIns(
        {}, {myDeadUrl, answering, QUrl(QStringLiteral("https://untried.votx.invalid/"))});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    balancer()->setLoadBalancingServers({});
    // Starts as the opposite of the expected answer, so the check cannot pass on the initial
    // value.
    bool answered = false;
    const QString text = report(&answered).join(QString());
    EXPECT_TRUE(answered);
    EXPECT_EQ(text.count(QStringLiteral("<font color=red>")), 1);
    EXPECT_EQ(text.count(QStringLiteral("<font color=green>")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("untried")));
    EXPECT_FALSE(text.contains(QStringLiteral("<qt>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Test erfolgreich abgeschlossen.")));
}

TEST_F(RVNetworkingTestReportTest, anEmptyListEndsWithTheFailureLine)
{
    RVConfigVOTX::instance()->setBuiltIns({}, {});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    balancer()->setLoadBalancingServers({});
    bool answered = true;
    const QStringList messages = report(&answered);
    EXPECT_FALSE(answered);
    // Even with no address to try, the report has four messages, and the failure line is the last.
    ASSERT_EQ(messages.size(), 4);
    EXPECT_TRUE(messages.last().contains(QStringLiteral("Test konnte nicht erfolgreich abgeschlossen werden.")));
    EXPECT_FALSE(RVNetworkingTest().testNetwork());
}

// The build date reads in the program's locale, whatever the system's.
TEST_F(RVNetworkingTestReportTest, theBuildDateFollowsTheProgramLocale)
{
    RVConfigVOTX::instance()->setBuiltIns({}, {});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    balancer()->setLoadBalancingServers({});
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // later.
    const QLocale before;
    const QLocale program(QLocale::German, QLocale::Switzerland);
    QLocale::setDefault(program);
    bool answered = true;
    const QStringList messages = report(&answered);
    // The default locale holds for the whole process, so it is restored before the assertion
    // below, which can leave the test early.
    QLocale::setDefault(before);
    ASSERT_FALSE(messages.isEmpty());
    const QString built = program.toString(RVVersionConfig::instance()->buildDate(), QLocale::ShortFormat);
    EXPECT_TRUE(messages.first().contains(built)) << qPrintable(messages.first());
}

// Host names come from lists that servers announce: they are shown as text.
TEST_F(RVNetworkingTestReportTest, announcedHostNamesAppearEscaped)
{
    // The markup stands in the path, after the host. Tolerant mode lets QUrl take such characters
    // instead of calling the address invalid.
    const QUrl hostile(QStringLiteral("http://h.votx.invalid/\"><img src=x>"), QUrl::TolerantMode);
    RVConfigVOTX::instance()->setBuiltIns({}, {hostile});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    balancer()->setLoadBalancingServers({});
    bool answered = true;
    const QString text = report(&answered).join(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("h.votx.invalid")));
    EXPECT_FALSE(text.contains(QStringLiteral("<img")));
    EXPECT_FALSE(answered);
}

TEST_F(RVNetworkingTestReportTest, aSecondStartWhileOneRunsReturnsAtOnce)
{
    RVConfigVOTX::instance()->setBuiltIns({}, {});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    balancer()->setLoadBalancingServers({});
    RVNetworkingTest test;
    int nested = 0;
    bool nestedResult = true;
    // The slot runs inside the outer test, so the second start happens while the first is under
    // way. The counter limits it to the first message; the later ones are only counted.
    QObject::connect(&test, &RVNetworkingTest::testMessage, [&] {
        if (nested++ == 0) {
            RVNetworkingTest second;
            QSignalSpy running(&second, &RVNetworkingTest::networkTestIsRunning);
            nestedResult = second.testNetworkPrettyPrinted();
            EXPECT_TRUE(running.isEmpty());
        }
    });
    test.testNetworkPrettyPrinted();
    EXPECT_FALSE(nestedResult);
    // Four is also the number of messages an empty list gives on its own, so the outer test ran to
    // its end after the nested start.
    EXPECT_EQ(nested, 4) << "the nested start sent nothing";
}

TEST_F(RVNetworkingTestReportTest, theProxyLineShowsTheUserButNeverThePassword)
{
    RVFakeCredentialStore store;
    RVConfigNetwork *config = RVConfigNetwork::instance();
    config->setOwnHttpProxy(QStringLiteral("127.0.0.1"));
    // The proxy is a closed local port, so the request gets no further than this machine and the
    // test has to fail.
    config->setOwnHttpProxyPort(QString::number(myDeadUrl.port()));
    config->setHttpProxyLogin(QStringLiteral("anna"));
    config->setHttpProxyPassword(QStringLiteral("proxy-geheim-77"));
    config->setHttpProxyUseAuth(true);
    config->setHttpProxyChoice(PROXY_CHOICE_MY);
    RVConfigVOTX::instance()->setBuiltIns({}, {myDeadUrl});
    RVConfigVOTX::instance()->setNetworkCheckUrls(QDomElement());
    balancer()->setLoadBalancingServers({});
    bool answered = true;
    const QString text = report(&answered).join(QString());
    // The settings belong to a singleton and would reach later tests; the text to be checked has
    // already been collected.
    config->setHttpProxyChoice(PROXY_CHOICE_NO);
    config->setHttpProxyUseAuth(false);
    config->setHttpProxyPassword(QString());
    config->setHttpProxyLogin(QString());
    EXPECT_TRUE(text.contains(QStringLiteral("anna"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("proxy-geheim-77")));
    EXPECT_FALSE(answered);
}

} // namespace
