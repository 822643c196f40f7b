/*
 * Races the first use of the two process-wide registries, then races read-only queries against
 * them. Sixteen threads fetch both instances at once, and the count of files read shows whether
 * any registry was built twice. After the module is set up on one thread, the same number of
 * threads compare answers with a value computed beforehand.
 */
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productproperties/registry/RVProductPropertiesInitializer.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/tests/registry/RVDescriptionFixtureTree.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVThreadsTogether.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int THREADS = 16;
/// The description files of the fixture tree: ten current ones and one legacy.
constexpr quint64 FIXTURE_FILES = 11;

} // namespace

/// Sixteen first calls at once make one registry of each kind and read every file once;
/// then template-loading threads ask sizes and compatible products while nothing changes.
TEST(RVProductTypeConfigRegistryConcurrency, FirstUseAndQueriesFromManyThreads)
{
    if (!RVTestChild::inFreshProcess())
        return;
    RVTestTree tree;
    RVResourceOverride override;
    RVMessageCapture quiet;
    RVDescriptionFixtureTree::writeAndPoint(tree, override);

    const quint64 readBefore = RVProductTypeDescriptionReader::filesRead();
    std::vector<RVProductTypeConfigRegistry *> current(THREADS);
    std::vector<RVProductTypeConfigRegistry *> legacy(THREADS);
    rvRunTogether(THREADS, [&](int theThread) {
        // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed.
        current[theThread] = RVProductTypeConfigRegistry::instance();
        legacy[theThread] = RVProductTypeConfigRegistry::legacyInstance();
    });
    for (int t = 0; t < THREADS; ++t) {
        EXPECT_EQ(current[t], current[0]);
        EXPECT_EQ(legacy[t], legacy[0]);
    }
    EXPECT_NE(current[0], legacy[0]);
    EXPECT_EQ(RVProductTypeDescriptionReader::filesRead() - readBefore, FIXTURE_FILES);

    // Set-up waits until the counted race is over, so that the threads above make the first calls.
    RVProductPropertiesInitializer().setupModule();
    const RVProductType book(QStringLiteral("ALB6"));
    const RVProductType decor(QStringLiteral("20x30AGP"));
    const RVPageSizeKey key(RVPageContext(RVPageType(PAGE_TYPE_NORMAL), PAGE_ALIGNMENT_LEFT), 24);
    const QSize expected = current[0]->sizeSpec(book, key).totalSize();
    std::atomic<int> wrong {0};
    rvRunTogether(THREADS, [&](int) {
        for (int i = 0; i < 500; ++i) {
            if (current[0]->sizeSpec(book, key).totalSize() != expected)
                ++wrong;
            if (current[0]->findCompatibleProducts(decor, 0).size() != 2)
                ++wrong;
            // i % 5 - 1 runs from -1, the whole page, to 3.
            if (current[0]->pageAlignment(book, i % 5 - 1) == 0)
                ++wrong;
        }
    });
    EXPECT_EQ(wrong.load(), 0);
    // Width is 2000 plus one bleed margin of 30, height 1500 plus two.
    EXPECT_EQ(expected, QSize(2030, 1560));
}
