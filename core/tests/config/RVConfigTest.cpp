/*
 * Checks how RVConfig turns typed values into stored text and back, and how it treats the store's
 * files on disk. A test usually writes through a session between startSettings() and
 * endSettings(), then looks at the result through a separate QSettings or straight at the file
 * system. The fixture clears the user's store before a test body runs, because the tests share one
 * store name. Cases that could block, end the process or need a second writer run in a child
 * process that enters the same test again and takes a different branch there.
 */
#include "core/config/RVConfig.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace {

// The raw text the store file holds for a key, as another reader of the store sees it.
QString storedText(const QString &theKey)
{
    // A key that does not exist gives an empty string here, just like a key stored with empty
    // text. A check against "" therefore cannot tell the two apart; use contains() where that
    // matters.
    QSettings store(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
    return store.value(theKey).toString();
}

// Gives each test an empty store. The tests reuse key names such as "number" and "flag", so
// entries left by an earlier test would change their results.
class RVConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings store(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
        // clear() empties the application's own store only; entries in the organisation's fallback
        // store would stay. The change reaches the file at the latest when this QSettings is
        // destroyed.
        store.clear();
    }
};

TEST_F(RVConfigTest, valuesRoundTripInTheSharedStoredForms)
{
    RVConfig config;
    config.startSettings();
    config.writeEntry(QStringLiteral("flagOn"), true);
    config.writeEntry(QStringLiteral("flagOff"), false);
    // In double arithmetic this sum is 0.30000000000000004. Doubles are stored with six
    // significant digits, so the text becomes 0.3 and the exact value is not kept.
    config.writeEntry(QStringLiteral("sum"), 0.1 + 0.2);
    // Seven digits do not fit into six: 1234567 is stored as 1.23457e+06 and comes back as
    // 1234570.
    config.writeEntry(QStringLiteral("big"), 1234567.0);
    config.writeEntry(QStringLiteral("pi"), 3.14159265358979);
    config.writeEntry(QStringLiteral("count"), -42);
    config.writeEntry(QStringLiteral("colour"), QColor(255, 0, 16));
    // An invalid colour is stored as empty text. The key then exists, and reading it must give an
    // invalid colour again instead of the caller's default.
    config.writeEntry(QStringLiteral("noColour"), QColor());
    // C++ prefers turning a char pointer into bool over building a QString from it. Overloads for
    // those two types alone would store "1" here, so the expected "abc" guards the overload set.
    config.writeEntry(QStringLiteral("literal"), "abc");
    // The first element holds a comma, which is also the separator of lists in the file, so the
    // list must come back as two elements and not three.
    config.writeEntry(QStringLiteral("list"), QStringList {QStringLiteral("a, b"), QStringLiteral("c")});
    // The explicit length 3 is needed because the data starts with a zero byte; without it the
    // array would be empty.
    config.writeEntry(QStringLiteral("bytes"), QByteArray("\x00\x01\xff", 3));
    config.endSettings();

    const struct
    {
        const char *key;
        const char *text;
    } rows[] = {{"flagOn", "1"},  {"flagOff", "0"},      {"sum", "0.3"},   {"big", "1.23457e+06"}, {"pi", "3.14159"},
                {"count", "-42"}, {"colour", "#ff0010"}, {"noColour", ""}, {"literal", "abc"}};
    for (const auto &row : rows)
        EXPECT_EQ(storedText(QString::fromLatin1(row.key)), QString::fromLatin1(row.text)) << row.key;

    // A second session reads the values back. The bool defaults passed here are the opposite of
    // what was stored, so a read that merely returned its default would fail.
    config.startSettings();
    EXPECT_TRUE(config.readBoolEntry(QStringLiteral("flagOn"), false));
    EXPECT_FALSE(config.readBoolEntry(QStringLiteral("flagOff"), true));
    EXPECT_DOUBLE_EQ(config.readDoubleEntry(QStringLiteral("sum"), 0), 0.3);
    EXPECT_DOUBLE_EQ(config.readDoubleEntry(QStringLiteral("big"), 0), 1234570.0);
    EXPECT_EQ(config.readNumEntry(QStringLiteral("count"), 0), -42);
    EXPECT_EQ(config.readColorEntry(QStringLiteral("colour"), QColor()), QColor(255, 0, 16));
    // The key exists with empty text, so red is not used; the next line shows that red is used
    // when the key is missing.
    EXPECT_FALSE(config.readColorEntry(QStringLiteral("noColour"), QColor(Qt::red)).isValid());
    EXPECT_EQ(config.readColorEntry(QStringLiteral("absent"), QColor(Qt::red)), QColor(Qt::red));
    EXPECT_EQ(config.value(QStringLiteral("literal")), QStringLiteral("abc"));
    EXPECT_EQ(config.readQStringListEntry(QStringLiteral("list")),
              (QStringList {QStringLiteral("a, b"), QStringLiteral("c")}));
    EXPECT_EQ(config.readByteArrayEntry(QStringLiteral("bytes")), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(config.readQStringListEntry(QStringLiteral("absent")).isEmpty());
    config.endSettings();
}

// Of the texts tried, the empty one, "0" and "false" in any mix of case read as false. Other text
// reads as true, even "no".
TEST_F(RVConfigTest, boolTextsFollowTheHostsRule)
{
    const struct
    {
        const char *text;
        bool expected;
    } rows[] = {{"", false}, {"0", false}, {"false", false}, {"FaLsE", false}, {"1", true}, {"no", true}, {"x", true}};
    RVConfig config;
    config.startSettings();
    for (const auto &row : rows) {
        config.writeEntry(QStringLiteral("flag"), QString::fromLatin1(row.text));
        // The default is the opposite of the expected value, so falling back to it cannot pass as
        // a correct read.
        EXPECT_EQ(config.readBoolEntry(QStringLiteral("flag"), !row.expected), row.expected) << row.text;
    }
    EXPECT_TRUE(config.readBoolEntry(QStringLiteral("absent"), true));
    config.endSettings();
}

// A number entry that is present but cannot be parsed as a whole gives the caller's default and
// one warning per read. "12x" is refused although it begins with digits.
TEST_F(RVConfigTest, textThatIsNoNumberGivesTheDefaultWithOneWarning)
{
    const struct
    {
        const char *text;
    } rows[] = {{"abc"}, {""}, {"12x"}};
    RVConfig config;
    config.startSettings();
    for (const auto &row : rows) {
        config.writeEntry(QStringLiteral("number"), QString::fromLatin1(row.text));
        // Made anew for each row and after the write, so it holds the messages of the two reads
        // only: index 0 is the int read, index 1 the double read.
        RVMessageCapture capture;
        EXPECT_EQ(config.readNumEntry(QStringLiteral("number"), 7), 7) << row.text;
        EXPECT_DOUBLE_EQ(config.readDoubleEntry(QStringLiteral("number"), 2.5), 2.5) << row.text;
        ASSERT_EQ(capture.messages().size(), 2) << row.text;
        EXPECT_EQ(capture.messages().at(0),
                  QStringLiteral("RVConfig::readNumEntry could not parse the value of number. Using 7 instead"));
        EXPECT_EQ(capture.messages().at(1),
                  QStringLiteral("RVConfig::readDoubleEntry could not parse the value of number. Using 2.5 instead"));
    }
    RVMessageCapture capture;
    // A missing key is no parse failure, so the default comes back without a message.
    EXPECT_EQ(config.readNumEntry(QStringLiteral("absent"), 7), 7);
    EXPECT_TRUE(capture.messages().isEmpty());
    config.endSettings();
}

// With the third argument true, a missing date is stored as the default; with false the store
// stays untouched. The caller gets the default in both cases.
TEST_F(RVConfigTest, dateWriteBackOnlyWhenAsked)
{
    const QDate march(2024, 3, 1);
    RVConfig config;
    config.startSettings();
    EXPECT_EQ(config.readDateEntry(QStringLiteral("without"), march, false), march);
    EXPECT_EQ(config.readDateEntry(QStringLiteral("with"), march, true), march);
    // This text is present but not in the ISO form that dates are stored in. The read gives an
    // invalid date, not the default, and the write-back must not replace the text.
    config.writeEntry(QStringLiteral("bad"), QStringLiteral("1.3.2024"));
    EXPECT_FALSE(config.readDateEntry(QStringLiteral("bad"), march, true).isValid());
    config.endSettings();

    EXPECT_EQ(storedText(QStringLiteral("with")), QStringLiteral("2024-03-01"));
    QSettings store(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo"));
    // contains() is needed here, since storedText() would give the same empty string for a missing
    // key and an empty one.
    EXPECT_FALSE(store.contains(QStringLiteral("without")));
    EXPECT_EQ(store.value(QStringLiteral("bad")).toString(), QStringLiteral("1.3.2024"));
}

// Covers the life of a session: settings() is null outside one, a second start keeps the one
// already open, and ending it also leaves any group that was begun.
TEST_F(RVConfigTest, sessionsDoNotNestAndGroupsCloseWithThem)
{
    RVConfig config;
    EXPECT_EQ(config.settings(), nullptr);
    config.startSettings();
    QSettings *first = config.settings();
    config.startSettings();
    // Starts are not counted. The same QSettings stays in use, and a single end is enough to close
    // it.
    EXPECT_EQ(config.settings(), first);
    config.beginGroup(QStringLiteral("group"));
    config.writeEntry(QStringLiteral("inner"), 1);
    // Inside a group the keys are listed relative to it, so "inner" appears without the "group/"
    // prefix.
    EXPECT_EQ(config.allKeys(), QStringList {QStringLiteral("inner")});
    // Called in an open session, saveKey writes into the current group and then closes that
    // session. The key therefore ends up as "group/alone", and settings() is null afterwards.
    config.saveKey(QStringLiteral("alone"), 5);
    EXPECT_EQ(config.settings(), nullptr);
    // The session is already closed at this point, so this also shows that an extra end does no
    // harm.
    config.endSettings();

    config.startSettings();
    EXPECT_TRUE(config.doesEntryExist(QStringLiteral("group/inner")));
    EXPECT_TRUE(config.doesEntryExist(QStringLiteral("group/alone")));
    // Deleting the name of a group removes the keys below it, not just an entry of exactly that
    // name.
    config.deleteEntry(QStringLiteral("group"));
    EXPECT_FALSE(config.doesEntryExist(QStringLiteral("group/inner")));
    config.endSettings();

    // Outside a session nothing is read or written, and nothing crashes.
    RVMessageCapture capture;
    config.writeEntry(QStringLiteral("lost"), 1);
    config.deleteEntry(QStringLiteral("lost"));
    EXPECT_EQ(config.readNumEntry(QStringLiteral("lost"), 3), 3);
    EXPECT_FALSE(config.doesEntryExist(QStringLiteral("lost")));
    // Four calls were made without a session, yet the message appears once, so it is not repeated
    // for each call.
    EXPECT_EQ(capture.count(QStringLiteral("no open settings session")), 1);
}

// A QSettings passed to the constructor acts as an open session, so no startSettings() is needed.
// The config takes ownership of it, and leaving the scope writes it out.
TEST_F(RVConfigTest, adoptedSessionIsSyncedAndDeleted)
{
    const RVTestTree tree;
    // The folder is opened to others first. Without this, a config that narrowed the folder's mode
    // could not be told from one that left it alone.
    ASSERT_TRUE(
        QFile::setPermissions(tree.path(), QFile::permissions(tree.path()) | QFile::ReadOther | QFile::ExeOther));
    const QString path = tree.path(QStringLiteral("adopted.ini"));
    {
        RVConfig config(new QSettings(path, QSettings::IniFormat));
        config.writeEntry(QStringLiteral("key"), 9);
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("key")).toString(), QStringLiteral("9"));
    // The file is made owner-only, the folder it was adopted in is left alone.
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(tree.path()) & QFile::ReadOther);
}

