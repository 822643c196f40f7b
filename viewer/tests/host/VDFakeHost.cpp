#include "viewer/tests/host/VDFakeHost.h"

#include "viewer/host/VDLocalSocketPath.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <memory>

namespace {

const QByteArray ourStartMessage = QByteArrayLiteral("<StartMessage>");
const QByteArray ourEndMessage = QByteArrayLiteral("<EndMessage>");
const QByteArray ourStartConfirm = QByteArrayLiteral("<StartConfirmMessage>");
const QByteArray ourEndConfirm = QByteArrayLiteral("<EndConfirmMessage>");
const QByteArray ourRequestServerData = QByteArrayLiteral("<RequestServerData>");

// Takes every whole "start…end" piece out of theBuffer, leaving an unfinished tail.
QList<QByteArray> takePieces(QByteArray &theBuffer, const QByteArray &theStart, const QByteArray &theEnd)
{
    QList<QByteArray> pieces;
    for (;;) {
        const int start = theBuffer.indexOf(theStart);
        const int end = start < 0 ? -1 : theBuffer.indexOf(theEnd, start);
        if (end < 0)
            return pieces;
        pieces.append(theBuffer.mid(start + theStart.size(), end - start - theStart.size()));
        theBuffer.remove(0, end + theEnd.size());
    }
}

QString between(const QString &theText, const QString &theStart, const QString &theEnd)
{
    const int start = theText.indexOf(theStart);
    const int end = theText.indexOf(theEnd);
    return start < 0 || end < start ? QString() : theText.mid(start + theStart.size(), end - start - theStart.size());
}

} // namespace

VDFakeHost::VDFakeHost(const QString &theServerName, QObject *theParent)
    : QObject(theParent)
    , myServerName(theServerName)
    , myServer(new QLocalServer(this))
    , myClient(new QLocalSocket(this))
{
    connect(myServer, &QLocalServer::newConnection, this, &VDFakeHost::acceptConnections);
    connect(myClient, &QLocalSocket::readyRead, this, &VDFakeHost::readClientSide);
}

VDFakeHost::~VDFakeHost()
{
    myClient->abort();
    myServer->close();
}

bool VDFakeHost::listen()
{
    const QString path = VDLocalSocketPath::of(myServerName);
    QLocalServer::removeServer(path);
    return myServer->listen(path);
}

bool VDFakeHost::connectToViewer()
{
    if (myClient->state() == QLocalSocket::ConnectedState)
        return true;
    myClient->abort();
    myClientBuffer.clear();
    myClient->connectToServer(VDLocalSocketPath::of(myViewerServerName));
    return myClient->waitForConnected(3000);
}

bool VDFakeHost::isConnectedToViewer() const
{
    return myClient->state() == QLocalSocket::ConnectedState;
}

QByteArray VDFakeHost::send(const QString &thePayload, const QByteArray &theId)
{
    const QByteArray id = theId.isEmpty() ? QByteArray::number(myNextId++) : theId;
    sendRaw(frame(thePayload, id));
    return id;
}

void VDFakeHost::sendRaw(const QByteArray &theBytes)
{
    if (connectToViewer()) {
        myClient->write(theBytes);
        myClient->flush();
    }
}

QString VDFakeHost::command(const QString &theName, const QString &theInner)
{
    return QStringLiteral("<Begin") + theName + QLatin1Char('>') + theInner + QStringLiteral("<End") + theName +
        QLatin1Char('>');
}

QByteArray VDFakeHost::frame(const QString &thePayload, const QByteArray &theId)
{
    return ourStartMessage + QByteArrayLiteral("<StartId>") + theId + QByteArrayLiteral("<EndId>") +
        thePayload.toUtf8() + ourEndMessage;
}

void VDFakeHost::clearRecords()
{
    myPayloads.clear();
    myConfirmations.clear();
    myGreetings = 0;
    myAcceptedConnections = 0;
}

bool VDFakeHost::waitFor(const std::function<bool()> &theCondition, int theTimeout)
{
    QDeadlineTimer deadline(theTimeout);
    while (!theCondition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

bool VDFakeHost::waitForPayloads(int theCount, int theTimeout)
{
    return waitFor([this, theCount] { return myPayloads.size() >= theCount; }, theTimeout);
}

bool VDFakeHost::waitForConfirmations(int theCount, int theTimeout)
{
    return waitFor([this, theCount] { return myConfirmations.size() >= theCount; }, theTimeout);
}

void VDFakeHost::acceptConnections()
{
    while (QLocalSocket *socket = myServer->nextPendingConnection()) {
        ++myAcceptedConnections;
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            for (const QByteArray &frame : takePieces(*buffer, ourStartMessage, ourEndMessage)) {
                const int idEnd = frame.indexOf("<EndId>");
                const QByteArray id = frame.mid(9, idEnd - 9);
                const QString payload = QString::fromUtf8(frame.mid(idEnd + 7));
                myPayloads.append(payload);
                socket->write(ourStartConfirm + id + ourEndConfirm);
                if (payload.contains(QLatin1String(ourRequestServerData)))
                    announce();
                const QString name =
                    between(payload, QStringLiteral("<StartClientHost>"), QStringLiteral("<EndClientHost>"));
                if (!name.isNull())
                    myViewerServerName = name;
                emit payloadReceived(payload);
            }
        });
        socket->write(ourStartConfirm + ourRequestServerData + ourEndConfirm);
    }
}

void VDFakeHost::readClientSide()
{
    myClientBuffer.append(myClient->readAll());
    for (const QByteArray &piece : takePieces(myClientBuffer, ourStartConfirm, ourEndConfirm)) {
        if (piece.contains(ourRequestServerData)) {
            ++myGreetings;
            announce();
        } else {
            myConfirmations.append(piece);
        }
    }
}

void VDFakeHost::announce()
{
    send(QStringLiteral("<StartClientHost>") + myServerName + QStringLiteral("<EndClientHost>"));
}
