#include "imageloader/metadata/RVExiv2Toolkit.h"
#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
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
#include <poll.h>
#include <sys/inotify.h>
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

// exiv2's XMP lock is process-wide: the file is read before it is taken and exiv2 parses
// memory under it. So a read holding the lock never waits on a stalling drive, and a read
// that waits for the lock has its bytes already: a file put in its place meanwhile is not
// the one it parses.
TEST(RVMetaDataConcurrencyTest, TheFileIsReadBeforeTheXmpLockIsTaken)
{
    RVTestTree tree;
    const QString path = tree.copyPhoto(QStringLiteral("Canon_40D.jpg"), QStringLiteral("photo.jpg"));
    const QString other = tree.copyPhoto(QStringLiteral("Nikon_D70.jpg"), QStringLiteral("other.jpg"));
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_CLOSE_NOWRITE), 0);
    std::promise<Found> found;
    std::thread reader;
    {
        const auto xmpLock = RVExiv2Toolkit::lockXmp();
        reader = readOnAThread(path, &found);
        pollfd closed {watch, POLLIN, 0};
        EXPECT_EQ(poll(&closed, 1, 60000), 1) << "the file was not read";
        ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    }
    reader.join();
    ::close(watch);
    const Found read = found.get_future().get();
    EXPECT_EQ(read.make, QStringLiteral("Canon"));
    EXPECT_EQ(read.size, QSize(100, 68));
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
