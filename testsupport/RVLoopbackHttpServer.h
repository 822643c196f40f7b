#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

/*
 * A tiny HTTP/1.0 server on 127.0.0.1 for web tests: answers each request with the route
 * of its path (404 otherwise) and closes the connection. It stops answering after a
 * number of requests or once its time is up, so a runaway page cannot keep a test busy.
 */
class RVLoopbackHttpServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
        QByteArray contentType = "text/html; charset=utf-8";
    };

    explicit RVLoopbackHttpServer(int theMaximumRequests = 50, int theLifetimeMs = 20000)
        : myMaximumRequests(theMaximumRequests)
        , myLifetimeMs(theLifetimeMs)
    {
        connect(&myServer, &QTcpServer::newConnection, this, &RVLoopbackHttpServer::accept);
        myServer.listen(QHostAddress::LocalHost);
        myClock.start();
    }

    void route(const QByteArray &thePath, const Answer &theAnswer) { myRoutes.insert(thePath, theAnswer); }
    void page(const QByteArray &thePath, const QByteArray &theBody) { route(thePath, Answer {200, theBody, {}}); }
    void redirect(const QByteArray &thePath, const QByteArray &theLocation)
    {
        route(thePath, Answer {302, QByteArray(), theLocation});
    }

    QUrl url(const QString &thePathAndQuery) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(myServer.serverPort()).arg(thePathAndQuery));
    }
    quint16 port() const { return myServer.serverPort(); }
    /// The request lines seen ("GET /x HTTP/1.1") and their headers.
    QList<QByteArray> requests() const { return myRequests; }
    QList<QByteArray> requestHeaders() const { return myHeaders; }

private:
    void accept()
    {
        while (QTcpSocket *socket = myServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket *theSocket)
    {
        QByteArray &buffer = myBuffers[theSocket];
        buffer += theSocket->readAll();
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        myBuffers.remove(theSocket);
        if (myRequests.size() >= myMaximumRequests || myClock.elapsed() > myLifetimeMs) {
            theSocket->abort();
            return;
        }
        const QByteArray requestLine = head.left(head.indexOf("\r\n"));
        myRequests.append(requestLine);
        myHeaders.append(head);
        QByteArray path = requestLine.split(' ').value(1);
        path = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
        const Answer answer = myRoutes.value(path, Answer {404, "<html><body>fehlt</body></html>", {}});
        QByteArray response = "HTTP/1.0 " + QByteArray::number(answer.status) + " X\r\n";
        response += "Content-Type: " + answer.contentType + "\r\n";
        if (!answer.location.isEmpty())
            response += "Location: " + answer.location + "\r\n";
        response += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
        response += answer.body;
        theSocket->write(response);
        theSocket->disconnectFromHost();
    }

    QTcpServer myServer;
    QHash<QByteArray, Answer> myRoutes;
    QHash<QTcpSocket *, QByteArray> myBuffers;
    QList<QByteArray> myRequests;
    QList<QByteArray> myHeaders;
    QElapsedTimer myClock;
    int myMaximumRequests;
    int myLifetimeMs;
};
