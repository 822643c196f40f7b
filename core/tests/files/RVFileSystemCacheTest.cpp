/*
 * Tests a cache of file paths that is filled from a shipped listing of resources and a writable
 * data folder, and kept in a list file between starts. The fixture lays out a fresh folder tree; a
 * test changes the listing, the list file or the folders, then starts a cache, and the age and
 * content of these files decide what it loads. A second cache on the same tree plays a restart.
 * The later tests rewrite the list file under a reader, kill a writing process and mix lookups
 * with additions.
 */
#include "core/files/RVFileSystemCache.h"

#include "core/config/RVDirectoryConfig.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Moves a file's modification time into the past, which lets a test choose whether list file or
// listing is the newer one. Qt sets the time through an open file, and ReadWrite opens it without
// truncating.
void setAge(const QString &thePath, int theSecondsAgo)
{
    QFile file(thePath);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-theSecondsAgo), QFileDevice::FileModificationTime));
}

// Shipped resources with a listing, and the writable data of an edition.
class RVFileSystemCacheTest : public ::testing::Test
{
protected:
    // A start on this tree finds five files: rose.svg, rose.xml, tulip.svg and ROSE2.SVG from the
    // listing, and mine.svg from the data folder. The icon, the text file and the hidden SVG do
    // not count. ROSE2.SVG is in the listing but not on disk, so listing lines are taken without a
    // look at the disk.
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        myTree.write(QStringLiteral("res/categories/flowers/rose.svg"), "<svg/>");
        myTree.write(QStringLiteral("res/categories/flowers/rose.xml"), "<x/>");
        myTree.write(QStringLiteral("res/categories/flowersbig/tulip.svg"), "<svg/>");
        myTree.write(QStringLiteral("data/templates/mine.svg"), "<svg/>");
        myTree.write(QStringLiteral("data/templates/notes.txt"), "no");
        myTree.write(QStringLiteral("data/templates/.hidden.svg"), "<svg/>");
        writeListing("categories/flowers/rose.svg\ncategories/flowers/rose.xml\ncategories/flowersbig/tulip.svg\n"
                     "categories/flowers/ROSE2.SVG\nicons/a.png\n");
    }

    // An hour is the default age, so that a list file written by a first start is newer than the
    // listing and a restart can rely on it.
    void writeListing(const QByteArray &theLines, int theSecondsAgo = 3600)
    {
        myTree.write(QStringLiteral("res/ls-R"), theLines);
        setAge(myTree.path(QStringLiteral("res/ls-R")), theSecondsAgo);
    }

    std::unique_ptr<RVFileSystemCache> start()
    {
        auto cache = std::make_unique<RVFileSystemCache>(listFile(), res(), data());
        cache->init();
        return cache;
    }

    QString res(const QString &theRelative = QString()) const
    {
        return myTree.path(QStringLiteral("res")) +
            (theRelative.isEmpty() ? QString() : QLatin1Char('/') + theRelative);
    }
    QString data(const QString &theRelative = QString()) const
    {
        return myTree.path(QStringLiteral("data")) +
            (theRelative.isEmpty() ? QString() : QLatin1Char('/') + theRelative);
    }
    QString listFile() const { return data(QStringLiteral("filehash.txt")); }

    RVTestTree myTree;
};

TEST_F(RVFileSystemCacheTest, FirstStartAndRestart)
{
    const QDir flowers(res(QStringLiteral("categories/flowers")));
    const QStringList roses {res(QStringLiteral("categories/flowers/rose.svg")),
                             res(QStringLiteral("categories/flowers/ROSE2.SVG"))};
    {
        const auto cache = start();
        // After a start from the listing the per-ending lists are still empty, while the general
        // lookup already finds the files. The restart below, which reads the list file, has them
        // filled.
        EXPECT_TRUE(cache->getSVGFilesInDirectory(flowers).isEmpty());
        EXPECT_TRUE(cache->getXMLFilesInDirectory(flowers).isEmpty());
        EXPECT_EQ(cache->getFilesInDirectory(flowers, QStringLiteral(".svg")), roses);
        EXPECT_EQ(cache->getFilesInDirectory(QDir(data()), QStringLiteral(".svg")),
                  QStringList {data(QStringLiteral("templates/mine.svg"))});
        EXPECT_EQ(cache->allFiles().size(), 5);
    }
    const QByteArray saved = RVTestEnvironment::readFile(listFile());
    EXPECT_EQ(saved.count('\n'), 5);

    const auto cache = start();
    EXPECT_EQ(RVTestEnvironment::readFile(listFile()), saved);
    // The per-ending lists test the ending case-sensitively.
    EXPECT_EQ(cache->getSVGFilesInDirectory(flowers), QStringList {roses.at(0)});
    // The spelling of the ending selects the comparison: svg without a dot answers
    // case-sensitively like the per-ending list, whereas SVG and .svg ignore case and also find
    // ROSE2.SVG.
    EXPECT_EQ(cache->getFilesInDirectory(flowers, QStringLiteral("svg")), QStringList {roses.at(0)});
    EXPECT_EQ(cache->getFilesInDirectory(flowers, QStringLiteral("SVG")), roses);
    EXPECT_EQ(cache->getFilesInDirectory(flowers, QStringLiteral(".svg")), roses);
    EXPECT_EQ(cache->getXMLFilesInDirectory(flowers), QStringList {res(QStringLiteral("categories/flowers/rose.xml"))});
}

