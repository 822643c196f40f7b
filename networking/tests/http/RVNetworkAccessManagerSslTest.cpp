/*
 * Sends blocking requests to loopback TLS servers with certificates made for the test and checks
 * which certificates pass silently, which raise a question and what a yes or a no leads to. An
 * SslQuestions object gives one fixed answer for its lifetime and records the host, the errors and
 * the thread of the questions. The manager remembers a yes, so the order of the requests within a
 * test matters, and later requests run with the answer no to show that the memory and not a new
 * answer let them through. The threaded tests put the request into a Worker while the main thread
 * is busy elsewhere.
 */
#include "networking/http/RVNetworkAccessManager.h"
#include "networking/tests/RVNetworkTestHelpers.h"
#include "testsupport/RVLoopbackHttpServer.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestCertificate.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QSslConfiguration>

#include <gtest/gtest.h>

using namespace RVNetworkTest;

namespace {

// Looked up anew on each call, so a lambda running in a Worker gets the manager of the worker's
// thread and not the main thread's.
RVNetworkAccessManager *manager()
{
    return RVNetworkAccessManager::instance();
}

// A loopback server speaking TLS with theCertificate.
class TlsServer : public RVLoopbackHttpServer
{
public:
    // A caller that asks for a fixed port must compare port() with it afterwards, as the port may
    // not be available.
    explicit TlsServer(const RVTestCertificate &theCertificate, quint16 thePort = 0)
        : RVLoopbackHttpServer(50, 20000, thePort)
    {
        useTls(theCertificate.certificate(), theCertificate.privateKey());
        page("/p", "sicher");
    }
};

QString hostKey(const RVLoopbackHttpServer &theServer)
{
    return QStringLiteral("127.0.0.1:%1").arg(theServer.port());
}

// The shipped resource folder holds theBundle as the CA bundle while it lives.
class BundleInResources
{
public:
    // A null theBundle writes no file, so the folder stands for a missing bundle.
    explicit BundleInResources(const QByteArray &theBundle)
    {
        if (!theBundle.isNull())
            myTree.write(QStringLiteral("vkh-ca-bundle.crt"), theBundle);
        myResources.point(myTree.path());
    }

private:
    // Declared before myResources and so destroyed after it: the folder outlives the override that
    // points to it.
    RVTestTree myTree;
    RVResourceOverride myResources;
};

} // namespace

TEST(RVNetworkAccessManagerSslTest, theBundlesAuthorityIsTrustedSilently)
{
    const RVTestCertificate authority = RVTestCertificate::authority(QStringLiteral("Orlavo Test CA"));
    const RVTestCertificate signedByIt = RVTestCertificate::server(QStringLiteral("127.0.0.1"), &authority);
    ASSERT_TRUE(signedByIt.isValid());
    TlsServer server(signedByIt);
    // Taken before the bundle is loaded, as the baseline for the check that loading adds to the
    // system's authorities instead of replacing them.
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    {
        // The bundle has to exist just while loadSslCertificates() runs. The request below comes
        // after the override has ended and relies on the default SSL configuration alone.
        const BundleInResources bundle(authority.certificatePem());
        manager()->loadSslCertificates();
    }
    const QList<QSslCertificate> trusted = QSslConfiguration::defaultConfiguration().caCertificates();
    EXPECT_TRUE(trusted.contains(authority.certificate()));
    // The system's authorities stay trusted beside the bundle's.
    for (const QSslCertificate &certificate : system)
        EXPECT_TRUE(trusted.contains(certificate));

    // With the answer no, a question would make the request fail; the count of 0 shows that none
    // was asked.
    const SslQuestions questions(false);
    const Reply reply = take(manager()->syncronGet(server.url("/p"), 10));
    EXPECT_EQ(reply.error, QNetworkReply::NoError);
    EXPECT_EQ(reply.body, QByteArray("sicher"));
    EXPECT_EQ(questions.count(), 0);
}

