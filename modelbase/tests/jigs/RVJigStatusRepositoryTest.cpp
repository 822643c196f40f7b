/*
 * Runs the status repository against real files in a key account's folder: reading, saving, moving
 * an older file, and failing or being killed on the way. The repository is one shared instance per
 * process, so most tests start themselves again in a child process and put the file in place
 * before the child first calls instance(). Statuses are then set, turnEventLoop() triggers the
 * save, and pairsInFile() or a byte comparison shows what reached the disk. Settings for a child
 * travel in environment variables.
 */
#include "modelbase/jigs/RVJigStatusRepository.h"

#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "modelbase/tests/jigs/RVFakeJig.h"
#include "testsupport/RVFaultInjection.h"
#include "testsupport/RVFuzzMutation.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Must be set on RVKeyAccount before a path is asked for, as the number is part of the older
// file's path.
const int ACCOUNT = 4711;

// Four elements but three distinct keys: the second and third differ only in the word for their
// type, and the later one wins. The last has no value element.
const char GOLDEN[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<recycle_bin>
  <element>
    <key sourceFile="/c/roses.xml" name="-" designElementType="CLIPART" designId="17"/>
    <value status="RECYCLE_BIN"/>
  </element>
  <element>
    <key sourceFile="/t/wedding.xml" name="Page 1" designElementType="LAYOUT" designId="3"/>
    <value status="FAVOURITE"/>
  </element>
  <element>
    <key sourceFile="/t/wedding.xml" name="Page 1" designElementType="Layouts" designId="3"/>
    <value status="HIDDEN"/>
  </element>
  <element>
    <key name="x" designElementType="fading" designId="9"/>
  </element>
</recycle_bin>
)";

using Pairs = QSet<QPair<QString, int>>;

// Key lookup finds an entry even when the source file differs, so the text adds name and source
// file to let a comparison notice a change in either.
QString keyText(const RVJigKey &theKey)
{
    // The form of arg() with several strings replaces all markers in one pass, so a percent sign
    // inside a name is not taken for a marker.
    return QStringLiteral("%1|%2|%3").arg(theKey.toString(), theKey.name(), theKey.sourceFile());
}

// The (key, status) pairs a file holds.
Pairs pairsInFile(const QString &thePath)
{
    // Being a set, it counts equal pairs once.
    Pairs pairs;
    const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(thePath));
    for (QDomElement e = root.firstChildElement(QStringLiteral("element")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("element")))
        pairs.insert(qMakePair(keyText(RVJigKey(e.firstChildElement(QStringLiteral("key")))),
                               int(RVJigStatus(e.firstChildElement(QStringLiteral("value"))).value())));
    return pairs;
}

// Returns void because the ASSERT macros need it. A failed assertion leaves this helper only, and
// the calling test carries on.
void writeFile(const QString &thePath, const QByteArray &theContent)
{
    // In a new environment the account's folder may not exist, and opening a file does not create
    // it.
    QDir().mkpath(QFileInfo(thePath).absolutePath());
    QFile file(thePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(theContent), theContent.size());
}

/// The key of a clip art of "roses.xml", named by its file; the file's older entries name "-".
RVJigKey clipart(int theId)
{
    return RVJigKey(QStringLiteral("roses.xml"), QStringLiteral("roses.xml"), JIG_TYPE_CLIPART, theId);
}

// The repository writes its file when the event loop turns.
void turnEventLoop()
{
    // Delivers the posted events within this call, so the test can look at the file right after it
    // without running a loop.
    QCoreApplication::sendPostedEvents();
}

} // namespace

