#include "plugins/orderprocessors/nordana/RVOrderProcessorNordana.h"

#include "core/config/RVConfig.h"
#include "customer/record/RVCustomer.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "plugins/orderprocessors/nordana/RVSoapXVPLogin.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrlQuery>

namespace {

const char *const TOKENS = "/oauth2/tokens";
const char *const TOKEN_ANSWER = R"({"access_token":"tok-9f8e7d","token_type":"bearer","expires_in":3600})";

// The partner's token endpoint on loopback beside the fake order server, under the
// partner edition's connect strategy.
class RVOrderProcessorNordanaTest : public RVOrderRoadFixture
{
protected:
    void SetUp() override
    {
        RVOrderRoadFixture::SetUp();
        ASSERT_TRUE(myEdition.isPointed());
        myEdition.setConnectStrategy("nordana-xvp");
        RVVOTXSession::instance()->setSessionClosed();
        myFake->answer("session_request", "<ocsid>" + QByteArray(SESSION_ID) + "</ocsid>");
        myPartner = tlsServer();
        setTokenUrl(myPartner->url(QString::fromLatin1(TOKENS)).toString());
        RVCustomer::instance()->set(CUSTOMER_FIELD_PWD, QStringLiteral("alt"));
    }

    void TearDown() override
    {
        setTokenUrl(QString());
        RVOrderRoadFixture::TearDown();
    }

    static void setTokenUrl(const QString &theUrl)
    {
        RVConfig config;
        config.startSettings();
        if (theUrl.isEmpty())
            config.deleteEntry(QLatin1String(RVSoapXVPLogin::TOKEN_URL_KEY));
        else
            config.writeEntry(QLatin1String(RVSoapXVPLogin::TOKEN_URL_KEY), theUrl);
        config.endSettings();
    }

    void answerTokens(const QByteArray &theBody, int theStatus = 200)
    {
        RVLoopbackHttpServer::Answer answer;
        answer.status = theStatus;
        answer.body = theBody;
        answer.contentType = "application/json";
        myPartner->route(TOKENS, answer);
    }

    static QString pwd() { return RVCustomer::instance()->get(CUSTOMER_FIELD_PWD); }

    /// The partner accepts from now on, and the box's "Noch einmal versuchen" is pressed.
    void acceptAndTryAgain(QWidget *theBox)
    {
        answerTokens(TOKEN_ANSWER);
        for (QAbstractButton *button : qobject_cast<QMessageBox *>(theBox)->buttons())
            if (button->text() == QStringLiteral("Noch einmal versuchen")) {
                button->click();
                return;
            }
        ADD_FAILURE() << "no retry offered";
        RVModalAnswer::pressButton(theBox, QMessageBox::Cancel);
    }

    RVEditionFiles myEdition;
    std::unique_ptr<RVLoopbackHttpServer> myPartner;
};

TEST_F(RVOrderProcessorNordanaTest, theTicketOpensTheSessionAndMarksTheCustomerWithoutLeakingSecrets)
{
    answerTokens(TOKEN_ANSWER);
    RVOrderProcessorNordana processor;
    RVMessageCapture messages(QtDebugMsg);
    const QString user = QStringLiteral("anna+b&c=d%e@nordana.de");
    const QString password = QStringLiteral("ge+h&e=i%m");
    EXPECT_EQ(processor.login(user, password).errorCode(), 0);
    EXPECT_EQ(processor.connectStrategy(), CONNECT_STRATEGY_NORDANA_XVP);
    EXPECT_EQ(pwd(), QStringLiteral("NORDANA"));

    const QList<RVLoopbackHttpServer::Request> requests = myPartner->receivedRequests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    const QUrlQuery form(QString::fromLatin1(requests.first().body));
    EXPECT_EQ(form.queryItems().first().first, QStringLiteral("grant_type"));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded), user);
    EXPECT_EQ(form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), password);
    EXPECT_EQ(form.queryItemValue(QStringLiteral("client_id")),
              QStringLiteral("27HQRNBX8836152KTMYAGDFZ5U9WJ7P4E3V6S2C8"));

    EXPECT_EQ(myFake->count("session_request"), 1);
    EXPECT_EQ(myFake->count("login_request"), 0);
    bool ticketSent = false;
    for (const RVFakeOrderServer::Received &received : myFake->received())
        ticketSent |= received.root == "session_request" && received.body.contains("tok-9f8e7d");
    EXPECT_TRUE(ticketSent) << "the whole answer is the ticket";
    for (const QString &secret : {password, QStringLiteral("tok-9f8e7d"), QStringLiteral("access_token")})
        EXPECT_EQ(messages.count(secret), 0) << secret.toStdString();
}

