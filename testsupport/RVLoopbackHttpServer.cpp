/*
 * Answers HTTP requests on the loopback address from a thread of its own, with one request per
 * connection. The public methods, called from the test's thread, write into one state behind a
 * mutex; the engine in the server's thread reads it as connections and requests come in. There,
 * read() gathers the head and counts the body, startBody() picks the sink and the planned reset,
 * respond() records the finished request and chooses an answer, and send() plays that out, faults
 * included. Callbacks are copied out under the lock and called without it.
 */
#include "testsupport/RVLoopbackHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <mutex>
#include <sys/socket.h>

using Answer = RVLoopbackHttpServer::Answer;
using Behaviour = RVLoopbackHttpServer::Behaviour;
using Request = RVLoopbackHttpServer::Request;

// What the test's thread sets and reads, and the server's thread uses.
struct RVLoopbackState
{
    // Guards what can change after construction. lifetimeMs is written before the server's thread
    // starts, so start() reads it without the lock.
    std::mutex mutex;
    QHash<QByteArray, Answer> routes;
    QHash<QByteArray, RVLoopbackHttpServer::Responder> responders;
    QHash<QByteArray, RVLoopbackHttpServer::SinkFactory> sinks;
    /// Path to the body bytes after which a request is reset, and how many more times.
    QHash<QByteArray, QPair<qint64, int>> bodyResets;
    // Goes up when the head of a request with a planned reset is read, so it can be ahead of the
    // reset itself. Answers that reset by their behaviour are not counted.
    int resets = 0;
    /// Path to the expected "Authorization" value.
    QHash<QByteArray, QByteArray> logins;
    QList<Request> requests;
    QSslCertificate certificate;
    QSslKey key;
    bool proxy = false;
    // The whole expected "Proxy-Authorization" value; empty means that the proxy asks for no
    // login.
    QByteArray proxyLogin;
    qint64 bodyLimit = 1024 * 1024;
    // Requests answered with 401 or 407 count towards this too, so a login after a challenge takes
    // two.
    int maximumRequests = 0;
    int lifetimeMs = 0;
};

namespace {

// What one connection reads ahead of its handling. A server that falls behind holds its
// client back through TCP, as a real one does, instead of gathering the body in the test's
// process, where memory tests measure the client.
constexpr qint64 READ_BUFFER_BYTES = 1024 * 1024;

// Gives the complete header value, which respond() compares byte for byte: user "a" with password
// "b" gives "Basic YTpi".
QByteArray basicCredentials(const QByteArray &theUser, const QByteArray &thePassword)
{
    return "Basic " + (theUser + ':' + thePassword).toBase64();
}

Answer plainAnswer(int theStatus, const QByteArray &theBody, const QByteArray &theLocation = QByteArray())
{
    Answer answer;
    answer.status = theStatus;
    answer.body = theBody;
    answer.location = theLocation;
    return answer;
}

Answer challenge(int theStatus, const QByteArray &theHeader)
{
    Answer answer = plainAnswer(theStatus, "<html><body>Anmeldung</body></html>");
    answer.headers.append(theHeader + ": Basic realm=\"loopback\"");
    return answer;
}

// The length comes separately from the body so that send() can announce one that does not match.
// Extra header lines are given without their line end, which is added here.
QByteArray head(const Answer &theAnswer, qint64 theLength)
{
    QByteArray head = "HTTP/1.0 " + QByteArray::number(theAnswer.status) + " X\r\n";
    head += "Content-Type: " + theAnswer.contentType + "\r\n";
    if (!theAnswer.location.isEmpty())
        head += "Location: " + theAnswer.location + "\r\n";
    for (const QByteArray &line : theAnswer.headers)
        head += line + "\r\n";
    head += "Content-Length: " + QByteArray::number(theLength) + "\r\nConnection: close\r\n\r\n";
    return head;
}

// The path a request is routed by: without query, also for an absolute-form target.
QByteArray routedPath(const Request &theRequest, bool theProxy)
{
    QByteArray path = theRequest.target;
    if (theProxy && path.startsWith("http"))
        path = QUrl::fromEncoded(path).path(QUrl::FullyEncoded).toLatin1();
    const int query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    return path;
}

// Ends the connection with a reset instead of an orderly close.
void resetConnection(QTcpSocket *theSocket)
{
    // Lingering switched on with a time of zero makes the close drop unsent data and send a reset.
    // It has to be set before abort(), which closes the descriptor.
    const linger reset {1, 0};
    ::setsockopt(int(theSocket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    theSocket->abort();
}

} // namespace

// The name is compared without regard to case and the first match wins; a missing header gives an
// empty value. The loop starts at 1 to pass over the request line, and trimmed() takes off the
// "\r" that splitting at "\n" leaves.
QByteArray RVLoopbackHttpServer::Request::header(const QByteArray &theName) const
{
    const QList<QByteArray> lines = head.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0 && lines.at(i).left(colon).trimmed().toLower() == theName.toLower())
            return lines.at(i).mid(colon + 1).trimmed();
    }
    return QByteArray();
}

