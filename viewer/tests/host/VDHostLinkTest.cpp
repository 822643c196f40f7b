#include "testsupport/RVMessageCapture.h"
#include "viewer/tests/host/VDHostLinkFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>

#include <sys/stat.h>

namespace {

using VDHostLinkTest = VDHostLinkFixture;

QString activate()
{
    return VDFakeHost::command(QStringLiteral("ActivateMT"));
}

TEST_F(VDHostLinkTest, TheNameExchangeRunsBothWays)
{
    // The fake host's greeting made the viewer announce itself (checked in SetUp); a payload
    // that asks for server data gets the name again, and a StartClientHost names our target.
    myHost.send(QStringLiteral("<RequestServerData><StartClientHost>other<EndClientHost>"));
    ASSERT_TRUE(myHost.waitForPayloads(1));
    EXPECT_EQ(myHost.payloads().at(0), QStringLiteral("<StartClientHost>marentaServer<EndClientHost>"));
    EXPECT_EQ(myClient->hostName(), myHost.serverName());

    myHost.send(QStringLiteral("<StartClientHost> %1<EndClientHost>").arg(myHost.serverName()));
    ASSERT_TRUE(myHost.waitForConfirmations(2));
    EXPECT_EQ(myClient->hostName(), QStringLiteral(" ") + myHost.serverName());
}

TEST_F(VDHostLinkTest, AnEmptyClientHostMakesLaterSendsQueue)
{
    myHost.send(QStringLiteral("<StartClientHost><EndClientHost>"));
    ASSERT_TRUE(myHost.waitForConfirmations(1));
    EXPECT_TRUE(myClient->hostName().isEmpty());
    myClient->abort();
    myLink->sendMessageActivateVKH();
    EXPECT_EQ(myClient->messageQueue().size(), 1);
    EXPECT_TRUE(myClient->isResendTimerActive());

    myLink->messageHandler()->setClientName(myHost.serverName());
    myClient->resendMessages();
    ASSERT_TRUE(myHost.waitForPayloads(1));
    EXPECT_EQ(myHost.payloads().first(), QStringLiteral("<BeginActivateVKH><EndActivateVKH>"));
    EXPECT_FALSE(myClient->isResendTimerActive());
}

TEST_F(VDHostLinkTest, TwoFramesInOneWriteAreConfirmedInOrderWithTheirIdTexts)
{
    QSignalSpy received(myLink->messageHandler()->server(), &VDInterProcessCommunicationServerTCP::newMessageReceived);
    myHost.sendRaw(VDFakeHost::frame(QStringLiteral("one"), "007") + VDFakeHost::frame(QStringLiteral("two"), "8"));
    ASSERT_TRUE(myHost.waitForConfirmations(2));
    EXPECT_EQ(myHost.confirmations(), (QList<QByteArray> {"007", "8"}));
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("one"));
    EXPECT_EQ(received.at(1).at(0).toString(), QStringLiteral("two"));
}

