/*
 * Photo products are built here from small XML records and checked for what the product classes
 * derive from them: names, kind, order text, print sizes, image quality and shipping times. A test
 * fills an RVArticleRecord, passes its element to RVProduct, RVProductPagevo or RVProductAbstract,
 * and reads the results back through the product's getters. Shipping groups are the exception,
 * since a product looks them up by id in a process-wide manager. Tests that depend on a known
 * group therefore use a fixture that registers it before the product is asked and takes it out
 * afterwards.
 */
#include "apm/catalogue/RVProduct.h"

#include "apm/catalogue/RVProductGroupConverter.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/tests/catalogue/RVArticleRecord.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <memory>
#include <ostream>

namespace {

QString text(const char *theText)
{
    return QString::fromUtf8(theText);
}

/// Holds shipping groups in the manager for one test and takes them out again.
class RVShippingGroupsFixture : public ::testing::Test
{
protected:
    // The manager gets a plain pointer while myGroups keeps ownership. Holding each group in a
    // unique_ptr keeps its address stable when the vector grows, so pointers handed out earlier
    // stay valid. The second constructor argument is the size before the push: 0 for the first
    // group, 1 for the next.
    void addGroup(int theId, const QString &theName)
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("group"));
        element.setAttribute(QStringLiteral("id"), theId);
        element.setAttribute(QStringLiteral("name"), theName);
        myGroups.push_back(std::make_unique<RVAPMShippingGroup>(element, int(myGroups.size())));
        RVAPMShippingGroupManager::instance()->insert(theId, myGroups.back().get());
    }

    // gtest calls this before it destroys the fixture, so the groups still exist and can be asked
    // for their ids. Without the removal the singleton would keep pointers to destroyed groups,
    // and later tests in the same process could find them.
    void TearDown() override
    {
        for (const auto &group : myGroups)
            RVAPMShippingGroupManager::instance()->remove(group->id());
    }

private:
    std::vector<std::unique_ptr<RVAPMShippingGroup>> myGroups;
};

using RVProductNames = RVShippingGroupsFixture;

TEST_F(RVProductNames, CarryTheDeprecationSuffixAndTheShippingGroup)
{
    addGroup(5, QStringLiteral("Fotos"));
    RVArticleRecord record;
    // The blanks around the name are deliberate: the expected name has none, while the blanks
    // inside "10 x 15 Matt" stay.
    record.set("id", 17).set("name", QStringLiteral("  10 x 15 Matt ")).set("editor_name", QStringLiteral("Matt"));
    record.set("group", 5).set("arrangement", QStringLiteral("trivial"));
    RVProduct product(record.element());

    EXPECT_EQ(product.articleID(), 17);
    EXPECT_EQ(product.name(), QStringLiteral("10 x 15 Matt"));
    EXPECT_EQ(product.editorName(), QStringLiteral("Matt"));
    EXPECT_EQ(product.fullQualifiedName(), QStringLiteral("10 x 15 Matt (Fotos)"));
    EXPECT_FALSE(product.isDeprecated());
    EXPECT_TRUE(product.isOrderable());

    // Deprecation is a state of the product, not of the article. The suffix shows up in name()
    // and, ahead of the group, in fullQualifiedName(), but the article below still answers with
    // the bare name. The same flag turns isOrderable() off although the shipping group is still
    // known.
    product.setDeprecated(true);
    EXPECT_EQ(product.name(), QStringLiteral("10 x 15 Matt (nicht mehr lieferbar)"));
    EXPECT_EQ(product.fullQualifiedName(), QStringLiteral("10 x 15 Matt (nicht mehr lieferbar) (Fotos)"));
    EXPECT_EQ(product.apmArticle()->name(), QStringLiteral("10 x 15 Matt"));
    EXPECT_FALSE(product.isOrderable());
}

TEST_F(RVProductNames, AreOrderableOnlyInAKnownShippingGroup)
{
    addGroup(5, QStringLiteral("Fotos"));
    // Group 9 is not registered, only 5 is. The lookup finds nothing, so the product cannot be
    // ordered and the full name keeps its parentheses with nothing between them.
    RVArticleRecord unknownGroup;
    unknownGroup.set("name", text("Poster")).set("group", 9).set("arrangement", text("trivial"));
    RVProduct product(unknownGroup.element());
    EXPECT_FALSE(product.isOrderable());
    EXPECT_EQ(product.fullQualifiedName(), QStringLiteral("Poster ()"));

    // With no group attribute at all the id reads as -1, which is no registered group either.
    RVArticleRecord noGroup;
    RVProductAbstract withoutGroup(noGroup.element(), PRODUCT_CLASS_FEE);
    EXPECT_EQ(withoutGroup.shippingGroupId(), -1);
    EXPECT_FALSE(withoutGroup.isOrderable());
}

