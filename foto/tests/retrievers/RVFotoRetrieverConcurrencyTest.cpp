/*
 * Checks that photo metadata can be read on many threads while other files are being rated. Eight
 * readers take turns on four shared retriever handles and copy one shared metadata value, while a
 * single writer stores ratings into four separate files. The readers' findings meet in an atomic
 * counter, which is checked after the joins together with the ratings left on disk. The threads
 * capture locals of the test body by reference, so the joins must come before that body ends.
 */
#include "foto/metadata/RVFotoMetaData.h"
#include "foto/retrievers/RVFotoRetriever.h"
#include "foto/retrievers/RVFotoRetrieverInterfaceFileInfo.h"
#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "foto/tests/RVFotoFixtures.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace RVFotoFixtures;

namespace {

RVMediaDescriptor still(const QString &thePath)
{
    return RVMediaDescriptor(QFileInfo(thePath), RVVideoFrameDescriptor(), 0);
}

// Readers share retriever handles and metadata values of some copies while a writer
// stores ratings into other copies; the wrapper's own locking is all there is.
TEST(RVFotoRetrieverConcurrency, ReadersAndAWriterOnManyThreads)
{
    RVTestTree tree;
    const QStringList names {QStringLiteral("Canon_40D.jpg"), QStringLiteral("gps/DSCN0010.jpg"),
                             QStringLiteral("orientation/portrait_6.jpg"), QStringLiteral("xmp/BlueSquare.jpg")};
    QList<RVFotoRetriever> shared;
    QList<QString> written;
    for (int i = 0; i < names.size(); ++i) {
        shared << RVFotoRetriever(new RVFotoRetrieverInterfaceFileInfo(
            still(tree.copyPhoto(names.at(i), QStringLiteral("read%1.jpg").arg(i)))));
        written << tree.copyPhoto(names.at(i), QStringLiteral("write%1.jpg").arg(i));
    }
    RVFotoMetaData sharedValue;
    {
        const std::unique_ptr<RVFotoRetrieverMetaData> source(RVFotoRetriever(shared.first()).retrieveMetaData());
        sharedValue = source->metaData();
    }
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 6; ++round) {
                // Thread t starts at handle t % 4 and moves on by one per round: thread 0 takes 0,
                // 1, 2, 3, 0, 1 and thread 4 takes the same ones, so handles are copied by several
                // threads at a time.
                RVFotoRetriever retriever = shared.at((t + round) % shared.size());
                const std::unique_ptr<RVFotoRetrieverMetaData> source(retriever.retrieveMetaData());
                RVFotoMetaData value = source->metaData();
                RVFotoMetaData copy = sharedValue;
                copy.setAdobeRating(t % 6);
                // sharedValue must still read 0 although its copies are being rated, so a setter
                // that wrote through to shared data would be counted here.
                if (!value.isValid() || copy.adobeRating() != t % 6 || sharedValue.adobeRating() != 0)
                    ++failures;
            }
        });
    }
    threads.emplace_back([&] {
        for (int round = 0; round < 6; ++round) {
            for (const QString &path : written) {
                RVFotoRetriever retriever(new RVFotoRetrieverInterfaceFileInfo(still(path)));
                const std::unique_ptr<RVFotoRetrieverMetaData> source(retriever.retrieveMetaData());
                RVFotoMetaData value = source->metaData();
                // The last round stores 5 % 6 = 5, which is the rating expected in the files at
                // the end.
                value.setAdobeRating(round % 6);
                retriever.storeMetaData(&value);
            }
        }
    });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    for (const QString &path : written)
        EXPECT_EQ(RVNativeMetaDataExiv2(QFileInfo(path)).adobeRating(), 5) << path.toStdString();
}

} // namespace