// The listening socket and the connections, all in the server's thread.
class RVLoopbackEngine : public QTcpServer
{
public:
    explicit RVLoopbackEngine(std::shared_ptr<RVLoopbackState> theState)
        : myState(std::move(theState))
    {
    }

    // Has to run in the server's thread, as the timer made here belongs to the thread that creates
    // it. Port 0 lets the system choose one, which serverPort() then tells; a result of 0 means
    // that listening failed.
    quint16 start(quint16 thePort)
    {
        if (!listen(QHostAddress::LocalHost, thePort))
            return 0;
        auto *lifetime = new QTimer(this);
        lifetime->setSingleShot(true);
        connect(lifetime, &QTimer::timeout, this, [this] {
            // Set first, so that a request still completed after this is dropped by respond()
            // instead of answered.
            myExpired = true;
            close();
            // keys() is a copy: abort() can emit disconnected at once, and its handler removes the
            // socket from myConnections during the loop.
            for (QTcpSocket *socket : myConnections.keys())
                socket->abort();
        });
        lifetime->start(myState->lifetimeMs);
        return serverPort();
    }

protected:
    void incomingConnection(qintptr theDescriptor) override
    {
        QSslCertificate certificate;
        QSslKey key;
        {
            // Copied for each connection, so useTls() affects the connections accepted after it
            // and leaves the open ones as they are.
            std::lock_guard<std::mutex> lock(myState->mutex);
            certificate = myState->certificate;
            key = myState->key;
        }
        QTcpSocket *socket = nullptr;
        if (certificate.isNull()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(theDescriptor);
        } else {
            // Qt 5 has no QSslServer: the accepted socket starts the server side itself.
            auto *secure = new QSslSocket(this);
            secure->setSocketDescriptor(theDescriptor);
            secure->setLocalCertificate(certificate);
            secure->setPrivateKey(key);
            secure->setPeerVerifyMode(QSslSocket::VerifyNone);
            secure->startServerEncryption();
            socket = secure;
        }
        socket->setReadBufferSize(READ_BUFFER_BYTES);
        // The entry must exist before data is handled, since read() ignores a socket it does not
        // find here.
        myConnections.insert(socket, Connection());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            myConnections.remove(socket);
            // Deletion is put off because the signal can come from an abort() inside read() or
            // respond(), with the socket still in use further up the stack.
            socket->deleteLater();
        });
    }

