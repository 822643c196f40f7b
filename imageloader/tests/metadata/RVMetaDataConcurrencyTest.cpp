#include "imageloader/metadata/RVExiv2Wrapper.h"
#include "imageloader/metadata/RVMetaData.h"
#include "imageloader/tests/metadata/RVMetadataFixtures.h"
#include "testsupport/RVTestEnvironment.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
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

} // namespace