TEST(RVProductKinds, FollowClassArrangementAndElement)
{
    RVArticleRecord print;
    // The product class is not passed in: RVProduct gives PRODUCT_CLASS_FOTO by itself, and group
    // 3 makes it a poster.
    print.set("arrangement", text("Trivial")).set("group", 3);
    const RVProduct poster(print.element());
    EXPECT_EQ(poster.productClass(), PRODUCT_CLASS_FOTO);
    EXPECT_EQ(poster.productGroup().value(), PRODUCT_GROUP_POSTER);
    EXPECT_TRUE(poster.isFotoProduct());
    EXPECT_FALSE(poster.isPagevoProduct());

    // The base asks the group: a plain product outside the print groups is no photo product
    // there, while the product's own question always says yes.
    RVArticleRecord otherGroup;
    otherGroup.set("arrangement", text("trivial")).set("group", 99);
    const RVProduct unplaced(otherGroup.element());
    EXPECT_TRUE(unplaced.isFotoProduct());
    // The cast picks the base version of isFotoProduct() for the same object. The two answers
    // differ, so the call is not dispatched by the object's real type, and code holding a base
    // reference gets the group-based answer.
    EXPECT_FALSE(static_cast<const RVProductAbstract &>(unplaced).isFotoProduct());

    RVArticleRecord book;
    // The product type comes from the order text: the number in TYPE=ALB6 gives type 6. The head
    // is left empty, so it plays no part here.
    book.set("arrangement", text("photobook")).orderTxt(QString(), {text("TYPE=ALB6")});
    const RVProductPagevo fotoBook(book.element(), PRODUCT_CLASS_BOOK);
    EXPECT_EQ(fotoBook.productType().type(), RVProductTypeEnum(6));
    EXPECT_TRUE(fotoBook.isKindOfBook());
    EXPECT_TRUE(fotoBook.isPagevoProduct());
    EXPECT_EQ(fotoBook.productGroup().value(), PRODUCT_GROUP_BOOK);
    EXPECT_EQ(fotoBook.arrangement(), PRODUCT_ARRANGEMENT_PHOTOBOOK);

    RVArticleRecord transfer(text("transfer"));
    // The tag of the record is "transfer" while the arrangement lists card and gift. The product
    // still lands in the transfer fee group and is no Pagevo product, so the arrangement does not
    // override the kind of element.
    transfer.set("arrangement", text("card,gift"));
    const RVProductAbstract fee(transfer.element(), PRODUCT_CLASS_FEE);
    EXPECT_EQ(fee.productGroup().value(), PRODUCT_GROUP_TRANSFER_FEE);
    EXPECT_FALSE(fee.isPagevoProduct());
    EXPECT_FALSE(fee.isFotoProduct());
    EXPECT_TRUE(fee.isValid());

    RVArticleRecord addOn(text("add_on"));
    // The head of the order text tells the add-on kinds apart: [FRAME] makes this one a frame and
    // not a design, with no further lines needed.
    addOn.orderTxt(text("[FRAME]"), {});
    const RVProductAbstract frame(addOn.element(), PRODUCT_CLASS_ADD_ON);
    EXPECT_TRUE(frame.isAddOn());
    EXPECT_TRUE(frame.isFrame());
    EXPECT_FALSE(frame.isDesign());
}

TEST(RVProductKinds, NullProductIsAnEmptyDeprecatedProduct)
{
    // Both calls return the same object, so a change made through one pointer would be seen by
    // every other holder. Callers can recognise it by address.
    RVProductAbstract *product = RVProductAbstract::nullProduct();
    EXPECT_EQ(product, RVProductAbstract::nullProduct());
    EXPECT_TRUE(product->isDeprecated());
    EXPECT_EQ(product->articleID(), 0);
    EXPECT_EQ(product->productClass(), RVProductClass(0));
    EXPECT_FALSE(product->productGroup().isValid());
    EXPECT_EQ(product->editorName(), QString());
    // A price of -1 means there is none, which keeps it apart from an article that costs 0. The
    // order text still has its two fixed parts, an empty head and a description without a name.
    EXPECT_EQ(product->price(), -1);
    EXPECT_EQ(product->toOrderTxt(), (QStringList {QString(), QStringLiteral("DESCRIPTION=")}));
}

