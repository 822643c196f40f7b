/*
 * Runs the downloads of RVNetworkConnection against a local HTTP server and looks at what ends up
 * on disk. The fixture puts an old file at the target and serves a new body, so a test can tell a
 * completed replacement from a failure that has to leave the old bytes alone. The tests cover
 * broken answers, redirections and the headers sent along them, size limits, and folders that
 * cannot take the file. They use both forms of the download, the one into a named file and the one
 * that returns a temporary file to the caller. The last test connects the draining function to a
 * reply by hand to watch how much its sink holds.
 */
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/tests/RVNetworkTestHelpers.h"
#include "networking/transfer/RVNetworkConnection.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>

using namespace RVNetworkTest;
using Answer = RVLoopbackHttpServer::Answer;
using Behaviour = RVLoopbackHttpServer::Behaviour;
using RVTestEnvironment::readFile;

namespace {

const QByteArray ourOldContent = QByteArrayLiteral("die alte, vollständige Datei");
const QByteArray ourNewContent = QByteArray(5000, 'n');

// Misbehaving answers with the new content; a drip of 1000 bytes every 400 ms.
Answer failing(Behaviour theBehaviour)
{
    // All three settings go onto each answer, whichever behaviour is asked for. For the drip they
    // make five pieces 400 ms apart, well over a second in total, so that a timeout of one second
    // strikes in the middle of the body.
    Answer answer = behaving(theBehaviour, ourNewContent);
    answer.dripIntervalMs = 400;
    answer.dripBytes = 1000;
    return answer;
}

// A server with good and bad downloads, and an old target file.
class RVDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Paths without a route, such as /fehlt, are used by the tests as missing pages.
        myServer.page("/neu", ourNewContent);
        myTarget = myTree.write(QStringLiteral("ziel/resource.xml"), ourOldContent);
    }

    // A new connection for each call, so neither an address changed by a redirection nor an
    // earlier status carries over. The target is whatever myTarget names at the time of the call.
    RVNetworkingErrorCode download(const QString &thePath, int theTimeoutSeconds = 10)
    {
        RVNetworkConnection connection(myServer.url(thePath));
        return connection.downloadFile(QFileInfo(myTarget), theTimeoutSeconds);
    }

    RVLoopbackHttpServer myServer {100, 30000};
    RVTestTree myTree;
    // Set again by tests that need another target, or that hide the first one under a mount.
    QString myTarget;
};

} // namespace

TEST_F(RVDownloadTest, aCompleteBodyReplacesTheTarget)
{
    EXPECT_EQ(download("/neu"), 0);
    EXPECT_EQ(readFile(myTarget), ourNewContent);
    // The whole folder is listed, so a temporary file left beside the target would show up as
    // well.
    EXPECT_EQ(QDir(myTree.path(QStringLiteral("ziel"))).entryList(QDir::Files), QStringList({"resource.xml"}));
}

TEST_F(RVDownloadTest, failuresLeaveTheOldTargetByteIdentical)
{
    // 301 and 302 are not followed although /neu would answer properly. Their code is the HTTP
    // status plus 10000: 301 gives 10301.
    myServer.redirect("/301", "/neu", 301);
    myServer.redirect("/302", "/neu", 302);
    myServer.route("/reset", failing(Behaviour::ResetMidBody));
    myServer.route("/laenge", failing(Behaviour::WrongLength));
    myServer.route("/tropft", failing(Behaviour::Drip));
    // A code of -1 means any failure: for a broken body the test asks only that the result is not
    // 0. The dripping page has its own timeout of one second, the others get ten.
    const struct
    {
        const char *path;
        int code;
        int timeoutSeconds;
    } cases[] = {
        {"/fehlt", 3703, 10}, {"/301", 10301, 10}, {"/302", 10302, 10},
        {"/reset", -1, 10},   {"/laenge", -1, 10}, {"/tropft", 3505, 1},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        const RVNetworkingErrorCode code = download(QString::fromLatin1(row.path), row.timeoutSeconds);
        if (row.code >= 0)
            EXPECT_EQ(code, row.code);
        else
            EXPECT_NE(code, 0);
        EXPECT_EQ(readFile(myTarget), ourOldContent);
        // One file, the old target: a partial body must not be left in the folder under another
        // name.
        EXPECT_EQ(QDir(myTree.path(QStringLiteral("ziel"))).entryList(QDir::Files).size(), 1);
    }
    RVNetworkConnection connection(myServer.url("/neu"));
    // The folder of the target does not exist and is not created for it. The next line names an
    // existing folder as the target itself; both end with the same code.
    EXPECT_EQ(connection.downloadFile(QFileInfo(myTree.path(QStringLiteral("fehlt/ziel.xml"))), 10), 5004);
    EXPECT_EQ(connection.downloadFile(QFileInfo(myTree.path(QStringLiteral("ziel"))), 10), 5004);
}

