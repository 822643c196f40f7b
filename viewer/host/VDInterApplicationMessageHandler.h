#pragma once

#include "viewer/host/VDInterProcessCommunicationClientTCP.h"
#include "viewer/host/VDInterProcessCommunicationServerTCP.h"

#include <QLocalSocket>
#include <QObject>
#include <QString>

/*
 * The viewer's server and client of the host link as one pair, and the exchange of
 * server names: a payload holding "<RequestServerData>" is answered with our server name,
 * one holding "<StartClientHost>name<EndClientHost>" points our client at that name
 * (verbatim, it can only reach this user's sockets), and every other payload goes on
 * unchanged through newMessage(). GUI thread only.
 */
class VDInterApplicationMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit VDInterApplicationMessageHandler(QObject *theParent = nullptr);

    VDInterProcessCommunicationServerTCP *server() { return &myServer; }
    VDInterProcessCommunicationClientTCP *client() { return &myClient; }
    /// "marentaServer".
    QString serverName() const { return myServer.hostName(); }
    QLocalSocket::LocalSocketState clientState() { return myClient.state(); }
    /// The host's server name; does not connect.
    void setClientName(const QString &theName);

Q_SIGNALS:
    void newMessage(QString message);
    /// Never emitted: confirmations end at the client.
    void confirmationReceived(ulong messageId);

public Q_SLOTS:
    /// The id the frame was written with, or 0 when it was queued.
    quint64 sendMessage(QString message);
    /// Announces "marentaServer" to the host.
    void sendHostToClientServer();
    void handleServerMessages(QString message);
    /// Sends the local date and time in Qt's text form; a diagnostic nothing calls.
    void sendTime();

private:
    void writeDebug(const QString &theText) const;

    VDInterProcessCommunicationServerTCP myServer;
    VDInterProcessCommunicationClientTCP myClient;
};
