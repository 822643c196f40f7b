/*
 * The tests drive metadata through the static access functions and through cache objects of their
 * own, and check what is cached, announced, evicted or invalidated. The fixture works on the
 * process-wide cache manager and relationship registry, so it clears the caches before and after
 * each test and drops the relationships afterwards. Many photos here have paths with no file
 * behind them: a valid answer for such a photo must come from a stored value or from the photo it
 * was copied from.
 */
#include "foto/cache/RVFotoMetaDataCache.h"

#include "foto/cache/RVFotoAccess.h"
#include "foto/cache/RVFotoCacheManager.h"
#include "foto/cache/RVFotoRetrieverCache.h"
#include "foto/model/RVFotoKeyFileInfo.h"
#include "foto/notification/RVFotoChangeListener.h"
#include "foto/relationships/RVFotoParentChildRelationshipRegistry.h"
#include "foto/retrievers/RVFotoRetrieverMetaData.h"
#include "foto/status/RVFotoStatusRegistry.h"
#include "foto/tests/RVFotoFixtures.h"
#include "testsupport/RVTestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixed so that stored values are reproducible and time distances can be computed from it.
const QDateTime TAKEN(QDate(2020, 5, 6), QTime(7, 8, 9));

RVFoto fotoAt(const QString &thePath)
{
    return RVFoto(RVFotoKeyFileInfo(thePath, RVVideoFrameDescriptor()));
}

// Builds metadata without touching a file; the size is what the orientation and preferred size
// checks later read back.
RVFotoMetaData metaDataOf(const QSize &theSize, const QDateTime &theTaken = TAKEN)
{
    RVFotoMetaData value;
    value.setPictureTaken(theTaken);
    value.setPreferredSize(theSize);
    return value;
}

class RVFotoMetaDataCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myManager->clearCache();
        mySource = fotoAt(myTree.copyPhoto("Canon_40D.jpg"));
        // A fatal failure in SetUp keeps the test body from running, so tests may rely on a valid
        // mySource.
        ASSERT_TRUE(mySource.isValid());
    }
    void TearDown() override
    {
        // Both singletons outlive the fixture, while the photos' files belong to this test's tree.
        myManager->clearCache();
        RVFotoParentChildRelationshipRegistry::instance()->removeAll();
    }

    // A copy of mySource whose file is not written yet.
    RVFoto waitingCopy(const QString &theName)
    {
        // Only the path is made here. The waiting status and the one-to-one relationship are what
        // lead a metadata request for this photo to mySource.
        const RVFoto copy = fotoAt(myTree.path(theName));
        RVFotoStatusRegistry::instance()->setManifestationStatus(copy, MANIFESTATION_WAITING);
        RVFotoParentChildRelationshipRegistry::instance()->addRelationship(mySource, copy,
                                                                           RELATIONSHIP_ONE_TO_ONE_COPY);
        return copy;
    }

    RVTestTree myTree;
    RVFotoCacheManager *myManager = RVFotoCacheManager::instance();
    RVFoto mySource;
};

TEST_F(RVFotoMetaDataCacheTest, WaitingCopyIsServedFromItsSourceAndFiledThere)
{
    const RVFoto copy = waitingCopy("copy.jpg");
    // The copy has no file to read, so the 100 x 68 below can only be the source's size.
    const RVFotoMetaData read = RVFotoAccess::metaData(copy);
    ASSERT_TRUE(read.isValid());
    EXPECT_EQ(read.preferredSize(), QSize(100, 68));
    // The value is filed under the source alone, so the copy holds no entry of its own that could
    // go stale.
    EXPECT_TRUE(myManager->containsMetaData(mySource));
    EXPECT_FALSE(myManager->containsMetaData(copy));
    EXPECT_EQ(RVFotoAccess::metaData(mySource), read);
}

