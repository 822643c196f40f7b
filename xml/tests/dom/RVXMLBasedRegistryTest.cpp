/*
 * Exercises an XML registry against a real folder tree: which files it supervises, in which order
 * it parses them, and when it announces a reload. The fixture writes two supervised folders, clip
 * and more, plus files the registry has to pass over, and a small subclass records the names it
 * parses. The tests call init(), readChangedFiles() or the load functions and compare that record,
 * and in several cases the number of reloaded signals. Where only later changes matter, forget()
 * follows init() so that the first load does not show up in the record.
 */
#include "xml/dom/RVXMLBasedRegistry.h"

#include "core/config/RVXMLLoader.h"
#include "core/files/RVFileSystemWatcher.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>
#include <QSignalSpy>

#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <utime.h>

namespace {

// Keeps the name attribute of every <item> file it parsed, in parse order, under a lock:
// batches may come from another thread.
class ItemRegistry : public RVXMLBasedRegistry
{
public:
    // The folder list is a member of this subclass, so it does not exist yet while the base
    // constructor runs; supervisedDirectories() can be used only after construction.
    ItemRegistry(const QList<QDir> &theFolders, bool theUniqueFileNames)
        : RVXMLBasedRegistry(QStringLiteral("Items"), QStringLiteral("XML"), theUniqueFileNames)
        , myFolders(theFolders)
    {
    }

    bool parseXML(const QFileInfo &theFile) override
    {
        const QDomElement root = RVXMLLoader::loadDocumentElement(theFile);
        // A null element has an empty tag name, so a file that yields no root is turned down here
        // too and leaves no entry. The file is loaded before the lock is taken, which limits the
        // locked part to the append.
        if (root.tagName() != QLatin1String("item"))
            return false;
        const std::lock_guard<std::mutex> locker(myMutex);
        myParsed.append(root.attribute(QStringLiteral("name")));
        return true;
    }

    QList<QDir> supervisedDirectories() const override { return myFolders; }

    // Returns a copy made under the lock, so a test can inspect it while another thread goes on
    // parsing.
    QStringList parsed() const
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        return myParsed;
    }

    // Clears this record only; nothing in the registry itself is reset.
    void forget()
    {
        const std::lock_guard<std::mutex> locker(myMutex);
        myParsed.clear();
    }

private:
    const QList<QDir> myFolders;
    // Mutable because the const parsed() has to lock it as well.
    mutable std::mutex myMutex;
    QStringList myParsed;
};

QByteArray item(const char *theName)
{
    // The name goes in unescaped, so it must hold no quote, ampersand or less-than sign.
    return QByteArray("<item name=\"") + theName + "\"/>";
}

// Sets access and modification time alike, in whole seconds since the epoch. The result is false
// if utime() fails, for example on a missing file.
bool setModificationTime(const QString &thePath, time_t theTime)
{
    const utimbuf times {theTime, theTime};
    return ::utime(QFile::encodeName(thePath).constData(), &times) == 0;
}

QStringList paths(const QList<QFileInfo> &theFiles)
{
    QStringList paths;
    for (const QFileInfo &file : theFiles)
        paths.append(file.absoluteFilePath());
    return paths;
}

} // namespace

class RVXMLBasedRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myTree.isValid());
        myFirst = myTree.path(QStringLiteral("clip"));
        mySecond = myTree.path(QStringLiteral("more"));
        // Both supervised folders hold an a.xml, the one duplicate name. The two hidden entries
        // and notes.txt must not be listed, broken.xml is listed but does not parse, and clip2 is
        // not supervised although its path begins like that of clip.
        myTree.write(QStringLiteral("clip/a.xml"), item("clip a"));
        myTree.write(QStringLiteral("clip/B.XML"), item("clip B"));
        myTree.write(QStringLiteral("clip/sub/c.xml"), item("clip sub c"));
        myTree.write(QStringLiteral("clip/.hidden/h.xml"), item("hidden folder"));
        myTree.write(QStringLiteral("clip/.h.xml"), item("hidden file"));
        myTree.write(QStringLiteral("clip/broken.xml"), "<item");
        myTree.write(QStringLiteral("clip/notes.txt"), item("text"));
        myTree.write(QStringLiteral("more/a.xml"), item("more a"));
        myTree.write(QStringLiteral("clip2/d.xml"), item("sibling d"));
    }

    QList<QDir> folders() const { return {QDir(myFirst), QDir(mySecond)}; }

    RVTestTree myTree;
    QString myFirst;
    QString mySecond;
};

