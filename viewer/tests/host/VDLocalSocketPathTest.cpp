#include "viewer/host/VDLocalSocketPath.h"

#include "testsupport/RVModalAnswer.h"
#include "testsupport/RVTestEnvironment.h"
#include "viewer/host/VDInterProcessCommunicationClientTCP.h"
#include "viewer/host/VDInterProcessCommunicationServerTCP.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or (with a null value) removes XDG_RUNTIME_DIR while it lives.
class RuntimeFolder
{
public:
    explicit RuntimeFolder(const QString &thePath)
        : myOld(qgetenv("XDG_RUNTIME_DIR"))
    {
        if (thePath.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(thePath));
    }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", myOld); }

private:
    const QByteArray myOld;
};

QString fallbackFolder()
{
    return QDir::tempPath() + QStringLiteral("/marenta-%1").arg(::geteuid());
}

mode_t modeOf(const QString &thePath)
{
    struct stat info;
    return ::lstat(QFile::encodeName(thePath).constData(), &info) == 0 ? info.st_mode : 0;
}

// The viewer's server and a client that names it as the host does meet in the user's
// runtime folder, not in the shared temporary folder, and the socket is the owner's alone.
TEST(VDLocalSocketPathTest, TheServerListensInTheUsersRuntimeFolder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    ASSERT_FALSE(runtime.isEmpty());
    VDInterProcessCommunicationServerTCP server;
    EXPECT_EQ(server.hostName(), QStringLiteral("marentaServer"));
    EXPECT_EQ(server.fullServerName(), runtime + QStringLiteral("/marentaServer"));
    EXPECT_FALSE(QFile::exists(QDir::tempPath() + QStringLiteral("/marentaServer")));
    EXPECT_EQ(modeOf(server.fullServerName()) & 077, 0u);
    VDInterProcessCommunicationClientTCP client;
    client.setHostName(server.hostName());
    EXPECT_TRUE(client.connectToServer());
}

// Which folder a name lands in: the runtime folder only when it is private, else a private
// folder of the user in the temporary folder, never one that someone else could have
// made or can enter.
TEST(VDLocalSocketPathTest, OnlyAPrivateFolderOfTheUserHoldsTheSockets)
{
    RVTestTree tree;
    const QString name = QStringLiteral("vkhServer");
    EXPECT_EQ(VDLocalSocketPath::of(tree.path(name)), tree.path(name));

    const QString open = tree.path(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    const QString runtime = tree.path(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    {
        const RuntimeFolder folder(runtime);
        EXPECT_EQ(VDLocalSocketPath::of(name), runtime + QLatin1Char('/') + name);
    }
    for (const QString &unusable : {QString(), QStringLiteral("relative"), open}) {
        SCOPED_TRACE(unusable.toStdString());
        const RuntimeFolder folder(unusable);
        EXPECT_EQ(VDLocalSocketPath::of(name), fallbackFolder() + QLatin1Char('/') + name);
        EXPECT_EQ(modeOf(fallbackFolder()), mode_t(S_IFDIR | 0700));
    }

    const RuntimeFolder none {QString()};
    ASSERT_TRUE(QDir(fallbackFolder()).removeRecursively());
    ASSERT_TRUE(QFile::link(open, fallbackFolder()));
    EXPECT_TRUE(VDLocalSocketPath::of(name).isEmpty());
    ASSERT_TRUE(QFile::remove(fallbackFolder()));
    ASSERT_TRUE(QDir().mkpath(fallbackFolder()));
    ASSERT_EQ(::chmod(QFile::encodeName(fallbackFolder()).constData(), 0777), 0);
    EXPECT_TRUE(VDLocalSocketPath::of(name).isEmpty());
    ASSERT_TRUE(QDir(fallbackFolder()).removeRecursively());
}

// A server that cannot listen says so to the user, not only in the log.
TEST(VDLocalSocketPathTest, AServerThatCannotListenTellsTheUser)
{
    const RuntimeFolder none {QString()};
    RVTestTree tree;
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("shared"))));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("shared")), fallbackFolder()));
    QString text;
    RVModalAnswer answer;
    answer.thenOn("QMessageBox", [&text](QWidget *theBox) {
        text = qobject_cast<QMessageBox *>(theBox)->text();
        RVModalAnswer::pressButton(theBox, QMessageBox::Ok);
    });
    VDInterProcessCommunicationServerTCP server;
    EXPECT_TRUE(answer.done());
    EXPECT_TRUE(server.fullServerName().isEmpty());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Verbindung zum Bestellprogramm kann nicht aufgebaut werden")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("marentaServer"))) << text.toStdString();
    EXPECT_TRUE(QDir(tree.path(QStringLiteral("shared"))).isEmpty());
    QFile::remove(fallbackFolder());
}

} // namespace
