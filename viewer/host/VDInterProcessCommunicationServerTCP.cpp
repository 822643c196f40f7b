/*
 * Accepts host connections, cuts their bytes into frames and answers each valid one.
 * handleNewConnection() checks the peer, gives the socket its own entry in myBuffers and greets
 * it; handleNewData() feeds the bytes to that entry, and handleFrame() splits off the id, emits
 * the payload and confirms. Slots on newMessageReceived run in the middle of this and may delete
 * the socket, so it is held in QPointers and myBuffers is searched again for each piece. An entry
 * goes when its socket is destroyed.
 */
#include "viewer/host/VDInterProcessCommunicationServerTCP.h"

#include "viewer/host/VDLocalSocketPath.h"
#include "viewer/host/VDPeerCredentials.h"
#include "viewer/log/VDMarentaLog.h"

#include <QDebug>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>

namespace {

const QByteArray START_MESSAGE = QByteArrayLiteral("<StartMessage>");
const QByteArray END_MESSAGE = QByteArrayLiteral("<EndMessage>");
const QByteArray START_ID = QByteArrayLiteral("<StartId>");
const QByteArray END_ID = QByteArrayLiteral("<EndId>");
// Uses the confirmation tags, since those are what the client's read buffer looks for.
const QByteArray GREETING = QByteArrayLiteral("<StartConfirmMessage><RequestServerData><EndConfirmMessage>");
// Reads come in pieces of this size, so a buffer never holds more than its cap and one piece.
const qint64 READ_CHUNK = 64 * 1024;
// A 64-bit id has at most 20 digits.
const int MAXIMUM_ID_LENGTH = 20;

// The id goes back to the peer as text, so digits alone are let through. Twenty digits can still
// exceed 64 bits, as 99999999999999999999 does; toULongLong() then gives 0, which appears only in
// the log.
bool isIdText(const QByteArray &theText)
{
    if (theText.isEmpty() || theText.size() > MAXIMUM_ID_LENGTH)
        return false;
    for (char c : theText) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

} // namespace

VDInterProcessCommunicationServerTCP::VDInterProcessCommunicationServerTCP(QObject *theParent)
    : QObject(theParent)
    , myServer(new QLocalServer(this))
    , myHostName(QStringLiteral("marentaServer"))
{
    const QString path = VDLocalSocketPath::of(myHostName);
    // A socket file left behind by a run that did not close would make listen() fail.
    if (!path.isEmpty())
        QLocalServer::removeServer(path);
    // Must come before listen(), which creates the socket file with these options.
    myServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (path.isEmpty() || !myServer->listen(path)) {
        const QString reason = path.isEmpty() ? tr("kein privater Ordner für %1").arg(myHostName)
                                              : QStringLiteral("%1: %2").arg(path, myServer->errorString());
        writeDebug(QStringLiteral("MT::Konnte den TCP Server nicht starten : %1.").arg(reason));
        // Without the server the host editor cannot reach the viewer; the user must know.
        QMessageBox::warning(nullptr, tr("Warnung"),
                             tr("Die Verbindung zum Bestellprogramm kann nicht aufgebaut werden (%1). Fotos "
                                "können nicht zur Bestellung übergeben werden.")
                                 .arg(reason),
                             QMessageBox::Ok);
        return;
    }
    connect(myServer, &QLocalServer::newConnection, this, &VDInterProcessCommunicationServerTCP::handleNewConnection);
    writeDebug(QStringLiteral("MT::Der Server läuft auf folgendem Host : %1.\n").arg(myHostName));
}

VDInterProcessCommunicationServerTCP::~VDInterProcessCommunicationServerTCP()
{
    myServer->close();
    if (myCurrentConnection)
        myCurrentConnection->close();
}

QString VDInterProcessCommunicationServerTCP::fullServerName() const
{
    return myServer->fullServerName();
}

void VDInterProcessCommunicationServerTCP::closeServer()
{
    myServer->close();
}

void VDInterProcessCommunicationServerTCP::handleNewConnection()
{
    // Several connections may be waiting by the time this runs.
    while (QLocalSocket *socket = myServer->nextPendingConnection()) {
        if (!VDPeerCredentials::isSameUser(socket->socketDescriptor())) {
            writeDebug(QStringLiteral(
                "VDInterProcessCommunicationServerTCP::handleNewConnection(), peer of another user dropped."));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The newest connection becomes the current one; earlier ones stay open and keep their
        // buffers.
        myCurrentConnection = socket;
        myBuffers.insert(socket, VDTaggedFrameBuffer(START_MESSAGE, END_MESSAGE));
        connect(socket, &QLocalSocket::readyRead, this, &VDInterProcessCommunicationServerTCP::handleNewData);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // With this as context the connection ends before ~QObject deletes myServer and its
        // sockets, so the lambda never touches a destroyed myBuffers.
        connect(socket, &QObject::destroyed, this, [this, socket] { myBuffers.remove(socket); });
        socket->write(GREETING);
        // From the first accepted peer on, closing the last window no longer ends the application.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        writeDebug(QStringLiteral(
            "VDInterProcessCommunicationServerTCP::handleNewConnection(), confirmation message written."));
    }
}

