/*
 * Checks how RVStoredFile reads a file and what it does with one it cannot use: the file is
 * renamed to a ".broken-" name beside the original, so that a later save cannot destroy its
 * content. Tests plant something at NAME, load it, then compare the return value, the folder and
 * the captured log. Two tests run in a fresh process, one because a pipe could block it and one
 * because a library must be preloaded to make system calls fail.
 */
#include "core/files/RVStoredFile.h"

#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTestWatchdog.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString NAME = QStringLiteral("state.xml");

// The names beside NAME that hold a file kept aside.
QStringList keptAside(const RVTestTree &theTree)
{
    // QDir::System makes the listing include pipes and broken links, so a wrongly moved one would
    // be counted too.
    return QDir(theTree.path())
        .entryList({NAME + QStringLiteral(".broken-*")}, QDir::AllEntries | QDir::System, QDir::Name);
}

} // namespace

// What stands at a stored file's path: a document that loads stays where it is; a file
// there that does not load goes aside whole, logged once, before its reader goes on with
// nothing; what is no file stays, unread. A pipe would make a blocking open wait, so this
// runs in a child under a watchdog.
TEST(RVStoredFile, AFileThatDoesNotLoadIsKeptAsideOnce)
{
    // The process that starts the child gets false and stops here; the rows below run in the
    // child.
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(30);
    struct Row
    {
        const char *name;
        std::function<void(const RVTestTree &)> plant;
        bool loads;
        bool keptAside;
        const char *logged;
    };
    // The content is captured by value because the returned function runs later, when the argument
    // of this call is gone.
    const auto file = [](const QByteArray &theContent) {
        return [theContent](const RVTestTree &theTree) { theTree.write(NAME, theContent); };
    };
    const auto linkTo = [](const QString &theTarget) {
        return [theTarget](const RVTestTree &theTree) { QFile::link(theTree.path(theTarget), theTree.path(NAME)); };
    };
    // The byte \xfc is a letter in Latin-1 but is not valid UTF-8, so the same content loads with
    // the Latin-1 declaration and fails when UTF-8 is declared or, with no declaration, assumed.
    // Rows that are no regular file are logged but not moved, and a missing file is not even
    // logged.
    const QList<Row> rows = {
        {"missing", [](const RVTestTree &) {}, false, false, nullptr},
        {"good", file("<state><entry/></state>"), true, false, nullptr},
        {"malformed", file("<state><entry></state>"), false, true, "cannot be read or parsed"},
        {"empty", file(QByteArray()), false, true, "cannot be read or parsed"},
        {"another root", file("<other/>"), false, true, "has no root element \"state\""},
        {"declared latin1", file("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><state>M\xfcller</state>"), true,
         false, nullptr},
        // Read with replacement characters, the next save would write them in its place.
        {"latin1 declared utf8", file("<?xml version=\"1.0\" encoding=\"UTF-8\"?><state>M\xfcller</state>"), false,
         true, "cannot be read or parsed"},
        {"latin1 undeclared", file("<state>M\xfcller</state>"), false, true, "cannot be read or parsed"},
        {"dangling link", linkTo(QStringLiteral("gone")), false, false, "is not a file"},
        {"pipe", [](const RVTestTree &theTree) { mkfifo(QFile::encodeName(theTree.path(NAME)).constData(), 0600); },
         false, false, "is not a file"},
        {"folder", [](const RVTestTree &theTree) { QDir().mkdir(theTree.path(NAME)); }, false, false, "is not a file"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new tree for each row keeps files set aside by earlier rows out of the count.
        const RVTestTree tree;
        row.plant(tree);
        struct stat before;
        // lstat looks at the link itself, so a dangling link counts as something that existed.
        const bool existed = lstat(QFile::encodeName(tree.path(NAME)).constData(), &before) == 0;
        // Regular files alone are read here, since opening the pipe without a writer would block
        // the test itself.
        const QByteArray content =
            existed && S_ISREG(before.st_mode) ? RVTestEnvironment::readFile(tree.path(NAME)) : QByteArray();
        RVMessageCapture log;
        const QDomDocument document = RVStoredFile::loadDocument(QFileInfo(tree.path(NAME)), QStringLiteral("state"));
        EXPECT_EQ(!document.documentElement().isNull(), row.loads);
        if (row.loads) {
            EXPECT_FALSE(document.documentElement().text().contains(QChar::ReplacementCharacter));
        }
        const QStringList aside = keptAside(tree);
        // This must end the test on a mismatch, as aside.first() below needs an entry.
        ASSERT_EQ(aside.size(), row.keptAside ? 1 : 0);
        EXPECT_EQ(log.count(QStringLiteral("RVStoredFile")), row.logged ? 1 : 0)
            << log.messages().join(QLatin1Char('\n')).toStdString();
        if (row.logged) {
            EXPECT_EQ(log.count(QString::fromLatin1(row.logged)), 1);
        }
        if (!row.keptAside) {
            struct stat after;
            EXPECT_EQ(lstat(QFile::encodeName(tree.path(NAME)).constData(), &after) == 0, existed);
            // The same inode shows that the entry was left alone, not replaced by a new one of the
            // same name. For a missing file, after is not filled and must not be read.
            EXPECT_TRUE(!existed || after.st_ino == before.st_ino);
            continue;
        }
        // The message has to name both the old and the new path, so a user can find the kept file.
        EXPECT_EQ(log.count(tree.path(NAME) + QStringLiteral(", kept it as ") + tree.path(aside.first())), 1)
            << log.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(tree.path(NAME)));
        EXPECT_EQ(RVTestEnvironment::readFile(tree.path(aside.first())), content);
    }
}

