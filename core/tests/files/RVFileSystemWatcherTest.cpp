#include "core/files/RVFileSystemWatcher.h"

#include "core/files/RVFileIdentity.h"
#include "core/files/RVFileSystemWatcherMac.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <thread>

namespace {

constexpr int DELAY_MS = 100;
constexpr int SIGNAL_WAIT_MS = 30000;

void setModificationTime(const QString &thePath, qint64 theSeconds, long theNanoseconds)
{
    const timespec times[2] = {{theSeconds, theNanoseconds}, {theSeconds, theNanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(thePath).constData(), times, 0), 0);
}

// The path of the backend's next report after theCause, empty after the time-out. The
// backend reports from its own thread, so the report is queued to this one, where a loop
// waits for it: a QSignalSpy would count in the backend's thread while this one reads.
QString nextChange(RVFileSystemWatcherMac *theBackend, const std::function<void()> &theCause)
{
    QEventLoop loop;
    QString changed;
    QObject::connect(theBackend, &RVFileSystemWatcherMac::fileChanged, &loop, [&](const QString &thePath) {
        changed = thePath;
        loop.quit();
    });
    QTimer::singleShot(SIGNAL_WAIT_MS, &loop, &QEventLoop::quit);
    theCause();
    loop.exec();
    return changed;
}

// A watcher on a backend of its own with short pauses, so each test sees only its paths.
class RVFileSystemWatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        myBackend = std::make_unique<RVFileSystemWatcherMac>();
        myBackend->setPauses(1, 20);
        myWatcher = std::make_unique<RVFileSystemWatcher>(myBackend.get());
        myWatcher->setDelayTime(DELAY_MS);
        mySpy = std::make_unique<QSignalSpy>(myWatcher.get(), &RVFileSystemWatcher::filesChanged);
    }

    // The next batch; empty when none comes within the wait.
    QStringList nextBatch(int theWaitMs = SIGNAL_WAIT_MS)
    {
        if (mySpy->isEmpty() && !mySpy->wait(theWaitMs))
            return {};
        return mySpy->takeFirst().at(0).toStringList();
    }

    // True when no batch arrives within a few delays.
    bool staysQuiet() { return nextBatch(4 * DELAY_MS).isEmpty(); }

    RVTestTree myTree;
    std::unique_ptr<RVFileSystemWatcherMac> myBackend;
    std::unique_ptr<RVFileSystemWatcher> myWatcher;
    std::unique_ptr<QSignalSpy> mySpy;
};

TEST_F(RVFileSystemWatcherTest, AddedFileIsAnnouncedOnceWithAnyAttribute)
{
    const QList<RVFileSystemWatcherAttribute> attributes {WatcherNone, WatcherPolled,
                                                          WatcherPolled | WatcherSubdirectories};
    int row = 0;
    for (const RVFileSystemWatcherAttribute attribute : attributes) {
        const QString file = myTree.write(QStringLiteral("f%1.txt").arg(row++), "x");
        myWatcher->addFile(file, attribute);
        myWatcher->addFile(file, attribute);
        EXPECT_EQ(nextBatch(), QStringList {file}) << "attribute " << attribute;
        EXPECT_TRUE(staysQuiet()) << "attribute " << attribute;
    }
}

TEST_F(RVFileSystemWatcherTest, ReportsMergeIntoOneBatchAfterTheLastOne)
{
    const QStringList paths {QStringLiteral("/x/a"), QStringLiteral("/x/b")};
    myWatcher->notifyThatThisFilesHavechanged({paths[0], paths[1], paths[0]});
    myWatcher->notifyThatThisFilesHavechanged({paths[0]});
    EXPECT_EQ(nextBatch(), paths);

    // A report every tenth of the delay holds the batch back until the reports stop. The
    // reports come from a timer of the same event loop, which fires before the later-due
    // delay however late the loop runs, so a busy machine cannot reorder them.
    const int delay = 3 * DELAY_MS;
    myWatcher->setDelayTime(delay);
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    int reports = 0;
    QTimer reporter;
    reporter.setInterval(delay / 10);
    QObject::connect(&reporter, &QTimer::timeout, [&] {
        lastReport = clock.elapsed();
        myWatcher->fileChanged(paths[1]);
        if (++reports == 12)
            reporter.stop();
    });
    int reportsBeforeTheBatch = -1;
    QObject::connect(myWatcher.get(), &RVFileSystemWatcher::filesChanged, [&] { reportsBeforeTheBatch = reports; });
    reporter.start();
    EXPECT_EQ(nextBatch(), QStringList {paths[1]});
    EXPECT_EQ(reportsBeforeTheBatch, 12);
    // Coarse timers may fire up to 5 % early.
    EXPECT_GE(clock.elapsed() - lastReport, delay * 9 / 10);
}

