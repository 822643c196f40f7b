#pragma once

#include "rvnetworking_export.h"

#include <QAuthenticator>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QBuffer;
class QIODevice;

/*
 * The one HTTP client of the system. Every thread has its own manager (instance()), which
 * lives until its thread ends (the main thread's until the process ends).
 *
 * Synchronous requests (syncronGet, syncronHead, syncronPut, syncronPost, syncronDelete)
 * start a request and wait for its end in a local event loop that still handles user
 * input, bounded by a time-out in whole seconds; they take seconds. Those of all threads
 * run one after the other under one process-wide lock, held from before the request is
 * built until the reply is returned; the same thread may start another one from an event
 * handled during the wait. While the main thread waits for that lock it keeps handling its
 * events, so the SSL or login question of the worker that holds the lock is answered.
 * syncronRequest() (a custom verb) and loadWebDAV() run outside the lock.
 *
 * A POST reaches its server at most once: when the server drops the connection after it
 * read the request, Qt would send it again on a new one, and the server may have acted on
 * the first. Its reply then reports QNetworkReply::RemoteHostClosedError. Only a caller
 * whose request changes nothing, or changes it the same way each time, passes
 * Resend::Allowed. A login question in between lets it go again.
 *
 * The returned reply is finished or aborted and belongs to the caller, who reads its
 * error, status and body and deletes it. A time-out leaves it aborted with
 * QNetworkReply::OperationCanceledError, and so does a cancel through the reply that
 * requestStarted() made known. Every reply has a size cap: one that announces a larger
 * Content-Length, or brings more bytes (counted after any inflation), is aborted, closed
 * and reports QNetworkReply::UnknownContentError through replyError().
 *
 * Every request carries the system's client identity ("User-Agent" and "Connection") and
 * "Accept-Encoding: identity" (a compressed reply would be inflated without bound), is
 * never served from a cache, and goes through the proxy of RVConfigNetwork. Requests to the
 * map imagery service get their query decoded once more. SSL errors and logins are put to
 * the main thread's handlers through RVNetworkAccessManagerSignalDispatcher; the user's yes
 * to an SSL question holds, until the process ends, for that host key (host, or host:port
 * when the address names a port) and that very certificate only.
 *
 * The certificate authorities of the shipped bundle "vkh-ca-bundle.crt" (in the shipped
 * resource folder only) are trusted besides the system's. The main thread's manager is
 * also lent to embedded web pages, which then share its cookies, proxy and questions.
 */