TEST(RVStoredFile, EachLossGetsANameOfItsOwn)
{
    const RVTestTree tree;
    RVMessageCapture quiet;
    // Each load moves its file away and frees NAME for the next one. Comparing the contents as a
    // set shows that no kept file replaced an earlier one.
    for (const QByteArray &content : {QByteArray("<a>"), QByteArray("<b>"), QByteArray("<c>")}) {
        tree.write(NAME, content);
        EXPECT_TRUE(RVStoredFile::loadDocument(QFileInfo(tree.path(NAME))).isNull());
    }
    QSet<QByteArray> kept;
    for (const QString &name : keptAside(tree))
        kept.insert(RVTestEnvironment::readFile(tree.path(name)));
    EXPECT_EQ(kept, (QSet<QByteArray> {"<a>", "<b>", "<c>"}));
}

// A file whose reading fails goes aside; one that cannot be moved stays, and both say so.
// The preloaded shim makes read() or rename() fail.
TEST(RVStoredFile, FailuresToReadOrToMoveAreReported)
{
    // LD_PRELOAD is read when a process starts, so the shim needs a new one. AddressSanitizer
    // normally insists on being the first library loaded, which a preloaded shim prevents; the
    // added option turns that check off and keeps the options already set.
    if (!RVTestChild::isChild()) {
        RVTestChild::inFreshProcess(
            {{QStringLiteral("LD_PRELOAD"), QStringLiteral(RV_FAILING_IO_SHIM)},
             {QStringLiteral("ASAN_OPTIONS"),
              QString::fromLocal8Bit(qgetenv("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0")}});
        return;
    }
    const RVTestTree tree;
    // The length is given because the text holds a zero byte: ten bytes up to the second newline,
    // the zero, then "drei" make 15. Without it the array would end at the zero.
    const QByteArray lines("eins\nzwei\n\0drei", 15);
    QByteArray content = "stale";
    // A missing file is a success with empty content, and the stale value must be cleared.
    EXPECT_TRUE(RVStoredFile::read(tree.path(NAME), &content));
    EXPECT_TRUE(content.isEmpty());
    tree.write(NAME, lines);
    EXPECT_TRUE(RVStoredFile::read(tree.path(NAME), &content));
    EXPECT_EQ(content, lines);

    RVMessageCapture log;
    // The variable is set around the one call, because the checks below read files in the same
    // process.
    qputenv("RV_FAIL_IO", "read");
    EXPECT_FALSE(RVStoredFile::read(tree.path(NAME), &content));
    qunsetenv("RV_FAIL_IO");
    EXPECT_TRUE(content.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tree.path(NAME)));
    const QStringList aside = keptAside(tree);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(RVTestEnvironment::readFile(tree.path(aside.first())), lines);
    EXPECT_EQ(log.count(QStringLiteral("cannot be read")), 1);

    tree.write(NAME, "<broken");
    // With rename failing, the broken file must stay under its own name, and the list of kept
    // files must still be the one from the first half.
    qputenv("RV_FAIL_IO", "rename");
    EXPECT_TRUE(RVStoredFile::loadDocument(QFileInfo(tree.path(NAME))).isNull());
    qunsetenv("RV_FAIL_IO");
    EXPECT_EQ(RVTestEnvironment::readFile(tree.path(NAME)), QByteArray("<broken"));
    EXPECT_EQ(keptAside(tree), aside);
    EXPECT_EQ(log.count(QStringLiteral("could not be kept as")), 1);
}
