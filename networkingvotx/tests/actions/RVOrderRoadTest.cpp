/*
 * Plays orders through the real client against the fake order server and compares what both ends
 * hold afterwards. Each test first scripts the fake's answers, then runs actions through a
 * controller or calls votx() directly, and last reads the requests and uploads the fake recorded.
 * Session, client and ordering details are singletons shared by these steps, so the answers must
 * be in place before the first call and the steps must keep their order: session, lists,
 * calculation, upload, finish, end.
 */
#include "core/config/RVKeyAccount.h"
#include "networkingvotx/actions/RVNetworkingFactory.h"
#include "networkingvotx/client/RVNetworkingController.h"
#include "networkingvotx/tests/actions/RVOrderRoadFixture.h"
#include "testsupport/RVMessageCapture.h"

#include <QDirIterator>
#include <QLoggingCategory>

namespace {

// One order from hello to the end of the session against the fake order server, with
// real photos and an empty file in the order folder.
class RVOrderRoadTest : public RVOrderRoadFixture
{
protected:
    static bool run(const QList<RVNetworkingAction *> &theActions)
    {
        // The controller lives for this call only and its result goes with it. A test that needs
        // the content or error of a run builds its own controller, as the calculation below does.
        RVNetworkingController controller(theActions);
        return controller.runSilent();
    }

    // The keys are full paths, so a file that was added, removed, renamed or rewritten makes two
    // snapshots differ. Subfolders are walked because the photos lie in images/.
    QMap<QString, QByteArray> orderFolderHashes() const
    {
        QMap<QString, QByteArray> hashes;
        QDirIterator files(myOrderFolder, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            hashes.insert(file, sha256(file));
        }
        return hashes;
    }

