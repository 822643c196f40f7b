/*
 * Routes what the two ends of the host link receive. A greeting read by myClient makes it emit
 * requestServerData, which sends our server name back through the same client; a frame read by
 * myServer reaches handleServerMessages(), which uses up the name exchange and re-emits the rest.
 * Both connections are direct, so the server writes its confirmation only after this handling has
 * returned.
 */
#include "viewer/host/VDInterApplicationMessageHandler.h"

#include "viewer/log/VDMarentaLog.h"

#include <QDateTime>
#include <QDebug>

VDInterApplicationMessageHandler::VDInterApplicationMessageHandler(QObject *theParent)
    : QObject(theParent)
{
    connect(&myClient, &VDInterProcessCommunicationClientTCP::requestServerData, this,
            &VDInterApplicationMessageHandler::sendHostToClientServer, Qt::DirectConnection);
    connect(&myServer, &VDInterProcessCommunicationServerTCP::newMessageReceived, this,
            &VDInterApplicationMessageHandler::handleServerMessages, Qt::DirectConnection);
}

void VDInterApplicationMessageHandler::setClientName(const QString &theName)
{
    myClient.setHostName(theName);
}

quint64 VDInterApplicationMessageHandler::sendMessage(QString message)
{
    return myClient.sendMessage(message, true);
}

void VDInterApplicationMessageHandler::sendHostToClientServer()
{
    myClient.sendHost(serverName());
}

void VDInterApplicationMessageHandler::sendTime()
{
    sendMessage(QDateTime::currentDateTime().toString(Qt::TextDate));
}

void VDInterApplicationMessageHandler::handleServerMessages(QString message)
{
    writeDebug(QStringLiteral("Marenta : VDInterApplicationMessageHandler::handleServerMessages(QString message)"));
    writeDebug(QStringLiteral("Marenta: Message : %1").arg(message));
    // Tested first, so a payload that also holds a host name is still answered as a request.
    if (message.contains(QStringLiteral("<RequestServerData>"))) {
        writeDebug(QStringLiteral("Sende Server Daten an den Client"));
        sendHostToClientServer();
        return;
    }
    const QString begin = QStringLiteral("<StartClientHost>");
    const QString end = QStringLiteral("<EndClientHost>");
    if (message.contains(begin) && message.contains(end)) {
        // remove() edits the by-value message, so hostA between the two tags is left as plain
        // hostA. The new name counts from the next connection attempt; a socket already connected
        // stays with its server.
        const QString name = message.remove(begin).remove(end);
        setClientName(name);
        writeDebug(QStringLiteral("Setze jetzt meinen Client auf : %1").arg(name));
        return;
    }
    emit newMessage(message);
}

void VDInterApplicationMessageHandler::writeDebug(const QString &theText) const
{
    qCDebug(vdMarentaLog).noquote() << theText;
}
