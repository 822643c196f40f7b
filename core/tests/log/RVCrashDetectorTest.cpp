/*
 * Checks how the crash detector tells from a settings store which earlier runs crashed, and which
 * of their folders may be recovered, deleted or renamed. Each run has a group in the store named
 * after its process id. The tests seed such groups, or let a child process write a real one, and
 * then build a new detector that reads them. The fixture opens the same store as the detector and
 * empties it before and after each test, so one test's runs do not turn up as crashes in the next.
 */
#include "core/log/RVCrashDetector.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

namespace {

// A process id from theStart on that no process has, so no live process can claim it.
qint64 unusedPid(qint64 theStart)
{
    qint64 pid = theStart;
    // Signal 0 only asks whether the process exists. A failure other than ESRCH, such as EPERM for
    // another user's process, still means the id is taken, so the search goes on. errno is read
    // only after a failed call.
    while (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
        ++pid;
    return pid;
}

// A detector of its own per test, so each one reads the store as seeded.
class TestDetector : public RVCrashDetector
{
public:
    TestDetector() = default;
};

class RVCrashDetectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myShortId = RVCrashDetector::instance()->shortApplicationID();
        // sync() writes the emptied store out at once instead of leaving that to the event loop.
        store().clear();
        store().sync();
    }
    void TearDown() override
    {
        store().clear();
        store().sync();
    }

    QSettings &store()
    {
        // Opened on first use and shared by all tests. Scope, organisation and short id must match
        // the detector's, or the seeded groups would land in a store it does not read.
        static QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("RuMa Color"),
                                  RVCrashDetector::instance()->shortApplicationID());
        return settings;
    }

    // Writes the group of one run as the detector would find it at start-up. An empty container
    // means that the run had none.
    void seed(qint64 thePid, bool theActive, bool theReported, const QString &theContainer = QString())
    {
        store().beginGroup(QString::number(thePid));
        store().setValue(QStringLiteral("crashDetectorLastStartDate"), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        store().setValue(QStringLiteral("crashDetectorIsActive"), theActive);
        store().setValue(QStringLiteral("crashDetectorHasBeenReported"), theReported);
        store().setValue(QStringLiteral("crashDetectorSafeContainer"), theContainer);
        // Must pair with beginGroup(): the settings object outlives the test, and an open group
        // would prefix every later key.
        store().endGroup();
        store().sync();
    }

    // Builds a folder name in the form the detector looks for: process id 100 and the rest "a"
    // give the short id followed by "_100_a".
    QString folderOf(qint64 thePid, const QString &theRest) const
    {
        return QStringLiteral("%1_%2_%3").arg(myShortId).arg(thePid).arg(theRest);
    }

    static QStringList namesOf(const QList<QDir> &theDirs)
    {
        QStringList names;
        for (const QDir &dir : theDirs)
            names.append(dir.dirName());
        // Sorted so that a comparison does not depend on the order in which folders are found.
        names.sort();
        return names;
    }

    QString myShortId;
    RVTestTree myTree;
};

// One seeded group with its expected outcome: the fields up to ownPid describe what is seeded,
// crash and groupKept what a new detector must make of it.
struct StoreRow
{
    const char *name;
    bool active;
    bool reported;
    // Missing seeds a path to a folder that is never created; None seeds an empty path.
    enum { None, Existing, Missing } container;
    bool ownPid;
    bool crash;
    bool groupKept;
};

// Found by googletest through the argument type, so a failing row is shown by name and not as raw
// bytes.
void PrintTo(const StoreRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.name;
}

class RVCrashDetectorStoreTest : public RVCrashDetectorTest, public ::testing::WithParamInterface<StoreRow>
{
};

