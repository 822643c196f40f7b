/*
 * Checks the registry that keeps named lists of strings in memory and mirrors each one in a text
 * file, one entry per line. The tests change lists through the registry and then read the files
 * directly, or place files and let the registry read them. Encodings, pipes, links, bad names and
 * a missing folder are tried at the list's path, and child processes show what a killed writer
 * leaves behind. The registry is one object shared by the whole process, so tests stay apart only
 * by using different list names.
 */
#include "core/text/RVStringListFileRegistry.h"

#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextCodec>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

RVStringListFileRegistry *registry()
{
    return RVStringListFileRegistry::instance();
}

// Lists are compared as sets, so these tests do not depend on the order of the entries in memory
// or in the file.
QSet<QString> textSet(const QStringList &theTexts)
{
    return QSet<QString>(theTexts.cbegin(), theTexts.cend());
}

// The registry lives for the process: every test uses list names of its own.
class RVStringListFileRegistryTest : public ::testing::Test
{
protected:
    // Built from the name of the running test, so a child process that runs the same test arrives
    // at the same list as its parent.
    QString listName(const char *theSuffix) const
    {
        const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
        return QStringLiteral("%1_%2").arg(QString::fromLatin1(test->name()), QString::fromLatin1(theSuffix));
    }

    static QByteArray fileOf(const QString &theListName)
    {
        return RVTestEnvironment::readFile(registry()->fileName(theListName));
    }

    // Checks the form of the file while reading it: it is empty or ends in a line break, and no
    // line occurs twice. A list cut off in the middle of a line therefore fails here, whichever
    // test asks.
    static QSet<QString> linesOf(const QString &theListName)
    {
        const QByteArray content = fileOf(theListName);
        EXPECT_TRUE(content.isEmpty() || content.endsWith('\n'));
        QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
        // Splitting leaves an empty piece after the final line break, and one for an empty file
        // too, so the last piece is never an entry.
        lines.removeLast();
        EXPECT_EQ(lines.size(), textSet(lines).size());
        return textSet(lines);
    }
};

TEST_F(RVStringListFileRegistryTest, listFilesLieInTheProgramDataFolder)
{
    EXPECT_EQ(registry()->fileName(QStringLiteral("meineVorgemerktenFotos")),
              RVDirectoryConfig::instance()->stringListFilePath(QStringLiteral("meineVorgemerktenFotos")));
    EXPECT_TRUE(registry()->fileName(QStringLiteral("tempBestell")).endsWith(QStringLiteral("/vkh/tempBestell.txt")));
}

TEST_F(RVStringListFileRegistryTest, changesRewriteTheFileAsUtf8AndTheLastRemovalDeletesIt)
{
    const QString name = listName("marked");
    const QString umlauts = QStringLiteral("/Fotos/Gr\u00fc\u00dfe aus K\u00f6ln.jpg");
    registry()->add(name, QStringLiteral("/Fotos/a.jpg"));
    registry()->add(name, umlauts);
    EXPECT_EQ(linesOf(name), textSet({QStringLiteral("/Fotos/a.jpg"), umlauts}));
    // The literal is split because a hexadecimal escape takes in all hex digits that follow, and
    // the "e" is one.
    EXPECT_TRUE(fileOf(name).contains("Gr\xc3\xbc\xc3\x9f"
                                      "e"));

    // The first toggle adds the entry and the second removes it, which leaves the file as it was.
    registry()->toggle(name, QStringLiteral("/Fotos/b.jpg"));
    registry()->toggle(name, QStringLiteral("/Fotos/b.jpg"));
    EXPECT_EQ(linesOf(name), textSet({QStringLiteral("/Fotos/a.jpg"), umlauts}));

    registry()->remove(name, QStringLiteral("/Fotos/a.jpg"));
    registry()->remove(name, umlauts);
    // An empty list has no file at all, not an empty one.
    EXPECT_FALSE(QFile::exists(registry()->fileName(name)));
    EXPECT_TRUE(registry()->stringList(name).isEmpty());

    registry()->add(name, QStringLiteral("x"));
    // The spy is created after the add, so it sees only what clear sends: one signal, naming the
    // entry removed.
    QSignalSpy changed(registry(), &RVStringListFileRegistry::statusChanged);
    registry()->clear(name);
    EXPECT_FALSE(QFile::exists(registry()->fileName(name)));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("x"));
}

