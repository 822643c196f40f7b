/*
 * Drives one list model through changes of group and article and compares its rows, its default
 * row and its number of resets. The fixture points the add-on settings at an inline file and fills
 * a registry from four price-list records. The model then shows the add-ons of the chosen group
 * that are linked to the chosen article.
 */
#include "apm/addons/RVExclusiveAddOnListModel.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductAddOnGroup.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/tests/registry/RVPriceListFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class RVExclusiveAddOnListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(myResources.isPointed());
        const RVPriceListFixture list(RVPriceListFixture::section(
            QStringLiteral("add_ons"),
            RVPriceListFixture::addOn(701, QStringLiteral("WH2"), QStringLiteral("[WALL_HOLDER]"), {"5", "6"},
                                      QStringLiteral("Schiene")) +
                RVPriceListFixture::addOn(702, QStringLiteral("WH1"), QStringLiteral("[WALL_HOLDER]"), {"5"},
                                          QStringLiteral("Haken")) +
                RVPriceListFixture::addOn(703, QStringLiteral("WH3"), QStringLiteral("[WALL_HOLDER]"), {"6"},
                                          QStringLiteral("Seil")) +
                RVPriceListFixture::addOn(704, QStringLiteral("FR1"), QStringLiteral("[FRAME]"), {"5"},
                                          QStringLiteral("Rahmen"))));
        myRegistry.readProducts(list.section(QStringLiteral("add_ons")));
    }

    // The downcast is unchecked, so the id must be that of an add-on; the tests ask for ids that
    // SetUp has read.
    RVProductAddOn *addOn(int theId) const
    {
        return static_cast<RVProductAddOn *>(myRegistry.productWithArticleID(theId));
    }

    RVAddOnsResources myResources {QByteArrayLiteral(
        "<r><addOnGroup id=\"[WALL_HOLDER]\" exclusive=\"yes\"><addOn default=\"yes\">^WH1$</addOn>"
        "<addOn>^WH[2-4]$</addOn></addOnGroup><addOnGroup id=\"DEFAULT\"><addOn>FR</addOn></addOnGroup></r>")};
    // Must stay declared after myResources: members are constructed in this order, so the inline
    // file is in place when the registry is built.
    RVProductRegistryAddOns myRegistry;
};

TEST_F(RVExclusiveAddOnListModelTest, RowsFollowTheGroupAndArticle)
{
    RVExclusiveAddOnListModel model;
    // In Fatal mode an inconsistent model ends the program at once instead of failing one
    // expectation.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.addOnAtIndex(0), nullptr);
    EXPECT_EQ(model.indexForAddOn(nullptr), -1);

    model.setAddOnGroup(myRegistry.wallHolderAddOnGroup(), 5);
    EXPECT_EQ(resets.count(), 1);
    // Article 5 is linked to 701, 702 and 704, but 704 is a frame and belongs to DEFAULT. The rows
    // keep the order of the records, so WH2 stands before WH1.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.addOnAtIndex(0), addOn(701));
    EXPECT_EQ(model.addOnAtIndex(1), addOn(702));
    EXPECT_EQ(model.addOnAtIndex(2), nullptr);
    EXPECT_EQ(model.addOnAtIndex(-1), nullptr);
    EXPECT_EQ(model.indexForAddOn(nullptr), 1); // the marked default
    EXPECT_EQ(model.indexForAddOn(addOn(703)), -1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), QStringLiteral("Schiene (Editor)"));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex()).isValid());
    EXPECT_FALSE(model.parent(model.index(0, 0)).isValid());

    // The one add-on in DEFAULT is linked to article 5, so article 6 leaves no rows and no default
    // row.
    model.setAddOnGroup(myRegistry.defaultAddOnGroup(), 6);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.indexForAddOn(nullptr), -1);

    model.setAddOnGroup(myRegistry.wallHolderAddOnGroup(), 6);
    EXPECT_EQ(resets.count(), 3);
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.addOnAtIndex(1), addOn(703));
    // The marked WH1 is linked to article 5 alone, so it is not among the rows for article 6.
    EXPECT_EQ(model.indexForAddOn(nullptr), 0); // none marked: the first one offered

    // A withdrawn add-on is offered no longer.
    addOn(701)->setDeprecated(true);
    // Setting the same group and article again still resets the model. With the null group below,
    // the count goes from 3 to 5.
    model.setAddOnGroup(myRegistry.wallHolderAddOnGroup(), 6);
    EXPECT_EQ(model.rowCount(), 1);
    model.setAddOnGroup(nullptr, 6);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(resets.count(), 5);
}

} // namespace