private:
    struct Connection
    {
        // Collects bytes only until the blank line after the head has arrived; body bytes do not
        // pass through it afterwards.
        QByteArray buffer;
        bool headRead = false;
        // Keeps bytes that arrive after the body from triggering a second answer.
        bool complete = false;
        qint64 remaining = 0;
        /// Body bytes after which the connection is reset; negative for none.
        qint64 resetAfter = -1;
        Request request;
    };

    // Called for each piece that arrives, so head and body may be spread over many calls or come
    // together in one. The state between calls is in the Connection.
    void read(QTcpSocket *theSocket)
    {
        auto found = myConnections.find(theSocket);
        if (found == myConnections.end())
            return;
        Connection &connection = found.value();
        QByteArray data = theSocket->readAll();
        if (!connection.headRead) {
            connection.buffer += data;
            const int end = connection.buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                // Gives up on a client that has sent more than 64 KiB without ending its head.
                if (connection.buffer.size() > 65536)
                    theSocket->abort();
                return;
            }
            Request &request = connection.request;
            request.head = connection.buffer.left(end);
            const QList<QByteArray> words = request.head.left(request.head.indexOf("\r\n")).split(' ');
            request.method = words.value(0);
            request.target = words.value(1);
            // A missing or unreadable length counts as 0 and a negative one is raised to 0; the
            // request is then complete with its head.
            connection.remaining = qMax(qint64(0), request.header("Content-Length").toLongLong());
            connection.headRead = true;
            // What came behind the blank line, four bytes long, is already the start of the body
            // and is counted below like later pieces.
            data = connection.buffer.mid(end + 4);
            connection.buffer.clear();
            // Must come before the first body byte is counted, so that a sink gets the body from
            // its beginning.
            startBody(connection);
        }
        // Bytes beyond the announced length are left out of the request.
        const qint64 taken = qMin(connection.remaining, qint64(data.size()));
        qint64 limit = 0;
        {
            std::lock_guard<std::mutex> lock(myState->mutex);
            limit = myState->bodyLimit;
        }
        Request &request = connection.request;
        if (request.sink) {
            request.sink->take(data.left(int(taken)));
        } else {
            // With a limit of 10, 8 bytes kept and 5 new ones, 2 are stored while bodySize still
            // grows by 5. A limit lowered below what is already stored gives 0 instead of a
            // negative count.
            const qint64 kept = qBound(qint64(0), limit - request.body.size(), taken);
            request.body.append(data.constData(), int(kept));
        }
        request.bodySize += taken;
        connection.remaining -= taken;
        // A body shorter than the mark is reset at its end: with a mark of 1000, a body of 300
        // bytes resets after 300. Such a request never reaches respond(), so it is neither
        // recorded nor answered.
        if (connection.resetAfter >= 0 && (request.bodySize >= connection.resetAfter || connection.remaining == 0)) {
            resetConnection(theSocket);
            return;
        }
        if (connection.remaining == 0 && !connection.complete) {
            connection.complete = true;
            // Has to stay the last step: respond() can end the connection, and the disconnected
            // handler then removes the entry that connection and request refer to.
            respond(theSocket, request);
        }
    }

    // Takes the streaming and the reset that the request's path asks for.
    void startBody(Connection &theConnection)
    {
        RVLoopbackHttpServer::SinkFactory factory;
        {
            std::lock_guard<std::mutex> lock(myState->mutex);
            const QByteArray path = routedPath(theConnection.request, myState->proxy);
            factory = myState->sinks.value(path);
            auto reset = myState->bodyResets.find(path);
            // Each matching request uses up one reset: with a count of 2, the first two are reset
            // and the third is handled normally.
            if (reset != myState->bodyResets.end() && reset->second > 0) {
                --reset->second;
                ++myState->resets;
                theConnection.resetAfter = reset->first;
            }
        }
        // Called after the lock is released, so the factory can use the server's own methods
        // without a deadlock.
        if (factory)
            theConnection.request.sink = factory(theConnection.request);
    }

    // The first match decides: a failed proxy login, a failed login for the path, a responder, a
    // fixed route, and otherwise 404. A responder therefore hides a route for the same path.
    void respond(QTcpSocket *theSocket, const Request &theRequest)
    {
        Answer answer;
        RVLoopbackHttpServer::Responder responder;
        {
            std::lock_guard<std::mutex> lock(myState->mutex);
            // A request refused here is not recorded. Aborting under the lock works because the
            // disconnected handler does not take the mutex.
            if (myExpired || myState->requests.size() >= myState->maximumRequests) {
                theSocket->abort();
                return;
            }
            // Recorded before the logins are checked, so tests also see the requests that were
            // challenged.
            myState->requests.append(theRequest);
            const QByteArray path = routedPath(theRequest, myState->proxy);
            const auto login = myState->logins.constFind(path);
            if (myState->proxy && !myState->proxyLogin.isEmpty() &&
                theRequest.header("Proxy-Authorization") != myState->proxyLogin)
                answer = challenge(407, "Proxy-Authenticate");
            else if (login != myState->logins.constEnd() && theRequest.header("Authorization") != login.value())
                answer = challenge(401, "WWW-Authenticate");
            else if (myState->responders.contains(path))
                responder = myState->responders.value(path);
            else
                answer = myState->routes.value(path, plainAnswer(404, "<html><body>fehlt</body></html>"));
        }
        // Runs without the lock but in the server's thread, so other connections wait until it
        // returns.
        if (responder)
            answer = responder(theRequest);
        if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, theSocket, [this, theSocket, answer] { send(theSocket, answer); });
        else
            send(theSocket, answer);
    }

    void send(QTcpSocket *theSocket, const Answer &theAnswer)
    {
        const QByteArray &body = theAnswer.body;
        switch (theAnswer.behaviour) {
        case Behaviour::Hang:
            // The connection stays open without a byte until the client leaves or the server's
            // lifetime ends.
            return;
        case Behaviour::Answer:
            theSocket->write(head(theAnswer, theAnswer.announcedLength >= 0 ? theAnswer.announcedLength : body.size()) +
                             body);
            // Closes only after the queued bytes have been written.
            theSocket->disconnectFromHost();
            return;
        case Behaviour::WrongLength:
            // A body of 50 bytes is announced as 150, so the client sees the connection close 100
            // bytes early.
            theSocket->write(head(theAnswer, body.size() + 100) + body);
            theSocket->disconnectFromHost();
            return;
        case Behaviour::ResetMidBody: {
            theSocket->write(head(theAnswer, body.size()) + body.left(body.size() / 2));
            // The reset throws away what is still queued, so the head and the first half of the
            // body have to be written out before it.
            theSocket->waitForBytesWritten(1000);
            resetConnection(theSocket);
            return;
        }
        case Behaviour::Drop:
            resetConnection(theSocket);
            return;
        case Behaviour::Flood:
            flood(theSocket, theAnswer);
            return;
        case Behaviour::Drip: {
            theSocket->write(head(theAnswer, body.size()));
            auto *timer = new QTimer(theSocket);
            // Shared because the position must outlive this call; the lambda keeps it, and the
            // timer goes with its parent socket.
            auto offset = std::make_shared<int>(0);
            connect(timer, &QTimer::timeout, theSocket, [theSocket, timer, offset, theAnswer] {
                theSocket->write(theAnswer.body.mid(*offset, theAnswer.dripBytes));
                *offset += theAnswer.dripBytes;
                // With 10 bytes in steps of 4, the ticks send 4, 4 and 2, and the offset of 12
                // ends the drip.
                if (*offset >= theAnswer.body.size()) {
                    timer->stop();
                    theSocket->disconnectFromHost();
                }
            });
            timer->start(theAnswer.dripIntervalMs);
            return;
        }
        }
    }

    // Keeps FLOOD_QUEUE bytes queued on the socket until floodBytes are sent, so the client's
    // reading is all that sets the pace.
    static void flood(QTcpSocket *theSocket, const Answer &theAnswer)
    {
        // Chunked coding announces no total, so the client cannot tell from the head how much will
        // come.
        theSocket->write("HTTP/1.1 " + QByteArray::number(theAnswer.status) + " X\r\nContent-Type: " +
                         theAnswer.contentType + "\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n");
        // One chunk is its size in hex, "100000" for 1 MiB, then the data and a line end. Whole
        // chunks are sent, so a total of 1.5 MiB becomes 2 MiB.
        const QByteArray chunk = QByteArray::number(FLOOD_CHUNK, 16) + "\r\n" + QByteArray(FLOOD_CHUNK, 'f') + "\r\n";
        auto sent = std::make_shared<qint64>(0);
        const auto refill = [theSocket, chunk, sent, total = theAnswer.floodBytes] {
            // bytesWritten keeps coming while the queue drains after the last chunk; without this
            // the closing chunk would be written again.
            if (*sent >= total)
                return;
            while (theSocket->bytesToWrite() < FLOOD_QUEUE && *sent < total) {
                theSocket->write(chunk);
                *sent += FLOOD_CHUNK;
            }
            if (*sent >= total) {
                theSocket->write("0\r\n\r\n");
                theSocket->disconnectFromHost();
            }
        };
        connect(theSocket, &QTcpSocket::bytesWritten, theSocket, refill);
        refill();
    }

    static constexpr int FLOOD_CHUNK = 1024 * 1024;
    static constexpr qint64 FLOOD_QUEUE = 8 * 1024 * 1024;

    std::shared_ptr<RVLoopbackState> myState;
    // Used only in the server's thread, like myExpired, and therefore without the lock.
    QHash<QTcpSocket *, Connection> myConnections;
    bool myExpired = false;
};