TEST_F(RVStringListFileRegistryTest, registrySignalsFollowTheWriteForEveryGivenEntry)
{
    const QString name = listName("l");
    registry()->add(name, QStringLiteral("a"));
    QStringList events;
    QObject::connect(registry()->stringSet(name), &RVStringSet::inserted,
                     [&](const QString &t) { events << "i:" + t; });
    QObject::connect(registry()->stringSet(name), &RVStringSet::removed, [&](const QString &t) { events << "r:" + t; });
    // Reading the file from within the signal proves the order: the line count is already the new
    // one, so the write came before the signal.
    const auto connection =
        QObject::connect(registry(), &RVStringListFileRegistry::statusChanged, [&](const QString &t) {
            events << QStringLiteral("registry:%1 file:%2").arg(t).arg(linesOf(name).size());
        });

    // The entry is already there, so the set stays silent, but the registry still reports it.
    registry()->add(name, QStringLiteral("a"));
    EXPECT_EQ(events, QStringList {"registry:a file:1"});
    events.clear();
    // Only "a" was in the list, so the set reports one removal. The registry then reports all
    // three given entries in their order, each when the file is already gone.
    registry()->remove(name, QStringList {"x", "a", "y"});
    EXPECT_EQ(events, QStringList({"r:a", "registry:x file:0", "registry:a file:0", "registry:y file:0"}));
    events.clear();
    registry()->add(name, QStringLiteral("b"));
    EXPECT_EQ(events, QStringList({"i:b", "registry:b file:1"}));
    // The registry outlives this test and also reports on the lists of later ones, while the
    // lambda refers to the local events, so the connection has to end here.
    QObject::disconnect(connection);
}