TEST(RVProductKinds, DebugOutputNamesGroupAndArrangementByTheirKeys)
{
    RVArticleRecord record;
    record.set("id", 31).set("name", text("Fotobuch")).set("group", 8).set("arrangement", text("photobook"));
    // Group id 8 is not registered, yet the product group prints as BOOK because the class passed
    // here decides it. The full name has no empty parentheses, unlike that of an RVProduct in an
    // unknown group.
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_BOOK);
    QString written;
    // The QDebug object is a temporary that ends with this statement, so its text is completely in
    // the string before the comparison. The stream leaves blanks at the end, hence the trimming.
    QDebug(&written) << product;
    EXPECT_EQ(written.trimmed(),
              QStringLiteral("Name : Fotobuch Full Qualified Name :Fotobuch Article ID : 31 Shipping Group ID : "
                             "8 Product Group : BOOK Product Arrangement : PHOTOBOOK"));
}

// One lookup in the order text. Both pointers refer to string literals, so copies of a case stay
// valid for the whole run.
struct ValueCase
{
    const char *key;
    const char *expected;
};

// gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. Failures then show the key instead of raw bytes.
void PrintTo(const ValueCase &theCase, std::ostream *theStream)
{
    *theStream << "\"" << theCase.key << "\"";
}

class RVProductOrderTxtValue : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(RVProductOrderTxtValue, FindsTheFirstLineOfTheKey)
{
    RVArticleRecord record;
    // The lines mix upper and lower case, repeat SCALE and leave EMPTY without a value. A key
    // matches whatever its case and with or without "=": "scale" gives 1, the first of the two. It
    // has to match as a whole, so "TYP" does not find "Type=ab1". A missing key, an empty key and
    // an empty value all give the empty string and cannot be told apart.
    record.orderTxt(text("[DESIGN]"),
                    {text("Type=ab1"), text("SCALE=1"), text("SCALE=2"), text("format=A4"), text("BORDER=1"),
                     text("SalesLine=premium"), text("EMPTY=")});
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_ADD_ON);
    // Asked twice: a value found once is the same the next time.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(product.orderTxtValue(text(GetParam().key)), text(GetParam().expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, RVProductOrderTxtValue, ::testing::Values(
    ValueCase {"TYPE=", "ab1"},
    ValueCase {"TYPE", "ab1"},
    ValueCase {"type", "ab1"},
    ValueCase {"SCALE=", "1"},
    ValueCase {"scale", "1"},
    ValueCase {"FORMAT", "A4"},
    ValueCase {"Format=", "A4"},
    ValueCase {"BORDER", "1"},
    ValueCase {"SALESLINE=", "premium"},
    ValueCase {"EMPTY", ""},
    ValueCase {"TYP", ""},
    ValueCase {"", ""},
    ValueCase {"=", ""}));
// clang-format on

TEST(RVProductOrderTxt, NamedValuesAndHeads)
{
    RVArticleRecord record;
    record.set("name", text("Rahmen")).orderTxt(text("[FRAME]"), {text("TYPE=R1"), text("SCALE=a4"), text("BORDER=1")});
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_ADD_ON);
    EXPECT_EQ(product.orderTxtType(), QStringLiteral("R1"));
    EXPECT_EQ(product.orderTxtScale(), QStringLiteral("a4"));
    // There is no SALESLINE line in this record, so the named getter returns the empty string just
    // as orderTxtValue() does.
    EXPECT_EQ(product.orderTxtSalesline(), QString());
    EXPECT_TRUE(product.canHaveBorderColor());
    EXPECT_EQ(product.isoFileNameSuggestion(), QStringLiteral("FRAME"));
    // The order is fixed: the head, the record's lines as they came, then the description made
    // from the product name. The article below it returns the lines alone, joined by line feeds.
    EXPECT_EQ(product.toOrderTxt(),
              (QStringList {text("[FRAME]"), text("TYPE=R1"), text("SCALE=a4"), text("BORDER=1"),
                            text("DESCRIPTION=Rahmen")}));
    EXPECT_EQ(product.apmArticle()->orderTxtLines(), QStringLiteral("TYPE=R1\nSCALE=a4\nBORDER=1"));

    RVArticleRecord headless;
    // Nothing stands between the brackets, so the file name falls back from the head to the type,
    // ALB6. BORDER is present but 0, and its value counts: a border colour is refused.
    headless.orderTxt(text("[]"), {text("TYPE=ALB6"), text("BORDER=0")});
    const RVProductAbstract book(headless.element(), PRODUCT_CLASS_BOOK);
    EXPECT_EQ(book.isoFileNameSuggestion(), QStringLiteral("ALB6"));
    EXPECT_FALSE(book.canHaveBorderColor());

    EXPECT_EQ(RVProductAbstract::orderTxtHeadDesignAddOn(), QStringLiteral("[DESIGN]"));
    EXPECT_EQ(RVProductAbstract::orderTxtHeadFrameAddOn(), QStringLiteral("[FRAME]"));
    EXPECT_EQ(RVProductAbstract::orderTxtHeadWallHolderAddOn(), QStringLiteral("[WALL_HOLDER]"));
    EXPECT_EQ(RVProductAbstract::orderTxtHeadVideoAddOn(), QStringLiteral("[VIDEO]"));
    EXPECT_EQ(RVProductAbstract::orderTxtHeadPagePackageAddOn(), QStringLiteral("[PAGES]"));
}