TEST(RVJigStatusRepositoryTest, SavedStatusesReadBackAsTheSameSet)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    // A key without an entry has the status none, whereas a null jig gets zero, which is no status
    // at all.
    EXPECT_EQ(repository->status(clipart(1)).value(), JIG_STATUS_NONE);
    EXPECT_EQ(repository->status(static_cast<const RVJig *>(nullptr)).value(), RVJigStatusEnum(0));
    EXPECT_FALSE(repository->isActive(static_cast<const RVJig *>(nullptr)));
    // Asking by id alone, an id without an entry counts as active.
    EXPECT_TRUE(repository->isActive(99));

    Pairs expected;
    // The index is id % 5, so each status is given to two of the ten ids: 4 and 9 become hidden, 2
    // and 7 deleted.
    const RVJigStatusEnum statuses[] = {JIG_STATUS_FAVOURITE, JIG_STATUS_RECYCLE_BIN, JIG_STATUS_DELETED,
                                        JIG_STATUS_TO_BE_DELETED, JIG_STATUS_HIDDEN};
    for (int id = 1; id <= 10; ++id) {
        // The source file holds characters that XML must escape, and the name holds one outside
        // ASCII, so both escaping and encoding have to survive the round trip.
        const RVJigKey key(QStringLiteral("<&\"%1.xml").arg(id), QStringLiteral("Näme %1").arg(id),
                           id % 2 ? JIG_TYPE_CLIPART : JIG_TYPE_THEME, id);
        repository->setStatus(key, statuses[id % 5]);
        expected.insert(qMakePair(keyText(key), int(statuses[id % 5])));
    }
    const RVJigKey removed(QStringLiteral("<&\"4.xml"), QStringLiteral("Näme 4"), JIG_TYPE_THEME, 4);
    // Setting none drops the entry instead of storing it, so id 4 must be missing from the file.
    repository->setStatus(removed, JIG_STATUS_NONE);
    expected.remove(qMakePair(keyText(removed), int(JIG_STATUS_HIDDEN)));
    turnEventLoop();
    const QString path = RVJigStatusRepository::filePath();
    EXPECT_EQ(path, RVDirectoryConfig::instance()->writeableBasePath() + QStringLiteral("/recycle_bin.xml"));
    EXPECT_EQ(pairsInFile(path), expected);
    EXPECT_EQ(repository->status(removed).value(), JIG_STATUS_NONE);
    EXPECT_FALSE(repository->isActive(2));
    // Ids 4 and 9 were hidden and 4 has been removed, which leaves 9.
    EXPECT_EQ(repository->jigsInStatus(JIG_STATUS_HIDDEN).size(), 1);
    EXPECT_EQ(expected.size(), 9);

    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask keeps just the permission bits: the owner may read and write, everyone else may
    // read.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST(RVJigStatusRepositoryTest, TheWrittenFormIsRead)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    // Has to come before the first instance() call, or the repository would start without these
    // entries.
    writeFile(RVJigStatusRepository::filePath(), GOLDEN);
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    // Found although the entry's name is "-" and its source file has a folder in front: the lookup
    // key carries the plain file name in both places.
    EXPECT_EQ(repository->status(clipart(17)).value(), JIG_STATUS_RECYCLE_BIN);
    // A later entry of an equal key replaces the earlier one, whatever key word names the type.
    EXPECT_EQ(repository->status(RVJigKey(QString(), QStringLiteral("Page 1"), JIG_TYPE_LAYOUT, 3)).value(),
              JIG_STATUS_HIDDEN);
    // Without a value the status is none, stored as read.
    EXPECT_EQ(repository->status(RVJigKey(QString(), QStringLiteral("x"), JIG_TYPE_MASK, 9)).value(), JIG_STATUS_NONE);
    // The entry without a value stays in the store, unlike a key set to none through setStatus(),
    // which is dropped.
    EXPECT_EQ(repository->jigsInStatus(JIG_STATUS_NONE).size(), 1);
    EXPECT_FALSE(repository->isActive(17));
}

