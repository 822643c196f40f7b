#include "viewer/config/VDPhotoToolConfig.h"
#include "viewer/photos/VDImageLoadingQueue.h"
#include "viewer/photos/VDPixelMap.h"
#include "viewer/tests/collection/VDCollectionFixture.h"

#include <QFile>
#include <QTest>

namespace {

class VDImageCollectionBudgetTest : public VDCollectionFixture
{
protected:
    void SetUp() override
    {
        VDCollectionFixture::SetUp();
        VDPhotoToolConfig *config = VDPhotoToolConfig::instance();
        mySavedLimit = config->maxImageCacheSize();
        mySavedTarget = config->emptyFullCacheTo();
        config->setMaxImageCacheSize(256);
        config->setEmptyFullCacheTo(75);
    }
    void TearDown() override
    {
        VDCollectionFixture::TearDown();
        VDPhotoToolConfig::instance()->setMaxImageCacheSize(mySavedLimit);
        VDPhotoToolConfig::instance()->setEmptyFullCacheTo(mySavedTarget);
        VDPixelMap::globalStandardSizes = VDPhotoFixtures::standardSizes1920();
    }

    /// Five levels: the full size and four boxes.
    static void useFiveLevels()
    {
        VDPixelMap::globalStandardSizes = {QSize(0, 0), QSize(400, 300), QSize(200, 150), QSize(100, 75),
                                           QSize(50, 38)};
    }

    /// A photo of the collection with every level cached, oldest access first.
    const VDPhoto *filledPhoto(const QString &theName)
    {
        const VDPhoto *photo = myCollection.importPhoto(file(theName));
        VDPixelMap *map = photo->vdPixelMap(false);
        map->getOriginalPixmap();
        for (int level = 1; level < VDPixelMap::globalStandardSizes.size(); ++level)
            map->pixmap(VDPixelMap::globalStandardSizes.at(level));
        return photo;
    }

    static QList<int> levelsPresent(const VDPhoto *thePhoto)
    {
        QList<int> levels;
        VDPixelMap *map = thePhoto->vdPixelMap(false);
        for (int level = 1; level < VDPixelMap::globalStandardSizes.size(); ++level) {
            if (map->sizeIsAlreadyPresent(VDPixelMap::globalStandardSizes.at(level)))
                levels.append(level);
        }
        return levels;
    }

    static bool hasFullSize(const VDPhoto *thePhoto)
    {
        // The 1000 × 750 full-size image alone takes 2,929 KB; all the boxes together far less.
        return thePhoto->vdPixelMap(false)->memoryConsumptionInKB() > 2900;
    }

