/*
 * Checks which kind of product the factory builds from a record, and that it refuses the rest with
 * a single warning. A table of cases drives the dispatch test: each row is turned into a record,
 * built, and compared by dynamic type, messages and product class. Two further tests walk the code
 * and id tables themselves, so that an entry the factory does not accept is reported by its own
 * value.
 */
#include "apm/catalogue/RVProductFactory.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVCatalogueCodes.h"
#include "apm/catalogue/RVProduct.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/tests/catalogue/RVArticleRecord.h"
#include "testsupport/RVMessageCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Unsupported stands for a null result; the other values name the kind of object that was built.
enum class Built { Foto, Pagevo, AddOn, Fee, Unsupported };

// One row of the table. The fields up to productClass describe the input record, while built and
// productClass_ are the expected outcome.
struct DispatchCase
{
    const char *label;
    const char *tagName;
    const char *arrangement; // null: no attribute
    QString id;              // null: no attribute
    const char *productClass;
    Built built;
    RVProductClass productClass_;
};

// Taking the id from the table keeps the rows that use it in step with the list the factory is
// tested against.
QString bookId()
{
    return QString::number(RVCatalogueCodes::PHOTOBOOK_ARTICLE_IDS[7]);
}

QString calendarId()
{
    return QString::number(RVCatalogueCodes::CALENDAR_ARTICLE_IDS[21]);
}

// The result is found by elimination: null first, then the three known classes. Whatever is left
// counts as a fee, so the product class compared in the test is what confirms a real fee.
Built kindOf(const RVProductAbstract *theProduct)
{
    if (!theProduct)
        return Built::Unsupported;
    if (dynamic_cast<const RVProduct *>(theProduct))
        return Built::Foto;
    if (dynamic_cast<const RVProductPagevo *>(theProduct))
        return Built::Pagevo;
    if (dynamic_cast<const RVProductAddOn *>(theProduct))
        return Built::AddOn;
    return Built::Fee;
}

class RVProductFactoryDispatch : public testing::TestWithParam<DispatchCase>
{
};

// Only attributes the row provides are written, because a missing attribute and an empty one are
// different inputs. The name is the same in each row, as the expected warning quotes it.
TEST_P(RVProductFactoryDispatch, GivesTheClassOrWarnsOnce)
{
    const DispatchCase &row = GetParam();
    RVArticleRecord record {QString::fromUtf8(row.tagName)};
    record.set("name", QStringLiteral("Artikel"));
    if (row.arrangement)
        record.set("arrangement", QString::fromUtf8(row.arrangement));
    if (!row.id.isNull())
        record.set("id", row.id);
    if (row.productClass)
        record.set("product_class", QString::fromUtf8(row.productClass));

    // The capture begins after the record is complete, so the messages compared below come from
    // the build call.
    RVMessageCapture capture;
    // The caller owns the product, hence the smart pointer; a refused record leaves it null.
    const std::unique_ptr<RVProductAbstract> product(RVProductFactory::instance()->build(record.element()));

    EXPECT_EQ(kindOf(product.get()), row.built);
    if (row.built == Built::Unsupported) {
        // Comparing the whole list demands exactly one message. For the id 1234 its text ends in
        // "article unsupported: 1234 - 'Artikel'".
        EXPECT_EQ(capture.messages(),
                  QStringList {
                      QStringLiteral("RVProductFactory::build() -- article unsupported: %1 - 'Artikel'").arg(row.id)});
    } else {
        EXPECT_TRUE(capture.messages().isEmpty()) << capture.messages().join('\n').toStdString();
        EXPECT_EQ(product->productClass(), row.productClass_);
    }
}

// Fills the class column of unsupported rows, where there is no product and the value is not
// compared.
const RVProductClass NONE = RVProductClass(0);