RVLoopbackHttpServer::RVLoopbackHttpServer(int theMaximumRequests, int theLifetimeMs, quint16 thePort)
    : myState(std::make_shared<RVLoopbackState>())
{
    myState->maximumRequests = theMaximumRequests;
    myState->lifetimeMs = theLifetimeMs;
    myThread.setObjectName(QStringLiteral("RVLoopbackHttpServer"));
    // Made without a parent, since an object with one cannot be moved to another thread.
    myEngine = new RVLoopbackEngine(myState);
    myEngine->moveToThread(&myThread);
    myThread.start();
    // Waits for start(), so the port is known once the constructor returns; it is 0 if listening
    // failed.
    QMetaObject::invokeMethod(
        myEngine, [this, thePort] { myPort = myEngine->start(thePort); }, Qt::BlockingQueuedConnection);
}

RVLoopbackHttpServer::~RVLoopbackHttpServer()
{
    // The engine is deleted in its own thread, where its sockets and timers live. This must come
    // before quit(): without a running event loop the blocking call would never return.
    QMetaObject::invokeMethod(
        myEngine, [this] { delete myEngine; }, Qt::BlockingQueuedConnection);
    myThread.quit();
    myThread.wait();
}

void RVLoopbackHttpServer::useTls(const QSslCertificate &theCertificate, const QSslKey &theKey)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->certificate = theCertificate;
    myState->key = theKey;
}

