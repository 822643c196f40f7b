/*
 * Lets sixteen threads copy, compare, hash and modify values that share their data, and counts
 * mismatches in an atomic. The threads wait for a common flag so that their rounds overlap, and
 * the main thread checks the count only after joining them all.
 */
#include "productproperties/context/RVProductContext.h"
#include "productproperties/tests/themes/RVThemeFixture.h"
#include "productproperties/themes/RVThemeFactory.h"

#include <QHash>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

class RVProductContextConcurrencyTest : public RVThemeFixtureTest
{
};

// Contexts and themes are handed between threads as values: copies share their data and
// its count only.
TEST_F(RVProductContextConcurrencyTest, ThreadsCopyCompareAndHashSharedValues)
{
    const RVProductContext shared(RVProductType(QStringLiteral("ALB6")), QStringLiteral("design"));
    const RVTheme theme = RVThemeFactory::instance()->findTheme(QStringLiteral("normal"));
    const uint expected = shared.hash();
    std::atomic<bool> go {false};
    std::atomic<int> failures {0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i)
        threads.emplace_back([&, i] {
            while (!go.load())
                std::this_thread::yield();
            // Each thread has its own map, so only the context data is shared.
            QHash<RVProductContext, int> seen;
            for (int round = 0; round < 500; ++round) {
                RVProductContext copy = shared;
                if (copy != shared || copy.hash() != expected)
                    ++failures;
                // Even threads change each copy to the same theme and odd ones change none, so
                // either way a thread inserts one equal key 500 times and its map ends with size
                // 1.
                if (i % 2 == 0)
                    copy.setTheme(theme);
                seen.insert(copy, round);
                RVTheme themeCopy = theme;
                if (themeCopy != theme || !themeCopy.isDefaultTheme())
                    ++failures;
            }
            if (seen.size() != 1)
                ++failures;
        });
    go = true;
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(shared.themeId(), QStringLiteral("design"));
}

} // namespace