TEST(RVProductOrderTxt, RecordWithoutLinesHasAnEmptyHeadAndTheDescription)
{
    RVArticleRecord record;
    // A missing head still takes the first place in the list, so the description is the second
    // entry even here. With neither head nor type the file name suggestion has nothing to fall
    // back on and stays empty.
    record.set("name", text("Tasse"));
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_GIFT);
    EXPECT_EQ(product.toOrderTxt(), (QStringList {QString(), QStringLiteral("DESCRIPTION=Tasse")}));
    EXPECT_EQ(product.orderTxtType(), QString());
    EXPECT_EQ(product.isoFileNameSuggestion(), QString());
}

TEST(RVProductSizes, PixelsLengthAndQuality)
{
    RVArticleRecord record;
    // Millimetres become pixels by dividing by 25.4 and multiplying by the dpi. 100 mm gives
    // 1181.1 and 150 mm gives 1771.65, so the expected 1181 and 1772 show rounding to the nearest
    // pixel. The pixel count multiplies the rounded sides.
    record.size({{"width", text("100")}, {"height", text("150")}, {"dpi", text("300")}});
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_FOTO);
    EXPECT_EQ(product.printSizeInMM(), QSize(100, 150));
    EXPECT_EQ(product.printPixelSize(), QSize(1181, 1772));
    EXPECT_EQ(product.countPrintPixels(), 1181 * 1772);
    EXPECT_EQ(product.maxLengthInPixels(), 2244);
    EXPECT_EQ(product.printDPI(), 300);

    // The thresholds default to 150 and 90 dpi.
    const RVAPMArticle *article = product.apmArticle();
    EXPECT_EQ(article->dpiForGreen(), 150);
    EXPECT_EQ(article->dpiForYellow(), 90);
    // Pixels per millimetre times 25.4 give dpi: 6 is 152.4 and green (2), 4 is 101.6 and yellow
    // (1), 3 is 76.2 and below both (0). Zero and negative input give -1, so a poor picture can be
    // told from an unusable value.
    EXPECT_EQ(product.qualityOnScaleForPPMM(6), 2);
    EXPECT_EQ(product.qualityOnScaleForPPMM(4), 1);
    EXPECT_EQ(product.qualityOnScaleForPPMM(3), 0);
    EXPECT_EQ(product.qualityOnScaleForPPMM(0), -1);
    EXPECT_EQ(product.qualityOnScaleForPPMM(-2), -1);
}

TEST(RVProductSizes, QualityOnBothSidesOfEachThreshold)
{
    // The default thresholds: green from 150 dpi on, yellow from 90; 150 / 25.4 pixels per
    // millimetre times 25.4 is exactly 150, the next smaller double just below it.
    const double green = 150 / 25.4;
    const double yellow = 90 / 25.4;
    struct Case
    {
        double pixelsPerMillimetre;
        int quality;
    };
    // Each limit belongs to the better grade. 5.91 is about 150.11 dpi and gives 2, 5.9 is 149.86
    // and gives 1; 3.55 is 90.17 and gives 1, 3.54 is 89.92 and gives 0. The neighbour just below
    // green must already drop to 1, which rounding the dpi before comparing would break. The
    // smallest normal double is still positive, so it rates 0 and not -1.
    const Case cases[] = {
        {green, 2}, {std::nextafter(green, 0.0), 1},        {5.91, 2}, {5.9, 1}, {yellow, 1}, {3.55, 1},
        {3.54, 0},  {std::numeric_limits<double>::min(), 0}};
    RVArticleRecord record;
    record.size({{"width", text("100")}, {"height", text("150")}});
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_FOTO);
    // Seventeen significant digits are enough to tell neighbouring doubles apart in a failure
    // message.
    for (const Case &c : cases)
        EXPECT_EQ(product.qualityOnScaleForPPMM(c.pixelsPerMillimetre), c.quality)
            << std::setprecision(17) << c.pixelsPerMillimetre;
}

