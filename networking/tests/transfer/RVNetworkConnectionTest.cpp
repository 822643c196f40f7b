/*
 * Checks the posting code against a loopback HTTP server that runs inside the test, so that what
 * is asserted is the bytes which arrived and not what the sender believes it sent. A typical test
 * sets up a page or a misbehaving route, writes a photo into a temporary tree, posts it and
 * compares the returned code with the server's record of requests. Codes such as 3505 or 5003 come
 * from the connection, while the facade tests at the end expect its own codes on top, such as 5012
 * or 10404. The posts block, so cancels and file changes are triggered from timers and signals
 * that run during the call.
 */
#include "networking/transfer/RVNetworkConnection.h"

#include "core/files/RVFileHandler.h"
#include "core/geometry/RVMath.h"
#include "networking/tests/RVNetworkTestHelpers.h"
#include "networking/transfer/RVNetworking.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestEnvironment.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

#include <cstdlib>
#include <gtest/gtest.h>

using namespace RVNetworkTest;
using Answer = RVLoopbackHttpServer::Answer;
using Behaviour = RVLoopbackHttpServer::Behaviour;
using RVTestEnvironment::readFile;

namespace {

// Holds a line end followed by two dashes, which is how a delimiter begins, and 0xff bytes, which
// no UTF-8 text contains. A body that was cut at the wrong place or passed through a string
// conversion would therefore differ from it.
const QByteArray ourPhoto = QByteArrayLiteral("\xff\xd8\xff\xe0JPEG-Inhalt\r\n--\xff\xd9");

// Gives the expected body byte for byte. The directory is a string literal supplied by the build,
// joined to the rest at compile time, so the tests do not depend on the working directory.
QByteArray golden(const QString &theName)
{
    return readFile(QStringLiteral(RV_TEST_SOURCE_DIR "/transfer/golden/") + theName);
}

// The body of the one multipart post that theFields and a file named theFileName make with a
// boundary drawn from a seeded generator.
QByteArray multipartBody(const QList<QPair<QString, QString>> &theFields, const QString &theFileName)
{
    RVLoopbackHttpServer server;
    server.page("/upload", "<ok/>");
    RVTestTree tree;
    const QString photo = tree.write(theFileName, ourPhoto);
    // Seeded right before the post so that the boundary is the same in each run. Another draw from
    // this generator between here and the post would change the boundary and with it all the
    // golden comparisons.
    std::srand(4711);
    RVNetworkConnection connection(server.url("/upload"));
    EXPECT_EQ(connection.postMultipart(theFields, RVUploadFile(QStringLiteral("upload"), photo), 10), 0);
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    // An empty body then fails the caller's comparison, and first() is not called on an empty
    // list.
    if (requests.size() != 1)
        return QByteArray();
    const RVLoopbackHttpServer::Request &request = requests.first();
    const QByteArray type = request.header("Content-Type");
    EXPECT_TRUE(type.startsWith("multipart/form-data; boundary=----------------------------")) << type.constData();
    // The boundary has 40 characters: 28 dashes and 12 drawn ones.
    EXPECT_EQ(type.size(), int(qstrlen("multipart/form-data; boundary=")) + 40);
    // Head, file and tail have to add up to exactly the length that was announced before the file
    // was read.
    EXPECT_EQ(request.header("Content-Length").toLongLong(), request.bodySize);
    return request.body;
}

} // namespace

TEST(RVNetworkConnectionTest, multipartBodiesMatchTheGoldenFiles)
{
    // Without fields the body consists of the file part and the closing delimiter alone.
    EXPECT_EQ(multipartBody({}, QStringLiteral("bild.jpg")), golden(QStringLiteral("no-fields.txt")));
    // A line end inside a value is content and goes out as it is; the encoding of quotes and line
    // ends applies to names.
    EXPECT_EQ(multipartBody({{QStringLiteral("uplid"), QStringLiteral("17")},
                             {QStringLiteral("text"), QStringLiteral("erste Zeile\r\nzweite Zeile")}},
                            QStringLiteral("bild.jpg")),
              golden(QStringLiteral("line-break-value.txt")));
    // A quote or line end in a name cannot break the part header.
    EXPECT_EQ(multipartBody({{QStringLiteral("na\"me\r\nX-Evil: 1"), QStringLiteral("wert")}},
                            QStringLiteral("b\"ild\r\n.jpg")),
              golden(QStringLiteral("quoted-names.txt")));
}

