#include "apm/catalogue/RVProduct.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr int ARTICLE_ID = 801;

RVAPMPriceKey anyKey(const RVOrderSource &theSource)
{
    return RVAPMPriceKey(theSource, -1, DISCOUNT_MODEL_ANY);
}

/// A product of ARTICLE_ID; the fixed prices are cleared after each test.
class RVProductPrices : public ::testing::Test
{
protected:
    RVProductPrices()
    {
        myRecord.set("id", ARTICLE_ID).set("arrangement", QStringLiteral("trivial")).set("group", 1);
        myProduct = std::make_unique<RVProduct>(myRecord.element());
    }

    ~RVProductPrices() override { RVAPMPriceInfo::clearFixedPrices(); }

    RVArticleRecord myRecord;
    std::unique_ptr<RVProduct> myProduct;
};

TEST_F(RVProductPrices, WithoutPricesMinimumIsNoMinPriceAndOthersAreNone)
{
    EXPECT_EQ(myProduct->minPrice(false), RVProductAbstract::NoMinPrice);
    EXPECT_EQ(myProduct->minPrice(true), RVProductAbstract::NoMinPrice);
    EXPECT_EQ(myProduct->priceFirstFit(), -1);
    EXPECT_EQ(myProduct->price(), -1);
    EXPECT_FALSE(myProduct->isOrderableThisWay(RVOrderSource::onlineMailOrder()));
    EXPECT_FALSE(myProduct->orderableViaPOS());
}

TEST_F(RVProductPrices, MinimumLooksAtTheFirstSortedLimitUnlessAllAreAsked)
{
    const RVAPMPriceKey cdShop = anyKey(RVOrderSource::cdPointOfSale());
    // Inserted out of order: the first limit after sorting is (B, 1, 10).
    RVAPMPriceInfo::setFixedBoundPrice(ARTICLE_ID, cdShop, RVDiscountLimit(DISCOUNT_MODEL_B, 11, 100), 300);
    RVAPMPriceInfo::setFixedBoundPrice(ARTICLE_ID, cdShop, RVDiscountLimit(DISCOUNT_MODEL_L, 1, 5), 100);
    RVAPMPriceInfo::setFixedBoundPrice(ARTICLE_ID, cdShop, RVDiscountLimit(DISCOUNT_MODEL_B, 1, 10), 500);
    RVAPMPriceInfo::setFixedBoundPrice(ARTICLE_ID, cdShop, RVDiscountLimit(DISCOUNT_MODEL_B, 1, 20), -1);
    const RVAPMPriceKey online = anyKey(RVOrderSource::onlineMailOrder());
    RVAPMPriceInfo::setFixedBoundPrice(ARTICLE_ID, online, RVDiscountLimit(DISCOUNT_MODEL_F, 1, 10), 450);

    EXPECT_EQ(myProduct->minPriceFor(cdShop, false), 500);
    EXPECT_EQ(myProduct->minPriceFor(cdShop, true), 100);
    EXPECT_EQ(myProduct->minPrice(false), 450);
    EXPECT_EQ(myProduct->minPrice(true), 100);
    EXPECT_EQ(myProduct->minPriceFor(anyKey(RVOrderSource::kioskOnSite()), true), RVProductAbstract::NoMinPrice);
}

TEST_F(RVProductPrices, FirstFitIsTheLargestPriceOfOneItem)
{
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::cdMailOrder()), 250);
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::onlinePointOfSale()), 0);
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::kioskOnSite()), 900);
    EXPECT_EQ(myProduct->priceFirstFit(), 250);
    // No discount limits: the minimum has nothing to look at.
    EXPECT_EQ(myProduct->minPrice(true), RVProductAbstract::NoMinPrice);
}

TEST_F(RVProductPrices, OrderableWaysFollowThePricesOfTheSources)
{
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::onlineMailOrder()), 19);
    EXPECT_EQ(myProduct->price(), myProduct->price(RVAPMGlobalStatus::instance()->priceKey(), 1, 0));
    EXPECT_TRUE(myProduct->isOrderableThisWay(RVOrderSource::onlineMailOrder()));
    EXPECT_FALSE(myProduct->isOrderableThisWay(RVOrderSource::onlinePointOfSale()));
    EXPECT_FALSE(myProduct->orderableViaPOS());

    // A price of 0 is a price.
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::onlinePointOfSale()), 0);
    EXPECT_TRUE(myProduct->orderableViaPOS());
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::onlinePointOfSale()), -1);
    RVAPMPriceInfo::setFixedPrice(ARTICLE_ID, anyKey(RVOrderSource::cdPointOfSale()), 5);
    EXPECT_TRUE(myProduct->orderableViaPOS());
    EXPECT_EQ(myProduct->priceFor(anyKey(RVOrderSource::cdPointOfSale()), 1, 0, nullptr, nullptr), 5);
    EXPECT_EQ(myProduct->transferModel(), TRANSFER_MODEL_NONE);
}

} // namespace
