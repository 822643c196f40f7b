#include "imageloader/metadata/RVExiv2FileIo.h"
#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/RVBoundedChild.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestEnvironment.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace RVMetadataFixtures;

namespace {

// Saves from several threads: two on one file end in one of their versions, whole; two
// on different files each get theirs. Reads of photos with XMP run beside them, so every
// XMP parse and write meets the others.
TEST(RVMetaDataConcurrencyTest, SavesAndReadsFromManyThreads)
{
    RVTestTree tree;
    const QString shared = tree.copyPhoto(QStringLiteral("xmp/BlueSquare.jpg"), QStringLiteral("shared.jpg"));
    const QString first = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QStringLiteral("first.jpg"));
    const QString second = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QStringLiteral("second.jpg"));
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    const auto saver = [&failures](const QString &thePath, const QString &theTitle) {
        return [&failures, thePath, theTitle] {
            for (int i = 0; i < 10; ++i) {
                RVMetaData value {QFileInfo(thePath)};
                value.setTitle(theTitle);
                value.setViewingCount(i);
                if (!value.save(QFileInfo(thePath)))
                    ++failures;
            }
        };
    };
    threads.emplace_back(saver(shared, QStringLiteral("eins")));
    threads.emplace_back(saver(shared, QStringLiteral("zwei")));
    threads.emplace_back(saver(first, QStringLiteral("erste")));
    threads.emplace_back(saver(second, QStringLiteral("zweite")));
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&failures] {
            for (int i = 0; i < 20; ++i) {
                const RVExiv2Wrapper square(RVTestEnvironment::photoPath(QStringLiteral("xmp/BlueSquare.jpg")));
                if (square.xmpStringWithLocale("Xmp.dc.title") != QLatin1String("Blue Square Test File - .jpg"))
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    const QString sharedTitle = RVMetaData(QFileInfo(shared)).title();
    EXPECT_TRUE(sharedTitle == QLatin1String("eins") || sharedTitle == QLatin1String("zwei"))
        << sharedTitle.toStdString();
    EXPECT_EQ(RVMetaData(QFileInfo(shared)).keywords().size(), 5);
    EXPECT_EQ(RVMetaData(QFileInfo(first)).title(), QStringLiteral("erste"));
    EXPECT_EQ(RVMetaData(QFileInfo(second)).title(), QStringLiteral("zweite"));
}

// One wrapper's data read and changed by several threads through their own copies.
TEST(RVMetaDataConcurrencyTest, SharedWrapperDataUnderChanges)
{
    const RVExiv2Wrapper original(RVTestEnvironment::photoPath(QStringLiteral("Canon_40D.jpg")));
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&original, &failures, t] {
            for (int i = 0; i < 50; ++i) {
                RVExiv2Wrapper copy = original;
                if (t % 2)
                    copy.setExifInt("Exif.Image.Rating", i % 6);
                if (original.exifString("Exif.Image.Model") != QLatin1String("Canon EOS 40D") ||
                    original.exifInt("Exif.Image.Rating") != 0 || original.facePositions().count() != 0)
                    ++failures;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

// What a read on another thread found: the camera's make and the pixel size.
struct Found
{
    QString make;
    QSize size;
};

std::thread readOnAThread(const QString &thePath, std::promise<Found> *theFound)
{
    return std::thread([thePath, theFound] {
        const RVExiv2Wrapper wrapper(thePath);
        theFound->set_value({wrapper.exifString("Exif.Image.Make"), wrapper.size()});
    });
}

// Whether another thread could take exiv2's XMP lock at each read of a photo file.
struct LockAtReads
{
    std::recursive_mutex *xmp = nullptr;
    QString renamed;
    QString over;
    std::atomic<int> reads {0};
    std::atomic<int> underLock {0};
};
LockAtReads *ourLockAtReads = nullptr;

void noteLockAtRead()
{
    LockAtReads &note = *ourLockAtReads;
    bool free = false;
    std::thread([&note, &free] {
        free = note.xmp->try_lock();
        if (free)
            note.xmp->unlock();
    }).join();
    if (!free)
        ++note.underLock;
    // A file put in the photo's place during the read is not the one it parses.
    if (note.reads++ == 0) {
        EXPECT_EQ(::rename(QFile::encodeName(note.renamed).constData(), QFile::encodeName(note.over).constData()), 0);
    }
}

// exiv2's XMP lock is process-wide and exiv2 reads the file during the parse it holds the
// lock for: the lock is let go at every read of the file, so a read that waits on a
// stalling drive holds up no other parse.
TEST(RVMetaDataConcurrencyTest, TheXmpLockIsLetGoWhileTheFileIsRead)
{
    RVTestTree tree;
    LockAtReads note;
    note.over = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("photo.jpg"));
    note.renamed = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QStringLiteral("other.jpg"));
    note.xmp = RVExiv2Toolkit::lockXmp().mutex();
    ourLockAtReads = &note;
    RVExiv2FileIo::ourBeforeFileReadSeam = noteLockAtRead;
    const RVExiv2Wrapper wrapper(note.over);
    RVExiv2FileIo::ourBeforeFileReadSeam = nullptr;
    ourLockAtReads = nullptr;
    EXPECT_GT(note.reads, 1);
    EXPECT_EQ(note.underLock, 0) << "of " << note.reads << " reads";
    EXPECT_EQ(wrapper.exifString("Exif.Image.Make"), QStringLiteral("Canon"));
    EXPECT_EQ(wrapper.size(), QSize(100, 68));
}

// A photo followed by a long tail (a camera's video part, a file padded by a broken
// copier) is read by its header segments only, alone and four at once.
TEST(RVMetaDataConcurrencyTest, LargeFilesAreReadByTheirHeaders)
{
    RVTestTree tree;
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        paths.append(tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("long%1.jpg").arg(i)));
        // Sparse: no disk space.
        ASSERT_TRUE(QFile(paths.last()).resize(qint64(1000) << 20));
    }
    const auto read = [](const QString &thePath) {
        const RVExiv2Wrapper wrapper(thePath);
        return wrapper.exifString("Exif.Image.Make") == QLatin1String("Canon") && wrapper.size() == QSize(100, 68);
    };
    RVBoundedChild::expectBounded(QStringLiteral("one"), [&] { return read(paths.first()); });
    RVBoundedChild::expectBounded(QStringLiteral("four at once"), [&] {
        std::atomic<int> good {0};
        std::vector<std::thread> readers;
        for (const QString &path : qAsConst(paths))
            readers.emplace_back([&read, &good, path] { good += read(path) ? 1 : 0; });
        for (std::thread &reader : readers)
            reader.join();
        return good == 4;
    });
}

