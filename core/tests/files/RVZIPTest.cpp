/*
 * Checks that RVZIP unpacks archives without writing outside the target folder, and what it
 * returns, lists and signals along the way. Archives are built with QuaZip, some with entry names,
 * links or header values a normal packer would not write, and then unpacked inside a temporary
 * tree. Three outcomes are told apart: unwanted entries are skipped and the call still succeeds,
 * damaged entries make it fail but the rest is unpacked, and exceeded size limits stop it at once.
 * Later tests damage bytes of finished archives and measure memory use.
 */
#include "core/files/RVZIP.h"

#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <quazip/quacrc32.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The default values let a test name just the name and data of an ordinary entry. For a link, data
// holds the path it points to. The password is not owned and must outlive the writing, as a string
// literal does.
struct Entry
{
    QString name;
    QByteArray data;
    bool link = false;
    const char *password = nullptr;
};

// Writes an archive with arbitrary entry names, as a hostile sender could.
bool writeArchive(const QString &thePath, const QList<Entry> &theEntries)
{
    QuaZip archive(thePath);
    if (!archive.open(QuaZip::mdCreate))
        return false;
    for (const Entry &entry : theEntries) {
        QuaZipNewInfo info(entry.name);
        // The upper 16 bits of the external attributes hold the Unix file mode, which is how an
        // archive marks an entry as a symbolic link.
        if (entry.link)
            info.externalAttr = quint32(S_IFLNK | 0777) << 16;
        QuaZipFile file(&archive);
        QuaCrc32 crc;
        // Zip encryption needs the checksum before the first data byte, so it is calculated ahead
        // and passed to open.
        if (!file.open(QIODevice::WriteOnly, info, entry.password, quint32(crc.calculate(entry.data))))
            return false;
        file.write(entry.data);
        file.close();
        // Closing the entry flushes the compressed data, so its error is asked for after close.
        if (file.getZipError() != ZIP_OK)
            return false;
    }
    archive.close();
    return archive.getZipError() == ZIP_OK;
}

// Counts the warnings logged while it lives.
class WarningCounter
{
public:
    // A Qt message handler is a plain function without an object, so the state has to be static.
    // For that reason counters must not overlap: a second one would save handle as its own
    // predecessor, and handle would then call itself without end.
    WarningCounter()
    {
        ourCount = 0;
        ourPrevious = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(ourPrevious); }
    int count() const { return ourCount; }

private:
    static void handle(QtMsgType theType, const QMessageLogContext &theContext, const QString &theMessage)
    {
        if (theType == QtWarningMsg)
            ++ourCount;
        // Messages are passed on, so counting does not hide them from the test output.
        ourPrevious(theType, theContext, theMessage);
    }
    static inline QtMessageHandler ourPrevious = nullptr;
    static inline int ourCount = 0;
};

// Each test gets its own tree and its own RVZIP, so size limits set in one test do not reach
// another.
class RVZIPTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(myTree.isValid()); }

    // Unpacks theEntries into "target"; the listed paths relative to the target.
    bool unpack(const QList<Entry> &theEntries, QStringList *theListed = nullptr)
    {
        // The archive lies beside the target, so a file that escapes by one level lands in a
        // folder the tests can list.
        const QString archive = myTree.path(QStringLiteral("in.zip"));
        EXPECT_TRUE(writeArchive(archive, theEntries));
        QStringList listed;
        const bool result = myZip.unzipToDir(archive, QDir(target()), &listed);
        // The paths in the list are absolute. Each is checked to lie below the target and then cut
        // by the length of the target plus one for the slash, which leaves "a/b" for an entry of
        // that name. Paths are appended, so a caller using the list twice must clear it first.
        if (theListed) {
            for (const QString &path : listed) {
                EXPECT_TRUE(path.startsWith(target() + QLatin1Char('/'))) << path.toStdString();
                theListed->append(path.mid(target().size() + 1));
            }
        }
        return result;
    }

    QString target() const { return myTree.path(QStringLiteral("target")); }
    QByteArray read(const QString &theRelative) const { return RVTestEnvironment::readFile(myTree.path(theRelative)); }

    RVTestTree myTree;
    RVZIP myZip;
};

