#include "apm/prices/RVOrderStatistic.h"

#include "apm/catalogue/RVProduct.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

const RVAPMPriceKey KEY(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);

class RVOrderStatisticTest : public ::testing::Test
{
protected:
    RVOrderStatisticTest()
    {
        for (const int id : {501, 502, 503}) {
            RVArticleRecord record;
            record.set("id", id).set("arrangement", QStringLiteral("trivial")).set("group", 1);
            myProducts.push_back(std::make_unique<RVProduct>(record.element()));
        }
    }

    ~RVOrderStatisticTest() override { RVAPMPriceInfo::clearFixedPrices(); }

    RVProductAbstract *product(int theIndex) const { return myProducts.at(theIndex).get(); }

    std::vector<std::unique_ptr<RVProduct>> myProducts;
};

TEST_F(RVOrderStatisticTest, CountsAddUp)
{
    RVOrderStatistic statistic;
    EXPECT_TRUE(statistic.isEmpty());
    EXPECT_EQ(statistic.value(product(0), 7), 7);
    statistic.add(product(0), 2);
    statistic.add(product(0), 3);
    statistic.insert(product(1), 4);
    EXPECT_EQ(statistic.value(product(0), 0), 5);

    RVOrderStatistic twice;
    twice.insert(product(1), 1);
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
    RVAPMPriceInfo::setFixedPrice(501, KEY, 250);
    RVAPMPriceInfo::setFixedPrice(502, KEY, 99);
    RVOrderStatistic statistic;
    statistic.insert(product(0), 3);
    statistic.insert(product(1), 2);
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
    statistic.insert(product(0), 1);
    EXPECT_EQ(statistic.productWithHighestBaseTransferPrice(KEY), nullptr);
}

} // namespace