TEST_F(RVFotoMetaDataCacheTest, StoredValueIsAnnouncedAndServedWithoutReading)
{
    const RVFoto foto = fotoAt(myTree.path("never-written.jpg"));
    RVFotoChangeListener listener(foto);
    int announced = 0;
    QObject::connect(&listener, &RVFotoChangeListener::metaDataAvailable, [&] { ++announced; });
    RVFotoAccess::storeMetaData(foto, metaDataOf(QSize(30, 20)), RVBackgroundJobPriorityNormal);
    // No event loop runs between the store and this check, so the announcement has to arrive
    // before storeMetaData returns.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(RVFotoAccess::preferredSize(foto), QSize(30, 20));
}

TEST_F(RVFotoMetaDataCacheTest, UnreadableMetaDataIsNeverCached)
{
    const RVFoto missing = fotoAt(myTree.path("missing.jpg"));
    RVFotoChangeListener listener(missing);
    int announced = 0;
    QObject::connect(&listener, &RVFotoChangeListener::metaDataAvailable, [&] { ++announced; });
    // A failed read gives an invalid value, leaves no entry behind and emits no signal, so a later
    // request is not answered from a cached failure.
    EXPECT_FALSE(RVFotoAccess::metaData(missing).isValid());
    EXPECT_FALSE(myManager->containsMetaData(missing));
    EXPECT_EQ(announced, 0);
    // A default-constructed photo is accepted too and gives invalid metadata.
    EXPECT_FALSE(RVFotoAccess::metaData(RVFoto()).isValid());
}

TEST_F(RVFotoMetaDataCacheTest, LeastRecentlyUsedIsEvictedAndReadAgain)
{
    EXPECT_EQ(myManager->fotoMetaDataCacheMonitor()->maximumCacheSize(), 1000);
    // A separate cache object, so the small limit does not touch the manager's cache, whose limit
    // of 1000 was just checked.
    RVFotoMetaDataCache cache;
    cache.setMaximumCacheSize(3);
    QList<RVFoto> fotos;
    for (int i = 0; i < 4; ++i)
        fotos.append(fotoAt(myTree.copyPhoto("Nikon_D70.jpg", QString("n%1.jpg").arg(i))));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(cache.metaData(fotos[i]).isValid());
    // The order from oldest to newest changes from n0, n1, n2 to n1, n2, n0. Loading n3 into the
    // full cache therefore drops n1; without this read it would drop n0.
    cache.readMetaDataFromCache(fotos[0]); // now the most recent
    ASSERT_TRUE(cache.metaData(fotos[3]).isValid());
    EXPECT_EQ(cache.currentCacheSize(), 3);
    EXPECT_TRUE(cache.contains(fotos[0]));
    EXPECT_FALSE(cache.contains(fotos[1]));
    // Eviction loses only the cached value: asking again reads the file and files the entry anew.
    EXPECT_TRUE(cache.metaData(fotos[1]).isValid());
    EXPECT_TRUE(cache.contains(fotos[1]));
}

TEST_F(RVFotoMetaDataCacheTest, RetrieverIsMadeOnceUntilRemoved)
{
    RVFotoRetrieverCache cache(1000);
    const RVFotoRetriever first = cache.retriever(mySource);
    const RVFotoRetriever second = cache.retriever(mySource);
    // Equality and a size of 1 together show that the second request was answered by the entry the
    // first one made.
    EXPECT_EQ(first, second);
    EXPECT_EQ(cache.currentCacheSize(), 1);
    cache.remove(mySource);
    EXPECT_EQ(cache.currentCacheSize(), 0);
    cache.retriever(mySource);
    EXPECT_EQ(cache.currentCacheSize(), 1);

    // With no room the retriever handed back still works.
    RVFotoRetrieverCache none(0);
    RVFotoRetriever unfiled = none.retriever(mySource);
    EXPECT_EQ(none.currentCacheSize(), 0);
    // The caller owns the object returned by retrieveMetaData, hence the unique_ptr.
    const std::unique_ptr<RVFotoRetrieverMetaData> source(unfiled.retrieveMetaData());
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->metaData().isValid());
}

