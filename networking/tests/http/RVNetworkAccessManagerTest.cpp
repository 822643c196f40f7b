/*
 * Runs the network manager end to end against loopback servers and checks headers, size caps,
 * time-outs, logins, proxies, cookies, WebDAV listings and use from several threads. A typical
 * test sets the server's answer for a path, sends a blocking request, lets take() turn the reply
 * into body, status and error, and then reads the requests the server recorded. Cases that need an
 * untouched process or a memory peak of their own run in a child process. Threads signal each
 * other through atomics, and a worker is joined before its results are read. Tests that change
 * shared settings restore them before they end.
 */
#include "networking/http/RVNetworkAccessManager.h"

#include "networking/errors/RVNetworkingError.h"
#include "networking/http/RVNetworkAccessManagerSignalDispatcher.h"
#include "networking/tests/RVNetworkTestHelpers.h"
#include "networking/transfer/RVNetworkConnection.h"
#include "networking/transfer/RVNetworking.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResidentMemory.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QAuthenticator>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>
#include <gtest/gtest.h>

using namespace RVNetworkTest;
using Answer = RVLoopbackHttpServer::Answer;
using Behaviour = RVLoopbackHttpServer::Behaviour;

namespace {

RVNetworkAccessManager *manager()
{
    return RVNetworkAccessManager::instance();
}

// Runs while the application goes, after the manager's own clean-up: the process ends as
// failed while the HTTP thread of the GUI thread's manager is still there.
void failWhileTheHttpThreadLives()
{
    QElapsedTimer waited;
    waited.start();
    // Polls every 10 ms, since a thread that has been told to stop needs a moment to vanish. Where
    // /proc is absent the list is empty and the function returns at once.
    forever {
        bool alive = false;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // Each entry in the task folder is a thread, and its comm file holds the thread's
            // name. Linux cuts that name to 15 characters, hence "QNetworkAccessM". A thread that
            // ends between the listing and the opening fails to open and counts as gone.
            QFile name(tasks.filePath(task + QStringLiteral("/comm")));
            alive = alive || (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("QNetworkAccessM"));
        }
        if (!alive)
            return;
        if (waited.elapsed() > 2000) {
            // After two seconds the process ends through _exit(), which skips destructors and exit
            // handlers, so nothing that runs later can hang or replace the status 3.
            fprintf(stderr, "the HTTP thread outlives the application\n");
            ::_exit(3);
        }
        QThread::msleep(10);
    }
}

} // namespace

TEST(RVNetworkAccessManagerTest, oneManagerPerThread)
{
    RVNetworkAccessManager *mine = manager();
    EXPECT_EQ(manager(), mine);
    RVNetworkAccessManager *other = nullptr;
    {
        // The worker asks twice to show that its manager is kept for the thread and not made per
        // call.
        Worker worker([&other] {
            other = manager();
            EXPECT_EQ(manager(), other);
            EXPECT_EQ(other->thread(), QThread::currentThread());
        });
    }
    // The pointer is compared but not followed: the worker's manager may have gone with its thread
    // by now.
    EXPECT_NE(other, mine);
    // 42 lies outside Qt's enumeration and must fall back to a name instead of reading past a
    // table or returning nothing.
    EXPECT_EQ(mine->describe(QNetworkAccessManager::Operation(42)), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(mine->describe(QNetworkAccessManager::CustomOperation), QStringLiteral("CUSTOM"));
}

// Otherwise the exit destroys what that thread still uses, and the process may crash
// after its work is done.
TEST(RVNetworkAccessManagerTest, theGuiThreadsManagerEndsWithTheApplication)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Added before the first call of manager(). Qt runs post routines in reverse order of their
    // registration, so one registered later by the manager would run before this check.
    qAddPostRoutine(failWhileTheHttpThreadLives);
    RVLoopbackHttpServer server;
    server.page("/p", "ok");
    // The request brings the HTTP thread up; without it the routine would find nothing to wait
    // for.
    EXPECT_EQ(take(manager()->syncronGet(server.url("/p"), 10)).body, QByteArray("ok"));
}