// Arrangement words are accepted in any case, as GIFT and Photobook show, but the tag name is not:
// Article is refused. Blanks and a trailing comma around one word do no harm, whereas two words
// such as "trivial,gift" are refused. The labels become test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, RVProductFactoryDispatch,
    testing::Values(
        DispatchCase {"trivial", "article", "trivial", QStringLiteral("17"), nullptr, Built::Foto, PRODUCT_CLASS_FOTO},
        DispatchCase {"gift", "article", "GIFT", QStringLiteral("18"), nullptr, Built::Pagevo, PRODUCT_CLASS_GIFT},
        DispatchCase {"card", "article", "card", QStringLiteral("19"), nullptr, Built::Pagevo, PRODUCT_CLASS_CARD},
        DispatchCase {"trivialAndGift", "article", "trivial,gift", QStringLiteral("20"), nullptr, Built::Unsupported,
                      NONE},
        DispatchCase {"noArrangement", "article", nullptr, QStringLiteral("21"), nullptr, Built::Unsupported, NONE},
        DispatchCase {"bookInPattern", "article", "Photobook", bookId(), nullptr, Built::Pagevo, PRODUCT_CLASS_BOOK},
        // The book pattern's empty alternative; the record loop skips such records.
        DispatchCase {"bookWithoutId", "article", "photobook", QString(), nullptr, Built::Pagevo, PRODUCT_CLASS_BOOK},
        DispatchCase {"bookOutsidePattern", "article", "photobook", QStringLiteral("1234"), nullptr, Built::Unsupported,
                      NONE},
        // The id pattern is matched whole: a known id inside a longer text is not known.
        DispatchCase {"bookIdWithSuffix", "article", "photobook", bookId() + QStringLiteral("1"), nullptr,
                      Built::Unsupported, NONE},
        DispatchCase {"calendarInPattern", "article", "calendar", calendarId(), nullptr, Built::Pagevo,
                      PRODUCT_CLASS_CALENDAR},
        DispatchCase {"calendarOutsidePattern", "article", "calendar", bookId(), nullptr, Built::Unsupported, NONE},
        DispatchCase {"giftWithBlanksAndComma", "article", " gift ,", QStringLiteral("22"), nullptr, Built::Pagevo,
                      PRODUCT_CLASS_GIFT},
        DispatchCase {"bookAndCalendar", "article", "photobook,calendar", bookId(), nullptr, Built::Unsupported, NONE},
        DispatchCase {"addOn", "add_on", nullptr, QStringLiteral("801"), "FR10", Built::AddOn, PRODUCT_CLASS_ADD_ON},
        DispatchCase {"addOnNumeric", "add_on", nullptr, QStringLiteral("802"), "31", Built::AddOn,
                      PRODUCT_CLASS_ADD_ON},
        DispatchCase {"addOnLeadingBlank", "add_on", nullptr, QStringLiteral("803"), " FR1", Built::Unsupported, NONE},
        DispatchCase {"addOnLowerCase", "add_on", nullptr, QStringLiteral("804"), "fr1", Built::Unsupported, NONE},
        DispatchCase {"addOnOutsideRange", "add_on", nullptr, QStringLiteral("805"), "VID0", Built::Unsupported, NONE},
        DispatchCase {"addOnWithoutClass", "add_on", nullptr, QStringLiteral("806"), nullptr, Built::Unsupported, NONE},
        DispatchCase {"capitalArticle", "Article", "trivial", QStringLiteral("23"), nullptr, Built::Unsupported, NONE},
        DispatchCase {"transfer", "transfer", nullptr, QString(), nullptr, Built::Fee, PRODUCT_CLASS_FEE},
        DispatchCase {"paymentFee", "paymethod_fee", nullptr, QString(), nullptr, Built::Fee, PRODUCT_CLASS_FEE},
        DispatchCase {"expressFee", "express_fee", nullptr, QString(), nullptr, Built::Fee, PRODUCT_CLASS_FEE}),
    [](const testing::TestParamInfo<DispatchCase> &theInfo) { return std::string(theInfo.param.label); });

TEST(RVProductFactory, AcceptsEveryCodeOfTheAddOnTables)
{
    // The list is gathered from the same tables and getters the production code offers, so a code
    // added to one of them is covered without a change here.
    QStringList codes = RVProductAddOn::videoNames();
    codes << RVProductAddOn::locrMapName() << QString::fromLatin1(RVCatalogueCodes::REQUIREMENT_CODE);
    for (const char *code : RVCatalogueCodes::USER_ORDERABLE_CODES)
        codes << QString::fromLatin1(code);
    for (const char *code : RVCatalogueCodes::FREE_THEME_CODES)
        codes << QString::fromLatin1(code);
    for (const QString &code : codes) {
        RVArticleRecord record {QStringLiteral("add_on")};
        record.set("id", 900).set("product_class", code);
        const std::unique_ptr<RVProductAbstract> product(RVProductFactory::instance()->build(record.element()));
        // The cast gives null both for a refused code and for a product of another class, so
        // either case fails and prints the code.
        EXPECT_NE(dynamic_cast<RVProductAddOn *>(product.get()), nullptr) << code.toStdString();
    }
}

TEST(RVProductFactory, EveryListedArticleIdIsBuilt)
{
    // Each id needs a record of its own arrangement, since the dispatch cases show that a book id
    // under the calendar arrangement is refused.
    for (int id : RVCatalogueCodes::PHOTOBOOK_ARTICLE_IDS) {
        RVArticleRecord record;
        record.set("id", id).set("arrangement", QStringLiteral("photobook"));
        const std::unique_ptr<RVProductAbstract> product(RVProductFactory::instance()->build(record.element()));
        // Testing the pointer first turns a refused id into a failed check that names the id,
        // instead of a null dereference.
        EXPECT_TRUE(product && product->isKindOfBook()) << id;
    }
    for (int id : RVCatalogueCodes::CALENDAR_ARTICLE_IDS) {
        RVArticleRecord record;
        record.set("id", id).set("arrangement", QStringLiteral("calendar"));
        const std::unique_ptr<RVProductAbstract> product(RVProductFactory::instance()->build(record.element()));
        EXPECT_TRUE(product && product->productClass() == PRODUCT_CLASS_CALENDAR) << id;
    }
}

} // namespace
