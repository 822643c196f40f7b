/*
 * Checks which folders RVDirectoryConfig offers for shipped, writable and add-on content, and
 * which paths it accepts as lying inside them. The writable base depends on the key account
 * number, and the lists of design folders are cached until invalidateTavelloDirCache() is called.
 * The fixture therefore sets a number, clears the caches and only then reads the base path. Tests
 * build small folder trees, sometimes with links leading out, and compare the paths that come
 * back. The last two use the cached lists from many threads at once.
 */
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVResourceOverride.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <atomic>
#include <gmock/gmock.h>
#include <thread>
#include <vector>

namespace {

// Makes folder lists comparable with plain string lists and keeps their order. absolutePath() is
// also the call that fills QDir's internal cache, which the last test relies on.
QStringList paths(const QList<QDir> &theDirectories)
{
    QStringList found;
    for (const QDir &directory : theDirectories)
        found.append(directory.absolutePath());
    return found;
}

// Shipped resources in a fixture tree, a key account number of the test's own, and
// fresh design-content caches.
class RVDirectoryConfigEditionTest : public ::testing::Test
{
protected:
    // The order matters: the base path depends on the account number, and caches cleared before
    // the resources are redirected could be filled again from the old place.
    void SetUp() override
    {
        myConfig = RVDirectoryConfig::instance();
        ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped"))));
        ASSERT_TRUE(myResources.point(myTree.path(QStringLiteral("shipped"))));
        // A new number for each test gives it a writable folder of its own, so add-ons made by an
        // earlier test are not found.
        RVKeyAccount::instance()->setKeyAccountNumber(myNextNumber++);
        myConfig->invalidateTavelloDirCache();
        myBase = myConfig->writeableBasePath();
    }

    // Drops lists that name folders of this test's tree, so they are not handed to whatever runs
    // next in the process.
    void TearDown() override { myConfig->invalidateTavelloDirCache(); }