TEST(RVNetworkAccessManagerSslTest, aGarbageOrMissingBundleChangesNothing)
{
    const QList<QSslCertificate> before = QSslConfiguration::defaultConfiguration().caCertificates();
    // The three contents are a missing file, PEM markers around text that is no certificate, and
    // 4096 bytes without any PEM marker.
    for (const QByteArray &content :
         {QByteArray(), QByteArrayLiteral("-----BEGIN CERTIFICATE-----\nkaputt\n-----END CERTIFICATE-----\n"),
          QByteArray(4096, '\xff')}) {
        const BundleInResources bundle(content);
        manager()->loadSslCertificates();
        EXPECT_EQ(QSslConfiguration::defaultConfiguration().caCertificates(), before);
    }
}

TEST(RVNetworkAccessManagerSslTest, faultyCertificatesAskAndNoRefuses)
{
    // This authority is not loaded as trusted. A certificate it signed can therefore raise an
    // issuer error beside the row's own, which is why the check below looks for one error among
    // those reported.
    const RVTestCertificate authority = RVTestCertificate::authority(QStringLiteral("Fremde CA"));
    const struct
    {
        const char *what;
        RVTestCertificate certificate;
        QSslError::SslError error;
    } cases[] = {
        {"self-signed", RVTestCertificate::server(QStringLiteral("127.0.0.1")), QSslError::SelfSignedCertificate},
        {"expired", RVTestCertificate::server(QStringLiteral("127.0.0.1"), &authority, -30, -2),
         QSslError::CertificateExpired},
        {"wrong host", RVTestCertificate::server(QStringLiteral("falsch.example.test"), &authority),
         QSslError::HostNameMismatch},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        TlsServer server(row.certificate);
        const SslQuestions questions(false);
        const Reply reply = take(manager()->syncronGet(server.url("/p"), 10));
        EXPECT_EQ(reply.error, QNetworkReply::SslHandshakeFailedError);
        EXPECT_TRUE(reply.body.isEmpty());
        // Stops the test here if no question came, since first() below needs an entry.
        ASSERT_EQ(questions.count(), 1);
        EXPECT_EQ(questions.hosts().first(), hostKey(server));
        // The expected text comes from QSslError itself, so it does not depend on Qt's wording.
        EXPECT_TRUE(
            questions.errors().first().contains(QSslError(row.error, row.certificate.certificate()).errorString()))
            << questions.errors().first().join(QLatin1Char('|')).toStdString();
        // The refusal comes during the handshake, before any HTTP request reaches the server.
        EXPECT_TRUE(server.receivedRequests().isEmpty());
    }
}

TEST(RVNetworkAccessManagerSslTest, aYesHoldsForThatCertificateOnly)
{
    // Both certificates name the same host, so nothing but the certificate itself tells the second
    // server identity from the first.
    const RVTestCertificate first = RVTestCertificate::server(QStringLiteral("127.0.0.1"));
    const RVTestCertificate second = RVTestCertificate::server(QStringLiteral("127.0.0.1"));
    TlsServer server(first);
    {
        const SslQuestions questions(true);
        EXPECT_EQ(take(manager()->syncronGet(server.url("/p"), 10)).body, QByteArray("sicher"));
        EXPECT_EQ(questions.count(), 1);
    }
    {
        // From here on the answer is no: this request succeeds through the remembered yes, and the
        // log message confirms that path.
        const SslQuestions questions(false);
        RVMessageCapture capture;
        EXPECT_EQ(take(manager()->syncronGet(server.url("/p?2"), 10)).body, QByteArray("sicher"));
        EXPECT_EQ(questions.count(), 0);
        EXPECT_EQ(capture.count(QStringLiteral("Errors to %1 already ignored").arg(hostKey(server))), 1);
        // Another certificate on the same host and port: a man in the middle asks again.
        server.useTls(second.certificate(), second.privateKey());
        EXPECT_EQ(take(manager()->syncronGet(server.url("/p?3"), 10)).error, QNetworkReply::SslHandshakeFailedError);
        EXPECT_EQ(questions.count(), 1);
    }
}