TEST(RVNetworkAccessManagerTest, everyRequestCarriesTheClientIdentityAndTheHeaderMapLast)
{
    RVLoopbackHttpServer server;
    server.page("/p", "ok");
    take(manager()->syncronGet(server.url("/p"), 10));
    // The map replaces the manager's own User-Agent instead of adding a second one, and its values
    // go out as UTF-8: "ä" arrives as the two bytes C3 A4.
    take(manager()->syncronPost(server.url("/p"), "<a/>", QStringLiteral("text/xml"), 10, nullptr, nullptr,
                                {{QStringLiteral("User-Agent"), QStringLiteral("Eigen/1.0")},
                                 {QStringLiteral("X-Zusatz"), QStringLiteral("ä")}}));
    take(manager()->syncronPut(server.url("/p"), QByteArray(), QString(), 10));
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    // The positions used below need all three requests, so a missing one stops the test here.
    ASSERT_EQ(requests.size(), 3);
    const RVLoopbackHttpServer::Request &get = requests.at(0);
    EXPECT_EQ(get.header("User-Agent"),
              QByteArray("Mozilla/5.0 AppleWebKit/537.21 (KHTML, like Gecko) vkh Safari/537.21; Orlavo"));
    EXPECT_EQ(get.header("Connection"), QByteArray("disable-keep-alive"));
    EXPECT_TRUE(get.header("Content-Type").isNull());
    EXPECT_TRUE(get.header("Content-Length").isNull());
    const RVLoopbackHttpServer::Request &post = requests.at(1);
    EXPECT_EQ(post.header("User-Agent"), QByteArray("Eigen/1.0"));
    EXPECT_EQ(post.header("X-Zusatz"), QByteArray("\xc3\xa4"));
    EXPECT_EQ(post.header("Content-Type"), QByteArray("text/xml"));
    // "<a/>" has four bytes.
    EXPECT_EQ(post.header("Content-Length"), QByteArray("4"));
    EXPECT_EQ(post.body, QByteArray("<a/>"));
    // An empty body sends no Content-Type and no length of its own.
    EXPECT_TRUE(requests.at(2).header("Content-Type").isNull());
    EXPECT_EQ(requests.at(2).method, QByteArray("PUT"));
}

// A compressed reply is not inflated behind the caller's back: a few kilobytes of deflate
// would otherwise become any size in memory.
TEST(RVNetworkAccessManagerTest, repliesComeAsSentUnlessTheCallerAsksForCompression)
{
    RVLoopbackHttpServer server;
    // qCompress() puts four bytes with the uncompressed length before the zlib stream. An HTTP
    // deflate body does not have them, so mid(4) cuts them off.
    const QByteArray deflated = qCompress(QByteArray(4 * 1024 * 1024, '\0'), 9).mid(4);
    Answer bomb;
    bomb.body = deflated;
    bomb.headers.append("Content-Encoding: deflate");
    server.route("/bombe", bomb);
    const Reply plain = take(manager()->syncronGet(server.url("/bombe"), 10));
    // The size tells the two outcomes apart: an inflated body would have 4194304 bytes, the one
    // sent is a tiny fraction of that.
    EXPECT_EQ(plain.body.size(), deflated.size());
    // Asked for, the compressed body comes as sent too, for the caller to inflate.
    const Reply asked = take(manager()->syncronGet(server.url("/bombe"), 10, nullptr, nullptr,
                                                   {{QStringLiteral("Accept-Encoding"), QStringLiteral("gzip")}}));
    EXPECT_EQ(asked.body.size(), deflated.size());
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    ASSERT_EQ(requests.size(), 2);
    // Qt inflates a reply by itself if the request left Accept-Encoding to Qt. Naming an encoding,
    // even "identity", switches that off.
    EXPECT_EQ(requests.at(0).header("Accept-Encoding"), QByteArray("identity"));
    EXPECT_EQ(requests.at(1).header("Accept-Encoding"), QByteArray("gzip"));
}

// A reply larger than its cap ends at once, announced or not, with a code of the error
// table and without its body.
TEST(RVNetworkAccessManagerTest, repliesEndAtTheirSizeCap)
{
    RVLoopbackHttpServer server;
    Answer promise;
    // The body of 100 bytes is far below the cap, so the announced length alone must cause the
    // refusal.
    promise.body = QByteArray(100, 'p');
    // The product starts as a qint64, because 10 GiB does not fit into an int.
    promise.announcedLength = qint64(10) * 1024 * 1024 * 1024;
    server.route("/versprochen", promise);
    server.page("/gross", QByteArray(5000, 'g'));
    server.page("/passend", QByteArray(1000, 'k'));
    const struct
    {
        const char *path;
        qint64 cap;
        bool refused;
    } cases[] = {
        {"/versprochen", RVNetworkAccessManager::ourMaximumDownloadBytes, true},
        {"/gross", 4999, true},
        {"/passend", 1000, false},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.path);
        QElapsedTimer clock;
        clock.start();
        QNetworkReply *reply = manager()->syncronGet(server.url(row.path), 20, nullptr, nullptr,
                                                     RVNetworkAccessManager::HeaderMap(), 0, row.cap);
        // Read while the reply is still at hand, before take() gets it.
        const QNetworkReply::NetworkError error = RVNetworkAccessManager::replyError(reply);
        const Reply taken = take(reply);
        // Half the time-out of 20 s, so a reply that waited for the promised bytes until the
        // time-out would fail here.
        EXPECT_LT(clock.elapsed(), 10000);
        if (row.refused) {
            EXPECT_EQ(error, QNetworkReply::UnknownContentError);
            EXPECT_TRUE(taken.body.isEmpty());
        } else {
            EXPECT_EQ(error, QNetworkReply::NoError);
            EXPECT_FALSE(taken.body.isEmpty());
        }
    }
    // The error table numbers Qt's errors from a base: UnknownContentError is 299 in Qt, and 3500
    // + 299 gives 3799.
    const RVNetworkingError tooLarge(QNetworkReply::UnknownContentError);
    EXPECT_EQ(tooLarge.errorCode(), 3799);
    EXPECT_TRUE(tooLarge.errorString().contains(
        QStringLiteral("Ein unbekannter Fehler im Zusammenhang mit dem Inhalt ist aufgetreten.")));
}

