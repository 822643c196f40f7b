/*
 * Checks the names RVUniqueFilenameMaker hands out, which have the form of an eight-character
 * prefix, a number and the rest of the old name. The maker is one shared instance that remembers
 * its names until reset, so a name counts as taken if it is on disk or was handed out before. The
 * tests go from the plain text rule to files and folders, then to threads sharing that memory and
 * to processes that share only the disk.
 */
#include "core/files/RVUniqueFilenameMaker.h"

#include "testsupport/RVTestEnvironment.h"

#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(RVUniqueFilenameMaker, BaseNameTable)
{
    struct Row
    {
        const char *baseName;
        const char *pattern; // anchored regular expression of the result
    };
    // Eight letters or digits and an underscore count as a prefix and are kept; anything else gets
    // a new random one, as the seven characters of "abcdefg" do. A number is raised only if an
    // underscore follows it: "20240101_123456_" becomes 123457, while in "20240101_123456" the
    // digits are the rest and a 1 goes before them. A number too long for a 64-bit integer is
    // replaced by 1.
    const Row rows[] = {
        {"IMG_0001", "^[a-z0-9]{8}_1_IMG_0001$"},
        {"abcdefgh_4_rest", "^abcdefgh_5_rest$"},
        {"ABCDEFGH_9_Rest", "^ABCDEFGH_10_Rest$"},
        {"abcdefgh_rest", "^abcdefgh_1_rest$"},
        {"20240101_123456", "^20240101_1_123456$"},
        {"20240101_123456_", "^20240101_123457_$"},
        {"abcdefg_1_short", "^[a-z0-9]{8}_1_abcdefg_1_short$"},
        {"", "^[a-z0-9]{8}_1_$"},
        {"abcdefgh_99999999999999999999999_x", "^abcdefgh_1_x$"},
    };
    RVUniqueFilenameMaker *maker = RVUniqueFilenameMaker::instance();
    for (const Row &row : rows) {
        const QString result = maker->createUniqueFilenameIfNotAlreadyUnique(QString::fromLatin1(row.baseName));
        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(row.pattern)).match(result).hasMatch())
            << row.baseName << " -> " << result.toStdString();
    }
}

TEST(RVUniqueFilenameMaker, PrefixesHaveEightBase36Characters)
{
    const QRegularExpression form(QStringLiteral("^[a-z0-9]{8}$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString prefix = RVUniqueFilenameMaker::instance()->createEightByteRandomBase36();
        ASSERT_TRUE(form.match(prefix).hasMatch()) << prefix.toStdString();
        seen.insert(prefix);
    }
    // There are 36^8, about 2.8 million million, prefixes, so a repeat among 2000 is very
    // unlikely. The margin tolerates a few and still catches a generator that is stuck or has a
    // small range.
    EXPECT_GT(seen.size(), 1990);
}

TEST(RVUniqueFilenameMaker, FileNamesSkipExistingAndHandedOutNames)
{
    RVTestTree tree;
    RVUniqueFilenameMaker *maker = RVUniqueFilenameMaker::instance();
    const QFileInfo photo(tree.path(QStringLiteral("IMG_0001.JPG")));
    const QFileInfo first = maker->makeUniqueFileName(photo);
    const QFileInfo second = maker->makeUniqueFileName(photo);
    EXPECT_NE(first.absoluteFilePath(), second.absoluteFilePath());
    EXPECT_EQ(first.absolutePath(), tree.path());
    EXPECT_EQ(first.suffix(), QStringLiteral("JPG"));
    EXPECT_TRUE(first.fileName().endsWith(QStringLiteral("_1_IMG_0001.JPG")));

    tree.write(QStringLiteral("abcdefgh_5_rest.jpg"), "taken");
    const QFileInfo carried(tree.path(QStringLiteral("abcdefgh_4_rest.jpg")));
    // From 4 the next number is 5, which is on disk, so 6 is given. The second call finds 6 free
    // on disk but already handed out and gives 7. After reset, 6 is free again because no file was
    // created under it.
    EXPECT_EQ(maker->makeUniqueFileName(carried).fileName(), QStringLiteral("abcdefgh_6_rest.jpg"));
    EXPECT_EQ(maker->makeUniqueFileName(carried).fileName(), QStringLiteral("abcdefgh_7_rest.jpg"));
    maker->reset();
    EXPECT_EQ(maker->makeUniqueFileName(carried).fileName(), QStringLiteral("abcdefgh_6_rest.jpg"));

    // A name without a suffix still gets the dot, so the result ends in "README.".
    const QFileInfo bare = maker->makeUniqueFileName(QFileInfo(tree.path(QStringLiteral("README"))));
    EXPECT_TRUE(bare.fileName().endsWith(QStringLiteral("_1_README."))) << bare.fileName().toStdString();
}

TEST(RVUniqueFilenameMaker, DirectoriesGetANumber)
{
    RVTestTree tree;
    RVUniqueFilenameMaker *maker = RVUniqueFilenameMaker::instance();
    const QDir parent(tree.path());
    // A free name is returned unchanged, and the number appears from the second request on,
    // starting at 0. That "fresh" comes back after the reset at the end shows that asking does not
    // create the folder.
    EXPECT_EQ(maker->uniqueDirectory(parent, QStringLiteral("fresh")).absolutePath(),
              tree.path(QStringLiteral("fresh")));
    EXPECT_EQ(maker->uniqueDirectory(parent, QStringLiteral("fresh")).absolutePath(),
              tree.path(QStringLiteral("fresh0")));

    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("album"))));
    EXPECT_EQ(maker->uniqueDirectory(parent, QStringLiteral("album")).absolutePath(),
              tree.path(QStringLiteral("album0")));
    // Now album and album1 are on disk and album0 was handed out above, so the search passes all
    // three and stops at album2.
    ASSERT_TRUE(QDir().mkpath(tree.path(QStringLiteral("album1"))));
    EXPECT_EQ(maker->uniqueDirectory(parent, QStringLiteral("album")).absolutePath(),
              tree.path(QStringLiteral("album2")));
    // A plain file blocks a folder name just as a folder does.
    tree.write(QStringLiteral("photos"), "a file");
    EXPECT_EQ(maker->uniqueDirectory(parent, QStringLiteral("photos")).absolutePath(),
              tree.path(QStringLiteral("photos0")));
    maker->reset();
    EXPECT_EQ(maker->uniqueDirectory(parent, QStringLiteral("fresh")).absolutePath(),
              tree.path(QStringLiteral("fresh")));
}

