/*
 * Checks how the product registry follows the price list: changes of edition, readings that fail,
 * lists that are refused, its queries, and the cost of large lists. The registry, the key account
 * and the caches are singletons, so each test that uses them runs its body only in a fresh process
 * and points the resources at the fixture before anything is read. Most of the checks rest on two
 * facts: products are updated in place, so pointers taken earlier stay comparable, and
 * priceListUpdated is counted to tell a changed catalogue from one that was kept.
 */
#include "apm/registry/RVProductRegistry.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/prices/RVDiscountLimitCache.h"
#include "apm/prices/RVOrderSource.h"
#include "apm/registry/RVPriceListBounds.h"
#include "apm/registry/RVProductGroupManager.h"
#include "apm/registry/RVSortByNumber.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVCpuTime.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QSignalSpy>

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

using namespace RVCatalogueFixture;

namespace {

// The registry's products carry this suffix in their name while they are deprecated.
const QString DEPRECATED = QStringLiteral(" (nicht mehr lieferbar)");

/// The registry with the v1 edition read.
RVProductRegistry *loadV1()
{
    // The number is set before the registry is asked for. Tests that count signals attach their
    // spy after this call, so the first reading is not in their counts.
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    return RVProductRegistry::instance();
}

TEST(RVProductRegistryTest, KeyAccountChangeReadsTheOtherEdition)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistry *registry = loadV1();
    ASSERT_TRUE(registry->lastLoadSucceeded());
    RVProductAbstract *removed = registry->productWithArticleID(1002);
    ASSERT_TRUE(removed);
    EXPECT_EQ(registry->findFotoBook(RVProductType(QStringLiteral("ALB6")))->minPages(), 24);
    // The pointer is kept to show later that the same object is found under ALB8 once its type has
    // changed.
    auto *book = dynamic_cast<RVProductPagevo *>(registry->findProductWithOrderTXTType(QStringLiteral("ALB7")));
    ASSERT_TRUE(book);
    RVProductAbstract *mug = registry->findPagevo(RVProductType(QStringLiteral("MUG1")));
    ASSERT_TRUE(mug);
    // A transfer record among the articles is a product like any other.
    ASSERT_TRUE(registry->productWithArticleID(9001));
    EXPECT_TRUE(registry->productWithArticleID(9001)->isProductClass(PRODUCT_CLASS_FEE));

    QSignalSpy updated(registry, &RVProductRegistry::priceListUpdated);
    RVKeyAccount::instance()->setKeyAccountNumber(V2_ACCOUNT);
    // One change of edition is announced once, however many products it touches.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(registry->lastLoadSucceeded());

    // A product missing from the new edition stays registered under its id and is only marked, so
    // pointers held elsewhere remain usable.
    EXPECT_EQ(registry->productWithArticleID(1002), removed);
    EXPECT_TRUE(removed->isDeprecated());
    EXPECT_EQ(removed->name(), QStringLiteral("9 x 13 Matt") + DEPRECATED);
    EXPECT_FALSE(registry->productWithArticleID(1001)->isDeprecated());

    const RVProductType alb6(QStringLiteral("ALB6"));
    ASSERT_EQ(registry->fotoBooks(alb6).size(), 1);
    EXPECT_EQ(registry->fotoBooks(alb6).first()->minPages(), 28);
    // The changed TYPE= lines move their products.
    EXPECT_TRUE(registry->fotoBooks(RVProductType(QStringLiteral("ALB7"))).isEmpty());
    EXPECT_EQ(registry->fotoBooks(RVProductType(QStringLiteral("ALB8"))), QList<RVProductPagevo *> {book});
    // The old type must stop finding the book as well; an index that only gained the new entry
    // would still answer here.
    EXPECT_EQ(registry->findProductWithOrderTXTType(QStringLiteral("ALB7")), nullptr);
    EXPECT_EQ(registry->findProductWithOrderTXTType(QStringLiteral("ALB8")), book);
    EXPECT_EQ(registry->findPagevo(RVProductType(QStringLiteral("MUG1"))), nullptr);
    EXPECT_EQ(registry->findPagevo(RVProductType(QStringLiteral("MUG2"))), mug);