// A chunked reply of 4 GiB, sent as fast as loopback carries it: each way in stops it at
// its cap with the size error, and the process's resident memory grows by a few times the
// cap at most (Qt buffers in its HTTP thread and in the reply), a download's, which goes
// into a file, by far less. One child process per way, so a runaway fails its own child
// and each peak is its own.
TEST(RVNetworkAccessManagerTest, aFastSenderIsCutAtTheCapOnEveryPath)
{
    const qint64 downloadCap = 200 * 1024 * 1024;
    // Makes one entry of the table below. The cap is captured by value, since the returned
    // function runs after this one has ended, and the error is read before the reply is deleted.
    const auto getWithCap = [](qint64 theCap) {
        return [theCap](const QUrl &theUrl) {
            QNetworkReply *reply = manager()->syncronGet(theUrl, 60, nullptr, nullptr, {}, 0, theCap);
            const int code = RVNetworkingError(RVNetworkAccessManager::replyError(reply)).errorCode();
            delete reply;
            return code;
        };
    };
    const struct
    {
        const char *name;
        std::function<int(const QUrl &)> run; // the networking error code
        int maximumGrowthMiB;
    } ways[] = {
        {"syncronGet", getWithCap(RVNetworkAccessManager::ourMaximumXmlBytes), 256},
        // Far below the read-ahead of a Qt that nothing stops.
        {"syncronGet with a small cap", getWithCap(4 * 1024 * 1024), 40},
        {"sendNetworkRequest",
         [](const QUrl &theUrl) {
             RVNetworking networking;
             // The returned object is not needed: the outcome is read from the networking object,
             // which outlives it.
             delete networking.sendNetworkRequest(theUrl, QStringLiteral("<request/>"), false, 60);
             return int(networking.error()->errorCode());
         },
         256},
        {"downloadFile",
         [downloadCap](const QUrl &theUrl) {
             RVNetworkConnection connection(theUrl);
             const RVTestTree tree;
             const int code =
                 connection.downloadFile(QFileInfo(tree.path(QStringLiteral("download.bin"))), 60, {}, downloadCap);
             // A file left behind after the cut turns the result into -1, which matches no
             // expected code. The folder lives until the lambda returns, so the check sees what
             // the download left.
             return QFileInfo::exists(tree.path(QStringLiteral("download.bin"))) ? -1 : code;
         },
         64},
    };
    const QString wayVariable = QStringLiteral("RV_FAST_SENDER_WAY");
    // The child runs this same test. The environment variable tells it which way to take, so it
    // measures one way and returns without starting children of its own.
    if (RVTestChild::isChild()) {
        for (const auto &way : ways) {
            if (qEnvironmentVariable(qPrintable(wayVariable)) != QLatin1String(way.name))
                continue;
            RVLoopbackHttpServer server(5, 60000);
            Answer flood;
            flood.behaviour = Behaviour::Flood;
            // Computed as a qint64, since 4 GiB overflows an int. The size is far above each cap
            // in the table, so a way that ignored its cap would show.
            flood.floodBytes = qint64(4) * 1024 * 1024 * 1024;
            server.route("/flut", flood);
            // Resetting the peak drops what the process used before. If that is not possible,
            // VmHWM would include the earlier peak, so the current VmRSS after the run is used
            // instead.
            const bool peakReset = RVResidentMemory::resetPeak();
            // Measured after the server and its answer are set up, so their memory is not counted
            // as growth.
            const qint64 before = RVResidentMemory::statusKiB("VmRSS");
            QElapsedTimer clock;
            clock.start();
            const RVMessageCapture quiet;
            const int code = way.run(server.url(QStringLiteral("/flut")));
            const qint64 peak = peakReset ? RVResidentMemory::statusKiB("VmHWM") : RVResidentMemory::statusKiB("VmRSS");
            // The report is three numbers: error code, growth and milliseconds. The sizes are in
            // KiB and the growth in MiB: from 61440 to 163840 KiB it is 102400 / 1024 = 100.
            RVTestChild::report(QStringLiteral("%1 %2 %3").arg(code).arg((peak - before) / 1024).arg(clock.elapsed()));
        }
        return;
    }
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        RVTestChild child;
        // A second barrier: if the cap fails, the child runs into this limit instead of taking the
        // machine's memory.
        child.setMemoryLimit(2048);
        child.keepQuarantineSmall();
        child.start({{wayVariable, QString::fromLatin1(way.name)}});
        // A child that died without a report gives an empty string, which splits into one part;
        // the size check below then stops the test and shows the end of the child's error output.
        const QStringList report = child.waitForReport().split(QLatin1Char(' '));
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).constData();
        ASSERT_EQ(report.size(), 3) << child.standardError().right(3000).constData();
        // The parent expects the size error from each way, so a time-out or a dropped connection
        // does not pass as a cut at the cap.
        EXPECT_EQ(report.at(0).toInt(), RVNetworkingQtErrorBase + QNetworkReply::UnknownContentError);
        EXPECT_LT(report.at(1).toInt(), way.maximumGrowthMiB) << "MiB; milliseconds: " << qPrintable(report.at(2));
    }
}

