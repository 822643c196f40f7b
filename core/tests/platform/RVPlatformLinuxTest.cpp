/*
 * Runs the Linux level against the real machine and against fake trees whose root is given to the
 * constructor, so the parsing of /proc and /sys and the fallbacks can be checked with chosen
 * files. Other tests cover the shared instance, sleeping through signals, the trash, starting
 * programs and plug-in folders. Several of them change state of the whole process, such as HOME,
 * the current directory, a signal handler or the library paths, and put it back so that later
 * tests are not affected.
 */
#include "core/platform/RVPlatformLinux.h"

#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <pthread.h>
#include <sys/statvfs.h>
#include <thread>

namespace {

// Sets an environment variable for one scope.
class ScopedEnv
{
public:
    // The old value is read in the initializer list, before the body overwrites the variable.
    ScopedEnv(const char *theName, const QByteArray &theValue)
        : myName(theName)
        , myOld(qgetenv(theName))
    {
        qputenv(theName, theValue);
    }
    ~ScopedEnv() { qputenv(myName, myOld); }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a string literal does.
    const char *myName;
    QByteArray myOld;
};

TEST(RVPlatformLinux, InstanceIsTheLinuxLevelFromEveryThread)
{
    // Each thread writes to a slot of its own, so the answers can be compared one by one
    // afterwards.
    std::atomic<RVPlatformIndependent *> seen[4] = {};
    QList<QThread *> threads;
    for (auto &slot : seen)
        threads.append(QThread::create([&slot] { slot = RVPlatformIndependent::instance(); }));
    // The threads are started only once all of them exist, so that their calls come as close
    // together as possible.
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        // Waiting comes first because a QThread must not be deleted while it runs, and the slots
        // are complete only after it.
        thread->wait();
        delete thread;
    }
    RVPlatformIndependent *platform = RVPlatformIndependent::instance();
    EXPECT_NE(dynamic_cast<RVPlatformLinux *>(platform), nullptr);
    for (auto &slot : seen)
        EXPECT_EQ(slot.load(), platform);
    EXPECT_EQ(RVPlatformIndependent::osType(), QStringLiteral("linux"));
}

TEST(RVPlatformLinux, LivesInTheGuiThreadWhoeverCreatesIt)
{
    QThread *owner = nullptr;
    // Joined through the standard library, which ThreadSanitizer follows.
    std::thread([&owner] {
        RVPlatformLinux platform;
        // Read inside the thread, because the platform object is destroyed when the lambda ends.
        owner = platform.thread();
    }).join();
    // A QObject belongs at first to the thread that creates it, so this holds only if the platform
    // moves itself to the application's thread.
    EXPECT_EQ(owner, QCoreApplication::instance()->thread());
}

TEST(RVPlatformLinux, AnswersFromTheRunningSystem)
{
    const RVPlatformLinux platform;
    const QByteArray cpuinfo = RVTestEnvironment::readFile(QStringLiteral("/proc/cpuinfo"));
    // The search text begins with a line break and so misses an entry at the very start of the
    // file; that one is added separately.
    const int processors = cpuinfo.count("\nprocessor") + (cpuinfo.startsWith("processor") ? 1 : 0);
    EXPECT_GE(platform.numberOfCores(), 1);
    // Not every architecture lists its processors in this form; without such lines only the lower
    // bound above is checked.
    if (processors > 0) {
        EXPECT_EQ(platform.numberOfCores(), processors);
    }

    const QByteArray meminfo = RVTestEnvironment::readFile(QStringLiteral("/proc/meminfo"));
    ASSERT_TRUE(meminfo.startsWith("MemTotal:"));
    // "MemTotal:" is 9 characters long, so the number is what lies between there and the first
    // "kB".
    const qint64 memTotal = meminfo.mid(9, meminfo.indexOf("kB") - 9).trimmed().toLongLong();
    EXPECT_EQ(platform.memoryPhysicalKbTotal(), memTotal);
    EXPECT_GE(platform.memoryPageFileKbTotal(), platform.memoryPageFileKbAvailable());
    EXPECT_GT(platform.memoryVirtualKbTotal(), 0);
    // The two virtual memory figures are expected to be the same: no smaller available amount is
    // reported.
    EXPECT_EQ(platform.memoryVirtualKbAvailable(), platform.memoryVirtualKbTotal());
    EXPECT_GT(platform.processorSpeed(), 0);
    EXPECT_FALSE(platform.processorName().isEmpty());
    EXPECT_FALSE(platform.OSVersion().isEmpty());
    EXPECT_FALSE(platform.OSVersionID().isEmpty());
    EXPECT_EQ(platform.processID(), int(QCoreApplication::applicationPid()));
    // On this level both a program update and a modem connection are answered with false.
    EXPECT_FALSE(platform.runProgramUpdate(QStringLiteral("/tmp/update.pkg"), true));
    EXPECT_FALSE(const_cast<RVPlatformLinux &>(platform).establishModemConnection());
}