TEST(RVUniqueFilenameMaker, ThreadsNeverShareAName)
{
    RVTestTree tree;
    const QFileInfo photo(tree.path(QStringLiteral("IMG.jpg")));
    const int threadCount = 8;
    const int calls = 1000;
    QVector<QStringList> names(threadCount);
    // Joined through the standard library, which ThreadSanitizer follows.
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The index t is captured by value since the loop changes it while threads run. Each
        // thread appends to its own list, so the maker is the one thing they share.
        threads.emplace_back([&names, &photo, t] {
            for (int i = 0; i < calls; ++i)
                names[t].append(RVUniqueFilenameMaker::instance()->makeUniqueFileName(photo).absoluteFilePath());
        });
    }
    QSet<QString> all;
    for (int t = 0; t < threadCount; ++t) {
        threads[t].join();
        for (const QString &name : names[t])
            all.insert(name);
    }
    // A name given to two threads, or twice to one, would merge in the set and make it smaller
    // than 8000.
    EXPECT_EQ(all.size(), threadCount * calls);
}

// Creates theCount files named by the maker with NewOnly, each holding its own text.
// Returns how many were created.
int createFiles(const QString &theFolder, const QByteArray &theTag, int theCount)
{
    int created = 0;
    for (int i = 0; i < theCount; ++i) {
        // Another process can create the file between the maker's check and the open. NewOnly then
        // fails instead of truncating that file, and the next attempt asks for another name. After
        // 100 failures the file is left out and the returned count is too low.
        for (int attempt = 0; attempt < 100; ++attempt) {
            QFile file(RVUniqueFilenameMaker::instance()
                           ->makeUniqueFileName(QFileInfo(theFolder + QStringLiteral("/IMG.jpg")))
                           .absoluteFilePath());
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                file.write(theTag + '-' + QByteArray::number(i));
                ++created;
                break;
            }
        }
    }
    return created;
}

TEST(RVUniqueFilenameMaker, TwoProcessesOverwriteNothing)
{
    RVTestTree tree;
    const int count = 200;
    QList<pid_t> children;
    // Forked children share the parent's random state, so they even draw the same
    // prefixes: only the existence check and NewOnly keep them apart.
    for (const char *tag : {"first", "second"}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, so it runs neither the destructor of the tree, which the
        // parent still uses, nor the rest of the test run. Its exit status tells whether all its
        // files were created.
        if (child == 0)
            _exit(createFiles(tree.path(), tag, count) == count ? 0 : 1);
        children.append(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    QSet<QByteArray> contents;
    const QStringList files = QDir(tree.path()).entryList(QDir::Files);
    for (const QString &name : files)
        contents.insert(RVTestEnvironment::readFile(tree.path(name)));
    // Tag and index make each text unique, such as "first-0" or "second-199". 400 files show that
    // none is missing, and 400 different texts that none was written over.
    EXPECT_EQ(files.size(), 2 * count);
    EXPECT_EQ(contents.size(), 2 * count);
}

} // namespace
