/*
 * Exercises RVFileHandler against real files in temporary trees: making folders, copying, saving,
 * reading, path matching and tree copy or removal. Small helpers read back the mode, inode, folder
 * entries and event types, so the tests judge the state on disk as well as the returned bool. Two
 * fixtures plant the files that the copy and tree tests start from, and the failure cases provoke
 * real errors through file size limits, blocking files and special files. Cases that could hang,
 * or whose limits must not reach other tests, run in a child process, where the same test body is
 * entered again and takes the other branch.
 */
#include "core/files/RVFileHandler.h"

#include "core/files/RVErrorHistory.h"
#include "core/text/RVStringHelper.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDirIterator>
#include <QFile>
#include <QProgressDialog>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Makes every write past theBytes fail (EFBIG), as a full disk would, while it lives.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so an instance should live in a narrow block: while
    // it exists, a write by other code beyond theBytes, a log file for instance, fails as well.
    explicit FileSizeLimit(rlim_t theBytes)
    {
        getrlimit(RLIMIT_FSIZE, &myOld);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error instead,
        // which is what the code under test has to handle.
        myOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = myOld;
        // Only the soft limit is lowered. The hard limit stays as it was, because an unprivileged
        // process could not raise it again and the destructor would then fail to restore the old
        // state.
        limit.rlim_cur = theBytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the signal handler comes back, so there is no moment in which
        // an oversized write would meet the old, possibly deadly, disposition.
        setrlimit(RLIMIT_FSIZE, &myOld);
        std::signal(SIGXFSZ, myOldHandler);
    }

private:
    rlimit myOld;
    void (*myOldHandler)(int);
};

// Gives the permission bits including setuid, setgid and sticky, without the file type. stat()
// follows links, so for a link it is the target's mode. A failed stat gives 0, which differs from
// the modes the tests expect, so a missing file fails the comparison.
mode_t modeOf(const QString &thePath)
{
    struct stat info;
    return stat(QFile::encodeName(thePath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Two names of one hard-linked file share this number. It identifies a file only within one file
// system, which is enough here because the compared files lie in the same test tree. A failed stat
// gives 0, so two missing files would look equal; compare only where at least one is known to
// exist.
ino_t inodeOf(const QString &thePath)
{
    struct stat info;
    return stat(QFile::encodeName(thePath).constData(), &info) == 0 ? info.st_ino : 0;
}

// Hidden and System are needed to make leftovers visible: without them dot files, pipes and
// dangling links would be missing from the list and a forgotten temporary file could go unnoticed.
// Sorted by name, so results can be compared with a literal list.
QStringList entriesOf(const QString &thePath)
{
    return QDir(thePath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Reduces a history to its event types in order of arrival, so one comparison checks the kind, the
// number and the order of events.
QList<RVErrorType> typesOf(const RVErrorHistory &theHistory)
{
    QList<RVErrorType> types;
    for (const RVErrorEvent &event : theHistory.events())
        types.append(event.type());
    return types;
}

// Makes the same bytes for the same size, so calling it again gives the expected content. i * 7
// alone would repeat every 256 bytes; i / 251 shifts the pattern, so that byte 0 is 0 but byte 256
// is 1 (1792 + 1, low byte). A block that was lost, doubled or swapped therefore tends to show in
// the comparison.
QByteArray bigContent(int theSize)
{
    // The buffer may start uninitialized because the loop sets each byte.
    QByteArray data(theSize, Qt::Uninitialized);
    for (int i = 0; i < theSize; ++i)
        data[i] = char(i * 7 + i / 251);
    return data;
}

TEST(RVFileHandler, MkPathCreatesParentsAndReportsFailure)
{
    RVTestTree tree;
    EXPECT_TRUE(RVFileHandler::mkPath(tree.path(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(QFileInfo(tree.path(QStringLiteral("a/b/c"))).isDir());
    // Asking again for a folder that is already there counts as success.
    EXPECT_TRUE(RVFileHandler::mkPath(tree.path(QStringLiteral("a/b/c"))));

    // A regular file as parent blocks the creation even for root, which missing permissions would
    // not do.
    const QString blocked = tree.write(QStringLiteral("file"), "x") + QStringLiteral("/sub");
    RVErrorHistory history;
    // An event from before the call shows that mkPath appends to the history and does not clear
    // it.
    history.append(RVErrorWarning, QStringLiteral("earlier"));
    EXPECT_FALSE(RVFileHandler::mkPath(blocked, &history));
    EXPECT_EQ(typesOf(history), (QList<RVErrorType> {RVErrorWarning, RVErrorCouldNotMakePath}));
    EXPECT_EQ(history.events().last().message(), blocked);
    // The history is optional; the result must be the same without one.
    EXPECT_FALSE(RVFileHandler::mkPath(blocked));
}

// Gives each copy test a source of 300000 bytes and a different, short file at the target name, so
// it is plain afterwards whether the target was replaced, kept or damaged. myHistory collects over
// all calls of a test, hence a single isEmpty() at the end covers them all.
class RVFileHandlerCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mySource = myTree.write(QStringLiteral("src/photo.jpg"), bigContent(300000));
        myOldTarget = myTree.write(QStringLiteral("dst/photo.jpg"), "old content");
    }

    RVTestTree myTree;
    QString mySource;
    QString myOldTarget;
    RVErrorHistory myHistory;
};

TEST_F(RVFileHandlerCopy, SameFileIsLeftAlone)
{
    // The same file under another spelling: comparing the path strings would not recognize it, and
    // a copy onto itself could destroy the source.
    const QString relative = QDir::current().relativeFilePath(mySource);
    EXPECT_TRUE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(relative), false, &myHistory));
    EXPECT_TRUE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(mySource), true, &myHistory));
    EXPECT_EQ(RVTestEnvironment::readFile(mySource), bigContent(300000));
    EXPECT_TRUE(myHistory.isEmpty());
}

TEST_F(RVFileHandlerCopy, HardLinkOnlyOntoAFreeName)
{
    const QString fresh = myTree.path(QStringLiteral("dst/linked.jpg"));
    EXPECT_TRUE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(fresh), true, &myHistory));
    // The shared inode proves a real hard link; equal content alone would also fit a plain copy.
    EXPECT_EQ(inodeOf(fresh), inodeOf(mySource));

    // An existing target cannot be linked over: it becomes a separate copy.
    EXPECT_TRUE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(myOldTarget), true, &myHistory));
    // Different inodes with equal content: the request for a link fell back to a copy, and that is
    // neither a failure nor an event.
    EXPECT_NE(inodeOf(myOldTarget), inodeOf(mySource));
    EXPECT_EQ(RVTestEnvironment::readFile(myOldTarget), bigContent(300000));
    EXPECT_TRUE(myHistory.isEmpty());
}

