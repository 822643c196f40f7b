#include "customer/record/RVCustomerAddress.h"
#include "networking/transfer/RVNetworking.h"
#include "networkingvotx/tests/requests/RVVOTXRequestFixture.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"

#include <QLoggingCategory>

#include <memory>

namespace {

const QString PASSWORD = QStringLiteral("Pw-Geheim-4711");
const QString NEW_PASSWORD = QStringLiteral("Pw-Neu-0815");
const QString PIN = QStringLiteral("PIN-93517");
const QString TICKET = QStringLiteral("TICKET-5f3a9c");

// Every category at debug level, the network bodies included, for the test's lifetime.
class AllDebugOutput
{
public:
    AllDebugOutput() { QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true")); }
    ~AllDebugOutput() { QLoggingCategory::setFilterRules(QString()); }
};

// The loopback server answers from a thread of its own.
class RVVOTXRequestSecretsTest : public RVVOTXRequestTest
{
};

TEST_F(RVVOTXRequestSecretsTest, secretsOfPostedRequestsNeverReachTheLog)
{
    set(CUSTOMER_FIELD_LOGIN, QStringLiteral("anna.k"));
    set(CUSTOMER_FIELD_PWD, PASSWORD);
    set(CUSTOMER_FIELD_LOYALTY_TYPE, QStringLiteral("ferro"));
    set(CUSTOMER_FIELD_LOYALTY_ID, QStringLiteral("L-55"));
    set(CUSTOMER_FIELD_PIN, PIN);
    set(CUSTOMER_FIELD_ADDRESS_ACTION, QStringLiteral("update"), QStringLiteral("A1"));

    RVLoopbackHttpServer server;
    ASSERT_NE(server.port(), 0);
    server.page("/votx", "<answer><code>0</code></answer>");

    const AllDebugOutput debug;
    RVMessageCapture capture(QtDebugMsg);
    const QStringList requests = {
        RVVOTXRequestBuilder::buildLoginRequest(QStringLiteral("anna.k"), PASSWORD),
        RVVOTXRequestBuilder::buildSessionRequest(TICKET, platform()),
        RVVOTXRequestBuilder::buildUserInsertRequest(),
        RVVOTXRequestBuilder::buildUserUpdateRequest(true),
        RVVOTXRequestBuilder::buildUpdateLoginRequest(false, true, false, QString(), NEW_PASSWORD, QString()),
    };
    RVNetworking networking;
    for (const QString &request : requests) {
        std::unique_ptr<QDomDocument> answer(networking.sendNetworkRequest(server.url("/votx"), request, false, 10));
        EXPECT_NE(answer, nullptr);
    }

    // The secrets went over the wire, and the bodies were logged, masked.
    QByteArray sent;
    for (const RVLoopbackHttpServer::Request &request : server.receivedRequests())
        sent += request.body;
    for (const QString &secret : {PASSWORD, NEW_PASSWORD, PIN, TICKET}) {
        EXPECT_TRUE(sent.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_EQ(capture.count(secret), 0) << secret.toStdString();
    }
    EXPECT_GE(capture.count(QStringLiteral("userupdate_request")), 2);
    EXPECT_GT(capture.count(QStringLiteral("XXX")), 0);
}

} // namespace