    // As a member it is built before SetUp() and destroyed after TearDown(), so the edition's
    // files are in place for the whole life of the fixture's servers and session.
    RVEditionFiles myEdition;
};

TEST_F(RVOrderRoadTest, anOrderGoesFromHelloToTheEndOfTheSessionAndLosesNothing)
{
    // The fixture's SetUp() has already opened a session. It is closed here so that the id used
    // later has to come from the answer to session_request.
    RVVOTXSession::instance()->setSessionClosed();
    RVTestTree photos;
    QStringList files;
    for (const char *name : {"Canon_40D.jpg", "Nikon_D70.jpg"}) {
        const QString copy = myOrderFolder + QStringLiteral("/images/") + QString::fromLatin1(name);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // QFile::copy() neither creates folders nor overwrites, which is why the images folder is
        // made first.
        ASSERT_TRUE(QFile::copy(photos.copyPhoto(QString::fromLatin1(name)), copy));
        files.append(copy);
    }
    files.append(orderFile(QStringLiteral("order.txt"), 3000));
    // Taken before the first request and compared at the end, to show that sending does not change
    // the local files.
    const QMap<QString, QByteArray> before = orderFolderHashes();
    // The two bytes after "Gr" are not valid UTF-8, so a conversion to text and back would show.
    // The literal is split because the "e" would otherwise be read as part of the hex escape. Its
    // 26 characters with a length of 27 take in the closing zero byte, which has to survive as
    // well.
    const QByteArray orderText = QByteArray("Auftrag 99: 2 Fotos, Gr\xfc\xdf"
                                            "e",
                                            27);

    // The server's times lie after the edition's own: group 7 changed on 1 May here and on 1
    // February in the local ordering details.
    myFake->setServerTimeStamp("2026-06-01T12:00:00");
    myFake->answer("session_request", "<ocsid>" + QByteArray(SESSION_ID) + "</ocsid>");
    myFake->answer("orderingdetails_request",
                   "<groups><group id=\"7\" name=\"Standard\" "
                   "last_change=\"2026-05-01T00:00:00\"/></groups>");
    myFake->answer("pricelist_request", "<articles><article id=\"1\"/></articles>");
    myFake->answer("ordercalculation_request", "<calculation total=\"1299\"/>");
    // Queued answers are used up in order before the standing one. The first pass lists two photos
    // with a stated total of 1 << 20 = 1048576 bytes, the second lists order.txt with the code for
    // another pass, and the third gets the empty standing answer, which ends the upload. That
    // makes the three upload-control requests counted below.
    myFake->queue(UPLOAD_CONTROL, listing(files.mid(0, 2), 1 << 20));
    myFake->queue(UPLOAD_CONTROL, listing(files.mid(2)), RETRY);
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    // The order text travels as base64, so its raw bytes do not have to be legal XML. The two
    // return addresses differ only in their type attribute.
    myFake->answer("orderfinish_request",
                   "<order_id>99</order_id><ordertxt>" + orderText.toBase64() +
                       "</ordertxt><payment><payment_url>https://pay</payment_url>"
                       "<return_url type=\"success\">https://ok</return_url>"
                       "<return_url type=\"failure\">https://no</return_url></payment>");

    ASSERT_TRUE(run(RVNetworkingFactory::createStartSessionWithLoginActionList(QStringLiteral("anna@kunde.de"),
                                                                               QStringLiteral("geheim"))));
    ASSERT_TRUE(run({RVNetworkingFactory::createOrderingDetailsAction(false),
                     RVNetworkingFactory::createPricelistAction(false, false)}));
    // The list is read from the edition's file, so this shows that the action stored the answer
    // and did not merely receive it.
    EXPECT_TRUE(RVTestEnvironment::readFile(myEdition.file(RVKeyAccount::PricelistFile)).contains("article id=\"1\""));
    {
        // The payload has an empty session element, which the client fills in before sending; the
        // loop at the end of the test checks that for the requests received.
        RVNetworkingController calculation(RVNetworkingFactory::createOrderCalculationAction(
            QStringLiteral("<?xml version=\"1.0\"?><ordercalculation_request><ocsid/></ordercalculation_request>")));
        ASSERT_TRUE(calculation.runSilent());
        EXPECT_FALSE(calculation.result().contentNode().firstChildElement(QStringLiteral("calculation")).isNull());
    }
    ASSERT_TRUE(votx()->bulkUpload()) << votx()->error()->errorString().toStdString();
    QString payment, success, failure;
    ASSERT_TRUE(votx()->sendOrderFinish(QString(), &payment, &success, &failure));
    ASSERT_TRUE(run({RVNetworkingFactory::createEndSessionAction(true, RVVOTXAbortReason())}));

    EXPECT_EQ(votx()->orderID(), QStringLiteral("99"));
    EXPECT_EQ(votx()->orderTxtForCDMailOrder(), orderText);
    EXPECT_EQ(QStringList({payment, success, failure}), QStringList({"https://pay", "https://ok", "https://no"}));
    // listing() uses the file name as upload id, so the expected map can be built from the local
    // files alone.
    QMap<QByteArray, QByteArray> expected;
    for (const QString &file : files)
        expected.insert(QFileInfo(file).fileName().toUtf8(), sha256(file));
    EXPECT_EQ(receivedHashes(), expected);
    // A map keyed by upload id hides a file sent twice or out of order. The plain list of names,
    // in order of arrival, shows both.
    QList<QByteArray> names;
    for (const RVFakeOrderServer::Upload &upload : myFake->uploads())
        names.append(upload.fileName);
    EXPECT_EQ(names, (QList<QByteArray> {"Canon_40D.jpg", "Nikon_D70.jpg", "order.txt"}));
    EXPECT_EQ(myFake->formFaults(), QList<QByteArray>());
    EXPECT_EQ(myFake->uploads().size(), files.size());
    const QList<QPair<QByteArray, int>> counts = {
        {"session_request", 1},          {"login_request", 1},
        {"orderingdetails_request", 1},  {"pricelist_request", 1},
        {"ordercalculation_request", 1}, {UPLOAD_CONTROL, 3},
        {"orderfinish_request", 1},      {"endsession_request", 1},
    };
    // The rows add up to 7 × 1 + 3 = 10, the size checked next, so a request with an unlisted root
    // would be noticed. The hello and the upload forms are not part of that number.
    for (const auto &count : counts)
        EXPECT_EQ(myFake->count(count.first), count.second) << count.first.toStdString();
    EXPECT_EQ(myFake->received().size(), 10) << "nothing else";
    EXPECT_FALSE(RVVOTXSession::instance()->hasOpenSession());
    EXPECT_EQ(orderFolderHashes(), before) << "the local order files are untouched";
    for (const RVFakeOrderServer::Received &request : myFake->received())
        EXPECT_FALSE(request.body.contains("<ocsid></ocsid>")) << request.root.toStdString();
}

// The host's declaration, read whole by the server and left unanswered, may have been taken:
// it is not sent again behind the user's back, and the road stops with what happened.
TEST_F(RVOrderRoadTest, aDeclarationDroppedBeforeItsAnswerReachesTheServerOnceAndSaysSo)
{
    const QByteArray declaration = "orderdeclaration_request";
    // The fault hits one request only and the standing answer is a good one. A silent second
    // attempt would therefore succeed, and both the failed run and the count of 1 would break.
    myFake->queueFault(declaration, RVFakeOrderServer::Fault::DroppedBeforeAnswer);
    myFake->answer(declaration, "<declared/>");
    RVNetworkingController controller(RVNetworkingFactory::createOrderCalculationAction(
        QStringLiteral("<?xml version=\"1.0\"?><orderdeclaration_request><ocsid/><article id=\"1\"/>"
                       "</orderdeclaration_request>")));
    EXPECT_FALSE(controller.runSilent());
    EXPECT_EQ(myFake->count(declaration), 1);
    const RVNetworkingError error = controller.result().error();
    EXPECT_EQ(int(error.errorCode()), 3502);
    EXPECT_TRUE(error.errorString().startsWith(QStringLiteral("Der Server hat die Verbindung vorzeitig unterbrochen.")))
        << error.errorString().toStdString();
}

// With every category on, bodies included, neither the order session nor a file's upload
// ticket is written in clear anywhere on the road; the server gets both as they are.
TEST_F(RVOrderRoadTest, theSessionAndTheUploadTicketsNeverReachTheLogInClear)
{
    const QString file = orderFile(QStringLiteral("foto.jpg"), 500);
    // The upload id and the partner's session id are distinctive strings, so finding either in the
    // log can only come from this answer or its use.
    myFake->queue(UPLOAD_CONTROL,
                  myFake->uploadAnswer(file, "ticket-4711-geheim") +
                      "<remote_session_id>partner-88-geheim</remote_session_id>");
    myFake->answer(UPLOAD_CONTROL, QByteArray());
    // The answer repeats the session id, so logged answers are tested for it as well as logged
    // requests.
    myFake->answer("orderfinish_request", "<order_id>5</order_id><ocsid>" + QByteArray(SESSION_ID) + "</ocsid>");
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
    RVMessageCapture capture(QtDebugMsg);
    // Both outcomes are kept and asserted only after the filter rules are reset. An ASSERT between
    // the calls would leave the test early, with every debug category still on for the tests that
    // follow.
    const bool uploaded = votx()->bulkUpload();
    const bool finished = votx()->sendOrderFinish(QString(), nullptr, nullptr, nullptr);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(uploaded) << votx()->error()->errorString().toStdString();
    ASSERT_TRUE(finished);
    // Without this check the zero counts below would also hold if no body had been logged at all.
    EXPECT_GT(capture.count(QStringLiteral("<ocsid>XXX</ocsid>")), 0) << "request bodies were logged";
    for (const char *secret : {SESSION_ID, "ticket-4711-geheim", "partner-88-geheim"})
        EXPECT_EQ(capture.count(QString::fromLatin1(secret)), 0) << secret;
    // Masking must touch the log text only: the form and the finish request still carry the real
    // values.
    ASSERT_EQ(myFake->uploads().size(), 1);
    EXPECT_EQ(myFake->uploads().first().uploadId, QByteArray("ticket-4711-geheim"));
    EXPECT_TRUE(myFake->received().last().body.contains("<ocsid>" + QByteArray(SESSION_ID) + "</ocsid>"));
}

} // namespace