TEST_F(RVZIPTest, EntriesLeavingTheTargetAreSkippedAndNotListed)
{
    QDir().mkpath(target());
    QStringList listed;
    // Backslashes count as separators: "a\b" becomes the file b in folder a, while "..\z" leads
    // out and is skipped like "../x". Skipped entries do not make the call fail.
    EXPECT_TRUE(unpack({{QStringLiteral("../x"), "1"},
                        {QStringLiteral("/abs/x"), "2"},
                        {QStringLiteral("a/../../y"), "3"},
                        {QStringLiteral("..\\z"), "4"},
                        {QStringLiteral("C:/w"), "5"},
                        {QStringLiteral("a\\b"), "6"},
                        {QStringLiteral("ok.txt"), "7"}},
                       &listed));
    EXPECT_EQ(listed, (QStringList {QStringLiteral("a/b"), QStringLiteral("ok.txt")}));
    EXPECT_EQ(read(QStringLiteral("target/a/b")), "6");
    // The parent folder must hold nothing but the archive and the target, which catches files that
    // escaped under any name.
    QStringList outside = QDir(myTree.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    outside.sort();
    EXPECT_EQ(outside, (QStringList {QStringLiteral("in.zip"), QStringLiteral("target")}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/abs/x")));
}

TEST_F(RVZIPTest, FoldersAreMadeAndListedButNotCounted)
{
    QSignalSpy progress(&myZip, &RVZIP::unzipProgress);
    QStringList listed;
    EXPECT_TRUE(unpack({{QStringLiteral("sub/"), {}},
                        {QStringLiteral("sub/f.txt"), "f"},
                        {QStringLiteral("g.txt"), "g"},
                        {QStringLiteral("deep/er/h.txt"), "h"}},
                       &listed));
    EXPECT_EQ(listed,
              (QStringList {QStringLiteral("sub"), QStringLiteral("sub/f.txt"), QStringLiteral("g.txt"),
                            QStringLiteral("deep/er/h.txt")}));
    EXPECT_TRUE(QFileInfo(target() + QStringLiteral("/sub")).isDir());
    ASSERT_EQ(progress.size(), 3);
    // The signal carries the files done so far and the number of entries in the archive. The
    // folder entry "sub/" sends no signal but is part of the total, so the last one is 3 of 4.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(progress.at(i), (QVariantList {qint64(i + 1), qint64(4)}));
}

TEST_F(RVZIPTest, ExistingFilesAreOverwritten)
{
    // The old content is longer than the new, so bytes left over from it would show if the file
    // were not truncated.
    myTree.write(QStringLiteral("target/f.txt"), "a much longer old content");
    EXPECT_TRUE(unpack({{QStringLiteral("f.txt"), "new"}}));
    EXPECT_EQ(read(QStringLiteral("target/f.txt")), "new");
}

TEST_F(RVZIPTest, LinksNeverLeadOutOfTheTarget)
{
    const QString secret = myTree.write(QStringLiteral("outside/secret.txt"), "secret");
    QDir().mkpath(target());
    // These links are in the target before unpacking, one to a folder and one to a file. Checking
    // entry names alone would not help, since "escape/x.txt" and "f.txt" look harmless.
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("outside")), target() + QStringLiteral("/escape")));
    ASSERT_TRUE(QFile::link(secret, target() + QStringLiteral("/f.txt")));

    QStringList listed;
    EXPECT_TRUE(unpack({{QStringLiteral("link"), "/etc", true},
                        {QStringLiteral("escape/x.txt"), "x"},
                        {QStringLiteral("f.txt"), "overwritten"},
                        {QStringLiteral("fine.txt"), "fine"}},
                       &listed));
    EXPECT_EQ(listed, QStringList {QStringLiteral("fine.txt")});
    // This check follows links. As /etc exists, a link created by the archive would be noticed.
    EXPECT_FALSE(QFileInfo::exists(target() + QStringLiteral("/link")));
    EXPECT_FALSE(QFile::exists(myTree.path(QStringLiteral("outside/x.txt"))));
    EXPECT_EQ(read(QStringLiteral("outside/secret.txt")), "secret");
}

TEST_F(RVZIPTest, EncryptedEntriesAreSkipped)
{
    QStringList listed;
    EXPECT_TRUE(
        unpack({{QStringLiteral("locked.txt"), "locked", false, "pw"}, {QStringLiteral("open.txt"), "open"}}, &listed));
    // The encrypted entry comes first, so this also shows that skipping it does not stop the ones
    // after it.
    EXPECT_EQ(listed, QStringList {QStringLiteral("open.txt")});
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("/locked.txt")));
}

