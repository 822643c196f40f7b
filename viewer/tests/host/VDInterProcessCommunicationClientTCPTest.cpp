/*
 * Drives the client against real local sockets: a fake host, a bare listener that stops answering,
 * and a server that sends its replies in fragments. A send returns the id it used, or 0 when the
 * frame could not go out and was queued instead; a resend pass then tries the queue again, and
 * confirmations come back as signals carrying the id. The tests pin down how these parts interact:
 * which id a queued frame carries, in what order frames leave, how long a send may block, and when
 * the server name is forgotten.
 */
#include "viewer/host/VDInterProcessCommunicationClientTCP.h"

#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/host/VDLocalSocketPath.h"
#include "viewer/tests/host/VDFakeHost.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>

#include <cstring>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

TEST(VDInterProcessCommunicationClientTCPTest, IdsRunFromOneAndAQueuedFrameKeepsItsId)
{
    // The ids expected below are absolute numbers, so the body goes on only in a process where no
    // earlier test has sent anything.
    if (!RVTestChild::inFreshProcess())
        return;
    VDFakeHost host;
    ASSERT_TRUE(host.listen());
    VDInterProcessCommunicationClientTCP client;
    QSignalSpy confirmed(&client, &VDInterProcessCommunicationClientTCP::confirmationReceived);
    client.setHostName(host.serverName());
    EXPECT_EQ(client.sendMessage(QStringLiteral("first")), 1u);
    EXPECT_EQ(client.sendMessage(QStringLiteral("second")), 2u);
    // Both confirmations must be in before the abort; otherwise the later count of three could not
    // be reached.
    ASSERT_TRUE(VDFakeHost::waitFor([&confirmed] { return confirmed.size() >= 2; }));
    client.abort();
    client.setHostName(QStringLiteral("nobodyListens"));
    // The return value 0 means queued, but the frame has still used up id 3, as its text in the
    // queue shows.
    EXPECT_EQ(client.sendMessage(QStringLiteral("third")), 0u);
    EXPECT_EQ(client.messageQueue(),
              QList<QString> {QStringLiteral("<StartMessage><StartId>3<EndId>third<EndMessage>")});
    // This pass fails and uses id 4, the one after the new host name uses id 5, so the send at the
    // end gets 6. The stored text keeps id 3 throughout, which is why the third confirmation names
    // 3 and not 5.
    client.resendMessages();
    EXPECT_EQ(client.messageQueue().size(), 1);
    EXPECT_TRUE(client.isResendTimerActive());
    client.setHostName(host.serverName());
    client.resendMessages();
    EXPECT_TRUE(client.messageQueue().isEmpty());
    EXPECT_FALSE(client.isResendTimerActive());
    ASSERT_TRUE(VDFakeHost::waitFor([&confirmed] { return confirmed.size() >= 3; }));
    EXPECT_EQ(confirmed.at(0).at(0).value<ulong>(), 1u);
    EXPECT_EQ(confirmed.at(1).at(0).value<ulong>(), 2u);
    EXPECT_EQ(confirmed.at(2).at(0).value<ulong>(), 3u);
    // Each resend attempt took an id of its own.
    EXPECT_EQ(client.sendMessage(QStringLiteral("fourth")), 6u);
}

TEST(VDInterProcessCommunicationClientTCPTest, AResendPassWithoutAServerSocketReturnsAtOnce)
{
    VDInterProcessCommunicationClientTCP client;
    client.setHostName(QStringLiteral("noSuchServer"));
    // Ten queued frames make the time limit meaningful: if a missing server cost the full
    // connection wait, even a single attempt would overrun it.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(client.sendMessage(QStringLiteral("frame %1").arg(i)), 0u);
    const QList<QString> queued = client.messageQueue();
    QElapsedTimer timer;
    timer.start();
    client.resendMessages();
    // Less than the 3000 ms one connection attempt may wait, even on a loaded machine.
    EXPECT_LT(timer.elapsed(), 2000);
    // A failed pass must leave the same frames in the same order, neither losing one nor queueing
    // it twice.
    EXPECT_EQ(client.messageQueue(), queued);
}

// Brings the host's server up while the client logs its first failed connection, i.e.
// between two frames of one resend pass.
VDFakeHost *ourLateHost = nullptr;

// The pointer is cleared before listen() runs, so the host is started once and a message logged
// from inside listen() cannot start it again.
void bringUpTheLateHost(QtMsgType, const QMessageLogContext &, const QString &theText)
{
    if (ourLateHost && theText.startsWith(QLatin1String("MT::Konnte Verbindung")))
        std::exchange(ourLateHost, nullptr)->listen();
}