    RVDirectoryConfig *myConfig = nullptr;
    RVTestTree myTree;
    // Members are destroyed in reverse order, so the redirection declared here goes before the
    // tree it points into.
    RVResourceOverride myResources;
    QString myBase;
    RVMessageCapture myQuiet; // the design-content lookups log every call
    static int myNextNumber;
};

// Static, so it goes on counting across tests. Starting at 100 keeps it clear of 0 and 12, which
// perEditionFolders sets itself.
int RVDirectoryConfigEditionTest::myNextNumber = 100;

TEST_F(RVDirectoryConfigEditionTest, perEditionFolders)
{
    // Changing the number takes effect at once: the base path follows without the caches being
    // cleared.
    RVKeyAccount::instance()->setKeyAccountNumber(0);
    const QString base = QDir::homePath() + QStringLiteral("/.pqd/vkh/0");
    EXPECT_EQ(myConfig->writeableBasePath(), base);
    EXPECT_EQ(myConfig->addOnsBasePath(), base + QStringLiteral("/addons/"));
    EXPECT_EQ(myConfig->versionIndependentWritableResource(QStringLiteral("a/b.xml")),
              base + QStringLiteral("/a/b.xml"));
    EXPECT_EQ(myConfig->userDictionary().absolutePath(), base + QStringLiteral("/userDictionary"));
    // Asking for the dictionary folder does not create it, while the three folders in the loop
    // below exist once their paths have been asked for.
    EXPECT_FALSE(myConfig->userDictionary().exists());
    for (const QString &path : {myConfig->userDefaultsPath(), myConfig->shopCartPath(), myConfig->fotoOrderPath()})
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
    EXPECT_EQ(myConfig->shopCartPath(), base + QStringLiteral("/shopcart/"));

    RVKeyAccount::instance()->setKeyAccountNumber(12);
    const QString twelve = QDir::homePath() + QStringLiteral("/.pqd/vkh/12");
    // A comparison of leading text would get several of these wrong. ".../123" begins with
    // ".../12" but is another folder, and "12/../13" leads to 13. Letter case counts, and a
    // parent-like name such as ".../1" is outside. The files need not exist.
    const struct
    {
        QString path;
        bool inside;
    } rows[] = {
        {twelve, true},
        {twelve + QStringLiteral("/shopcart/x.xml"), true},
        {QDir::homePath() + QStringLiteral("/.pqd/vkh/123/x.xml"), false},
        {twelve + QStringLiteral("/../13/x.xml"), false},
        {QDir::homePath() + QStringLiteral("/.pqd/VKH/12/x.xml"), false},
        {QDir::homePath() + QStringLiteral("/.pqd/vkh/1"), false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(myConfig->isLocatedInWritebleArea(QFileInfo(row.path)), row.inside) << row.path.toStdString();
}

TEST_F(RVDirectoryConfigEditionTest, designContentFoldersInOrder)
{
    // This folder has the layout of an add-on but lies outside the add-ons folder, so it must not
    // turn up in the list.
    ASSERT_FALSE(myTree.write(QStringLiteral("addon/designs/v2/a.svg"), "x").isEmpty());
    const QString addOn = myBase + QStringLiteral("/addons/first");
    ASSERT_TRUE(QDir().mkpath(addOn + QStringLiteral("/designs/v2")));
    // Only design-content folders of an add-on are listed; this one must be left out.
    ASSERT_TRUE(QDir().mkpath(addOn + QStringLiteral("/unrelated")));

    const QString shipped = myTree.path(QStringLiteral("shipped/tavello"));
    const QString writable = myBase + QStringLiteral("/tavello");
    // The order is part of the contract: shipped first, then writable, then add-ons. Lookups that
    // take the first hit depend on it.
    EXPECT_EQ(paths(myConfig->allTavelloDirectories()),
              (QStringList {shipped, writable, addOn + QStringLiteral("/designs/v2")}));
    // The test never made this folder, only its parent, so the lookup created it.
    EXPECT_TRUE(QFileInfo(shipped).isDir());

    // A later add-on shows only after invalidation.
    const QString second = myBase + QStringLiteral("/addons/second");
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("/backgrounds/v1")));
    // The new add-on is already on disk, but the cached list of 3 is still used. After
    // invalidation the list is built again and has 4.
    EXPECT_EQ(myConfig->allTavelloDirectories().size(), 3);
    myConfig->invalidateTavelloDirCache();
    EXPECT_THAT(paths(myConfig->allTavelloDirectories()),
                ::testing::Contains(second + QStringLiteral("/backgrounds/v1")));
    EXPECT_EQ(myConfig->allTavelloDirectories().size(), 4);

    // In these calls true selects the writable content and false the shipped one.
    EXPECT_EQ(myConfig->tavelloTemplatesDirectory(true).absolutePath(), writable + QStringLiteral("/templates"));
    EXPECT_EQ(myConfig->tavelloFontFile(QStringLiteral("f.ttf"), false).absoluteFilePath(),
              shipped + QStringLiteral("/fonts/f.ttf"));
    EXPECT_EQ(myConfig->tavello(QStringLiteral("themes"), false),
              myTree.path(QStringLiteral("shipped")) + QStringLiteral("/tavello/themes"));
    EXPECT_FALSE(QFileInfo::exists(shipped + QStringLiteral("/themes")));
}

TEST_F(RVDirectoryConfigEditionTest, emptySubFolderListsAreSearchedAgain)
{
    // An empty result is not kept. The folder made on the next line is therefore found without
    // invalidation, unlike additions to a list that already has an entry.
    EXPECT_TRUE(myConfig->allTavelloCategoriesDirectories().isEmpty());
    ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped/tavello/categories"))));
    EXPECT_EQ(paths(myConfig->allTavelloCategoriesDirectories()),
              QStringList {myTree.path(QStringLiteral("shipped/tavello/categories"))});
    // A found list is kept until invalidation.
    ASSERT_TRUE(QDir().mkpath(myBase + QStringLiteral("/tavello/categories")));
    EXPECT_EQ(myConfig->allTavelloCategoriesDirectories().size(), 1);
    myConfig->invalidateTavelloDirCache();
    EXPECT_EQ(myConfig->allTavelloCategoriesDirectories().size(), 2);
}

TEST_F(RVDirectoryConfigEditionTest, findInTavelloDirsTakesTheFirstHit)
{
    // The same name exists in shipped and writable content, with the shipped folder searched
    // first.
    const QString shipped = myTree.write(QStringLiteral("shipped/tavello/styles/a.css"), "shipped");
    ASSERT_FALSE(RVTestEnvironment::writeFile(myBase, QStringLiteral("tavello/styles/a.css"), "writable").isEmpty());
    const QString onlyWritable =
        RVTestEnvironment::writeFile(myBase, QStringLiteral("tavello/styles/b.css"), "writable");
    myTree.write(QStringLiteral("secret.txt"), "outside");

    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("styles/a.css")).absoluteFilePath(), shipped);
    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("styles/b.css")).absoluteFilePath(), onlyWritable);
    // A miss gives a QFileInfo with an empty path, so callers can test for that; the refused names
    // below give the same result.
    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("styles/none.css")).filePath(), QString());
    EXPECT_EQ(myConfig->findInTavelloDirs(QString()).filePath(), QString());
    // Two steps up from shipped/tavello is the root of the tree, where secret.txt really exists.
    // It is refused for where it lies, not for being missing.
    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("../../secret.txt")).filePath(), QString());
    EXPECT_EQ(myConfig->findInTavelloDirs(myTree.path(QStringLiteral("secret.txt"))).filePath(), QString());
}

