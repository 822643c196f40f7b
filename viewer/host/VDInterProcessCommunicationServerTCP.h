#pragma once

#include "viewer/host/VDTaggedFrameBuffer.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;

/*
 * The viewer's end of the host link that receives: a local server listening under
 * "marentaServer" (a socket file in the user's private folder, VDLocalSocketPath,
 * owner-only); when it cannot listen, the user is told. Every accepted
 * connection of the viewer's own user gets the greeting, and every whole frame received
 * on it is handed on with newMessageReceived() and then confirmed on that connection.
 *
 * Wire format, UTF-8, shared with the host:
 *   frame         <StartMessage><StartId>id<EndId>payload<EndMessage>
 *   confirmation  <StartConfirmMessage>id<EndConfirmMessage>  (the id text echoed)
 *   greeting      <StartConfirmMessage><RequestServerData><EndConfirmMessage>
 *
 * Each connection keeps its own buffer, so a frame split over several reads arrives
 * whole; a frame whose id is not 1 to 20 decimal digits is dropped unconfirmed. A peer of
 * another user is dropped at once. GUI thread only.
 */
class VDInterProcessCommunicationServerTCP : public QObject
{
    Q_OBJECT

public:
    explicit VDInterProcessCommunicationServerTCP(QObject *theParent = nullptr);
    ~VDInterProcessCommunicationServerTCP() override;

    /// The listen name, "marentaServer".
    QString hostName() const { return myHostName; }
    /// The socket file's path; empty when the server does not listen.
    QString fullServerName() const;
    /// Stops listening; open connections stay.
    void closeServer();

Q_SIGNALS:
    /// Once per whole frame with its payload, before the frame is confirmed.
    void newMessageReceived(QString message);

public Q_SLOTS:
    /// Reads the connection that signalled (the current one when called directly).
    void handleNewData();

private Q_SLOTS:
    void handleNewConnection();
    /// Schedules the deletion of the current connection and forgets it.
    void deleteConnectionLater();

private:
    void handleFrame(QLocalSocket *theSocket, const QByteArray &theFrame);
    void writeDebug(const QString &theText) const;

    QLocalServer *myServer;
    QString myHostName;
    QPointer<QLocalSocket> myCurrentConnection;
    QHash<QLocalSocket *, VDTaggedFrameBuffer> myBuffers;
};
