#include "testsupport/RVTestEnvironment.h"
#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/host/VDLocalSocketPath.h"
#include "viewer/tests/host/VDHostLinkFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// A host folder with a "vkh" script that records its start (arguments and working folder)
// and then runs the fake host program, which records the payloads it receives; and a
// decoy "vkh" in a folder put first on PATH, which must never run.
class VDHostStartScript
{
public:
    VDHostStartScript()
    {
        const QString fakeHost = QStringLiteral(RV_STAGE_DIR "/tests/VDFakeHost");
        myHostFolder = myTree.path(QStringLiteral("host"));
        writeScript(myHostFolder,
                    QStringLiteral("#!/bin/sh\necho \"$* | $(pwd)\" >> '%1'\nVD_FAKE_HOST_RECORD='%2' exec '%3'\n")
                        .arg(startsPath(), payloadsPath(), fakeHost));
        const QString decoyFolder = myTree.path(QStringLiteral("decoy"));
        writeScript(decoyFolder, QStringLiteral("#!/bin/sh\necho decoy >> '%1'\n").arg(decoyPath()));
        myPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(decoyFolder) + ':' + myPath);
        VDPhotoToolConfig::instance()->setAbsolutePathToVKH(myHostFolder);
    }

    ~VDHostStartScript() { qputenv("PATH", myPath); }

    QString hostFolder() const { return myHostFolder; }
    QString startsPath() const { return myTree.path(QStringLiteral("starts.txt")); }
    QString payloadsPath() const { return myTree.path(QStringLiteral("payloads.txt")); }
    QString decoyPath() const { return myTree.path(QStringLiteral("decoy.txt")); }

    QStringList starts() const { return lines(startsPath()); }
    QStringList payloads() const { return lines(payloadsPath()); }

    // Lets the viewer's resend pass deliver its queue to the started fake host program
    // until it has recorded thePayload theCount times.
    bool waitForPayload(const QString &thePayload, int theCount = 1) const
    {
        return VDFakeHost::waitFor(
            [this, &thePayload, theCount] {
                VDCommunicationWithVKH::instance()->messageHandler()->client()->resendMessages();
                return payloads().count(thePayload) >= theCount;
            },
            30000);
    }

private:
    static QStringList lines(const QString &thePath)
    {
        return QString::fromUtf8(RVTestEnvironment::readFile(thePath)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    void writeScript(const QString &theFolder, const QString &theText) const
    {
        QDir().mkpath(theFolder);
        const QString path = RVTestEnvironment::writeFile(theFolder, QStringLiteral("vkh"), theText.toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    RVTestTree myTree;
    QString myHostFolder;
    QByteArray myPath;
};

const QString ourProbe = QStringLiteral("<BeginEmpty><EndEmpty>");
const QString ourClosing = QStringLiteral("<BeginMTIsClosing><EndMTIsClosing>");

// Without a host: the link's client points at "vkhServer", which nobody serves yet.
class VDHostStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myLink = VDCommunicationWithVKH::instance();
        myClient = myLink->messageHandler()->client();
        myClient->abort();
        myClient->clearMessageQueue();
        myLink->messageHandler()->setClientName(QStringLiteral("vkhServer"));
    }

    void TearDown() override
    {
        // Ends the fake host program once it is connected.
        myLink->sendMessageMTIsClosing();
        if (myScript.waitForPayload(ourClosing)) {
            // The program closes its server as it ends; then the viewer sees its end too.
            const QString socket = VDLocalSocketPath::of(QStringLiteral("vkhServer"));
            VDFakeHost::waitFor([&socket] { return !QFile::exists(socket); });
            VDFakeHost::waitFor([] { return false; }, 300);
        }
        myClient->clearMessageQueue();
    }

    VDHostStartScript myScript;
    VDCommunicationWithVKH *myLink = nullptr;
    VDInterProcessCommunicationClientTCP *myClient = nullptr;
};

TEST_F(VDHostStartTest, StartVKHTwiceWhileTheFirstRunsStartsTheHostOnce)
{
    myLink->startVKH();
    myLink->startVKH();
    ASSERT_TRUE(myScript.waitForPayload(ourProbe, 2));
    EXPECT_EQ(
        myScript.starts(),
        QStringList {QStringLiteral("-F %1 | %2").arg(QCoreApplication::applicationPid()).arg(QDir::currentPath())});
    EXPECT_FALSE(QFile::exists(myScript.decoyPath()));
}

TEST_F(VDHostStartTest, OrderImageStartsTheHostInItsFolderAndLeavesOursAlone)
{
    const QString before = QDir::currentPath();
    myLink->orderImage(QStringLiteral("/photos/e.jpg"), 2);
    const QString order = QStringLiteral("<BeginRequestImageOrder><BeginAbsoluteImagePath>/photos/e.jpg"
                                         "<EndAbsoluteImagePath><BeginOrderQuantity>2<EndOrderQuantity>"
                                         "<EndRequestImageOrder>");
    ASSERT_TRUE(myScript.waitForPayload(order));
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(myScript.starts(), QStringList {QStringLiteral("-F marentaServer | ") + myScript.hostFolder()});
    EXPECT_EQ(myScript.payloads().indexOf(ourProbe) + 1, myScript.payloads().indexOf(order))
        << myScript.payloads().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFile::exists(myScript.decoyPath()));
}

class VDHostStartConnectedTest : public VDHostLinkFixture
{
protected:
    VDHostStartScript myScript;
};

TEST_F(VDHostStartConnectedTest, StartVKHWithAConnectedHostActivatesItAndStartsNothing)
{
    myLink->startVKH();
    ASSERT_TRUE(myHost.waitForPayloads(3));
    EXPECT_EQ(myHost.payloads(),
              (QStringList {ourProbe, QStringLiteral("<BeginRequestVKHPID><EndRequestVKHPID>"),
                            QStringLiteral("<BeginActivateVKH><EndActivateVKH>")}));
    EXPECT_TRUE(myScript.starts().isEmpty());
}

} // namespace
