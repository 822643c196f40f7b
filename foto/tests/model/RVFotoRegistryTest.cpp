/*
 * Checks that equal photo keys lead to one shared impl in the registry and that its reference
 * count follows the RVFoto handles exactly. Handles are built from several kinds of key, compared,
 * copied, assigned and destroyed, and the count is read back through count(). An entry outlives
 * its last handle until cleanUnusedItems() removes it, so the registry tests clean first and
 * compare sizes afterwards. The registry is shared by the whole process, so the expected counts
 * hold only while no other code keeps a handle of the same photo.
 */
#include "foto/model/RVFotoRegistry.h"

#include "foto/model/RVFoto.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/model/RVFotoKeyLocrMap.h"
#include "foto/model/RVFotoKeyNull.h"
#include "foto/tests/sources/RVFakeFotoSource.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDomDocument>
#include <QFile>

#include <atomic>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The lookup goes through a temporary RVFotoImpl built from the same key. It is no handle and adds
// nothing to the count, so a photo held once gives 1.
qint32 count(const RVFoto &theFoto)
{
    return RVFotoRegistry::instance()->countReferences(RVFotoImpl(theFoto.key()));
}

// Compares the addresses of the two keys, which is stricter than ==: equal keys stored in two
// impls would fail here.
bool sharesImpl(const RVFoto &theFirst, const RVFoto &theSecond)
{
    return &theFirst.key() == &theSecond.key();
}

QString canon()
{
    return RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"));
}

// The rows hold functions instead of finished photos, because the table outlives the single test
// and photos kept in it would raise the counts of 1 and 2 that the test expects.
struct InterningRow
{
    const char *what;
    RVFoto (*first)();
    RVFoto (*second)();
    bool samePhoto;
    // May be true while samePhoto is false: different photos can share a hash, and equality has to
    // tell them apart.
    bool sameHash;
};

void PrintTo(const InterningRow &theRow, std::ostream *theStream)
{
    *theStream << theRow.what;
}

class RVFotoInterning : public ::testing::TestWithParam<InterningRow>
{
};

TEST_P(RVFotoInterning, EqualKeysShareOneImplWhateverMadeThem)
{
    const InterningRow &row = GetParam();
    const RVFoto first = row.first();
    const RVFoto second = row.second();
    EXPECT_EQ(first == second, row.samePhoto);
    EXPECT_EQ(first != second, !row.samePhoto);
    EXPECT_EQ(first.hash() == second.hash(), row.sameHash);
    EXPECT_EQ(qHash(first, 17) == qHash(second, 17), row.sameHash);
    EXPECT_EQ(sharesImpl(first, second), row.samePhoto);
    if (row.samePhoto)
        EXPECT_EQ(count(first), 2);
    else
        EXPECT_EQ(count(first), 1);
}