    // Back to v1: the same objects, revived; the argument names no file of its own.
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    registry->loadAllProducts(QFileInfo(QStringLiteral("/nonexistent/pricelist.xml")));
    // One signal for the change to v2, one for the way back and one for the explicit
    // loadAllProducts().
    EXPECT_EQ(updated.count(), 3);
    EXPECT_TRUE(registry->lastLoadSucceeded());
    EXPECT_FALSE(removed->isDeprecated());
    EXPECT_EQ(registry->findProductWithOrderTXTType(QStringLiteral("ALB7")), book);
    // Three further readings have neither duplicated a product nor dropped one.
    EXPECT_EQ(registry->productList().size(), 12);
}

TEST(RVProductRegistryTest, FailedReadingsAreReported)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistry *registry = loadV1();
    const QList<RVProductAbstract *> products = registry->productList();
    QSignalSpy updated(registry, &RVProductRegistry::priceListUpdated);

    {
        // Half-written by the order client: the edition in use keeps its catalogue.
        const QByteArray v2 = priceList(true);
        // Cut in the middle, the document lacks its closing tags and cannot be parsed.
        resources.writePriceList(V1_ACCOUNT, v2.left(v2.size() / 2));
        const RVMessageCapture capture(QtCriticalMsg);
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
        EXPECT_EQ(capture.count(QStringLiteral("the catalogue read before is kept")), 1);
        // Together with the count above this means that the failure is reported once and nothing
        // else is logged as critical.
        EXPECT_EQ(capture.messages().size(), 1);
    }
    // Nothing changed, so nothing is announced; listeners would otherwise drop what they hold for
    // no reason.
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FALSE(registry->lastLoadSucceeded());
    EXPECT_EQ(registry->productList(), products);
    for (const RVProductAbstract *product : products)
        EXPECT_FALSE(product->isDeprecated()) << product->name().toStdString();
    // The cut file came from v2, where this book has 28 pages, so 24 shows that nothing was taken
    // over from its readable half.
    EXPECT_EQ(registry->findFotoBook(RVProductType(QStringLiteral("ALB6")))->minPages(), 24);
    EXPECT_TRUE(registry->findProductWithOrderTXTType(QStringLiteral("P9")));

    {
        // No file for the new edition: nothing of the old one may be ordered.
        const RVMessageCapture capture(QtCriticalMsg);
        RVKeyAccount::instance()->setKeyAccountNumber(73);
        EXPECT_EQ(capture.count(QStringLiteral("no price list")), 1);
    }
    // This failure is announced, unlike the one before, because it deprecated the products.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_FALSE(registry->lastLoadSucceeded());
    for (const RVProductAbstract *product : registry->productList())
        EXPECT_TRUE(product->isDeprecated());

    {
        // Unreadable right after a change of edition: the same.
        RVKeyAccount::instance()->setKeyAccountNumber(V2_ACCOUNT);
        ASSERT_TRUE(registry->lastLoadSucceeded());
        const RVMessageCapture capture(QtCriticalMsg);
        // The file of V1_ACCOUNT is still the half-written one from above. This time the edition
        // changes with the failure, so the old catalogue may not be kept.
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
        EXPECT_EQ(capture.count(QStringLiteral("every product is deprecated")), 1);
    }
    // The missing list, the good v2 reading and the failed return to v1 have each been announced
    // once.
    EXPECT_EQ(updated.count(), 3);
    EXPECT_FALSE(registry->lastLoadSucceeded());
    EXPECT_TRUE(registry->productWithArticleID(1001)->isDeprecated());

    // A document without articles deprecates everything and is announced.
    RVKeyAccount::instance()->setKeyAccountNumber(V2_ACCOUNT);
    QDomDocument document;
    ASSERT_TRUE(
        RVXMLLoader::parse(QStringLiteral("<pricelist><transfers/></pricelist>"), QStringLiteral("test"), &document));
    registry->updateProducts(document.documentElement());
    // The fourth signal came from reading v2 again, the fifth from the update with the empty
    // document.
    EXPECT_EQ(updated.count(), 5);
    for (const RVProductAbstract *product : registry->productList())
        EXPECT_TRUE(product->isDeprecated());
}