TEST_F(RVFileSystemCacheTest, DirectoriesMatchOnlyTheirOwnTree)
{
    const auto cache = start();
    // The path of flowers is also the beginning of flowersbig, so a bare prefix test would let
    // tulip.svg in. The match has to end at a folder boundary.
    const QStringList inFlowers =
        cache->getFilesInDirectory(QDir(res(QStringLiteral("categories/flowers"))), QStringLiteral(".svg"));
    for (const QString &path : inFlowers)
        EXPECT_FALSE(path.contains(QLatin1String("flowersbig"))) << path.toStdString();
    EXPECT_EQ(cache->getFilesInDirectory(QDir(res(QStringLiteral("categories"))), QStringLiteral(".svg")).size(), 3);
}

TEST_F(RVFileSystemCacheTest, AddingADirectoryTwiceKeepsEachFileOnce)
{
    const auto cache = start();
    const int before = cache->allFiles().size();
    myTree.write(QStringLiteral("data/templates/sub/new.xml"), "<x/>");
    // The second call must not add the files again. Five files plus new.xml give six, in memory
    // and in the list file, so adding also saves.
    cache->addDirectory(QDir(data()));
    cache->addDirectory(QDir(data()));
    const QStringList all = cache->allFiles();
    EXPECT_EQ(all.size(), before + 1);
    EXPECT_EQ(all.count(data(QStringLiteral("templates/mine.svg"))), 1);
    EXPECT_EQ(all.count(data(QStringLiteral("templates/sub/new.xml"))), 1);
    EXPECT_EQ(RVTestEnvironment::readFile(listFile()).count('\n'), before + 1);

    // Re-listing a directory drops what is gone, but not its namesakes with a longer name.
    myTree.write(QStringLiteral("data2/x.svg"), "<svg/>");
    cache->addDirectory(QDir(myTree.path(QStringLiteral("data2"))));
    ASSERT_TRUE(QFile::remove(data(QStringLiteral("templates/mine.svg"))));
    cache->addDirectory(QDir(data()));
    EXPECT_FALSE(cache->allFiles().contains(data(QStringLiteral("templates/mine.svg"))));
    EXPECT_TRUE(cache->allFiles().contains(myTree.path(QStringLiteral("data2/x.svg"))));
}

TEST_F(RVFileSystemCacheTest, ANewerListingAddsNoDuplicates)
{
    {
        start();
    }
    writeListing("categories/flowers/rose.svg\ncategories/new/lily.svg\n", 0);
    setAge(listFile(), 60);
    const auto cache = start();
    const QStringList all = cache->allFiles();
    EXPECT_EQ(all.count(res(QStringLiteral("categories/flowers/rose.svg"))), 1);
    EXPECT_EQ(all.count(res(QStringLiteral("categories/new/lily.svg"))), 1);
    // Five old paths plus lily.svg. rose.svg was known already, and paths missing from the newer
    // listing, such as tulip.svg, stay.
    EXPECT_EQ(all.size(), 6);
}

TEST_F(RVFileSystemCacheTest, AnEmptyListFileIsRebuiltFromTheListing)
{
    // The empty file is newer than the hour-old listing, so by age alone it would pass as current
    // and leave the cache without files.
    myTree.write(QStringLiteral("data/filehash.txt"), QByteArray());
    const auto cache = start();
    EXPECT_EQ(cache->allFiles().size(), 5);
}