// Neither the stereo variant nor the folder enters the hash: /a/x.jpg and /b/x.jpg collide yet
// stay two photos. The frame number does enter it, so frame 5 and the whole file differ in both
// respects.
INSTANTIATE_TEST_SUITE_P(
    Table, RVFotoInterning,
    ::testing::Values(
        InterningRow {"descriptor against path key",
                      [] { return RVFoto(RVMediaDescriptor(QFileInfo(canon()), RVVideoFrameDescriptor(), 0)); },
                      [] { return RVFoto(RVFotoKeyFileInfo(canon(), RVVideoFrameDescriptor())); }, true, true},
        InterningRow {"folder and name against path",
                      [] { return RVFoto(RVFotoKeyFileInfo(QFileInfo(canon()).dir(), "Canon_40D.jpg", {})); },
                      [] { return RVFoto(RVFotoKeyFileInfo(canon(), RVVideoFrameDescriptor())); }, true, true},
        InterningRow {"frame 5 against the file",
                      [] { return RVFoto(RVFotoKeyFileInfo("/v/clip.mov", RVVideoFrameDescriptor(5))); },
                      [] { return RVFoto(RVFotoKeyFileInfo("/v/clip.mov", RVVideoFrameDescriptor())); }, false, false},
        InterningRow {"frame 5 twice",
                      [] { return RVFoto(RVFotoKeyFileInfo("/v/clip.mov", RVVideoFrameDescriptor(5))); },
                      [] { return RVFoto(RVFotoKeyFileInfo("/v/clip.mov", RVVideoFrameDescriptor(5))); }, true, true},
        InterningRow {"stereo variants 0 and 2",
                      [] { return RVFoto(RVMediaDescriptor(QFileInfo("/s/pair.mpo"), RVVideoFrameDescriptor(), 0)); },
                      [] { return RVFoto(RVMediaDescriptor(QFileInfo("/s/pair.mpo"), RVVideoFrameDescriptor(), 2)); },
                      false, true},
        InterningRow {"one name in two folders", [] { return RVFoto(RVFotoKeyFileInfo("/a/x.jpg", {})); },
                      [] { return RVFoto(RVFotoKeyFileInfo("/b/x.jpg", {})); }, false, true},
        InterningRow {"null photos", [] { return RVFoto(); }, [] { return RVFoto(RVFotoKeyNull()); }, true, true}));

TEST(RVFoto, NullPhotoAnswers)
{
    const RVFoto null;
    EXPECT_EQ(null.hash(), 0u);
    EXPECT_TRUE(null.url().isEmpty());
    EXPECT_EQ(null.filenameHint(), QStringLiteral("INVALID"));
    EXPECT_FALSE(null.isValid());
    EXPECT_FALSE(null.isLocalFile());
    EXPECT_TRUE(null.resources().isEmpty());
}

TEST(RVFoto, OtherViewOfAVideoFrameNamesTheFile)
{
    const RVFoto frame(RVFotoKeyFileInfo("/v/clip.mov", RVVideoFrameDescriptor(7)));
    // A view made from another photo keeps the file but drops the frame: 7 becomes -1 and the URL
    // names the plain file, while the requested variant 1 is taken over.
    const RVFoto view(frame, 1);
    EXPECT_EQ(view.frameNumber(), -1);
    EXPECT_EQ(view.variantIndex(), 1);
    EXPECT_EQ(view.url(), QUrl::fromLocalFile("/v/clip.mov"));
    EXPECT_EQ(frame.url().query(), QStringLiteral("frame=7"));
    EXPECT_EQ(frame.filenameHint(), QStringLiteral("clip-7"));
}

TEST(RVFoto, AssignmentKeepsCountsRight)
{
    RVFoto foto(RVFotoKeyFileInfo("/assign/a.jpg", {}));
    RVFoto &same = foto;
    // Self-assignment through an alias. The only reference must not get lost when the old impl is
    // released, so the count stays 1.
    foto = same;
    EXPECT_EQ(count(foto), 1);
    const RVFoto equal(RVFotoKeyFileInfo("/assign/a.jpg", {}));
    EXPECT_EQ(count(foto), 2);
    foto = equal;
    EXPECT_EQ(count(foto), 2);
    RVFoto other(RVFotoKeyFileInfo("/assign/b.jpg", {}));
    // other leaves b.jpg for a.jpg, which now has foto, equal and other as its 3 handles. The
    // temporary for b.jpg below is then the single handle of that photo; a reference left behind
    // by the assignment would show as 2.
    other = equal;
    EXPECT_EQ(count(foto), 3);
    EXPECT_EQ(count(RVFoto(RVFotoKeyFileInfo("/assign/b.jpg", {}))), 1);
}

TEST(RVFoto, OrderIsByUrlTextCaseSensitive)
{
    const RVFoto upper(RVFotoKeyFileInfo("/o/Bild.jpg", {}));
    const RVFoto lower(RVFotoKeyFileInfo("/o/bild.jpg", {}));
    // An upper-case B (0x42) sorts before a lower-case b (0x62); checking both directions shows
    // that the two do not count as equal.
    EXPECT_TRUE(upper < lower);
    EXPECT_FALSE(lower < upper);
}

