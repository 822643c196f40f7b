#include "networking/proxy/RVConfigNetwork.h"

#include "core/text/RVEncoder.h"
#include "networking/proxy/RVProxyFactory.h"
#include "testsupport/RVFakeCredentialStore.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QStringList ourKeys = {"HttpProxy",      "HttpProxyPort",     "HttpProxyChoice", "HttpProxyUseAuth",
                             "HttpProxyLogin", "HttpProxyPassword", "HttpProxyType"};

// The settings store holds exactly theEntries of the proxy keys; then the object reads them.
void storeAndLoad(const QHash<QString, QString> &theEntries)
{
    RVConfig config;
    config.startSettings();
    for (const QString &key : ourKeys)
        config.deleteEntry(key);
    for (auto it = theEntries.cbegin(); it != theEntries.cend(); ++it)
        config.writeEntry(it.key(), it.value());
    config.endSettings();
    RVConfigNetwork::instance()->loadSettings();
}

QString stored(const QString &theKey)
{
    RVConfig config;
    config.startSettings();
    const QString value = config.value(theKey, QStringLiteral("<fehlt>"));
    config.endSettings();
    return value;
}

QNetworkProxy proxyFor(const QString &theUrl)
{
    return RVConfigNetwork::instance()->networkProxy(QNetworkProxyQuery(QUrl(theUrl)));
}

class RVConfigNetworkTest : public ::testing::Test
{
protected:
    void SetUp() override { storeAndLoad({}); }
    void TearDown() override { storeAndLoad({}); }

    RVFakeCredentialStore myStore;
};

} // namespace

TEST_F(RVConfigNetworkTest, anEmptyStoreGivesTheDefaultsAndNoProxy)
{
    RVConfigNetwork *config = RVConfigNetwork::instance();
    EXPECT_EQ(config->httpProxyChoice(), PROXY_CHOICE_NO);
    EXPECT_EQ(config->ownHttpProxyPort(), QStringLiteral("8080"));
    EXPECT_EQ(config->httpProxyType(), QNetworkProxy::HttpProxy);
    EXPECT_FALSE(config->httpProxyUseAuth());
    EXPECT_TRUE(config->httpProxyPassword().isEmpty());
    RVProxyFactory factory;
    const QList<QNetworkProxy> proxies = factory.queryProxy(QNetworkProxyQuery(QUrl("http://example.test/")));
    ASSERT_EQ(proxies.size(), 1);
    EXPECT_EQ(proxies.first().type(), QNetworkProxy::NoProxy);
}

TEST_F(RVConfigNetworkTest, theStoredChoiceDecidesTheProxy)
{
    const struct
    {
        const char *choice;
        QNetworkProxy::ProxyType type;
    } cases[] = {{"MY", QNetworkProxy::HttpProxy},   {"my", QNetworkProxy::HttpProxy},
                 {" my ", QNetworkProxy::HttpProxy}, {"SYS,MY", QNetworkProxy::NoProxy},
                 {"NO", QNetworkProxy::NoProxy},     {"irgendwas", QNetworkProxy::NoProxy}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.choice);
        storeAndLoad({{"HttpProxyChoice", row.choice}, {"HttpProxy", "proxy.test"}, {"HttpProxyPort", "3128"}});
        const QNetworkProxy proxy = proxyFor("http://example.test/");
        EXPECT_EQ(proxy.type(), row.type);
        if (row.type != QNetworkProxy::NoProxy) {
            EXPECT_EQ(proxy.hostName(), QStringLiteral("proxy.test"));
            EXPECT_EQ(proxy.port(), 3128);
        }
    }
    // A port that is no number gives port 0.
    storeAndLoad({{"HttpProxyChoice", "MY"}, {"HttpProxy", "proxy.test"}, {"HttpProxyPort", "acht"}});
    EXPECT_EQ(proxyFor("http://example.test/").port(), 0);
}

TEST_F(RVConfigNetworkTest, theLoginGoesWithTheProxyOnlyWhenSwitchedOn)
{
    myStore.writeSecret(QStringLiteral("HttpProxyPassword"), QStringLiteral("pw"));
    storeAndLoad({{"HttpProxyChoice", "MY"}, {"HttpProxy", "proxy.test"}, {"HttpProxyLogin", "anna"}});
    EXPECT_TRUE(proxyFor("http://example.test/").user().isEmpty());
    EXPECT_TRUE(proxyFor("http://example.test/").password().isEmpty());
    storeAndLoad({{"HttpProxyChoice", "MY"},
                  {"HttpProxy", "proxy.test"},
                  {"HttpProxyLogin", "anna"},
                  {"HttpProxyUseAuth", "1"}});
    EXPECT_EQ(proxyFor("http://example.test/").user(), QStringLiteral("anna"));
    EXPECT_EQ(proxyFor("http://example.test/").password(), QStringLiteral("pw"));
}