TEST_F(RVFileSystemWatcherTest, WatchedDirectoryReportsNewFilesButNotDeletedOnes)
{
    const QString old = myTree.write(QStringLiteral("dir/old.txt"), "1");
    myWatcher->addDirectory(QDir(myTree.path(QStringLiteral("dir"))), WatcherNone);
    EXPECT_EQ(nextBatch(), QStringList {old});

    const QString added = myTree.write(QStringLiteral("dir/new.txt"), "2");
    EXPECT_EQ(nextBatch(), QStringList {added});

    ASSERT_TRUE(QFile::remove(added));
    EXPECT_TRUE(staysQuiet());
}

TEST_F(RVFileSystemWatcherTest, SubdirectoriesBringTheWholeTreeAndItsNewFolders)
{
    const QString a = myTree.write(QStringLiteral("root/a.svg"), "a");
    const QString b = myTree.write(QStringLiteral("root/s/b.svg"), "b");
    const QString c = myTree.write(QStringLiteral("root/s/t/c.svg"), "c");
    myWatcher->addDirectory(myTree.path(QStringLiteral("root")), WatcherSubdirectories);
    QStringList batch = nextBatch();
    batch.sort();
    EXPECT_EQ(batch, (QStringList {a, b, c}));

    const QString d = myTree.write(QStringLiteral("root/s/u/d.svg"), "d");
    // The new folder is found on one pass, its file on the same or a later one.
    QStringList later;
    for (int i = 0; i < 3 && !later.contains(d); ++i)
        later += nextBatch();
    EXPECT_EQ(later, QStringList {d});
}

TEST_F(RVFileSystemWatcherTest, PolledFilesReportRewritesAndUnpolledOnesDoNot)
{
    const QString polled = myTree.write(QStringLiteral("polled.txt"), "aaaa");
    const QString recorded = myTree.write(QStringLiteral("recorded.txt"), "aaaa");
    setModificationTime(polled, 1000000000, 500);
    myWatcher->addFile(polled, WatcherPolled);
    myWatcher->addFile(recorded, WatcherNone);
    nextBatch();

    // Same size, same nanoseconds, other seconds: only the full time tells.
    myTree.write(QStringLiteral("polled.txt"), "bbbb");
    setModificationTime(polled, 1000000007, 500);
    myTree.write(QStringLiteral("recorded.txt"), "bbbbbb");
    EXPECT_EQ(nextBatch(), QStringList {polled});
    EXPECT_TRUE(staysQuiet());
}

TEST(RVFileIdentityTest, NoticesTimeInodeAndDisappearanceOnce)
{
    RVTestTree tree;
    const QString path = tree.write(QStringLiteral("f.txt"), "1234");
    setModificationTime(path, 1000000000, 0);
    RVFileIdentity identity(path);
    EXPECT_FALSE(identity.changed());
    EXPECT_TRUE(identity.isFile());

    setModificationTime(path, 1000000001, 0);
    EXPECT_TRUE(identity.changed());
    EXPECT_FALSE(identity.changed());

    // Replaced by a rename: same size and time, other inode.
    const QString other = tree.write(QStringLiteral("g.txt"), "5678");
    setModificationTime(other, 1000000001, 0);
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_TRUE(identity.changed());

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(identity.changed());
    EXPECT_FALSE(identity.changed());
    EXPECT_FALSE(identity.isDir());
    EXPECT_FALSE(identity.isFile());
    EXPECT_EQ(identity.fileInfo().absoluteFilePath(), path);
}

