#include "imageloader/metadata/RVMetaDataCache.h"

#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"

#include <QFile>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace RVMetadataFixtures;

namespace {

// A cache of its own for each test, with the count of values read.
struct Cache : RVMetaDataCache
{
    explicit Cache(int theMostEntries = MOST_ENTRIES)
        : RVMetaDataCache(theMostEntries)
    {
    }
    using RVMetaDataCache::valuesRead;
};

TEST(RVMetaDataCacheTest, OneValuePerPathUntilInvalidated)
{
    RVTestTree tree;
    const QFileInfo file(tree.copyPhoto(QStringLiteral("Canon_40D.jpg")));
    Cache cache;
    EXPECT_FALSE(cache.contains(file));
    const auto first = cache.metaData(file);
    EXPECT_TRUE(cache.contains(file));
    EXPECT_EQ(cache.metaData(file), first);
    EXPECT_EQ(cache.key(file), file.absoluteFilePath());

    // A change through the cache is seen by the next lookup; the holder of the old
    // value keeps it unchanged.
    const auto changed = cache.change(file, [](RVMetaData &theValue) { theValue.setJPSLayout(true); });
    EXPECT_EQ(cache.metaData(file), changed);
    RVMetaData probe = *first;
    EXPECT_TRUE(probe.setJPSLayout(true));
    probe = *changed;
    EXPECT_FALSE(probe.setJPSLayout(true));

    // A file written since its value was read is read again; so is every file after
    // invalidate.
    RVMetaData onDisk {file};
    onDisk.setModel(QStringLiteral("Neu"));
    ASSERT_TRUE(onDisk.save(file));
    EXPECT_EQ(cache.metaData(file)->model(), QStringLiteral("Neu"));
    cache.invalidate(file);
    EXPECT_FALSE(cache.contains(file));
    const auto fresh = cache.metaData(file);
    EXPECT_NE(fresh, first);
    EXPECT_EQ(fresh->model(), QStringLiteral("Neu"));
    EXPECT_EQ(first->model(), QStringLiteral("Canon EOS 40D"));

    cache.clear();
    EXPECT_FALSE(cache.contains(file));
    EXPECT_EQ(fresh->model(), QStringLiteral("Neu"));
    EXPECT_EQ(cache.valuesRead(), 3);
}

// Beyond its bound the cache drops the value looked up least recently, a changed one
// included; the holder of a dropped value keeps it.
TEST(RVMetaDataCacheTest, DropsTheLeastRecentlyUsedBeyondItsBound)
{
    RVTestTree tree;
    QList<QFileInfo> files;
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"})
        files.append(QFileInfo(tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QString::fromLatin1(name))));
    const QFileInfo &a = files.at(0), &b = files.at(1), &c = files.at(2), &d = files.at(3), &e = files.at(4);
    Cache cache(3);
    const auto first = cache.metaData(a);
    cache.metaData(b);
    cache.metaData(c);
    EXPECT_EQ(cache.metaData(a), first);
    cache.metaData(d);
    EXPECT_FALSE(cache.contains(b));
    for (const QFileInfo &kept : {a, c, d})
        EXPECT_TRUE(cache.contains(kept)) << qPrintable(kept.fileName());
    EXPECT_EQ(cache.valuesRead(), 4);

    cache.change(c, [](RVMetaData &theValue) { theValue.setJPSLayout(true); });
    cache.metaData(e);
    EXPECT_FALSE(cache.contains(a));
    EXPECT_EQ(first->model(), QStringLiteral("Canon EOS 40D"));
    cache.metaData(b);
    EXPECT_FALSE(cache.contains(d));
    EXPECT_TRUE(cache.contains(c) && cache.contains(e) && cache.contains(b));
    EXPECT_EQ(cache.valuesRead(), 6);
}

// Another program replaces a photo: the next lookup, and a change through the cache,
// see the new file.
TEST(RVMetaDataCacheTest, AReplacedPhotoIsReadAgain)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("orientation/landscape_6.jpg"), QStringLiteral("photo.jpg"));
    const QFileInfo file(path);
    Cache cache;
    const auto old = cache.metaData(file);
    ASSERT_EQ(old->exifRotation(), 6);
    ASSERT_TRUE(old->cameraMake().isEmpty());
    const QString replacement = tree.copyPhoto(QStringLiteral("gps/DSCN0010.jpg"));
    ASSERT_EQ(std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()), 0);

    const auto fresh = cache.metaData(file);
    EXPECT_EQ(fresh->exifRotation(), 1);
    EXPECT_EQ(fresh->cameraMake(), QStringLiteral("NIKON"));
    EXPECT_EQ(cache.metaData(file), fresh);
    EXPECT_EQ(cache.change(file, [](RVMetaData &theValue) { theValue.rotate(true); })->exifRotation(), 6);
    EXPECT_EQ(cache.valuesRead(), 2);
    EXPECT_EQ(old->exifRotation(), 6);
}