TEST(RVFoto, KeysOfServicePhotosAndEquality)
{
    RVFakeFotoSource &source = RVFakeFotoSource::instance();
    const RVFoto a = source.foto("a");
    EXPECT_EQ(a, source.foto("a"));
    EXPECT_NE(a, source.foto("b"));
    EXPECT_TRUE(a.isValid());
    EXPECT_FALSE(a.isLocalFile());
    EXPECT_EQ(a.hash(), qHash(QStringLiteral("fakesvc:foto#a"), 0));
    EXPECT_EQ(a.fileFormat(), RVMediaFormat(MEDIA_FORMAT_JPG));
}

RVLocrMapConfig mapConfig(const QString &thePrintUrl, const QString &thePreviewUrl)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("map"));
    element.setAttribute(QStringLiteral("style"), QStringLiteral("street"));
    element.setAttribute(QStringLiteral("print-map-url"), thePrintUrl);
    element.setAttribute(QStringLiteral("preview-map-url"), thePreviewUrl);
    return RVLocrMapConfig(element);
}

// A map is known by its file-name hint, which names the print address's size and box.
TEST(RVFoto, MapsAreKnownByTheirHint)
{
    const QString print = QStringLiteral("https://maps.example/print?width=800&height=600&latmin=1&latmax=2");
    const RVFoto map(RVFotoKeyLocrMap(mapConfig(print, "https://maps.example/preview?a=1")));
    // Only the preview address differs, a=2 instead of a=1. It does not enter the hint, so this
    // photo equals map although url() returns the preview address.
    const RVFoto samePrint(RVFotoKeyLocrMap(mapConfig(print, "https://maps.example/preview?a=2")));
    EXPECT_TRUE(map.isLocrMap());
    EXPECT_FALSE(map.isLocalFile());
    EXPECT_TRUE(map.isValid());
    EXPECT_EQ(map.fileFormat(), RVMediaFormat(MEDIA_FORMAT_JPG));
    EXPECT_EQ(map.resources(), RVResourceIDSet(RVResourceID(map.filenameHint(), 1)));
    EXPECT_EQ(map.hash(), qHash(map.filenameHint(), 0));
    EXPECT_EQ(map, samePrint);
    EXPECT_EQ(map.url(), QUrl("https://maps.example/preview?a=1"));
    EXPECT_FALSE(RVFoto(RVFotoKeyLocrMap(mapConfig(QString(), QString()))).isValid());
}

TEST(RVFotoRegistry, CleanRemovesOnlyEntriesWithoutHandles)
{
    const RVFoto kept(RVFotoKeyFileInfo("/clean/kept.jpg", {}));
    RVFotoRegistry *registry = RVFotoRegistry::instance();
    {
        const RVFoto gone(RVFotoKeyFileInfo("/clean/gone.jpg", {}));
        // The first cleaning also drops leftovers of earlier tests. It returns the number of
        // entries that remain, so with both photos held a second cleaning must give the same
        // number.
        const int withBoth = registry->cleanUnusedItems();
        EXPECT_EQ(registry->cleanUnusedItems(), withBoth);
        EXPECT_EQ(registry->size(), withBoth);
    }
    // gone.jpg has lost its handle, but its entry is still counted here. The temporary below is
    // its single handle for a moment, and cleaning then ends at one less: with 10 entries before,
    // 9 remain.
    const int before = registry->size();
    EXPECT_EQ(count(RVFoto(RVFotoKeyFileInfo("/clean/gone.jpg", {}))), 1);
    EXPECT_EQ(registry->cleanUnusedItems(), before - 1);
    EXPECT_EQ(count(kept), 1);
}

