/*
 * Checks how a price list configuration keeps product, shipping group, transfer model and shipping
 * times in step when one of them is set. The defaults need no catalogue, while the second test
 * loads one for its products. That test carries one configuration through a chain of setters, so
 * each expectation depends on the calls before it.
 */
#include "pricelistdialog/config/RVPriceListConfig.h"

#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

using namespace RVPriceListCatalogue;

namespace {

TEST(RVPriceListConfigTest, Defaults)
{
    const RVPriceListConfig config;
    EXPECT_EQ(config.currentProduct(), nullptr);
    EXPECT_EQ(config.shippingGroupId(), -1);
    EXPECT_EQ(config.orderSource().inputSource(), INPUT_SOURCE_UNKNOWN);
    EXPECT_EQ(config.orderSource().deliveryType(), DELIVERY_TYPE_UNKNOWN);
    EXPECT_EQ(config.transferModel(), TRANSFER_MODEL_2);
    EXPECT_EQ(config.expressType(), RVExpressType());
    EXPECT_FALSE(config.showSecondCurrency() || config.showShippingTimes() || config.showProductsOnly());
    // The default key pairs an unknown order source with discount level -1 and any discount model.
    EXPECT_EQ(config.priceKey(), RVAPMPriceKey(RVOrderSource(), -1, DISCOUNT_MODEL_ANY));
}

TEST(RVPriceListConfigTest, GroupProductAndTransferModelFollowEachOther)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    RVProductAbstract *print = Catalogue::product(OFFER_PRINT);
    RVProductAbstract *cushion = Catalogue::product(5001);
    ASSERT_TRUE(print && cushion);

    // Without a product: group 5, which has no transfer article.
    const RVPriceListConfig none(nullptr, RVOrderSource::onlineMailOrder());
    EXPECT_EQ(none.shippingGroupId(), 5);
    EXPECT_EQ(none.transferModel(), TRANSFER_MODEL_2);

    RVPriceListConfig config(print, RVOrderSource::onlineMailOrder());
    EXPECT_EQ(config.shippingGroupId(), 1);
    EXPECT_EQ(config.transferModel(), TRANSFER_MODEL_1);
    EXPECT_TRUE(config.showShippingTimes());
    EXPECT_EQ(config.priceKey(), RVAPMPriceKey(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY));

    // Copy on write.
    const RVPriceListConfig copy = config;
    // Changing the original after the copy was taken must leave the copy's flag at false.
    config.setShowSecondCurrency(true);
    EXPECT_FALSE(copy.showSecondCurrency());

    // Setting the group that the product already belongs to keeps the product. Group 3 is not the
    // print's group, so the next call drops it.
    config.setShippingGroupId(1);
    EXPECT_EQ(config.currentProduct(), print);
    config.setShippingGroupId(3);
    EXPECT_EQ(config.currentProduct(), nullptr);
    EXPECT_EQ(config.transferModel(), TRANSFER_MODEL_2);
    EXPECT_FALSE(config.showShippingTimes());

    // A product of another group brings that group's transfer model and shipping times.
    config.setCurrentProduct(print);
    EXPECT_EQ(config.shippingGroupId(), 1);
    EXPECT_EQ(config.transferModel(), TRANSFER_MODEL_1);
    EXPECT_TRUE(config.showShippingTimes());
    config.setCurrentProduct(cushion);
    EXPECT_EQ(config.shippingGroupId(), 2);
    EXPECT_EQ(config.transferModel(), TRANSFER_MODEL_2);
    config.setCurrentProduct(nullptr);
    // Clearing the product keeps the last group, 2 here. Only construction without a product gives
    // group 5.
    EXPECT_EQ(config.shippingGroupId(), 2);
    EXPECT_EQ(config.priceKey().discountLevel(), -1);
    EXPECT_EQ(config.priceKey().discountModel(), DISCOUNT_MODEL_ANY);

    // The order source decides the shipping times of the group again.
    config.setCurrentProduct(print);
    config.setOrderSource(RVOrderSource::kioskOnSite());
    // The same print in group 1 had shipping times under mail order, so the source alone turns
    // them off.
    EXPECT_FALSE(config.showShippingTimes());
}

} // namespace
