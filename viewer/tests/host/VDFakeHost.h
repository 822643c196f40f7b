#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

/*
 * A stand-in for the host editor VKH that speaks the host link's wire format over real
 * local sockets, for the viewer's tests and their end-to-end runs.
 *
 *  - Both find server names as the viewer does (VDLocalSocketPath).
 *  - Its server (default name "vkhServer") greets every connection, records every frame
 *    and payload it receives and confirms each frame with its id text.
 *  - Its client connects to the viewer's server ("marentaServer", or the name the viewer
 *    announces) and sends payloads framed with ids of its choice, or raw bytes.
 *  - It keeps its side of the name exchange: it announces its server name when its client
 *    is greeted or a payload asks with "<RequestServerData>", and points its client at
 *    the name of every "<StartClientHost>name<EndClientHost>" payload.
 *
 * Everything is event-driven, so it runs in the test's own thread beside the viewer; the
 * wait functions turn the event loop until the records show what is expected.
 * command() composes any host command:
 *     command("ShowNewImage", command("AreaID", "3") + command("ImagePath", path))
 * The program VDFakeHost (fakehost/), staged beside the tests, runs one as a separate
 * process for the tests that start the host.
 */
class VDFakeHost : public QObject
{
    Q_OBJECT

public:
    explicit VDFakeHost(const QString &theServerName = QStringLiteral("vkhServer"), QObject *theParent = nullptr);
    ~VDFakeHost() override;

    /// Listens under the server name, taking over a stale socket of that name.
    bool listen();
    QString serverName() const { return myServerName; }

    /// Connects the client to the viewer's server (3000 ms at most); true when connected.
    bool connectToViewer();
    /// The server the client connects to: "marentaServer" until the viewer names another.
    QString viewerServerName() const { return myViewerServerName; }
    void setViewerServerName(const QString &theName) { myViewerServerName = theName; }
    bool isConnectedToViewer() const;

    /// Sends thePayload in one frame; with an empty id the next one of its own counter.
    /// Returns the id text used.
    QByteArray send(const QString &thePayload, const QByteArray &theId = QByteArray());
    /// Writes theBytes to the viewer as they are.
    void sendRaw(const QByteArray &theBytes);

    /// "<BeginName>" theInner "<EndName>".
    static QString command(const QString &theName, const QString &theInner = QString());
    /// A whole frame as the wire carries it.
    static QByteArray frame(const QString &thePayload, const QByteArray &theId);

    /// The payloads received on its server, oldest first.
    QStringList payloads() const { return myPayloads; }
    /// The id texts the viewer confirmed to its client, oldest first.
    QList<QByteArray> confirmations() const { return myConfirmations; }
    /// How often the viewer's server greeted its client.
    int greetings() const { return myGreetings; }
    /// How many connections its server accepted.
    int acceptedConnections() const { return myAcceptedConnections; }
    void clearRecords();

    /// Turns the event loop until theCondition holds; false after theTimeout ms.
    static bool waitFor(const std::function<bool()> &theCondition, int theTimeout = 5000);
    bool waitForPayloads(int theCount, int theTimeout = 30000);
    bool waitForConfirmations(int theCount, int theTimeout = 30000);

Q_SIGNALS:
    void payloadReceived(const QString &thePayload);

private:
    void acceptConnections();
    void readServerSide(QLocalSocket *theSocket);
    void readClientSide();
    void announce();

    QString myServerName;
    QString myViewerServerName = QStringLiteral("marentaServer");
    QLocalServer *myServer;
    QLocalSocket *myClient;
    QByteArray myClientBuffer;
    QStringList myPayloads;
    QList<QByteArray> myConfirmations;
    int myGreetings = 0;
    int myAcceptedConnections = 0;
    quint64 myNextId = 1;
};