TEST_F(VDHostLinkTest, AFrameWrittenInTwoHalvesIsDeliveredOnce)
{
    QSignalSpy activated(myLink, &VDCommunicationWithVKH::activateMarenta);
    const QByteArray frame = VDFakeHost::frame(activate(), "5");
    myHost.sendRaw(frame.left(20));
    VDFakeHost::waitFor([] { return false; }, 50);
    myHost.sendRaw(frame.mid(20));
    ASSERT_TRUE(myHost.waitForConfirmations(1));
    EXPECT_EQ(myHost.confirmations(), QList<QByteArray> {"5"});
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(VDHostLinkTest, GarbageOrAStrayEndTagBeforeAFrameDoesNotHideIt)
{
    QSignalSpy activated(myLink, &VDCommunicationWithVKH::activateMarenta);
    myHost.sendRaw("leading garbage" + VDFakeHost::frame(activate(), "1"));
    myHost.sendRaw("<EndMessage>" + VDFakeHost::frame(activate(), "2"));
    ASSERT_TRUE(myHost.waitForConfirmations(2));
    EXPECT_EQ(myHost.confirmations(), (QList<QByteArray> {"1", "2"}));
    EXPECT_EQ(activated.size(), 2);
}

TEST_F(VDHostLinkTest, AnEarlierConnectionIsStillReadAndConfirmedOnItself)
{
    VDFakeHost later(QStringLiteral("laterHost"));
    ASSERT_TRUE(later.connectToViewer());
    // The viewer's greeting, and its confirmation of the host's answer to it, which would
    // otherwise arrive after the records are cleared.
    ASSERT_TRUE(VDFakeHost::waitFor([&later] { return later.greetings() == 1 && !later.confirmations().isEmpty(); }));
    QSignalSpy activated(myLink, &VDCommunicationWithVKH::activateMarenta);
    later.clearRecords();
    myHost.send(activate(), "31");
    ASSERT_TRUE(myHost.waitForConfirmations(1));
    EXPECT_EQ(myHost.confirmations(), QList<QByteArray> {"31"});
    EXPECT_TRUE(later.confirmations().isEmpty());
    EXPECT_EQ(activated.size(), 1);
}

TEST_F(VDHostLinkTest, FramesWithoutAValidIdAreNeitherDispatchedNorConfirmed)
{
    QSignalSpy received(myLink->messageHandler()->server(), &VDInterProcessCommunicationServerTCP::newMessageReceived);
    myHost.sendRaw("<StartMessage>no id<EndMessage>");
    myHost.sendRaw(VDFakeHost::frame(activate(), "1<EndConfirmMessage>"));
    myHost.sendRaw(VDFakeHost::frame(activate(), QByteArray(21, '9')));
    myHost.sendRaw(VDFakeHost::frame(activate(), "-3"));
    myHost.sendRaw(VDFakeHost::frame(activate(), QByteArray(20, '9')));
    ASSERT_TRUE(myHost.waitForConfirmations(1));
    VDFakeHost::waitFor([] { return false; }, 50);
    EXPECT_EQ(myHost.confirmations(), QList<QByteArray> {QByteArray(20, '9')});
    EXPECT_EQ(received.size(), 1);
}

TEST_F(VDHostLinkTest, MegabytesWithoutAnEndAreDroppedWithALogLineAndTheLinkGoesOn)
{
    RVMessageCapture capture(QtDebugMsg);
    myHost.sendRaw("<StartMessage><StartId>1<EndId>" + QByteArray(3 * 1024 * 1024, 'x'));
    ASSERT_TRUE(VDFakeHost::waitFor([&capture] { return capture.count(QStringLiteral("buffer dropped")) > 0; }, 20000));
    myHost.sendRaw("<EndMessage>" + VDFakeHost::frame(activate(), "2"));
    ASSERT_TRUE(myHost.waitForConfirmations(1));
    EXPECT_EQ(myHost.confirmations(), QList<QByteArray> {"2"});
}

// Random bytes, tags, NULs, invalid UTF-8 and over-long ids between whole frames with
// known ids: only those frames are confirmed, each once, in order.
TEST_F(VDHostLinkTest, SeededFuzzConfirmsOnlyWholeFrames)
{
    QRandomGenerator random(4545);
    const QList<QByteArray> noise = {"<EndMessage>",
                                     "<StartId>",
                                     "<EndId>",
                                     QByteArray("\0\0", 2),
                                     "\xc3\x28\xff",
                                     "<StartMessage><StartId>" + QByteArray(40, '7') + "<EndId>x<EndMessage>",
                                     "<StartMessage>junk<EndMessage>",
                                     "<BeginShowNewImage>",
                                     "<StartConfirmMessage>"};
    QList<QByteArray> expected;
    QByteArray stream;
    for (int i = 1; i <= 60; ++i) {
        stream += noise.at(random.bounded(noise.size()));
        stream += "<EndMessage>";
        const QByteArray id = QByteArray::number(1000 + i);
        const QString payload = random.bounded(2)
            ? activate()
            : VDFakeHost::command(QStringLiteral("RequestMarkForOrderButton"), QStringLiteral("X"));
        stream += VDFakeHost::frame(payload, id);
        expected.append(id);
    }
    for (int at = 0; at < stream.size();) {
        const int length = 1 + random.bounded(200);
        myHost.sendRaw(stream.mid(at, length));
        at += length;
        if (random.bounded(4) == 0)
            QCoreApplication::processEvents();
    }
    ASSERT_TRUE(myHost.waitForConfirmations(expected.size(), 10000));
    VDFakeHost::waitFor([] { return false; }, 50);
    EXPECT_EQ(myHost.confirmations(), expected);
}

TEST_F(VDHostLinkTest, TheServerSocketIsOwnerOnly)
{
    struct stat info;
    const QByteArray path = QFile::encodeName(myLink->messageHandler()->server()->fullServerName());
    ASSERT_EQ(::stat(path.constData(), &info), 0) << path.constData();
    EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST_F(VDHostLinkTest, TheFirstAcceptedConnectionKeepsTheViewerRunningWithoutWindows)
{
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

} // namespace
