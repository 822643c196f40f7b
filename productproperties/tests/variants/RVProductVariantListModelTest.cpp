/*
 * Checks the names of product variants, such as cup colours, and the list model that shows them
 * with colour swatches. RVProductVariantIdentifiers maps a product type to variant identifiers and
 * German names; the model lists these for one product and can be switched to another. Tests that
 * use the fixture tree first call pointedInFreshProcess() and return at once when it gives false.
 * The last test compares the names with the product range kept as JSON.
 */
#include "productproperties/variants/RVProductVariantListModel.h"

#include "productproperties/registry/RVProductTypeConfigRegistry.h"
#include "productproperties/tests/registry/RVDescriptionFixtureTree.h"
#include "productproperties/variants/RVProductVariantIdentifiers.h"
#include "productproperties/variants/RVVariantProducts.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

RVProductType type(const char *theCode)
{
    return RVProductType(QLatin1String(theCode));
}

/// The variants are read from the process-wide registry, so each test points it at the
/// fixture tree in a process of its own.
bool pointedInFreshProcess(RVTestTree &theTree, RVResourceOverride &theOverride)
{
    // False means that the checks are not to run in this process, so the caller has to return
    // without touching the registry.
    if (!RVTestChild::inFreshProcess())
        return false;
    RVMessageCapture quiet;
    RVDescriptionFixtureTree::writeAndPoint(theTree, theOverride);
    // Has to come after writeAndPoint(): the registry is first used while the override is in
    // place, and the message capture is still alive at that point.
    RVProductTypeConfigRegistry::instance();
    return true;
}

} // namespace

TEST(RVProductVariantIdentifiers, NamesOnlyTheVariantsItKnows)
{
    // Both objects belong to the test and not to the helper, so that they last through all checks.
    // The override is declared last and therefore destroyed before the tree.
    RVTestTree tree;
    RVResourceOverride override;
    if (!pointedInFreshProcess(tree, override))
        return;
    const RVProductVariantIdentifiers *identifiers = RVProductVariantIdentifiers::instance();
    const RVProductType cup = type("CUPCOLOR");
    const QMap<QString, QString> variants = identifiers->variants(cup);
    // QMap returns its keys in ascending order, which is why the expected list is alphabetical.
    EXPECT_EQ(variants.keys(),
              (QStringList {QStringLiteral("color:black"), QStringLiteral("color:blue"), QStringLiteral("color:green"),
                            QStringLiteral("color:red"), QStringLiteral("color:yellow")}));
    EXPECT_EQ(variants.value(QStringLiteral("color:blue")), QStringLiteral("Blau"));
    // An unknown variant and a product without variants give an empty text, not an error.
    EXPECT_EQ(identifiers->variantName(cup, QStringLiteral("color:purple")), QString());
    EXPECT_EQ(identifiers->defaultVariant(cup), QStringLiteral("color:black"));
    EXPECT_EQ(identifiers->defaultVariant(type("ANIMALPENDANT")), QStringLiteral("figure:dog"));
    EXPECT_EQ(identifiers->variantDescription(cup), QStringLiteral("Innenfarbe"));
    EXPECT_TRUE(identifiers->hasVariants(cup));
    EXPECT_FALSE(identifiers->hasVariants(type("ALB6")));
    EXPECT_EQ(identifiers->defaultVariant(type("ALB6")), QString());
    EXPECT_EQ(identifiers->variantDescription(type("ALB6")), QString());
    // Every product of the catalogue has its names, the second cup too.
    EXPECT_EQ(
        identifiers->variantName(RVProductType(QLatin1String(RVVariantProducts::CUPS[1])), QStringLiteral("color:red")),
        QStringLiteral("Rot"));
    EXPECT_EQ(identifiers->variantName(RVProductType(QLatin1String(RVVariantProducts::NOTEBOOK)),
                                       QStringLiteral("ruling:blank")),
              QStringLiteral("blanko"));
}

