#pragma once

#include "viewer/host/VDTaggedFrameBuffer.h"

#include <QList>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QTimer>

/*
 * The viewer's end of the host link that sends: a local socket to the host's server
 * ("vkhServer" until the host names another, found through VDLocalSocketPath).
 * sendMessage() frames a payload with the next message id and writes it in one piece; when the server cannot be reached
 * the frame waits in a queue that a timer tries again every 5000 ms, in order, until it is written or the queue is
 * cleared.
 *
 * A connection attempt blocks for at most 3000 ms, and only when a socket file exists
 * that does not answer. A server run by another user is refused. Confirmations and the
 * greeting are read through a buffer, so they may arrive in pieces. GUI thread only.
 */
class VDInterProcessCommunicationClientTCP : public QObject
{
    Q_OBJECT

public:
    explicit VDInterProcessCommunicationClientTCP(QObject *theParent = nullptr);
    ~VDInterProcessCommunicationClientTCP() override;

    /// The server to connect to at the next send; does not connect.
    void setHostName(const QString &theName) { myHostName = theName; }
    QString hostName() const { return myHostName; }
    /// Frames waiting for a connection, oldest first.
    QList<QString> messageQueue() const { return myMessageQueue; }
    bool isResendTimerActive() const { return myResendTimer.isActive(); }

Q_SIGNALS:
    void confirmationReceived(ulong messageId);
    /// The server greeted us, or asked for our server name.
    void requestServerData();

public Q_SLOTS:
    /// True when connected afterwards.
    bool connectToServer();
    /// Disconnects (waiting up to 3000 ms) and forgets the server name; nothing happens
    /// when not connected.
    void disconnectFromServer();
    void abort();
    void flush();
    /// The id the frame was written with, or 0 when it was queued. Every call takes an
    /// id; without header the message is taken as a whole frame.
    quint64 sendMessage(QString message, bool attachHeader = true);
    /// Announces theHost as our server name.
    void sendHost(QString host);
    /// One pass over the queue, in order, that stops trying at the first frame it cannot
    /// write; the timer stops once the queue is empty.
    void resendMessages();
    void clearMessageQueue();
    QLocalSocket::LocalSocketState state();

private Q_SLOTS:
    void readData();
    void displayError(QLocalSocket::LocalSocketError socketError);

private:
    void writeDebug(const QString &theText) const;

    QLocalSocket *mySocket;
    QString myHostName = QStringLiteral("vkhServer");
    QList<QString> myMessageQueue;
    QTimer myResendTimer;
    VDTaggedFrameBuffer myReadBuffer;
    /// The next id, shared by all clients of the process.
    static quint64 ourMessageId;
};