// Replaces an earlier answer for the path. Give the path without a query, as the query is cut off
// before the lookup.
void RVLoopbackHttpServer::route(const QByteArray &thePath, const Answer &theAnswer)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->routes.insert(thePath, theAnswer);
}

// The responder is called in the server's thread, so data it shares with the test needs its own
// protection.
void RVLoopbackHttpServer::respond(const QByteArray &thePath, const Responder &theResponder)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->responders.insert(thePath, theResponder);
}

void RVLoopbackHttpServer::page(const QByteArray &thePath, const QByteArray &theBody)
{
    route(thePath, plainAnswer(200, theBody));
}

void RVLoopbackHttpServer::redirect(const QByteArray &thePath, const QByteArray &theLocation, int theStatus)
{
    route(thePath, plainAnswer(theStatus, QByteArray(), theLocation));
}

// Adds only the check; what a client with the right login gets still comes from the path's
// responder or route.
void RVLoopbackHttpServer::requireLogin(const QByteArray &thePath, const QByteArray &theUser,
                                        const QByteArray &thePassword)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->logins.insert(thePath, basicCredentials(theUser, thePassword));
}

void RVLoopbackHttpServer::setProxyMode(bool theProxy, const QByteArray &theUser, const QByteArray &thePassword)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->proxy = theProxy;
    myState->proxyLogin = theUser.isEmpty() ? QByteArray() : basicCredentials(theUser, thePassword);
}

// Applies to each request's stored body and is read anew for every piece, so it also affects
// bodies under way.
void RVLoopbackHttpServer::setBodyLimit(qint64 theBytes)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->bodyLimit = theBytes;
}

// With a sink the request's body stays empty, while bodySize still counts what arrived.
void RVLoopbackHttpServer::streamBodies(const QByteArray &thePath, const SinkFactory &theFactory)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->sinks.insert(thePath, theFactory);
}

void RVLoopbackHttpServer::resetDuringBody(const QByteArray &thePath, qint64 theAfterBytes, int theTimes)
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    myState->bodyResets.insert(thePath, qMakePair(theAfterBytes, theTimes));
}

int RVLoopbackHttpServer::resets() const
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    return myState->resets;
}

QUrl RVLoopbackHttpServer::url(const QString &thePathAndQuery) const
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    const QString scheme = myState->certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https");
    // The path is filled in last, so an escape such as "%20" in it is not mistaken for the place
    // of a later arg().
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(myPort.load()).arg(thePathAndQuery));
}

quint16 RVLoopbackHttpServer::port() const
{
    return myPort;
}

QList<QByteArray> RVLoopbackHttpServer::requests() const
{
    QList<QByteArray> lines;
    for (const Request &request : receivedRequests())
        lines.append(request.head.left(request.head.indexOf("\r\n")));
    return lines;
}

QList<QByteArray> RVLoopbackHttpServer::requestHeaders() const
{
    QList<QByteArray> heads;
    for (const Request &request : receivedRequests())
        heads.append(request.head);
    return heads;
}

// Returns a copy taken under the lock, in the order in which the requests were completed.
QList<RVLoopbackHttpServer::Request> RVLoopbackHttpServer::receivedRequests() const
{
    std::lock_guard<std::mutex> lock(myState->mutex);
    return myState->requests;
}

// A request counts once its body is complete, which is before its answer is sent; the client may
// still be waiting when this returns true.
bool RVLoopbackHttpServer::waitForRequests(int theCount, int theTimeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    while (receivedRequests().size() < theCount) {
        if (clock.elapsed() > theTimeoutMs)
            return false;
        // Lets a client that lives in the calling thread go on; without it, its request might
        // never be sent.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}
