#include "networking/http/RVNetworkAccessManager.h"

#include "core/files/RVUrlHelper.h"
#include "networking/http/RVNetworkAccessManagerSignalDispatcher.h"
#include "networking/http/RVSendOnceDevice.h"
#include "networking/log/RVNetworkLog.h"
#include "networking/log/RVNetworkingLog.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QNetworkCookieJar>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

const QByteArray USER_AGENT =
    QByteArrayLiteral("Mozilla/5.0 AppleWebKit/537.21 (KHTML, like Gecko) vkh Safari/537.21; Orlavo");
const QByteArray CONNECTION = QByteArrayLiteral("disable-keep-alive");
const QByteArray ACCEPT_ENCODING = QByteArrayLiteral("identity");
// Requests to the map imagery service get their query decoded once more.
const QString MAP_IMAGERY_DOMAIN = QStringLiteral("locr.com");
const QByteArray WEB_DAV_BODY = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\" ?><D:propfind xmlns:D=\"DAV:\"><D:allprop/></D:propfind>");
constexpr int WEB_DAV_TIMEOUT_SECONDS = 120;

// The bound in use; tests shorten it.
std::atomic<int> &webDavTimeout()
{
    static std::atomic<int> theSeconds {WEB_DAV_TIMEOUT_SECONDS};
    return theSeconds;
}
// How far past its cap Qt may read a reply that is read only at its end.
constexpr qint64 READ_AHEAD_BYTES = 1024 * 1024;
// Set on a reply that passed its size cap.
const char *const TOO_LARGE_PROPERTY = "rvReplyTooLarge";
// A POST whose body Qt may send again.
const QNetworkRequest::Attribute RESEND_ALLOWED_ATTRIBUTE = QNetworkRequest::Attribute(QNetworkRequest::User + 1);

// The process-wide lock of the synchronous requests; recursive, because a request may
// start another one from an event handled during its wait. The main thread takes it by
// tries between its events, not by a timed lock, which ThreadSanitizer cannot follow here.
std::recursive_mutex &requestMutex()
{
    static std::recursive_mutex theMutex;
    return theMutex;
}

bool isMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

class RVRequestLock
{
public:
    RVRequestLock()
    {
        if (!isMainThread()) {
            requestMutex().lock();
            return;
        }
        // The worker holding the lock may wait for the main thread's answer to a question.
        while (!requestMutex().try_lock()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~RVRequestLock() { requestMutex().unlock(); }

    RVRequestLock(const RVRequestLock &) = delete;
    RVRequestLock &operator=(const RVRequestLock &) = delete;
};

// The managers of the live threads. A thread's entry goes when the thread finishes, so a
// later thread at the same address gets a manager of its own.
struct RVManagers
{
    std::mutex mutex;
    QHash<QThread *, RVNetworkAccessManager *> byThread;
};

RVManagers &managers()
{
    static RVManagers theManagers;
    return theManagers;
}

// The GUI thread's manager goes with the application: its HTTP thread would otherwise
// still run while the exit destroys the statics that the network and TLS code use.
void deleteMainThreadManager()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    RVNetworkAccessManager *manager;
    {
        RVManagers &all = managers();
        std::lock_guard<std::mutex> lock(all.mutex);
        manager = all.byThread.value(application->thread());
    }
    delete manager;
}

} // namespace

RVNetworkAccessManager::RVNetworkAccessManager()
{
    loadSslCertificates();
    connect(this, &QNetworkAccessManager::authenticationRequired, this,
            &RVNetworkAccessManager::handleAuthenticationRequest);
    connect(this, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &RVNetworkAccessManager::handleProxyAuthenticationRequest);
    connect(this, &QNetworkAccessManager::sslErrors, this, &RVNetworkAccessManager::handleSslErrors);
    qCDebug(rvNetworkingLog) << "RVNetworkAccessManager::RVNetworkAccessManager() -- using:"
                             << QSslSocket::sslLibraryVersionString();
}