TEST_F(RVStringListFileRegistryTest, setListActsOnlyOnListsAlreadyMet)
{
    const QString name = listName("fresh");
    QSignalSpy changed(registry(), &RVStringListFileRegistry::statusChanged);
    // A list the registry has not met is left alone, and no file appears.
    registry()->setList(name, {QStringLiteral("a")});
    EXPECT_FALSE(QFile::exists(registry()->fileName(name)));

    // Asking for the set is enough to make the list known; from then on setList takes effect.
    registry()->stringSet(name);
    registry()->setList(name, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(linesOf(name), textSet({"a", "b"}));
    EXPECT_TRUE(registry()->listContains(name, QStringLiteral("b")));
    // setList writes the file without sending statusChanged, so code that relies on this signal
    // does not hear of the change.
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(RVStringListFileRegistryTest, readingMergesEveryLineAndNeverRemoves)
{
    const QString name = listName("host");
    registry()->add(name, QStringLiteral("kept"));
    // Removes the file behind the registry's back, so "kept" now exists in memory only and any
    // loss of it would come from the read.
    QFile::remove(registry()->fileName(name));
    // Mixes a CRLF ending, a blank line, a repeated entry and a last line without a break.
    RVTestEnvironment::writeFile(QFileInfo(registry()->fileName(name)).absolutePath(), name + QStringLiteral(".txt"),
                                 "a\r\nb\n\nK\xc3\xb6ln\na\nlast");
    QSignalSpy changed(registry(), &RVStringListFileRegistry::statusChanged);
    QSignalSpy inserted(registry()->stringSet(name), &RVStringSet::inserted);
    registry()->readListFromDisk(name);
    // The carriage return is dropped, the blank line becomes an empty entry, and "kept" survives
    // although the file lacks it.
    EXPECT_EQ(textSet(registry()->stringList(name)),
              textSet({"kept", "a", "b", "", QStringLiteral("K\u00f6ln"), "last"}));
    // The registry reports each of the six lines read, the second "a" included, but the set gains
    // only five new entries.
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(inserted.count(), 5);

    QFile::remove(registry()->fileName(name));
    // Reading a list whose file is missing does not empty it.
    registry()->readListFromDisk(name);
    EXPECT_EQ(registry()->stringList(name).size(), 6);
}

// A list is read as UTF-8, as the lists are written, or in the locale's 8-bit encoding, in
// which the host writes them. Bytes valid in neither (a Latin-1 list in a UTF-8 locale,
// binary junk) are kept aside as they are: read with replacement characters, two names
// would become one entry and the next change would save that in their place.
TEST_F(RVStringListFileRegistryTest, listsAreReadInTheirEncodingOrKeptAside)
{
    // The fixed seed gives the same junk on every run.
    QRandomGenerator random(8);
    QByteArray junk(64 * 1024, Qt::Uninitialized);
    for (char &byte : junk)
        byte = char(random.bounded(256));
    const QString huge(10 * 1024 * 1024, QLatin1Char('x'));
    // A row without entries is one whose file must be kept aside. UTF-8 has to be tried before the
    // locale: ISO-8859-1 accepts any byte, so "Müller" written as UTF-8 would otherwise be read as
    // two wrong characters in place of the umlaut. The "cut_utf8" row ends in the middle of a
    // character, and "huge" has a single line of 10 MiB.
    const struct
    {
        const char *name;
        const char *locale;
        QByteArray content;
        QSet<QString> entries;
    } rows[] = {
        {"utf8", "UTF-8", "M\xc3\xbcller\nM\xc3\xa4ller\n", {QStringLiteral("Müller"), QStringLiteral("Mäller")}},
        {"latin1_host", "ISO-8859-1", "M\xfcller\r\nM\xe4ller\n", {QStringLiteral("Müller"), QStringLiteral("Mäller")}},
        {"utf8_in_latin1_locale", "ISO-8859-1", "M\xc3\xbcller\n", {QStringLiteral("Müller")}},
        {"latin1_in_utf8_locale", "UTF-8", "M\xfcller\nM\xe4ller\n", {}},
        {"cut_utf8", "UTF-8", "M\xc3", {}},
        {"binary", "UTF-8", junk + "\ntail\n", {}},
        {"huge", "UTF-8", huge.toLatin1() + "\ntail\n", {huge, QStringLiteral("tail")}},
    };
    // The locale's codec is a setting of the whole process. The rows replace it, and it is put
    // back after the loop for the tests that follow.
    QTextCodec *const locale = QTextCodec::codecForLocale();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(row.locale));
        const QString name = listName(row.name);
        const QFileInfo file(registry()->fileName(name));
        RVTestEnvironment::writeFile(file.absolutePath(), file.fileName(), row.content);
        RVMessageCapture capture;
        registry()->readListFromDisk(name);
        EXPECT_EQ(textSet(registry()->stringList(name)), row.entries);
        const bool keptAside = row.entries.isEmpty();
        // The registry moves an unreadable file to a name with ".broken-" and a suffix, so the
        // check looks for the pattern and not for one name.
        const QStringList aside =
            file.absoluteDir().entryList({file.fileName() + QStringLiteral(".broken-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), keptAside ? 1 : 0);
        EXPECT_EQ(capture.count(QStringLiteral("kept it as")), keptAside ? 1 : 0);
        // The next change saves what was read and leaves the kept file as it was.
        registry()->add(name, QStringLiteral("neu"));
        // For a file kept aside this leaves "neu" alone: none of the unreadable content finds its
        // way into the new list.
        QSet<QString> saved = row.entries;
        saved.insert(QStringLiteral("neu"));
        EXPECT_EQ(linesOf(name), saved);
        if (keptAside) {
            EXPECT_TRUE(RVTestEnvironment::readFile(file.absoluteDir().filePath(aside.first())) == row.content);
        }
    }
    QTextCodec::setCodecForLocale(locale);
}

// A pipe at a list's path is neither waited on nor read, and stays where it is.
TEST_F(RVStringListFileRegistryTest, aPipeAtTheListsPathIsNotWaitedOn)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so the watchdog has to bound the wait.
    const RVTestWatchdog watchdog(30);
    const QString name = listName("pipe");
    const QByteArray path = QFile::encodeName(registry()->fileName(name));
    // mkfifo does not create missing folders.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(registry()->fileName(name)).absolutePath()));
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    RVMessageCapture log;
    registry()->readListFromDisk(name);
    EXPECT_TRUE(registry()->stringList(name).isEmpty());
    EXPECT_EQ(log.count(QStringLiteral("is not a file")), 1);
    struct stat entry;
    // lstat looks at the entry itself and does not open it, so the check cannot block on the pipe.
    ASSERT_EQ(lstat(path.constData(), &entry), 0);
    EXPECT_TRUE(S_ISFIFO(entry.st_mode));
}

// A link planted at a list's path is replaced by the list, never written through: neither
// the file a dangling link names nor the file a live one names is made or changed.
TEST_F(RVStringListFileRegistryTest, aLinkAtTheListsPathIsReplacedNotFollowed)
{
    const RVTestTree tree;
    const QString victim = tree.write(QStringLiteral("victim.txt"), "keep me\n");
    const struct
    {
        const char *suffix;
        QString target;
    } rows[] = {{"dangling", tree.path(QStringLiteral("made.txt"))}, {"live", victim}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.suffix);
        const QString name = listName(row.suffix);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(registry()->fileName(name)).absolutePath()));
        // The list's path becomes a link to the target: for "dangling" a file that does not exist,
        // for "live" the victim.
        ASSERT_TRUE(QFile::link(row.target, registry()->fileName(name)));
        registry()->add(name, QStringLiteral("/Fotos/a.jpg"));
        EXPECT_FALSE(QFileInfo(registry()->fileName(name)).isSymLink());
        // The list starts fresh, without the victim's line, so the link was not followed for
        // reading its content into the list either.
        EXPECT_EQ(fileOf(name), QByteArray("/Fotos/a.jpg\n"));
    }
    EXPECT_EQ(RVTestEnvironment::readFile(victim), QByteArray("keep me\n"));
    // A write through the dangling link would have created made.txt in this folder.
    EXPECT_EQ(QDir(tree.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList {QStringLiteral("victim.txt")});
}