TEST(RVNetworkConnectionTest, aBoundaryFoundInThePartsIsDrawnAgain)
{
    // Draws the boundary that the connection will draw first after the same seed. It is put into
    // the file and into a field value, and the second srand() below rewinds the generator, so the
    // first draw is certain to collide.
    std::srand(4711);
    const QString first = QStringLiteral("----------------------------") + RVMath::multipartBoundary(12);
    RVLoopbackHttpServer server;
    server.page("/upload", "<ok/>");
    RVTestTree tree;
    const QString photo = tree.write(QStringLiteral("bild.jpg"), "vorher " + first.toLatin1() + " nachher");
    std::srand(4711);
    RVNetworkConnection connection(server.url("/upload"));
    EXPECT_EQ(
        connection.postMultipart({{QStringLiteral("f"), first}}, RVUploadFile(QStringLiteral("upload"), photo), 10), 0);
    ASSERT_EQ(server.receivedRequests().size(), 1);
    // The form still goes out, but under a later draw. If the first one were kept, the receiver
    // would end a part in the middle of the photo's content.
    EXPECT_FALSE(server.receivedRequests().first().header("Content-Type").contains(first.toLatin1()));
}

TEST(RVNetworkConnectionTest, postFileSendsTheUploadIdAndAMissingFileSendsNothing)
{
    RVLoopbackHttpServer server;
    server.page("/upload", "<ok/>");
    RVTestTree tree;
    const QString photo = tree.write(QStringLiteral("bild.jpg"), ourPhoto);
    RVNetworkConnection connection(server.url("/upload"));
    EXPECT_EQ(connection.postFile(QStringLiteral("U-1"), QFileInfo(photo), 10), 0);
    // The same connection object gives the answer's body and status after the post has returned
    // and its reply is gone.
    EXPECT_EQ(connection.rawResult(), QByteArray("<ok/>"));
    EXPECT_EQ(connection.httpCode(), 200);
    ASSERT_EQ(server.receivedRequests().size(), 1);
    const QByteArray body = server.receivedRequests().first().body;
    // The empty line ends the part's header, and the line end after U-1 already belongs to the
    // next delimiter.
    EXPECT_TRUE(body.contains("name=\"uplid\"\r\n\r\nU-1\r\n"));
    EXPECT_TRUE(body.contains("name=\"upload\"; filename=\"bild.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" + ourPhoto));

    // The file is opened before any request is made, so 5004 comes without traffic and the
    // server's count stays at one.
    EXPECT_EQ(connection.postFile(QStringLiteral("U-2"), QFileInfo(tree.path(QStringLiteral("fehlt.jpg"))), 10), 5004);
    EXPECT_EQ(server.receivedRequests().size(), 1);
}

// A file the caller opened through the regular-file check goes out under its own name, its
// umlauts and blanks as they are and a quote percent-encoded.
TEST(RVNetworkConnectionTest, anOpenedFileIsNamedInItsPartAsItsPathNamesIt)
{
    RVLoopbackHttpServer server;
    server.page("/upload", "<ok/>");
    RVTestTree tree;
    const QString photo = tree.write(QStringLiteral("Oma \"Erna\" Müller 1.jpg"), ourPhoto);
    RVRegularFile file;
    // The handle opened here is the one the body is read from. The path serves only to name the
    // part, with its directory removed.
    ASSERT_TRUE(RVFileHandler::openRegularFile(photo, &file));
    RVNetworkConnection connection(server.url("/upload"));
    EXPECT_EQ(connection.postFile(QStringLiteral("U-1"), &file, 10), 0);
    ASSERT_EQ(server.receivedRequests().size(), 1);
    const QByteArray body = server.receivedRequests().first().body;
    // The umlaut is expected as its two UTF-8 bytes, and the quotes as %22 because a bare quote
    // would end the filename early.
    EXPECT_TRUE(body.contains("Content-Disposition: form-data; name=\"upload\"; filename=\"Oma %22Erna%22 M\xc3\xbc"
                              "ller 1.jpg\"\r\nContent-Type: image/jpeg\r\n\r\n" +
                              ourPhoto + "\r\n--"))
        << body.left(400).constData();
}