TEST_P(RVCrashDetectorStoreTest, seededGroupGivesTheExpectedCrash)
{
    const StoreRow &row = GetParam();
    const qint64 pid = row.ownPid ? QCoreApplication::applicationPid() : unusedPid(4711);
    QString container;
    if (row.container == StoreRow::Existing)
        container = myTree.path(QStringLiteral("container"));
    else if (row.container == StoreRow::Missing)
        container = myTree.path(QStringLiteral("gone"));
    // Created for every row, but only Existing points the store at it.
    QDir().mkpath(myTree.path(QStringLiteral("container")));
    seed(pid, row.active, row.reported, container);

    // Starts before the detector exists, so nothing logged while the store is read gets lost.
    RVMessageCapture capture(QtDebugMsg);
    TestDetector detector;
    EXPECT_EQ(detector.hasCrashes(), row.crash);
    EXPECT_EQ(detector.isPidCrashed(pid), row.crash);
    EXPECT_EQ(store().childGroups().contains(QString::number(pid)), row.groupKept);
    // A group that is dropped leaves exactly one such message, a kept one leaves none.
    EXPECT_EQ(capture.messages().filter(QStringLiteral("from registry")).size(), row.groupKept ? 0 : 1);
    if (row.crash) {
        const RVCrashDetectorEntryList crashes = detector.crashes();
        ASSERT_EQ(crashes.size(), 1);
        EXPECT_EQ(crashes.first().processId(), pid);
        EXPECT_TRUE(crashes.first().hasCrashed());
        EXPECT_EQ(crashes.first().hasBeenReported(), row.reported);
        EXPECT_EQ(crashes.first().crashTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
        EXPECT_EQ(detector.hasUnreportedCrashes(), !row.reported);
        // A crash without a container still counts as a crash but offers no folder to recover:
        // activeUnreported gives 0, reportedWithContainer gives 1.
        EXPECT_EQ(detector.findRecoverableDirectories().size(), row.container == StoreRow::Existing ? 1 : 0);
    }
}

// A reported crash stays only while its container exists; with none, or a missing one, the group
// is dropped. An inactive group and the active one of this very process are kept without counting
// as crashes. The row names become part of the test names, so they must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, RVCrashDetectorStoreTest,
    ::testing::Values(StoreRow {"activeUnreported", true, false, StoreRow::None, false, true, true},
                      StoreRow {"reportedWithoutContainer", true, true, StoreRow::None, false, false, false},
                      StoreRow {"reportedWithMissingContainer", true, true, StoreRow::Missing, false, false, false},
                      StoreRow {"reportedWithContainer", true, true, StoreRow::Existing, false, true, true},
                      StoreRow {"inactive", false, false, StoreRow::None, false, false, true},
                      StoreRow {"ownPid", true, false, StoreRow::None, true, false, true}),
    [](const ::testing::TestParamInfo<StoreRow> &theInfo) { return std::string(theInfo.param.name); });

// A pipe at the detector's store goes aside unread: the start-up that reads the store never
// waits on it. In a child under a watchdog, since a blocking open never returns.
TEST_F(RVCrashDetectorTest, aPipeAtTheStoreNeverHoldsTheStartUp)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(30);
    const QString path = store().fileName();
    // mkfifo() creates no parent folders and fails if the path is taken, so the folder is made and
    // an old store file removed first.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const RVMessageCapture quiet;
    const TestDetector detector;
    EXPECT_EQ(quiet.count(QStringLiteral(".broken-")), 1) << quiet.messages().join('|').toStdString();
    // Afterwards the path may be free or hold a regular file, but no longer the pipe.
    EXPECT_FALSE(QFileInfo(path).exists() && !QFileInfo(path).isFile());
}

TEST_F(RVCrashDetectorTest, startRegistersAndEndRemovesThisRun)
{
    const qint64 crashed = unusedPid(4711);
    seed(crashed, true, false);
    TestDetector detector;
    EXPECT_TRUE(detector.start());
    const QString own = QString::number(detector.runningProcessId());
    // QSettings objects in one process share their changes to the same store, so the detector's
    // writes are visible here at once.
    EXPECT_TRUE(store().value(own + QStringLiteral("/crashDetectorIsActive")).toBool());
    detector.setSafeContainer(QDir(myTree.path()));
    EXPECT_EQ(store().value(own + QStringLiteral("/crashDetectorSafeContainer")).toString(), myTree.path());

    detector.markAsReported(crashed);
    EXPECT_TRUE(store().value(QStringLiteral("%1/crashDetectorHasBeenReported").arg(crashed)).toBool());
    // The first crash is the seeded one, as this run's own active group is not listed. Reporting
    // only sets a flag in the group, while resolving removes the whole group.
    detector.markAsResolved(detector.crashes().first());
    EXPECT_FALSE(store().childGroups().contains(QString::number(crashed)));

    detector.end();
    // A normal end removes the group instead of marking it inactive, so nothing of this run is
    // left to judge at the next start.
    EXPECT_FALSE(store().childGroups().contains(own));
}