TEST(RVProductRegistryTest, Queries)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistry *registry = loadV1();
    RVProductRegistryAddOns *addOns = RVProductRegistryAddOns::instance();
    const auto article = [registry](int theId) { return registry->productWithArticleID(theId); };

    // Two books of one type.
    const RVProductType alb9(QStringLiteral("ALB9"));
    EXPECT_EQ(registry->fotoBooks(alb9).size(), 2);
    // A query for a single product gives null when the type is ambiguous instead of picking one of
    // the two books.
    EXPECT_EQ(registry->findFotoBook(alb9), nullptr);
    EXPECT_EQ(registry->findProduct(alb9), nullptr);
    EXPECT_EQ(registry->fotoBooks().size(), 4);
    EXPECT_EQ(registry->findProduct(RVProductType(QStringLiteral("ALB6"))), article(3001));
    EXPECT_EQ(registry->findProduct(RVProductType(QStringLiteral("CAL12"))), article(4001));
    EXPECT_EQ(registry->findProduct(RVProductType(QStringLiteral("ABC123S10"))), article(2101));
    EXPECT_TRUE(registry->productsOfType(RVProductType(QStringLiteral("ALB13"))).isEmpty());

    // By code, then product type, then head in any group.
    EXPECT_EQ(registry->product(QStringLiteral("P10")), article(1001));
    EXPECT_EQ(registry->product(QStringLiteral("ALB6")), article(3001));
    EXPECT_EQ(registry->product(QStringLiteral("[FRAME]")), article(1101));
    EXPECT_EQ(registry->product(QStringLiteral("[NONE]")), nullptr);
    EXPECT_TRUE(registry->productExists(QStringLiteral("CAL12")));
    // The head finds a product through product(), but productExists() does not count heads.
    EXPECT_FALSE(registry->productExists(QStringLiteral("[FRAME]")));
    EXPECT_EQ(registry->findProductListWithOrderTxtType(QStringLiteral("ALB9")),
              (QList<RVProductAbstract *> {article(3004), article(3005)}));
    // An empty head matches nothing, even across all groups; it must not act as a wildcard for
    // products without a head.
    EXPECT_EQ(registry->findProductWithOrderTXTHead(QString(), RVProductGroup(PRODUCT_GROUP_ALL), false, QString()),
              nullptr);

    EXPECT_EQ(registry->findProduct(QStringLiteral("9 x 13 Matt"), RVProductGroup(PRODUCT_GROUP_FOTO)), article(1002));
    EXPECT_EQ(registry->findProduct(QStringLiteral("9 x 13 Matt"), RVProductGroup(PRODUCT_GROUP_BOOK)), nullptr);

    // Add-ons of every shipping group come along, the whole list sorted by number.
    const QList<RVProductAbstract *> group7 = registry->productsForShippingGroup(7, true);
    for (RVProductAbstract *addOn : addOns->allAddOns())
        EXPECT_TRUE(group7.contains(addOn));
    EXPECT_TRUE(group7.contains(article(3001)));
    EXPECT_FALSE(group7.contains(article(1001)));
    EXPECT_TRUE(std::is_sorted(group7.cbegin(), group7.cend(), sortProductByNumber));
    // The flag accounts for exactly the add-ons, so none is listed twice or slips in without it.
    EXPECT_EQ(registry->productsForShippingGroup(7, false).size(), group7.size() - addOns->allAddOns().size());
    EXPECT_TRUE(registry->shippingGroupHasNonPagevoProducts(7));
    EXPECT_FALSE(registry->shippingGroupHasNonPagevoProducts(5));

    EXPECT_TRUE(registry->containsProductGroup(RVProductGroup(PRODUCT_GROUP_FOTO)));
    // The photo group alone is present, yet a value combining two flags is not, so sharing one
    // flag is not enough.
    EXPECT_FALSE(registry->containsProductGroup(
        RVProductGroup(RVProductGroupEnum(PRODUCT_GROUP_FOTO | PRODUCT_GROUP_PREMIUMFOTO))));

    // Discount limits: the union over the group with the add-ons, zero limits taken out.
    // The calendar's unbounded (B, 5) gives way to the frame add-on's bounded one.
    const RVAPMPriceKey key = RVAPMGlobalStatus::instance()->priceKey();
    // An upper end of -1 means that the range is open, so this limit covers every quantity from 0
    // on.
    const RVDiscountLimit videoLimit(DISCOUNT_MODEL_B, 0, -1, 0, false);
    const RVDiscountLimit frameLimit(DISCOUNT_MODEL_B, 5, 9, 1, false);
    const RVDiscountLimit moreFramesLimit(DISCOUNT_MODEL_B, 10, -1, 2, false);
    const RVDiscountLimit bookLimit(DISCOUNT_MODEL_L, 10, 20, 1, false);
    const RVDiscountLimit moreBooksLimit(DISCOUNT_MODEL_L, 21, -1, 2, false);
    const RVDiscountLimitSet limits = registry->discountLimits(7, key);
    EXPECT_EQ(limits,
              (RVDiscountLimitSet {} << videoLimit << frameLimit << moreFramesLimit << bookLimit << moreBooksLimit));
    // The same group under another order source keeps only one limit, so the price key decides
    // which price entries contribute.
    EXPECT_EQ(registry->discountLimits(7, RVAPMPriceKey(RVOrderSource::cdMailOrder(), -1, DISCOUNT_MODEL_ANY)),
              (RVDiscountLimitSet {} << videoLimit));

    // The dialog's columns: sorted, and merged afresh only after a new price list.
    RVDiscountLimitCache *cache = RVDiscountLimitCache::instance();
    // The expected order is model B before model L, and ascending starts within each model: 0, 5,
    // 10, then 10, 21.
    const RVDiscountLimitList columns({videoLimit, frameLimit, moreFramesLimit, bookLimit, moreBooksLimit});
    EXPECT_EQ(cache->discountLimit(7, key), columns);
    QDomDocument changed;
    // The same book gets one more discount entry. Its arguments 0 and 1 come back as the level and
    // the start of the limit (B, 1, -1, 0).
    ASSERT_TRUE(RVXMLLoader::parse(book(3001, QStringLiteral("Fotobuch A4"), QStringLiteral("ALB6"), 24,
                                        bookPrices() +
                                            QStringLiteral("<discount_prices>%1</discount_prices>")
                                                .arg(onlineMailOrderEntry(QStringLiteral("b"), 0, 1, 800))),
                                   QStringLiteral("test"), &changed));
    // Updating the article directly goes past the registry, so no signal is sent and the cache
    // must still give the old columns.
    article(3001)->update(changed.documentElement());
    const RVDiscountLimit laterLimit(DISCOUNT_MODEL_B, 1, -1, 0, false);
    EXPECT_EQ(cache->discountLimit(7, key), columns);
    const RVDiscountLimitList fresh({videoLimit, laterLimit, frameLimit, moreFramesLimit, bookLimit, moreBooksLimit});
    // calculateList() merges without the cache and already shows the new limit, which proves that
    // the old columns above came from the cache.
    EXPECT_EQ(RVDiscountLimitCache::calculateList(7, key), fresh);
    // The signal is sent by hand to stand for a new price list; only after it does the cache merge
    // again.
    emit registry->priceListUpdated();
    EXPECT_EQ(cache->discountLimit(7, key), fresh);
    EXPECT_TRUE(registry->containsDiscountModel(7, key, DISCOUNT_MODEL_L));
    EXPECT_FALSE(registry->containsDiscountModel(1, key, DISCOUNT_MODEL_L));

    // The video add-on is linked to 3001 only.
    const RVProductType alb6(QStringLiteral("ALB6"));
    EXPECT_TRUE(registry->qrCodeAllowed(alb6));
    EXPECT_FALSE(registry->qrCodeAllowed(RVProductType(QStringLiteral("CAL12"))));
    EXPECT_FALSE(registry->qrCodeAllowed(alb9));
    const RVProductAddOn *video = addOns->findContent(3001, QStringLiteral("VID1"));
    ASSERT_TRUE(video);
    EXPECT_EQ(registry->qrCodePriceText(alb6, QStringLiteral("VID1")),
              RVCurrencyConfig::instance()->fullText(video->price(), true, false, false));
    // The fixed amount keeps the comparison of texts above from passing with a price of zero on
    // both sides.
    EXPECT_EQ(video->price(), 499);
    EXPECT_FALSE(registry->qrCodePriceText(alb6, QStringLiteral("VID1")).isEmpty());
    // FR1 is no content linked to this book for a QR code, and ALB9 has no linked video, so both
    // give an empty text instead of a price.
    EXPECT_TRUE(registry->qrCodePriceText(alb6, QStringLiteral("FR1")).isEmpty());
    EXPECT_TRUE(registry->qrCodePriceText(alb9, QStringLiteral("VID1")).isEmpty());

    // Same head first; without a head the nearest pixel count, the earlier on a tie: the
    // add-ons have no size, like the transfer, and "Video" sorts before "Rahmen".
    EXPECT_EQ(registry->mostEquivalentProduct(article(1002), RVProductGroup(PRODUCT_GROUP_FOTO)), article(1001));
    EXPECT_EQ(registry->mostEquivalentProduct(article(9001), RVProductGroup(PRODUCT_GROUP_FOTO)),
              addOns->productWithArticleID(802));

    // Every group is active while an add-on exists.
    const QList<RVProductGroup> active = RVProductGroupManager::instance()->activeProductGroups();
    ASSERT_EQ(active.size(), 12);
    // The groups come in ascending order with one flag each, from 1 for bit 0 to 2048 for bit 11.
    for (int bit = 0; bit < active.size(); ++bit)
        EXPECT_EQ(active.at(bit).value(), RVProductGroupEnum(1 << bit));
}

