#include "apm/ordering/RVOrderingDetails.h"
#include "apm/tests/kernel/RVModuleFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace RVModuleFixture;

namespace {

constexpr int WORKERS = 12;
constexpr int LOADS = 40;

// Loading jobs ask page counts and checkers through the product base library while the GUI
// thread reads another edition's price list and ordering details.
TEST(RVAPMModuleConcurrency, PageCountsAndCheckerWhileEditionsAlternate)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(120);
    const Module module;
    RVPageOrganizationManager *pages = RVPageOrganizationManager::instance();
    const RVProductType packaged {QString::fromUtf8(PACKAGED_BOOK)};
    const RVProductType plain {QString::fromUtf8(PLAIN_BOOK)};
    const RVProductType twins {QString::fromUtf8(TWIN_BOOKS)};
    std::atomic<bool> done {false};
    std::atomic<int> wrong {0};
    std::atomic<int> answers {0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < WORKERS; ++worker) {
        workers.emplace_back([&] {
            RVProductCheckerRegistry *checkers = RVProductCheckerRegistry::instance();
            while (!done.load()) {
                // V1 links the page package to the book, V2 to the mug.
                const RVPageCountOrganization counts = pages->pageCountOrganzation(packaged);
                if (counts.minPages() != 26 || (counts.maxPages() != 98 && counts.maxPages() != 26) ||
                    counts.pageIncrement() != 8)
                    ++wrong;
                if (pages->maxPages(twins) != 0 || !checkers->isValid(packaged, RVProductChecker::NoChecker))
                    ++wrong;
                checkers->isValid(plain, RVProductChecker::NoChecker);
                ++answers;
            }
        });
    }
    for (int load = 0; load < LOADS; ++load) {
        RVKeyAccount::instance()->setKeyAccountNumber(load % 2 ? V1 : V2);
        RVOrderingDetails::instance()->update();
    }
    done = true;
    for (std::thread &thread : workers)
        thread.join();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(answers.load(), 0);
    // The last edition read is V1's: the package is back, and so is the maximum.
    EXPECT_EQ(pages->maxPages(packaged), 98u);
}

} // namespace