// An item carries its key, default and current value. save() writes the current value under the
// key, and load() replaces it with the stored one, or leaves it if the key is missing.
TEST_F(RVConfigTest, itemsLoadAndSaveThroughTheStore)
{
    RVConfigItem<QString> text(QStringLiteral("text"), QStringLiteral("same"));
    // setValue() returns whether the value changed; setting the text it already holds gives false.
    // The default stays as constructed in either case.
    EXPECT_FALSE(text.setValue(QStringLiteral("same")));
    EXPECT_TRUE(text.setValue(QStringLiteral("other")));
    EXPECT_EQ(text.value(), QStringLiteral("other"));
    EXPECT_EQ(text.defaultValue(), QStringLiteral("same"));

    RVConfigItem<bool> flag(QStringLiteral("flag"), true);
    RVConfigItem<int> number(QStringLiteral("number"), 3);
    RVConfigItem<QColor> colour(QStringLiteral("colour"), QColor(Qt::blue));
    RVConfigItem<RVDecision> decision(QStringLiteral("decision"), RVDecisionNone);
    flag.setValue(false);
    number.setValue(11);
    colour.setValue(QColor(Qt::green));
    decision.setValue(RVDecisionNo);

    RVConfig config;
    config.startSettings();
    config.save(text);
    config.save(flag);
    config.save(number);
    config.save(colour);
    config.save(decision);
    config.endSettings();
    // The decision is stored as the number of its enumerator. Renumbering the enum would change
    // the meaning of entries already in users' stores.
    EXPECT_EQ(storedText(QStringLiteral("decision")), QStringLiteral("2"));
    EXPECT_EQ(storedText(QStringLiteral("flag")), QStringLiteral("0"));

    // These items start with values other than the saved ones, for example 3 against a stored 11,
    // so the checks below pass only if load() really replaced them.
    RVConfigItem<QString> textBack(QStringLiteral("text"), QString());
    RVConfigItem<bool> flagBack(QStringLiteral("flag"), true);
    RVConfigItem<int> numberBack(QStringLiteral("number"), 3);
    RVConfigItem<QColor> colourBack(QStringLiteral("colour"), QColor(Qt::blue));
    RVConfigItem<RVDecision> decisionBack(QStringLiteral("decision"), RVDecisionNone);
    // This key is never saved, so loading must leave the item at 4.
    RVConfigItem<int> absent(QStringLiteral("absent"), 4);
    config.startSettings();
    config.load(&textBack);
    config.load(&flagBack);
    config.load(&numberBack);
    config.load(&colourBack);
    config.load(&decisionBack);
    config.load(&absent);
    config.endSettings();
    EXPECT_EQ(textBack.value(), QStringLiteral("other"));
    EXPECT_FALSE(flagBack.value());
    EXPECT_EQ(numberBack.value(), 11);
    EXPECT_EQ(colourBack.value(), QColor(Qt::green));
    EXPECT_EQ(decisionBack.value(), RVDecisionNo);
    EXPECT_EQ(absent.value(), 4);
}