// What keeps a fast sender from running ahead of the cap, seen directly: by the first
// delivery every capped reply reads into a buffer 1 MiB above its cap, and a reader that
// drains its reply as it comes keeps the smaller buffer it set.
TEST(RVNetworkAccessManagerTest, aCappedReplyReadsIntoABufferJustAboveItsCap)
{
    RVLoopbackHttpServer server;
    server.page("/klein", QByteArray(3000, 'k'));
    // The margin above the cap: a buffer of exactly the cap could not hold the extra byte that
    // shows the cap was passed. With a cap of 4 MiB the buffer is 5 MiB.
    const qint64 aheadBytes = 1024 * 1024;
    const qint64 smallCap = 4 * 1024 * 1024;
    const struct
    {
        const char *name;
        std::function<QNetworkReply *(const QUrl &)> run;
        qint64 buffer;
    } ways[] = {
        {"syncronGet", [](const QUrl &theUrl) { return manager()->syncronGet(theUrl, 20); },
         RVNetworkAccessManager::ourMaximumXmlBytes + aheadBytes},
        {"syncronGet with a small cap",
         [smallCap](const QUrl &theUrl) {
             return manager()->syncronGet(theUrl, 20, nullptr, nullptr, {}, 0, smallCap);
         },
         smallCap + aheadBytes},
        {"syncronPost with a small cap",
         [smallCap](const QUrl &theUrl) {
             return manager()->syncronPost(theUrl, "<request/>", QStringLiteral("text/xml"), 20, nullptr, nullptr, {},
                                           smallCap);
         },
         smallCap + aheadBytes},
        {"syncronGet of a reader with a buffer of its own",
         [](const QUrl &theUrl) {
             // The reader sets its buffer when the request starts, before any data arrives. The
             // cap's larger buffer must not replace it, and 4096 bytes still hold the whole body
             // of 3000.
             const QMetaObject::Connection own =
                 QObject::connect(manager(), &RVNetworkAccessManager::requestStarted,
                                  [](QNetworkReply *theReply) { theReply->setReadBufferSize(4096); });
             QNetworkReply *reply = manager()->syncronGet(theUrl, 20);
             // The manager outlives the row, so the connection is removed or it would shrink the
             // buffers of later requests.
             QObject::disconnect(own);
             return reply;
         },
         4096},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // Stands for no delivery yet. The first readyRead replaces it, and later ones leave the
        // value alone.
        qint64 atDelivery = -1;
        // The blocking call returns its reply when the transfer is over, so requestStarted is the
        // place to get hold of the reply before its first delivery.
        const QMetaObject::Connection watch = QObject::connect(
            manager(), &RVNetworkAccessManager::requestStarted, [&atDelivery](QNetworkReply *theReply) {
                QObject::connect(theReply, &QNetworkReply::readyRead, [&atDelivery, theReply] {
                    if (atDelivery < 0)
                        atDelivery = theReply->readBufferSize();
                });
            });
        QNetworkReply *reply = way.run(server.url("/klein"));
        QObject::disconnect(watch);
        EXPECT_EQ(atDelivery, way.buffer);
        // The size at the first delivery must still stand at the end of the transfer.
        EXPECT_EQ(reply->readBufferSize(), way.buffer);
        EXPECT_EQ(take(reply).body.size(), 3000);
    }
}

