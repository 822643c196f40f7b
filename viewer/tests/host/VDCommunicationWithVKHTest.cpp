/*
 * Tests both directions of the link between the viewer and its host editor. Incoming payloads go
 * to handleVKHMessages, directly or over the socket, and the fixture collects the resulting
 * signals in myEvents as one ordered list of texts. For the outgoing direction the fake host keeps
 * the payloads it receives, which are compared with the exact tag text. Further tests cover
 * marking photos for an order with and without a host, and discarding the marked list. Settings,
 * the marked list and the host's records carry over between the rounds of a test, so the loops
 * reset what they check.
 */
#include "core/text/RVStringListFileRegistry.h"
#include "testsupport/RVMessageCapture.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/tests/host/VDHostLinkFixture.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

namespace {

QString command(const QString &theName, const QString &theInner = QString())
{
    return VDFakeHost::command(theName, theInner);
}

// The tag pair that carries a start mode, to be nested in another command.
QString mode(const QString &theName)
{
    return command(QStringLiteral("MarkForOrderMode"), theName);
}

// Records the link's signals, and the photo lists' entry into edit mode, as one sequence.
class VDCommunicationWithVKHTest : public VDHostLinkFixture
{
protected:
    void SetUp() override
    {
        VDHostLinkFixture::SetUp();
        // The entry is set through a static function and captures this fixture, so TearDown has to
        // take it back.
        VDCommunicationWithVKH::setImageEditingModeEntry(
            [this](const QString &thePath) { myEvents << QStringLiteral("editingEntry(%1)").arg(thePath); });
        // Makes a slot for signals whose arguments don't matter; it appends a fixed text.
        auto record = [this](const QString &theEvent) { return [this, theEvent] { myEvents << theEvent; }; };
        QObject::connect(myLink, &VDCommunicationWithVKH::showImage, [this](const QString &thePath, uint theArea) {
            myEvents << QStringLiteral("showImage(%1,%2)").arg(thePath).arg(theArea);
        });
        QObject::connect(myLink, &VDCommunicationWithVKH::showDirectory, [this](const QString &thePath) {
            myEvents << QStringLiteral("showDirectory(%1)").arg(thePath);
        });
        QObject::connect(myLink, &VDCommunicationWithVKH::showMarkForOrderButton,
                         [this](VDCommunicationWithVKH::VDPhotoToolStartMode theMode) {
                             // The mode is written as its number: MARK_FOR_ORDER gives 0,
                             // ORDER_IMAGE 1 and EDIT_IMAGE 2.
                             myEvents << QStringLiteral("mode(%1)").arg(theMode);
                         });
        QObject::connect(myLink, &VDCommunicationWithVKH::markedForOrderReset,
                         [this](const QString &theList) { myEvents << QStringLiteral("reset(%1)").arg(theList); });
        QObject::connect(myLink, &VDCommunicationWithVKH::activateMarenta, record(QStringLiteral("activate")));
        QObject::connect(myLink, &VDCommunicationWithVKH::reloadOrderedImages, record(QStringLiteral("reloadOrdered")));
        QObject::connect(myLink, &VDCommunicationWithVKH::enterEditImageMode, record(QStringLiteral("enter")));
        QObject::connect(myLink, &VDCommunicationWithVKH::leaveEditImageMode, record(QStringLiteral("leave")));
        QObject::connect(myLink, &VDCommunicationWithVKH::clearCollection, record(QStringLiteral("clear")));
    }

    void TearDown() override
    {
        VDCommunicationWithVKH::setImageEditingModeEntry(nullptr);
        // The slots are lambdas connected without a context object, so they would stay connected
        // as long as the link lives and write into a fixture that is gone. This removes every
        // connection from the link's signals.
        QObject::disconnect(myLink, nullptr, nullptr, nullptr);
    }

    // What the host receives within a short while.
    QStringList sentToHost(int theExpected)
    {
        // When nothing is expected, a short limit of 100 is enough to notice a stray payload;
        // otherwise slow delivery gets up to 30000. The result of the wait is not used, because
        // the caller compares the whole list.
        myHost.waitForPayloads(theExpected, theExpected > 0 ? 30000 : 100);
        return myHost.payloads();
    }

