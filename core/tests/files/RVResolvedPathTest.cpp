/*
 * Checks that RVResolvedPath::of follows links to the real location of a path, and what a Folders
 * table changes while a Scope makes it current. The fixture builds a small tree whose links lead
 * to a folder, a file, a missing target and a neighbouring folder. The first test compares plain
 * calls with calls through a table, then shares one table between eight threads. The second swaps
 * a folder for a link while a table still holds the folder, which shows where remembered answers
 * and the disk part ways.
 */
#include "core/files/RVResolvedPath.h"

#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class RVResolvedPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        // The temporary folder may itself be reached through a link, so expected paths are built
        // on its canonical form. With the plain path, correct answers would differ from the
        // expected ones on such a system.
        myRoot = QFileInfo(myTree.path()).canonicalFilePath();
        myTree.write(QStringLiteral("content/set/a.svg"), "<svg/>");
        myTree.write(QStringLiteral("outside/secret.png"), "x");
        ASSERT_TRUE(QDir().mkpath(myRoot + QStringLiteral("/content/empty")));
        link(QStringLiteral("outside"), QStringLiteral("content/set/out"));
        link(QStringLiteral("outside/secret.png"), QStringLiteral("content/set/secret.png"));
        link(QStringLiteral("nowhere"), QStringLiteral("content/set/dangling"));
        link(QStringLiteral("content/set"), QStringLiteral("content/alias"));
    }

    // Both ends are made absolute, so the link does not depend on the folder it stands in, and the
    // target need not exist. A failed ASSERT leaves just this helper, not the test that called it.
    void link(const QString &theTarget, const QString &theLink) const
    {
        ASSERT_TRUE(QFile::link(myRoot + QLatin1Char('/') + theTarget, myRoot + QLatin1Char('/') + theLink));
    }

    RVTestTree myTree;
    QString myRoot;
};

} // namespace

// Through a table the answers are those of the disk alone, whether the folder was resolved
// before or not, on one thread or many.
TEST_F(RVResolvedPathTest, SharedFoldersAnswerAsTheDisk)
{
    // A null expected stands for an empty answer, given when a link on the way leads nowhere. A
    // plain missing file still gets a path. Links are followed before ".." is applied:
    // "content/set/out/../set/a.svg" goes to "outside", up to the root, then to "set/a.svg", where
    // cleaning the text first would give "content/set/a.svg".
    const struct
    {
        const char *path;
        const char *expected;
    } rows[] = {
        {"content/set/a.svg", "content/set/a.svg"},
        {"content/set/missing.png", "content/set/missing.png"},
        {"content/set/new/deeper/missing.png", "content/set/new/deeper/missing.png"},
        {"content/set/out/secret.png", "outside/secret.png"},
        {"content/set/secret.png", "outside/secret.png"},
        {"content/alias/a.svg", "content/set/a.svg"},
        {"content/alias/out/missing.png", "outside/missing.png"},
        {"content/set/out/../set/a.svg", "set/a.svg"},
        {"content/set/..", "content"},
        {"content/set/.", "content/set"},
        {"content/set/", "content/set"},
        {"content/set/out/", "outside"},
        {"content/set/dangling/", nullptr},
        {"content/empty/../set/a.svg", "content/set/a.svg"},
        {"content/set/dangling", nullptr},
        {"content/set/dangling/a.png", nullptr},
    };
    RVResolvedPath::Folders folders;
    // The second round meets folders that the first one has already put through the table.
    for (int round = 0; round < 2; ++round) {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.path);
            const QString path = myRoot + QLatin1Char('/') + QString::fromLatin1(row.path);
            const QString expected =
                row.expected ? myRoot + QLatin1Char('/') + QString::fromLatin1(row.expected) : QString();
            EXPECT_EQ(RVResolvedPath::of(path), expected);
            // The scope ends with the loop body, so the plain call of the next row runs without a
            // table again.
            const RVResolvedPath::Scope scope(&folders);
            EXPECT_EQ(RVResolvedPath::of(path), expected);
        }
    }
    EXPECT_EQ(RVResolvedPath::of(QStringLiteral("/")), QStringLiteral("/"));

    std::vector<std::thread> threads;
    RVResolvedPath::Folders shared;
    // Sized before the threads start, so the outer vector never moves and each thread appends to
    // its own list without a lock. The lists are read after the joins.
    std::vector<QStringList> seen(8);
    for (std::size_t index = 0; index < seen.size(); ++index) {
        threads.emplace_back([&, index] {
            const RVResolvedPath::Scope scope(&shared);
            for (const auto &row : rows)
                seen[index].append(RVResolvedPath::of(myRoot + QLatin1Char('/') + QString::fromLatin1(row.path)));
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (const QStringList &each : seen)
        EXPECT_EQ(each, seen.front());
}

// A table lives for its batch: once the scope is gone, a folder that became a link is seen
// as one again, and an inner scope hands back to the outer one.
TEST_F(RVResolvedPathTest, ScopesEndWithTheirBatch)
{
    const QString file = myRoot + QStringLiteral("/content/empty/x.png");
    RVResolvedPath::Folders first;
    RVResolvedPath::Folders second;
    {
        const RVResolvedPath::Scope outer(&first);
        EXPECT_EQ(RVResolvedPath::of(file), file);
        // The table of the outer scope has already resolved this folder, so the swap on disk must
        // not change its answers.
        ASSERT_TRUE(QDir(myRoot + QStringLiteral("/content/empty")).removeRecursively());
        link(QStringLiteral("outside"), QStringLiteral("content/empty"));
        {
            const RVResolvedPath::Scope inner(&second);
            EXPECT_EQ(RVResolvedPath::of(file), myRoot + QStringLiteral("/outside/x.png"));
        }
        EXPECT_EQ(RVResolvedPath::of(file), file) << "the outer batch's table again";
    }
    EXPECT_EQ(RVResolvedPath::of(file), myRoot + QStringLiteral("/outside/x.png"));
}