TEST(RVNetworkAccessManagerTest, aHangIsAbortedAfterTheTimeOut)
{
    RVLoopbackHttpServer server;
    server.route("/haengt", behaving(Behaviour::Hang));
    server.page("/schnell", "da");
    QElapsedTimer clock;
    clock.start();
    const Reply hung = take(manager()->syncronGet(server.url("/haengt"), 1));
    // 950 and not 1000 ms, because Qt's coarse timers may fire up to five percent early.
    EXPECT_GE(clock.elapsed(), 950);
    // Far below the server's 20 s life, which would end a hang the time-out missed.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(hung.error, QNetworkReply::OperationCanceledError);
    // A quick answer ends the wait at once; its timer does not outlive the wait.
    clock.restart();
    EXPECT_EQ(take(manager()->syncronGet(server.url("/schnell"), 30)).body, QByteArray("da"));
    EXPECT_LT(clock.elapsed(), 10000);
    // The timers are looked up as children of the manager; one left over from the 30 s wait could
    // still fire and abort something later.
    EXPECT_TRUE(manager()->findChildren<QTimer *>().isEmpty());
}

TEST(RVNetworkAccessManagerTest, anInactivityBoundEndsAStalledTransferOnly)
{
    RVLoopbackHttpServer server;
    Answer stalled = behaving(Behaviour::Drip, QByteArray(4, 'x'));
    // The first byte would come long after the 1 s bound, even on a loaded machine.
    stalled.dripIntervalMs = 6000;
    server.route("/stockt", stalled);
    // Twelve bytes at 200 ms each take about 2.4 s, longer than the bound of 1 s. The transfer
    // survives only if each arrival starts the bound anew.
    Answer flowing = behaving(Behaviour::Drip, QByteArray(12, 'y'));
    flowing.dripIntervalMs = 200;
    server.route("/fliesst", flowing);
    QElapsedTimer clock;
    clock.start();
    // The 30 is the limit for the whole request and the last argument the bound on silence; the
    // latter must strike first.
    EXPECT_EQ(take(manager()->syncronGet(server.url("/stockt"), 30, nullptr, nullptr, {}, 1)).error,
              QNetworkReply::OperationCanceledError);
    // Below the 6 s of the first byte, so the end cannot come from the server's answer.
    EXPECT_LT(clock.elapsed(), 5900);
    const Reply whole = take(manager()->syncronGet(server.url("/fliesst"), 30, nullptr, nullptr, {}, 1));
    EXPECT_EQ(whole.error, QNetworkReply::NoError);
    EXPECT_EQ(whole.body, QByteArray(12, 'y'));
}

TEST(RVNetworkAccessManagerTest, theMapImageryQueryIsDecodedOnceMore)
{
    RVLoopbackHttpServer server;
    // As a proxy the loopback server receives requests for any host name, without a name lookup,
    // and records the full URL as the target.
    server.setProxyMode(true);
    server.page("/karte", "png");
    const ProxyThrough proxy(server.port());
    // For this host "%2520" is decoded once to "%20", and of the two zoom values the last one
    // stays. The same query to the other host must arrive unchanged.
    take(manager()->syncronGet(QUrl("http://tiles.locr.com/karte?text=a%2520b&zoom=4&zoom=5"), 10));
    take(manager()->syncronGet(QUrl("http://tiles.example.test/karte?text=a%2520b&zoom=4&zoom=5"), 10));
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests.at(0).target, QByteArray("http://tiles.locr.com/karte?text=a%20b&zoom=5"));
    EXPECT_EQ(requests.at(1).target, QByteArray("http://tiles.example.test/karte?text=a%2520b&zoom=4&zoom=5"));
}

TEST(RVNetworkAccessManagerTest, aLoginQuestionIsRelayedAndAnUnansweredOneFails)
{
    RVLoopbackHttpServer server;
    server.page("/geschuetzt", "drin");
    server.requireLogin("/geschuetzt", "anna", "pw");
    // Nothing is connected to the dispatcher's question yet, so it stays unanswered and the
    // request ends with the login error instead of hanging.
    EXPECT_EQ(take(manager()->syncronGet(server.url("/geschuetzt"), 10)).error,
              QNetworkReply::AuthenticationRequiredError);

    QObject context;
    QStringList messages;
    // The connection ends with context, so the lambda does not outlive the test's variables.
    QObject::connect(
        RVNetworkAccessManagerSignalDispatcher::instance(),
        &RVNetworkAccessManagerSignalDispatcher::authenticationRequired, &context,
        [&messages](const QString &theMessage, QAuthenticator *theAuthenticator) {
            messages.append(theMessage);
            theAuthenticator->setUser(QStringLiteral("anna"));
            theAuthenticator->setPassword(QStringLiteral("pw"));
        },
        Qt::DirectConnection);
    EXPECT_EQ(take(manager()->syncronGet(server.url("/geschuetzt"), 10)).body, QByteArray("drin"));
    Reply fromWorker;
    {
        // The worker has a manager of its own that does not know the login given to the main
        // thread's manager, so a second question is expected.
        Worker worker([&] { fromWorker = take(manager()->syncronGet(server.url("/geschuetzt?w=1"), 10)); });
    }
    EXPECT_EQ(fromWorker.body, QByteArray("drin"));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("<qt>Für die URL \"http://127.0.0.1:")));
}

