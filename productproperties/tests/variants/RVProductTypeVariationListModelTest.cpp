/*
 * Checks the list model that offers the product types compatible with a current one under a set of
 * comparison criteria. The context, made of product type and optional theme, and the criteria
 * decide the rows; a new context resets the model only if the rows change. With binding and space
 * magnitude as criteria the rows are sorted by display name, while binding alone keeps the
 * registry's order and yields no display text.
 */
#include "productproperties/variants/RVProductTypeVariationListModel.h"

#include "productproperties/description/RVProductComparationCriterion.h"
#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/tests/themes/RVThemeFixture.h"
#include "productproperties/themes/RVThemeFactory.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const int DIFFERENT_PAPER = PRODUCT_COMPARATION_BINDING | PRODUCT_COMPARATION_SPACE_MAGNITUDE;

RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

// Reads the rows as a view would, through data(). A row without display text becomes an empty
// string here, so a check for missing text has to ask isValid() on the variant itself.
QStringList shown(const RVProductTypeVariationListModel &theModel)
{
    QStringList names;
    for (int row = 0; row < theModel.rowCount(); ++row)
        names.append(theModel.data(theModel.index(row, 0), Qt::DisplayRole).toString());
    return names;
}

// Adds nothing to the base fixture; it gives the TEST_F cases a suite name of their own.
class RVProductTypeVariationListModelTest : public RVThemeFixtureTest
{
};

TEST_F(RVProductTypeVariationListModelTest, PaperVariantsSortedByDisplayName)
{
    RVProductTypeVariationListModel model(RVProductContext(type("ALB6")), DIFFERENT_PAPER);
    // Declared after the model, so it is destroyed first. While it lives it follows the model's
    // signals and aborts the test on an inconsistent reset or index.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 1);
    QStringList names = shown(model);
    QStringList sorted = names;
    // QString's own operator< orders by code unit, the same order that lessThanQString() is held
    // to below.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(names, sorted);
    // A set drops duplicates, so equal sizes mean that no two rows show the same name.
    EXPECT_EQ(names.size(), QSet<QString>(names.begin(), names.end()).size());
    EXPECT_EQ(model.productAt(model.indexOfCurrentProduct().row()), type("ALB6"));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::EditRole).isValid());
    EXPECT_FALSE(model.indexOf(type("CAL7")).isValid());
}

TEST_F(RVProductTypeVariationListModelTest, OtherCriteriaKeepTheRegistryOrderAndShowNothing)
{
    RVProductTypeVariationListModel model(RVProductContext(type("ALB6")), PRODUCT_COMPARATION_BINDING);
    const RVProductTypeList expected =
        RVProductTypeConfigRegistry::instance()->findCompatibleProducts(type("ALB6"), PRODUCT_COMPARATION_BINDING);
    // Must stop the test on a mismatch, because expected.at(row) below needs a valid index.
    ASSERT_EQ(model.rowCount(), expected.size());
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_EQ(model.productAt(row), expected.at(row));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::DisplayRole).isValid());
}

TEST_F(RVProductTypeVariationListModelTest, ResetsOnlyOnARealChange)
{
    RVProductTypeVariationListModel model(RVProductContext(type("ALB6")), DIFFERENT_PAPER);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setProductContext(RVProductContext(type("ALB6")));
    EXPECT_EQ(resets.count(), 0);
    // The theme leaves one row, and it is not the current product: ALB8 is the context, ALB6 the
    // row.
    model.setProductContext(RVProductContext(type("ALB8"), QStringLiteral("limited")));
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.productAt(0), type("ALB6"));
    // A theme that allows none of the rows empties the model.
    model.setProductContext(RVProductContext(type("ALB6"), QStringLiteral("calendarsonly")));
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(RVProductTypeVariationListModelTest, TypeWithoutDescriptionGivesNoRows)
{
    RVProductTypeVariationListModel model(RVProductContext(type("ALB14")), DIFFERENT_PAPER);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.indexOfCurrentProduct().isValid());
}

// Needs a suite name different from the fixture's, since GoogleTest does not allow TEST and TEST_F
// in one suite.
TEST(RVProductTypeVariationListModelFunctions, StringOrderIsByCodeUnit)
{
    // "B" is 0x42 and "a" is 0x61, so capitals come first; "Ä" is 0xC4 and follows "Z". Equal
    // strings must give false, as std::sort requires of its comparison.
    EXPECT_TRUE(lessThanQString(QStringLiteral("B"), QStringLiteral("a")));
    EXPECT_FALSE(lessThanQString(QStringLiteral("a"), QStringLiteral("a")));
    EXPECT_TRUE(lessThanQString(QStringLiteral("Z"), QStringLiteral("\u00c4")));
}

} // namespace