// The collection imports a path only when its identity is of a regular file.
TEST(RVFileIdentityTest, TellsARegularFileFromWhatElseStandsAtAPath)
{
    RVTestTree tree;
    const QString file = tree.write(QStringLiteral("photo.jpg"), "jpeg");
    const QString pipe = tree.path(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = tree.path(QStringLiteral("link.jpg"));
    ASSERT_TRUE(QFile::link(file, link));
    const QString dangling = tree.path(QStringLiteral("dangling.jpg"));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("gone.jpg")), dangling));
    const struct
    {
        QString path;
        bool regular;
    } rows[] = {{file, true}, {link, true}, {pipe, false}, {tree.path(), false}, {dangling, false}, {QString(), false}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        EXPECT_EQ(RVFileIdentity(row.path).isFile(), row.regular);
    }
    // A file turned into a folder is a change, and no longer a file.
    RVFileIdentity identity(file);
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    EXPECT_TRUE(identity.changed());
    EXPECT_FALSE(identity.isFile());
}

TEST(RVFileSystemWatcherMacTest, StopEndsTheLongPausePromptlyAndRestartResumes)
{
    RVTestTree tree;
    const QString file = tree.write(QStringLiteral("f.txt"), "1");
    auto backend = std::make_unique<RVFileSystemWatcherMac>();
    backend->addPath(file);
    backend->addPath(tree.path());
    EXPECT_EQ(backend->files(), QStringList {file});
    EXPECT_EQ(backend->directories(), QStringList {tree.path()});
    // The report sets a minute's pause in the backend's own thread, before the pause that
    // follows the path, whatever the pass was doing when the file changed: three times the
    // bound a stop is held to, which leaves a loaded machine room without hiding a wait.
    const auto longPause = QObject::connect(
        backend.get(), &RVFileSystemWatcherMac::fileChanged, backend.get(),
        [&backend] { backend->setPauses(60000, 60000); }, Qt::DirectConnection);
    ASSERT_FALSE(nextChange(backend.get(), [&] {
                     backend->setPauses(10, 1);
                     tree.write(QStringLiteral("f.txt"), "changed");
                 }).isEmpty());
    QObject::disconnect(longPause);

    QElapsedTimer clock;
    clock.start();
    backend->stop();
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_TRUE(backend->isFinished());

    backend->setPauses(1, 10);
    backend->restart();
    EXPECT_TRUE(backend->isRunning());
    EXPECT_EQ(nextChange(backend.get(), [&] { tree.write(QStringLiteral("f.txt"), "22"); }), file);

    backend->removePath(file);
    EXPECT_TRUE(backend->files().isEmpty());
    // Destroying a running backend ends its thread first.
    clock.restart();
    backend.reset();
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(RVFileSystemWatcherMacTest, PathsComeAndGoWhilePassesRun)
{
    RVTestTree tree;
    QStringList paths;
    for (int i = 0; i < 20; ++i)
        paths << tree.write(QStringLiteral("f%1").arg(i), "x");
    RVFileSystemWatcherMac backend;
    backend.setPauses(0, 0);
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        threads << QThread::create([&backend, &paths] {
            for (int round = 0; round < 50; ++round) {
                backend.addPaths(paths);
                backend.files();
                backend.removePaths(paths);
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        EXPECT_TRUE(thread->wait(30000));
        delete thread;
    }
    EXPECT_TRUE(backend.files().isEmpty());
}

TEST(RVFileSystemWatcherSingletonTest, LivesInTheMainThreadWhereverItIsFirstUsed)
{
    RVFileSystemWatcher *fromWorker = nullptr;
    // Joined through the standard library, which ThreadSanitizer follows.
    std::thread([&fromWorker] { fromWorker = RVFileSystemWatcher::instance(); }).join();
    ASSERT_EQ(fromWorker, RVFileSystemWatcher::instance());
    EXPECT_EQ(fromWorker->thread(), QCoreApplication::instance()->thread());
    EXPECT_EQ(fromWorker->delayTime(), 2000);
    EXPECT_TRUE(RVFileSystemWatcherMac::instance()->isRunning());
}

// The process-wide backend's thread has ended by the time the application is gone.
TEST(RVFileSystemWatcherSingletonTest, ThreadEndsWithTheApplication)
{
    if (RVTestChild::isChild()) {
        // Added before the backend's own routine, so it runs after it.
        qAddPostRoutine([] {
            RVTestChild::report(RVFileSystemWatcherMac::instance()->isRunning() ? QStringLiteral("running")
                                                                                : QStringLiteral("ended"));
        });
        RVFileSystemWatcherMac::instance()->addPath(QDir::tempPath());
        return;
    }
    RVTestChild child;
    child.start();
    ASSERT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
    EXPECT_EQ(child.reportedText(), QStringLiteral("ended"));
}

} // namespace