TEST_F(RVCrashDetectorTest, deletableFoldersSpareRecoverableOwnAndForeignOnes)
{
    const qint64 crashed = unusedPid(100);
    const QString safe = myTree.path(folderOf(crashed, QStringLiteral("SafeRegion")));
    QDir().mkpath(safe);
    // This folder belongs to the running test process, and the two below have fixed prefixes; none
    // of the three may ever turn up as deletable.
    QDir().mkpath(myTree.path(folderOf(QCoreApplication::applicationPid(), QStringLiteral("a"))));
    QDir().mkpath(myTree.path(QStringLiteral("otherprog_300_b")));
    QDir().mkpath(myTree.path(QStringLiteral("vkh1_300_b")));
    seed(crashed, true, false, safe);

    const QDir parent(myTree.path());
    // The unresolved crash names this folder as its container, so it is still recoverable and must
    // be spared.
    EXPECT_TRUE(TestDetector().findDeletableDirectories(parent).isEmpty());

    // Resolving drops the group and with it the protection of the folder. A new detector is built
    // for each step, so every answer comes from the store as it then is.
    TestDetector().markAsResolved(crashed);
    RVMessageCapture capture(QtDebugMsg);
    EXPECT_EQ(namesOf(TestDetector().findDeletableDirectories(parent)),
              QStringList {folderOf(crashed, QStringLiteral("SafeRegion"))});
    EXPECT_EQ(capture.messages().filter(QStringLiteral("findDeletableDirectories found dir=")).size(), 1);
}

TEST_F(RVCrashDetectorTest, autoSaveFileComesOnlyFromTheSafeContainer)
{
    const QString elsewhere = myTree.path(QStringLiteral("cwd"));
    RVTestEnvironment::writeFile(elsewhere, QStringLiteral("autorestore.pqd"), "stranger");
    const QString container = myTree.path(QStringLiteral("container"));
    const QString own = RVTestEnvironment::writeFile(container, QStringLiteral("autorestore.pqd"), "ours");

    const QString previous = QDir::currentPath();
    // An empty QDir means the working directory. By moving to the folder with the other autosave
    // file, a lookup through an empty container would find that file, and the check below would
    // fail.
    QDir::setCurrent(elsewhere);
    const RVCrashDetectorEntry without(1, true, false, QDateTime(), QDir(QString()));
    EXPECT_FALSE(without.hasSafeContainerDir());
    EXPECT_TRUE(without.autoSaveFile().filePath().isEmpty());
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);

    const RVCrashDetectorEntry with(3, true, false, QDateTime(), QDir(container));
    EXPECT_EQ(with.autoSaveFile().absoluteFilePath(), own);
    // This container exists, but the autosave files lie only in its subfolders, which are not
    // searched.
    const RVCrashDetectorEntry empty(4, true, false, QDateTime(), QDir(myTree.path()));
    EXPECT_TRUE(empty.autoSaveFile().filePath().isEmpty());
}

// A container is a directory: any spelling of the working directory, the empty path's
// directory, counts as none.
TEST_F(RVCrashDetectorTest, safeContainerIsComparedAsADirectory)
{
    const QString current = myTree.path(QStringLiteral("cwd"));
    const QString other = myTree.path(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkpath(current));
    ASSERT_TRUE(QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(current, myTree.path(QStringLiteral("link"))));
    // The first five rows name the working directory as an empty path, a dot, an absolute path, a
    // detour through ".." and a symbolic link; all count as no container. The last row shows that
    // a folder need not exist to count as one.
    const struct
    {
        QString container;
        bool has;
    } rows[] = {
        {QString(), false},
        {QStringLiteral("."), false},
        {current, false},
        {myTree.path(QStringLiteral("other/../cwd")), false},
        {myTree.path(QStringLiteral("link")), false},
        {other, true},
        {myTree.path(QStringLiteral("missing")), true},
    };
    const QString previous = QDir::currentPath();
    // The entries must be built and asked while this folder is current, since the empty path and
    // the dot are resolved against it.
    QDir::setCurrent(current);
    for (const auto &row : rows) {
        const RVCrashDetectorEntry entry(1, true, false, QDateTime(), QDir(row.container));
        EXPECT_EQ(entry.hasSafeContainerDir(), row.has) << row.container.toStdString();
    }
    QDir::setCurrent(previous);
}

