#include "productbase/types/RVProductTypeList.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

// Sixteen threads build types from codes of every kind at once, each with strings of its
// own; every one must come out as it does alone. ThreadSanitizer watches the shared parts.
TEST(RVProductTypeConcurrency, SixteenThreadsBuildTypes)
{
    const QString csv = QStringLiteral("ALB6,ALB80_HC,CAL12,PSC101,LFP117,10x15AGP,20x30AGP,20x30QNT,alb7,AB12S10,"
                                       "Tasse,ALB99,60x90VLZ,cal27,30x45AD,Leinwand");
    const QStringList expected = RVProductTypeList::buildFromCSV(csv).toStringList();
    ASSERT_EQ(expected.size(), 15);

    std::atomic<bool> go {false};
    std::atomic<int> wrong {0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 16; ++t) {
        threads.emplace_back([&] {
            const QString own(csv.constData(), csv.size());
            while (!go)
                std::this_thread::yield();
            for (int round = 0; round < 300; ++round) {
                const RVProductTypeList types = RVProductTypeList::buildFromCSV(own);
                if (types.toStringList() != expected ||
                    RVProductType(types.at(round % 15).productName()) != types.at(round % 15))
                    ++wrong;
            }
        });
    }
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
