/*
 * Fills one add-on registry and then lets several threads query it at the same time, while each
 * thread also builds add-ons through the shared factory. The registry is filled before the first
 * thread starts, and the threads call only its lookups afterwards. Wrong answers are counted in
 * one atomic, which is compared with zero after the threads are joined.
 */
#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductFactory.h"
#include "apm/tests/registry/RVPriceListFixture.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

constexpr int READERS = 6;
constexpr int ROUNDS = 200;

// The page-count calculator asks for page packages from pool threads, and any thread may
// build through the factory; the queries change nothing and match without shared state.
TEST(RVAddOnQueryConcurrency, QueriesAndBuildsFromManyThreads)
{
    const RVAddOnsResources resources(
        QByteArrayLiteral("<r><addOnGroup id=\"DEFAULT\"><addOn>^PG[1-9]$</addOn><addOn>FR</addOn></addOnGroup></r>"));
    ASSERT_TRUE(resources.isPointed());
    RVProductRegistryAddOns registry;
    QString records;
    // An even i makes a frame and an odd i a page package, both linked to article i % 5. Article 0
    // gets i = 0, 5, 10 and 15, which is two of each and gives the size of 4 expected below.
    for (int i = 0; i < 20; ++i)
        records += RVPriceListFixture::addOn(500 + i, i % 2 ? QStringLiteral("PG1") : QStringLiteral("FR1"),
                                             i % 2 ? QStringLiteral("[PAGES]") : QStringLiteral("[FRAME]"),
                                             {QString::number(i % 5)});
    const RVPriceListFixture list(RVPriceListFixture::section(QStringLiteral("add_ons"), records));
    registry.readProducts(list.section(QStringLiteral("add_ons")));
    const QString record = RVPriceListFixture::addOn(900, QStringLiteral("FR2"), QStringLiteral("[FRAME]"), {});

    std::atomic<int> mismatches {0};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < READERS; ++reader) {
        readers.emplace_back([&, reader] {
            // Each thread parses its own document, because Qt's DOM classes are reentrant but not
            // made for sharing between threads.
            const RVPriceListFixture own(RVPriceListFixture::section(QStringLiteral("add_ons"), record));
            for (int round = 0; round < ROUNDS; ++round) {
                // Each article has two page packages and two frames.
                const int article = (round + reader) % 5;
                if (!registry.findPagePackage(article) || registry.possibleAddOns(article).size() != 4)
                    ++mismatches;
                if (!registry.findContent(article, QStringLiteral("PG1")) ||
                    registry.findContent(article, QStringLiteral("pg1")))
                    ++mismatches;
                delete RVProductFactory::instance()->build(own.section(QStringLiteral("add_ons")).firstChildElement());
            }
        });
    }
    for (std::thread &thread : readers)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

} // namespace
