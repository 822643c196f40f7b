#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>

class RVLoopbackEngine;
struct RVLoopbackState;

/*
 * A small HTTP/1.0 server on 127.0.0.1 for tests and benchmarks. It runs in a thread of its
 * own, so a client that blocks its thread (a synchronous request, a worker) is still
 * answered. Each connection carries one request, which is answered by the route of its
 * path (404 otherwise), and is then closed.
 *
 * It records every request: the raw head and the body, read by its Content-Length (kept up
 * to a limit, counted whole). Answers can misbehave on purpose: come late, never come,
 * drip, break off in the middle of the body, drop the connection once the request is read,
 * announce a wrong length, or flood the client
 * with a chunked body of a given size as fast as it reads. It can speak TLS
 * with a certificate made at test time, challenge for a login, act as a plain HTTP proxy
 * (it answers absolute-form requests itself and forwards nothing), and answer a WebDAV
 * listing with 207.
 *
 * It stops answering after a number of requests and closes everything once its time is
 * up, so a runaway client cannot keep a test busy. Every operation may be called from any
 * thread.
 */
class RVLoopbackHttpServer
{
public:
    enum class Behaviour {
        Answer,       ///< the whole answer at once
        Hang,         ///< reads the request, never answers
        Drip,         ///< the head, then the body dripBytes at a time every dripIntervalMs
        ResetMidBody, ///< the head and half the body, then a connection reset
        Drop,         ///< reads the whole request, then resets the connection before any byte of an answer
        WrongLength,  ///< a Content-Length larger than the body, then the close
        Flood         ///< an HTTP/1.1 chunked body of floodBytes, sent as fast as the client takes it
    };

    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
        QByteArray contentType = "text/html; charset=utf-8";
        /// Further header lines, as "Name: value".
        QList<QByteArray> headers;
        Behaviour behaviour = Behaviour::Answer;
        /// The answer (or the first drop) comes this much later.
        int delayMs = 0;
        int dripIntervalMs = 100;
        int dripBytes = 1;
        /// The Content-Length sent with Answer, when not negative: a larger one promises a
        /// body that never comes whole.
        qint64 announcedLength = -1;
        /// The size of a Flood's body; the flood also ends when the client closes or the
        /// server's time is up.
        qint64 floodBytes = 0;
    };

    /// Takes a request's body as it comes, for bodies too large to keep.
    class BodySink
    {
    public:
        virtual ~BodySink() = default;
        virtual void take(const QByteArray &theBytes) = 0;
    };

    struct Request
    {
        QByteArray method;
        /// As sent: a path with query, or an absolute URL in proxy mode.
        QByteArray target;
        /// The request line and the header lines.
        QByteArray head;
        /// The body's first bodyLimit() bytes.
        QByteArray body;
        qint64 bodySize = 0;
        /// The sink that took the body, when its path streams bodies.
        std::shared_ptr<BodySink> sink;

        /// The value of the first header of that name (any case), trimmed; null when missing.
        QByteArray header(const QByteArray &theName) const;
    };

    /// Listens on thePort, any free one when 0; port() is 0 when it could not listen.
    explicit RVLoopbackHttpServer(int theMaximumRequests = 50, int theLifetimeMs = 20000, quint16 thePort = 0);
    ~RVLoopbackHttpServer();

    RVLoopbackHttpServer(const RVLoopbackHttpServer &) = delete;
    RVLoopbackHttpServer &operator=(const RVLoopbackHttpServer &) = delete;

    /// Speaks TLS with this certificate and key from the next connection on; url() then
    /// gives "https" addresses.
    void useTls(const QSslCertificate &theCertificate, const QSslKey &theKey);

    void route(const QByteArray &thePath, const Answer &theAnswer);
    /// An answer computed from each request to thePath, in the server's thread, outside
    /// its lock: theResponder guards what it shares with the test.
    using Responder = std::function<Answer(const Request &)>;
    void respond(const QByteArray &thePath, const Responder &theResponder);
    void page(const QByteArray &thePath, const QByteArray &theBody);
    /// Status 301, 302, 307 or 308 to theLocation.
    void redirect(const QByteArray &thePath, const QByteArray &theLocation, int theStatus = 302);
    /// Answers 401 with a Basic challenge unless the request brings this user and password.
    void requireLogin(const QByteArray &thePath, const QByteArray &theUser, const QByteArray &thePassword);

    /// Plain proxy mode: absolute-form targets are answered by the route of their path. With
    /// a user, every request without the matching Proxy-Authorization gets 407 and a Basic
    /// challenge.
    void setProxyMode(bool theProxy, const QByteArray &theUser = QByteArray(),
                      const QByteArray &thePassword = QByteArray());

    /// Bodies longer than this are counted but not kept; 1 MiB unless set.
    void setBodyLimit(qint64 theBytes);
    /// Bodies of requests to thePath go to a sink made for each request from its head,
    /// none of their bytes kept in the request.
    using SinkFactory = std::function<std::shared_ptr<BodySink>(const Request &)>;
    void streamBodies(const QByteArray &thePath, const SinkFactory &theFactory);
    /// The next theTimes requests to thePath get a connection reset once theAfterBytes of
    /// their body came (at once, when the whole body came earlier). None is recorded.
    void resetDuringBody(const QByteArray &thePath, qint64 theAfterBytes, int theTimes);
    /// How many connections resetDuringBody() reset.
    int resets() const;

    QUrl url(const QString &thePathAndQuery) const;
    quint16 port() const;

    /// The request lines seen ("GET /x HTTP/1.1") and their heads.
    QList<QByteArray> requests() const;
    QList<QByteArray> requestHeaders() const;
    QList<Request> receivedRequests() const;

    /// Processes the calling thread's events until theCount requests came, at most
    /// theTimeoutMs; true when they came.
    bool waitForRequests(int theCount, int theTimeoutMs = 10000) const;

private:
    std::shared_ptr<RVLoopbackState> myState;
    QThread myThread;
    RVLoopbackEngine *myEngine = nullptr;
    std::atomic<quint16> myPort {0};
};