// A file cut or grown while its form goes out is no upload of that file, whatever the server
// made of the body: 5003.
TEST(RVNetworkConnectionTest, aFileThatChangesWhileItIsSentGives5003)
{
    // The two sizes take different ways to the same code. Cut to 16 KiB, the file can run out
    // before its announced 4 MiB are read; grown to 6 MiB, it still fills the announced length,
    // and only the comparison of sizes after the post shows the change.
    const qint64 size = 4 * 1024 * 1024;
    for (const qint64 changed : {qint64(16 * 1024), qint64(6 * 1024 * 1024)}) {
        SCOPED_TRACE(changed);
        RVLoopbackHttpServer server;
        server.page("/upload", "<ok/>");
        RVTestTree tree;
        const QString photo = tree.write(QStringLiteral("bild.jpg"), QByteArray(int(size), 'x'));
        RVRegularFile file;
        ASSERT_TRUE(RVFileHandler::openRegularFile(photo, &file));
        RVNetworkConnection connection(server.url("/upload"));
        bool cut = false;
        // The first progress signal comes while the post is still blocking, which makes it the
        // moment to change the file under the open handle. The flag stops further resizes once one
        // has succeeded.
        QObject::connect(&connection, qOverload<int>(&RVNetworkConnection::progress), [&](int) {
            if (!cut)
                cut = QFile(photo).resize(changed);
        });
        EXPECT_EQ(connection.postFile(QStringLiteral("U-1"), &file, 30), 5003);
        // Without this, a run in which no progress arrived would leave the file unchanged and the
        // reason for a wrong code unclear.
        EXPECT_TRUE(cut);
    }
}

// A server that closes the connection while the form is on its way gets it again, whole, on
// a new connection, or, when Qt does not try again (a reset that reaches it while it
// writes plain http), the transport's code of severity 6: never the code of a body that
// cannot be sent again (3705).
TEST(RVNetworkConnectionTest, aFormCutOffByTheServerIsSentAgainWholeOrFailsWithATransportCode)
{
    RVTestTree tree;
    QByteArray content(600 * 1024, Qt::Uninitialized);
    // The pattern repeats every 251 bytes, a prime, so a block of a power of two that was skipped
    // or sent twice shifts it and shows in the comparison. A constant fill would hide that.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 % 251);
    const QString photo = tree.write(QStringLiteral("bild.jpg"), content);
    // One or two resets may be survived by sending again; with ten the test accepts nothing but a
    // failure.
    for (int resets : {1, 2, 10}) {
        SCOPED_TRACE(resets);
        RVLoopbackHttpServer server;
        server.page("/upload", "<ok/>");
        server.setBodyLimit(2 * 1024 * 1024);
        server.resetDuringBody("/upload", 64 * 1024, resets);
        RVNetworkConnection connection(server.url("/upload"));
        const RVNetworkingErrorCode code = connection.postFile(QStringLiteral("U-1"), QFileInfo(photo), 30);
        // Makes sure the server did cut the form off, as otherwise a plain success would pass for
        // a successful resend.
        EXPECT_GE(server.resets(), 1);
        // Both outcomes are allowed for few resets, so the code decides which checks apply. A
        // failure must be of the severity that invites another try, and there is then no whole
        // request to look at.
        if (code != 0 || resets == 10) {
            EXPECT_EQ(RVNetworkingError::severity(code), RVNetworkingSeverityTryAgain) << code;
            continue;
        }
        EXPECT_EQ(connection.rawResult(), QByteArray("<ok/>"));
        const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
        // At least two attempts were made by now, yet one request is on record: the whole one.
        ASSERT_EQ(requests.size(), 1);
        const RVLoopbackHttpServer::Request &request = requests.first();
        EXPECT_EQ(request.header("Content-Length").toLongLong(), request.bodySize);
        // The content must follow the header directly and end at the delimiter, so a resend that
        // began in the middle of the file would fail here.
        EXPECT_TRUE(request.body.contains("Content-Type: image/jpeg\r\n\r\n" + content + "\r\n--"));
    }
}

TEST(RVNetworkConnectionTest, postStringGivesTheTransportCodeAndTheStatus)
{
    RVLoopbackHttpServer server;
    server.page("/ok", "<antwort/>");
    server.redirect("/verschoben", "/ok", 301);
    RVNetworkConnection missing(server.url("/fehlt"));
    // The code tells how the transfer went and httpCode() what the server said. A 404 yields both
    // an error code and the status.
    EXPECT_EQ(missing.postString(QStringLiteral("<anfrage/>"), 10), 3703);
    EXPECT_EQ(missing.httpCode(), 404);
    RVNetworkConnection moved(server.url("/verschoben"));
    // A redirection counts as a completed transfer: code 0 with status 301, and the target is not
    // fetched.
    EXPECT_EQ(moved.postString(QStringLiteral("<anfrage/>"), 10), 0);
    EXPECT_EQ(moved.httpCode(), 301);
    RVNetworkConnection found(server.url("/ok"));
    EXPECT_EQ(found.postString(QStringLiteral("<anfrage/>"), 10), 0);
    EXPECT_EQ(found.xmlResult().documentElement().tagName(), QStringLiteral("antwort"));
    EXPECT_EQ(server.receivedRequests().last().header("Content-Type"), QByteArray("text/xml"));
}

