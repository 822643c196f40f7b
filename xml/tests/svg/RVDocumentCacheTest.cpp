/*
 * Tests a process-wide cache that turns items into parsed documents. A small item class counts how
 * often it is asked to build its document, so each test can tell a cache hit from a fresh read by
 * that count and by the cache size. The fixture empties the shared cache around its tests, since a
 * left-over entry would shift the sizes they compare. The last two tests run without the fixture
 * and cover lock order and the interface shared with the CSS caches.
 */
#include "xml/svg/RVDocumentCache.h"

#include "core/jobs/RVLockOrder.h"
#include "xml/css/RVCssSheetCache.h"
#include "xml/css/RVCssSheetRegistry.h"
#include "xml/svg/RVDocumentCacheItem.h"

#include <QAtomicInt>

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Counts its reads; its document names the item.
class CountingItem : public RVDocumentCacheItem
{
public:
    explicit CountingItem(const QString &theName)
        : myName(theName)
    {
    }

    QDomDocument document() override
    {
        // Atomic because the threaded test can ask several threads for the same item's document at
        // once.
        myReads.fetchAndAddRelaxed(1);
        QDomDocument document;
        // The name goes into the XML unescaped, so it must hold no quote or markup characters, or
        // the text would not parse.
        document.setContent(QStringLiteral("<svg id='%1'><g/></svg>").arg(myName));
        return document;
    }
    QString uniqueName() const override { return myName; }
    quint32 calcHashValue() const override { return qHash(myName); }

    int reads() const { return myReads.loadRelaxed(); }

private:
    QString myName;
    QAtomicInt myReads;
};

class RVDocumentCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { RVDocumentCache::instance()->clearCache(); }
    void TearDown() override { RVDocumentCache::instance()->clearCache(); }
};

} // namespace

TEST_F(RVDocumentCacheTest, ReadsOnceAndHandsOutIndependentCopies)
{
    CountingItem item(QStringLiteral("a"));
    QDomDocument first = RVDocumentCache::instance()->document(&item);
    // QDomDocument copies share their nodes, so this change would show up in the second document
    // if the cache handed out its own tree.
    first.documentElement().setAttribute(QStringLiteral("id"), QStringLiteral("changed"));
    first.documentElement().removeChild(first.documentElement().firstChild());
    const QDomDocument second = RVDocumentCache::instance()->document(&item);
    EXPECT_EQ(item.reads(), 1);
    EXPECT_EQ(second.documentElement().attribute(QStringLiteral("id")), QStringLiteral("a"));
    EXPECT_TRUE(second.documentElement().hasChildNodes());

    // An equal name does not share an entry: the twin compares equal to the first item, yet it is
    // read itself and raises the size to 2.
    CountingItem twin(QStringLiteral("a"));
    RVDocumentCache::instance()->document(&twin);
    EXPECT_EQ(twin.reads(), 1);
    EXPECT_EQ(RVDocumentCache::instance()->currentCacheSize(), 2);
    EXPECT_TRUE(item == twin);
}

TEST_F(RVDocumentCacheTest, DropsTheLeastRecentlyUsedAndClears)
{
    std::vector<std::unique_ptr<CountingItem>> items;
    // This makes 101 items for a limit of 100, so storing item 100 pushes out item 0, the one
    // unused for longest. Asking for item 0 again costs a second read, while item 100 is still
    // held and stays at one.
    for (int i = 0; i <= 100; ++i)
        items.push_back(std::make_unique<CountingItem>(QString::number(i)));
    RVDocumentCache *cache = RVDocumentCache::instance();
    for (auto &item : items)
        cache->document(item.get());
    EXPECT_EQ(cache->currentCacheSize(), cache->maximumCacheSize());
    cache->document(items[0].get());
    EXPECT_EQ(items[0]->reads(), 2);
    cache->document(items[100].get());
    EXPECT_EQ(items[100]->reads(), 1);
    cache->clearCache();
    EXPECT_EQ(cache->currentCacheSize(), 0);
    cache->document(items[100].get());
    EXPECT_EQ(items[100]->reads(), 2);
}

TEST_F(RVDocumentCacheTest, NullItemsAndDeletedItemsLeaveNothing)
{
    RVDocumentCache *cache = RVDocumentCache::instance();
    EXPECT_TRUE(cache->document(nullptr).isNull());
    EXPECT_EQ(cache->currentCacheSize(), 0);
    auto gone = std::make_unique<CountingItem>(QStringLiteral("gone"));
    cache->document(gone.get());
    EXPECT_EQ(cache->currentCacheSize(), 1);
    // Destroying an item takes its entry along, so the cache keeps nothing for an object that is
    // gone.
    gone.reset();
    EXPECT_EQ(cache->currentCacheSize(), 0);
}

TEST_F(RVDocumentCacheTest, ManyThreadsShareTheCache)
{
    std::vector<std::unique_ptr<CountingItem>> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(std::make_unique<CountingItem>(QString::number(i)));
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&items, t] {
            for (int round = 0; round < 200; ++round) {
                // Each thread starts at another item, so neighbours overlap: thread 15 in round 10
                // takes item 25 % 20 = 5.
                CountingItem *item = items[(t + round) % items.size()].get();
                const QDomDocument copy = RVDocumentCache::instance()->document(item);
                EXPECT_EQ(copy.documentElement().attribute(QStringLiteral("id")), item->uniqueName());
                // Clears in rounds 0, 50, 100 and 150 of each thread, while others read. Read
                // counts therefore depend on timing, and the test checks just that each copy
                // belongs to its item.
                if (round % 50 == 0)
                    RVDocumentCache::instance()->clearCache();
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
}

TEST(RVLockOrderTest, ADocumentReadInsideTheRendererCacheLevelKeepsTheOrder)
{
    CountingItem item(QStringLiteral("ordered"));
    // The scope needs a name to last until the end of the test; an unnamed temporary would end
    // before the document is read.
    const RVLockOrder::Scope renderer(RVLockOrder::RENDERER_CACHE);
    EXPECT_FALSE(RVDocumentCache::instance()->document(&item).isNull());
}

TEST(RVCacheMonitoringTest, TheSvgCachesReportThroughTheCommonInterface)
{
    const QList<RVCacheMonitoringInterface *> caches {RVDocumentCache::instance(), RVCssSheetCache::instance(),
                                                      RVCssSheetRegistry::instance()};
    for (RVCacheMonitoringInterface *cache : caches) {
        EXPECT_EQ(cache->maximumCacheSize(), 100);
        // Cleared before the size check because these instances are shared and may still hold
        // entries of earlier tests.
        cache->clearCache();
        EXPECT_EQ(cache->currentCacheSize(), 0);
    }
}