// Outside bytes: a mangled file gives some statuses or none, and never more entries than
// elements it holds.
TEST(RVJigStatusRepositoryTest, MangledFilesLoadWithinBounds)
{
    // The parent only starts the children, one for each seed, because a process can load the
    // repository's file just once through the shared instance.
    if (!RVTestChild::isChild()) {
        for (int seed = 1; seed <= 12; ++seed)
            RVTestChild::inFreshProcess({{QStringLiteral("RV_SEED"), QString::number(seed)}});
        return;
    }
    // The seed comes from the environment, so a failing child can be run again with the same
    // mangled bytes.
    QRandomGenerator random(qgetenv("RV_SEED").toUInt());
    const QByteArray content = rvMangled(GOLDEN, random, 11, 19, 59);
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    writeFile(RVJigStatusRepository::filePath(), content);
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    int stored = 0;
    // Adds up the entries flag by flag. Flag 1 is none, so entries read without a usable status
    // are counted too.
    for (int status : {1, 2, 4, 8, 16, 32})
        stored += repository->jigsInStatus(RVJigStatusEnum(status)).size();
    // The bound is taken from the mangled bytes, not from the original, since mangling may change
    // the number of elements. The untouched text would give 3 entries for 4 elements.
    EXPECT_LE(stored, content.count("<element"));
}

// A bin that does not load starts empty, but the user's file survives the saves that
// follow: each save keeps only the one before it as a backup.
TEST(RVJigStatusRepositoryTest, AFileThatDoesNotLoadIsKeptAsideBeforeAnySave)
{
    if (!RVTestChild::isChild()) {
        for (const char *kind : {"malformed", "other root"})
            RVTestChild::inFreshProcess({{QStringLiteral("RV_BROKEN_BIN"), QString::fromLatin1(kind)}});
        return;
    }
    // Cutting 20 bytes removes the closing root tag with its line end, 15 bytes, and 5 more, so
    // the text stops inside the last "</element>". The other kind stays well formed: the
    // replacement hits the opening and the closing root tag alike, but not the upper-case status
    // word.
    const QByteArray content = qgetenv("RV_BROKEN_BIN") == "malformed"
        ? QByteArray(GOLDEN).left(int(qstrlen(GOLDEN)) - 20)
        : QByteArray(GOLDEN).replace("recycle_bin>", "recycle>");
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    const QString path = RVJigStatusRepository::filePath();
    writeFile(path, content);
    // Starts before the instance is made, so that messages from loading are caught.
    RVMessageCapture log;
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    // The broken text still contains the entry for 17, so none shows that nothing was taken over
    // from it.
    EXPECT_EQ(repository->status(clipart(17)).value(), JIG_STATUS_NONE);
    // Three saves, because the first could leave the user's file as the ordinary backup and a
    // later one would then replace it. Only a copy under another name outlasts them.
    for (int id = 1; id <= 3; ++id) {
        repository->setStatus(clipart(id), id == 1 ? JIG_STATUS_FAVOURITE : JIG_STATUS_RECYCLE_BIN);
        turnEventLoop();
    }

    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList aside = folder.entryList({QStringLiteral("recycle_bin.xml.broken-*")}, QDir::Files);
    // One copy after three saves: the file is put aside for the failed load and not again for each
    // save.
    ASSERT_EQ(aside.size(), 1) << folder.entryList().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(RVTestEnvironment::readFile(folder.filePath(aside.first())), content);
    EXPECT_EQ(log.count(QStringLiteral("kept it as")), 1);
    EXPECT_EQ(pairsInFile(path).size(), 3);
}

