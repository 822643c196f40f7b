/*
 * Checks that order text lookups on shared const products stay correct on several threads while
 * the main thread keeps updating a separate product. The shared products are built before the
 * first reader starts and are not updated afterwards. Readers report mismatches through an atomic
 * counter, which is compared with zero once they have been joined.
 */
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int SHARED_PRODUCTS = 16;
constexpr int READERS = 8;
constexpr int ROUNDS = 300;

QString numbered(const char *thePrefix, int theNumber)
{
    return QString::fromLatin1(thePrefix) + QString::number(theNumber);
}

// The number goes into the id, the page count and the three lines, so a value read from the wrong
// product is recognisable: 3 gives TYPE=G3, SCALE=S3 and FORMAT=F3.
void fillRecord(RVArticleRecord &theRecord, int theNumber)
{
    theRecord.set("id", theNumber).set("arrangement", QStringLiteral("gift")).set("min_pages", theNumber);
    theRecord.orderTxt(
        QString(), {numbered("TYPE=G", theNumber), numbered("SCALE=S", theNumber), numbered("FORMAT=F", theNumber)});
}

// Lookups from any thread, as the checker and the page-count calculator make them, while the
// GUI thread reads a new price list into other products.
TEST(RVAPMOrderTxtConcurrency, LookupsWhileOtherProductsUpdate)
{
    std::vector<std::unique_ptr<RVArticleRecord>> records;
    std::vector<std::unique_ptr<RVProductPagevo>> shared;
    for (int i = 0; i < SHARED_PRODUCTS; ++i) {
        records.push_back(std::make_unique<RVArticleRecord>());
        fillRecord(*records.back(), i);
        shared.push_back(std::make_unique<RVProductPagevo>(records.back()->element(), PRODUCT_CLASS_GIFT));
    }
    RVArticleRecord otherRecord;
    fillRecord(otherRecord, 1000);
    RVProductPagevo other(otherRecord.element(), PRODUCT_CLASS_GIFT);

    std::atomic<bool> stop {false};
    std::atomic<int> wrong {0};
    std::vector<std::thread> readers;
    for (int reader = 0; reader < READERS; ++reader) {
        readers.emplace_back([&]() {
            // A reader ends after its own rounds or once the updating loop is done, whichever
            // comes first.
            for (int round = 0; round < ROUNDS && !stop; ++round) {
                for (int i = 0; i < SHARED_PRODUCTS; ++i) {
                    const RVProductPagevo &product = *shared[size_t(i)];
                    // The key comes with an equals sign, through a named getter and in lower case;
                    // each form has to find its line.
                    if (product.orderTxtValue(QStringLiteral("TYPE=")) != numbered("G", i) ||
                        product.orderTxtScale() != numbered("S", i) ||
                        product.orderTxtValue(QStringLiteral("format")) != numbered("F", i))
                        ++wrong;
                }
            }
        });
    }
    for (int round = 0; round < ROUNDS; ++round) {
        RVArticleRecord next;
        // A new number in each round makes a value left over from the previous update fail the
        // checks below.
        fillRecord(next, 2000 + round);
        other.update(next.element());
        EXPECT_EQ(other.orderTxtValue(QStringLiteral("FORMAT")), numbered("F", 2000 + round));
        EXPECT_EQ(other.minPages(), 2000 + round);
    }
    stop = true;
    // The threads must be joined before their vector goes out of scope, because destroying a
    // joinable std::thread terminates the program.
    for (std::thread &thread : readers)
        thread.join();
    EXPECT_EQ(wrong, 0);
}

} // namespace