TEST_F(RVConfigNetworkTest, theChoiceIsSavedAsItsKey)
{
    RVConfigNetwork *config = RVConfigNetwork::instance();
    const struct
    {
        qint32 choice;
        const char *key;
    } cases[] = {{0, "NO"}, {1, "SYS"}, {2, "MY"}, {3, "no"}, {-1, "no"}};
    for (const auto &row : cases) {
        config->setHttpProxyChoice(RVProxyChoice(row.choice));
        EXPECT_TRUE(config->saveSettings());
        EXPECT_EQ(stored(QStringLiteral("HttpProxyChoice")), QString::fromLatin1(row.key)) << row.choice;
    }
    config->setHttpProxyType(QNetworkProxy::Socks5Proxy);
    config->setHttpProxyUseAuth(true);
    EXPECT_TRUE(config->saveSettings());
    EXPECT_EQ(stored(QStringLiteral("HttpProxyType")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("HttpProxyUseAuth")), QStringLiteral("1"));
}

TEST_F(RVConfigNetworkTest, proxyAsStringNeverHoldsThePassword)
{
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("proxy.test"), 3128, QStringLiteral("anna"),
                        QStringLiteral("streng-geheim"));
    EXPECT_EQ(RVConfigNetwork::proxyAsString(proxy),
              QStringLiteral("anna@proxy.test:3128 (HTTP Proxy) (Tunneling capability ,Caching capability ,Hostname "
                             "lookup capability)"));
    proxy.setCapabilities(QNetworkProxy::Capabilities());
    proxy.setUser(QString());
    proxy.setType(QNetworkProxy::Socks5Proxy);
    EXPECT_EQ(RVConfigNetwork::proxyAsString(proxy), QStringLiteral("proxy.test:3128 (Socks 5 Proxy) ()"));
    EXPECT_EQ(RVConfigNetwork::proxyAsString(QNetworkProxy(QNetworkProxy::NoProxy)), QStringLiteral("No Proxy"));
}

TEST_F(RVConfigNetworkTest, theOlderStoresPasswordMovesIntoTheCredentialStore)
{
    storeAndLoad({{"HttpProxyPassword", RVEncoder::encodeString(QStringLiteral("alt-geheim"))}});
    EXPECT_EQ(RVConfigNetwork::instance()->httpProxyPassword(), QStringLiteral("alt-geheim"));
    EXPECT_TRUE(RVConfigNetwork::instance()->saveSettings());
    EXPECT_EQ(myStore.entries().value(QStringLiteral("HttpProxyPassword")), QStringLiteral("alt-geheim"));
    EXPECT_EQ(stored(QStringLiteral("HttpProxyPassword")), QStringLiteral("<fehlt>"));
    // The credential store's entry wins over an older key.
    storeAndLoad({{"HttpProxyPassword", RVEncoder::encodeString(QStringLiteral("älter"))}});
    EXPECT_EQ(RVConfigNetwork::instance()->httpProxyPassword(), QStringLiteral("alt-geheim"));
}

TEST_F(RVConfigNetworkTest, aFailingStoreKeepsTheOlderKeyAndTheSecretStaysOutOfFilesAndLog)
{
    const QString legacy = RVEncoder::encodeString(QStringLiteral("alt-geheim"));
    storeAndLoad({{"HttpProxyPassword", legacy}});
    myStore.setFailing(true);
    RVConfigNetwork *config = RVConfigNetwork::instance();
    config->setHttpProxyPassword(QStringLiteral("neu-geheim-1234"));
    config->setHttpProxyLogin(QStringLiteral("anna"));
    config->setHttpProxyUseAuth(true);
    config->setHttpProxyChoice(PROXY_CHOICE_MY);
    RVMessageCapture capture(QtDebugMsg);
    EXPECT_FALSE(config->saveSettings());
    proxyFor("http://example.test/?token=abc");
    EXPECT_EQ(stored(QStringLiteral("HttpProxyPassword")), legacy);
    EXPECT_EQ(stored(QStringLiteral("HttpProxyChoice")), QStringLiteral("MY"));
    EXPECT_EQ(capture.count(QStringLiteral("credential store did not take")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("neu-geheim")), 0);
    EXPECT_EQ(capture.count(QStringLiteral("abc")), 0);
    const QByteArray file =
        RVTestEnvironment::readFile(QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).fileName());
    EXPECT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains("neu-geheim"));
    myStore.setFailing(false);
}

TEST(RVConfigNetworkSystemTest, theSystemProxyFollowsTheEnvironment)
{
    if (RVTestChild::isChild()) {
        storeAndLoad({{"HttpProxyChoice", "sys"}});
        const QNetworkProxy proxy = proxyFor("http://bilder.example.test/a");
        EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
        EXPECT_EQ(proxy.hostName(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(proxy.port(), 3128);
        EXPECT_EQ(proxyFor("http://intern.example.test/a").type(), QNetworkProxy::NoProxy);
        storeAndLoad({});
        return;
    }
    RVTestChild child;
    child.start({{"http_proxy", "http://127.0.0.1:3128"}, {"no_proxy", "intern.example.test"}});
    ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
}