TEST(RVProductVariantListModel, ShowsVariantsWithSwatchesAndResetsOnProductChange)
{
    RVTestTree tree;
    RVResourceOverride override;
    if (!pointedInFreshProcess(tree, override))
        return;
    RVProductVariantListModel model(type("CUPCOLOR"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.sizeNeeded(), 7); // "Schwarz"

    const int blue = model.indexOf(QStringLiteral("color:blue"));
    // Rows follow the sorted identifiers: color:black is row 0 and color:blue row 1. The assertion
    // protects the index used below.
    ASSERT_EQ(blue, 1);
    EXPECT_EQ(model.data(model.index(blue), Qt::DisplayRole).toString(), QStringLiteral("Blau"));
    const QIcon swatch = model.data(model.index(blue), Qt::DecorationRole).value<QIcon>();
    ASSERT_FALSE(swatch.isNull());
    // The swatch is itself 100 x 100, so this request returns it unscaled and the pixel colours
    // can be compared exactly.
    const QImage pixels = swatch.pixmap(QSize(100, 100)).toImage();
    // Has to hold before the loop reads point (99, 99), the last pixel of that size.
    ASSERT_EQ(pixels.size(), QSize(100, 100));
    for (const QPoint &point : {QPoint(0, 0), QPoint(50, 50), QPoint(99, 99)})
        EXPECT_EQ(pixels.pixelColor(point), QColor(40, 21, 119));
    EXPECT_EQ(model.identifier(QStringLiteral("Blau")), QStringLiteral("color:blue"));
    // This indexOf() returns a plain row number with -1 for "not found", not a QModelIndex.
    EXPECT_EQ(model.indexOf(QStringLiteral("color:purple")), -1);
    EXPECT_FALSE(model.data(QModelIndex(), Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::ToolTipRole).isValid());

    // Created after construction, so only the resets caused by setProduct() are counted, and the
    // count runs on through both changes.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setProduct(type("ANIMALPENDANT"));
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(model.rowCount(), 4);
    // The pendant's variants are animals, not colours, so their rows have a null icon.
    for (int row = 0; row < model.rowCount(); ++row)
        EXPECT_TRUE(model.data(model.index(row), Qt::DecorationRole).value<QIcon>().isNull()) << row;
    EXPECT_EQ(model.identifier(QStringLiteral("Maus")), QStringLiteral("figure:mouse"));
    // Names are looked up among the variants of the current product only; the cup's "Blau" is gone
    // after the change.
    EXPECT_EQ(model.identifier(QStringLiteral("Blau")), QString());
    EXPECT_EQ(model.sizeNeeded(), 7); // "Äffchen" is as long; the size never shrinks

    model.setProduct(type("ALB6"));
    // Going from four rows to none is a reset as well.
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.sizeNeeded(), 7);
}

TEST(RVProductVariantListModel, SwatchesOnlyForColourWords)
{
    // Colour words are recognised ignoring case; other words, and a null text, give a null pixmap
    // and so no swatch.
    EXPECT_EQ(RVProductVariantListModel::colorDescriptionToPixmap(QStringLiteral("BLAU")).size(), QSize(100, 100));
    EXPECT_TRUE(RVProductVariantListModel::colorDescriptionToPixmap(QStringLiteral("Teddy")).isNull());
    EXPECT_TRUE(RVProductVariantListModel::colorDescriptionToPixmap(QString()).isNull());
}

/// The product range names the gifts with variants; every one of them has its names here.
TEST(RVProductVariantIdentifiers, EveryGiftOfTheProductRangeHasNames)
{
    // The macro has to expand to a string literal, because it is joined with the relative path at
    // compile time.
    QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/../../enums/tools/product_range.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QJsonObject products =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("variant_products")).toObject();
    // One sample variant per kind of gift, checked for each product of that kind. A kind missing
    // from this table is not checked, so a new one in the JSON needs a row here.
    const struct
    {
        const char *key;
        const char *variant;
        const char *name;
    } kinds[] = {
        {"cups", "color:yellow", "Gelb"},        {"bag", "color:black", "Schwarz"},
        {"pendant", "figure:monkey", "Äffchen"}, {"college_blocks", "ruling:chequered", "kariert"},
        {"notebook", "ruling:lined", "liniert"},
    };
    int productCount = 0;
    for (const auto &kind : kinds) {
        const QJsonValue value = products.value(QLatin1String(kind.key));
        // A kind may hold one product name or an array of them; a single value is wrapped so that
        // one loop serves both.
        const QJsonArray names = value.isArray() ? value.toArray() : QJsonArray {value};
        for (const QJsonValue &name : names) {
            ++productCount;
            EXPECT_EQ(RVProductVariantIdentifiers::instance()->variantName(RVProductType(name.toString()),
                                                                           QLatin1String(kind.variant)),
                      QString::fromUtf8(kind.name))
                << name.toString().toStdString();
        }
    }
    // Guards against a check that passes without looking at enough products: JSON that cannot be
    // parsed gives an empty object, and the total is then not 10. It also has to be adjusted when
    // a product joins or leaves these kinds.
    EXPECT_EQ(productCount, 10);
}
