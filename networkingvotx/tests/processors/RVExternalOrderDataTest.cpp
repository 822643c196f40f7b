/*
 * Checks how an order item picks its article and page package out of a statistic of products, and
 * how an order stores its items. The products come from RVExternalOrderProducts, which owns them
 * and is therefore declared first in each test.
 */
#include "networkingvotx/tests/processors/RVExternalOrderFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(RVExternalOrderDataTest, theMainArticleIsTheLastNonAddOnAndThePackageTheLastPagesProduct)
{
    RVExternalOrderProducts products;
    RVProductAbstract *book = products.book(9181);
    RVProductAbstract *package = products.pagePackage(8471);
    RVProductAbstract *frame = products.addOn(801, QStringLiteral("[FRAME]"));
    ASSERT_TRUE(book && package && frame);
    ASSERT_TRUE(package->isAddOn() && package->isPagePackage() && frame->isAddOn() && !book->isAddOn());

    RVOrderStatistic full;
    full.insert(book, 1);
    full.insert(package, 3);
    full.insert(frame, 1);
    // The amounts play no part: the package is in three times and the book once, yet the book is
    // the article, being the only product that is no add-on.
    const RVExternalOrderItem item(full, 2, 17);
    EXPECT_EQ(item.article(), book);
    EXPECT_EQ(item.articleId(), 9181);
    EXPECT_EQ(item.pagePackage(), package);
    EXPECT_EQ(item.pagePackageArticleId(), 8471);
    // An unset project id reads -1, whereas a missing article id reads 0.
    EXPECT_EQ(item.cvnaProjectId(), -1);
    EXPECT_FALSE(item.isValidCVNAProject());
    EXPECT_FALSE(item.isBought());

    RVOrderStatistic addOnsOnly;
    addOnsOnly.insert(frame, 1);
    const RVExternalOrderItem bare(addOnsOnly, 1, 18);
    EXPECT_EQ(bare.article(), nullptr);
    EXPECT_EQ(bare.articleId(), 0);
    EXPECT_EQ(bare.pagePackage(), nullptr);
    EXPECT_EQ(bare.pagePackageArticleId(), 0);
}

TEST(RVExternalOrderDataTest, itemsAreEqualOverAllFieldsAndTheOrderKeepsIndependentCopies)
{
    RVExternalOrderProducts products;
    RVOrderStatistic statistic;
    statistic.insert(products.book(9141), 1);
    RVExternalOrderItem item(statistic, 1, 5);
    item.setProjectName(QStringLiteral("Urlaub"));
    item.setCoverColor(QStringLiteral("#ff0000"));
    // The id is beyond 32 bits, but a double still holds it and its neighbour 12345678902 exactly,
    // so the comparison below can tell them apart.
    item.setCVNAProjectId(12345678901.0);

    RVExternalOrderItem other(item);
    EXPECT_TRUE(other == item);
    other.setBoughtStatus(true);
    EXPECT_FALSE(other == item) << "only the bought flag differs";
    other = item;
    other.setCVNAProjectId(12345678902.0);
    EXPECT_FALSE(other == item);
    RVOrderStatistic more = statistic;
    more.insert(products.pagePackage(8478), 1);
    EXPECT_FALSE(RVExternalOrderItem(more, 1, 5) == RVExternalOrderItem(statistic, 1, 5));

    RVExternalOrderData order;
    EXPECT_FALSE(order.orderHasBoughtItems());
    EXPECT_TRUE(order.orderItems().isEmpty());
    order.addOrderItem(item);
    order.addOrderItem(item);
    ASSERT_EQ(order.orderItems().size(), 2);
    // The entries are pointers, so this compares addresses: adding one item twice has to make two
    // objects.
    EXPECT_NE(order.orderItems().at(0), order.orderItems().at(1));
    order.orderItems().at(1)->setBoughtStatus(true);
    EXPECT_FALSE(order.orderItems().at(0)->isBought());
    EXPECT_FALSE(item.isBought());
    // One bought item out of two is enough.
    EXPECT_TRUE(order.orderHasBoughtItems());
}

} // namespace