RVNetworkAccessManager::~RVNetworkAccessManager()
{
    RVManagers &all = managers();
    std::lock_guard<std::mutex> lock(all.mutex);
    for (auto it = all.byThread.begin(); it != all.byThread.end();) {
        if (it.value() == this)
            it = all.byThread.erase(it);
        else
            ++it;
    }
}

RVNetworkAccessManager *RVNetworkAccessManager::instance()
{
    {
        RVManagers &all = managers();
        std::lock_guard<std::mutex> lock(all.mutex);
        if (RVNetworkAccessManager *manager = all.byThread.value(QThread::currentThread()))
            return manager;
    }
    return createNetworkAccessManager();
}

RVNetworkAccessManager *RVNetworkAccessManager::createNetworkAccessManager()
{
    QThread *thread = QThread::currentThread();
    auto *manager = new RVNetworkAccessManager;
    RVNetworkAccessManagerSignalDispatcher *dispatcher = RVNetworkAccessManagerSignalDispatcher::instance();
    connect(manager, &RVNetworkAccessManager::authenticationRequired, dispatcher,
            &RVNetworkAccessManagerSignalDispatcher::relayAuthenticationRequired, Qt::DirectConnection);
    connect(
        manager, &RVNetworkAccessManager::askIgnoreSSLErrors, dispatcher,
        [dispatcher](const QString &theHost, const QStringList &theErrors, bool *theResult) {
            *theResult = dispatcher->relayIgnoreSSLErrors(theHost, theErrors);
        },
        Qt::DirectConnection);
    if (!isMainThread()) {
        // Emitted in the ending thread, which then still runs its deferred deletions.
        connect(
            thread, &QThread::finished, manager,
            [manager, thread] {
                RVManagers &all = managers();
                {
                    std::lock_guard<std::mutex> lock(all.mutex);
                    all.byThread.remove(thread);
                }
                manager->deleteLater();
            },
            Qt::DirectConnection);
    } else {
        qAddPostRoutine(deleteMainThreadManager);
    }
    RVManagers &all = managers();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.byThread.insert(thread, manager);
    return manager;
}

QNetworkRequest RVNetworkAccessManager::createRequest(const QUrl &theUrl, const QString &theContentType,
                                                      qint64 theContentLength, const HeaderMap &theHeaders) const
{
    QNetworkRequest request(theUrl);
    request.setRawHeader("User-Agent", USER_AGENT);
    request.setRawHeader("Connection", CONNECTION);
    // Qt would ask for gzip and deflate and inflate the reply without any bound on the
    // ratio; a caller that wants a compressed reply says so in theHeaders.
    request.setRawHeader("Accept-Encoding", ACCEPT_ENCODING);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (!theContentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, theContentType);
    if (theContentLength > 0)
        request.setHeader(QNetworkRequest::ContentLengthHeader, theContentLength);
    for (auto it = theHeaders.cbegin(); it != theHeaders.cend(); ++it)
        request.setRawHeader(it.key().toUtf8(), it.value().toUtf8());
    return request;
}

QNetworkRequest RVNetworkAccessManager::createStreamingRequest(const QUrl &theUrl, QIODevice *theData, qint64 theLength,
                                                               const QString &theContentType,
                                                               const HeaderMap &theHeaders) const
{
    QNetworkRequest request = createRequest(theUrl, theContentType, theLength, theHeaders);
    // With the length known, a sequential device is read as the upload goes, not first
    // copied into memory whole.
    if (theData->isSequential())
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    return request;
}

QNetworkReply *RVNetworkAccessManager::createRequest(Operation theOperation, const QNetworkRequest &theRequest,
                                                     QIODevice *theOutgoingData)
{
    QNetworkRequest request(theRequest);
    QUrl url = request.url();
    if (url.host().contains(MAP_IMAGERY_DOMAIN)) {
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        for (const auto &item : items) {
            RVUrlHelper::removeAllQueryItems(url, item.first);
            RVUrlHelper::addQueryItem(url, item.first, QUrl::fromPercentEncoding(item.second.toUtf8()));
        }
        request.setUrl(url);
    }
    request.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, true);
    QIODevice *body = theOutgoingData;
    // Qt cannot send a sequential body again anyway.
    const bool once = theOperation == PostOperation && body && !body->isSequential() &&
        !request.attribute(RESEND_ALLOWED_ATTRIBUTE).toBool();
    if (once)
        body = new RVSendOnceDevice(
            theOutgoingData, [this] { return myQuestions; }, nullptr);
    QNetworkReply *reply = QNetworkAccessManager::createRequest(theOperation, request, body);
    if (once)
        body->setParent(reply);
    return reply;
}