// The real photos and copies of them: every count returns to 0 and the registry is empty
// once the last handle is gone (a fresh process, so that no other test holds photos).
TEST(RVFotoRegistry, EmptyAfterTheLastHandle)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    ASSERT_TRUE(tree.isValid());
    QStringList paths {canon(), RVTestEnvironment::photoPath("Nikon_D70.jpg")};
    // Walks a copy of the list, because the loop appends to paths itself; 2 originals and 2 copies
    // make 4 paths.
    for (const QString &path : QStringList(paths)) {
        const QString copy = tree.path(QFileInfo(path).fileName());
        ASSERT_TRUE(QFile::copy(path, copy));
        paths.append(copy);
    }
    RVFotoRegistry *registry = RVFotoRegistry::instance();
    registry->cleanUnusedItems();
    const int baseline = registry->size();
    {
        QList<RVFoto> fotos;
        for (const QString &path : paths) {
            fotos.append(RVFoto(RVMediaDescriptor(QFileInfo(path), RVVideoFrameDescriptor(), 0)));
            fotos.append(RVFoto(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor())));
            // The two handles come from different key types but name the same file, so they share
            // an entry: 8 handles give 4 new entries.
            EXPECT_EQ(count(fotos.last()), 2) << path.toStdString();
        }
        EXPECT_EQ(registry->cleanUnusedItems(), baseline + paths.size());
    }
    for (const QString &path : paths) {
        // An RVFotoImpl made directly is not a counted handle, so the probe can see 0; an RVFoto
        // would raise the count to 1 by looking.
        const RVFotoImpl probe(RVFotoKeyFileInfo(path, RVVideoFrameDescriptor()));
        EXPECT_EQ(registry->countReferences(probe), 0);
    }
    EXPECT_EQ(registry->cleanUnusedItems(), 0);
}

// 16 threads copy, assign and destroy handles of 1000 photos while another cleans.
TEST(RVFotoRegistryConcurrency, HandlesAndCleaningFromManyThreads)
{
    const int photoCount = 1000;
    const int threadCount = 16;
    std::vector<RVFoto> fotos;
    fotos.reserve(photoCount);
    for (int i = 0; i < photoCount; ++i)
        fotos.emplace_back(RVFotoKeyFileInfo(QStringLiteral("/race/p%1.jpg").arg(i), {}));

    // Start gate that lets the threads begin at about the same time. go is read and written under
    // the mutex, so a thread that arrives after notify_all() sees it set and does not wait.
    std::mutex mutex;
    std::condition_variable released;
    bool go = false;
    std::atomic<bool> done {false};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            {
                std::unique_lock<std::mutex> lock(mutex);
                released.wait(lock, [&] { return go; });
            }
            for (int round = 0; round < 20; ++round) {
                QList<RVFoto> mine;
                // Takes every 7th photo, 143 in all, shifted by the thread number; the modulo
                // wraps 994 + 15 to 9.
                for (int i = 0; i < photoCount; i += 7)
                    mine.append(fotos[size_t((i + t) % photoCount)]);
                RVFoto moving;
                for (const RVFoto &foto : mine)
                    moving = foto;
                // No other thread or round uses this path. Its entry is created while the cleaner
                // runs and loses its handle at the end of the round, so cleaning meets entries
                // that come and go.
                mine.append(RVFoto(RVFotoKeyFileInfo(QStringLiteral("/race/t%1-%2.jpg").arg(t).arg(round), {})));
            }
        });
    }
    std::thread cleaner([&] {
        {
            std::unique_lock<std::mutex> lock(mutex);
            released.wait(lock, [&] { return go; });
        }
        while (!done)
            RVFotoRegistry::instance()->cleanUnusedItems();
    });
    {
        std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    released.notify_all();
    for (std::thread &thread : threads)
        thread.join();
    // Set only after the workers have ended, so cleaning goes on during all their work, and before
    // the join, which would otherwise never return.
    done = true;
    cleaner.join();

    for (const RVFoto &foto : fotos)
        ASSERT_EQ(count(foto), 1) << foto.description().toStdString();
    EXPECT_EQ(count(RVFoto(RVFotoKeyFileInfo("/race/t3-4.jpg", {}))), 1);
}

} // namespace