TEST(RVProductRegistryTest, ActiveGroupsWithoutAddOns)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    // This account is the first one read in the process, so no add-on or photo product of another
    // edition is registered that could make more groups active.
    resources.writePriceList(74,
                             QStringLiteral("<pricelist><articles>%1</articles></pricelist>")
                                 .arg(book(3001, QStringLiteral("Fotobuch"), QStringLiteral("ALB6"), 24))
                                 .toUtf8());
    RVKeyAccount::instance()->setKeyAccountNumber(74);
    RVProductGroupManager *manager = RVProductGroupManager::instance();
    const QList<RVProductGroup> active = manager->activeProductGroups();
    ASSERT_EQ(active.size(), 1);
    EXPECT_EQ(active.first().value(), PRODUCT_GROUP_BOOK);
    EXPECT_FALSE(manager->isActive(RVProductGroup(PRODUCT_GROUP_FOTO)));
}

/// A price list of theCount plain articles with the ids from theFirstId on, each with
/// thePrices price entries of levels of their own.
QByteArray plainArticles(int theFirstId, int theCount, int thePrices = 0)
{
    // The entries are built once and shared by all articles. Level 0 starts at quantity 1, level 1
    // at 2 and so on, so no two entries of an article coincide.
    QByteArray entries;
    for (int level = 0; level < thePrices; ++level)
        entries += onlineMailOrderEntry(QStringLiteral("b"), level, 1 + level, 100).toUtf8();
    QByteArray articles;
    for (int id = theFirstId; id < theFirstId + theCount; ++id)
        articles += "<article id=\"" + QByteArray::number(id) + "\" arrangement=\"trivial\"><base_prices>" + entries +
            "</base_prices></article>";
    return "<pricelist><articles>" + articles + "</articles></pricelist>";
}