TEST(RVPlatformLinux, ReadsAFakeSystemTree)
{
    RVTestTree root;
    root.write(QStringLiteral("proc/meminfo"),
               "MemTotal:        8000000 kB\nMemFree:  10 kB\nSwapTotal:   2048 kB\nSwapFree:    1024 kB\n");
    // With no cpufreq file in the tree yet, the clock given here is used and rounded: 1234.6
    // becomes 1235. The second processor has no name or clock, so both come from the first entry.
    root.write(QStringLiteral("proc/cpuinfo"),
               "processor\t: 0\nmodel name\t: Test CPU (L) @ 3.10GHz\ncpu MHz\t\t: 1234.6\n\nprocessor\t: 1\n");
    root.write(QStringLiteral("sys/devices/virtual/dmi/id/product_name"), "Testbook Pro\n");
    const RVPlatformLinux platform(root.path());
    EXPECT_EQ(platform.memoryPhysicalKbTotal(), 8000000);
    EXPECT_EQ(platform.memoryPageFileKbTotal(), 2048);
    EXPECT_EQ(platform.memoryPageFileKbAvailable(), 1024);
    EXPECT_EQ(platform.processorName(), QStringLiteral("Test CPU (L) @ 3.10GHz"));
    EXPECT_EQ(platform.processorSpeed(), 1235);
    EXPECT_EQ(platform.deviceName(), QStringLiteral("Testbook Pro"));

    // The cpufreq maximum wins over the momentary clock.
    root.write(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), "3100000\n");
    // The file gives kHz, so 3100000 becomes 3100 MHz. The same platform object sees the new file,
    // which shows that the speed is read again on each call.
    EXPECT_EQ(platform.processorSpeed(), 3100);
}

TEST(RVPlatformLinux, MissingOrBrokenSourcesGiveTheFallbacks)
{
    // One tree has no files at all, the other has files with unusable values; both must lead to
    // the same answers.
    RVTestTree empty;
    RVTestTree broken;
    // "lots" is not a number and the swap size is negative, so neither may get through to the
    // caller.
    broken.write(QStringLiteral("proc/meminfo"), "MemTotal: lots kB\nSwapTotal: -5 kB\n");
    broken.write(QStringLiteral("proc/cpuinfo"), "model name:\ncpu MHz : fast\n");
    broken.write(QStringLiteral("sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"), "\0\0\n");
    broken.write(QStringLiteral("sys/devices/virtual/dmi/id/product_name"), "  \n");
    for (const RVTestTree *tree : {&empty, &broken}) {
        const RVPlatformLinux platform(tree->path());
        EXPECT_EQ(platform.memoryPhysicalKbTotal(), 2605);
        EXPECT_EQ(platform.memoryPageFileKbTotal(), 0);
        EXPECT_EQ(platform.memoryPageFileKbAvailable(), 0);
        EXPECT_EQ(platform.processorName(), QStringLiteral("unknown"));
        EXPECT_EQ(platform.processorSpeed(), 2);
        EXPECT_EQ(platform.deviceName(), QStringLiteral("unknown"));
        // The trees do not describe a usable processor count, so only the minimum of one is
        // required.
        EXPECT_GE(platform.numberOfCores(), 1);
    }
}