// A server that drops the connection after it read a request may have acted on it, while
// Qt would send a POST again on new connections, up to three times. A read may go again,
// and so may a POST the server refused for want of a login.
TEST(RVNetworkAccessManagerTest, aPostDroppedBeforeItsAnswerReachesTheServerOnce)
{
    QObject context;
    QObject::connect(
        RVNetworkAccessManagerSignalDispatcher::instance(),
        &RVNetworkAccessManagerSignalDispatcher::authenticationRequired, &context,
        [](const QString &, QAuthenticator *theAuthenticator) {
            theAuthenticator->setUser(QStringLiteral("anna"));
            theAuthenticator->setPassword(QStringLiteral("pw"));
        },
        Qt::DirectConnection);
    QBuffer streamed;
    // Set once while the buffer is closed, as QBuffer does not take new data when open; each row
    // that streams opens it itself.
    streamed.setData("bestellen");
    const QString type = QStringLiteral("text/plain");
    using Resend = RVNetworkAccessManager::Resend;
    // The column requests counts what the server must see, and an empty body marks a row that has
    // to fail with a closed connection.
    const struct
    {
        const char *name;
        const char *path;
        std::function<QNetworkReply *(const QUrl &)> send;
        int requests;
        QByteArray body;
    } cases[] = {
        {"a post", "/einmal", [&](const QUrl &theUrl) { return manager()->syncronPost(theUrl, "bestellen", type, 10); },
         1, QByteArray()},
        {"a streamed post", "/einmal",
         [&](const QUrl &theUrl) {
             streamed.open(QIODevice::ReadOnly);
             return manager()->syncronPost(theUrl, &streamed, streamed.size(), type, 10);
         },
         1, QByteArray()},
        {"a post that may go again", "/einmal",
         [&](const QUrl &theUrl) {
             // Resend::Allowed comes last, so the defaults before it are spelled out; the caller
             // thereby accepts that the server may act twice.
             return manager()->syncronPost(theUrl, "bestellen", type, 10, nullptr, nullptr, {},
                                           RVNetworkAccessManager::ourMaximumXmlBytes, Resend::Allowed);
         },
         2, "ok"},
        {"a get", "/einmal", [](const QUrl &theUrl) { return manager()->syncronGet(theUrl, 10); }, 2, "ok"},
        {"a post behind a login", "/geschuetzt",
         [&](const QUrl &theUrl) { return manager()->syncronPost(theUrl, "bestellen", type, 10); }, 2, "drin"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // A server of its own: Qt's connection to a host keeps count of the times it sent again.
        RVLoopbackHttpServer server;
        // Shared, so that copies of the handler count together, and atomic, so that the count
        // holds from whichever thread the handler runs in.
        auto seen = std::make_shared<std::atomic<int>>(0);
        server.respond("/einmal", [seen](const RVLoopbackHttpServer::Request &) {
            // The first request is dropped and later ones get "ok": a request sent once ends with
            // an error, one that is sent again succeeds.
            return behaving((*seen)++ == 0 ? Behaviour::Drop : Behaviour::Answer, "ok");
        });
        server.page("/geschuetzt", "drin");
        server.requireLogin("/geschuetzt", "anna", "pw");
        // Rewinds the buffer for the next row that opens it; closing one that is not open does
        // nothing.
        streamed.close();
        QNetworkReply *sent = row.send(server.url(QString::fromLatin1(row.path)));
        // The error is taken before take() gets the reply, then compared together with the number
        // of requests, so a hidden second sending cannot pass.
        const QNetworkReply::NetworkError error = RVNetworkAccessManager::replyError(sent);
        const Reply reply = take(sent);
        EXPECT_EQ(server.receivedRequests().size(), row.requests);
        EXPECT_EQ(error, row.body.isEmpty() ? QNetworkReply::RemoteHostClosedError : QNetworkReply::NoError);
        EXPECT_EQ(reply.body, row.body);
    }
}

TEST(RVNetworkAccessManagerTest, theProxySeesTheStoredLoginOnlyWithTheLoginFlag)
{
    RVLoopbackHttpServer server;
    server.setProxyMode(true, "anna", "pw");
    server.page("/seite", "durch");
    {
        const ProxyThrough proxy(server.port(), true, QStringLiteral("anna"), QStringLiteral("pw"));
        EXPECT_EQ(take(manager()->syncronGet(QUrl("http://bilder.example.test/seite"), 10)).body, QByteArray("durch"));
    }
    // Marks where the second half of the recorded requests begins.
    const int withLogin = server.receivedRequests().size();
    {
        // The same login is stored, but with the flag off it must not be sent, and the proxy's
        // demand ends the request as an error.
        const ProxyThrough proxy(server.port(), false, QStringLiteral("anna"), QStringLiteral("pw"));
        EXPECT_EQ(take(manager()->syncronGet(QUrl("http://bilder.example.test/seite?2"), 10)).error,
                  QNetworkReply::ProxyAuthenticationRequiredError);
    }
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    // The first request goes out without a login and is sent again after the proxy has asked, so
    // there are at least two, and the last one carries the header.
    ASSERT_GE(withLogin, 2);
    EXPECT_EQ(requests.at(withLogin - 1).header("Proxy-Authorization"), QByteArray("Basic YW5uYTpwdw=="));
    for (int i = withLogin; i < requests.size(); ++i)
        EXPECT_TRUE(requests.at(i).header("Proxy-Authorization").isNull());
}

TEST(RVNetworkAccessManagerTest, deleteAllCookiesForgetsTheServersCookies)
{
    RVLoopbackHttpServer server;
    Answer login;
    login.body = "angemeldet";
    // Path=/ makes the cookie valid for /weiter as well; without it the path would be derived from
    // that of /login.
    login.headers.append("Set-Cookie: sitzung=42; Path=/");
    server.route("/login", login);
    server.page("/weiter", "ok");
    take(manager()->syncronGet(server.url("/login"), 10));
    // Shows that the cookie was stored and sent, without which its absence after the deletion
    // would prove nothing.
    take(manager()->syncronGet(server.url("/weiter"), 10));
    manager()->deleteAllCookies();
    take(manager()->syncronGet(server.url("/weiter"), 10));
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests.at(1).header("Cookie"), QByteArray("sitzung=42"));
    EXPECT_TRUE(requests.at(2).header("Cookie").isNull());
}