TEST(RVProductRegistryTest, ReadingGrowsLinearlyWithTheArticles)
{
    if (!RVTestChild::inFreshProcess({}, false, 1500))
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistry *registry = loadV1();
    const int before = registry->productList().size();
    constexpr int COUNT = 10000;
    QDomDocument some;
    QDomDocument twiceAsMany;
    ASSERT_TRUE(RVXMLLoader::parse(plainArticles(100000, COUNT), QStringLiteral("some"), &some));
    ASSERT_TRUE(RVXMLLoader::parse(plainArticles(100000, 2 * COUNT), QStringLiteral("more"), &twiceAsMany));
    // The larger list is registered before the clock starts. Both measurements then update
    // products that exist already, and neither pays for creating them.
    registry->updateProducts(twiceAsMany.documentElement());
    // Every record of a reading looks its id up; the fastest of a few readings, as other
    // processes slow some of them down.
    const auto cpuOfReading = [registry](const QDomDocument &theList) {
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int round = 0; round < 3; ++round) {
            // CPU time of this thread leaves out the time spent waiting while other processes run.
            const qint64 start = rvThreadCpuMilliseconds();
            registry->updateProducts(theList.documentElement());
            fastest = std::min(fastest, rvThreadCpuMilliseconds() - start);
        }
        return fastest;
    };
    const qint64 once = cpuOfReading(some);
    // This must be the last reading: the shorter list deprecated the second half of the articles,
    // and the check below expects all of them to be available again.
    const qint64 twice = cpuOfReading(twiceAsMany);
    // Twice the articles should cost about twice the time, while a search through the list for
    // each id would cost about four times. With 200 ms for the first list the limit is 650 ms,
    // between the expected 400 and the 800 of quadratic growth. The 50 ms cover jitter when the
    // times are small.
    EXPECT_LE(twice, 3 * once + 50) << once << " ms for " << COUNT << " articles, " << twice << " ms for twice as many";

    // Registration order and the first product of each id, as before.
    const QList<RVProductAbstract *> products = registry->productList();
    ASSERT_EQ(products.size(), before + 2 * COUNT);
    for (int i = 0; i < 2 * COUNT; ++i) {
        // Products that were there before keep their places, and the new ones follow in the order
        // of the document.
        ASSERT_EQ(products.at(before + i)->articleID(), 100000 + i);
        ASSERT_EQ(registry->productWithArticleID(100000 + i), products.at(before + i));
        ASSERT_FALSE(products.at(before + i)->isDeprecated());
    }
    EXPECT_EQ(registry->productWithArticleID(99999), nullptr);
}