TEST_F(RVFotoMetaDataCacheTest, InvalidateOfOnePhotoMakesItsCopiesModified)
{
    const RVFoto copy = fotoAt(myTree.path("c.jpg"));
    auto *relationships = RVFotoParentChildRelationshipRegistry::instance();
    relationships->addRelationship(mySource, copy, RELATIONSHIP_ONE_TO_ONE_COPY);
    // The flag and the cached metadata are put in place first, so that the checks after invalidate
    // see them really removed.
    RVFotoStatusRegistry::instance()->setBitmapDataBroken(mySource, true);
    RVFotoAccess::metaData(mySource);

    // The list overload drops the cached metadata and the broken flag but leaves the relationship
    // as it was, even for a list of one.
    myManager->invalidate(RVFotoList(mySource));
    EXPECT_FALSE(myManager->containsMetaData(mySource));
    EXPECT_FALSE(RVFotoStatusRegistry::instance()->bitmapDataBroken(mySource));
    EXPECT_EQ(relationships->parent(copy, RELATIONSHIP_ONE_TO_ONE_COPY), mySource);

    // The single-photo overload also turns the one-to-one copy into a modified copy: the old
    // relationship is gone and the new one has the same parent.
    myManager->invalidate(mySource);
    EXPECT_FALSE(relationships->parent(copy, RELATIONSHIP_ONE_TO_ONE_COPY).isValid());
    EXPECT_EQ(relationships->parent(copy, RELATIONSHIP_MODIFIED_COPY), mySource);
}

TEST_F(RVFotoMetaDataCacheTest, ClearCacheEmptiesBothCaches)
{
    RVFotoAccess::metaData(mySource);
    myManager->clearCache();
    EXPECT_EQ(myManager->fotoMetaDataCacheMonitor()->currentCacheSize(), 0);
    EXPECT_EQ(myManager->retrieverCacheMonitor()->currentCacheSize(), 0);
    EXPECT_TRUE(RVFotoAccess::metaData(mySource).isValid());
}

TEST_F(RVFotoMetaDataCacheTest, DerivedFacts)
{
    struct Case
    {
        QSize size;
        RVOrientationEnum orientation;
    };
    // Orientation follows from comparing width and height. The invalid size -1 x -1 has equal
    // sides and so counts as quadratic, like 50 x 50.
    const Case cases[] = {{QSize(50, 50), ORIENTATION_QUADRATIC},
                          {QSize(-1, -1), ORIENTATION_QUADRATIC},
                          {QSize(60, 40), ORIENTATION_LANDSCAPE},
                          {QSize(40, 60), ORIENTATION_PORTRAIT}};
    int n = 0;
    for (const Case &c : cases) {
        // A new path for each case, o0.jpg to o3.jpg, so no case can be answered by the value
        // stored for another.
        const RVFoto foto = fotoAt(myTree.path(QString("o%1.jpg").arg(n++)));
        RVFotoAccess::storeMetaData(foto, metaDataOf(c.size), RVBackgroundJobPriorityNormal);
        EXPECT_EQ(RVFotoAccess::orientation(foto), RVOrientation(c.orientation)) << c.size.width();
    }

    const RVFoto early = fotoAt(myTree.path("early.jpg"));
    const RVFoto late = fotoAt(myTree.path("late.jpg"));
    RVFotoAccess::storeMetaData(early, metaDataOf(QSize(2, 1)), RVBackgroundJobPriorityNormal);
    RVFotoAccess::storeMetaData(late, metaDataOf(QSize(2, 1), TAKEN.addSecs(90)), RVBackgroundJobPriorityNormal);
    // The distance is unsigned and symmetric: 90 seconds apart gives 90 in either order, not a
    // negative or wrapped number.
    EXPECT_EQ(RVFotoAccess::secondsDistance(early, late), 90u);
    EXPECT_EQ(RVFotoAccess::secondsDistance(late, early), 90u);
    EXPECT_EQ(RVFotoAccess::secondsDistance(early, early), 0u);

    EXPECT_TRUE(RVFotoAccess::fotoExists(mySource));
    // Metadata was stored for this photo but its file was never written, and cached metadata does
    // not make a photo exist.
    EXPECT_FALSE(RVFotoAccess::fotoExists(early));
    EXPECT_EQ(RVFotoAccess::visibleDescription(mySource), QString("Canon_40D.jpg"));
    EXPECT_TRUE(RVFotoAccess::isWritable(mySource));
}

} // namespace