TEST(RVProductSizes, DefaultsWithoutASizeAndOwnThresholds)
{
    RVArticleRecord bare;
    const RVProductAbstract product(bare.element(), PRODUCT_CLASS_FOTO);
    EXPECT_EQ(product.printSizeInMM(), QSize(0, 0));
    EXPECT_EQ(product.printPixelSize(), QSize(0, 0));
    EXPECT_EQ(product.printDPI(), 300);

    RVArticleRecord strict;
    // A missing height reads as 0 without affecting the width. The article's own limits replace
    // the defaults: 12 pixels per millimetre are 304.8 dpi and reach 300, 8 are 203.2 and reach
    // 200, while 6 are 152.4 and rate 0, although the defaults would call them green.
    strict.size({{"width", text("10")}, {"dpi_green", text("300")}, {"dpi_yellow", text("200")}});
    const RVProductAbstract fine(strict.element(), PRODUCT_CLASS_FOTO);
    EXPECT_EQ(fine.printSizeInMM(), QSize(10, 0));
    EXPECT_EQ(fine.qualityOnScaleForPPMM(12), 2);
    EXPECT_EQ(fine.qualityOnScaleForPPMM(8), 1);
    EXPECT_EQ(fine.qualityOnScaleForPPMM(6), 0);
}

TEST(RVProductSizes, OnlyPhotoPrintsTurnToTheAskedOrientation)
{
    // 180 x 120 mm at 254 dpi: 1800 x 1200 pixels.
    RVArticleRecord print;
    print.set("arrangement", text("trivial")).set("group", 1);
    print.size({{"width", text("180")}, {"height", text("120")}, {"dpi", text("254")}});
    const RVProduct photo(print.element());
    // The asked size gives the orientation alone; its own numbers never reach the result. A tall
    // 10 x 20 swaps the sides to 1200 x 1800, a wide 20 x 10 leaves them as they are.
    EXPECT_EQ(photo.printPixelSize(QSize(10, 20)), QSize(1200, 1800));
    EXPECT_EQ(photo.printPixelSize(QSize(20, 10)), QSize(1800, 1200));
    // Square asks count as not wider than high.
    EXPECT_EQ(photo.printPixelSize(QSize(10, 10)), QSize(1200, 1800));

    RVArticleRecord card;
    card.set("arrangement", text("card")).orderTxt(QString(), {text("TYPE=ALB6")});
    card.size({{"width", text("180")}, {"height", text("120")}, {"dpi", text("254")}});
    // The same dimensions in a Pagevo card stay 1800 x 1200 even when a tall size is asked for.
    const RVProductPagevo pagevo(card.element(), PRODUCT_CLASS_CARD);
    EXPECT_EQ(pagevo.printPixelSize(QSize(10, 20)), QSize(1800, 1200));
}

TEST(RVProductShipping, TimesOfTheArticle)
{
    RVArticleRecord record;
    // Each call adds an entry for one pair of delivery type and express type. Here mail order has
    // the normal time of 3 to 5 days, and on-site delivery has express type 2.
    record.shippingTime({{"days", text("3-5")}, {"delivery_type", text("1")}, {"express", text("0")}});
    record.shippingTime({{"days", text("1")}, {"delivery_type", text("2")}, {"express", text("2")}});
    const RVProductAbstract product(record.element(), PRODUCT_CLASS_FOTO);
    EXPECT_TRUE(product.shippingTimesEnabled());
    EXPECT_TRUE(product.isExpressable());
    EXPECT_TRUE(product.isExpressable(DELIVERY_TYPE_ON_SITE, RVExpressType(EXPRESS_TYPE_2)));
    // Without arguments one express entry anywhere is enough. With arguments the pair has to
    // exist: express type 2 is there for on-site delivery, so mail order is refused. For the range
    // "3-5" the upper end, 5, is the maximum.
    EXPECT_FALSE(product.isExpressable(DELIVERY_TYPE_MAIL_ORDER, RVExpressType(EXPRESS_TYPE_2)));
    EXPECT_EQ(product.shippingTime(DELIVERY_TYPE_MAIL_ORDER, RVExpressType(EXPRESS_TYPE_0)).maxDays(), 5);

    RVArticleRecord none;
    const RVProductAbstract without(none.element(), PRODUCT_CLASS_FOTO);
    EXPECT_FALSE(without.shippingTimesEnabled());
    EXPECT_FALSE(without.isExpressable());
}

} // namespace