QNetworkRequest RVNetworkAccessManager::withResend(QNetworkRequest theRequest, Resend theResend)
{
    if (theResend == Resend::Allowed)
        theRequest.setAttribute(RESEND_ALLOWED_ATTRIBUTE, true);
    return theRequest;
}

QNetworkReply *RVNetworkAccessManager::runSynchronously(const std::function<QNetworkReply *()> &theStart,
                                                        int theTimeoutSeconds, const QObject *theReceiver,
                                                        const char *theSlot, int theInactivitySeconds,
                                                        qint64 theMaximumBytes)
{
    const RVRequestLock lock;
    QNetworkReply *reply = theStart();
    connectRequest(reply, theReceiver, theSlot);
    emit requestStarted(reply, theReceiver);
    waitForRequest(reply, theTimeoutSeconds, theInactivitySeconds, theMaximumBytes);
    return reply;
}

QNetworkReply *RVNetworkAccessManager::syncronGet(const QUrl &theUrl, int theTimeoutSeconds, const QObject *theReceiver,
                                                  const char *theSlot, const HeaderMap &theHeaders,
                                                  int theInactivitySeconds, qint64 theMaximumBytes)
{
    return runSynchronously([&] { return get(createRequest(theUrl, QString(), 0, theHeaders)); }, theTimeoutSeconds,
                            theReceiver, theSlot, theInactivitySeconds, theMaximumBytes);
}

QNetworkReply *RVNetworkAccessManager::syncronHead(const QUrl &theUrl, int theTimeoutSeconds)
{
    return runSynchronously([&] { return head(createRequest(theUrl, QString(), 0, HeaderMap())); }, theTimeoutSeconds,
                            nullptr, nullptr);
}

QNetworkReply *RVNetworkAccessManager::syncronPut(const QUrl &theUrl, const QByteArray &theData,
                                                  const QString &theContentType, int theTimeoutSeconds,
                                                  const QObject *theReceiver, const char *theSlot,
                                                  const HeaderMap &theHeaders)
{
    return runSynchronously(
        [&] { return put(createRequest(theUrl, theContentType, theData.size(), theHeaders), theData); },
        theTimeoutSeconds, theReceiver, theSlot);
}

QNetworkReply *RVNetworkAccessManager::syncronPut(const QUrl &theUrl, QIODevice *theData, qint64 theLength,
                                                  const QString &theContentType, int theTimeoutSeconds,
                                                  const QObject *theReceiver, const char *theSlot,
                                                  const HeaderMap &theHeaders)
{
    return runSynchronously(
        [&] { return put(createStreamingRequest(theUrl, theData, theLength, theContentType, theHeaders), theData); },
        theTimeoutSeconds, theReceiver, theSlot);
}

QNetworkReply *RVNetworkAccessManager::syncronPost(const QUrl &theUrl, const QByteArray &theData,
                                                   const QString &theContentType, int theTimeoutSeconds,
                                                   const QObject *theReceiver, const char *theSlot,
                                                   const HeaderMap &theHeaders, qint64 theMaximumBytes,
                                                   Resend theResend)
{
    return runSynchronously(
        [&] {
            return post(withResend(createRequest(theUrl, theContentType, theData.size(), theHeaders), theResend),
                        theData);
        },
        theTimeoutSeconds, theReceiver, theSlot, 0, theMaximumBytes);
}

QNetworkReply *RVNetworkAccessManager::syncronPost(const QUrl &theUrl, QIODevice *theData, qint64 theLength,
                                                   const QString &theContentType, int theTimeoutSeconds,
                                                   const QObject *theReceiver, const char *theSlot,
                                                   const HeaderMap &theHeaders, Resend theResend)
{
    return runSynchronously(
        [&] {
            return post(
                withResend(createStreamingRequest(theUrl, theData, theLength, theContentType, theHeaders), theResend),
                theData);
        },
        theTimeoutSeconds, theReceiver, theSlot);
}