// A pipe at a photo's path, or a file beyond the bound, is not read: the read returns at
// once with nothing and one warning, and a save leaves the path as it was.
TEST(RVMetaDataConcurrencyTest, PipesAndHugeFilesAreNotRead)
{
    RVTestTree tree;
    const QString pipe = tree.path(QStringLiteral("pipe.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString huge = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("huge.jpg"));
    // Sparse: no disk space, and never read.
    ASSERT_TRUE(QFile(huge).resize(RVExiv2Wrapper::ourMaximumFileBytes + 1));
    for (const QString &path : {pipe, huge}) {
        SCOPED_TRACE(path.toStdString());
        RVMessageCapture capture;
        std::promise<Found> found;
        std::future<Found> result = found.get_future();
        std::thread reader = readOnAThread(path, &found);
        const bool returned = result.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
        if (!returned) {
            // Lets a read stuck in opening the pipe go on to its end.
            ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
        }
        reader.join();
        ASSERT_TRUE(returned) << "the read blocked";
        const Found read = result.get();
        EXPECT_TRUE(read.make.isEmpty());
        EXPECT_EQ(read.size, QSize(-1, -1));
        EXPECT_EQ(capture.count(QStringLiteral("is not read")), 1);

        RVMetaData value {QFileInfo(path)};
        value.setTitle(QStringLiteral("Nie gelesen"));
        EXPECT_FALSE(value.save(QFileInfo(path)));
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_EQ(S_ISFIFO(info.st_mode), path == pipe);
        EXPECT_EQ(qint64(info.st_size), path == pipe ? 0 : RVExiv2Wrapper::ourMaximumFileBytes + 1);
    }
}

} // namespace
