/*
 * Checks how a product answers price and orderability questions from the entries of its record.
 * The fixture builds a product without prices; a test then adds entries to the record and calls
 * read(), which updates the product from it. Entries take effect through that update, so it has to
 * come before the checks.
 */
#include "apm/catalogue/RVProduct.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <gtest/gtest.h>

namespace {

constexpr int ARTICLE_ID = 801;

// The other two parts of the key stay fixed, so the tests vary the order source alone.
RVAPMPriceKey anyKey(const RVOrderSource &theSource)
{
    return RVAPMPriceKey(theSource, -1, DISCOUNT_MODEL_ANY);
}

/// Adds an entry of theSource to theRecord: type, level, quantity and price.
RVArticleRecord &entry(RVArticleRecord &theRecord, const RVOrderSource &theSource, const char *theType, int theLevel,
                       int theQuantity, int thePrice)
{
    // Numbers are turned into text because record attributes hold strings. The entry joins those
    // already in base_prices.
    return theRecord.price({{"input_source", QString::number(theSource.inputSource())},
                            {"delivery_type", QString::number(theSource.deliveryType())},
                            {"type", QString::fromLatin1(theType)},
                            {"level", QString::number(theLevel)},
                            {"quantity", QString::number(theQuantity)},
                            {"price", QString::number(thePrice)}});
}

/// A product of ARTICLE_ID, priced by the entries each test adds to its record.
class RVProductPrices : public ::testing::Test
{
protected:
    RVProductPrices()
    {
        myRecord.set("id", ARTICLE_ID).set("arrangement", QStringLiteral("trivial")).set("group", 1);
        myProduct = std::make_unique<RVProduct>(myRecord.element());
    }

    // Hands over the same record again, with all entries added to it so far.
    void read() { myProduct->update(myRecord.element()); }

    // Declared before the product, so the record is destroyed after it.
    RVArticleRecord myRecord;
    std::unique_ptr<RVProduct> myProduct;
};

TEST_F(RVProductPrices, WithoutPricesMinimumIsNoMinPriceAndOthersAreNone)
{
    EXPECT_EQ(myProduct->minPrice(false), RVProductAbstract::NoMinPrice);
    EXPECT_EQ(myProduct->minPrice(true), RVProductAbstract::NoMinPrice);
    // A missing single price is -1, unlike the missing minimum, which has its own constant.
    EXPECT_EQ(myProduct->priceFirstFit(), -1);
    EXPECT_EQ(myProduct->price(), -1);
    EXPECT_FALSE(myProduct->isOrderableThisWay(RVOrderSource::onlineMailOrder()));
    EXPECT_FALSE(myProduct->orderableViaPOS());
}

TEST_F(RVProductPrices, MinimumLooksAtTheFirstSortedLimitUnlessAllAreAsked)
{
    const RVOrderSource cdShop = RVOrderSource::cdPointOfSale();
    // Read out of order: the first limit after sorting is (B, 1, 10).
    entry(myRecord, cdShop, "b", 1, 11, 300);
    entry(myRecord, cdShop, "l", 1, 1, 100);
    entry(myRecord, cdShop, "b", 0, 1, 500);
    entry(myRecord, RVOrderSource::onlineMailOrder(), "F", 0, 1, 450);
    read();

    // Sorting puts the entry with type b, level 0 and quantity 1 first, so its 500 is the answer
    // although 300 and 100 are cheaper. Asking for all limits finds the 100.
    EXPECT_EQ(myProduct->minPriceFor(anyKey(cdShop), false), 500);
    EXPECT_EQ(myProduct->minPriceFor(anyKey(cdShop), true), 100);
    // Without a key the minimum spans the sources: the first limits are 500 and 450, so 450 wins,
    // and over all limits it is 100.
    EXPECT_EQ(myProduct->minPrice(false), 450);
    EXPECT_EQ(myProduct->minPrice(true), 100);
    EXPECT_EQ(myProduct->minPriceFor(anyKey(RVOrderSource::kioskOnSite()), true), RVProductAbstract::NoMinPrice);
}

TEST_F(RVProductPrices, FirstFitIsTheLargestPriceOfOneItem)
{
    entry(myRecord, RVOrderSource::cdMailOrder(), "b", 0, 0, 250);
    entry(myRecord, RVOrderSource::onlinePointOfSale(), "b", 0, 0, 0);
    entry(myRecord, RVOrderSource::kioskOnSite(), "b", 0, 0, 900);
    read();
    // The result is the larger of 250 and 0; the kiosk entry of 900 does not count here. The
    // minimum over all limits does take the 0.
    EXPECT_EQ(myProduct->priceFirstFit(), 250);
    EXPECT_EQ(myProduct->minPrice(true), 0);
}

TEST_F(RVProductPrices, OrderableWaysFollowThePricesOfTheSources)
{
    entry(myRecord, RVOrderSource::onlineMailOrder(), "b", 0, 0, 19);
    read();
    EXPECT_EQ(myProduct->price(), 19);
    // Calling price() without arguments must equal asking with the key of the global status,
    // quantity 1 and 0 as the last argument.
    EXPECT_EQ(myProduct->price(), myProduct->price(RVAPMGlobalStatus::instance()->priceKey(), 1, 0));
    EXPECT_TRUE(myProduct->isOrderableThisWay(RVOrderSource::onlineMailOrder()));
    EXPECT_FALSE(myProduct->isOrderableThisWay(RVOrderSource::onlinePointOfSale()));
    EXPECT_FALSE(myProduct->orderableViaPOS());

    // A price of 0 is a price.
    RVArticleRecord free;
    // A separate record is needed, because myRecord still holds the mail order entry and would
    // pass it on again.
    free.set("id", ARTICLE_ID).set("arrangement", QStringLiteral("trivial")).set("group", 1);
    entry(free, RVOrderSource::onlinePointOfSale(), "b", 0, 0, 0);
    myProduct->update(free.element());
    EXPECT_TRUE(myProduct->orderableViaPOS());

    // A new reading forgets the old entries.
    RVArticleRecord cd;
    cd.set("id", ARTICLE_ID).set("arrangement", QStringLiteral("trivial")).set("group", 1);
    entry(cd, RVOrderSource::cdPointOfSale(), "b", 0, 0, 5);
    myProduct->update(cd.element());
    // The free entry from the previous update is gone, so the point of sale answer below now rests
    // on the CD entry alone.
    EXPECT_FALSE(myProduct->isOrderableThisWay(RVOrderSource::onlinePointOfSale()));
    EXPECT_TRUE(myProduct->orderableViaPOS());
    EXPECT_EQ(myProduct->priceFor(anyKey(RVOrderSource::cdPointOfSale()), 1, 0, nullptr, nullptr), 5);
    EXPECT_EQ(myProduct->transferModel(), TRANSFER_MODEL_NONE);
}

} // namespace