TEST(RVNetworkAccessManagerTest, webDAVSendsTheListingBodyWhileAnotherThreadHoldsTheLock)
{
    const RVTestWatchdog watchdog;
    RVLoopbackHttpServer server;
    // The answer takes three seconds, which leaves the listing time to start while the worker's
    // request still holds the lock.
    server.route("/langsam", behaving(Behaviour::Answer, "spaet", 3000));
    Answer listing;
    listing.status = 207;
    listing.contentType = "application/xml; charset=utf-8";
    listing.body = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"/>";
    server.route("/dav/", listing);
    std::atomic<bool> started {false};
    std::atomic<bool> slowDone {false};
    Worker worker([&] {
        QObject::connect(manager(), &RVNetworkAccessManager::requestStarted, [&started] { started = true; });
        take(manager()->syncronGet(server.url("/langsam"), 20));
        slowDone = true;
    });
    // Waits for the worker's request to start, or the listing might run before anyone holds the
    // lock.
    while (!started)
        QThread::msleep(5);
    QNetworkReply *reply = manager()->loadWebDAV(server.url("/dav/"), QStringLiteral("infinity"));
    // Still false, so loadWebDAV() returned without waiting for the worker's request to finish.
    EXPECT_FALSE(slowDone);
    const Reply dav = take(reply);
    EXPECT_EQ(dav.status, 207);
    worker.wait();
    const QList<RVLoopbackHttpServer::Request> requests = server.receivedRequests();
    ASSERT_EQ(requests.size(), 2);
    // The slow request is under way when the listing starts, but the server may read the
    // listing first.
    const RVLoopbackHttpServer::Request &propfind =
        requests.at(0).method == QByteArray("PROPFIND") ? requests.at(0) : requests.at(1);
    EXPECT_EQ(propfind.method, QByteArray("PROPFIND"));
    EXPECT_EQ(propfind.header("Depth"), QByteArray("infinity"));
    EXPECT_EQ(propfind.header("Content-Type"), QByteArray("application/xml"));
    // The length adds up as 39 for the XML declaration, 27 for the opening tag, 12 for allprop and
    // 13 for the closing tag.
    EXPECT_EQ(propfind.body.size(), 91);
    EXPECT_EQ(propfind.body,
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\" ?><D:propfind xmlns:D=\"DAV:\">"
                         "<D:allprop/></D:propfind>"));
}