TEST_F(RVOrderProcessorNordanaTest, aRefusedPartnerLoginIsShownAndRetriedOnlyWhenAsked)
{
    answerTokens(R"({"error":"invalid_grant"})", 401);
    RVOrderProcessorNordana processor;
    {
        RVModalAnswer answers;
        answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
        EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("falsch")).errorCode(), 2);
        EXPECT_TRUE(answers.done());
    }
    EXPECT_EQ(pwd(), QStringLiteral("alt"));
    EXPECT_TRUE(myFake->received().isEmpty()) << "the order server is not contacted";

    // A connection reset offers to try again; asked to, the second partner login succeeds:
    // one session, one update.
    RVLoopbackHttpServer::Answer reset;
    reset.body = TOKEN_ANSWER;
    reset.behaviour = RVLoopbackHttpServer::Behaviour::ResetMidBody;
    myPartner->route(TOKENS, reset);
    RVModalAnswer answers;
    answers.thenOn("QMessageBox", [this](QWidget *theBox) { acceptAndTryAgain(theBox); });
    EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("richtig")).errorCode(), 0);
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(myPartner->receivedRequests().size(), 3);
    EXPECT_EQ(myFake->count("session_request"), 1);
    EXPECT_EQ(myFake->count("userupdate_request"), 1);
    EXPECT_EQ(pwd(), QStringLiteral("NORDANA"));
}

// The token answer is read as JSON, however it is laid out; the order server still gets the
// partner's whole answer with the marker.
TEST_F(RVOrderProcessorNordanaTest, aTokenAnswerInOrdinaryJsonLayoutIsAccepted)
{
    const QByteArray layouts[] = {
        R"({"access_token": "tok-1", "token_type": "bearer"})",
        "{\n  \"token_type\" : \"bearer\",\n  \"access_token\" : \"tok-1\",\n  \"expires_in\" : 3600\n}\n",
        R"(  {"expires_in":3600,"access_token":"tok-1"}  )",
    };
    RVOrderProcessorNordana processor;
    for (const QByteArray &layout : layouts) {
        SCOPED_TRACE(layout.constData());
        answerTokens(layout);
        RVVOTXSession::instance()->setSessionClosed();
        const int before = myFake->received().size();
        // An accepted answer shows no message; one that shows up is closed and counted.
        bool shown = false;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&shown] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = true;
                box->reject();
            }
        });
        guard.start(10);
        EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), 0);
        EXPECT_FALSE(shown);
        bool ticketSent = false;
        for (const RVFakeOrderServer::Received &received : myFake->received().mid(before))
            ticketSent |= received.root == "session_request" &&
                received.body.contains(QString::fromUtf8(layout + "OAUTH2").toHtmlEscaped().toUtf8());
        EXPECT_TRUE(ticketSent);
    }
    for (const QByteArray &refused : {QByteArray(R"({"access_token": ""})"), QByteArray(R"(["access_token", "x"])"),
                                      QByteArray(R"({"access_token": "x")")}) {
        answerTokens(refused);
        RVModalAnswer answers;
        answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
        EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), 1008)
            << refused.constData();
    }
}

// A wrong password offers to try again; asked to, the partner login runs once more.
TEST_F(RVOrderProcessorNordanaTest, aWrongPasswordOffersToTryAgain)
{
    answerTokens(R"({"error":"invalid_grant"})", 401);
    RVOrderProcessorNordana processor;
    RVModalAnswer answers;
    answers.thenOn("QMessageBox", [this](QWidget *theBox) { acceptAndTryAgain(theBox); });
    EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), 0);
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(myPartner->receivedRequests().size(), 2);
    EXPECT_EQ(pwd(), QStringLiteral("NORDANA"));
}

TEST_F(RVOrderProcessorNordanaTest, anAnswerWithoutTokenOrAnEndpointThatIsNotHttpsEndsBeforeTheOrderServer)
{
    struct Case
    {
        const char *url;
        QByteArray answer;
        int expected;
    };
    const QString https = myPartner->url(QString::fromLatin1(TOKENS)).toString();
    QString http = https;
    http.replace(QStringLiteral("https:"), QStringLiteral("http:"));
    const QList<QPair<QString, QPair<QByteArray, int>>> cases = {
        {https, {R"({"token_type":"bearer"})", 1008}},
        {https, {R"({"access_token":42})", 1008}},
        {https, {"access_token", 1008}},
        {http, {TOKEN_ANSWER, 5002}},
    };
    RVOrderProcessorNordana processor;
    for (const auto &each : cases) {
        setTokenUrl(each.first);
        answerTokens(each.second.first);
        RVModalAnswer answers;
        answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
        EXPECT_EQ(processor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), each.second.second)
            << each.second.first.constData();
        EXPECT_TRUE(answers.done());
    }
    EXPECT_EQ(myPartner->receivedRequests().size(), 3) << "nothing goes to an http endpoint";
    EXPECT_TRUE(myFake->received().isEmpty());
    EXPECT_EQ(pwd(), QStringLiteral("alt"));
}

} // namespace