TEST(RVPlatformLinux, DiskSpaceOfAMissingFolderIsThatOfItsNearestAncestor)
{
    RVTestTree tree;
    const RVPlatformLinux platform;
    // The word struct is needed because a function of the same name hides the type.
    struct statvfs info;
    ASSERT_EQ(statvfs(QFile::encodeName(tree.path()).constData(), &info), 0);
    // f_bavail counts the blocks that users without privileges may still fill, in units of
    // f_frsize, so the product is in bytes.
    const qint64 expected = qint64(info.f_frsize) * qint64(info.f_bavail);
    // Free space moves while other tests write; allow a little drift.
    const qint64 slack = 64 * 1024 * 1024;
    // None of a, b and c exists, so the search has to climb three levels up to the tree itself.
    const qint64 missing = platform.diskSpaceAvailable(QDir(tree.path(QStringLiteral("a/b/c"))));
    EXPECT_NEAR(double(missing), double(expected), double(slack));
    EXPECT_NEAR(double(platform.diskSpaceAvailable(QDir(tree.path()))), double(expected), double(slack));
    EXPECT_EQ(platform.diskSpaceAvailableMB(QDir(tree.path(QStringLiteral("x/y")))), missing / 1048576);
    // The root has no parent, so the climb must end here as well.
    EXPECT_GE(platform.diskSpaceAvailable(QDir(QStringLiteral("/"))), 0);
}

// Atomic because the signal handler changes it while the test reads it.
std::atomic<int> ourSignalsSeen {0};

void countSignal(int)
{
    ++ourSignalsSeen;
}

TEST(RVPlatformLinux, MsleepResumesAfterASignal)
{
    struct sigaction action = {};
    struct sigaction previous = {};
    action.sa_handler = countSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: nanosleep returns EINTR
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);

    // Signals come again and again until the sleep is over, so whenever it begins, some
    // land inside it.
    const pthread_t sleeper = pthread_self();
    std::atomic<bool> sleeping {true};
    QThread *interrupter = QThread::create([sleeper, &sleeping] {
        // One signal about every 20 ms makes roughly 15 during a sleep of 300 ms, so the two
        // required below leave room for a slow machine.
        while (sleeping) {
            pthread_kill(sleeper, SIGUSR1);
            QThread::msleep(20);
        }
    });
    ourSignalsSeen = 0;
    QElapsedTimer timer;
    timer.start();
    interrupter->start();
    RVPlatformLinux().msleep(300);
    const qint64 elapsed = timer.elapsed();
    const int seen = ourSignalsSeen;
    // The interrupter must have ended before the old handler is put back: a late SIGUSR1 under the
    // default action would end the whole process.
    sleeping = false;
    interrupter->wait();
    delete interrupter;
    sigaction(SIGUSR1, &previous, nullptr);

    // At least two signals, so the sleep has to go on with its remaining time more than once.
    EXPECT_GE(seen, 2);
    EXPECT_GE(elapsed, 300);
}

TEST(RVPlatformLinux, ProgramDataIsCreatedOnceInHome)
{
    RVTestTree home;
    ScopedEnv env("HOME", QFile::encodeName(home.path()));
    const RVPlatformLinux platform;
    const QDir first = platform.programData();
    EXPECT_EQ(first.absolutePath(), home.path(QStringLiteral(".pqd")));
    EXPECT_TRUE(first.exists());
    // The second call finds the folder already there and has to return the same one.
    EXPECT_EQ(platform.programData().absolutePath(), first.absolutePath());
}

