/*
 * Sends framed text to the host's server and reads what comes back on the same socket.
 * sendMessage() connects on demand through connectToServer(); on failure the whole frame goes to
 * myMessageQueue and myResendTimer calls resendMessages(), which feeds the frames back into
 * sendMessage() without a second header. readData() cuts the replies out with myReadBuffer and
 * turns them into signals. The connection attempt blocks, so a send can hold up its caller.
 */
#include "viewer/host/VDInterProcessCommunicationClientTCP.h"

#include "viewer/host/VDLocalSocketPath.h"
#include "viewer/host/VDPeerCredentials.h"
#include "viewer/log/VDMarentaLog.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const QString REQUEST_SERVER_DATA = QStringLiteral("<RequestServerData>");
const int CONNECT_TIMEOUT = 3000;
const int DISCONNECT_TIMEOUT = 3000;
const int RESEND_INTERVAL = 5000;

} // namespace

// Starts at 1, because sendMessage() returns 0 for a queued frame.
quint64 VDInterProcessCommunicationClientTCP::ourMessageId = 1;

VDInterProcessCommunicationClientTCP::VDInterProcessCommunicationClientTCP(QObject *theParent)
    : QObject(theParent)
    , mySocket(new QLocalSocket(this))
    , myReadBuffer(QByteArrayLiteral("<StartConfirmMessage>"), QByteArrayLiteral("<EndConfirmMessage>"))
{
    connect(mySocket, &QLocalSocket::readyRead, this, &VDInterProcessCommunicationClientTCP::readData);
    connect(mySocket, &QLocalSocket::errorOccurred, this, &VDInterProcessCommunicationClientTCP::displayError);
    // Half a confirmation from the old connection must not be joined to the first bytes of the
    // next.
    connect(mySocket, &QLocalSocket::disconnected, this, [this] { myReadBuffer.clear(); });
    connect(&myResendTimer, &QTimer::timeout, this, &VDInterProcessCommunicationClientTCP::resendMessages);
}

VDInterProcessCommunicationClientTCP::~VDInterProcessCommunicationClientTCP()
{
    // The socket is a child and is deleted only after the members; closing it here lets the
    // disconnected handler clear a buffer that still exists.
    mySocket->close();
}

bool VDInterProcessCommunicationClientTCP::connectToServer()
{
    if (myHostName.isEmpty()) {
        writeDebug(QStringLiteral("VDInterProcessCommunicationClientTCP::connectToServer(), myHostName.isEmpty()"));
        return false;
    }
    if (mySocket->state() == QLocalSocket::ConnectedState)
        return true;
    if (mySocket->state() != QLocalSocket::UnconnectedState)
        mySocket->abort();
    writeDebug(QStringLiteral("MT::Host : %1").arg(myHostName));
    myReadBuffer.clear();
    mySocket->connectToServer(VDLocalSocketPath::of(myHostName), QIODevice::ReadWrite);
    if (!mySocket->waitForConnected(CONNECT_TIMEOUT)) {
        writeDebug(QStringLiteral("MT::Konnte Verbindung zum Server nicht herstellen."));
        return false;
    }
    if (!VDPeerCredentials::isSameUser(mySocket->socketDescriptor())) {
        writeDebug(QStringLiteral("VDInterProcessCommunicationClientTCP::connectToServer(), server %1 belongs to "
                                  "another user, connection dropped.")
                       .arg(myHostName));
        mySocket->abort();
        return false;
    }
    writeDebug(QStringLiteral("MT::VDInterProcessCommunicationClientTCP::connectToServer() erfolgreich."));
    return true;
}

void VDInterProcessCommunicationClientTCP::disconnectFromServer()
{
    if (mySocket->state() == QLocalSocket::UnconnectedState)
        return;
    mySocket->disconnectFromServer();
    // With nothing left to write the socket may already be closed, and waiting is only allowed
    // while it is not.
    if (mySocket->state() != QLocalSocket::UnconnectedState)
        mySocket->waitForDisconnected(DISCONNECT_TIMEOUT);
    // With the name gone, later sends are queued until setHostName() gives a new one.
    myHostName.clear();
}

void VDInterProcessCommunicationClientTCP::abort()
{
    mySocket->abort();
}

void VDInterProcessCommunicationClientTCP::flush()
{
    mySocket->flush();
}