TEST_F(RVFileHandlerCopy, OverwritesAndCreatesMissingFolders)
{
    // With the common umask 022 a new file would get 0644, so finding 0640 at the target shows
    // that the source's mode was carried over.
    chmod(QFile::encodeName(mySource).constData(), 0640);
    const QString deep = myTree.path(QStringLiteral("new/deeper/photo.jpg"));
    // One round replaces an existing file, the other needs two folder levels that do not exist
    // yet. The result has to be the same for both.
    for (const QString &target : {myOldTarget, deep}) {
        EXPECT_TRUE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(target), false, &myHistory));
        EXPECT_EQ(RVTestEnvironment::readFile(target), bigContent(300000));
        EXPECT_EQ(modeOf(target), mode_t(0640));
    }
    EXPECT_TRUE(myHistory.isEmpty());
    // No temporary files stay behind.
    EXPECT_EQ(entriesOf(myTree.path(QStringLiteral("dst"))), QStringList {QStringLiteral("photo.jpg")});
}

TEST_F(RVFileHandlerCopy, TargetThatCannotBeReplacedGivesOneDeleteEvent)
{
    const QString folder = myTree.path(QStringLiteral("dst/album"));
    // The file inside keeps the folder from being removed as an empty one, so the target really
    // cannot make way.
    myTree.write(QStringLiteral("dst/album/inside.jpg"), "inside");
    RVMessageCapture warnings;
    EXPECT_FALSE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(folder), false, &myHistory));
    // Only the history tells: no "... failed." line for a target that stays.
    EXPECT_EQ(warnings.messages(), QStringList());
    // Exactly one event, with the target as its message: the failed replacement is not reported a
    // second time as a failed copy.
    EXPECT_EQ(typesOf(myHistory), QList<RVErrorType> {RVErrorCouldNotDeleteFile});
    EXPECT_EQ(myHistory.events().first().message(), folder);
    EXPECT_EQ(RVTestEnvironment::readFile(folder + QStringLiteral("/inside.jpg")), QByteArray("inside"));
    EXPECT_EQ(entriesOf(myTree.path(QStringLiteral("dst"))),
              (QStringList {QStringLiteral("album"), QStringLiteral("photo.jpg")}));
}

TEST_F(RVFileHandlerCopy, FailedCopyKeepsTheOldTarget)
{
    {
        // The disk fills up half-way through the copy.
        FileSizeLimit full(100000);
        EXPECT_FALSE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(myOldTarget), false, &myHistory));
    }
    // The limit ended with the block above, so this failure comes from the missing source alone.
    EXPECT_FALSE(RVFileHandler::copyFile(QFileInfo(myTree.path(QStringLiteral("src/missing.jpg"))),
                                         QFileInfo(myOldTarget), false, &myHistory));
    EXPECT_EQ(typesOf(myHistory), (QList<RVErrorType> {RVErrorCouldNotCopyFile, RVErrorCouldNotCopyFile}));
    // Copy events name both sides as "source => target", unlike path and delete events, which
    // carry one path.
    EXPECT_EQ(myHistory.events().first().message(), mySource + QStringLiteral(" => ") + myOldTarget);
    EXPECT_EQ(RVTestEnvironment::readFile(myOldTarget), QByteArray("old content"));
    // A copy that broke off at 100000 of 300000 bytes must also clean up its partial file.
    EXPECT_EQ(entriesOf(myTree.path(QStringLiteral("dst"))), QStringList {QStringLiteral("photo.jpg")});
}