TEST(RVProductRegistryTest, PriceListsPastABoundAreRefusedWhole)
{
    struct Case
    {
        const char *what;
        QByteArray list;
        // A list that meets a bound exactly is accepted, and a single record or price more has the
        // whole list refused.
        bool accepted;
    };
    const QByteArray records = QByteArrayLiteral("<transfer id=\"1\"/>").repeated(RVPriceListBounds::ourMaximumRecords);
    const QByteArray entry = onlineMailOrderEntry(QStringLiteral("b"), 0, 1, 100).toUtf8();
    // Base and discount prices count together towards the bound of a record. Each takes half, so
    // the bound must be even; with an odd one this record would be one short and the case with one
    // price more would be accepted.
    const QByteArray fullRecord = "<add_on id=\"7\"><base_prices>" +
        entry.repeated(RVPriceListBounds::ourMaximumPricesPerRecord / 2) + "</base_prices><discount_prices>" +
        entry.repeated(RVPriceListBounds::ourMaximumPricesPerRecord / 2) + "</discount_prices></add_on>";
    // The division must come out even, or the full list would stay below the bound and one more
    // price would not exceed it.
    const int fullRecords = RVPriceListBounds::ourMaximumPrices / RVPriceListBounds::ourMaximumPricesPerRecord;
    const Case cases[] = {
        {"records", "<p><transfers>" + records + "</transfers></p>", true},
        {"records + 1", "<p><transfers>" + records + "<transfer/></transfers></p>", false},
        {"prices of a record", "<p><add_ons>" + fullRecord + "</add_ons></p>", true},
        {"prices of a record + 1",
         "<p><add_ons>" + fullRecord.left(fullRecord.indexOf("</discount")) + entry + "</discount_prices></add_on>" +
             "</add_ons></p>",
         false},
        {"prices of the list", "<p><add_ons>" + fullRecord.repeated(fullRecords) + "</add_ons></p>", true},
        {"prices of the list + 1",
         "<p><add_ons>" + fullRecord.repeated(fullRecords) + "</add_ons><transfers><t><base_prices>" + entry +
             "</base_prices></t></transfers></p>",
         false},
    };
    for (const Case &c : cases) {
        QDomDocument document;
        // The list has to parse, so that a refusal can only come from the bounds.
        ASSERT_TRUE(RVXMLLoader::parse(c.list, QStringLiteral("bounds"), &document)) << c.what;
        // An empty refusal text stands for an accepted list.
        EXPECT_EQ(RVPriceListBounds::refusal(document.documentElement()).isEmpty(), c.accepted) << c.what;
    }
}

