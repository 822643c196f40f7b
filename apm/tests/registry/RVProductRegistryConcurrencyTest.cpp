/*
 * Sixteen threads keep asking the page manager and the checker registry for answers while the test
 * thread switches the key account between two price list editions. An answer must fit one edition
 * or the other, and a mismatch is only counted, to be judged once the threads have ended. The
 * checker and the calculator are locals registered with singletons, so they go in before the
 * threads start and come out after these are joined.
 */
#include "apm/registry/RVPageOrganizationCalculatorAPM.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/registry/RVProductRegistryProductChecker.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace RVCatalogueFixture;

namespace {

constexpr int WORKERS = 16;
constexpr int LOADS = 60;

TEST(RVProductRegistryConcurrency, CheckersAndCalculatorsWhileEditionsAlternate)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const RVTestWatchdog watchdog(60);
    const Resources resources;
    ASSERT_TRUE(resources.isPointed());
    RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    RVProductRegistry *registry = RVProductRegistry::instance();
    ASSERT_TRUE(registry->lastLoadSucceeded());
    RVPageOrganizationManager *pages = RVPageOrganizationManager::instance();
    QObject::connect(registry, &RVProductRegistry::priceListUpdated, pages, &RVPageOrganizationManager::clearCache);
    RVProductRegistryProductChecker checker;
    RVPageOrganizationCalculatorAPM calculator;
    RVProductCheckerRegistry::instance()->registerChecker(&checker);
    pages->addCalculator(&calculator);

    const RVProductType alb6(QStringLiteral("ALB6"));
    const RVProductType alb7(QStringLiteral("ALB7"));
    const RVProductType alb9(QStringLiteral("ALB9"));
    const RVProductType mug1(QStringLiteral("MUG1"));
    std::atomic<bool> done {false};
    std::atomic<int> wrong {0};
    std::atomic<int> answers {0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < WORKERS; ++worker) {
        workers.emplace_back([&] {
            RVProductCheckerRegistry *checkers = RVProductCheckerRegistry::instance();
            while (!done.load()) {
                // v1: 24 pages; v2: 28. The book 3003 leaves ALB7 in v2, the mug leaves MUG1.
                const uint minimum = pages->minPages(alb6);
                const uint moved = pages->minPages(alb7);
                // A switch can fall between the two calls, so each value is checked by itself: 28
                // for ALB6 together with 24 for ALB7 is accepted.
                if ((minimum != 24 && minimum != 28) || (moved != 24 && moved != 0))
                    ++wrong;
                if (!checkers->isValid(alb6, RVProductChecker::NoChecker) ||
                    checkers->isValid(alb9, RVProductChecker::NoChecker))
                    ++wrong;
                // Which answer is right depends on the edition of the moment, so the call only
                // adds load and its result is not judged.
                checkers->isValid(mug1, RVProductChecker::NoChecker);
                ++answers;
            }
        });
    }
    // Load 0 goes to v2 and load 59 back to v1, so every step changes the edition.
    for (int load = 0; load < LOADS; ++load)
        RVKeyAccount::instance()->setKeyAccountNumber(load % 2 ? V1_ACCOUNT : V2_ACCOUNT);
    done = true;
    for (std::thread &thread : workers)
        thread.join();
    pages->removeCalculator(&calculator);
    RVProductCheckerRegistry::instance()->unregisterChecker(&checker);

    EXPECT_EQ(wrong.load(), 0);
    // Zero wrong answers would prove nothing if no worker had finished a pass.
    EXPECT_GT(answers.load(), 0);
    EXPECT_TRUE(registry->lastLoadSucceeded());
}

} // namespace