quint64 VDInterProcessCommunicationClientTCP::sendMessage(QString message, bool attachHeader)
{
    // A resent frame takes a new number here but keeps the id in its text: queued as 5 and resent
    // by call 9, it still goes out as 5, and 9 only tells resendMessages() that it was written.
    const quint64 id = ourMessageId++;
    const QString frame = attachHeader ? QStringLiteral("<StartMessage><StartId>") + QString::number(id) +
            QStringLiteral("<EndId>") + message + QStringLiteral("<EndMessage>")
                                       : message;
    if (mySocket->state() != QLocalSocket::ConnectedState && !connectToServer()) {
        writeDebug(QStringLiteral("enqueuinge Message %1").arg(frame));
        myMessageQueue.append(frame);
        // A running timer is left alone: restarted by a message every 2 s, it would never reach
        // its 5000 ms.
        if (!myResendTimer.isActive())
            myResendTimer.start(RESEND_INTERVAL);
        return 0;
    }
    writeDebug(QStringLiteral("MT::Client send : %1").arg(frame));
    mySocket->write(frame.toUtf8());
    mySocket->flush();
    writeDebug(QStringLiteral("MT::Client send : %1 finished.").arg(frame));
    return id;
}

void VDInterProcessCommunicationClientTCP::sendHost(QString host)
{
    sendMessage(QStringLiteral("<StartClientHost>") + host + QStringLiteral("<EndClientHost>"));
}

void VDInterProcessCommunicationClientTCP::resendMessages()
{
    writeDebug(QStringLiteral("VDInterProcessCommunicationClientTCP::resendMessages() MT::Host : %1").arg(myHostName));
    // Once a frame could not be written, the ones behind it follow it to the end of the
    // queue untried: a server that comes up in the middle of the pass must not get them
    // ahead of it.
    bool written = true;
    // The count is fixed beforehand, because sendMessage() appends a failed frame again and the
    // queue would not run empty. With A, B, C and no server the pass goes B C A, C A B, A B C, so
    // the order is restored. The empty test covers a queue cleared during the pass.
    for (int n = myMessageQueue.size(); n > 0 && !myMessageQueue.isEmpty(); --n) {
        const QString frame = myMessageQueue.takeFirst();
        if (written)
            written = sendMessage(frame, false) != 0;
        else
            myMessageQueue.append(frame);
    }
    if (myMessageQueue.isEmpty())
        myResendTimer.stop();
}

void VDInterProcessCommunicationClientTCP::clearMessageQueue()
{
    myMessageQueue.clear();
}

QLocalSocket::LocalSocketState VDInterProcessCommunicationClientTCP::state()
{
    return mySocket->state();
}

void VDInterProcessCommunicationClientTCP::readData()
{
    const QList<QByteArray> pieces = myReadBuffer.feed(mySocket->readAll());
    for (const QByteArray &piece : pieces) {
        const QString text = QString::fromUtf8(piece.constData(), piece.size());
        // The greeting comes between the same tags as a confirmation, so it must be sorted out
        // before the text is read as a number.
        if (text.contains(REQUEST_SERVER_DATA)) {
            writeDebug(QStringLiteral("Client received request for Server Data"));
            emit requestServerData();
            continue;
        }
        const ulong id = static_cast<ulong>(text.toULongLong());
        writeDebug(QStringLiteral("Client : Message confirmation for Message Nr. : %1").arg(id));
        emit confirmationReceived(id);
    }
}

// Only logs: the retry is left to the queue in sendMessage(). A peer that closes is a normal end
// and stays silent.
void VDInterProcessCommunicationClientTCP::displayError(QLocalSocket::LocalSocketError socketError)
{
    switch (socketError) {
    case QLocalSocket::PeerClosedError:
        break;
    case QLocalSocket::ServerNotFoundError:
        writeDebug(QStringLiteral("MT::Host konnte nicht gefunden werden : %1").arg(myHostName));
        break;
    case QLocalSocket::ConnectionRefusedError:
        writeDebug(QStringLiteral("MT::Verbindung vom Server verweigert."));
        break;
    default:
        writeDebug(QCoreApplication::translate("VDInterProcessCommunicationClientTCP",
                                               "MT::Folgender Fehler ist aufgetreten: %1.")
                       .arg(mySocket->errorString()));
    }
}

void VDInterProcessCommunicationClientTCP::writeDebug(const QString &theText) const
{
    qCDebug(vdMarentaLog).noquote() << theText;
}
