/*
 * Sends the order finish request to a fake order server and checks what the client makes of the
 * reply: order id, order text, payment addresses, error code and progress signals. Each test first
 * sets an answer or a fault on the fake, then calls finish, then reads the out parameters or the
 * client's state. Error code 5001 stands for an order that may have gone through, and much of the
 * code separates it from other failures.
 */
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

namespace {

// Key under which the fake server keeps the canned answer and counts the requests received.
const QByteArray FINISH = "orderfinish_request";
using Fault = RVFakeOrderServer::Fault;

class RVOrderFinishTest : public RVOrderRoadFixture
{
protected:
    // Passes the pointers on unchanged, so a test can hand in null. The address is fixed; its
    // query part, txn=77&state=ok, is what the first test looks for in the request body.
    bool finish(QString *thePayment, QString *theSuccess, QString *theFailure)
    {
        return votx()->sendOrderFinish(QStringLiteral("https://shop/back?txn=77&state=ok"), thePayment, theSuccess,
                                       theFailure);
    }
};

TEST_F(RVOrderFinishTest, theAnswerGivesOrderIdTextAndTheLastPaymentAddressOfEachType)
{
    // The literal is split because a hex escape takes as many hex digits as follow: unsplit, the
    // "e" would become part of \xdf. The bytes above ASCII show that the text is handed over
    // undecoded.
    const QByteArray text = QByteArray("Auftrag 4711\nGr\xfc\xdf"
                                       "e\n",
                                       17);
    myFake->answer(FINISH,
                   "<order_id>4711</order_id><ordertxt>" + text.toBase64() +
                       "</ordertxt><payment><payment_url>https://pay.example/p</payment_url>"
                       "<return_url type=\"success\">https://a</return_url>"
                       "<return_url type=\"failure\">https://f</return_url>"
                       "<return_url type=\"Success\">https://case</return_url>"
                       "<return_url>https://untyped</return_url>"
                       "<return_url type=\"globalcollect\">https://b</return_url></payment>");
    QString payment, success, failure;
    ASSERT_TRUE(finish(&payment, &success, &failure));
    EXPECT_EQ(votx()->orderID(), QStringLiteral("4711"));
    EXPECT_EQ(votx()->orderTxtForCDMailOrder(), text);
    EXPECT_EQ(payment, QStringLiteral("https://pay.example/p"));
    EXPECT_EQ(success, QStringLiteral("https://b"));
    EXPECT_EQ(failure, QStringLiteral("https://f"));
    // Only the part after the question mark is sent, with its ampersand escaped for XML.
    EXPECT_TRUE(myFake->received().last().body.contains(
        "<form_based_payment_query_string>txn=77&amp;state=ok</form_based_payment_query_string>"));
    EXPECT_EQ(myFake->count(FINISH), 1);
    EXPECT_TRUE(finish(nullptr, nullptr, nullptr)) << "every out parameter may be null";
}

TEST_F(RVOrderFinishTest, anAnswerWithoutPaymentLeavesTheOutParametersAlone)
{
    myFake->answer(FINISH, "<order_id>12</order_id><ordertxt></ordertxt>");
    // Filled with markers, so that an overwrite, even with an empty string, would show.
    QString payment = QStringLiteral("p"), success = QStringLiteral("s"), failure = QStringLiteral("f");
    ASSERT_TRUE(finish(&payment, &success, &failure));
    EXPECT_EQ(votx()->orderID(), QStringLiteral("12"));
    EXPECT_EQ(QStringList({payment, success, failure}), QStringList({"p", "s", "f"}));
}

TEST_F(RVOrderFinishTest, statusFiveHundredIsReportedAsAnOrderThatMayHaveGoneThrough)
{
    myFake->answer(FINISH, "<order_id>12</order_id>");
    // A successful call first, so that order id 12 is stored and the empty id checked below proves
    // that it was cleared.
    ASSERT_TRUE(finish(nullptr, nullptr, nullptr));
    myFake->fault(RVFakeOrderServer::Fault::Status500);
    EXPECT_FALSE(finish(nullptr, nullptr, nullptr));
    EXPECT_EQ(votx()->error()->errorCode(), 5001);
    EXPECT_TRUE(votx()->orderID().isEmpty()) << "cleared at the start, kept empty after a failure";
    myFake->fault(RVFakeOrderServer::Fault::None);
    // The third argument is the error code inside the answer. The client reports this 4 as it is,
    // in contrast to the 5001 for the HTTP status.
    myFake->answer(FINISH, QByteArray(), 4);
    EXPECT_FALSE(finish(nullptr, nullptr, nullptr));
    EXPECT_EQ(votx()->error()->errorCode(), 4);
}

// Once the finish request reached the server, no answer means the order may have gone
// through: the user is told not to send it again. One that never left says what failed.
TEST_F(RVOrderFinishTest, aFinishThatWasSentButNotAnsweredWarnsThatTheOrderMayHaveGoneThrough)
{
    const struct
    {
        const char *name;
        Fault fault;
        // Set only for the hanging server, where the call is ended from outside; the other faults
        // end it themselves.
        bool cancel;
    } cases[] = {
        {"no answer, then the wait ends", Fault::Hang, true},
        {"connection dropped in the answer", Fault::Dropped, false},
        {"connection dropped before the answer", Fault::DroppedBeforeAnswer, false},
        {"empty answer", Fault::EmptyBody, false},
        {"status 503", Fault::Status503, false},
        {"status 500", Fault::Status500, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        myFake->fault(row.fault);
        // The fake's count keeps growing over the rows, so each row compares with its own starting
        // value.
        const int before = myFake->count(FINISH);
        QObject receiver;
        QTimer poll;
        if (row.cancel) {
            // Cancels only once the server has counted the request. Cancelling earlier could stop
            // the call before anything was sent, which is the other case. The timer can fire
            // because events are processed while finish waits.
            QObject::connect(&poll, &QTimer::timeout, &receiver, [this, before, &poll] {
                if (myFake->count(FINISH) > before) {
                    poll.stop();
                    votx()->setCancelled(true);
                }
            });
            poll.start(10);
        }
        EXPECT_FALSE(finish(nullptr, nullptr, nullptr));
        // Resets the flag so that the cancelled first row does not affect the next ones.
        votx()->setCancelled(false);
        // Exactly one more: a finish must not be repeated automatically, or the order could be
        // placed twice.
        EXPECT_EQ(myFake->count(FINISH), before + 1);
        EXPECT_EQ(votx()->error()->errorCode(), 5001) << votx()->error()->errorString().toStdString();
        // A dropped connection drops the server; the next request asks the balancer again.
        forgetOrderServers();
    }
    myFake->fault(Fault::None);
    // Leaves the balancer with a single server that refuses the connection, so the request cannot
    // leave.
    balancer()->setLoadBalancingServers({RVVOTXServer(RVFakeOrderServer::refusedUrl().toString(), QString())});
    EXPECT_FALSE(finish(nullptr, nullptr, nullptr));
    EXPECT_NE(votx()->error()->errorCode(), 5001) << "never sent";
}

// The wait messages reach the host through the client's signals while the server takes
// its time, and stop with the call.
TEST_F(RVOrderFinishTest, theWaitMessagesAreRelayedDuringTheCallAndNoneAfter)
{
    myFake->answer(FINISH, "<order_id>1</order_id>");
    // Delays the answer so that there is a wait during which progress can be signalled.
    myFake->fault(RVFakeOrderServer::Fault::Late);
    // The spies record only what is emitted after their creation, so they must exist before the
    // call.
    QSignalSpy tasks(votx(), &RVNetworkingVOTX::startNewTask);
    QSignalSpy progress(votx(), &RVNetworkingVOTX::indicateProgress);
    QSignalSpy finished(votx(), &RVNetworkingVOTX::slideShowFinished);
    ASSERT_TRUE(finish(nullptr, nullptr, nullptr));
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.at(0), (QList<QVariant> {QStringLiteral("Auftrag abschließen"), 100, false, false}));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().at(0).toInt(), 100) << "the stop's end frame";
    const int relayed = progress.size();
    QElapsedTimer clock;
    clock.start();
    // Keeps the event loop running for 700 ms after the call; a timer still active would emit
    // further progress in that time and change the count.
    while (clock.elapsed() < 700)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(progress.size(), relayed);
    EXPECT_EQ(tasks.size(), 1);
    EXPECT_TRUE(finished.isEmpty()) << "stopped, not run out";
}

} // namespace
