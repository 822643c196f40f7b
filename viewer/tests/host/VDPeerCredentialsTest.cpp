/*
 * Checks that both ends of the local socket turn away a peer running under another user id. Each
 * test body runs in two processes: the parent, which needs root, starts a child that gives up its
 * rights, plays the foreign client or server and reports one word about what happened. The parent
 * opens the file permissions on purpose, so that the refusal must come from the identity check and
 * not from the file system. A child that cannot play its role leads to a skip, not a failure.
 */
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/host/VDCommunicationWithVKH.h"
#include "viewer/host/VDInterApplicationMessageHandler.h"
#include "viewer/tests/VDOtherUser.h"
#include "viewer/tests/host/VDFakeHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>

#include <cstdlib>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Environment variable through which the parent hands the socket path to its child.
const char ourSocketVariable[] = "VD_PEER_SOCKET";

// The socket file is owner-only; were it not, a peer of another user still gets nowhere.
TEST(VDPeerCredentialsTest, APeerOfAnotherUserIsDroppedAndNotHeard)
{
    // The child runs this same test body, so its branch comes first and must end the process
    // before the parent's part is reached.
    if (RVTestChild::isChild()) {
        if (!VDOtherUser::becomeNobody()) {
            RVTestChild::report(QStringLiteral("no nobody"));
            // _Exit leaves without destructors or exit handlers, so the child ends here and does
            // not go on to the test runner's own closing steps.
            std::_Exit(0);
        }
        QLocalSocket socket;
        socket.connectToServer(qEnvironmentVariable(ourSocketVariable));
        if (!socket.waitForConnected(3000)) {
            RVTestChild::report(QStringLiteral("unreachable"));
            std::_Exit(0);
        }
        // A complete, valid command: if the server listened to this peer, both the message and the
        // activation would show up in the parent's spies.
        socket.write(VDFakeHost::frame(VDFakeHost::command(QStringLiteral("ActivateMT")), "1"));
        socket.flush();
        // The drop may have been seen already while the frame was written.
        const bool closed = socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(10000);
        // Being dropped takes both a closed connection and no byte received; a greeting sent
        // before the close would count as served.
        RVTestChild::report(closed && socket.readAll().isEmpty() ? QStringLiteral("dropped")
                                                                 : QStringLiteral("served"));
        std::_Exit(0);
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a peer as another user";
    VDCommunicationWithVKH *link = VDCommunicationWithVKH::instance();
    const QString socketPath = link->messageHandler()->server()->fullServerName();
    VDOtherUser::openWayTo(socketPath);
    // Qt's permission flags are hexadecimal digits, so 0x7777 grants read, write and execute to
    // everyone. Without it the child could not even connect.
    ASSERT_TRUE(QFile::setPermissions(socketPath, QFileDevice::Permissions(0x7777)));
    QSignalSpy received(link->messageHandler()->server(), &VDInterProcessCommunicationServerTCP::newMessageReceived);
    QSignalSpy activated(link, &VDCommunicationWithVKH::activateMarenta);
    RVMessageCapture capture(QtDebugMsg);
    RVTestChild child;
    child.start({{QString::fromLatin1(ourSocketVariable), socketPath}});
    // The wait comes before the child's report is collected, since the server that has to drop the
    // peer lives in this process.
    ASSERT_TRUE(
        VDFakeHost::waitFor([&capture] { return capture.count(QStringLiteral("peer of another user")) > 0; }, 20000))
        << child.standardError().toStdString();
    const QString outcome = child.waitForReport();
    if (outcome == QLatin1String("no nobody") || outcome == QLatin1String("unreachable"))
        GTEST_SKIP() << outcome.toStdString();
    EXPECT_EQ(outcome, QStringLiteral("dropped"));
    // Leaves another 50 ms for a message that might still arrive late; checking at once could pass
    // too early.
    VDFakeHost::waitFor([] { return false; }, 50);
    EXPECT_EQ(received.size(), 0);
    EXPECT_EQ(activated.size(), 0);
}

TEST(VDPeerCredentialsTest, AServerOfAnotherUserIsRefusedAndTheFrameStaysQueued)
{
    const QString folderVariable = QStringLiteral("VD_PEER_FOLDER");
    if (RVTestChild::isChild()) {
        if (!VDOtherUser::becomeNobody()) {
            RVTestChild::report(QStringLiteral("no nobody"));
            std::_Exit(0);
        }
        QLocalServer server;
        // Opens the socket to other users, so that the client can reach it and has to refuse it by
        // its owner.
        server.setSocketOptions(QLocalServer::WorldAccessOption);
        if (!server.listen(qEnvironmentVariable(qPrintable(folderVariable)) + QStringLiteral("/vkhServer"))) {
            RVTestChild::report(QStringLiteral("unreachable"));
            std::_Exit(0);
        }
        RVTestChild::report(QStringLiteral("listening"));
        // The server has to outlive the client's attempt, so the child stays up for as long as 30
        // seconds after reporting.
        VDFakeHost::waitFor([] { return false; }, 30000);
        std::_Exit(0);
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a server as another user";
    RVTestTree tree;
    const QString folder = tree.path(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    VDOtherUser::openWayTo(folder);
    RVTestChild child;
    child.start({{folderVariable, folder}});
    const QString outcome = child.waitForReport();
    if (outcome != QLatin1String("listening"))
        GTEST_SKIP() << outcome.toStdString();

    RVMessageCapture capture(QtDebugMsg);
    VDInterProcessCommunicationClientTCP client;
    client.setHostName(folder + QStringLiteral("/vkhServer"));
    // The client does reach the socket, yet the send counts as failed: id 0, the frame kept in the
    // queue and the connection closed again.
    EXPECT_EQ(client.sendMessage(QStringLiteral("<BeginActivateVKH><EndActivateVKH>")), 0u);
    EXPECT_EQ(client.messageQueue().size(), 1);
    EXPECT_EQ(client.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(capture.count(QStringLiteral("belongs to another user")), 1);
}

} // namespace