TEST_F(RVStringListFileRegistryTest, namesThatLeaveTheListsFolderAreRejected)
{
    const QDir vkh = QFileInfo(registry()->fileName(QStringLiteral("x"))).absoluteDir();
    // Where "../escaped" would end up if it were simply joined to the folder.
    const QString outside = vkh.absoluteFilePath(QStringLiteral("../escaped.txt"));
    // Covers the parent folder, both kinds of slash, the empty name, a control character and an
    // embedded zero, at which C functions would cut the name to "nul".
    const QStringList names = {QStringLiteral("../escaped"),
                               QStringLiteral("a/b"),
                               QStringLiteral("a\\b"),
                               QString(),
                               QStringLiteral(".."),
                               QStringLiteral("x\x01y"),
                               QStringLiteral("nul") + QChar(0) + QStringLiteral("x")};
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        RVMessageCapture capture(QtDebugMsg);
        // Calls that change and calls that read must both refuse the name, and the list must not
        // appear in memory either.
        registry()->add(name, QStringLiteral("/etc/passwd"));
        registry()->toggle(name, QStringLiteral("b"));
        registry()->readListFromDisk(name);
        EXPECT_TRUE(registry()->fileName(name).isEmpty());
        EXPECT_TRUE(registry()->stringList(name).isEmpty());
        EXPECT_FALSE(registry()->listContains(name, QStringLiteral("/etc/passwd")));
        EXPECT_FALSE(capture.messages().filter(QStringLiteral("rejected list name")).isEmpty());
    }
    EXPECT_FALSE(QFile::exists(outside));
    // Writing "a/b" would have needed a folder "a" here.
    EXPECT_FALSE(QFile::exists(vkh.absoluteFilePath(QStringLiteral("a"))));
    EXPECT_TRUE(RVStringListFileRegistry::isValidListName(QStringLiteral("meineVorgemerktenFotos")));
    EXPECT_TRUE(RVStringListFileRegistry::isValidListName(QStringLiteral("tempBestell")));
}