TEST(RVNetworkAccessManagerTest, webDAVAddsTheHeaderMapAndEndsAHangAtItsBound)
{
    RVLoopbackHttpServer server;
    Answer listing;
    listing.status = 207;
    listing.body = "<?xml version=\"1.0\"?><D:multistatus xmlns:D=\"DAV:\"/>";
    server.route("/dav/", listing);
    server.route("/haengt/", behaving(Behaviour::Hang));
    // The map holds a header the manager does not set and one that it does, so both adding and
    // precedence are seen in one request.
    take(manager()->loadWebDAV(server.url("/dav/"), QStringLiteral("1"),
                               {{QStringLiteral("Authorization"), QStringLiteral("Basic dTpw")},
                                {QStringLiteral("Depth"), QStringLiteral("infinity")}}));
    ASSERT_EQ(server.receivedRequests().size(), 1);
    const RVLoopbackHttpServer::Request propfind = server.receivedRequests().first();
    EXPECT_EQ(propfind.header("Authorization"), QByteArray("Basic dTpw"));
    // The depth asked for wins over one in the map.
    EXPECT_EQ(propfind.header("Depth"), QByteArray("1"));

    // The default is checked before it is changed; the test also writes this value back.
    EXPECT_EQ(RVNetworkAccessManager::webDAVTimeoutSeconds(), 120);
    // loadWebDAV() takes no time-out of its own, so the shared bound is lowered for this one
    // request and restored right after it.
    RVNetworkAccessManager::setWebDAVTimeoutSeconds(1);
    QElapsedTimer clock;
    clock.start();
    const Reply hung = take(manager()->loadWebDAV(server.url("/haengt/"), QStringLiteral("infinity")));
    RVNetworkAccessManager::setWebDAVTimeoutSeconds(120);
    EXPECT_GE(clock.elapsed(), 950);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(hung.error, QNetworkReply::OperationCanceledError);
}

TEST(RVNetworkAccessManagerConcurrencyTest, threadsComeAndGoAndTheirManagersWithThem)
{
    const RVTestWatchdog watchdog;
    RVLoopbackHttpServer server(100, 60000);
    server.page("/p", "ok");
    for (int round = 0; round < 12; ++round) {
        // A QPointer turns null when its object is destroyed, so it can be asked about the manager
        // after the thread has gone.
        QPointer<RVNetworkAccessManager> used;
        QByteArray body;
        {
            // The inner scope ends the worker, so both checks that follow look at a finished
            // thread.
            Worker worker([&] {
                used = manager();
                body = take(manager()->syncronGet(server.url("/p"), 10)).body;
            });
        }
        EXPECT_EQ(body, QByteArray("ok")) << round;
        EXPECT_TRUE(used.isNull()) << round;
    }
    // Twelve managers have come and gone by now, and the main thread's must still work.
    EXPECT_EQ(take(manager()->syncronGet(server.url("/p"), 10)).body, QByteArray("ok"));
}

TEST(RVNetworkAccessManagerConcurrencyTest, eightThreadsRequestWhileTheProxySettingsChange)
{
    const RVTestWatchdog watchdog;
    RVLoopbackHttpServer server(200, 60000);
    server.page("/p", "ok");
    std::atomic<int> succeeded {0};
    // Set to the number of threads before the first one starts; counting up instead could end the
    // loop below while threads were still to come.
    std::atomic<int> running {8};
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        // Plain QThreads, so the test itself must wait for and delete them. The counters they
        // share are atomic, as all eight write to them.
        threads.append(QThread::create([&] {
            for (int request = 0; request < 8; ++request)
                succeeded += take(manager()->syncronGet(server.url("/p"), 20)).body == "ok" ? 1 : 0;
            --running;
        }));
        threads.last()->start();
    }
    RVConfigNetwork *config = RVConfigNetwork::instance();
    // Writes and reloads the settings as long as a thread is still requesting, with 2000 rounds as
    // the upper limit.
    for (int round = 0; running > 0 && round < 2000; ++round) {
        config->setOwnHttpProxy(QStringLiteral("proxy%1.test").arg(round));
        config->setOwnHttpProxyPort(QString::number(3000 + round));
        config->saveSettings();
        config->loadSettings();
        // Lets the main thread handle what the workers may have queued for it while it is busy in
        // this loop.
        QCoreApplication::processEvents();
    }
    for (QThread *thread : threads) {
        // A QThread must not be deleted while it runs, and the wait also makes the final count
        // complete.
        thread->wait();
        delete thread;
    }
    // The settings are stored ones, so the last test proxy is replaced and saved again, or later
    // requests could pick it up.
    config->setOwnHttpProxy(QString());
    config->setOwnHttpProxyPort(QStringLiteral("8080"));
    config->saveSettings();
    // Eight threads with eight requests each make 64, so a single failed request shows.
    EXPECT_EQ(succeeded, 64);
}