TEST_F(RVCrashDetectorTest, renameTakesThisRunsPrefixWithACounterWhenTaken)
{
    const RVCrashDetector *detector = RVCrashDetector::instance();
    const QString wanted = detector->directoryPraefix() + QStringLiteral("SafeRegion");
    QDir().mkpath(myTree.path(QStringLiteral("vkh1_99_SafeRegion")));
    QDir().mkpath(myTree.path(QStringLiteral("vkh1_98_SafeRegion")));

    bool renamed = false;
    // The old prefix with its process id is replaced and the rest stays: "vkh1_99_SafeRegion"
    // becomes this run's prefix plus "SafeRegion".
    const QDir first =
        detector->renameDirToCurrentDirectoryPraefix(QDir(myTree.path(QStringLiteral("vkh1_99_SafeRegion"))), &renamed);
    EXPECT_TRUE(renamed);
    EXPECT_EQ(first.dirName(), wanted);
    EXPECT_TRUE(first.exists());

    // The wanted name now exists, so the second folder gets a longer one that starts with it, and
    // neither folder is overwritten.
    const QDir second =
        detector->renameDirToCurrentDirectoryPraefix(QDir(myTree.path(QStringLiteral("vkh1_98_SafeRegion"))), &renamed);
    EXPECT_TRUE(renamed);
    EXPECT_NE(second.dirName(), wanted);
    EXPECT_TRUE(second.dirName().startsWith(wanted));
    EXPECT_TRUE(second.exists());

    const QDir missing(myTree.path(QStringLiteral("vkh1_97_gone")));
    // The flag is still true from the rename before, so the call itself has to set it to false on
    // failure.
    const QDir failed = detector->renameDirToCurrentDirectoryPraefix(missing, &renamed);
    EXPECT_FALSE(renamed);
    EXPECT_FALSE(failed.exists());

    // A name whose prefix is not accepted comes back unchanged, even though it has the same three
    // parts.
    const QDir foreign(myTree.path(QStringLiteral("other_1_x")));
    EXPECT_EQ(detector->renameDirToCurrentDirectoryPraefix(foreign, &renamed), foreign);
    EXPECT_FALSE(renamed);
}

// A child registers as a running instance with a folder of its own, tells the parent and
// waits until the parent closes its input or kills it.
TEST_F(RVCrashDetectorTest, liveSecondInstanceIsNoCrashAndKeepsItsFolders)
{
    // Parent and child run the same test body; this branch is the child's part.
    if (RVTestChild::isChild()) {
        RVCrashDetector *detector = RVCrashDetector::instance();
        detector->start();
        QDir().mkpath(QDir(qEnvironmentVariable("RV_CRASH_CHILD_FOLDER"))
                          .filePath(detector->directoryPraefix() + QStringLiteral("SafeRegion")));
        RVTestChild::report(
            QStringLiteral("%1 %2").arg(detector->shortApplicationID()).arg(detector->runningProcessId()));
        char buffer[16];
        // What is read does not matter: fread() blocks until input arrives and gives 0 once it is
        // closed.
        while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) { }
        return;
    }
    RVTestChild child;
    // Set up before the start, because the checks below only mean something if the child writes to
    // the store that the parent reads.
    child.shareFolders();
    child.start({{QStringLiteral("RV_CRASH_CHILD_FOLDER"), myTree.path()}});
    const QStringList said = child.waitForReport().split(QLatin1Char(' '));
    // Stops the test here, as the parts read below would be out of range if the child had not
    // reported both values.
    ASSERT_EQ(said.size(), 2) << child.standardError().toStdString();
    ASSERT_EQ(said.at(0), myShortId);
    const qint64 pid = said.at(1).toLongLong();
    ASSERT_EQ(pid, child.processId());

    {
        // The child's group is active, but its process is alive, so it counts as running and its
        // folder is spared. The detector lives only in this block; the state after the kill is
        // read by a new one.
        TestDetector detector;
        EXPECT_FALSE(detector.isPidCrashed(pid));
        EXPECT_TRUE(detector.runningProcessSet().contains(pid));
        EXPECT_TRUE(detector.findDeletableDirectories(QDir(myTree.path())).isEmpty());
    }

    // A killed child never reaches end(), so its group stays active without a process behind it,
    // which is what makes it a crash.
    child.kill();
    TestDetector detector;
    EXPECT_TRUE(detector.isPidCrashed(pid));
    EXPECT_FALSE(detector.runningProcessSet().contains(pid));
    // The child never set a safe container, so its crash protects no folder and this one is
    // deletable at once, unlike a seeded crash whose container names the folder.
    EXPECT_EQ(namesOf(detector.findDeletableDirectories(QDir(myTree.path()))),
              QStringList {folderOf(pid, QStringLiteral("SafeRegion"))});
}

} // namespace