TEST_F(RVDownloadTest, temporaryAndPermanentRedirectionsAreFollowedUpToFiveHops)
{
    // The first hop gives a path that has to be resolved against the current address, the second a
    // full address. Together they also cover the two statuses that are followed, 307 and 308.
    myServer.redirect("/a", "/b", 307);
    myServer.redirect("/b", myServer.url("/neu").toEncoded(), 308);
    RVNetworkConnection connection(myServer.url("/a"));
    EXPECT_EQ(connection.downloadFile(QFileInfo(myTarget), 10), 0);
    // After the download the connection reports the address that finally delivered the body, not
    // the one it was made with.
    EXPECT_EQ(connection.url(), myServer.url("/neu"));
    EXPECT_EQ(readFile(myTarget), ourNewContent);

    // A second file with the old content, as the first target now holds the new one and could not
    // show a failure.
    myTarget = myTree.write(QStringLiteral("ziel/zwei.xml"), ourOldContent);
    myServer.redirect("/kreis", "/kreis", 307);
    const int before = myServer.receivedRequests().size();
    EXPECT_EQ(download("/kreis"), 10307);
    // The first request and five redirections, six in all. The sixth answer is again a
    // redirection, is not followed, and its status makes the code 10307.
    EXPECT_EQ(myServer.receivedRequests().size() - before, 1 + 5);
    EXPECT_EQ(readFile(myTarget), ourOldContent);
}

TEST_F(RVDownloadTest, aRedirectionFromHttpsToHttpIsRefused)
{
    RVLoopbackHttpServer tls;
    const RVTestCertificate certificate = RVTestCertificate::server(QStringLiteral("127.0.0.1"));
    tls.useTls(certificate.certificate(), certificate.privateKey());
    // The place redirected to is a good page on the plain server, so nothing but the change from
    // https to http can stop the download.
    tls.redirect("/herab", myServer.url("/neu").toEncoded(), 307);
    const SslQuestions questions(true);
    RVNetworkConnection connection(tls.url("/herab"));
    EXPECT_EQ(connection.downloadFile(QFileInfo(myTarget), 10), 10307);
    // The refusal has to come before a request is sent: the plain server must not have seen one.
    EXPECT_TRUE(myServer.receivedRequests().isEmpty());
    EXPECT_EQ(readFile(myTarget), ourOldContent);
}

// A login header goes to the address it was given for, along a redirection on the same
// server, and never to another server.
TEST_F(RVDownloadTest, theHeaderMapStaysWithTheFirstServer)
{
    const RVNetworkAccessManager::HeaderMap login {{QStringLiteral("Authorization"), QStringLiteral("Basic dTpw")}};
    RVLoopbackHttpServer other;
    other.page("/neu", ourNewContent);
    // The first redirection stays on the server, the second leads to another port of the same
    // machine, which already counts as another server.
    myServer.redirect("/hier", "/neu", 307);
    myServer.redirect("/fremd", other.url("/neu").toEncoded(), 307);
    RVNetworkConnection here(myServer.url("/hier"));
    EXPECT_EQ(here.downloadFile(QFileInfo(myTarget), 10, login), 0);
    RVNetworkConnection away(myServer.url("/fremd"));
    // The download still succeeds: leaving the server costs the header, not the transfer.
    EXPECT_EQ(away.downloadFile(QFileInfo(myTarget), 10, login), 0);
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    RVNetworkConnection temporary(myServer.url("/neu"));
    // The other form of the call gets the header too. It returns a file that belongs to the
    // caller, and deleting a null pointer would do no harm either.
    delete temporary.downloadFile(&error, 10, login);
    const QList<RVLoopbackHttpServer::Request> requests = myServer.receivedRequests();
    // Two requests for /hier and the page behind it, one for /fremd, and one for the temporary
    // file. The count comes first, so that the loop cannot pass on an empty list.
    ASSERT_EQ(requests.size(), 4);
    for (const RVLoopbackHttpServer::Request &request : requests)
        EXPECT_EQ(request.header("Authorization"), QByteArray("Basic dTpw")) << request.target.constData();
    ASSERT_EQ(other.receivedRequests().size(), 1);
    EXPECT_TRUE(other.receivedRequests().first().header("Authorization").isNull());
    EXPECT_EQ(readFile(myTarget), ourNewContent);
}