TEST_F(RVFileHandlerCopy, FolderThatCannotBeMadeGivesOnePathEvent)
{
    // A file standing where the target's folder should be. The copy stops at that point, so the
    // path event is the only one and no copy event follows it.
    const QString blocker = myTree.write(QStringLiteral("blocker"), "file, not folder");
    EXPECT_FALSE(
        RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(blocker + QStringLiteral("/x.jpg")), false, &myHistory));
    EXPECT_EQ(typesOf(myHistory), QList<RVErrorType> {RVErrorCouldNotMakePath});
    EXPECT_FALSE(RVFileHandler::copyFile(QFileInfo(mySource), QFileInfo(blocker + QStringLiteral("/x.jpg"))));
}

// A copy reads its source only when it is a regular file (a link to one too), opened
// without waiting: a pipe would hold the copy up for a writer, and /dev/zero would fill the
// disk. Once with a hard link tried first, which must not link a pipe either. In a child
// under a watchdog and a memory limit, since an open or a read that waits never ends.
TEST_F(RVFileHandlerCopy, OnlyRegularFilesAreCopied)
{
    // When this returns false, the test body is not to run in this process. The work below belongs
    // to the child.
    if (!RVTestChild::inFreshProcess({}, false, 512))
        return;
    const RVTestWatchdog watchdog(30);
    const QString pipe = myTree.path(QStringLiteral("src/pipe.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = myTree.path(QStringLiteral("src/album.jpg"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // EXPECT and not ASSERT, because a fatal gtest assertion returns without a value and so cannot
    // stand in a lambda that returns the path.
    const auto linkTo = [&](const QString &theTarget, const QString &theName) {
        const QString path = myTree.path(QStringLiteral("src/") + theName);
        EXPECT_TRUE(QFile::link(theTarget, path));
        return path;
    };
    // A pipe, an endless device, a link to each of them and a folder. The links matter because
    // looking only at the entry itself would not tell what an open would reach.
    const QStringList sources = {pipe, linkTo(pipe, QStringLiteral("to-pipe.jpg")), QStringLiteral("/dev/zero"),
                                 linkTo(QStringLiteral("/dev/zero"), QStringLiteral("to-zero.jpg")), folder};
    RVMessageCapture quiet;
    // Two link modes times five sources make ten refused copies, after each of which the old
    // target must be intact.
    for (const bool hardLink : {false, true}) {
        for (const QString &source : sources) {
            SCOPED_TRACE(source.toStdString() + (hardLink ? " hard link" : ""));
            // Starts each round with an empty history; otherwise the events would add up and the
            // check for a single one would fail from the second round on.
            myHistory = RVErrorHistory();
            EXPECT_FALSE(RVFileHandler::copyFile(QFileInfo(source), QFileInfo(myOldTarget), hardLink, &myHistory));
            EXPECT_EQ(typesOf(myHistory), QList<RVErrorType> {RVErrorCouldNotCopyFile});
            EXPECT_EQ(RVTestEnvironment::readFile(myOldTarget), QByteArray("old content"));
            EXPECT_EQ(entriesOf(myTree.path(QStringLiteral("dst"))), QStringList {QStringLiteral("photo.jpg")});
        }
    }
    // A link to a regular file is copied as the file.
    EXPECT_TRUE(RVFileHandler::copyFile(QFileInfo(linkTo(mySource, QStringLiteral("to-photo.jpg"))),
                                        QFileInfo(myOldTarget), true, &myHistory));
    EXPECT_EQ(RVTestEnvironment::readFile(myOldTarget), bigContent(300000));
    // The target must hold the content itself. If the link had been reproduced there, reading
    // would give the same bytes and only this check would notice.
    EXPECT_FALSE(QFileInfo(myOldTarget).isSymLink());
}

TEST(RVFileHandler, WriteBinaryFileReportsEveryFailure)
{
    RVTestTree tree;
    const QString file = tree.write(QStringLiteral("data.bin"), "old");
    // An unusual mode that common umasks do not give to new files, so finding it again after the
    // save shows that it was preserved.
    chmod(QFile::encodeName(file).constData(), 0604);
    const QByteArray data = bigContent(200000);

    EXPECT_TRUE(RVFileHandler::writeBinaryFile(QFileInfo(file), data));
    EXPECT_EQ(RVTestEnvironment::readFile(file), data);
    EXPECT_EQ(modeOf(file), mode_t(0604));
    // Empty data is a valid save that leaves a file of size 0, not an error.
    EXPECT_TRUE(RVFileHandler::writeBinaryFile(QFileInfo(file), QByteArray()));
    EXPECT_EQ(QFileInfo(file).size(), 0);
    // Puts known content back for the failure below. ASSERT, since the later comparison with "old"
    // means nothing if this save did not work.
    ASSERT_TRUE(RVFileHandler::writeBinaryFile(QFileInfo(file), "old"));

    {
        // 50000 bytes are far fewer than the 200000 to be written, so the save breaks off in the
        // middle.
        FileSizeLimit full(50000);
        EXPECT_FALSE(RVFileHandler::writeBinaryFile(QFileInfo(file), data));
    }
    EXPECT_EQ(RVTestEnvironment::readFile(file), QByteArray("old"));
    EXPECT_EQ(entriesOf(tree.path()), QStringList {QStringLiteral("data.bin")});

    // A missing parent folder is an error here, whereas copyFile creates it.
    EXPECT_FALSE(RVFileHandler::writeBinaryFile(QFileInfo(tree.path(QStringLiteral("missing/x.bin"))), data));
    EXPECT_FALSE(RVFileHandler::writeBinaryFile(QFileInfo(tree.path()), data));

    // Writes to /dev/full fail with ENOSPC. Besides the false result, the device node must
    // survive: a save that works by renaming could, when run as root, put a regular file in its
    // place.
    EXPECT_FALSE(RVFileHandler::writeBinaryFile(QFileInfo(QStringLiteral("/dev/full")), data));
    struct stat info;
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A full disk during a save, for data that fits Qt's write buffer (whose failed flush
// QSaveFile::commit() ignores) and for data far above it. In a child process, so the
// limit binds nothing else.
TEST(RVFileHandler, SavesUnderAFileSizeLimitFailAndKeepTheOriginal)
{
    // The parent hands the tree's path to the child through this environment variable; both
    // branches must use the same name.
    const QString folderVariable = QStringLiteral("RV_SAVE_CHILD_FOLDER");
    const QStringList names = {QStringLiteral("saved.bin"), QStringLiteral("binary.bin"), QStringLiteral("text.txt")};
    // The child runs this branch and touches only files the parent made. A failed EXPECT here
    // turns into a non-zero exit code, which the parent checks.
    if (RVTestChild::isChild()) {
        const QDir folder(qEnvironmentVariable(qPrintable(folderVariable)));
        FileSizeLimit full(100);
        // 150 bytes exceed the limit of 100 and yet fit the write buffer, so the error appears
        // only on flushing; 1 << 20 (1048576) bytes do not fit and fail while writing.
        for (const int size : {150, 1 << 20}) {
            const QByteArray data(size, 'n');
            EXPECT_FALSE(RVFileHandler::saveFile(folder.filePath(names.at(0)), data)) << size;
            EXPECT_FALSE(RVFileHandler::writeBinaryFile(QFileInfo(folder.filePath(names.at(1))), data)) << size;
            EXPECT_FALSE(RVStringHelper::writeUTF8File(folder.filePath(names.at(2)), QString::fromLatin1(data)))
                << size;
        }
        return;
    }
    RVTestTree tree;
    // The original has to be there before the child starts, written without the limit and
    // different from the child's run of 'n' bytes.
    const QByteArray original = bigContent(80);
    for (const QString &name : names)
        tree.write(name, original);
    RVTestChild child;
    child.start({{folderVariable, tree.path()}});
    ASSERT_TRUE(child.waitForFinished());
    // The child's output is attached, because its failed checks would otherwise show here only as
    // a number.
    EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().constData();
    for (const QString &name : names)
        EXPECT_EQ(RVTestEnvironment::readFile(tree.path(name)), original) << name.toStdString();
    // entriesOf() sorts by name, while names starts with saved.bin. The sorted comparison also
    // shows that no temporary file stayed behind.
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(entriesOf(tree.path()), sorted);
}

// Binary files are written as photos are: a link at the path is replaced, not followed, and
// a pipe, a device or a folder is refused without being opened; reads take regular files
// only (through a link too) and never wait. A pipe or device that was opened would block
// or never end, so this runs in a child under a watchdog and a memory limit.
TEST(RVFileHandler, BinaryFilesNeverGoThroughWhatStandsAtThePath)
{
    // The parent only starts the child and judges its exit; the file operations that might block
    // stay out of this process.
    if (!RVTestChild::isChild()) {
        RVTestChild child;
        child.setMemoryLimit(512);
        child.start();
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(3000).constData();
        EXPECT_EQ(child.exitCode(), 0) << child.standardOutput().right(3000).constData();
        return;
    }
    const RVTestWatchdog watchdog(30);
    RVTestTree tree;
    const QString other = tree.write(QStringLiteral("other.bin"), "other");
    // One kind of entry at the path: plant creates it, read is what reading must give before the
    // save, and written tells whether the save may replace it.
    struct Row
    {
        const char *name;
        std::function<void(const QString &)> plant;
        QByteArray read;
        bool written;
    };
    // The target is captured by value. The rows call it with temporaries that are gone by the time
    // plant runs, so a reference would dangle.
    const auto linkTo = [](const QString &theTarget) {
        return [theTarget](const QString &thePath) { QFile::link(theTarget, thePath); };
    };
    const auto pipe = [](const QString &thePath) { mkfifo(QFile::encodeName(thePath).constData(), 0600); };
    const QList<Row> rows = {
        {"link to a file", linkTo(other), "other", true},
        {"dangling link", linkTo(tree.path(QStringLiteral("gone"))), QByteArray(), true},
        {"link to a device", linkTo(QStringLiteral("/dev/zero")), QByteArray(), true},
        {"link to a pipe", linkTo(tree.path(QStringLiteral("pipe0"))), QByteArray(), true},
        {"pipe", pipe, QByteArray(), false},
        {"folder", [](const QString &thePath) { QDir().mkdir(thePath); }, QByteArray(), false},
    };
    // The link row only names pipe0, so it is enough to create the pipe before the loop plants the
    // link.
    pipe(tree.path(QStringLiteral("pipe0")));
    RVMessageCapture quiet;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        SCOPED_TRACE(row.name);
        const QString path = tree.path(QStringLiteral("entry%1.bin").arg(i));
        row.plant(path);
        struct stat before;
        // lstat() describes the entry itself. stat() would follow a link and report on the file
        // behind it.
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
        // Reading comes before writing, while the planted entry is still there. An entry that is
        // refused reads as empty.
        EXPECT_EQ(RVFileHandler::readBinaryFile(QFileInfo(path)), row.read);
        EXPECT_EQ(RVFileHandler::writeBinaryFile(QFileInfo(path), "new"), row.written);
        struct stat after;
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0);
        // A replaced entry is now a regular file, even where a link stood. One that was refused
        // must still be the same inode with the same type and mode, so it was not removed and made
        // anew.
        if (row.written) {
            EXPECT_TRUE(S_ISREG(after.st_mode));
            EXPECT_EQ(RVFileHandler::readBinaryFile(QFileInfo(path)), QByteArray("new"));
        } else {
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
    // Still "other" although a link to it was saved over: the new bytes went to the link's place
    // and not through it. The pipe behind the other link must likewise remain a pipe.
    EXPECT_EQ(RVTestEnvironment::readFile(other), QByteArray("other"));
    struct stat pipeEntry;
    ASSERT_EQ(lstat(QFile::encodeName(tree.path(QStringLiteral("pipe0"))).constData(), &pipeEntry), 0);
    EXPECT_TRUE(S_ISFIFO(pipeEntry.st_mode));
}

// Whatever stands at a photo's path, the save replaces it by a regular file or refuses it,
// and never opens it: a pipe there would block a save that opens it, so this runs in a child.
TEST(RVFileHandler, ReplacePhotoFileNeverWritesThroughThePath)
{
    // As above, only the child goes on from here.
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    const QString other = tree.write(QStringLiteral("other.bin"), "other");
    // The umask can be read only by setting it, so it is put back at once. New files are expected
    // with 0666 & ~mask, for example 0644 for 022.
    const mode_t mask = umask(0);
    umask(mask);
    // One kind of entry at the photo's path, whether the save may replace it, and the mode
    // expected then. An existing regular file keeps its mode, while a missing file or a link gives
    // a new file with the default mode.
    struct Row
    {
        const char *name;
        std::function<void(const QString &)> plant;
        bool replaced;
        mode_t mode; // of the file afterwards, when replaced
    };
    const QList<Row> rows = {
        {"regular",
         [&](const QString &thePath) {
             tree.write(QFileInfo(thePath).fileName(), "old");
             chmod(QFile::encodeName(thePath).constData(), 0604);
         },
         true, 0604},
        {"write-protected",
         [&](const QString &thePath) {
             // Write protection is honoured although replacing a file needs only write access to
             // its folder, so the expected result depends on the user who runs the test.
             tree.write(QFileInfo(thePath).fileName(), "old");
             chmod(QFile::encodeName(thePath).constData(), 0444);
         },
         // Root may write any file, as QFileInfo::isWritable() tells the viewer.
         ::geteuid() == 0, 0444},
        {"missing", [](const QString &) {}, true, mode_t(0666 & ~mask)},
        {"link", [&](const QString &thePath) { QFile::link(other, thePath); }, true, mode_t(0666 & ~mask)},
        {"dangling link", [&](const QString &thePath) { QFile::link(tree.path(QStringLiteral("gone")), thePath); },
         true, mode_t(0666 & ~mask)},
        {"pipe", [](const QString &thePath) { mkfifo(QFile::encodeName(thePath).constData(), 0600); }, false, 0},
        {"folder", [](const QString &thePath) { QDir().mkdir(thePath); }, false, 0},
    };
    RVMessageCapture quiet;
    for (int i = 0; i < rows.size(); ++i) {
        const Row &row = rows.at(i);
        SCOPED_TRACE(row.name);
        const QString path = tree.path(QStringLiteral("photo%1.jpg").arg(i));
        row.plant(path);
        struct stat before;
        // before is filled only if something stood there. The "missing" row leaves it unset, which
        // is harmless because that row expects a replacement and never reaches the comparison with
        // before.
        const bool existed = lstat(QFile::encodeName(path).constData(), &before) == 0;
        EXPECT_EQ(RVFileHandler::replacePhotoFile(QFileInfo(path), "new"), row.replaced);
        struct stat after;
        // Afterwards an entry must exist if there was one or if the save made one; a save that
        // removes the old entry and then fails would be caught here. ASSERT, because the checks
        // below read after.
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after) == 0, existed || row.replaced);
        if (row.replaced) {
            EXPECT_TRUE(S_ISREG(after.st_mode));
            EXPECT_EQ(after.st_mode & 07777, row.mode);
            EXPECT_EQ(RVTestEnvironment::readFile(path), QByteArray("new"));
        } else {
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
        }
    }
    EXPECT_EQ(RVTestEnvironment::readFile(other), QByteArray("other"));
    EXPECT_FALSE(RVFileHandler::replacePhotoFile(QFileInfo(tree.path(QStringLiteral("missing/x.jpg"))), "new"));
    // other.bin plus one entry for each of the 7 rows makes 8. A leftover temporary file, or a
    // file created at the dangling link's target, would raise the count.
    EXPECT_EQ(entriesOf(tree.path()).size(), 1 + rows.size());
}

TEST(RVFileHandler, ReadingFiles)
{
    RVTestTree tree;
    // Mixes CRLF and LF, an empty line, umlauts and a last line without line end. The text reader
    // drops both kinds of line end, keeps the empty line as an empty string and decodes UTF-8,
    // while the binary reader returns the bytes unchanged.
    const QString text = tree.write(QStringLiteral("t.txt"), "erste Zeile\r\nzweite Zeile: äöü\n\nletzte");
    EXPECT_EQ(RVFileHandler::readTextFile(QFileInfo(text)),
              (QStringList {QStringLiteral("erste Zeile"), QStringLiteral("zweite Zeile: äöü"), QString(),
                            QStringLiteral("letzte")}));
    EXPECT_EQ(RVFileHandler::readBinaryFile(QFileInfo(text)), RVTestEnvironment::readFile(text));

    // Captures from the debug level up, so the message about a missing file is seen whatever its
    // severity.
    RVMessageCapture capture(QtDebugMsg);
    EXPECT_TRUE(RVFileHandler::readTextFile(QFileInfo(tree.path(QStringLiteral("missing.txt")))).isEmpty());
    // ASSERT, because first() on an empty list is not allowed. One message per failed read: the
    // count goes from 1 to 2 below.
    ASSERT_EQ(capture.messages().size(), 1);
    EXPECT_TRUE(capture.messages().first().contains(tree.path(QStringLiteral("missing.txt"))));
    EXPECT_TRUE(RVFileHandler::readBinaryFile(QFileInfo(tree.path(QStringLiteral("missing.bin")))).isEmpty());
    ASSERT_EQ(capture.messages().size(), 2);
    EXPECT_TRUE(capture.messages().last().startsWith(
        QStringLiteral("RVFileHandler::readBinaryFile Konnte Datei nicht öffnen: \"")));
}

// Opened on a descriptor that was checked first, the file still answers with the name it
// was opened under: uploads and messages name it.
TEST(RVFileHandler, ARegularFileOpenedWithoutBlockingKeepsItsName)
{
    RVTestTree tree;
    const QString plain = tree.write(QStringLiteral("bild.jpg"), "eins");
    // Blanks, quotes and an umlaut must come back unchanged from fileName().
    const QString odd = tree.write(QStringLiteral("Oma \"Erna\" Müller 1.jpg"), "zwei");
    // For a link the name is that of the link, not of the file it leads to.
    const QString link = tree.path(QStringLiteral("verweis.jpg"));
    ASSERT_TRUE(QFile::link(plain, link));
    for (const QString &path : {plain, odd, link}) {
        RVRegularFile file;
        ASSERT_TRUE(RVFileHandler::openRegularFile(path, &file)) << path.toStdString();
        EXPECT_EQ(file.fileName(), path);
        // QFileDevice::fileName() is virtual. Asking through the base class shows that code which
        // knows only a QFileDevice gets the right name too.
        const QFileDevice &device = file;
        EXPECT_EQ(device.fileName(), path) << "through the base class too";
        EXPECT_FALSE(file.readAll().isEmpty());
    }
}

TEST(RVFileHandler, HtmlImagesPointIntoTheFilesFolder)
{
    RVTestTree tree;
    // Two relative sources, one with extra blanks after "src=", an absolute path and a web
    // address. Only the relative ones get the folder in front, so img/b.png becomes
    // <folder>/img/b.png, and the extra blanks disappear.
    const QString html = tree.write(
        QStringLiteral("help/index.html"),
        "<img src=\"a.png\"><img src=  \"img/b.png\">\n<img src=\"/abs/c.png\"><img src=\"https://x.org/d.png\">");
    const QString folder = tree.path(QStringLiteral("help"));
    EXPECT_EQ(RVFileHandler().readHtmlFile(QFileInfo(html)),
              QStringLiteral("<img src=\"%1/a.png\"><img src=\"%1/img/b.png\">\n<img src=\"/abs/c.png\"><img "
                             "src=\"https://x.org/d.png\">")
                  .arg(folder));
}

// One lookup: path is searched for among folders, and expected is the entry that must come back,
// in the spelling used in the list.
struct FolderRow
{
    const char *path;
    QStringList folders;
    const char *expected; // nullptr: not found
};

TEST(RVFileHandler, ParentDirectoryMatchesWholeComponents)
{
    const QStringList ab = {QStringLiteral("/a/b")};
    // As text "/a/bc" begins with "/a/b", but bc is another component, so the first row must fall
    // through to "/a" and the second finds nothing. A folder counts as its own parent,
    // "/a/b/../bc" is resolved before matching, and neither an empty entry nor the deeper
    // "/a/b/c/d" may match "/a/b/c".
    const QList<FolderRow> rows = {
        {"/a/bc", {QStringLiteral("/a/b"), QStringLiteral("/a")}, "/a"},
        {"/a/bc", ab, nullptr},
        {"/a/b", ab, "/a/b"},
        {"/a/b/", ab, "/a/b"},
        {"/a/b/c/d", ab, "/a/b"},
        {"/a/b/c", {QStringLiteral("/a/b/")}, "/a/b/"},
        {"/a/b/../bc", ab, nullptr},
        {"/a", ab, nullptr},
        {"/x/y", {QStringLiteral("/")}, "/"},
        {"/a/b/c", {QString(), QStringLiteral("/a/b/c/d"), QStringLiteral("/a")}, "/a"},
    };
    for (const FolderRow &row : rows) {
        const QString path = QString::fromLatin1(row.path);
        // Preset to the opposite of the expected answer, so the check fails if the call leaves the
        // flag alone.
        bool found = !row.expected;
        const QString result = RVFileHandler::parentDirectoryOf(path, row.folders, &found);
        EXPECT_EQ(found, row.expected != nullptr) << row.path;
        // Without a match the path itself comes back, so only the flag can tell this from a folder
        // that matched itself.
        EXPECT_EQ(result, row.expected ? QString::fromLatin1(row.expected) : path) << row.path;

        // The same rows for the QDir overload. Empty names are left out because QDir takes an
        // empty path as the current directory, which would be a different test.
        QList<QDir> dirs;
        for (const QString &folder : row.folders) {
            if (!folder.isEmpty())
                dirs.append(QDir(folder));
        }
        found = !row.expected;
        const QDir dirResult = RVFileHandler::parentDirectoryOf(QDir(path), dirs, &found);
        EXPECT_EQ(found, row.expected != nullptr) << row.path;
        // Compared as absolute paths since QDir drops a trailing slash: the row expecting "/a/b/"
        // gives "/a/b" here.
        EXPECT_EQ(dirResult.absolutePath(),
                  QDir(row.expected ? QString::fromLatin1(row.expected) : path).absolutePath())
            << row.path;
        // A file directly inside path must get the same answer as path itself, from both list
        // types.
        EXPECT_EQ(RVFileHandler::isInFolder(QFileInfo(path + QStringLiteral("/file.jpg")), row.folders),
                  row.expected != nullptr)
            << row.path;
        EXPECT_EQ(RVFileHandler::isInFolder(QFileInfo(path + QStringLiteral("/file.jpg")), dirs),
                  row.expected != nullptr)
            << row.path;
    }
    // The flag may be omitted; a caller then just gets the path back when nothing matches.
    EXPECT_EQ(RVFileHandler::parentDirectoryOf(QStringLiteral("/a"), ab), QStringLiteral("/a"));
}

TEST(RVFileHandler, SmallPathHelpers)
{
    RVTestTree tree;
    const QString a = tree.write(QStringLiteral("one/a.jpg"), "a");
    const QString b = tree.write(QStringLiteral("one/b.jpg"), "b");
    const QString c = tree.write(QStringLiteral("two/c.jpg"), "c");
    // Two files in "one" give that folder once, a folder in the list stands for itself and not for
    // its parent, and the missing file adds nothing, or the tree's root would be in the result.
    QStringList folders = RVFileHandler::containingDirectories(
        {a, b, c, tree.path(QStringLiteral("one")), tree.path(QStringLiteral("missing.jpg"))});
    folders.sort();
    EXPECT_EQ(folders, (QStringList {tree.path(QStringLiteral("one")), tree.path(QStringLiteral("two"))}));

    EXPECT_EQ(RVFileHandler::convertQDirList2QStringList({QDir(QStringLiteral("/z")), QDir(QStringLiteral("/a/b/"))}),
              (QStringList {QStringLiteral("/z"), QStringLiteral("/a/b")}));

    EXPECT_EQ(RVFileHandler::makeCategoriesPathRelative(QStringLiteral("/x/categories/flowers/rose.svg")),
              QStringLiteral("categories/flowers/rose.svg"));
    // The last "categories" component counts: everything before it is cut, including the earlier
    // one. A path without such a component stays as it is.
    EXPECT_EQ(RVFileHandler::makeCategoriesPathRelative(QStringLiteral("/categories/a/categories/b.svg")),
              QStringLiteral("categories/b.svg"));
    EXPECT_EQ(RVFileHandler::makeCategoriesPathRelative(QStringLiteral("/x/y.svg")), QStringLiteral("/x/y.svg"));
}

// Plants a small source tree in which each file holds its own relative name, so a copy can be
// checked for having come from the right place.
class RVFileHandlerTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The files in the CVS folders end in .jpg on purpose: the name filter would accept them,
        // so only the folder rule can keep them out. top.txt tests the filter itself and w.JPG its
        // letter case.
        for (const char *name : {"top.jpg", "top.txt", "a/x.jpg", "a/y.jpg", "a/deep/z.jpg", "CVS/Entries.jpg",
                                 "a/CVS/Root.jpg", "b/w.JPG"})
            myTree.write(QStringLiteral("source/") + QString::fromLatin1(name), name);
    }

    // Lists files and folders below target by relative path. Sorted because QDirIterator promises
    // no order. Hidden entries are not listed, as the filter does not ask for them.
    QStringList copiedFiles() const
    {
        QStringList files;
        QDirIterator it(myTree.path(QStringLiteral("target")), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next().mid(myTree.path(QStringLiteral("target/")).size()));
        files.sort();
        return files;
    }

    RVTestTree myTree;
};

