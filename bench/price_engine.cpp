// The price engine over a price list of 2000 articles with bulk levels (every fourth one
// with L packages as well): ns per priceFor over every article for 1 to 200 items, against
// one look-up of an entry by its key, and the limit columns of the price list dialog merged
// afresh (calculateList) against the same columns from RVDiscountLimitCache.
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/prices/RVDiscountLimitCache.h"
#include "apm/registry/RVProductRegistry.h"
#include "bench/RVBenchPriceList.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVKeyAccount.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Generates a price list in memory, installs it for one account and measures four things on the
// loaded products: priceFor, a single entry look-up, the uncached limit columns and the cached
// ones. The first two run the same loops over products and item counts, so their times per call
// can be divided by each other; the last two cover the same four shipping groups. The run ends
// with 1 if the list can't be installed or doesn't load completely, and otherwise prints its
// figures without judging them against a target.
constexpr int ARTICLES = 2000;
constexpr int ACCOUNT = 6;
constexpr int MAX_ITEMS = 200;
constexpr int SHIPPING_GROUPS = 4;

QString entry(const char *theType, int theLevel, int theQuantity, int thePrice)
{
    return QStringLiteral("<price type=\"%1\" level=\"%2\" quantity=\"%3\" price=\"%4\"/>")
        .arg(QLatin1String(theType))
        .arg(theLevel)
        .arg(theQuantity)
        .arg(thePrice);
}

// Base prices run from 50 to 79, so the levels at 10 items (40) and 50 items (30) are cheaper for
// every article. Counts from 1 to 200 therefore fall on both sides of each limit, including those
// at 20 and 30.
QByteArray priceList()
{
    QString articles;
    for (int index = 0; index < ARTICLES; ++index) {
        QString entries = entry("b", 0, 0, 50 + index % 30) + entry("b", 1, 10, 40) + entry("b", 2, 50, 30);
        // The same index % 4 picks the shipping group below, so all 500 articles with these extra
        // entries land in group 1 and groups 2 to 4 have plain bulk levels only.
        if (index % 4 == 0)
            entries += entry("L", 1, 20, 900) + entry("l", 2, 30, 25);
        articles += QStringLiteral("<article id=\"%1\" name=\"Abzug %1\" group=\"%2\" arrangement=\"trivial\">"
                                   "<order_txt_lines head=\"[PRINT]\"><line>TYPE=P%1</line></order_txt_lines>"
                                   "<base_prices>%3</base_prices></article>")
                        .arg(10000 + index)
                        .arg(1 + index % SHIPPING_GROUPS)
                        .arg(entries);
    }
    return QStringLiteral("<pricelist><articles>%1</articles></pricelist>").arg(articles).toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    const QByteArray list = priceList();
    if (!rvBenchInstallPriceList(folder, ACCOUNT, list))
        return 1;
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    RVProductRegistry *registry = RVProductRegistry::instance();
    const QList<RVProductAbstract *> products = registry->productList();
    // The count must match exactly, since the times per call are divided by ARTICLES * MAX_ITEMS =
    // 400000 and not by the calls really made.
    if (!registry->lastLoadSucceeded() || products.size() != ARTICLES)
        return 1;

    // This key goes to priceFor and to the limit columns, with -1 and ANY where entryKey below has
    // the fixed values 0 and B.
    const RVAPMPriceKey key(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);
    const RVAPMPriceKey entryKey(RVOrderSource::onlineMailOrder(), 0, DISCOUNT_MODEL_B);
    const int calls = ARTICLES * MAX_ITEMS;
    const double pricePerCall =
        bestNanoseconds(5,
                        [&] {
                            for (int count = 1; count <= MAX_ITEMS; ++count) {
                                // The products are the inner loop, so successive calls go to
                                // different products instead of repeating one.
                                for (const RVProductAbstract *product : products)
                                    benchmark::DoNotOptimize(product->priceFor(key, count, 0, nullptr, nullptr));
                            }
                        }) /
        double(calls);
    const double lookUpPerCall =
        bestNanoseconds(5,
                        [&] {
                            // The count is not used by the look-up; the loop is there to make the
                            // same 400000 calls as above.
                            for (int count = 1; count <= MAX_ITEMS; ++count) {
                                for (const RVProductAbstract *product : products)
                                    benchmark::DoNotOptimize(product->baseTransferPrice(entryKey));
                            }
                        }) /
        double(calls);

    RVDiscountLimitCache *cache = RVDiscountLimitCache::instance();
    // calculateList is called directly, past the cache instance. One run covers all four groups,
    // so the time is for the four together.
    const double cold = bestNanoseconds(5, [&] {
        for (int group = 1; group <= SHIPPING_GROUPS; ++group)
            benchmark::DoNotOptimize(RVDiscountLimitCache::calculateList(group, key));
    });
    // Asks for each group once beforehand, so that the timed calls below repeat requests the cache
    // has already seen.
    for (int group = 1; group <= SHIPPING_GROUPS; ++group)
        cache->discountLimit(group, key);
    const double cached = bestNanoseconds(5, [&] {
        for (int group = 1; group <= SHIPPING_GROUPS; ++group)
            benchmark::DoNotOptimize(cache->discountLimit(group, key));
    });

    std::printf("price list of %d articles, %.1f MB; %d priceFor calls per run (1 to %d items)\n", ARTICLES,
                list.size() / 1048576.0, calls, MAX_ITEMS);
    std::printf("priceFor: %.0f ns per call; one entry look-up: %.0f ns; priceFor / look-up: %.1f\n", pricePerCall,
                lookUpPerCall, pricePerCall / lookUpPerCall);
    std::printf("limit columns of %d shipping groups: calculateList %.0f us, cache %.2f us; cold / cached: %.0f\n",
                SHIPPING_GROUPS, cold / 1e3, cached / 1e3, cold / cached);
    return 0;
}