TEST_F(RVFileSystemCacheTest, RemoveFromListIsAPlainPrefix)
{
    const auto cache = start();
    const int all = cache->allFiles().size();
    // Every path begins with the empty string, so a plain prefix test would clear the whole list
    // here.
    cache->removeFromList(QString());
    EXPECT_EQ(cache->allFiles().size(), all);
    // Unlike the directory lookups, this ignores folder boundaries: flowersbig/tulip.svg goes with
    // the three files in flowers, and one of five is left.
    cache->removeFromList(res(QStringLiteral("categories/flowers")));
    EXPECT_EQ(cache->allFiles(), QStringList {data(QStringLiteral("templates/mine.svg"))});
}

TEST_F(RVFileSystemCacheTest, LinesThatLeaveTheirFolderAreDropped)
{
    const QDir flowers(res(QStringLiteral("categories/flowers")));
    const QString rose = res(QStringLiteral("categories/flowers/rose.svg"));
    // Three steps up from res/categories/flowers end next to res, where evil.svg is really
    // created. As text the path still begins with the flowers folder, so a prefix test accepts it
    // unless the path is cleaned first.
    const QString escape = QStringLiteral("categories/flowers/../../../outside/evil.svg");
    myTree.write(QStringLiteral("outside/evil.svg"), "<svg/>");
    writeListing((escape + QStringLiteral("\ncategories/flowers/./rose.svg\n")).toUtf8());
    {
        const auto cache = start();
        EXPECT_EQ(cache->getFilesInDirectory(flowers, QStringLiteral(".svg")), QStringList {rose});
    }
    // The same check for the other source: this list file is newer than the hour-old listing, so
    // its lines are read. The dot step and the double slash must come out as the plain path.
    myTree.write(
        QStringLiteral("data/filehash.txt"),
        (res(escape) + QLatin1Char('\n') + res(QStringLiteral("categories/./flowers//rose.svg")) + QLatin1Char('\n'))
            .toUtf8());
    const auto cache = start();
    EXPECT_EQ(cache->getFilesInDirectory(flowers, QStringLiteral(".svg")), QStringList {rose});
    EXPECT_EQ(cache->getSVGFilesInDirectory(flowers), QStringList {rose});
    // mine.svg is missing too: a usable list file is taken as it stands, without listing the data
    // folder anew.
    EXPECT_EQ(cache->allFiles(), QStringList {rose});
}

TEST_F(RVFileSystemCacheTest, GarbageFilesAreSurvived)
{
    QRandomGenerator random(4711);
    for (int round = 0; round < 20; ++round) {
        QByteArray garbage(int(random.bounded(20000)), '\0');
        for (char &byte : garbage)
            byte = char(random.bounded(256));
        if (round % 5 == 0)
            garbage += QByteArray(3 * 1024 * 1024, 'a') + ".svg\n";
        // The leading newline closes whatever garbage stands before it, so this line is whole. It
        // is expected back without the resource folder in front, as a line of the list file and
        // not of the listing.
        garbage += "\nok/path.svg\n";
        myTree.write(QStringLiteral("data/filehash.txt"), garbage);
        writeListing(garbage, 0);
        const auto cache = start();
        const QStringList all = cache->allFiles();
        EXPECT_TRUE(all.contains(QStringLiteral("ok/path.svg")));
        for (const QString &path : all)
            EXPECT_LE(path.size(), 5000);
    }
}

TEST_F(RVFileSystemCacheTest, CreatedListingReadsBack)
{
    // With the old listing gone, the new one has to come from the folder itself, so ROSE2.SVG and
    // icons/a.png are not among the expected lines.
    QFile::remove(res(QStringLiteral("ls-R")));
    const auto cache = start();
    ASSERT_TRUE(cache->createLsRFile());
    QStringList lines = QString::fromUtf8(RVTestEnvironment::readFile(res(QStringLiteral("ls-R"))))
                            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    EXPECT_EQ(
        lines,
        (QStringList {QStringLiteral("categories/flowers/rose.svg"), QStringLiteral("categories/flowers/rose.xml"),
                      QStringLiteral("categories/flowersbig/tulip.svg")}));
}