TEST_F(RVFileHandlerTree, CopyTreeSkipsCvsFolders)
{
    QProgressDialog dialog;
    RVFileHandler handler;
    // The dialog's maximum ends up as the number of files to copy: top.jpg, a/x.jpg, a/y.jpg,
    // a/deep/z.jpg and b/w.JPG make 5.
    EXPECT_TRUE(handler.copyTree(myTree.path(QStringLiteral("source")), myTree.path(QStringLiteral("target")),
                                 {QStringLiteral("*.jpg")}, &dialog));
    // Name filters ignore the letter case.
    EXPECT_EQ(dialog.maximum(), 5);
    EXPECT_EQ(copiedFiles(),
              (QStringList {QStringLiteral("a"), QStringLiteral("a/deep"), QStringLiteral("a/deep/z.jpg"),
                            QStringLiteral("a/x.jpg"), QStringLiteral("a/y.jpg"), QStringLiteral("b"),
                            QStringLiteral("b/w.JPG"), QStringLiteral("top.jpg")}));
    EXPECT_EQ(RVTestEnvironment::readFile(myTree.path(QStringLiteral("target/a/deep/z.jpg"))),
              QByteArray("a/deep/z.jpg"));
    // A missing source is an empty tree and not an error: no files are counted and the copy step
    // succeeds. That step also accepts a null dialog.
    EXPECT_EQ(
        handler.copyTreeDirectories(myTree.path(QStringLiteral("missing")), myTree.path(QStringLiteral("target2")), {}),
        0u);
    EXPECT_TRUE(handler.copyTreeFiles(myTree.path(QStringLiteral("missing")), myTree.path(QStringLiteral("target2")),
                                      {}, nullptr));
}