TEST(RVNetworkConnectionTest, secretsAreMaskedInTheLogAndUnchangedOnTheWire)
{
    RVLoopbackHttpServer server;
    server.page("/login", "<ok><PWD>antwortgeheim</PWD></ok>");
    const QString text = QStringLiteral("<anfrage><user>anna</user><PWD>geheim1</PWD><password>geheim2</password>"
                                        "<daten Password=\"geheim3\" menge=\"2\"/></anfrage>");
    // The bodies are logged in a category of their own, switched on here for the time of the post.
    QLoggingCategory::setFilterRules(QStringLiteral("rv.networking.body.debug=true"));
    RVMessageCapture capture(QtDebugMsg);
    RVNetworkConnection connection(server.url("/login?access_token=geheim4&seite=1"));
    EXPECT_EQ(connection.postString(text, 10), 0);
    // Takes the rule back before the checks, so the tests that follow run with the default
    // categories again.
    QLoggingCategory::setFilterRules(QString());
    const QStringList messages = capture.messages();
    // The masked forms must be present: a log without any bodies would also contain none of the
    // secrets and pass the loop below.
    EXPECT_GT(capture.count(QStringLiteral("<PWD>XXX</PWD>")), 0);
    EXPECT_GT(capture.count(QStringLiteral("Password=\"XXX\"")), 0);
    EXPECT_GT(capture.count(QStringLiteral("access_token=XXX")), 0);
    // Covers an element, a lower-case element, an attribute, a query parameter and the server's
    // answer, in this order apart from the names of the secrets.
    for (const char *secret : {"geheim1", "geheim2", "geheim3", "geheim4", "antwortgeheim"})
        EXPECT_EQ(capture.count(QString::fromLatin1(secret)), 0) << secret;
    ASSERT_EQ(server.receivedRequests().size(), 1);
    // Masking works on what is logged; the request body and its target keep the real values.
    EXPECT_EQ(server.receivedRequests().first().body, text.toUtf8());
    EXPECT_TRUE(server.receivedRequests().first().target.contains("access_token=geheim4"));
}

TEST(RVNetworkConnectionTest, progressStepsNeverGoBack)
{
    // Nothing is sent to this address. The slot is called directly, so the counts are exact and
    // need no server.
    RVNetworkConnection connection(QUrl("http://127.0.0.1/"));
    QSignalSpy steps(&connection, QOverload<int>::of(&RVNetworkConnection::progress));
    QSignalSpy totals(&connection, QOverload<qint64, qint64>::of(&RVNetworkConnection::progress));
    // The steps are differences to the previous count: 100 - 0 gives 100, 60 - 100 would be -40
    // and gives 0, and 160 - 60 gives 100, because the lower count has become the new base.
    connection.handleProgress(100, 1000);
    connection.handleProgress(60, 1000);
    connection.handleProgress(160, 1000);
    ASSERT_EQ(steps.count(), 3);
    EXPECT_EQ(steps.at(0).at(0).toInt(), 100);
    EXPECT_EQ(steps.at(1).at(0).toInt(), 0);
    EXPECT_EQ(steps.at(2).at(0).toInt(), 100);
    // The second signal passes the counts through unchanged, the one that went back included.
    EXPECT_EQ(totals.at(1).at(0).toLongLong(), 60);
}

TEST(RVNetworkConnectionTest, cancelDuringAnUploadEndsItWith3505)
{
    RVLoopbackHttpServer server;
    // This route never completes an answer, so the post can end only by the cancel or by its
    // time-out.
    server.route("/upload", behaving(Behaviour::Hang, QByteArray()));
    RVTestTree tree;
    const QString photo = tree.write(QStringLiteral("bild.jpg"), QByteArray(256 * 1024, 'j'));
    RVNetworkConnection connection(server.url("/upload"));
    QElapsedTimer clock;
    // Fires while postFile() waits. The clock starts at the cancel and not at the post, so it
    // measures how long the abort takes to end the call.
    QTimer::singleShot(300, &connection, [&] {
        clock.start();
        connection.cancel();
    });
    EXPECT_EQ(connection.postFile(QStringLiteral("1"), QFileInfo(photo), 60), 3505);
    // Far below the exchange's 60 s time-out.
    EXPECT_LT(clock.elapsed(), 10000);
    // Without a running exchange a cancel changes nothing.
    connection.cancel();
}