// A server must not make the download copy a local file or a data address.
TEST_F(RVDownloadTest, aRedirectionNeverLeavesTheWeb)
{
    const QString secret = myTree.write(QStringLiteral("geheim/passwd"), "root:x:0:0");
    // A file, an address that carries its own data, and a scheme that is neither http nor https.
    // Followed blindly, the first would copy a local file into the target.
    const QByteArray targets[] = {QUrl::fromLocalFile(secret).toEncoded(), "data:text/plain,untergeschoben",
                                  "ftp://127.0.0.1/neu"};
    for (const QByteArray &location : targets) {
        SCOPED_TRACE(location.toStdString());
        // Both statuses are tried because both are followed for web addresses. The code names the
        // status of the refused redirection, 10307 or 10308.
        myServer.redirect("/weg", location, 307);
        myServer.redirect("/fort", location, 308);
        EXPECT_EQ(download("/weg"), 10307);
        EXPECT_EQ(download("/fort"), 10308);
        EXPECT_EQ(readFile(myTarget), ourOldContent);
    }
}

// A download that announces more than the cap for files ends before its body, with the
// code of the error table; the old target stays.
TEST_F(RVDownloadTest, aDownloadPastTheCapEndsAtOnce)
{
    Answer promise;
    promise.body = ourNewContent;
    // One byte more than the cap is announced while the body is just 5000 bytes long. The
    // announced length alone has to end the download, without waiting for that much data.
    promise.announcedLength = RVNetworkAccessManager::ourMaximumDownloadBytes + 1;
    myServer.route("/riesig", promise);
    EXPECT_EQ(download("/riesig"), 3799);
    EXPECT_EQ(readFile(myTarget), ourOldContent);
    RVNetworkConnection connection(myServer.url("/riesig"));
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // The form with a temporary file gives no code of its own, so the caller sees a null pointer
    // and the network error instead.
    EXPECT_EQ(connection.downloadFile(&error, 10), nullptr);
    EXPECT_EQ(error, QNetworkReply::UnknownContentError);
}

TEST_F(RVDownloadTest, aTemporaryFileHoldsTheBodyOrIsNotThere)
{
    RVNetworkConnection good(myServer.url("/neu"));
    // Starts with an error value, so that NoError afterwards proves the call has set it.
    QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
    // The caller owns the file. Holding it in a unique_ptr closes and removes it at the end of the
    // test.
    const std::unique_ptr<QTemporaryFile> file(good.downloadFile(&error, 10));
    ASSERT_TRUE(file);
    EXPECT_EQ(error, QNetworkReply::NoError);
    EXPECT_TRUE(file->isOpen());
    // Writing left the position at the end, so reading has to begin with a jump back.
    file->seek(0);
    EXPECT_EQ(file->readAll(), ourNewContent);
    RVNetworkConnection missing(myServer.url("/fehlt"));
    EXPECT_EQ(missing.downloadFile(&error, 10), nullptr);
    EXPECT_EQ(error, QNetworkReply::ContentNotFoundError);
    EXPECT_EQ(missing.httpCode(), 404);
}