    int mySavedLimit = 0;
    int mySavedTarget = 0;
};

// The total moves by whole kilobytes of each report; a run starts only above the limit.
TEST_F(VDImageCollectionBudgetTest, ReportsMoveTheTotalByWholeKilobytes)
{
    myCollection.memoryConsumptionOfPhotoChanged(5 * 1024, nullptr);
    for (int change : {1023, -1023})
        myCollection.memoryConsumptionOfPhotoChanged(change, nullptr);
    EXPECT_EQ(myCollection.memoryInUse(), 5U);
    myCollection.memoryConsumptionOfPhotoChanged(-1024, nullptr);
    EXPECT_EQ(myCollection.memoryInUse(), 4U);

    myCollection.memoryConsumptionOfPhotoChanged((262144 - 4) * 1024, nullptr);
    EXPECT_EQ(myCollection.memoryInUse(), 262144U);
    // One kilobyte more starts a run, whose recount over no photos gives 0.
    myCollection.memoryConsumptionOfPhotoChanged(1024, nullptr);
    EXPECT_EQ(myCollection.memoryInUse(), 0U);
}

// Levels go least recently used first, the level shown last; the caller keeps everything.
TEST_F(VDImageCollectionBudgetTest, EmptiesLevelsInOrderAndSparesTheCaller)
{
    useFiveLevels();
    const VDPhoto *older = filledPhoto(QStringLiteral("a.jpg"));
    const VDPhoto *caller = filledPhoto(QStringLiteral("b.jpg"));
    VDPhotoToolConfig::instance()->setMaxImageCacheSize(0);
    QList<int> order;
    QObject::connect(older->vdPixelMap(false), &VDPixelMap::memoryConsumptionChanged, [&order, older] {
        for (int level = 1; level < 5; ++level) {
            if (!order.contains(level) && !levelsPresent(older).contains(level)) {
                order.append(level);
                return;
            }
        }
    });
    myCollection.givePixmapSizeHint(2);

    myCollection.memoryConsumptionOfPhotoChanged(1024, caller);
    EXPECT_EQ(order, (QList<int> {1, 3, 2}));
    EXPECT_FALSE(hasFullSize(older));
    EXPECT_EQ(levelsPresent(older), QList<int> {4});
    EXPECT_TRUE(hasFullSize(caller));
    EXPECT_EQ(levelsPresent(caller), (QList<int> {1, 2, 3, 4}));
    EXPECT_EQ(myCollection.memoryInUse(),
              static_cast<quint64>(older->vdPixelMap(false)->memoryConsumptionInKB() +
                                   caller->vdPixelMap(false)->memoryConsumptionInKB()));
}

// An edit that exists only in memory keeps its full-size image, and nobody is asked.
TEST_F(VDImageCollectionBudgetTest, KeepsAnEditThatIsOnlyInMemory)
{
    useFiveLevels();
    const QString parent = file(QStringLiteral("a.jpg"));
    const QString onDisk = file(QStringLiteral("edit1.png"));
    auto *lost = editedCopy(parent, myTree.path(QStringLiteral("gone.png")));
    auto *saved = editedCopy(parent, onDisk);
    for (VDPhoto *photo : {lost, saved}) {
        photo->vdPixelMap(false)->setPixmap(myDecoder.fitted(QSize()));
        photo->vdPixelMap(false)->pixmap(QSize(100, 75));
        myCollection.importPhoto(photo, nullptr);
    }

    myCollection.clearCache();
    EXPECT_TRUE(hasFullSize(lost));
    EXPECT_FALSE(hasFullSize(saved));
    EXPECT_TRUE(levelsPresent(lost).isEmpty());
    EXPECT_TRUE(lost->isTemporaryFile());
    EXPECT_TRUE(lost->saveWithNameRequested());
}

// A failed decode reaches clearCache through the event loop, never at once.
TEST_F(VDImageCollectionBudgetTest, TheProcessWideCollectionClearsQueued)
{
    VDImageCollection *collection = VDImageCollection::instance();
    const VDPhoto *cached = collection->importPhoto(file(QStringLiteral("a.jpg")));
    const VDPhoto *failing = collection->importPhoto(file(QStringLiteral("b.jpg")));
    cached->vdPixelMap(false)->pixmap(QSize(612, 459));
    myDecoder.answer = [](const QFileInfo &, const QSize &) -> QImage { throw std::bad_alloc(); };

    failing->vdPixelMap(false)->pixmap(QSize(142, 107));
    EXPECT_TRUE(failing->vdPixelMap(false)->isDefect());
    EXPECT_TRUE(cached->vdPixelMap(false)->sizeIsAlreadyPresent(QSize(612, 459)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(cached->vdPixelMap(false)->sizeIsAlreadyPresent(QSize(612, 459)));
    collection->clearCollection();
}

// Every report, also one far below the limit, lets a paused loading thread go on.
TEST_F(VDImageCollectionBudgetTest, EveryReportWakesTheLoadingThread)
{
    const VDPhoto *photo = myCollection.importPhoto(file(QStringLiteral("a.jpg")));
    VDImageLoadingQueue *queue = VDImageLoadingQueue::instance();
    // The loading thread emits; the count is kept in this thread.
    int ready = 0;
    QObject receiver;
    QObject::connect(
        queue, &VDImageLoadingQueue::imageReady, &receiver, [&ready] { ++ready; }, Qt::QueuedConnection);
    queue->startWaiting();
    queue->requestLoadImage(photo, QSize(111, 84));
    EXPECT_FALSE(QTest::qWaitFor([&ready] { return ready > 0; }, 300));
    myCollection.memoryConsumptionOfPhotoChanged(0, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&ready] { return ready > 0; }, 30000));
}

} // namespace