TEST(RVNetworkConnectionTest, theFacadeRecordsStatusesAndCancels)
{
    RVLoopbackHttpServer server;
    server.page("/ok", "<antwort/>");
    server.redirect("/moved", "/ok", 301);
    // A 302 is treated differently from the 301 above: its body is returned as the answer.
    Answer found;
    found.status = 302;
    found.body = "<gefunden/>";
    server.route("/found", found);
    server.route("/haengt", behaving(Behaviour::Hang, QByteArray()));
    RVNetworking networking;
    // A redirection is not followed; the user is told where it led.
    EXPECT_TRUE(networking.sendRequest(server.url("/moved"), QStringLiteral("<a/>"), false, 10).isEmpty());
    EXPECT_EQ(networking.error()->errorCode(), 5012);
    EXPECT_EQ(networking.error()->text(), server.url("/ok").toString());
    // One request after the 301 proves that the target was reported and not visited.
    EXPECT_EQ(server.receivedRequests().size(), 1);
    EXPECT_EQ(networking.sendRequest(server.url("/found"), QStringLiteral("<a/>"), false, 10),
              QByteArray("<gefunden/>"));
    // The 5012 of the request before must not linger: each call sets the error anew.
    EXPECT_EQ(networking.error()->errorCode(), 0);
    // The caller owns the returned document, hence the unique_ptr.
    std::unique_ptr<QDomDocument> document(
        networking.sendNetworkRequest(server.url("/ok"), QStringLiteral("<a/>"), false, 10));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->documentElement().tagName(), QStringLiteral("antwort"));
    EXPECT_EQ(networking.sendNetworkRequest(server.url("/fehlt"), QStringLiteral("<a/>"), false, 10), nullptr);
    // For HTTP errors the facade's code is 10000 plus the status: 404 gives 10404 here and 500
    // gives 10500 below.
    EXPECT_EQ(networking.error()->errorCode(), 10404);
    Answer failed;
    failed.status = 500;
    failed.body = "<fehler/>";
    server.route("/kaputt", failed);
    EXPECT_TRUE(networking.sendRequest(server.url("/kaputt"), QStringLiteral("<a/>"), false, 10).isEmpty());
    EXPECT_EQ(networking.error()->errorCode(), 10500);
    EXPECT_TRUE(networking.error()->isHttpError());

    // Runs during the blocking request that follows, and ends it with the same 3505 as a cancel on
    // the connection itself.
    QTimer::singleShot(200, &networking, &RVNetworking::abort);
    EXPECT_TRUE(networking.sendRequest(server.url("/haengt"), QStringLiteral("<a/>"), false, 60).isEmpty());
    EXPECT_EQ(networking.error()->errorCode(), 3505);

    // A refused connection stays refused: this platform opens no dial-up connection.
    QTcpServer closed;
    // Listening briefly and closing again yields a port on which nothing listens, so the
    // connection is refused at once and no time-out is involved.
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    networking.sendRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)), QStringLiteral("<a/>"), true, 10);
    EXPECT_EQ(networking.error()->errorCode(), 3501);
}

TEST(RVNetworkConnectionTest, theUploadFormTakesItsFieldsFromTheQuery)
{
    RVLoopbackHttpServer server;
    server.page("/upload", "<ok id=\"5\"/>");
    Answer found;
    found.status = 302;
    found.body = "<umgeleitet/>";
    server.route("/found", found);
    RVTestTree tree;
    const QString photo = tree.write(QStringLiteral("bild.jpg"), ourPhoto);
    RVNetworking networking;
    // The query's parameters become form fields: sid arrives decoded as "a b", and the target
    // loses its query.
    std::unique_ptr<QDomDocument> document(networking.sendNetworkRequest(
        server.url("/upload?sid=a%20b&uplid=9"), RVUploadFile(QStringLiteral("upload"), photo)));
    ASSERT_TRUE(document);
    EXPECT_EQ(document->documentElement().attribute(QStringLiteral("id")), QStringLiteral("5"));
    const RVLoopbackHttpServer::Request request = server.receivedRequests().first();
    EXPECT_EQ(request.target, QByteArray("/upload"));
    EXPECT_TRUE(request.body.contains("name=\"sid\"\r\n\r\na b\r\n"));
    // The fields keep the order they had in the query.
    EXPECT_LT(request.body.indexOf("name=\"sid\""), request.body.indexOf("name=\"uplid\""));
    std::unique_ptr<QDomDocument> redirected(
        networking.sendNetworkRequest(server.url("/found"), RVUploadFile(QStringLiteral("upload"), photo)));
    // As with a plain request, the body of a 302 is parsed and returned.
    EXPECT_TRUE(redirected);
    EXPECT_EQ(networking.sendNetworkRequest(server.url("/fehlt"), RVUploadFile(QStringLiteral("upload"), photo)),
              nullptr);
    EXPECT_EQ(networking.error()->errorCode(), 10404);
}