// A file that blocks its reader (a FIFO named like a photo) holds up the requests of its
// own path only: another path is answered meanwhile, and the blocked one is read once.
TEST(RVMetaDataCacheTest, ABlockedReadHoldsUpOnlyItsOwnPath)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The releasing writer may find its reader gone.
    std::signal(SIGPIPE, SIG_IGN);
    RVTestTree tree;
    const QByteArray fifo = QFile::encodeName(tree.path(QStringLiteral("blocked.jpg")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const QFileInfo photo(tree.copyPhoto(QStringLiteral("Canon_40D.jpg")));
    Cache cache;
    std::vector<std::thread> blocked;
    for (int i = 0; i < 2; ++i)
        blocked.emplace_back([&] { cache.metaData(QFileInfo(QFile::decodeName(fifo))); });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    auto other = std::async(std::launch::async, [&] { return cache.metaData(photo)->cameraMake(); });
    EXPECT_EQ(other.wait_for(std::chrono::seconds(10)), std::future_status::ready);

    // Writers that open, write and close until the readers are done.
    std::atomic<bool> done {false};
    std::thread writer([&] {
        while (!done) {
            const int descriptor = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (descriptor >= 0) {
                EXPECT_GE(::write(descriptor, "junk", 4), -1);
                ::close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    for (std::thread &thread : blocked)
        thread.join();
    done = true;
    writer.join();
    EXPECT_EQ(other.get(), QStringLiteral("Canon"));
    EXPECT_EQ(cache.valuesRead(), 2);
}

TEST(RVMetaDataCacheTest, MissingFilesAndBytes)
{
    RVTestTree tree;
    Cache cache;
    const QFileInfo missing(tree.path(QStringLiteral("missing.jpg")));
    const auto value = cache.metaData(missing);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->size(), QSize(-1, -1));
    EXPECT_EQ(cache.metaData(missing), value);

    // Read from bytes first, the value stays the one from the bytes.
    const QFileInfo file(tree.path(QStringLiteral("other.jpg")));
    const auto fromBytes = cache.metaData(
        file, RVTestEnvironment::readFile(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg"))));
    EXPECT_EQ(cache.metaData(file), fromBytes);
    EXPECT_EQ(fromBytes->cameraMake(), QStringLiteral("Canon"));
    EXPECT_EQ(RVMetaDataCache::instance(), RVMetaDataCache::instance());
}

// Eight threads look values up, change, invalidate and clear while others read values
// they obtained earlier; one file asked at once by many is read once.
TEST(RVMetaDataCacheTest, ManyThreads)
{
    RVTestTree tree;
    QList<QFileInfo> files;
    for (int i = 0; i < 6; ++i)
        files.append(QFileInfo(tree.copyPhoto(QStringLiteral("gps/DSCN0010.jpg"), QStringLiteral("p%1.jpg").arg(i))));
    Cache cache;
    std::atomic<bool> go {false};
    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            while (!go)
                std::this_thread::yield();
            QList<QSharedPointer<const RVMetaData>> kept;
            for (int i = 0; i < 60; ++i) {
                const QFileInfo &file = files.at((t + i) % files.size());
                kept.append(cache.metaData(file));
                if (t == 0 && i % 10 == 9)
                    cache.clear();
                if (t == 1)
                    cache.invalidate(file);
                if (t == 2)
                    cache.change(file, [i](RVMetaData &theValue) { theValue.setViewingCount(i); });
                for (const auto &value : kept) {
                    RVMetaData copy = *value;
                    if (copy.cameraMake() != QLatin1String("NIKON") || !copy.geoPosition().isValid())
                        ++wrong;
                }
                if (kept.size() > 5)
                    kept.removeFirst();
            }
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);

    Cache once;
    const QFileInfo file = files.first();
    std::vector<std::thread> askers;
    std::vector<QSharedPointer<const RVMetaData>> answers(8);
    for (int t = 0; t < 8; ++t)
        askers.emplace_back([&, t] { answers[t] = once.metaData(file); });
    for (std::thread &thread : askers)
        thread.join();
    EXPECT_EQ(once.valuesRead(), 1);
    for (const auto &answer : answers)
        EXPECT_EQ(answer, answers.front());
}

} // namespace