    QStringList myEvents;
};

struct DispatchCase
{
    const char *name;
    QString payload;
    QStringList events;
    // The mode the configuration holds afterwards. Each case starts from MARK_FOR_ORDER, so a
    // payload without a usable mode leaves that value.
    VDCommunicationWithVKH::VDPhotoToolStartMode storedMode;
    QStringList sent;
};

TEST_F(VDCommunicationWithVKHTest, HostCommandsGiveTheirSignalsSettingsAndAnswers)
{
    const QString image = QStringLiteral("/photos/trip/a.jpg");
    const QString imagePath = command(QStringLiteral("ImagePath"), image);
    const QString activateVKH = QStringLiteral("<BeginActivateVKH><EndActivateVKH>");
    // Mode pairs are used up in order. In the second case ShowNewImage takes EDIT_IMAGE, so
    // ShowDirectory gets MARK_FOR_ORDER, mode(0); in the third ShowNewImage takes the single pair
    // and ShowDirectory falls back to mode(2). ShowNewImage announces the image's folder before
    // the image, so /photos/trip/a.jpg gives showDirectory(/photos/trip) first, and a missing
    // AreaID counts as 0. The lower-case mode ends up as mode(2) too, but without "enter", since
    // that needs the exact spelling.
    const DispatchCase cases[] = {
        {"ShowDirectory then ActivateMT",
         command(QStringLiteral("ShowDirectory"),
                 command(QStringLiteral("DirectoryPath"), QStringLiteral("/d")) + mode(QStringLiteral("ORDER_IMAGE"))) +
             command(QStringLiteral("ActivateMT")),
         {"clear", "mode(1)", "showDirectory(/d)", "activate"},
         VDCommunicationWithVKH::ORDER_IMAGE,
         {}},
        {"ShowNewImage in edit mode with ShowDirectory and a second mode pair",
         command(QStringLiteral("ShowNewImage"),
                 command(QStringLiteral("AreaID"), QStringLiteral("3")) + imagePath +
                     mode(QStringLiteral("EDIT_IMAGE"))) +
             command(QStringLiteral("ShowDirectory"),
                     command(QStringLiteral("DirectoryPath"), QStringLiteral("/q")) +
                         mode(QStringLiteral("MARK_FOR_ORDER"))),
         {"editingEntry(/photos/trip/a.jpg)", "enter", "mode(2)", "showDirectory(/photos/trip)",
          "showImage(/photos/trip/a.jpg,3)", "clear", "mode(0)", "showDirectory(/q)"},
         VDCommunicationWithVKH::MARK_FOR_ORDER,
         {}},
        {"ShowNewImage takes the only mode pair, ShowDirectory falls back to EDIT_IMAGE",
         command(QStringLiteral("ShowNewImage"), imagePath + mode(QStringLiteral("MARK_FOR_ORDER"))) +
             command(QStringLiteral("ShowDirectory"), command(QStringLiteral("DirectoryPath"), QStringLiteral("/q"))),
         {"leave", "mode(0)", "showDirectory(/photos/trip)", "showImage(/photos/trip/a.jpg,0)", "clear", "mode(2)",
          "showDirectory(/q)"},
         VDCommunicationWithVKH::EDIT_IMAGE,
         {}},
        {"edit_image in lower case neither enters nor leaves edit mode",
         command(QStringLiteral("ShowNewImage"), imagePath + mode(QStringLiteral("edit_image"))),
         {"mode(2)", "showDirectory(/photos/trip)", "showImage(/photos/trip/a.jpg,0)"},
         VDCommunicationWithVKH::EDIT_IMAGE,
         {}},
        {"a lone begin tag does nothing",
         QStringLiteral("<BeginShowNewImage>") + imagePath,
         {},
         VDCommunicationWithVKH::MARK_FOR_ORDER,
         {}},
        {"RequestMTPID sends nothing",
         command(QStringLiteral("RequestMTPID")),
         {},
         VDCommunicationWithVKH::MARK_FOR_ORDER,
         {}},
        {"VKHPID abc stores 0 and still activates the host",
         command(QStringLiteral("VKHPID"), QStringLiteral("abc")),
         {},
         VDCommunicationWithVKH::MARK_FOR_ORDER,
         {activateVKH}},
        {"RequestMarkForOrderButton in edit mode",
         command(QStringLiteral("RequestMarkForOrderButton"), QStringLiteral("EDIT_IMAGE")),
         {"enter", "mode(2)"},
         VDCommunicationWithVKH::EDIT_IMAGE,
         {}},
        {"ReloadOrderedImages",
         command(QStringLiteral("ReloadOrderedImages")),
         {"reloadOrdered"},
         VDCommunicationWithVKH::MARK_FOR_ORDER,
         {}},
    };
    VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
    for (const DispatchCase &c : cases) {
        myEvents.clear();
        myHost.clearRecords();
        config->setShowMarkForOrderButton(VDCommunicationWithVKH::MARK_FOR_ORDER);
        // The start values 77 and true differ from what the commands write, 0 and false, so a
        // setting touched by mistake shows up.
        config->setVKHPid(77);
        config->setAppendOnLoad(true);
        myLink->handleVKHMessages(c.payload);
        EXPECT_EQ(myEvents, c.events) << c.name;
        EXPECT_EQ(config->showMarkForOrderButton(), c.storedMode) << c.name;
        EXPECT_EQ(sentToHost(c.sent.size()), c.sent) << c.name;
        // Only the ShowDirectory command turns appending off. ShowNewImage also emits
        // showDirectory, yet leaves the setting on.
        EXPECT_EQ(config->appendOnLoad(), !c.payload.contains(QStringLiteral("<BeginShowDirectory>"))) << c.name;
        // The text "abc" is no number and is stored as 0; payloads without VKHPID must keep the
        // 77.
        EXPECT_EQ(config->VKHPid(), c.payload.contains(QStringLiteral("<BeginVKHPID>")) ? 0u : 77u) << c.name;
    }
}

TEST_F(VDCommunicationWithVKHTest, CommandsArriveOverTheSocketBeforeTheirConfirmation)
{
    myHost.send(
        command(QStringLiteral("ShowDirectory"), command(QStringLiteral("DirectoryPath"), QStringLiteral("/d"))) +
            command(QStringLiteral("ActivateMT")),
        "41");
    // The confirmation follows the handling of the commands, so once it is here the events can be
    // checked without a further wait.
    ASSERT_TRUE(myHost.waitForConfirmations(1));
    EXPECT_EQ(myHost.confirmations(), QList<QByteArray> {"41"});
    // The directory came without a mode pair, which gives the fallback EDIT_IMAGE, mode(2).
    EXPECT_EQ(myEvents, (QStringList {"clear", "mode(2)", "showDirectory(/d)", "activate"}));
}

// Quitting ends every event loop of the process for good, so these run in a child.
TEST_F(VDCommunicationWithVKHTest, AbortMarentaStillActivatesBeforeTheLoopEnds)
{
    // The test goes on only where this is true, in the child process; elsewhere it ends here.
    if (!inFreshProcess())
        return;
    QEventLoop loop;
    // Delivered from inside the running loop, because a quit asked for before exec() would have no
    // loop to end.
    QTimer::singleShot(0, [this] {
        myLink->handleVKHMessages(command(QStringLiteral("AbortMarenta")) + command(QStringLiteral("ActivateMT")));
    });
    // Ends the loop with 7 if no quit arrives within five seconds, so a hang fails the check for 0
    // instead of blocking the run.
    QTimer::singleShot(5000, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 0);
    // The command after AbortMarenta in the same payload is still carried out: the quit ends the
    // loop, not the handling of the message.
    EXPECT_EQ(myEvents, QStringList {"activate"});
}

TEST_F(VDCommunicationWithVKHTest, VKHIsClosingDisconnectsAndQuits)
{
    if (!inFreshProcess())
        return;
    // Starts from false so that the true checked below must have been set by the handling of
    // VKHIsClosing.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QEventLoop loop;
    QTimer::singleShot(0, [this] { myLink->handleVKHMessages(command(QStringLiteral("VKHIsClosing"))); });
    QTimer::singleShot(5000, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_FALSE(myLink->hasConnection());
    // The client has also forgotten which host it was connected to, not just closed the
    // connection.
    EXPECT_TRUE(myClient->hostName().isEmpty());
}

TEST_F(VDCommunicationWithVKHTest, EverySenderArrivesByteExact)
{
    // A letter outside ASCII, a space and an ampersand: the path must arrive in the tags
    // unchanged, with no escaping.
    const QString path = QStringLiteral("/photos/Ü x/a&b.jpg");
    // These two send nothing.
    myLink->sendMTPid();
    myLink->sendMessageRequestRaiseWindow(42);
    myLink->sendMessageImageChanged(path);
    myLink->sendMessageReplaceImage(12, path);
    myLink->sendMessageRequestOrder(path, 3);
    myLink->sendMessageActivateVKH();
    myLink->sendMessageMTIsClosing();
    myLink->sendEmptyMessage();
    myLink->sendRequestVKHPID();
    myLink->sendMessageRequestReloadMarkedForOrder();
    myLink->messageHandler()->sendTime();
    // Eleven calls, two of which send nothing, leave nine payloads.
    const QStringList sent = sentToHost(9);
    // The time goes out last and differs from run to run, so it is compared with a margin of 60
    // seconds and kept out of the exact list below.
    EXPECT_LE(qAbs(QDateTime::fromString(sent.last(), Qt::TextDate).secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(sent.mid(0, 8),
              (QStringList {
                  "<BeginImageChanged><BeginImagePath>" + path + "<EndImagePath><EndImageChanged>",
                  "<BeginReplaceImageInArea><BeginAreaID>12<EndAreaID><BeginImagePath>" + path +
                      "<EndImagePath><EndReplaceImageInArea>",
                  "<BeginRequestImageOrder><BeginAbsoluteImagePath>" + path +
                      "<EndAbsoluteImagePath><BeginOrderQuantity>3<EndOrderQuantity><EndRequestImageOrder>",
                  "<BeginActivateVKH><EndActivateVKH>",
                  "<BeginMTIsClosing><EndMTIsClosing>",
                  "<BeginEmpty><EndEmpty>",
                  "<BeginRequestVKHPID><EndRequestVKHPID>",
                  "<BeginRequestReloadMarkedForOrder><EndRequestReloadMarkedForOrder>",
              }));
}

TEST_F(VDCommunicationWithVKHTest, PathsWithTagTextAreRefusedWithOneLogLine)
{
    // An end tag followed by a whole begin tag, a message marker, and a begin tag that is never
    // closed. Inside a payload such text could be read as tags, so even the incomplete form is
    // refused.
    for (const QString &path : {QStringLiteral("/p/<EndImagePath><BeginAbortMarenta>.jpg"),
                                QStringLiteral("/p/<StartMessage>.jpg"), QStringLiteral("/p/<Begin.jpg")}) {
        // A new capture for each path, so the count of 3 stands for one log line from each of the
        // three senders.
        RVMessageCapture capture(QtDebugMsg);
        myLink->sendMessageImageChanged(path);
        myLink->sendMessageReplaceImage(1, path);
        myLink->sendMessageRequestOrder(path, 1);
        EXPECT_EQ(capture.count(QStringLiteral("value with tag text not sent")), 3) << qPrintable(path);
    }
    // Refused means the whole message is dropped; nothing reaches the host in a shortened or
    // altered form.
    EXPECT_TRUE(sentToHost(0).isEmpty());
}

struct MarkCase
{
    VDCommunicationWithVKH::VDPhotoToolStartMode mode;
    // Passed on to applyMarkForOrder. With EDIT_IMAGE it decides between sending only the probe
    // and sending an activation and an order as well.
    bool orderImage;
    QStringList sent;
    // Whether the path is on the marked list after the call.
    bool toggled;
};

TEST_F(VDCommunicationWithVKHTest, MarkingByModeWithAHost)
{
    const QString path = QStringLiteral("/photos/b.jpg");
    // The empty message comes first in each case, ahead of whatever the mode itself sends.
    const QString probe = QStringLiteral("<BeginEmpty><EndEmpty>");
    const QString order = QStringLiteral("<BeginRequestImageOrder><BeginAbsoluteImagePath>/photos/b.jpg"
                                         "<EndAbsoluteImagePath><BeginOrderQuantity>3<EndOrderQuantity>"
                                         "<EndRequestImageOrder>");
    // MARK_FOR_ORDER puts the path on the viewer's own list and asks the host to reload it.
    // ORDER_IMAGE sends the order straight to the host and leaves the list alone, and so does
    // EDIT_IMAGE with orderImage set, after activating the host.
    const MarkCase cases[] = {
        {VDCommunicationWithVKH::MARK_FOR_ORDER,
         false,
         {probe, QStringLiteral("<BeginRequestReloadMarkedForOrder><EndRequestReloadMarkedForOrder>")},
         true},
        {VDCommunicationWithVKH::ORDER_IMAGE, false, {probe, order}, false},
        {VDCommunicationWithVKH::EDIT_IMAGE, false, {probe}, false},
        {VDCommunicationWithVKH::EDIT_IMAGE,
         true,
         {probe, QStringLiteral("<BeginActivateVKH><EndActivateVKH>"), order},
         false},
    };
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    for (const MarkCase &c : cases) {
        // Marking toggles, so a path left on the list by an earlier case would be taken off
        // instead of added.
        lists->clear(VDCommunicationWithVKH::markedListName());
        myHost.clearRecords();
        myLink->applyMarkForOrder(c.mode, path, 3, c.orderImage);
        EXPECT_EQ(sentToHost(c.sent.size()), c.sent) << c.mode << c.orderImage;
        EXPECT_EQ(lists->listContains(VDCommunicationWithVKH::markedListName(), path), c.toggled) << c.mode;
    }
}

TEST_F(VDCommunicationWithVKHTest, WithoutAHostMarkingTogglesInEveryMode)
{
    myClient->abort();
    // A name without a listener: the connection fails, but messages for it are still queued.
    myLink->messageHandler()->setClientName(QStringLiteral("nobodyListens"));
    const QString path = QStringLiteral("/photos/c.jpg");
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    lists->clear(VDCommunicationWithVKH::markedListName());
    for (auto mode : {VDCommunicationWithVKH::MARK_FOR_ORDER, VDCommunicationWithVKH::ORDER_IMAGE,
                      VDCommunicationWithVKH::EDIT_IMAGE}) {
        myLink->applyMarkForOrder(mode, path);
        EXPECT_TRUE(lists->listContains(VDCommunicationWithVKH::markedListName(), path)) << mode;
        // The second call with the same path takes it off the list again, so the next mode starts
        // from an empty list.
        myLink->applyMarkForOrder(mode, path);
        EXPECT_FALSE(lists->listContains(VDCommunicationWithVKH::markedListName(), path)) << mode;
    }
    myLink->applyMarkForOrder(VDCommunicationWithVKH::MARK_FOR_ORDER, QString());
    // Two calls in each of three modes leave one message each, 2 * 3 = 6; the call with the empty
    // path adds none.
    EXPECT_EQ(myClient->messageQueue().size(), 6);
    myClient->clearMessageQueue();
}

TEST_F(VDCommunicationWithVKHTest, DiscardingDeletesTheListFileAndTellsTheHost)
{
    RVStringListFileRegistry *lists = RVStringListFileRegistry::instance();
    const QString file = VDPhotoToolConfig::instance()->velisaImagePath();
    // The round with a host has to come first, since the second one cuts the connection and
    // doesn't restore it.
    for (bool withHost : {true, false}) {
        lists->add(VDCommunicationWithVKH::markedListName(), QStringLiteral("/photos/d.jpg"));
        // Adding a path writes the list to this file. Without this check, the later one for its
        // absence could pass on a file that never existed.
        ASSERT_TRUE(QFile::exists(file));
        if (!withHost) {
            myClient->abort();
            // With an empty name nothing is queued, as the last check of this test shows; a name
            // that nobody listens to would leave messages waiting.
            myLink->messageHandler()->setClientName(QString());
        }
        myEvents.clear();
        myHost.clearRecords();
        myLink->discardOrderedImages();
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_TRUE(lists->stringList(VDCommunicationWithVKH::markedListName()).isEmpty());
        // The signal carries the name of the list and is emitted with or without a host.
        EXPECT_EQ(myEvents, QStringList {"reset(meineVorgemerktenFotos)"});
        EXPECT_EQ(sentToHost(withHost ? 1 : 0),
                  withHost ? QStringList {"<BeginRequestReloadMarkedForOrder><EndRequestReloadMarkedForOrder>"}
                           : QStringList {})
            << withHost;
    }
    EXPECT_TRUE(myClient->messageQueue().isEmpty());
}

} // namespace