TEST_F(RVZIPTest, UnreadableArchivesFailWithOneWarning)
{
    ASSERT_TRUE(writeArchive(myTree.path(QStringLiteral("good.zip")), {{QStringLiteral("a.txt"), "aaaa"}}));
    QByteArray broken = read(QStringLiteral("good.zip"));
    // These four bytes begin a record of the central directory, the index at the end of a zip
    // file. Overwriting them spoils the index but leaves the end record that points to it.
    const int central = broken.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    broken.replace(central, 4, "XXXX");
    const QList<QPair<const char *, QByteArray>> rows {
        {"not an archive", "just some text, no zip at all"},
        {"empty file", QByteArray()},
        {"cut central directory", broken},
    };
    for (const auto &row : rows) {
        const QString path = myTree.write(QStringLiteral("bad.zip"), row.second);
        // A list that already has an entry shows that a failed call neither clears it nor adds to
        // it.
        QStringList listed {QStringLiteral("kept")};
        // The counter is created anew for each row, which sets the count back to zero.
        WarningCounter warnings;
        EXPECT_FALSE(myZip.unzipToDir(path, QDir(target()), &listed)) << row.first;
        EXPECT_EQ(warnings.count(), 1) << row.first;
        EXPECT_EQ(listed, QStringList {QStringLiteral("kept")}) << row.first;
    }
    EXPECT_FALSE(myZip.unzipToDir(myTree.path(QStringLiteral("missing.zip")), QDir(target()), nullptr));
    // None of the failed calls may have created the target folder.
    EXPECT_FALSE(QFileInfo::exists(target()));
}

TEST_F(RVZIPTest, DamagedArchivesNeverWriteOutsideTheTarget)
{
    ASSERT_TRUE(writeArchive(myTree.path(QStringLiteral("good.zip")),
                             {{QStringLiteral("a/one.txt"), QByteArray(300, 'a')},
                              {QStringLiteral("two.txt"), "two"},
                              {QStringLiteral("sub/"), {}}}));
    const QByteArray good = read(QStringLiteral("good.zip"));
    // The fixed seed repeats the same damage in every run, so a failure can be reproduced.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 50; ++round) {
        QByteArray damaged = good;
        // Between one and eight bytes are overwritten. A position can be hit twice, or get the
        // value it already had.
        const int flips = 1 + int(random.bounded(8));
        for (int i = 0; i < flips; ++i)
            damaged[int(random.bounded(damaged.size()))] = char(random.bounded(256));
        const QString path = myTree.write(QStringLiteral("damaged.zip"), damaged);
        const QString into = myTree.path(QStringLiteral("fuzz/%1").arg(round));
        QStringList listed;
        // The result is not checked, because the damage may or may not matter to the archive. What
        // counts is where files end up: below the folder of this round, and nowhere else at the
        // top of the tree.
        myZip.unzipToDir(path, QDir(into), &listed);
        for (const QString &file : listed)
            EXPECT_TRUE(file.startsWith(into + QLatin1Char('/'))) << file.toStdString();
    }
    QStringList top = QDir(myTree.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    top.sort();
    EXPECT_EQ(top, (QStringList {QStringLiteral("damaged.zip"), QStringLiteral("fuzz"), QStringLiteral("good.zip")}));
}

// Sets the declared CRC-32 and uncompressed size of the archive's first entry, in its
// local header and in the central directory alike (the unzip library compares them).
void patchFirstEntry(QByteArray *theArchive, const quint32 *theCrc, const quint32 *theSize)
{
    // Zip headers store numbers with the lowest byte first, so 10 is written as 0a 00 00 00.
    const auto put = [theArchive](int theOffset, quint32 theValue) {
        for (int i = 0; i < 4; ++i)
            (*theArchive)[theOffset + i] = char((theValue >> (8 * i)) & 0xff);
    };
    // The first local header starts the archive, and the first central record describes the same
    // entry. A failed ASSERT leaves this function with the archive unpatched.
    const int local = theArchive->indexOf(QByteArray("PK\x03\x04", 4));
    const int central = theArchive->indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_EQ(local, 0);
    ASSERT_GT(central, 0);
    // A null pointer leaves that field as it is, so a row can falsify the checksum, the size or
    // both. The offsets are counted from the start of each header; they differ because the central
    // record has one more two-byte field before them.
    if (theCrc) {
        put(local + 14, *theCrc);
        put(central + 16, *theCrc);
    }
    if (theSize) {
        put(local + 22, *theSize);
        put(central + 24, *theSize);
    }
}

