/*
 * Checks a tally of products and counts: how counts accumulate, what total price they give for a
 * price key, and which product has the highest base transfer price. The fixture builds three
 * products from records and owns them, and the tally is filled with plain pointers to them.
 * Products without a price and order sources without prices are the edge cases that run through
 * the tests.
 */
#include "apm/prices/RVOrderStatistic.h"

#include "apm/catalogue/RVProduct.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Shared by the tests: an online mail order with no particular level or model.
const RVAPMPriceKey KEY(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);

class RVOrderStatisticTest : public ::testing::Test
{
protected:
    RVOrderStatisticTest()
    {
        // 501 at 250 and 502 at 99 a piece, 503 without a price; transfer prices as A, B
        // and none of the transfer model 2 case.
        const struct
        {
            int id;
            const char *price;
            const char *base;
            const char *unit;
        } articles[] = {{501, "250", "300", "100"}, {502, "99", "200", "50"}, {503, nullptr, nullptr, nullptr}};
        for (const auto &article : articles) {
            RVArticleRecord record;
            record.set("id", article.id).set("arrangement", QStringLiteral("trivial")).set("group", 1);
            // 503 gets no price entry at all, which differs from a price of 0.
            if (article.price)
                record.price({{"type", QStringLiteral("b")},
                              {"price", QString::fromLatin1(article.price)},
                              {"transfer_base_price", QString::fromLatin1(article.base)},
                              {"transfer_unit_price", QString::fromLatin1(article.unit)}});
            myProducts.push_back(std::make_unique<RVProduct>(record.element()));
        }
    }

    // The pointer stays owned by the fixture and is good for the whole test; at() throws on a
    // wrong index.
    RVProductAbstract *product(int theIndex) const { return myProducts.at(theIndex).get(); }

    std::vector<std::unique_ptr<RVProduct>> myProducts;
};

TEST_F(RVOrderStatisticTest, CountsAddUp)
{
    RVOrderStatistic statistic;
    EXPECT_TRUE(statistic.isEmpty());
    // A product that was never added yields the second argument, here 7, instead of 0.
    EXPECT_EQ(statistic.value(product(0), 7), 7);
    statistic.add(product(0), 2);
    statistic.add(product(0), 3);
    statistic.insert(product(1), 4);
    EXPECT_EQ(statistic.value(product(0), 0), 5);

    RVOrderStatistic twice;
    twice.insert(product(1), 1);
    // The counts of the other tally are multiplied by 2 before they are added: 0 + 2 * 5 = 10 for
    // the first product and 1 + 2 * 4 = 9 for the second.
    twice.add(statistic, 2);
    EXPECT_EQ(twice.value(product(0), 0), 10);
    EXPECT_EQ(twice.value(product(1), 0), 9);
    EXPECT_EQ(twice.products().size(), 2);
    EXPECT_NE(twice, statistic);
    RVOrderStatistic same = statistic;
    EXPECT_EQ(same, statistic);
    EXPECT_EQ(same.items(), statistic.items());
}

TEST_F(RVOrderStatisticTest, TotalPrice)
{
    RVOrderStatistic statistic;
    statistic.insert(product(0), 3);
    statistic.insert(product(1), 2);
    // 3 * 250 + 2 * 99 is 948; the product without a price then lowers it to 947.
    EXPECT_EQ(statistic.totalPrice(KEY), 3 * 250 + 2 * 99);
    // A product without a price enters with -1 per item.
    statistic.insert(product(2), 1);
    EXPECT_EQ(statistic.totalPrice(KEY), 3 * 250 + 2 * 99 - 1);
    // Counts of outside files do not overflow: the sum stops at the range of int.
    statistic.insert(product(0), std::numeric_limits<int>::max());
    EXPECT_EQ(statistic.totalPrice(KEY), std::numeric_limits<int>::max());
    EXPECT_EQ(RVOrderStatistic().totalPrice(KEY), 0);
}

TEST_F(RVOrderStatisticTest, NoBaseTransferPriceGivesNoProduct)
{
    RVOrderStatistic statistic;
    EXPECT_EQ(statistic.productWithHighestBaseTransferPrice(KEY), nullptr);
    statistic.insert(product(2), 1);
    // A tally that holds only a product without a price answers like an empty one, with a null
    // pointer, so callers have to check the result.
    EXPECT_EQ(statistic.productWithHighestBaseTransferPrice(KEY), nullptr);
}

TEST_F(RVOrderStatisticTest, HighestBaseTransferPriceIsLookedUpAtModelB)
{
    RVOrderStatistic statistic;
    statistic.insert(product(1), 3);
    statistic.insert(product(2), 1);
    EXPECT_EQ(statistic.productWithHighestBaseTransferPrice(KEY), product(1));
    // A count of 0 is enough to take part: the base price 300 of this product beats the 200 of the
    // other, whose count is 3. The comparison is by price per product and not by quantity.
    statistic.insert(product(0), 0);
    // Whatever level the key names: the look-up is at model B of its order source.
    EXPECT_EQ(statistic.productWithHighestBaseTransferPrice(
                  RVAPMPriceKey(RVOrderSource::onlineMailOrder(), 3, DISCOUNT_MODEL_X)),
              product(0));
    // There are no prices for this order source, so the look-up finds none and returns null.
    EXPECT_EQ(statistic.productWithHighestBaseTransferPrice(
                  RVAPMPriceKey(RVOrderSource::kioskOnSite(), -1, DISCOUNT_MODEL_ANY)),
              nullptr);
}

} // namespace