TEST_F(RVDownloadTest, aFullOrReadOnlyFolderKeepsTheOldTarget)
{
    const char *const kindVariable = "RV_DOWNLOAD_KIND";
    // The body runs in both processes: the child takes this branch and returns from it, the parent
    // goes on to the loop that starts one child for each kind.
    if (RVTestChild::isChild()) {
        // In a mount namespace of its own: a read-only bind mount over the folder, a tiny
        // file system that is then filled up, or a full temporary folder.
        const QString folder = myTree.path(QStringLiteral("ziel"));
        const QByteArray path = QFile::encodeName(folder);
        const QByteArray kind = qgetenv(kindVariable);
        // Makes the mounts below private to this process. Code 77 reports a system that does not
        // permit it, which the parent turns into a skipped test.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
        if (kind == "readonly") {
            // The old target from SetUp stays visible through the bind mount. The read-only flag
            // takes effect on the remount only, hence the two calls.
            if (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                ::_exit(77);
        } else {
            if (::mount("rvtest", path.constData(), "tmpfs", 0, "size=64k") != 0)
                ::_exit(77);
            // The fresh file system covers the folder and hides the file from SetUp, so the old
            // target is written again before the space runs out.
            myTarget = myTree.write(QStringLiteral("ziel/resource.xml"), ourOldContent);
            QFile filler(folder + QStringLiteral("/filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            // The flush sends each block to the file system; without it the buffer of QFile would
            // hide that the space is used up.
            while (filler.write(block) == block.size() && filler.flush()) { }
        }
        if (kind == "temporary") {
            // Qt takes its temporary folder from TMPDIR, so the temporary file of the download now
            // falls into the full file system. Set this late, it does not affect the tree the
            // fixture has already made.
            qputenv("TMPDIR", path);
            RVNetworkConnection connection(myServer.url("/neu"));
            QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
            EXPECT_EQ(connection.downloadFile(&error, 10), nullptr);
            // The transfer itself was fine, so the error stays NoError. A caller has to check the
            // pointer, as the error alone does not show a local write failure.
            EXPECT_EQ(error, QNetworkReply::NoError);
            EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
            return;
        }
        // A target that cannot be written is not even requested.
        EXPECT_EQ(download("/neu"), kind == "readonly" ? 5004 : RVNetworkingCannotWriteFile);
        EXPECT_EQ(readFile(myTarget), ourOldContent);
        // The old target, plus the filler where there is one, and no leftover of the failed
        // download.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), kind == "readonly" ? 1 : 2);
        return;
    }
    for (const QString &kind : {QStringLiteral("readonly"), QStringLiteral("full"), QStringLiteral("temporary")}) {
        SCOPED_TRACE(kind.toStdString());
        RVTestChild child;
        child.start({{QString::fromLatin1(kindVariable), kind}});
        ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
        // Skipping returns from the test, so the remaining kinds are not tried once the system has
        // refused a namespace.
        if (child.exitCode() == 77)
            GTEST_SKIP() << "no mount namespace here (needs CAP_SYS_ADMIN)";
        EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
    }
}

// The sink's own cap, apart from the reply layer's (32 MiB here, far above): a body past
// it ends as too large with the sink never holding a byte more than the cap, a body of
// exactly the cap goes in whole, and a sink that takes no piece aborts the reply.
TEST_F(RVDownloadTest, theSinkNeverHoldsMoreThanItsCap)
{
    const qint64 cap = 1024 * 1024;
    myServer.page("/gross", QByteArray(3 * cap, 'g'));
    myServer.page("/genau", QByteArray(cap, 'e'));
    // held is the exact peak expected in the sink, or -1 where just the upper limit is checked.
    // drained tells whether the sink took its pieces: it stays true for the page that is too large
    // and turns false for the sink that cannot be written.
    const struct
    {
        const char *path;
        bool writable;
        bool drained;
        QNetworkReply::NetworkError error;
        qint64 held;
    } rows[] = {
        {"/gross", true, true, QNetworkReply::UnknownContentError, -1},
        {"/genau", true, true, QNetworkReply::NoError, cap},
        {"/genau", false, false, QNetworkReply::OperationCanceledError, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.path) + (row.writable ? "" : " into a sink that takes nothing"));
        QBuffer sink;
        // A QBuffer opened for reading refuses every write, which plays the part of a full disk.
        sink.open(row.writable ? QIODevice::WriteOnly : QIODevice::ReadOnly);
        qint64 most = 0;
        bool drained = true;
        const auto drain = [&](QNetworkReply *theReply) {
            // The call stands before the &&, so it is made each time, and one failure keeps
            // drained false for the rest of the row.
            drained = RVNetworkConnection::drainInto(theReply, &sink, cap) && drained;
            most = std::max(most, sink.size());
        };
        RVNetworkAccessManager *manager = RVNetworkAccessManager::instance();
        // syncronGet returns only when the reply is over, so the sink has to be connected earlier,
        // through the signal for a started request. The inner lambda copies theReply, a parameter
        // that is gone by then, and refers to the locals of this round.
        const QMetaObject::Connection started =
            QObject::connect(manager, &RVNetworkAccessManager::requestStarted, [&](QNetworkReply *theReply) {
                QObject::connect(theReply, &QNetworkReply::readyRead, [&, theReply] { drain(theReply); });
            });
        QNetworkReply *reply = manager->syncronGet(myServer.url(row.path), 20);
        // The manager is shared and outlives the round. Left connected, the lambda would run for
        // the next request with references to a sink that no longer exists.
        QObject::disconnect(started);
        // Picks up bytes that arrived after the last readyRead. An aborted reply is closed and
        // must not be read again.
        if (reply->isOpen())
            drain(reply);
        EXPECT_EQ(RVNetworkAccessManager::replyError(reply), row.error);
        EXPECT_EQ(drained, row.drained);
        if (row.held < 0)
            EXPECT_LE(most, cap);
        else
            EXPECT_EQ(most, row.held);
        // The reply belongs to the caller, and its readyRead connection goes with it.
        delete reply;
    }
}