void VDInterProcessCommunicationServerTCP::handleNewData()
{
    QPointer<QLocalSocket> socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket)
        socket = myCurrentConnection;
    if (!socket || !myBuffers.contains(socket))
        return;
    writeDebug(QStringLiteral("VDInterProcessCommunicationServerTCP::handleNewData() begin"));
    // Reads until nothing is left: 200000 waiting bytes come as three pieces of 65536 and one of
    // 3392.
    while (socket && socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->read(READ_CHUNK);
        auto buffer = myBuffers.find(socket);
        if (buffer == myBuffers.end())
            break;
        bool dropped = false;
        const QList<QByteArray> frames = buffer->feed(bytes, &dropped);
        if (dropped)
            writeDebug(QStringLiteral("VDInterProcessCommunicationServerTCP::handleNewData(), more than %1 bytes "
                                      "without a frame's end, buffer dropped.")
                           .arg(buffer->cap()));
        for (const QByteArray &frame : frames) {
            if (!socket)
                break;
            handleFrame(socket, frame);
        }
    }
    writeDebug(QStringLiteral("VDInterProcessCommunicationServerTCP::handleNewData() end"));
}

// For a frame with id 7 and payload Hello, idBegin is 0 and idEnd 10, as the start tag has 9
// characters. mid(9, 1) gives 7, and removing the first 17 bytes leaves Hello. A missing tag gives
// an empty id, which isIdText() refuses.
void VDInterProcessCommunicationServerTCP::handleFrame(QLocalSocket *theSocket, const QByteArray &theFrame)
{
    const int idBegin = theFrame.indexOf(START_ID);
    const int idEnd = idBegin < 0 ? -1 : theFrame.indexOf(END_ID, idBegin + START_ID.size());
    const QByteArray id =
        idEnd < 0 ? QByteArray() : theFrame.mid(idBegin + START_ID.size(), idEnd - idBegin - START_ID.size());
    if (!isIdText(id)) {
        writeDebug(QStringLiteral("VDInterProcessCommunicationServerTCP::handleNewData(), frame without a valid id "
                                  "dropped."));
        return;
    }
    QByteArray payload = theFrame;
    payload.remove(idBegin, idEnd + END_ID.size() - idBegin);
    const QString message = QString::fromUtf8(payload.constData(), payload.size());
    writeDebug(QStringLiteral("Server : New Message received :"));
    writeDebug(QStringLiteral("MessageId : %1").arg(id.toULongLong()));
    writeDebug(QStringLiteral("Message : %1").arg(message));
    QPointer<QLocalSocket> socket = theSocket;
    emit newMessageReceived(message);
    // Written after the emit has returned, and only if the socket is still alive; the id is echoed
    // unchanged, leading zeros included.
    if (socket)
        socket->write(QByteArrayLiteral("<StartConfirmMessage>") + id + QByteArrayLiteral("<EndConfirmMessage>"));
}

void VDInterProcessCommunicationServerTCP::deleteConnectionLater()
{
    if (!myCurrentConnection)
        return;
    // The buffer is removed later, by the destroyed handler; until a new peer connects, a direct
    // handleNewData() finds no connection.
    myCurrentConnection->deleteLater();
    myCurrentConnection = nullptr;
}

void VDInterProcessCommunicationServerTCP::writeDebug(const QString &theText) const
{
    qCDebug(vdMarentaLog).noquote() << theText;
}