QNetworkReply *RVNetworkAccessManager::syncronDelete(const QUrl &theUrl, int theTimeoutSeconds,
                                                     const QObject *theReceiver, const char *theSlot,
                                                     const HeaderMap &theHeaders)
{
    return runSynchronously([&] { return deleteResource(createRequest(theUrl, QString(), 0, theHeaders)); },
                            theTimeoutSeconds, theReceiver, theSlot);
}

QNetworkReply *RVNetworkAccessManager::syncronRequest(const QNetworkRequest &theRequest, const QByteArray &theVerb,
                                                      QBuffer *theData, int theTimeoutSeconds,
                                                      const QObject *theReceiver, const char *theSlot)
{
    QNetworkReply *reply = sendCustomRequest(theRequest, theVerb, theData);
    connectRequest(reply, theReceiver, theSlot);
    emit requestStarted(reply, theReceiver);
    waitForRequest(reply, theTimeoutSeconds);
    return reply;
}

QNetworkReply *RVNetworkAccessManager::loadWebDAV(const QUrl &theUrl, const QString &theDepth,
                                                  const HeaderMap &theHeaders)
{
    QBuffer body;
    body.setData(WEB_DAV_BODY);
    body.open(QIODevice::ReadOnly);
    QNetworkRequest request = createRequest(theUrl, QStringLiteral("application/xml"), 0, theHeaders);
    request.setRawHeader("Depth", theDepth.toUtf8());
    return syncronRequest(request, QByteArrayLiteral("PROPFIND"), &body, webDAVTimeoutSeconds());
}

int RVNetworkAccessManager::webDAVTimeoutSeconds()
{
    return webDavTimeout();
}

void RVNetworkAccessManager::setWebDAVTimeoutSeconds(int theSeconds)
{
    webDavTimeout() = theSeconds;
}

QNetworkReply::NetworkError RVNetworkAccessManager::replyError(const QNetworkReply *theReply)
{
    if (theReply->property(TOO_LARGE_PROPERTY).toBool())
        return QNetworkReply::UnknownContentError;
    // What made Qt want to send it again: the server closed the connection unanswered.
    if (theReply->error() == QNetworkReply::ContentReSendError) {
        const auto *body = theReply->findChild<const RVSendOnceDevice *>(QString(), Qt::FindDirectChildrenOnly);
        if (body && body->refusedAgain())
            return QNetworkReply::RemoteHostClosedError;
    }
    return theReply->error();
}

void RVNetworkAccessManager::abortTooLarge(QNetworkReply *theReply, qint64 theMaximumBytes)
{
    if (theReply->property(TOO_LARGE_PROPERTY).toBool())
        return;
    qCWarning(rvNetworkingLog) << "RVNetworkAccessManager::waitForRequest() -- Request aborted: reply larger than"
                               << theMaximumBytes << "bytes";
    theReply->setProperty(TOO_LARGE_PROPERTY, true);
    theReply->abort();
    // A reply that finished meanwhile is not aborted and still holds its body.
    if (theReply->isOpen())
        theReply->readAll();
}