TEST_F(RVXMLBasedRegistryTest, MembersAndFilter)
{
    ItemRegistry registry(folders(), false);
    EXPECT_EQ(registry.fileSuffix(), QStringLiteral("xml"));
    EXPECT_EQ(registry.visibleNameOfManagedObjects(), QStringLiteral("Items"));
    EXPECT_EQ(registry.nameFilter(), QStringList {QStringLiteral("*.xml")});
    EXPECT_TRUE(registry.parsed().isEmpty()); // construction touches no file
}

TEST_F(RVXMLBasedRegistryTest, OrdersByLengthThenCaseInsensitively)
{
    ItemRegistry registry(folders(), false);
    // Whole paths are compared, not file names: below the common root, clip/a.xml, clip/B.XML and
    // more/a.xml have 10 characters each, clip/sub/c.xml has 14 and clip/broken.xml 15. Among the
    // three of 10 the letters decide without regard to case, so clip comes before more and a
    // before B.
    EXPECT_EQ(paths(registry.supervisedFiles(false)),
              (QStringList {myFirst + "/a.xml", myFirst + "/B.XML", mySecond + "/a.xml", myFirst + "/sub/c.xml",
                            myFirst + "/broken.xml"}));
    EXPECT_TRUE(sortStyleFileNames(QFileInfo("/x/a.xml"), QFileInfo("/x/B.XML")));
    EXPECT_FALSE(sortStyleFileNames(QFileInfo("/x/B.XML"), QFileInfo("/x/a.xml")));
    EXPECT_TRUE(sortStyleFileNames(QFileInfo("/x/zz.xml"), QFileInfo("/x/aaa.xml")));

    QSignalSpy reloaded(&registry, &RVXMLBasedRegistry::reloaded);
    registry.init();
    // Parsing follows the listed order; broken.xml comes last and adds no name.
    EXPECT_EQ(registry.parsed(), (QStringList {"clip a", "clip B", "more a", "clip sub c"}));
    // The first load is silent: reloaded is for changes that come later.
    EXPECT_EQ(reloaded.count(), 0);
}

TEST_F(RVXMLBasedRegistryTest, UniqueNamesKeepTheNewestFileAndTiesGoToTheFirstFolder)
{
    const QString first = myFirst + "/a.xml";
    const QString second = mySecond + "/a.xml";
    ItemRegistry registry(folders(), true);
    struct Row
    {
        time_t firstTime;
        time_t secondTime;
        QString kept;
    };
    // The second file newer, the first file newer, then equal times, where the order of the
    // folders decides.
    const Row rows[] = {
        {1000000, 2000000, second},
        {2000000, 1000000, first},
        {1500000, 1500000, first},
    };
    for (const Row &row : rows) {
        ASSERT_TRUE(setModificationTime(first, row.firstTime));
        ASSERT_TRUE(setModificationTime(second, row.secondTime));
        const QStringList files = paths(registry.supervisedFiles(true));
        EXPECT_TRUE(files.contains(row.kept)) << row.kept.toStdString();
        EXPECT_EQ(files.count(first) + files.count(second), 1);
        // B.XML, sub/c.xml and broken.xml have no namesake, and one a.xml is left: 3 + 1 = 4.
        EXPECT_EQ(files.size(), 4);
    }
    // The equal times of the last row still stand, so the a.xml in clip is parsed and "more a" is
    // missing.
    registry.init();
    EXPECT_EQ(registry.parsed(), (QStringList {"clip a", "clip B", "clip sub c"}));
}