TEST(RVProductRegistryTest, ARefusedPriceListIsReportedAndChangesNothing)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistry *registry = loadV1();
    ASSERT_TRUE(registry->lastLoadError().isEmpty());
    const QList<RVProductAbstract *> products = registry->productList();
    QSignalSpy updated(registry, &RVProductRegistry::priceListUpdated);
    // One article with a single price more than a record may have.
    const QByteArray tooMany = plainArticles(1, 1, RVPriceListBounds::ourMaximumPricesPerRecord + 1);
    {
        // The edition in use keeps its catalogue, as with a half-written file.
        resources.writePriceList(V1_ACCOUNT, tooMany);
        const RVMessageCapture capture(QtCriticalMsg);
        registry->loadAllProducts();
        EXPECT_EQ(capture.messages().size(), 1);
        EXPECT_EQ(capture.count(QStringLiteral("the catalogue read before is kept")), 1);
    }
    EXPECT_FALSE(registry->lastLoadSucceeded());
    // The text names the bound as a number, so changing ourMaximumPricesPerRecord means changing
    // this line too.
    EXPECT_TRUE(registry->lastLoadError().contains(QStringLiteral("more than 1000 prices")))
        << registry->lastLoadError().toStdString();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(registry->productList(), products);
    EXPECT_FALSE(registry->productWithArticleID(1001)->isDeprecated());
    {
        QDomDocument document;
        ASSERT_TRUE(RVXMLLoader::parse(tooMany, QStringLiteral("answer"), &document));
        // An update with a null element clears the error left by the file. The error checked
        // further down must therefore come from the document passed directly.
        registry->updateProducts(QDomDocument().documentElement());
        EXPECT_TRUE(registry->lastLoadError().isEmpty());
        const RVMessageCapture capture(QtCriticalMsg);
        registry->updateProducts(document.documentElement());
        EXPECT_EQ(capture.messages().size(), 1);
    }
    EXPECT_FALSE(registry->lastLoadSucceeded());
    EXPECT_FALSE(registry->lastLoadError().isEmpty());
    // The one signal belongs to the update with the null element; the refused document adds none.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(registry->productList(), products);
    // The article of the refused list was not registered, not even as a deprecated product.
    EXPECT_EQ(registry->productWithArticleID(1), nullptr);
}

TEST(RVProductRegistryTest, AHugePriceListCostsLittle)
{
    if (!RVTestChild::inFreshProcess({}, false, 640))
        return;
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistry *registry = loadV1();
    // 3 MB: one article with 50,000 prices, which take 170 MB and 2.5 s to read.
    resources.writePriceList(V2_ACCOUNT, plainArticles(1, 1, 50000));
    const RVMessageCapture capture(QtCriticalMsg);
    const qint64 start = rvThreadCpuMilliseconds();
    RVKeyAccount::instance()->setKeyAccountNumber(V2_ACCOUNT);
    // The limit covers parsing and counting together, and stays below what reading the prices
    // alone would take.
    EXPECT_LT(rvThreadCpuMilliseconds() - start, 2500);
    EXPECT_FALSE(registry->lastLoadSucceeded());
    // The refused article must leave no trace, although the change of edition itself took place.
    EXPECT_EQ(registry->productWithArticleID(1), nullptr);
    EXPECT_EQ(capture.messages().size(), 1);
}

} // namespace