TEST_F(RVDirectoryConfigEditionTest, linksThatLeadOutOfTheDesignContentServeNothing)
{
    const QString secret = myTree.write(QStringLiteral("outside/secret.css"), "outside");
    const QString shipped = myTree.path(QStringLiteral("shipped/tavello/styles"));
    const QString writable = RVTestEnvironment::writeFile(myBase, QStringLiteral("tavello/styles/link.css"), "kept");
    ASSERT_TRUE(QDir().mkpath(shipped));
    ASSERT_TRUE(QFile::link(secret, shipped + QStringLiteral("/link.css")));
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("outside")), shipped + QStringLiteral("/linkdir")));
    // The target does not exist, but it would lie outside, so the link is refused all the same.
    ASSERT_TRUE(QFile::link(myTree.path(QStringLiteral("nowhere")), shipped + QStringLiteral("/dangling.css")));
    // A link from the shipped to the writable content stays inside.
    ASSERT_TRUE(QFile::link(writable, shipped + QStringLiteral("/inner.css")));
    // Links to folders below: ".." after one climbs from where it leads, while a reader that
    // cleans the path first climbs from the link's name. Only paths both read alike pass.
    ASSERT_TRUE(QDir().mkpath(shipped + QStringLiteral("/a/b/c")));
    // "deep" leads three levels down, so "deep/.." is a/b when the link is followed but styles
    // when the path is cleaned first. "near" leads one level down, and both ways give styles.
    ASSERT_TRUE(QFile::link(shipped + QStringLiteral("/a/b/c"), shipped + QStringLiteral("/deep")));
    ASSERT_TRUE(QFile::link(shipped + QStringLiteral("/a"), shipped + QStringLiteral("/near")));

    // The link in the shipped content counts as absent, so the writable file is found.
    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("styles/link.css")).absoluteFilePath(), writable);
    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("styles/linkdir/secret.css")).filePath(), QString());
    EXPECT_EQ(myConfig->findInTavelloDirs(QStringLiteral("styles/inner.css")).absoluteFilePath(),
              shipped + QStringLiteral("/inner.css"));

    // Followed through the link, deep/../../../secret.css ends in styles, but cleaned first it
    // ends in shipped, outside the design content. The row after it gives a/b/secret.css one way
    // and tavello/b/secret.css the other: both inside, yet different files, so it is refused too.
    // near/../secret.css is styles/secret.css both ways and passes. Files not made yet count as
    // inside if their folder does; the content folder itself and relative paths do not.
    const struct
    {
        QString path;
        bool inside;
    } rows[] = {
        {shipped + QStringLiteral("/inner.css"), true},
        {shipped + QStringLiteral("/not-yet.css"), true},
        {shipped + QStringLiteral("/link.css"), false},
        {shipped + QStringLiteral("/linkdir/secret.css"), false},
        {shipped + QStringLiteral("/linkdir/not-yet.css"), false},
        {shipped + QStringLiteral("/linkdir/../secret.css"), false},
        {shipped + QStringLiteral("/dangling.css"), false},
        {shipped + QStringLiteral("/deep/../../../secret.css"), false},
        {shipped + QStringLiteral("/deep/../c/../../b/./secret.css"), false},
        {shipped + QStringLiteral("/near/../secret.css"), true},
        {shipped + QStringLiteral("/a/b/../inner.css"), true},
        {myTree.path(QStringLiteral("shipped/tavello")), false},
        {QStringLiteral("styles/inner.css"), false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(myConfig->isInTavelloDirs(row.path), row.inside) << row.path.toStdString();
}

TEST_F(RVDirectoryConfigEditionTest, resourceFilesStayInsideTheResourceFolders)
{
    const QString shipped = myTree.path(QStringLiteral("shipped"));
    const QString secret = myTree.write(QStringLiteral("outside/secret.png"), "outside");
    ASSERT_TRUE(QFile::link(secret, shipped + QStringLiteral("/link.png")));
    const QString writable = myConfig->writeableResourcePath();

    // A path may name a file or folder that does not exist yet. A link is judged by where it
    // leads, so link.png is refused although it lies in the shipped folder. A relative path is
    // refused as well.
    const struct
    {
        QString path;
        bool inside;
    } rows[] = {
        {myConfig->resource(QStringLiteral("logo.png"), false), true},
        {shipped + QStringLiteral("/icons/not-yet.png"), true},
        {writable + QStringLiteral("/logo.png"), true},
        {myConfig->resource(QStringLiteral("../outside/secret.png"), false), false},
        {shipped + QStringLiteral("/link.png"), false},
        {secret, false},
        {QStringLiteral("logo.png"), false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(myConfig->isInResourceDirs(row.path), row.inside) << row.path.toStdString();
}

TEST_F(RVDirectoryConfigEditionTest, concurrentLookupsAndInvalidations)
{
    // With the add-on made next, this fixes the expected counts: two template folders, and three
    // design folders because the writable one is listed too.
    ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped/tavello/templates"))));
    ASSERT_TRUE(QDir().mkpath(myBase + QStringLiteral("/addons/one/designs/v1/templates")));
    myTree.write(QStringLiteral("shipped/tavello/templates/t.xml"), "t");
    std::atomic<int> wrong {0};
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        threads.append(QThread::create([this, i, &wrong] {
            for (int k = 0; k < 30; ++k) {
                // Threads 0 and 4 clear the caches on every pass while the other six only look
                // things up. The counts must hold whether a list comes from the cache or is being
                // built again.
                if (i % 4 == 0)
                    myConfig->invalidateTavelloDirCache();
                if (myConfig->allTavelloTemplatesDirectories().size() != 2)
                    ++wrong;
                if (!myConfig->findInTavelloDirs(QStringLiteral("templates/t.xml")).exists())
                    ++wrong;
                if (myConfig->allTavelloDirectories().size() != 3)
                    ++wrong;
            }
        }));
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        // The thread must have finished before it is deleted, since destroying a running QThread
        // aborts the program. The wait also keeps the captured counter alive for as long as it is
        // used.
        thread->wait();
        delete thread;
    }
    EXPECT_EQ(wrong, 0);
}

// QDir fills a cache in the data its copies share the first time a path is asked for; folders
// handed out from the cached lists to threads that ask at once must not share it (a lost race
// leaks a path, which the leak checker reports at exit).
TEST_F(RVDirectoryConfigEditionTest, foldersHandedToThreadsAtOnceShareNoCache)
{
    ASSERT_TRUE(QDir().mkpath(myTree.path(QStringLiteral("shipped/tavello/templates"))));
    ASSERT_TRUE(QDir().mkpath(myBase + QStringLiteral("/addons/one/designs/v1/templates")));
    const QStringList expected = paths(myConfig->allTavelloTemplatesDirectories());
    ASSERT_EQ(expected.size(), 2);
    const int threadCount = 8;
    std::atomic<int> wrong {0};
    for (int round = 0; round < 100; ++round) {
        // New folder objects are needed in every round: once a path has been asked for, the cache
        // inside is filled and there is no race left to provoke.
        myConfig->invalidateTavelloDirCache();
        // Every thread holds copies of the same cached folders before any asks for a path.
        const QList<QDir> all = myConfig->allTavelloDirectories();
        const QList<QDir> templates = myConfig->allTavelloTemplatesDirectories();
        // Works as a starting gate. It begins at 8, each thread takes its copies and counts it
        // down by one, then spins until it reaches 0. All threads then ask for paths at nearly the
        // same moment.
        std::atomic<int> waiting {threadCount};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&] {
                const QList<QDir> mine = myConfig->allTavelloDirectories();
                const QList<QDir> myTemplates = myConfig->allTavelloTemplatesDirectories();
                --waiting;
                while (waiting > 0) { }
                if (paths(myTemplates) != expected || paths(mine).size() != 3)
                    ++wrong;
            });
        }
        for (std::thread &thread : threads)
            thread.join();
        // These copies were taken before the threads started and are first asked for paths after
        // the join, so they must be unharmed by what the threads did.
        EXPECT_EQ(paths(templates), expected);
        EXPECT_EQ(paths(all).size(), 3);
    }
    EXPECT_EQ(wrong, 0);
}

} // namespace