TEST(RVPlatformLinux, MoveToTrashRemovesTheFileIntoTheUsersTrash)
{
    const RVPlatformLinux platform;
    ASSERT_TRUE(platform.canMoveToTrash());
    RVTestTree tree;
    const QString file = tree.write(QStringLiteral("photo-to-trash.jpg"), "jpeg");
    EXPECT_TRUE(platform.moveToTrash(QFileInfo(file)));
    EXPECT_FALSE(QFileInfo::exists(file));
    // The trash lies inside the test sandbox, never in the real home.
    bool inTrash = false;
    // Hidden folders are searched too, because the user's trash normally lies below one.
    QDirIterator it(RVTestEnvironment::sandboxPath(), {QStringLiteral("photo-to-trash.jpg")},
                    QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    // The name alone is not enough: the path must also contain Trash/files/, where the trash keeps
    // the files themselves.
    while (it.hasNext())
        inTrash = inTrash || it.next().contains(QStringLiteral("Trash/files/"));
    EXPECT_TRUE(inTrash);

    EXPECT_FALSE(platform.moveToTrash(QFileInfo(tree.path(QStringLiteral("missing.jpg")))));
}

TEST(RVPlatformLinux, RunProcessDropsEmptyArgumentsAndReportsTheExit)
{
    QProcess process;
    // With -c, sh takes the first argument after the script as $0, so "zero" is not counted. The
    // null and the empty string are dropped and only "one" remains, hence 1; had they been passed
    // on, it would be 3.
    EXPECT_TRUE(RVPlatformUnix::runProcess(&process, QStringLiteral("/bin/sh"),
                                           {QStringLiteral("-c"), QStringLiteral("echo $#"), QStringLiteral("zero"),
                                            QString(), QStringLiteral("one"), QStringLiteral("")}));
    EXPECT_EQ(process.readAllStandardOutput(), QByteArray("1\n"));

    QProcess failing;
    // The program starts and ends normally here, but an exit code other than 0 still counts as a
    // failure.
    EXPECT_FALSE(RVPlatformUnix::runProcess(&failing, QStringLiteral("/bin/sh"),
                                            {QStringLiteral("-c"), QStringLiteral("exit 3")}));
}

TEST(RVPlatformLinux, RunProcessOfAMissingProgramEndsAtOnce)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(RVPlatformUnix::runProcess(&process, QStringLiteral("/nonexistent/program"), {}));
    EXPECT_LT(timer.elapsed(), 10000); // not the 30 s of a wait for a program that never ran
}

TEST(RVPlatformLinux, RunProcessDetachedRunsInTheCurrentDirectory)
{
    RVTestTree tree;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(tree.path()));
    // The script writes to out.tmp and then renames it, so the loop below cannot find out.txt half
    // written.
    const bool started = RVPlatformUnix::runProcessDetached(QStringLiteral("/bin/sh"),
                                                            {QStringLiteral("-c"),
                                                             QStringLiteral("echo $# > out.tmp && mv out.tmp out.txt"),
                                                             QStringLiteral("zero"), QString(), QStringLiteral("one")});
    // Put back before the ASSERT, so that a failed start does not leave the process in the
    // temporary folder.
    QDir::setCurrent(previous);
    ASSERT_TRUE(started);
    const QString out = tree.path(QStringLiteral("out.txt"));
    QElapsedTimer timer;
    timer.start();
    // A detached program cannot be waited for, so the test looks for its result, for up to a
    // minute.
    while (!QFileInfo::exists(out) && timer.elapsed() < 60000)
        QThread::msleep(10);
    EXPECT_EQ(RVTestEnvironment::readFile(out), QByteArray("1\n"));
    EXPECT_FALSE(RVPlatformUnix::runProcessDetached(QStringLiteral("/nonexistent/program"), {}));
}

TEST(RVPlatformLinux, PluginPathOnlyWhenTheFolderExists)
{
    RVTestTree tree;
    // The program lies in bin, and the plug-in folder is expected beside bin, at ../PlugIns as
    // seen from the program.
    const QString program = tree.write(QStringLiteral("bin/marenta"), "");
    const QStringList before = QCoreApplication::libraryPaths();
    RVPlatformLinux platform;
    platform.setupPluginPaths(program);
    EXPECT_EQ(QCoreApplication::libraryPaths(), before);

    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("PlugIns"))));
    platform.setupPluginPaths(program);
    const QStringList after = QCoreApplication::libraryPaths();
    ASSERT_FALSE(after.isEmpty());
    // The program's own folder has to come first, because Qt searches the paths in order.
    EXPECT_EQ(after.first(), tree.path(QStringLiteral("PlugIns")));
    // Qt's own plug-in folders stay reachable.
    for (const QString &path : before)
        EXPECT_TRUE(after.contains(path)) << path.toStdString();
    // The library paths apply to the whole process, so the old list is put back for later tests.
    QCoreApplication::setLibraryPaths(before);
}

} // namespace