TEST_F(RVZIPTest, EntriesShorterOrOtherThanDeclaredAreDamaged)
{
    const QByteArray data = "these bytes are fewer than the header claims";
    const quint32 crc = quint32(QuaCrc32().calculate(data));
    // The exclusive or with a value other than zero always gives a different checksum.
    const quint32 wrongCrc = crc ^ 0x5a5a5a5a;
    // The data is 44 bytes long, so 1 MiB claims too much and 10 too little. The packed bytes stay
    // untouched, so the mismatch shows only while or after unpacking.
    const quint32 longer = 1024 * 1024;
    const quint32 shorter = 10;
    struct Row
    {
        const char *name;
        const quint32 *crc;
        const quint32 *size;
    };
    const QList<Row> rows = {
        {"declared longer", nullptr, &longer},
        {"declared shorter", nullptr, &shorter},
        {"other checksum", &wrongCrc, nullptr},
        {"other checksum, declared longer", &wrongCrc, &longer},
    };
    for (const Row &row : rows) {
        const QString good = myTree.path(QStringLiteral("good.zip"));
        // The archive is written anew for each row, so the patches of earlier rows do not add up.
        ASSERT_TRUE(
            writeArchive(good, {{QStringLiteral("damaged.txt"), data}, {QStringLiteral("intact.txt"), "intact"}}));
        QByteArray archive = read(QStringLiteral("good.zip"));
        patchFirstEntry(&archive, row.crc, row.size);
        const QString patched = myTree.write(QStringLiteral("patched.zip"), archive);
        const QString into = myTree.path(QStringLiteral("out/") + QLatin1String(row.name));

        QSignalSpy progress(&myZip, &RVZIP::unzipProgress);
        QStringList listed;
        WarningCounter warnings;
        // The call reports failure although it carries on: the intact entry after the damaged one
        // is still unpacked, listed and signalled. The damaged file must not remain on disk, and
        // it causes a single warning.
        EXPECT_FALSE(myZip.unzipToDir(patched, QDir(into), &listed)) << row.name;
        EXPECT_EQ(listed, QStringList {into + QStringLiteral("/intact.txt")}) << row.name;
        EXPECT_FALSE(QFileInfo::exists(into + QStringLiteral("/damaged.txt"))) << row.name;
        EXPECT_EQ(RVTestEnvironment::readFile(into + QStringLiteral("/intact.txt")), QByteArray("intact")) << row.name;
        EXPECT_EQ(progress.size(), 1) << row.name;
        EXPECT_EQ(warnings.count(), 1) << row.name;
    }
}

TEST_F(RVZIPTest, OversizedEntriesEndTheExtraction)
{
    myZip.setMaximumEntrySize(1024 * 1024);
    QStringList listed;
    // Four MiB of zeros pack into a few KiB, so the limit of 1 MiB has to apply to the unpacked
    // size. Unlike a damaged entry, this one ends the run: after.txt would fit but is not
    // unpacked, while small.txt stays.
    EXPECT_FALSE(unpack({{QStringLiteral("small.txt"), "s"},
                         {QStringLiteral("big.bin"), QByteArray(4 * 1024 * 1024, '\0')},
                         {QStringLiteral("after.txt"), "a"}},
                        &listed));
    EXPECT_EQ(listed, QStringList {QStringLiteral("small.txt")});
    EXPECT_FALSE(QFile::exists(target() + QStringLiteral("/big.bin")));

    myZip.setMaximumEntrySize(8 * 1024 * 1024);
    // Each file of 3 MiB is below the entry limit of 8 MiB, but together they make 6 MiB, over the
    // total of 5. The first one is kept and the second is refused.
    myZip.setMaximumTotalSize(5 * 1024 * 1024);
    listed.clear();
    EXPECT_FALSE(unpack({{QStringLiteral("one.bin"), QByteArray(3 * 1024 * 1024, 'x')},
                         {QStringLiteral("two.bin"), QByteArray(3 * 1024 * 1024, 'y')}},
                        &listed));
    EXPECT_EQ(listed, QStringList {QStringLiteral("one.bin")});
}

TEST_F(RVZIPTest, LargeEntriesAreStreamedInChunks)
{
    constexpr qint64 size = 128 * 1024 * 1024;
    const QString archive = myTree.path(QStringLiteral("large.zip"));
    {
        QuaZip zip(archive);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        QuaZipFile file(&zip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("zeros.bin"))));
        const QByteArray chunk(1024 * 1024, '\0');
        for (qint64 i = 0; i < size / chunk.size(); ++i)
            file.write(chunk);
        file.close();
        zip.close();
    }
    // The value read here is the highest memory use of the process so far and never falls, so the
    // difference shows how far unpacking pushed it up. The limit of 64 MiB is half the size of the
    // entry.
    rusage before;
    getrusage(RUSAGE_SELF, &before);
    EXPECT_TRUE(myZip.unzipToDir(archive, QDir(target()), nullptr));
    rusage after;
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(QFileInfo(target() + QStringLiteral("/zeros.bin")).size(), size);
    // ru_maxrss is in KiB; a whole-entry read would add the entry's size.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024);
}

} // namespace