TEST(VDInterProcessCommunicationClientTCPTest, AServerComingUpDuringAResendPassGetsTheFramesInTheirOrder)
{
    VDFakeHost host(QStringLiteral("lateHost"));
    VDInterProcessCommunicationClientTCP client;
    client.setHostName(host.serverName());
    const QStringList frames {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    for (const QString &frame : frames)
        EXPECT_EQ(client.sendMessage(frame), 0u);
    ourLateHost = &host;
    // The handler goes in after the three sends, whose own failures would otherwise bring the host
    // up too early. It is process-wide, so the previous one is put back right after the pass.
    const QtMessageHandler previous = qInstallMessageHandler(bringUpTheLateHost);
    client.resendMessages();
    qInstallMessageHandler(previous);
    // A null pointer proves that the failure was logged during the pass and the host was started;
    // without that the order check would test nothing.
    ASSERT_EQ(ourLateHost, nullptr);
    // The second pass delivers what the first one left. If the first had gone on to send "second"
    // or "third" once the server was up, "first" would now arrive behind them and the comparison
    // of payloads would fail.
    client.resendMessages();
    EXPECT_TRUE(client.messageQueue().isEmpty());
    ASSERT_TRUE(host.waitForPayloads(3));
    EXPECT_EQ(host.payloads(), frames);
}

// A server whose queue of pending connections is full takes no new one: the attempt
// waits its 3000 ms, and the frame is queued.
TEST(VDInterProcessCommunicationClientTCPTest, AServerThatDoesNotAnswerBlocksForAtMostThreeSeconds)
{
    RVTestTree tree;
    const QByteArray path = QFile::encodeName(tree.path(QStringLiteral("busy")));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The comparison is strict because the path needs a terminating NUL: memcpy copies none, and
    // the zeroed structure supplies it.
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    std::vector<int> waiting;
    // The sockets are non-blocking, so a connect that finds the queue full fails at once instead
    // of hanging the test. That failure ends the loop, and the connections made so far stay open
    // to keep the queue full.
    for (int i = 0; i < 16; ++i) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(socket);
            break;
        }
        waiting.push_back(socket);
    }
    VDInterProcessCommunicationClientTCP client;
    client.setHostName(QString::fromUtf8(path));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(client.sendMessage(QStringLiteral("x")), 0u);
    // The lower bound shows that the client really waited; it sits 100 ms under the nominal wait
    // to allow for timer rounding.
    EXPECT_GE(timer.elapsed(), 2900);
    // Less than two of its waits; the rest of the second one is room for a loaded machine.
    EXPECT_LT(timer.elapsed(), 5900);
    EXPECT_EQ(client.messageQueue().size(), 1);
    for (int socket : waiting)
        ::close(socket);
    ::close(listener);
}

TEST(VDInterProcessCommunicationClientTCPTest, GreetingsAndConfirmationsMayArriveInPieces)
{
    QLocalServer server;
    const QString path = VDLocalSocketPath::of(QStringLiteral("pieces"));
    // A socket file left by a run that crashed would make listen() fail with the address in use.
    QLocalServer::removeServer(path);
    ASSERT_TRUE(server.listen(path));
    VDInterProcessCommunicationClientTCP client;
    QSignalSpy greeted(&client, &VDInterProcessCommunicationClientTCP::requestServerData);
    QSignalSpy confirmed(&client, &VDInterProcessCommunicationClientTCP::confirmationReceived);
    client.setHostName(QStringLiteral("pieces"));
    ASSERT_TRUE(client.connectToServer());
    ASSERT_TRUE(server.waitForNewConnection(30000));
    QLocalSocket *peer = server.nextPendingConnection();
    // The first write holds a greeting, garbage between frames, a confirmation whose content is no
    // number, and an end tag cut after "<EndConf". The second write completes that tag, so "abc"
    // can be reported only after the two pieces are joined.
    peer->write("<StartConfirmMessage><RequestServerData><EndConfirmMessage>junk<StartConfirmMessage>abc<EndConf");
    peer->flush();
    // The predicate is never true, so this just lets 50 ms pass and gives the client the chance to
    // read the first piece on its own.
    VDFakeHost::waitFor([] { return false; }, 50);
    peer->write("irmMessage><StartConfirmMessage>0042<EndConfirmMessage>");
    peer->flush();
    ASSERT_TRUE(VDFakeHost::waitFor([&confirmed] { return confirmed.size() >= 2; }));
    EXPECT_EQ(greeted.size(), 1);
    // Content that is not a number is still signalled, with id 0.
    EXPECT_EQ(confirmed.at(0).at(0).value<ulong>(), 0u);
    // Leading zeros do not switch the base: 0042 is read as decimal 42, where octal would give 34.
    EXPECT_EQ(confirmed.at(1).at(0).value<ulong>(), 42u);
}

TEST(VDInterProcessCommunicationClientTCPTest, DisconnectingForgetsTheServerNameOnlyWhenConnected)
{
    VDFakeHost host;
    ASSERT_TRUE(host.listen());
    VDInterProcessCommunicationClientTCP client;
    client.setHostName(host.serverName());
    // Without a connection this call must change nothing, so the name set before is still there
    // for the connect below.
    client.disconnectFromServer();
    EXPECT_EQ(client.hostName(), host.serverName());
    ASSERT_TRUE(client.connectToServer());
    client.disconnectFromServer();
    EXPECT_TRUE(client.hostName().isEmpty());
    // With the name gone the client has nowhere to connect, so the frame is queued although the
    // host is still listening.
    EXPECT_EQ(client.sendMessage(QStringLiteral("later")), 0u);
}

} // namespace