TEST(RVNetworkAccessManagerSslTest, theHostAndTheHostWithPort443AreSeparateKeys)
{
    const RVTestCertificate certificate = RVTestCertificate::server(QStringLiteral("127.0.0.1"));
    TlsServer server(certificate, 443);
    // An ordinary process is often not allowed to bind port 443, or another server holds it; the
    // fixed URLs below would then miss this server.
    if (server.port() != 443)
        GTEST_SKIP() << "port 443 cannot be taken here";
    const SslQuestions questions(true);
    take(manager()->syncronGet(QUrl("https://127.0.0.1/p"), 10));
    take(manager()->syncronGet(QUrl("https://127.0.0.1:443/p"), 10));
    take(manager()->syncronGet(QUrl("https://127.0.0.1:443/p?2"), 10));
    EXPECT_EQ(questions.hosts(), QStringList({"127.0.0.1", "127.0.0.1:443"}));
}

TEST(RVNetworkAccessManagerSslTest, aWorkersQuestionIsAnsweredWhileTheMainThreadWaitsForTheLock)
{
    const RVTestWatchdog watchdog;
    TlsServer tls(RVTestCertificate::server(QStringLiteral("127.0.0.1")));
    RVLoopbackHttpServer plain;
    plain.page("/x", "auch");
    const SslQuestions questions(true);
    std::atomic<bool> started {false};
    Reply fromWorker;
    Worker worker([&] {
        // Connected to the worker's own manager, so the flag tells of the worker's request and not
        // of the one the main thread sends later.
        QObject::connect(manager(), &RVNetworkAccessManager::requestStarted, [&started] { started = true; });
        fromWorker = take(manager()->syncronGet(tls.url("/p"), 30));
    });
    // Without this wait the main thread could take the lock first, and the case under test would
    // not arise.
    while (!started)
        QThread::msleep(2);
    // The worker holds the lock and its question needs this thread.
    EXPECT_EQ(take(manager()->syncronGet(plain.url("/x"), 30)).body, QByteArray("auch"));
    // The join comes before fromWorker is read, as the worker writes it without a lock.
    worker.wait();
    EXPECT_EQ(fromWorker.body, QByteArray("sicher"));
    EXPECT_EQ(questions.count(), 1);
    EXPECT_TRUE(questions.inMainThread());
}

TEST(RVNetworkAccessManagerSslTest, theDispatcherFirstTouchedByAWorkerStillAsksTheMainThread)
{
    // An earlier test in the same process may have created the dispatcher already, and then the
    // worker's access would not be the first.
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog;
    TlsServer tls(RVTestCertificate::server(QStringLiteral("127.0.0.1")));
    std::atomic<bool> created {false};
    std::atomic<bool> answerReady {false};
    Reply fromWorker;
    Worker worker([&] {
        RVNetworkAccessManagerSignalDispatcher::instance();
        created = true;
        while (!answerReady)
            QThread::msleep(2);
        fromWorker = take(manager()->syncronGet(tls.url("/p"), 30));
    });
    // This thread keeps away from the dispatcher until the worker has created it.
    while (!created)
        QThread::msleep(2);
    // The dispatcher must belong to the main thread although a worker created it, or queued
    // questions would be handled in the worker.
    EXPECT_EQ(RVNetworkAccessManagerSignalDispatcher::instance()->thread(), qApp->thread());
    const SslQuestions questions(true);
    // Released once the questions object is in place, so the worker's request cannot ask before
    // someone answers.
    answerReady = true;
    worker.wait();
    EXPECT_EQ(fromWorker.body, QByteArray("sicher"));
    EXPECT_EQ(questions.count(), 1);
    EXPECT_TRUE(questions.inMainThread());
}