TEST_F(RVFileSystemCacheTest, ListFileIsReplacedWhole)
{
    // A reader looking while the list is rewritten sees the old list or the whole new one.
    const auto cache = start();
    const QByteArray old = RVTestEnvironment::readFile(listFile());
    // Names of over 200 characters make 3000 lines come to more than 600 KB, so a rewrite takes
    // long enough to be seen halfway.
    const QString longName(200, QLatin1Char('n'));
    for (int i = 0; i < 3000; ++i)
        myTree.write(QStringLiteral("data/bulk/%1/%2%3.svg").arg(i % 50).arg(longName).arg(i), "");
    std::atomic<bool> done {false};
    QThread *adding = QThread::create([&] {
        cache->addDirectory(QDir(data()));
        done = true;
    });
    adding->start();
    int looks = 0;
    while (!done || looks == 0) {
        const QByteArray now = RVTestEnvironment::readFile(listFile());
        // The old list has 5 lines and the new one 3005; a count in between would be a
        // half-written file.
        EXPECT_TRUE(now == old || now.count('\n') == old.count('\n') + 3000) << now.count('\n');
        ++looks;
    }
    adding->wait();
    delete adding;
    EXPECT_EQ(RVTestEnvironment::readFile(listFile()).count('\n'), cache->allFiles().size());
    // A list file that cannot be replaced keeps the old one.
    const auto locked =
        std::make_unique<RVFileSystemCache>(myTree.path(QStringLiteral("missing/dir/filehash.txt")), res(), data());
    EXPECT_FALSE(locked->writeListfile());
}

// A child rewrites its list file until it is killed in the middle of a write.
TEST_F(RVFileSystemCacheTest, AKilledWriterLeavesAWholeList)
{
    // The child comes through the same test body but works in the parent's data folder, named in
    // the environment, not in its own fixture's tree. Without init it holds just the 2000 bulk
    // files, so a whole list has exactly 2000 lines.
    if (RVTestChild::isChild()) {
        const QString folder = qEnvironmentVariable("RV_CACHE_CHILD_FOLDER");
        RVFileSystemCache cache(folder + QStringLiteral("/filehash.txt"), folder + QStringLiteral("/res"), folder);
        cache.addDirectory(QDir(folder + QStringLiteral("/bulk")));
        // A whole list stands before the parent may kill, however slowly the first is written.
        cache.writeListfile();
        RVTestChild::report(QStringLiteral("WRITING"));
        forever
            cache.writeListfile();
    }
    const QString longName(200, QLatin1Char('n'));
    for (int i = 0; i < 2000; ++i)
        myTree.write(QStringLiteral("data/bulk/%1%2.svg").arg(longName).arg(i), "");
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        RVTestChild child;
        child.start({{QStringLiteral("RV_CACHE_CHILD_FOLDER"), data()}});
        ASSERT_EQ(child.waitForReport(), QStringLiteral("WRITING"));
        // Pauses of 50, 90 and 130 ms let the kill fall at different points of the rewriting.
        QThread::msleep(50 + 40 * round);
        child.kill();
        ASSERT_FALSE(child.isRunning());
        const QByteArray list = RVTestEnvironment::readFile(listFile());
        EXPECT_EQ(list.count('\n'), 2000);
        EXPECT_TRUE(list.endsWith(".svg\n"));
    }
}

TEST_F(RVFileSystemCacheTest, LookupsRunWhileDirectoriesAreAdded)
{
    const auto cache = start();
    for (int i = 0; i < 200; ++i)
        myTree.write(QStringLiteral("data/many/%1.xml").arg(i), "");
    std::atomic<bool> stop {false};
    QList<QThread *> readers;
    for (int t = 0; t < 8; ++t) {
        readers << QThread::create([&] {
            while (!stop) {
                cache->getFilesInDirectory(QDir(data()), QStringLiteral(".xml"));
                cache->getSVGFilesInDirectory(QDir(res()));
            }
        });
        readers.last()->start();
    }
    for (int i = 0; i < 20; ++i)
        cache->addDirectory(QDir(data()));
    stop = true;
    for (QThread *reader : readers) {
        reader->wait();
        delete reader;
    }
    // Twenty additions of the same folder still leave each of the 200 files once.
    EXPECT_EQ(cache->getFilesInDirectory(QDir(data()), QStringLiteral(".xml")).size(), 200);
}

TEST(RVFileSystemCacheInstanceTest, OneCacheForAllThreadsKeptInTheEditionData)
{
    QList<RVFileSystemCache *> seen;
    std::mutex seenMutex;
    // Joined through the standard library, which ThreadSanitizer follows.
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            RVFileSystemCache *cache = RVFileSystemCache::instance();
            // The lock guards just the list of results. It is taken after the call to instance, so
            // that the eight threads can meet inside that call.
            const std::lock_guard<std::mutex> lock(seenMutex);
            seen << cache;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    ASSERT_EQ(seen.size(), 8);
    EXPECT_EQ(seen.count(RVFileSystemCache::instance()), 8);
    EXPECT_TRUE(
        QFileInfo::exists(RVDirectoryConfig::instance()->writeableBasePath() + QStringLiteral("/filehash.txt")));
}

} // namespace