// The store can hold private values, so neither the file nor its folder may give any right to the
// group or to others.
TEST_F(RVConfigTest, freshStoreIsOwnerOnly)
{
    RVConfig config;
    config.startSettings();
    // The name must be taken while the session is open, because settings() is null after
    // endSettings().
    const QString fileName = config.settings()->fileName();
    config.writeEntry(QStringLiteral("secret"), QStringLiteral("x"));
    config.endSettings();

    ASSERT_TRUE(QFile::exists(fileName));
    const QFile::Permissions groupOrOthers =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(fileName) & groupOrOthers, QFile::Permissions());
    EXPECT_EQ(QFile::permissions(QFileInfo(fileName).absolutePath()) & groupOrOthers, QFile::Permissions());

    // A later rewrite keeps the mode.
    config.saveKey(QStringLiteral("again"), 1);
    // The key was saved without an open session; saveKey then runs one of its own, which writes
    // the file again.
    EXPECT_EQ(QFile::permissions(fileName) & groupOrOthers, QFile::Permissions());
}

// QSettings writes on its own at the next turn of the event loop, so the modes must hold
// from its first write on: for a fresh store and for one an older version left readable.
TEST_F(RVConfigTest, storeIsOwnerOnlyFromTheFirstWrite)
{
    const QString fileName = QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).fileName();
    const QString folder = QFileInfo(fileName).absolutePath();
    // Gives the permission bits together with the setuid, setgid and sticky bits, so the
    // comparison is with the exact mode. A failed stat gives 0, which matches neither expected
    // mode.
    const auto modeOf = [](const QString &thePath) {
        struct stat info;
        return ::stat(QFile::encodeName(thePath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    };
    // Takes away the folder as well, so that the first stage has to create both the folder and the
    // file.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The second stage depends on the first: each round ends by widening the modes to 0644 and
    // 0755, and "readable" starts from that state.
    for (const char *stage : {"fresh", "readable"}) {
        RVConfig config;
        config.startSettings();
        config.writeEntry(QStringLiteral("UserLogin"), QString::fromLatin1(stage));
        // Forces the write in the middle of the session, as the event loop would. Checking only
        // after endSettings() would miss modes that are corrected at the end.
        config.settings()->sync();
        EXPECT_EQ(modeOf(fileName), 0600u) << stage;
        EXPECT_EQ(modeOf(folder), 0700u) << stage;
        config.endSettings();
        EXPECT_EQ(storedText(QStringLiteral("UserLogin")), QString::fromLatin1(stage));
        ASSERT_EQ(::chmod(QFile::encodeName(fileName).constData(), 0644), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    }
}

QString storeFileName()
{
    return QSettings(QStringLiteral("RuMa Color"), QStringLiteral("Orlavo")).fileName();
}

// The entries beside thePath that hold what was moved aside from it.
QStringList asideOf(const QString &thePath)
{
    const QFileInfo file(thePath);
    // QDir::System is needed to list pipes, devices and dangling links; without it, things moved
    // aside could be missed.
    return file.absoluteDir().entryList({file.fileName() + QStringLiteral(".broken-*")},
                                        QDir::AllEntries | QDir::System | QDir::Hidden);
}

// What stands at the store's files is never waited on nor read without end: a pipe or a
// link to a device at the store, at the organisation's store beside it or at the store's
// lock is moved aside before the session opens, and the session reads and writes as with
// no store. In a child under a watchdog: a blocking open never returns.
TEST_F(RVConfigTest, whatStandsAtTheStoresFilesNeverHoldsASessionUp)
{
    // Where inFreshProcess() is false the test has nothing more to do. The body below runs under
    // the watchdog, so a hang ends there and does not stall the whole run.
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(30);
    const QString store = storeFileName();
    // For a store at <config>/RuMa Color/Orlavo.conf this is <config>/RuMa Color.conf, which
    // QSettings also reads as a fallback for missing keys.
    const QString organisation = QFileInfo(store).absolutePath() + QStringLiteral(".conf");
    // Opening a pipe for reading normally blocks until some process opens it for writing, and here
    // none ever does.
    const auto pipe = [](const QString &thePath) {
        return ::mkfifo(QFile::encodeName(thePath).constData(), 0600) == 0;
    };
    // /dev/zero never reports an end, so reading the whole file would go on without limit.
    const auto zero = [](const QString &thePath) { return QFile::link(QStringLiteral("/dev/zero"), thePath); };
    const struct
    {
        const char *name;
        QString path;
        std::function<bool(const QString &)> plant;
    } rows[] = {
        {"pipe at the store", store, pipe},
        {"device at the store", store, zero},
        {"pipe at the organisation's store", organisation, pipe},
        {"device at the organisation's store", organisation, zero},
        {"pipe at the lock", store + QStringLiteral(".lock"), pipe},
    };
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
    const RVMessageCapture quiet;
    // Carries the last written number from row to row. The first two rows replace the store, so
    // they read -1 and write 1 and 2. The other three must find the number of the row before: they
    // read 2, 3 and 4 and write 3, 4 and 5.
    int round = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Making a pipe or a link fails if the name is taken, and the round before may have left a
        // regular file there.
        QFile::remove(row.path);
        ASSERT_TRUE(row.plant(row.path));
        RVConfig config;
        config.startSettings();
        // What went aside at the store held no entries; the others leave the store as it was.
        EXPECT_EQ(config.readNumEntry(QStringLiteral("round"), -1), row.path == store ? -1 : round);
        config.writeEntry(QStringLiteral("round"), ++round);
        config.endSettings();
        EXPECT_EQ(storedText(QStringLiteral("round")), QString::number(round));
        const QStringList aside = asideOf(row.path);
        EXPECT_EQ(aside.size(), 1);
        struct stat entry;
        // lstat looks at the entry itself, so a link that is still in place would fail here even
        // if it led to a regular file. The path may be gone or be a regular file.
        EXPECT_TRUE(::lstat(QFile::encodeName(row.path).constData(), &entry) != 0 || S_ISREG(entry.st_mode));
        // The first two rows use the same path, so a leftover from one would make the count in the
        // next 2 instead of 1.
        for (const QString &name : aside)
            QFile::remove(QFileInfo(row.path).absolutePath() + QLatin1Char('/') + name);
    }
}

// A store whose last entry was cut short is kept beside it as it was before anything is
// written, and the entries that could be read go on.
TEST_F(RVConfigTest, aStoreThatCannotBeReadWholeIsKeptAside)
{
    const QString store = storeFileName();
    // The last line breaks off before its equals sign. The two entries above it are complete and
    // must survive.
    const QByteArray cut = "[General]\nfirst=1\nlastDir=/home/user/Bilder\nsecondIn";
    ASSERT_FALSE(
        RVTestEnvironment::writeFile(QFileInfo(store).absolutePath(), QFileInfo(store).fileName(), cut).isEmpty());
    {
        const RVMessageCapture quiet;
        RVConfig config;
        config.startSettings();
        EXPECT_EQ(config.readNumEntry(QStringLiteral("first"), 0), 1);
        config.writeEntry(QStringLiteral("third"), 3);
        config.endSettings();
        // The copy kept aside is reported once for the session, although the session both reads
        // and writes.
        EXPECT_EQ(quiet.count(QStringLiteral(".broken-")), 1) << quiet.messages().join('|').toStdString();
    }
    EXPECT_EQ(storedText(QStringLiteral("first")), QStringLiteral("1"));
    EXPECT_EQ(storedText(QStringLiteral("lastDir")), QStringLiteral("/home/user/Bilder"));
    EXPECT_EQ(storedText(QStringLiteral("third")), QStringLiteral("3"));
    const QStringList aside = asideOf(store);
    ASSERT_EQ(aside.size(), 1);
    // Comparing the full bytes shows that the copy was taken before "third" was written, and that
    // the broken last line is in it too.
    EXPECT_EQ(RVTestEnvironment::readFile(QFileInfo(store).absolutePath() + QLatin1Char('/') + aside.first()), cut);
    for (const QString &name : aside)
        QFile::remove(QFileInfo(store).absolutePath() + QLatin1Char('/') + name);
}

// A link at the store is never written through: a dangling one makes no store where it
// points, and a live one leaves the file it names as it was; the store becomes a file of
// its own with what the link's file held.
TEST_F(RVConfigTest, aLinkAtTheStoreIsReplacedNotFollowed)
{
    const QString store = storeFileName();
    const RVTestTree tree;
    const QString victim = tree.write(QStringLiteral("victim.conf"), "[General]\nold=7\n");
    const struct
    {
        const char *name;
        QString target;
        // The text expected under "old" afterwards. The dangling link brings no entries, so the
        // key is missing and storedText() gives an empty string.
        const char *old;
    } rows[] = {{"dangling", tree.path(QStringLiteral("made/Orlavo.conf")), ""}, {"live", victim, "7"}};
    // The folder the dangling link points into must exist. Otherwise a write through the link
    // would fail for want of a folder, and the empty listing at the end would prove nothing.
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("made"))));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(store).absolutePath()));
    const RVMessageCapture quiet;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // The previous round left a regular store here, and QFile::link does not replace an
        // existing name.
        QFile::remove(store);
        ASSERT_TRUE(QFile::link(row.target, store));
        RVConfig config;
        config.startSettings();
        config.writeEntry(QStringLiteral("new"), 1);
        config.endSettings();
        EXPECT_FALSE(QFileInfo(store).isSymLink());
        EXPECT_EQ(storedText(QStringLiteral("new")), QStringLiteral("1"));
        EXPECT_EQ(storedText(QStringLiteral("old")), QLatin1String(row.old));
        for (const QString &name : asideOf(store))
            QFile::remove(QFileInfo(store).absolutePath() + QLatin1Char('/') + name);
    }
    QFile::remove(store);
    EXPECT_EQ(RVTestEnvironment::readFile(victim), QByteArray("[General]\nold=7\n"));
    EXPECT_EQ(QDir(tree.path(QStringLiteral("made"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// A program file whose name has no base name (".orlavo") cannot name its store.
TEST(RVConfigDeathTest, unknownProgramNameStopsTheProcess)
{
    // In the child the constructor is expected to end the process. The report is sent only if it
    // returns, so an empty report in the parent means it did not.
    if (RVTestChild::isChild()) {
        RVConfig config;
        RVTestChild::report(QStringLiteral("survived"));
        return;
    }
    const RVTestTree tree;
    // The base name is what stands before the first dot, which is nothing for ".orlavo". The link
    // starts this same test program under that name.
    const QString program = tree.path(QStringLiteral(".orlavo"));
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), program));
    RVTestChild child;
    child.setProgram(program);
    child.start();
    EXPECT_FALSE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(child.standardError().contains("programname unknown, cannot access registry"))
        << child.standardError().toStdString();
    EXPECT_TRUE(child.reportedText().isEmpty());
}

// A folder below /proc cannot be made, not even by root, so every sync fails.
TEST_F(RVConfigTest, unwritableStoreWarnsAndKeepsItemsInMemory)
{
    // setPath affects only QSettings objects made afterwards, so it has to come before the config
    // opens its session.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/proc/self/rv-no-store"));
    RVConfigItem<int> number(QStringLiteral("number"), 1);
    number.setValue(2);
    {
        RVMessageCapture capture;
        RVConfig config;
        config.startSettings();
        config.save(number);
        config.endSettings();
        EXPECT_EQ(capture.count(QStringLiteral("could not write the settings store")), 1);
    }
    // The path holds for the whole process. It is set back before the test ends so that later
    // tests do not use the unwritable one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // The failed save must not touch the item, which still holds the value set before.
    EXPECT_EQ(number.value(), 2);
}

// Two child processes write their own key into the same store at once.
TEST_F(RVConfigTest, twoProcessesKeepEachOthersKeys)
{
    if (RVTestChild::isChild()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("RV_CONFIG_CHILD_STORE"));
        const QString key = qEnvironmentVariable("RV_CONFIG_CHILD_KEY");
        RVConfig config;
        // Each saveKey is a session of its own, so the two children can alternate up to 40 times.
        // If one wrote back an outdated copy of the store, the other's key would be lost or fall
        // behind. The last value written is 39.
        for (int i = 0; i < 40; ++i)
            config.saveKey(key, i);
        return;
    }
    const QString store = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    RVTestChild children[2];
    const char *const keys[2] = {"childA", "childB"};
    // Both children are started before either is waited for; waiting inside this loop would run
    // them one after the other.
    for (int i = 0; i < 2; ++i)
        children[i].start({{QStringLiteral("RV_CONFIG_CHILD_STORE"), store},
                           {QStringLiteral("RV_CONFIG_CHILD_KEY"), QString::fromLatin1(keys[i])}});
    for (RVTestChild &child : children) {
        EXPECT_TRUE(child.waitForFinished());
        EXPECT_EQ(child.exitCode(), 0) << child.standardError().constData();
    }
    EXPECT_EQ(storedText(QStringLiteral("childA")), QStringLiteral("39"));
    EXPECT_EQ(storedText(QStringLiteral("childB")), QStringLiteral("39"));
}

} // namespace