void RVNetworkAccessManager::waitForRequest(QNetworkReply *theReply, int theTimeoutSeconds, int theInactivitySeconds,
                                            qint64 theMaximumBytes)
{
    // Qt's HTTP thread reads ahead only while the reply holds less than its read buffer:
    // without one, a fast sender fills this thread's queue faster than it is handled, and
    // the reply gathers the data without a signal in between. A reader that drains the
    // reply as it comes has set a smaller buffer already. Qt stops a little short of the
    // buffer's size, so it reaches past the cap by READ_AHEAD_BYTES.
    if (theReply->readBufferSize() == 0)
        theReply->setReadBufferSize(theMaximumBytes + READ_AHEAD_BYTES);
    QEventLoop loop;
    // The announced length ends the request before the body comes; the bytes delivered
    // (inflated ones, when the caller asked for compression) end it as they pass the cap,
    // checked on every delivery: progress is reported only every 100 ms.
    const auto checkSize = [theReply, theMaximumBytes](qint64 theBytes) {
        if (theBytes > theMaximumBytes)
            abortTooLarge(theReply, theMaximumBytes);
    };
    connect(theReply, &QNetworkReply::metaDataChanged, &loop,
            [&checkSize, theReply] { checkSize(theReply->header(QNetworkRequest::ContentLengthHeader).toLongLong()); });
    connect(theReply, &QNetworkReply::downloadProgress, &loop,
            [&checkSize](qint64 theReceived, qint64) { checkSize(theReceived); });
    // A reply read only at its end holds every byte it received.
    connect(theReply, &QNetworkReply::readyRead, &loop,
            [&checkSize, theReply] { checkSize(theReply->bytesAvailable()); });
    QTimer timer;
    timer.setSingleShot(true);
    QTimer inactivity;
    inactivity.setSingleShot(true);
    connect(theReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(&inactivity, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (theInactivitySeconds > 0) {
        const auto progressed = [&inactivity] { inactivity.start(); };
        connect(theReply, &QNetworkReply::downloadProgress, &inactivity, progressed);
        connect(theReply, &QNetworkReply::uploadProgress, &inactivity, progressed);
        inactivity.start(theInactivitySeconds * 1000);
    }
    qCDebug(rvNetworkingLog).noquote() << "RVNetworkAccessManager::waitForRequest() --"
                                       << '"' + describe(theReply->operation()) + '"' << ":"
                                       << '"' + RVNetworkLog::url(theReply->url()) + '"';
    timer.start(theTimeoutSeconds * 1000);
    if (!theReply->isFinished())
        loop.exec();
    if (!theReply->isFinished()) {
        if (timer.isActive())
            qCWarning(rvNetworkingLog) << "RVNetworkAccessManager::waitForRequest() -- Request aborted: no progress for"
                                       << theInactivitySeconds << "seconds";
        else
            qCWarning(rvNetworkingLog) << "RVNetworkAccessManager::waitForRequest() -- Request aborted: TIMEOUT after"
                                       << theTimeoutSeconds << "seconds";
        theReply->abort();
    }
    timer.stop();
    inactivity.stop();
    if (replyError(theReply) != QNetworkReply::NoError)
        qCDebug(rvNetworkingLog) << "RVNetworkAccessManager::waitForRequest() -- Request failed:"
                                 << int(replyError(theReply));
    else
        qCDebug(rvNetworkingLog) << "RVNetworkAccessManager::waitForRequest() -- Request complete";
}

void RVNetworkAccessManager::connectRequest(QNetworkReply *theReply, const QObject *theReceiver, const char *theSlot)
{
    if (!theReceiver || !theSlot)
        return;
    switch (theReply->operation()) {
    case HeadOperation:
    case GetOperation:
    case DeleteOperation:
    case CustomOperation:
        connect(theReply, SIGNAL(downloadProgress(qint64, qint64)), theReceiver, theSlot);
        break;
    case PutOperation:
    case PostOperation:
        connect(theReply, SIGNAL(uploadProgress(qint64, qint64)), theReceiver, theSlot);
        break;
    default:
        break;
    }
}

void RVNetworkAccessManager::deleteAllCookies()
{
    setCookieJar(new QNetworkCookieJar);
}

bool RVNetworkAccessManager::networkIsAccessible() const
{
    return networkAccessible() == QNetworkAccessManager::Accessible;
}

QString RVNetworkAccessManager::describe(QNetworkAccessManager::Operation theOperation) const
{
    switch (theOperation) {
    case HeadOperation:
        return QStringLiteral("HEAD");
    case GetOperation:
        return QStringLiteral("GET");
    case PutOperation:
        return QStringLiteral("PUT");
    case PostOperation:
        return QStringLiteral("POST");
    case DeleteOperation:
        return QStringLiteral("DELETE");
    case CustomOperation:
        return QStringLiteral("CUSTOM");
    default:
        return QStringLiteral("UNKNOWN");
    }
}
