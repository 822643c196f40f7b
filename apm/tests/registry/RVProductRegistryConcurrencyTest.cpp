#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductChecker.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationCalculator.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <atomic>
#include <gtest/gtest.h>
#include <shared_mutex>
#include <thread>
#include <vector>

using namespace RVCatalogueFixture;

namespace {

constexpr int WORKERS = 16;
constexpr int LOADS = 60;

// As the price-list checker answers: the read lock for the whole answer, unlocked queries.
class FixtureChecker : public RVProductChecker
{
public:
    bool isValid(const RVProductType &theType) const override
    {
        RVProductRegistry *registry = RVProductRegistry::instance();
        std::shared_lock<std::shared_mutex> lock(registry->catalogueMutex());
        const RVProductAbstract *product = registry->findProductLocked(theType);
        return product && !product->isDeprecated();
    }
    Type type() const override { return ArticleChecker; }
};

// As the photo-book calculator answers: a book has more than its minimum only with page packages.
class FixtureCalculator : public RVPageOrganizationCalculator
{
public:
    RVPageCountOrganization createPageOrganization(const RVProductType &theType) const override
    {
        RVProductRegistry *registry = RVProductRegistry::instance();
        std::shared_lock<std::shared_mutex> lock(registry->catalogueMutex());
        const RVProductPagevo *book = theType.isBook() ? registry->findFotoBookLocked(theType) : nullptr;
        if (!book)
            return RVPageCountOrganization();
        const bool packages = RVProductRegistryAddOns::instance()->findPagePackage(book->articleID());
        return RVPageCountOrganization(uint(book->minPages()), uint(packages ? book->maxPages() : book->minPages()),
                                       uint(book->pageIncrement()));
    }
};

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
    FixtureChecker checker;
    FixtureCalculator calculator;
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
                if ((minimum != 24 && minimum != 28) || (moved != 24 && moved != 0))
                    ++wrong;
                if (!checkers->isValid(alb6, RVProductChecker::NoChecker) ||
                    checkers->isValid(alb9, RVProductChecker::NoChecker))
                    ++wrong;
                checkers->isValid(mug1, RVProductChecker::NoChecker);
                ++answers;
            }
        });
    }
    for (int load = 0; load < LOADS; ++load)
        RVKeyAccount::instance()->setKeyAccountNumber(load % 2 ? V1_ACCOUNT : V2_ACCOUNT);
    done = true;
    for (std::thread &thread : workers)
        thread.join();
    pages->removeCalculator(&calculator);
    RVProductCheckerRegistry::instance()->unregisterChecker(&checker);

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(answers.load(), 0);
    EXPECT_TRUE(registry->lastLoadSucceeded());
}

} // namespace