// A bin written in another encoding keeps its entries' names through the saves that follow:
// read as UTF-8 they would name a layout file that does not exist. Bytes that are not valid
// in the encoding the file declares are kept aside as they are.
TEST(RVJigStatusRepositoryTest, EntriesInTheDeclaredEncodingSurviveTheSaves)
{
    // The byte fc is "ü" in ISO-8859-1 but cannot occur in valid UTF-8. The same bytes are
    // therefore right or wrong depending on the declaration alone.
    const QByteArray latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<recycle_bin><element>"
                              "<key sourceFile=\"/t/M\xfcller.xml\" name=\"F\xfcr M\xfcller\" "
                              "designElementType=\"LAYOUT\" designId=\"3\"/><value status=\"RECYCLE_BIN\"/>"
                              "</element></recycle_bin>";
    if (!RVTestChild::isChild()) {
        for (const char *declared : {"ISO-8859-1", "UTF-8"})
            RVTestChild::inFreshProcess({{QStringLiteral("RV_BIN_ENCODING"), QString::fromLatin1(declared)}});
        return;
    }
    const bool valid = qgetenv("RV_BIN_ENCODING") == "ISO-8859-1";
    // Changes only the declaration. For ISO-8859-1 the text is replaced by itself and the content
    // stays as it was.
    const QByteArray content = QByteArray(latin1).replace("ISO-8859-1", qgetenv("RV_BIN_ENCODING"));
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    const QString path = RVJigStatusRepository::filePath();
    writeFile(path, content);
    RVMessageCapture log;
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    const QList<RVJigKey> binned = repository->jigsInStatus(JIG_STATUS_RECYCLE_BIN);
    ASSERT_EQ(binned.size(), valid ? 1 : 0);
    // The expected key is built from Unicode literals, so it matches only if the bytes were
    // decoded by the declared encoding.
    const RVJigKey layout(QStringLiteral("/t/Müller.xml"), QStringLiteral("Für Müller"), JIG_TYPE_LAYOUT, 3);
    if (valid) {
        EXPECT_EQ(binned.first().sourceFile(), QStringLiteral("/t/Müller.xml"));
        EXPECT_EQ(binned.first().name(), QStringLiteral("Für Müller"));
    }
    // Two saves, so that the entry is written out from memory more than once and an encoding error
    // could not hide in an untouched file.
    for (int id = 1; id <= 2; ++id) {
        repository->setStatus(clipart(id), JIG_STATUS_FAVOURITE);
        turnEventLoop();
    }
    const Pairs saved = pairsInFile(path);
    EXPECT_EQ(saved.contains(qMakePair(keyText(layout), int(JIG_STATUS_RECYCLE_BIN))), valid);
    // The two favourites, plus the binned layout if it could be read.
    EXPECT_EQ(saved.size(), valid ? 3 : 2);
    const QDir folder = QFileInfo(path).absoluteDir();
    const QStringList aside = folder.entryList({QStringLiteral("recycle_bin.xml.broken-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), valid ? 0 : 1);
    if (!valid) {
        // The copy must be byte for byte the same, as decoding and writing it again would lose the
        // bytes that are not valid.
        EXPECT_EQ(RVTestEnvironment::readFile(folder.filePath(aside.first())), content);
    }
}

TEST(RVJigStatusRepositoryTest, AFileAtTheOlderPlaceIsMovedOnce)
{
    // "move": only the old file; "both": the new one stands; "fail": the copy cannot be written.
    if (!RVTestChild::isChild()) {
        // LD_PRELOAD takes effect when a process starts, so it has to be in the child's
        // environment from the beginning. AddressSanitizer otherwise refuses to run when another
        // library is loaded ahead of its runtime, so that check is turned off by appending to the
        // options already set.
        for (const char *kind : {"move", "both", "fail"})
            RVTestChild::inFreshProcess(
                {{QStringLiteral("RV_MIGRATION"), QString::fromLatin1(kind)},
                 {QStringLiteral("LD_PRELOAD"), QStringLiteral(RV_FAILING_IO_SHIM)},
                 {QStringLiteral("ASAN_OPTIONS"),
                  QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0")}});
        return;
    }
    const QByteArray kind = qgetenv("RV_MIGRATION");
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    const QString oldPath = RVJigStatusRepository::olderFilePath();
    const QString newPath = RVJigStatusRepository::filePath();
    EXPECT_TRUE(oldPath.endsWith(QStringLiteral("/vkh/4711/05.01.02/resources/recycle_bin.xml")));
    writeFile(oldPath, GOLDEN);
    // Shares no entry with GOLDEN and uses lower-case words, so the statuses of 5 and 17 tell
    // which file was loaded.
    const QByteArray newer = "<recycle_bin><element><key sourceFile=\"roses.xml\" designElementType=\"clipart\" "
                             "designId=\"5\" name=\"-\"/>"
                             "<value status=\"favourite\"/></element></recycle_bin>";
    if (kind == "both")
        writeFile(newPath, newer);
    RVJigStatusRepository *repository = nullptr;
    RVMessageCapture messages;
    if (kind == "fail") {
        // Writing fails only around the first instance() call, where the move happens. The older
        // file written above and the reads below are not affected.
        qputenv("RV_FAIL_IO", "write");
        repository = RVJigStatusRepository::instance();
        qunsetenv("RV_FAIL_IO");
    } else {
        repository = RVJigStatusRepository::instance();
    }
    if (kind == "move") {
        EXPECT_FALSE(QFileInfo::exists(oldPath));
        EXPECT_EQ(RVTestEnvironment::readFile(newPath), QByteArray(GOLDEN));
        EXPECT_EQ(repository->status(clipart(17)).value(), JIG_STATUS_RECYCLE_BIN);
    } else if (kind == "both") {
        EXPECT_FALSE(QFileInfo::exists(oldPath));
        // With both files present the older one is set aside under ".old". The two are not merged,
        // which is why 17 has no status below.
        EXPECT_EQ(RVTestEnvironment::readFile(oldPath + QStringLiteral(".old")), QByteArray(GOLDEN));
        EXPECT_EQ(RVTestEnvironment::readFile(newPath), newer);
        EXPECT_EQ(repository->status(clipart(5)).value(), JIG_STATUS_FAVOURITE);
        EXPECT_EQ(repository->status(clipart(17)).value(), JIG_STATUS_NONE);
    } else {
        EXPECT_EQ(RVTestEnvironment::readFile(oldPath), QByteArray(GOLDEN));
        // The size is also 0 for a file that does not exist, so this accepts a missing file as
        // well as an empty one.
        EXPECT_FALSE(QFileInfo(newPath).size() > 0);
        EXPECT_TRUE(messages.count(QStringLiteral("could not move the recycle bin")) > 0);
    }
}

TEST(RVJigStatusRepositoryTest, FailedSavesKeepThePreviousFile)
{
    if (!RVTestChild::isChild()) {
        RVFaultInjection::runChildren();
        return;
    }
    // The key account's folder is the one that fails.
    const QString base = RVFaultInjection::folder();
    RVFaultInjection::enter();
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    const QString writable = RVDirectoryConfig::instance()->writeableBasePath();
    QDir().mkpath(QFileInfo(writable).absolutePath());
    // Removing the path as a file comes first: if it is a link from an earlier run, only the link
    // goes. The recursive removal then deals with a real folder.
    QFile::remove(writable);
    QDir(writable).removeRecursively();
    // The account's folder becomes a link to the fault folder, so the repository saves there under
    // its usual path.
    ASSERT_TRUE(QFile::link(base, writable));
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    // A save that succeeds first, to have bytes which the failing save must leave alone.
    repository->setStatus(clipart(1), JIG_STATUS_FAVOURITE);
    turnEventLoop();
    const QByteArray before = RVTestEnvironment::readFile(RVJigStatusRepository::filePath());
    ASSERT_FALSE(before.isEmpty());
    RVFaultInjection::arm();
    RVMessageCapture messages;
    {
        // Lives until the end of the block, so the file is read back below with input and output
        // working again.
        const RVFaultInjection::FailingIo failing;
        repository->setStatus(clipart(2), JIG_STATUS_RECYCLE_BIN);
        turnEventLoop();
    }
    EXPECT_EQ(RVTestEnvironment::readFile(RVJigStatusRepository::filePath()), before);
    EXPECT_TRUE(messages.count(QStringLiteral("RVJigStatusRepository::save")) > 0);
}

TEST(RVJigStatusRepositoryTest, ASaveOntoADeviceIsRefused)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    const QString path = RVJigStatusRepository::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opening this device for writing succeeds but each write reports a full disk. The link puts
    // it at the repository's own path.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    RVMessageCapture messages;
    RVJigStatusRepository::instance()->setStatus(clipart(1), JIG_STATUS_FAVOURITE);
    turnEventLoop();
    EXPECT_TRUE(messages.count(QStringLiteral("RVJigStatusRepository::save")) > 0);
    // The link is still there, so the save neither replaced it with a regular file nor removed it.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    // A failed save does not undo the change in memory.
    EXPECT_EQ(RVJigStatusRepository::instance()->status(clipart(1)).value(), JIG_STATUS_FAVOURITE);
}

TEST(RVJigStatusRepositoryTest, AKillWhileSavingLeavesAWholeFile)
{
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    // The child has to stay inside saveUntilKilled(), since leaving this block would take it into
    // the parent's half of the test.
    if (RVTestChild::isChild()) {
        const QString writable = RVDirectoryConfig::instance()->writeableBasePath();
        QDir().mkpath(QFileInfo(writable).absolutePath());
        QDir(writable).removeRecursively();
        // Without the link the saves would go to a folder the parent does not look at. _exit()
        // ends the child at once, skipping destructors and exit handlers.
        if (!QFile::link(RVFaultInjection::folder(), writable))
            ::_exit(1);
        RVJigStatusRepository *repository = RVJigStatusRepository::instance();
        int round = 0;
        RVFaultInjection::saveUntilKilled([&] {
            // Runs through the ids 2 to 50 and then 1, so the file grows to 50 entries and is
            // rewritten from then on.
            repository->setStatus(clipart(++round % 50 + 1), JIG_STATUS_HIDDEN);
            turnEventLoop();
        });
    }
    RVTestTree tree;
    RVFaultInjection::killWhileSaving(tree.path(), [&] {
        // The parent looks in the tree itself, not through the link the child made.
        const QString path = tree.path() + QStringLiteral("/recycle_bin.xml");
        ASSERT_TRUE(QFileInfo::exists(path));
        const QDomElement root = RVXMLLoader::loadDocumentElement(QFileInfo(path));
        // The right root with at least one element rules out an empty or cut-off file, whichever
        // moment the kill struck.
        EXPECT_EQ(root.tagName(), QStringLiteral("recycle_bin"));
        EXPECT_FALSE(root.firstChildElement(QStringLiteral("element")).isNull());
    });
}

// The changes of one event-loop turn cost one write, made when the loop turns; a change the
// loop never reached is written when the application ends.
TEST(RVJigStatusRepositoryTest, TheChangesOfOneTurnAreWrittenOnceWhenTheLoopTurns)
{
    // An account of its own keeps the entries of other tests out of the counts. It is set before
    // the branch so that parent and child arrive at the same path.
    const int account = 4712;
    RVKeyAccount::instance()->setKeyAccountNumber(account);
    if (!RVTestChild::isChild()) {
        RVTestChild::inFreshProcess({}, true);
        // The child ended without turning its loop after the last change.
        EXPECT_EQ(pairsInFile(RVJigStatusRepository::filePath()).size(), 101);
        return;
    }
    RVJigStatusRepository *repository = RVJigStatusRepository::instance();
    const QString path = RVJigStatusRepository::filePath();
    repository->setStatus(clipart(1), JIG_STATUS_FAVOURITE);
    // Setting a status only schedules the save.
    EXPECT_FALSE(QFileInfo::exists(path));
    turnEventLoop();
    ASSERT_EQ(pairsInFile(path).size(), 1);
    const QByteArray first = RVTestEnvironment::readFile(path);

    QList<RVJig *> selection;
    // Owns the jigs, while the selection holds plain pointers to them. They must live until the
    // repository has handled the selection.
    std::vector<std::unique_ptr<RVFakeJig>> jigs;
    for (int id = 2; id <= 100; ++id) {
        jigs.push_back(std::make_unique<RVFakeJig>(JIG_TYPE_CLIPART, id));
        selection.append(jigs.back().get());
    }
    repository->setStatus(selection, JIG_STATUS_RECYCLE_BIN);
    repository->setStatus(clipart(1), JIG_STATUS_HIDDEN);
    // Neither the change of 99 jigs nor the single one after it has touched the file yet.
    EXPECT_EQ(RVTestEnvironment::readFile(path), first);
    turnEventLoop();
    // Ids 2 to 100 are 99 entries, and id 1 is the hundredth: its new status replaced the old one.
    EXPECT_EQ(pairsInFile(path).size(), 100);
    // Deliberately left without a turn of the loop. The parent's count of 101 holds only if this
    // change is written as the child ends.
    repository->setStatus(clipart(101), JIG_STATUS_FAVOURITE);
}
