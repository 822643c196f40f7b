/*
 * Runs the processor in the wizard's order, login, declaration, checkout and bought check, against
 * the loopback partner, and judges it by its results and by the requests that reached the servers.
 * A test routes the partner's answer before the call that needs it, since the call waits for that
 * answer in an event loop. Creations go to PROJECTS itself, checks and deletions to PROJECTS with
 * the id appended. The token tests replace the renewal delay or call updateAccessToken()
 * themselves, so none has to wait for a real lifetime to run out.
 */
#include "plugins/orderprocessors/corvana/tests/RVCorvanaFixture.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVModalAnswer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <QUrlQuery>

namespace {

class RVOrderProcessorCorvanaTest : public RVCorvanaFixture
{
protected:
    /// Logs in, answering the error dialog with Cancel when one comes.
    RVNetworkingError login(const QString &thePassword = QStringLiteral("geheim"), bool theDialog = false)
    {
        // With no reaction queued, done() holds at once. With theDialog set it also proves that
        // the error box really came up.
        RVModalAnswer answers;
        if (theDialog)
            answers.thenOn("QMessageBox",
                           [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
        const RVNetworkingError error = myProcessor.login(QStringLiteral("anna@corvana.de"), thePassword);
        EXPECT_TRUE(answers.done());
        return error;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with a closed session and
    // no cart address.
    RVOrderProcessorCorvana myProcessor;
};

TEST_F(RVOrderProcessorCorvanaTest, aLoginMarksTheCustomerAndOpensTheOrderSessionWithoutLogin)
{
    // Captures from debug level up and starts before the login, so the search for secrets at the
    // end covers the token exchange as well.
    RVMessageCapture messages(QtDebugMsg);
    // The characters +, &, = and % have a meaning of their own in a form body. If one were sent
    // unencoded, the fields compared below would be split or altered.
    const QString password = QStringLiteral("a+b&c=d%e f");
    const QString user = QStringLiteral("anna+x&y=z%@corvana.de");
    ASSERT_EQ(myProcessor.login(user, password).errorCode(), 0);
    EXPECT_EQ(pwd(), QStringLiteral("CORVANA"));
    EXPECT_EQ(myFake->count("session_request"), 1);
    EXPECT_EQ(myFake->count("login_request"), 0);
    EXPECT_TRUE(myProcessor.session().isOpen());

    const QList<RVLoopbackHttpServer::Request> tokens = requestsTo(TOKENS);
    ASSERT_EQ(tokens.size(), 1);
    // The client secret travels as a form field, not in an Authorization header.
    EXPECT_TRUE(tokens.first().header("Authorization").isNull());
    const QUrlQuery form(QString::fromLatin1(tokens.first().body));
    QStringList names;
    for (const auto &item : form.queryItems())
        names.append(item.first);
    // Compared as a list, so the order of the fields counts as well as their names.
    EXPECT_EQ(names,
              QStringList({QStringLiteral("grant_type"), QStringLiteral("client_id"), QStringLiteral("client_secret"),
                           QStringLiteral("username"), QStringLiteral("password")}));
    EXPECT_EQ(form.queryItemValue(QStringLiteral("client_secret")), QLatin1String(SECRET)) << "from the settings";
    EXPECT_EQ(form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded), user);
    EXPECT_EQ(form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded), password);

    // A declaration and a bought check too, then no secret in any line.
    RVExternalOrderData order;
    order.addOrderItem(bookItem(9181, 1));
    // The creation goes to the collection address, the bought check to the address of project
    // 4711. "NOCART" is the status a creation must have, "PURCH" the one that means bought.
    myPartner->route(PROJECTS, json(entry("4711", "NOCART")));
    myPartner->route("/rest/project/@me/@self/4711", json(entry("4711", "PURCH")));
    EXPECT_TRUE(myProcessor.declareExternalOrder(&order));
    EXPECT_TRUE(myProcessor.checkExternalOrderBought(&order));
    // Each secret is looked for only after a quotation mark or a space, because texts as short as
    // "A1" could turn up by chance inside another word. The key "access_token" stands for a logged
    // JSON body.
    for (const QString &secret : {password, QString::fromLatin1(SECRET), QStringLiteral("A1"), QStringLiteral("R1"),
                                  QStringLiteral("access_token")})
        for (const QString &line : messages.messages())
            EXPECT_FALSE(line.contains(QLatin1Char('"') + secret) || line.contains(QLatin1Char(' ') + secret))
                << secret.toStdString() << " in " << line.toStdString();
}

TEST_F(RVOrderProcessorCorvanaTest, theMarkerIsSetBeforeTheOrderSessionAlsoWhenThatFails)
{
    // Here the partner accepts the login and the order server refuses its session with 2. That
    // code is what login() returns, although the partner session stays open.
    myFake->answer("session_request", QByteArray(), 2);
    RVModalAnswer answers;
    // This box belongs to the start of the order session: login() hands only a failed partner
    // login to the error handler itself.
    answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
    EXPECT_EQ(myProcessor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorCode(), 2);
    EXPECT_TRUE(answers.done());
    EXPECT_EQ(pwd(), QStringLiteral("CORVANA"));
    EXPECT_TRUE(myProcessor.session().isOpen()) << "the partner login stands";
}

TEST_F(RVOrderProcessorCorvanaTest, aRefusedOrInvalidLoginLeavesThePasswordAndStartsNoOrderSession)
{
    struct Case
    {
        QByteArray answer;
        int status;
    };
    const QByteArray endPoint = restEndPoint();
    // Only the scheme differs from the good end point, so the row that uses it can fail for no
    // other reason.
    QByteArray http = endPoint;
    http.replace("https:", "http:");
    // After the HTTP error come a missing end point, an end point without https, a lifetime below
    // the minimum, one that is no number, and an array in place of an object. The caller sees the
    // same code 2 for each of them.
    const QList<Case> cases = {
        {"{\"error\":\"invalid_grant\"}", 401},
        {"{\"access_token\":\"A\",\"refresh_token\":\"R\",\"expires_in\":\"3600\"}", 200},
        {"{\"access_token\":\"A\",\"refresh_token\":\"R\",\"expires_in\":\"3600\",\"rest_end_point\":\"" + http + "\"}",
         200},
        {tokenAnswer("A", "R", "0"), 200},
        {tokenAnswer("A", "R", "soon"), 200},
        {"[1,2]", 200},
    };
    for (const Case &each : cases) {
        answerTokens(each.answer, each.status);
        EXPECT_EQ(login(QStringLiteral("falsch"), true).errorCode(), 2) << each.answer.constData();
        EXPECT_FALSE(myProcessor.session().isOpen());
        EXPECT_TRUE(myProcessor.session().accessToken().isEmpty());
    }
    // Both checks cover the whole loop: a refused login returns before it writes the marker and
    // before it contacts the order server.
    EXPECT_EQ(pwd(), QStringLiteral("alt"));
    EXPECT_TRUE(myFake->received().isEmpty());

    // A failed second login closes the first session: its tokens are not used for the
    // next customer.
    answerTokens(tokenAnswer("A1", "R1"));
    ASSERT_EQ(login().errorCode(), 0);
    // Lacks three of the four keys. The first session was closed before this answer was even
    // requested, so nothing of A1 can remain.
    answerTokens("{\"access_token\":\"A2\"}");
    EXPECT_EQ(login(QStringLiteral("anders"), true).errorCode(), 2);
    EXPECT_FALSE(myProcessor.session().isOpen());
    RVExternalOrderData order;
    order.addOrderItem(bookItem(9181, 0));
    // Counts everything the partner has received, tokens included, so a request to any address
    // would show up.
    const int before = myPartner->receivedRequests().size();
    EXPECT_FALSE(myProcessor.declareExternalOrder(&order));
    EXPECT_EQ(myPartner->receivedRequests().size(), before) << "no request without a session";
}

TEST_F(RVOrderProcessorCorvanaTest, theRenewalRunsAfterNineTenthsOfTheLifetimeAndAFailedOneCloses)
{
    QList<int> intervals;
    // Records the interval the session worked out and waits an hour instead, so the timer does not
    // fire during the test and the renewals are the ones called below.
    myProcessor.session().setRenewalDelay([&intervals](int theMs) {
        intervals.append(theMs);
        return 3600000;
    });
    answerTokens(tokenAnswer("A1", "R1", "100"));
    ASSERT_EQ(login().errorCode(), 0);
    // 100 seconds * 0.9 * 1000 = 90000 ms.
    EXPECT_EQ(intervals, QList<int>({90000}));

    // Has no end point. A login would refuse this answer; a renewal accepts it and keeps the
    // address it already has.
    answerTokens("{\"access_token\":\"A2\",\"refresh_token\":\"R2\",\"expires_in\":\"3600\"}");
    myProcessor.session().updateAccessToken();
    EXPECT_EQ(myProcessor.session().accessToken(), QStringLiteral("A2"));
    EXPECT_EQ(myProcessor.session().restEndPointUrl().toString().toUtf8(), restEndPoint()) << "kept";
    const QUrlQuery refresh(QString::fromLatin1(requestsTo(TOKENS).last().body));
    EXPECT_EQ(refresh.queryItemValue(QStringLiteral("grant_type")), QStringLiteral("refresh_token"));
    // The renewal is paid for with the token from the login; R2 would be used only by the next
    // one.
    EXPECT_EQ(refresh.queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("R1"));

    // The first answer lacks the refresh token, the second has a lifetime below the minimum. A
    // failed renewal closes the session, so each round starts with a new login.
    for (const QByteArray &bad :
         {QByteArray("{\"access_token\":\"A3\",\"expires_in\":\"3600\"}"),
          QByteArray("{\"access_token\":\"A3\",\"refresh_token\":\"R3\",\"expires_in\":\"0\"}")}) {
        answerTokens(tokenAnswer("A1", "R1"));
        ASSERT_EQ(login().errorCode(), 0);
        answerTokens(bad);
        myProcessor.session().updateAccessToken();
        EXPECT_FALSE(myProcessor.session().isOpen()) << bad.constData();
        EXPECT_TRUE(myProcessor.session().accessToken().isEmpty());
        EXPECT_TRUE(myProcessor.session().restEndPointUrl().isEmpty());
    }
}

TEST_F(RVOrderProcessorCorvanaTest, aRenewalWhileAProjectRequestWaitsGivesTheNextRequestTheNewToken)
{
    ASSERT_EQ(login().errorCode(), 0);
    answerTokens("{\"access_token\":\"A2\",\"refresh_token\":\"R2\",\"expires_in\":\"3600\"}");
    // The renewal comes from the event loop in which the creation waits, as the timer's would.
    QTimer::singleShot(50, &myProcessor, [this] { myProcessor.session().updateAccessToken(); });
    RVLoopbackHttpServer::Answer late = json(entry("4711", "NOCART"));
    // The renewal starts after 50 ms and the answer comes after 600 ms, so the token changes while
    // the creation is still waiting.
    late.delayMs = 600;
    myPartner->route(PROJECTS, late);
    RVExternalOrderData order;
    order.addOrderItem(bookItem(9181, 0));
    EXPECT_TRUE(myProcessor.declareExternalOrder(&order));
    // One request from the login and one from the renewal.
    EXPECT_EQ(requestsTo(TOKENS).size(), 2) << "renewed while the creation waited";
    myPartner->route("/rest/project/@me/@self/4711", json(entry("4711", "PURCH")));
    EXPECT_TRUE(myProcessor.checkExternalOrderBought(&order));
    const QList<RVLoopbackHttpServer::Request> projects = requestsTo("/rest/");
    ASSERT_EQ(projects.size(), 2);
    // The creation had left with A1 before the renewal. The bought check starts afterwards and has
    // to read the token anew from the session.
    EXPECT_EQ(projects.at(0).header("Authorization"), QByteArray("OAuth A1"));
    EXPECT_EQ(projects.at(1).header("Authorization"), QByteArray("OAuth A2"));
}

// The session's own timer, forced to fire 100 ms after a renewal, renews the token again
// while the creation waits 600 ms for its answer: that renewal runs inside the wait without
// a deadlock, and every request sent after it carries the new token, never the old one.
TEST_F(RVOrderProcessorCorvanaTest, theRenewalTimerFiringDuringAWaitingRequestNeitherBlocksNorSendsTheOldToken)
{
    // Counts how often the timer is armed: first by the login with 3240000 ms, then by the renewal
    // called below with the forced 100 ms, then by the timer's own renewal with the full interval
    // again.
    int armed = 0;
    // The login's lifetime, then 100 ms after the first renewal, then the lifetime again.
    myProcessor.session().setRenewalDelay([&armed](int theMs) { return ++armed == 2 ? 100 : theMs; });
    ASSERT_EQ(login().errorCode(), 0);
    answerTokens("{\"access_token\":\"A2\",\"refresh_token\":\"R2\",\"expires_in\":\"3600\"}");
    // Called directly because a real timer would take at least 54 seconds, nine tenths of the
    // shortest lifetime accepted.
    myProcessor.session().updateAccessToken();
    ASSERT_EQ(armed, 2);
    // Routed before the event loop runs again, so the renewal started by the timer receives A3.
    answerTokens("{\"access_token\":\"A3\",\"refresh_token\":\"R3\",\"expires_in\":\"3600\"}");
    RVLoopbackHttpServer::Answer late = json(entry("4711", "NOCART"));
    late.delayMs = 600;
    myPartner->route(PROJECTS, late);
    // Drops the login and the first renewal from the count, which leaves only the timer's renewal
    // for the check below.
    forgetRequests();
    RVExternalOrderData order;
    order.addOrderItem(bookItem(9181, 0));
    EXPECT_TRUE(myProcessor.declareExternalOrder(&order));
    const QList<RVLoopbackHttpServer::Request> renewals = requestsTo(TOKENS);
    ASSERT_EQ(renewals.size(), 1) << "renewed by the timer while the creation waited";
    EXPECT_TRUE(renewals.first().body.contains("refresh_token=R2"));
    // The third arming shows that the renewal ran to its end inside the wait and has set up the
    // one after it.
    EXPECT_EQ(armed, 3);
    EXPECT_EQ(myProcessor.session().accessToken(), QStringLiteral("A3"));
    myPartner->route("/rest/project/@me/@self/4711", json(entry("4711", "PURCH")));
    EXPECT_TRUE(myProcessor.checkExternalOrderBought(&order));
    const QList<RVLoopbackHttpServer::Request> projects = requestsTo("/rest/");
    ASSERT_EQ(projects.size(), 2);
    EXPECT_EQ(projects.at(0).header("Authorization"), QByteArray("OAuth A2")) << "sent before the renewal";
    EXPECT_EQ(projects.at(1).header("Authorization"), QByteArray("OAuth A3"));
}

TEST_F(RVOrderProcessorCorvanaTest, aBookIsDeclaredAsTheGoldenProjectOnTheEndPointsPort)
{
    ASSERT_EQ(login().errorCode(), 0);
    myPartner->route(PROJECTS, json(entry("4711", "NOCART")));
    RVExternalOrderData order;
    // Three page packages on top of the book, matching the golden file's name.
    order.addOrderItem(bookItem(9181, 3));
    EXPECT_TRUE(myProcessor.declareExternalOrder(&order));
    EXPECT_EQ(order.orderItems().first()->cvnaProjectId(), 4711);
    EXPECT_EQ(myProcessor.shoppingCartUrl(), QUrl(QStringLiteral("https://shop.corvana.de/cart")));

    const QList<RVLoopbackHttpServer::Request> created = requestsTo(PROJECTS, "POST");
    // The partner listens on a port of its own, which only the end point in the login answer
    // names. A request that lost the port would not arrive here.
    ASSERT_EQ(created.size(), 1) << "sent to the end point's own port";
    EXPECT_EQ(created.first().header("Content-Type"), QByteArray("application/json"));
    QFile golden(QStringLiteral(RV_TEST_SOURCE_DIR "/golden/book24-3packages.json"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the layout and the way numbers are written count as much as the
    // values.
    EXPECT_EQ(created.first().body, golden.readAll());
}

TEST_F(RVOrderProcessorCorvanaTest, aFailedItemRollsBackEveryProjectThatHasAnId)
{
    ASSERT_EQ(login().errorCode(), 0);
    // The handler shares the counter with the test by reference; the lock keeps it correct
    // whichever thread the server answers on.
    std::mutex mutex;
    int creations = 0;
    myPartner->respond(PROJECTS, [&](const RVLoopbackHttpServer::Request &) {
        std::lock_guard<std::mutex> lock(mutex);
        ++creations;
        // The second answer carries an id but the wrong status.
        return json(creations == 1 ? entry("101", "NOCART") : entry("102", "CART"));
    });
    for (const char *id : {"101", "102"})
        myPartner->route(QByteArray(PROJECTS) + id, json("{\"deleted\":true}"));
    RVExternalOrderData order;
    // The first item gets 101. The second gets 102 with a status that fails the creation, yet
    // keeps the id. The third is never sent, which makes two creations and two deletions.
    for (int i = 1; i <= 3; ++i)
        order.addOrderItem(bookItem(9181, 0, i));
    EXPECT_FALSE(myProcessor.declareExternalOrder(&order));
    EXPECT_EQ(requestsTo(PROJECTS, "POST").size(), 2);
    const QList<RVLoopbackHttpServer::Request> deletions = requestsTo(PROJECTS, "DELETE");
    ASSERT_EQ(deletions.size(), 2);
    // The failed item's own project is deleted too: the partner has it, so leaving 102 out would
    // strand it there.
    EXPECT_EQ(deletions.at(0).target, QByteArray(PROJECTS) + "101");
    EXPECT_EQ(deletions.at(1).target, QByteArray(PROJECTS) + "102");
    // A successful deletion also takes the id from the item, so no item still refers to a project
    // that is gone.
    for (const RVExternalOrderItem *item : order.orderItems())
        EXPECT_FALSE(item->isValidCVNAProject());
}

TEST_F(RVOrderProcessorCorvanaTest, creationAnswersOtherThanOneNoCartEntryFailAndAnItemWithoutPagesIsNotSent)
{
    ASSERT_EQ(login().errorCode(), 0);
    // The number is the project id an item is left with when the creation fails, -1 for none. Only
    // the third answer gets far enough to leave one: its entry is accepted and the creation then
    // fails on the empty cart address, so project 5 has to be deleted.
    const QList<QPair<QByteArray, double>> answers = {
        {"{\"totalResults\":2,\"entry\":{\"projectId\":5,\"status\":\"NOCART\",\"shoppingCartUrl\":\"https://c\"}}",
         -1},
        {"{\"error\":\"x\",\"totalResults\":1,\"entry\":{\"projectId\":5,\"status\":\"NOCART\"}}", -1},
        {"{\"totalResults\":1,\"entry\":{\"projectId\":5,\"status\":\"NOCART\",\"shoppingCartUrl\":\"\"}}", 5},
        {"kein json", -1},
    };
    for (const auto &each : answers) {
        myPartner->route(PROJECTS, json(each.first));
        myPartner->route(QByteArray(PROJECTS) + "5", json(QByteArray()));
        RVExternalOrderData order;
        order.addOrderItem(bookItem(9181, 0));
        EXPECT_FALSE(myProcessor.declareExternalOrder(&order)) << each.first.constData();
        EXPECT_EQ(requestsTo(PROJECTS, "DELETE").size(), each.second == 5 ? 1 : 0);
        // Each round counts its own deletions; without this the one for project 5 would be counted
        // again in the round after it.
        forgetRequests();
    }
    // None of the failed creations may leave a cart address behind, or the checkout would open it.
    EXPECT_TRUE(myProcessor.shoppingCartUrl().isEmpty());
    EXPECT_FALSE(myProcessor.startExternalCheckout()) << "no cart address yet";

    // A print has no page count to build a project from, so the declaration fails before anything
    // is sent.
    RVOrderStatistic print;
    print.insert(myProducts.print(1001), 1);
    RVExternalOrderData order;
    order.addOrderItem(RVExternalOrderItem(print, 1, 9));
    const int before = myPartner->receivedRequests().size();
    EXPECT_FALSE(myProcessor.declareExternalOrder(&order));
    EXPECT_EQ(myPartner->receivedRequests().size(), before) << "not a page-count product";
}

TEST_F(RVOrderProcessorCorvanaTest, theBoughtCheckDeletesOnlyAfterAClearNoForThatProject)
{
    ASSERT_EQ(login().errorCode(), 0);
    // An id too large for 32 bits, which would not survive an int. The route matches only if all
    // its digits reach the address.
    const QByteArray path = QByteArray(PROJECTS) + "12345678901";
    struct Case
    {
        RVLoopbackHttpServer::Answer answer;
        bool bought;
        int deletions;
    };
    // The content would be a clear no, but the connection breaks in the middle of the body.
    RVLoopbackHttpServer::Answer dropped = json(entry("12345678901", "NOCART"));
    dropped.behaviour = RVLoopbackHttpServer::Behaviour::ResetMidBody;
    // Only the first answer buys and only the second deletes. A server error, a broken transfer,
    // another project's id or an answer without a result leaves the question open, and deleting
    // then could remove a project that has been paid for.
    const QList<Case> cases = {
        {json(entry("12345678901", "PURCH")), true, 0},
        {json(entry("12345678901", "NOCART")), false, 1},
        {json(entry("12345678901", "CART"), 500), false, 0},
        {dropped, false, 0},
        {json(entry("999", "NOCART")), false, 0},
        {json(entry("999", "PURCH")), false, 0},
        {json("{\"totalResults\":0}"), false, 0},
    };
    for (const Case &each : cases) {
        myPartner->route(path, each.answer);
        RVExternalOrderData order;
        order.addOrderItem(bookItem(9181, 0));
        // Sets the id directly, as if the item had been declared, so the check can be tested
        // without a creation.
        order.orderItems().first()->setCVNAProjectId(12345678901.0);
        EXPECT_EQ(myProcessor.checkExternalOrderBought(&order), each.bought) << each.answer.body.constData();
        EXPECT_EQ(order.orderItems().first()->isBought(), each.bought);
        EXPECT_EQ(requestsTo(path, "DELETE").size(), each.deletions) << each.answer.body.constData();
        // A bought item forbids cancelling the order, while an unanswered check does not.
        EXPECT_EQ(myProcessor.cancelable(&order, true), !each.bought);
        forgetRequests();
    }
}

TEST_F(RVOrderProcessorCorvanaTest, theCheckoutOpensTheCartOnlyWithAnAddress)
{
    QSignalSpy status(&myProcessor, &RVOrderProcessor::statusChanged);
    QSignalSpy payment(&myProcessor, &RVOrderProcessor::startFormBasedPayment);
    QSignalSpy finish(&myProcessor, &RVOrderProcessor::enableFinish);
    EXPECT_FALSE(myProcessor.startExternalCheckout());
    // Without a cart address not even the step display may change.
    EXPECT_TRUE(status.isEmpty() && payment.isEmpty() && finish.isEmpty());

    ASSERT_EQ(login().errorCode(), 0);
    myPartner->route(PROJECTS, json(entry("4711", "NOCART")));
    RVExternalOrderData order;
    order.addOrderItem(bookItem(9181, 0));
    ASSERT_TRUE(myProcessor.declareExternalOrder(&order));
    EXPECT_TRUE(myProcessor.prepareExternalOrder());
    EXPECT_TRUE(myProcessor.startExternalCheckout());
    // Two signals from prepareExternalOrder() and two from the checkout. In order: login becomes
    // current (1), checkout (step 5) is not reached, login is done (2), checkout becomes current
    // (1).
    ASSERT_EQ(status.size(), 4);
    EXPECT_EQ(status.at(0).at(1).toInt(), 1);
    EXPECT_EQ(status.at(1).at(0).toInt(), 5);
    EXPECT_EQ(status.at(2).at(1).toInt(), 2);
    EXPECT_EQ(status.at(3).at(1).toInt(), 1);
    ASSERT_EQ(payment.size(), 1);
    // The address is the one from the creation's answer, passed on unchanged.
    EXPECT_EQ(payment.first().at(0).toString(), QStringLiteral("https://shop.corvana.de/cart"));
    EXPECT_TRUE(payment.first().at(1).toString().isEmpty());
    EXPECT_TRUE(payment.first().at(3).toBool());
    EXPECT_FALSE(payment.first().at(4).toBool());
    ASSERT_EQ(finish.size(), 1);
    EXPECT_TRUE(finish.first().at(0).toBool());
}

TEST_F(RVOrderProcessorCorvanaTest, theWizardHooksOfThePartnerEdition)
{
    RVExternalOrderItem item = bookItem(9181, 0);
    item.setCVNAProjectId(12345678901.0);
    EXPECT_EQ(myProcessor.buildOrderItemProperties(&item).value(QStringLiteral("vexoProjectId")),
              QStringLiteral("12345678901"));
    // An item without a project still gets the entry, with -1 as its text.
    item.setCVNAProjectId(-1);
    EXPECT_EQ(myProcessor.buildOrderItemProperties(&item).value(QStringLiteral("vexoProjectId")), QStringLiteral("-1"));
    EXPECT_TRUE(myProcessor.buildOrderItemProperties(nullptr).isEmpty());
    // Thirteen digits have to appear in the JSON as a plain whole number, not rounded or in
    // exponent form.
    item.setCVNAProjectId(1234567890123.0);
    const QByteArray remove = RVCorvanaProjectAPI().buildRemoveProjectFromCartJSON(&item);
    EXPECT_TRUE(remove.contains("\"projectId\": 1234567890123,")) << remove.constData();
    EXPECT_TRUE(remove.contains("\"status\": \"BRW\""));

    EXPECT_EQ(myProcessor.connectStrategy(), CONNECT_STRATEGY_VEXO_CORVANA);
    EXPECT_EQ(myProcessor.statusWidgetText(RVOrderProcessor::ScreenPaymentAndDelivery,
                                           RVWizardStatusWidget::StatusCurrent, true, true),
              QStringLiteral("<b>Upload</b>"));
    // A screen without a caption gives an empty bold text rather than the caption of some other
    // step.
    EXPECT_EQ(
        myProcessor.statusWidgetText(RVOrderProcessor::ScreenNone, RVWizardStatusWidget::StatusCurrent, false, false),
        QStringLiteral("<b></b>"));
    EXPECT_TRUE(myProcessor.isScreenAppropriate(RVOrderProcessor::ScreenLogin));
    EXPECT_FALSE(myProcessor.isScreenAppropriate(RVOrderProcessor::ScreenPaymentAndDelivery));
    EXPECT_FALSE(myProcessor.isStatusBarRequired());
    EXPECT_FALSE(myProcessor.orderItemPropertiesCanBeEmpty());
    EXPECT_FALSE(myProcessor.orderItemIsBought(nullptr));
    RVExternalOrderData order;
    EXPECT_FALSE(myProcessor.cancelable(&order, false));
    // An order without items has nothing bought, so the caller's answer comes back unchanged in
    // both cases.
    EXPECT_TRUE(myProcessor.cancelable(&order, true));
}

TEST_F(RVOrderProcessorCorvanaTest, anExpiryOfZeroNeverLoopsTheTokenEndpoint)
{
    // Passes the interval through, so a timer started with 0 ms would really fire at once and each
    // renewal would ask for the next.
    myProcessor.session().setRenewalDelay([](int theMs) { return theMs; });
    answerTokens(tokenAnswer("A1", "R1", "0"));
    EXPECT_EQ(login(QStringLiteral("geheim"), true).errorCode(), 2);
    QElapsedTimer clock;
    clock.start();
    // Gives such a timer 300 ms of event loop to fire in. The single token request is the login
    // itself, because the lifetime is refused before the timer starts.
    while (clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(requestsTo(TOKENS).size(), 1);
}

// Mangled partner answers: a session opens only with an https end point and a lifetime
// of a minute at least, and an item is bought only on an answer that says so.
TEST_F(RVOrderProcessorCorvanaTest, mangledPartnerAnswersNeverOpenAnUnsafeSessionOrBuyAnItem)
{
    RVMessageCapture quiet(QtWarningMsg);
    const QByteArray login = tokenAnswer("A1", "R1", "3600");
    const QByteArray path = QByteArray(PROJECTS) + "4711";
    // The seed selects the mangling and is printed with a failure, so a failing case can be picked
    // out again.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        answerTokens(rvMangled(login, seed));
        RVModalAnswer answers(2000);
        answers.thenOn("QMessageBox", [](QWidget *theBox) { RVModalAnswer::pressButton(theBox, QMessageBox::Cancel); });
        // A mangled answer may still be a valid login, so both outcomes are allowed. What must
        // hold is that the returned error, the dialog and the session state agree with each other.
        const bool opened = !myProcessor.login(QStringLiteral("anna"), QStringLiteral("geheim")).errorOccurred();
        if (!opened) {
            EXPECT_TRUE(answers.done()) << seed;
        }
        EXPECT_EQ(myProcessor.session().isOpen(), opened) << seed;
        if (opened) {
            EXPECT_EQ(myProcessor.session().restEndPointUrl().scheme(), QStringLiteral("https")) << seed;
        }
    }
    // Brings back the good answer, since the checks below need an open session whatever the last
    // seed did.
    answerTokens(login);
    // The local byte array of the same name hides the helper, hence the explicit this.
    ASSERT_EQ(this->login().errorCode(), 0);
    for (quint32 seed = 1; seed <= 40; ++seed) {
        const QByteArray answer = rvMangled(entry("4711", "PURCH"), seed);
        myPartner->route(path, json(answer));
        RVExternalOrderData order;
        order.addOrderItem(bookItem(9181, 0));
        order.orderItems().first()->setCVNAProjectId(4711);
        const bool bought = myProcessor.checkExternalOrderBought(&order);
        // The order has one item, so the result of the check and the item's own flag have to
        // agree.
        EXPECT_EQ(order.orderItems().first()->isBought(), bought) << seed;
        if (bought) {
            // Whatever the mangling did, status and id must both still be readable in an answer
            // that counts as a purchase.
            EXPECT_TRUE(answer.contains("PURCH") && answer.contains("4711")) << seed;
        }
    }
}

} // namespace