class RVNETWORKING_EXPORT RVNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using HeaderMap = QMap<QString, QString>;
    /// Whether Qt may send a POST's body again on a new connection.
    enum class Resend { Never, Allowed };

    /// Size caps of replies, by what the caller does with them.
    static constexpr qint64 ourMaximumJsonBytes = 16 * 1024 * 1024;
    /// Replies parsed as XML (the XML loader's bound), and requests that name no cap.
    static constexpr qint64 ourMaximumXmlBytes = 32 * 1024 * 1024;
    static constexpr qint64 ourMaximumImageBytes = 64 * 1024 * 1024;
    /// Photos fetched from a photo service into a file: far above a camera's largest still.
    static constexpr qint64 ourMaximumPhotoBytes = 512 * 1024 * 1024;
    /// Downloads that go into a file as they come, never whole into memory.
    static constexpr qint64 ourMaximumDownloadBytes = qint64(2) * 1024 * 1024 * 1024;

    /// The reply's error; QNetworkReply::UnknownContentError when it passed its size cap.
    static QNetworkReply::NetworkError replyError(const QNetworkReply *theReply);
    /// Aborts a reply that passed theMaximumBytes, once, with a warning; replyError() then
    /// tells it apart from a cancel. For readers that count what they drained themselves.
    static void abortTooLarge(QNetworkReply *theReply, qint64 theMaximumBytes);

    /// The calling thread's manager, created on its first call there.
    static RVNetworkAccessManager *instance();
    ~RVNetworkAccessManager() override;

    /// With theInactivitySeconds > 0 the request also ends when no byte came for that long.
    QNetworkReply *syncronGet(const QUrl &theUrl, int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                              const char *theSlot = nullptr, const HeaderMap &theHeaders = HeaderMap(),
                              int theInactivitySeconds = 0, qint64 theMaximumBytes = ourMaximumXmlBytes);
    QNetworkReply *syncronHead(const QUrl &theUrl, int theTimeoutSeconds);
    QNetworkReply *syncronPut(const QUrl &theUrl, const QByteArray &theData, const QString &theContentType,
                              int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                              const char *theSlot = nullptr, const HeaderMap &theHeaders = HeaderMap());
    /// Streams theLength bytes read from the open device, so large files are never held in
    /// memory; a sequential device cannot be sent again (after a login question).
    QNetworkReply *syncronPut(const QUrl &theUrl, QIODevice *theData, qint64 theLength, const QString &theContentType,
                              int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                              const char *theSlot = nullptr, const HeaderMap &theHeaders = HeaderMap());
    QNetworkReply *syncronPost(const QUrl &theUrl, const QByteArray &theData, const QString &theContentType,
                               int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                               const char *theSlot = nullptr, const HeaderMap &theHeaders = HeaderMap(),
                               qint64 theMaximumBytes = ourMaximumXmlBytes, Resend theResend = Resend::Never);
    QNetworkReply *syncronPost(const QUrl &theUrl, QIODevice *theData, qint64 theLength, const QString &theContentType,
                               int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                               const char *theSlot = nullptr, const HeaderMap &theHeaders = HeaderMap(),
                               Resend theResend = Resend::Never);
    QNetworkReply *syncronDelete(const QUrl &theUrl, int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                                 const char *theSlot = nullptr, const HeaderMap &theHeaders = HeaderMap());
    /// A prepared request with a custom verb; outside the process-wide lock.
    QNetworkReply *syncronRequest(const QNetworkRequest &theRequest, const QByteArray &theVerb, QBuffer *theData,
                                  int theTimeoutSeconds, const QObject *theReceiver = nullptr,
                                  const char *theSlot = nullptr);
    /// A WebDAV listing (PROPFIND with all properties and the "Depth" header, theHeaders
    /// added as syncronGet adds them), bounded by webDAVTimeoutSeconds(), outside the
    /// process-wide lock. The caller parses the multistatus reply.
    QNetworkReply *loadWebDAV(const QUrl &theUrl, const QString &theDepth, const HeaderMap &theHeaders = HeaderMap());
    /// 120 seconds; tests shorten it to see a hanging server end.
    static int webDAVTimeoutSeconds();
    static void setWebDAVTimeoutSeconds(int theSeconds);

    /// The wait of every synchronous request: aborts the reply after theTimeoutSeconds,
    /// after theInactivitySeconds (when > 0) without any progress, or as soon as it passes
    /// theMaximumBytes. A reply without a read buffer gets one 1 MiB above theMaximumBytes,
    /// so that Qt stops reading from the network there, however fast the sender.
    void waitForRequest(QNetworkReply *theReply, int theTimeoutSeconds, int theInactivitySeconds = 0,
                        qint64 theMaximumBytes = ourMaximumXmlBytes);

    /// The fixed headers, then Content-Type when not empty, Content-Length when > 0, then
    /// theHeaders in key order (so they override the fixed ones).
    QNetworkRequest createRequest(const QUrl &theUrl, const QString &theContentType, qint64 theContentLength,
                                  const HeaderMap &theHeaders) const;
    /// Connects the reply's download progress (upload progress for PUT and POST) to the slot.
    void connectRequest(QNetworkReply *theReply, const QObject *theReceiver, const char *theSlot);
    /// Replaces the cookie jar by an empty one.
    void deleteAllCookies();
    bool networkIsAccessible() const;
    QString describe(QNetworkAccessManager::Operation theOperation) const;
    /// Adds the bundle's authorities to the process's default SSL configuration (keeping
    /// the system's), and gives this manager its proxy factory.
    void loadSslCertificates();

Q_SIGNALS:
    void authenticationRequired(QString theMessage, QAuthenticator *theAuthenticator);
    void askIgnoreSSLErrors(QString theHost, QStringList theErrorList, bool *theResult);
    /// A synchronous request started: theReply runs for the caller that passed theReceiver,
    /// which may abort it (the reply is still the caller's to delete).
    void requestStarted(QNetworkReply *theReply, const QObject *theReceiver);

public Q_SLOTS:
    void handleAuthenticationRequest(QNetworkReply *theReply, QAuthenticator *theAuthenticator);
    void handleProxyAuthenticationRequest(const QNetworkProxy &theProxy, QAuthenticator *theAuthenticator);
    void handleSslErrors(QNetworkReply *theReply, const QList<QSslError> &theErrors);
    void printSslCertificate(const QSslCertificate &theCertificate) const;

protected:
    QNetworkReply *createRequest(Operation theOperation, const QNetworkRequest &theRequest,
                                 QIODevice *theOutgoingData) override;

private:
    RVNetworkAccessManager();

    static RVNetworkAccessManager *createNetworkAccessManager();

    /// Starts the request under the process-wide lock and waits for its end.
    QNetworkReply *runSynchronously(const std::function<QNetworkReply *()> &theStart, int theTimeoutSeconds,
                                    const QObject *theReceiver, const char *theSlot, int theInactivitySeconds = 0,
                                    qint64 theMaximumBytes = ourMaximumXmlBytes);
    /// A request of theLength bytes to stream from theData.
    QNetworkRequest createStreamingRequest(const QUrl &theUrl, QIODevice *theData, qint64 theLength,
                                           const QString &theContentType, const HeaderMap &theHeaders) const;
    /// theRequest, marked for the request hook when Qt may send it again.
    static QNetworkRequest withResend(QNetworkRequest theRequest, Resend theResend);

    /// Login and proxy questions asked so far; one lets a POST go again.
    int myQuestions = 0;
};