TEST_F(RVFileHandlerTree, CancelStopsEveryLevel)
{
    // No file at the top: the cancel is seen in a subfolder and must end the whole copy.
    QFile::remove(myTree.path(QStringLiteral("source/top.jpg")));
    QProgressDialog dialog;
    // Cancelled before copying begins, so the copy has to notice it at the first opportunity.
    dialog.cancel();
    RVFileHandler handler;
    // The folders are made first, in a step that takes no dialog and so is not affected by the
    // cancel.
    handler.copyTreeDirectories(myTree.path(QStringLiteral("source")), myTree.path(QStringLiteral("target")),
                                {QStringLiteral("*.jpg")});
    EXPECT_FALSE(handler.copyTreeFiles(myTree.path(QStringLiteral("source")), myTree.path(QStringLiteral("target")),
                                       {QStringLiteral("*.jpg")}, &dialog));
    // Exactly one file arrives before the cancel takes effect. Two or more would mean that a
    // subfolder stopped but its parent went on with the next one.
    const QStringList files = copiedFiles().filter(QStringLiteral(".jpg"), Qt::CaseInsensitive);
    EXPECT_EQ(files.size(), 1) << files.join(QLatin1Char(' ')).toStdString();
}

TEST_F(RVFileHandlerTree, RecursiveRemoveNeverOpensPermissions)
{
    const QString source = myTree.path(QStringLiteral("source"));
    const QString readOnlyPhoto = source + QStringLiteral("/a/x.jpg");
    // Deleting a file needs write access to its folder and not to the file, so this one must go
    // without any change of permissions.
    chmod(QFile::encodeName(readOnlyPhoto).constData(), 0400);
    const QString hidden = myTree.write(QStringLiteral("source/a/.hidden.jpg"), "hidden");
    chmod(QFile::encodeName(hidden).constData(), 0440);
    // A link to a folder outside the tree is removed, never followed.
    const QString outside = myTree.write(QStringLiteral("outside/keep.jpg"), "keep");
    // The link sits in b, which must vanish completely, while the folder behind it keeps its file.
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("outside")), source + QStringLiteral("/b/link")));

    RVFileHandler::recursiveRemove(source);

    EXPECT_EQ(RVTestEnvironment::readFile(outside), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(readOnlyPhoto));
    EXPECT_FALSE(QFileInfo::exists(source + QStringLiteral("/b")));
    // The hidden file keeps its folder and the tree's root, with its permissions untouched.
    EXPECT_EQ(entriesOf(source), QStringList {QStringLiteral("a")});
    // Everything visible in "a" is gone, the subfolders deep and CVS included; only the hidden
    // file is left.
    EXPECT_EQ(entriesOf(source + QStringLiteral("/a")), QStringList {QStringLiteral(".hidden.jpg")});
    EXPECT_EQ(modeOf(hidden), mode_t(0440));

    // With the hidden file out of the way, a second call, this time through the QDir overload,
    // removes the rest, so nothing else had been holding the folders.
    QFile::remove(hidden);
    RVFileHandler::recursiveRemove(QDir(source));
    EXPECT_FALSE(QFileInfo::exists(source));
}

} // namespace
