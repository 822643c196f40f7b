#pragma once

#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

/*
 * Failures injected into saves over a photo, for tests that run again in a child process:
 * a full disk (a 64 KiB tmpfs), a read-only folder, write() or rename() failing through the
 * preloaded shim, and a kill at some moment of a save.
 */
namespace RVFaultInjection {

inline QStringList filesIn(const QString &theFolder)
{
    return QDir(theFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

/// After a kill during a save over theName in theFolder: whether every other file there is a
/// whole copy of the new content (theIsWholeNew), as QSaveFile leaves one when the kill falls
/// between its link of the finished file under "<theName>.XXXXXX" and the rename over the
/// photo. Any other file, a part of a photo among them, fails.
inline bool onlyWholeCopiesBeside(const QString &theFolder, const QString &theName,
                                  const std::function<bool(const QByteArray &)> &theIsWholeNew)
{
    const QRegularExpression temporary(QStringLiteral("^") + QRegularExpression::escape(theName) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QStringList files = filesIn(theFolder);
    for (const QString &file : files) {
        if (file != theName &&
            (!temporary.match(file).hasMatch() ||
             !theIsWholeNew(RVTestEnvironment::readFile(theFolder + QLatin1Char('/') + file))))
            return false;
    }
    return files.contains(theName);
}

/// In the child: the folder that fails.
inline QString folder()
{
    return QString::fromLocal8Bit(qgetenv("RV_FAULT_FOLDER"));
}

/// In the child: "full", "readonly", "write" or "rename".
inline QByteArray kind()
{
    return qgetenv("RV_FAULT_KIND");
}

/// In the child, before the folder gets its files: a mount namespace of its own and, for a
/// full disk, a tiny tmpfs on the folder. Ends the child with 77 when that is not allowed.
inline void enter()
{
    const QByteArray path = QFile::encodeName(folder());
    if (kind() == "full" || kind() == "readonly") {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(77);
    }
    if (kind() == "full" && ::mount("rvtest", path.constData(), "tmpfs", 0, "size=64k") != 0)
        ::_exit(77);
}

/// In the child, once the files are in place: fills the disk or makes the folder read-only.
inline void arm()
{
    const QByteArray path = QFile::encodeName(folder());
    if (kind() == "full") {
        QFile filler(folder() + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    if (kind() == "readonly" &&
        (::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0 ||
         ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0))
        ::_exit(77);
}

/// In the child, around one save: write() or rename() fail while it lives, as kind() says.
class FailingIo
{
public:
    FailingIo()
    {
        if (kind() == "write" || kind() == "rename")
            qputenv("RV_FAIL_IO", kind());
    }
    ~FailingIo() { qunsetenv("RV_FAIL_IO"); }
    FailingIo(const FailingIo &) = delete;
    FailingIo &operator=(const FailingIo &) = delete;
};

/// In the parent: runs the calling test in a child for each kind of failure, each with a
/// fresh folder; skips when the machine allows no mount namespace.
inline void runChildren()
{
    for (const QString &failure :
         {QStringLiteral("full"), QStringLiteral("readonly"), QStringLiteral("write"), QStringLiteral("rename")}) {
        SCOPED_TRACE(failure.toStdString());
        RVTestTree tree;
        RVTestChild child;
        child.start({{QStringLiteral("RV_FAULT_FOLDER"), tree.path()},
                     {QStringLiteral("RV_FAULT_KIND"), failure},
                     {QStringLiteral("LD_PRELOAD"), QStringLiteral(RV_FAILING_IO_SHIM)},
                     {QStringLiteral("ASAN_OPTIONS"),
                      QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0")}});
        ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
        if (child.exitCode() == 77)
            GTEST_SKIP() << "no mount namespace here (needs CAP_SYS_ADMIN)";
        EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().toStdString();
    }
}

/// In the child: saves with theSave in a loop until killed, telling the parent once it runs.
[[noreturn]] inline void saveUntilKilled(const std::function<void()> &theSave)
{
    for (int i = 0;; ++i) {
        theSave();
        if (i == 0)
            RVTestChild::report(QStringLiteral("saving"));
    }
}

/// In the parent: kills a child that saves into theFolder at three moments; after each
/// kill, theCheck looks at what is left.
inline void killWhileSaving(const QString &theFolder, const std::function<void()> &theCheck)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        RVTestChild child;
        child.start({{QStringLiteral("RV_FAULT_FOLDER"), theFolder}});
        ASSERT_EQ(child.waitForReport(), QStringLiteral("saving"));
        QThread::msleep(30 * (round + 1));
        child.kill();
        theCheck();
    }
}

} // namespace RVFaultInjection