TEST_F(RVXMLBasedRegistryTest, ABatchReloadsOnlyManagedFilesAndSignalsOnce)
{
    ItemRegistry registry(folders(), false);
    registry.init();
    registry.forget();
    QSignalSpy reloaded(&registry, &RVXMLBasedRegistry::reloaded);

    myTree.write(QStringLiteral("clip/sub/Z.XML"), item("new Z"));
    const QStringList batch {
        myFirst + "/a.xml",           // changed
        myFirst + "/sub/Z.XML",       // new, upper-case suffix
        myFirst + "/gone.xml",        // deleted
        myTree.path("clip2/d.xml"),   // a sibling folder whose name begins like a supervised one
        myTree.path("elsewhere.xml"), // outside
        myFirst + "/z.xml.bak",       // no match of the filter
        myFirst + "/notes.txt",
        myFirst + "/broken.xml", // matches, does not parse
    };
    const QStringList taken = registry.readChangedFiles(batch);
    // The returned list is filtered by name alone: it keeps the deleted file and the two outside
    // the supervised folders, and drops z.xml.bak and notes.txt. Parsing is stricter: of these
    // six, only a.xml and Z.XML exist, lie in a supervised folder and parse.
    EXPECT_EQ(taken, (QStringList {batch[0], batch[1], batch[2], batch[3], batch[4], batch[7]}));
    EXPECT_EQ(registry.parsed(), (QStringList {"clip a", "new Z"}));
    EXPECT_EQ(reloaded.count(), 1);

    // A batch of which nothing parses says nothing.
    registry.forget();
    registry.readChangedFiles({myFirst + "/broken.xml", myTree.path("clip2/d.xml"), myFirst + "/gone.xml"});
    EXPECT_TRUE(registry.parsed().isEmpty());
    EXPECT_EQ(reloaded.count(), 1);
}

TEST_F(RVXMLBasedRegistryTest, FollowsTheWatchersBatchesAfterInit)
{
    ItemRegistry registry(folders(), false);
    registry.init();
    registry.forget();
    QSignalSpy reloaded(&registry, &RVXMLBasedRegistry::reloaded);

    myTree.write(QStringLiteral("clip/new.xml"), item("watched new"));
    // No event loop runs in this test, so the batch has to be handled within the emit for the next
    // check to see it.
    emit RVFileSystemWatcher::instance()->filesChanged({myFirst + "/new.xml", myTree.path("elsewhere.xml")});
    EXPECT_EQ(registry.parsed(), QStringList {"watched new"});
    EXPECT_EQ(reloaded.count(), 1);
}

TEST_F(RVXMLBasedRegistryTest, LoadFileChecksUnlessForced)
{
    ItemRegistry registry(folders(), false);
    myTree.write(QStringLiteral("clip/Upper.XML"), item("upper"));
    EXPECT_TRUE(registry.seemsToBeValidFile(QFileInfo(myFirst + "/Upper.XML")));
    EXPECT_TRUE(registry.loadFile(QFileInfo(myFirst + "/Upper.XML"), false));
    EXPECT_FALSE(registry.seemsToBeValidFile(QFileInfo(myTree.path("clip2/d.xml"))));
    EXPECT_FALSE(registry.loadFile(QFileInfo(myTree.path("clip2/d.xml")), false));
    EXPECT_FALSE(registry.seemsToBeValidFile(QFileInfo(myFirst + "/notes.txt")));
    EXPECT_FALSE(registry.seemsToBeValidFile(QFileInfo(myFirst + "/gone.xml")));
    // The file refused above loads once it is forced: forcing skips the check of folder and
    // filter. It does not make a broken file count as loaded, as the second loadFiles() call
    // shows.
    EXPECT_TRUE(registry.loadFile(QFileInfo(myTree.path("clip2/d.xml")), true));
    // One file that loads is enough for true; the broken one before it does not stop the list.
    EXPECT_TRUE(registry.loadFiles(QStringList {myFirst + "/broken.xml", myFirst + "/a.xml"}, false));
    EXPECT_FALSE(registry.loadFiles(QStringList {myFirst + "/broken.xml"}, true));
    EXPECT_EQ(registry.parsed(), (QStringList {"upper", "sibling d", "clip a"}));
}

TEST_F(RVXMLBasedRegistryTest, BatchesFromAnotherThread)
{
    ItemRegistry registry(folders(), false);
    registry.init();
    // Atomic because the slot counts in the delivering thread while this thread reads the result.
    // The underscore keeps the name apart from Qt's signals macro.
    std::atomic<int> signals_ {0};
    // Direct connection: the slot and the signal run in the delivering thread.
    QObject::connect(&registry, &RVXMLBasedRegistry::reloaded, [&signals_] { ++signals_; });
    std::atomic<bool> done {false};
    std::thread watcher([&] {
        for (int i = 0; i < 50; ++i)
            registry.readChangedFiles({myFirst + "/a.xml", mySecond + "/a.xml"});
        done.store(true);
    });
    // init() has left four names and nothing clears them, so each pass of the loop counts one read
    // while the other thread may be appending.
    int reads = 0;
    while (!done.load())
        reads += registry.parsed().size() > 0 ? 1 : 0;
    watcher.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(signals_.load(), 50);
    // Four names from init(), then 50 batches of two files each.
    EXPECT_EQ(registry.parsed().size(), 4 + 100);
}