TEST_F(RVStringListFileRegistryTest, missingFolderKeepsTheListInMemoryAndWarns)
{
    const QString name = listName("nofolder");
    const QString folder = QFileInfo(registry()->fileName(name)).absolutePath();
    const QString aside = folder + QStringLiteral(".aside");
    // Moves the folder away so that the write fails; the other tests need it, so it goes back
    // directly after the one call, before anything is checked.
    ASSERT_TRUE(QDir().rename(folder, aside));
    RVMessageCapture capture(QtDebugMsg);
    registry()->add(name, QStringLiteral("a"));
    ASSERT_TRUE(QDir().rename(aside, folder));
    // A failed write does not undo the change: the entry stays in memory, and the warning is the
    // sign that the file lacks it.
    EXPECT_TRUE(registry()->listContains(name, QStringLiteral("a")));
    EXPECT_FALSE(capture.messages().filter(QStringLiteral("cannot write")).isEmpty());
}

const int ENTRY_COUNT = 20;

QString entry(int theIndex)
{
    // arg replaces both markers with the index. The umlaut takes two bytes in UTF-8, so a file cut
    // off inside an entry can also end within a character.
    return QStringLiteral("/Fotos/Urlaub %1/Bild \u00e4%1.jpg").arg(theIndex);
}

// A child toggles entries until it is killed.
TEST_F(RVStringListFileRegistryTest, killedWriterLeavesAWholeList)
{
    const QString name = listName("killed");
    if (RVTestChild::isChild()) {
        // Entry 0 is written before the report, so the parent never kills the child before a list
        // exists. It is never toggled afterwards and must be present whenever the file is whole.
        registry()->add(name, entry(0));
        RVTestChild::report(QStringLiteral("TOGGLING"));
        // Runs through 1 to 19 and starts over: 19 % 19 + 1 is 1 again, so index 0 never comes up.
        for (int i = 1;; i = i % (ENTRY_COUNT - 1) + 1)
            registry()->toggle(name, entry(i));
    }
    QSet<QString> known;
    for (int i = 0; i < ENTRY_COUNT; ++i)
        known.insert(entry(i));
    QRandomGenerator random(1234);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        RVTestChild child;
        // Parent and child must work in the same folders, or the parent would not see the child's
        // file.
        child.shareFolders();
        child.start();
        ASSERT_EQ(child.waitForReport(), QStringLiteral("TOGGLING"));
        // A pause of varying length lets the kill strike at different points of a write.
        QThread::msleep(random.bounded(20, 200));
        child.kill();

        const QSet<QString> lines = linesOf(name);
        EXPECT_TRUE(lines.contains(entry(0)));
        // This asks whether every line is a known entry. Which ones are present depends on the
        // moment of the kill, but a shortened or mixed line would not be among them.
        EXPECT_TRUE(known.contains(lines)) << fileOf(name).toStdString();
    }
}

// Two children each fill a list of their own at once.
TEST_F(RVStringListFileRegistryTest, twoProcessesWriteTheirOwnListsAtOnce)
{
    const QString first = listName("first");
    const QString second = listName("second");
    if (RVTestChild::isChild()) {
        // Both children run this same test; the environment tells each one which list to fill and
        // how far.
        const QString name = qEnvironmentVariable("RV_LIST_CHILD_NAME");
        for (int i = 0; i < qEnvironmentVariableIntValue("RV_LIST_CHILD_COUNT"); ++i)
            registry()->add(name, entry(i));
        return;
    }
    RVTestChild one;
    RVTestChild two;
    one.shareFolders();
    two.shareFolders();
    // The counts differ, so lists that were swapped or mixed between the processes would show in
    // the sizes checked below.
    one.start({{QStringLiteral("RV_LIST_CHILD_NAME"), first},
               {QStringLiteral("RV_LIST_CHILD_COUNT"), QStringLiteral("150")}});
    two.start({{QStringLiteral("RV_LIST_CHILD_NAME"), second},
               {QStringLiteral("RV_LIST_CHILD_COUNT"), QStringLiteral("120")}});
    EXPECT_TRUE(one.waitForFinished());
    EXPECT_TRUE(two.waitForFinished());
    EXPECT_EQ(one.exitCode(), 0);
    EXPECT_EQ(two.exitCode(), 0);
    EXPECT_EQ(linesOf(first).size(), 150);
    EXPECT_EQ(linesOf(second).size(), 120);
    // This process has not touched the list so far; reading the file brings in what the child
    // wrote, up to its last entry.
    registry()->readListFromDisk(second);
    EXPECT_TRUE(registry()->listContains(second, entry(119)));
}

} // namespace
