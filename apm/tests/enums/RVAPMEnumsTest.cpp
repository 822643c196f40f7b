/*
 * Enum tables are checked in both directions: text to value, and value to comma-separated keys.
 * For decoding, small templates give every table the same function signature, so a single
 * parameterised test can run cases for many enum types. For encoding, results are mostly compared
 * as sets of upper-cased keys, because key order and letter case are left open. A last test
 * encodes many values under different hash seeds and demands identical text.
 */
#include "apm/enums/RVConnectStrategy.h"
#include "apm/enums/RVCouponType.h"
#include "apm/enums/RVDeliveryType.h"
#include "apm/enums/RVDiscountModel.h"
#include "apm/enums/RVExpressTypeEnum.h"
#include "apm/enums/RVForgottenPasswordStrategy.h"
#include "apm/enums/RVImageExportTypeEnum.h"
#include "apm/enums/RVInputSource.h"
#include "apm/enums/RVPaymentClass.h"
#include "apm/enums/RVPaymentType.h"
#include "apm/enums/RVProductArrangement.h"
#include "apm/enums/RVTransferModel.h"
#include "productbase/types/RVProductGroupEnum.h"
#include "testsupport/RVHashSeedDeterminism.h"

#include <QSet>

#include <gtest/gtest.h>
#include <ostream>

using namespace EnumHelper;

namespace {

// Casting to qint32 removes the enum type from the signature, so an instance for any enum fits the
// function pointer in DecodeCase.
template <typename E>
qint32 decodeAs(const QString &theText)
{
    return qint32(TableOf<E>::get().decode(theText));
}

// Looks the text up as written. This matters for the payment classes, whose keys are lower case:
// "credit_cards" gives 1 here but 0 through decodeAs, and "CREDIT_CARDS" gives 0 here. In the
// discount table a lower-case "u" is found by decodeAs (9) but not here (10).
template <typename E>
qint32 decodeExactAs(const QString &theText)
{
    return qint32(TableOf<E>::get().decodeExact(theText));
}

// One text and the number it must decode to. Lists combine by bits: " 1 ,2" gives 1 | 2 = 3, and
// "gift,card" gives 4 | 8 = 12. Unknown parts drop out, so "gift,x" stays 4.
struct DecodeCase
{
    // A label for failure messages; it does not select the table.
    const char *table;
    // Takes an instance of the templates above or a lambda without captures, which converts to the
    // same pointer type.
    qint32 (*decode)(const QString &);
    const char *text;
    // Some tables keep empty and unknown text apart: a delivery type gives -1 for "" and -2 for
    // "7". Others use one value for both, as the discount model does with 10.
    qint32 expected;
};

// Has to stay in the namespace of DecodeCase for gtest to find it; otherwise a failing case would
// print as bytes.
void PrintTo(const DecodeCase &theCase, std::ostream *theStream)
{
    *theStream << theCase.table << " \"" << theCase.text << "\"";
}

class RVAPMEnumDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(RVAPMEnumDecode, GivesTheValue)
{
    EXPECT_EQ(GetParam().decode(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(EdgeCases, RVAPMEnumDecode, ::testing::Values(
    DecodeCase {"transfer model", [](const QString &theText) { return qint32(decodeTransferModel(theText)); }, "", -1},
    DecodeCase {"transfer model", &decodeAs<RVTransferModel>, "0", -1},
    DecodeCase {"transfer model", &decodeAs<RVTransferModel>, "2", 2},
    DecodeCase {"transfer model", &decodeAs<RVTransferModel>, " 1 ,2", 3},
    DecodeCase {"transfer model", &decodeAs<RVTransferModel>, "x", -1},
    DecodeCase {"delivery type", &decodeAs<RVDeliveryType>, "", -1},
    DecodeCase {"delivery type", &decodeAs<RVDeliveryType>, "7", -2},
    DecodeCase {"delivery type", &decodeAs<RVDeliveryType>, "1", 1},
    DecodeCase {"input source", &decodeAs<RVInputSource>, "", -1},
    DecodeCase {"input source", &decodeAs<RVInputSource>, "4", 4},
    DecodeCase {"input source", &decodeAs<RVInputSource>, "kiosk", -2},
    DecodeCase {"forgotten password", &decodeAs<RVForgottenPasswordStrategy>, " Send_EMail ", 1},
    DecodeCase {"forgotten password", &decodeAs<RVForgottenPasswordStrategy>, "singleuse", 6},
    DecodeCase {"connect strategy", &decodeAs<RVConnectStrategy>, "VEXO-corvana", 3},
    DecodeCase {"connect strategy", &decodeAs<RVConnectStrategy>, "nordana", 0},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "b", 1},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "B", 1},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "u", 9},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "i", 8},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "-", 0},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "Q", 10},
    DecodeCase {"discount model", &decodeAs<RVDiscountModel>, "", 10},
    DecodeCase {"discount model exactly", &decodeExactAs<RVDiscountModel>, "x", 7},
    DecodeCase {"discount model exactly", &decodeExactAs<RVDiscountModel>, "u", 10},
    DecodeCase {"payment type", &decodeAs<RVPaymentType>, "18", 18},
    DecodeCase {"payment type", &decodeAs<RVPaymentType>, "7", -1},
    DecodeCase {"payment class", &decodeAs<RVPaymentClass>, "credit_cards", 0},
    DecodeCase {"payment class exactly", &decodeExactAs<RVPaymentClass>, "credit_cards", 1},
    DecodeCase {"payment class exactly", &decodeExactAs<RVPaymentClass>, "CREDIT_CARDS", 0},
    DecodeCase {"arrangement", &decodeAs<RVProductArrangement>, "gift,card", 12},
    DecodeCase {"arrangement", &decodeAs<RVProductArrangement>, "gift,x", 4},
    DecodeCase {"arrangement", &decodeAs<RVProductArrangement>, " GIFT ,", 4},
    DecodeCase {"arrangement", &decodeAs<RVProductArrangement>, "photobook,calendar", 48},
    DecodeCase {"arrangement", &decodeAs<RVProductArrangement>, "", 0},
    DecodeCase {"express type", &decodeAs<RVExpressTypeEnum>, "2", 3},
    DecodeCase {"express type", &decodeAs<RVExpressTypeEnum>, "", 0},
    DecodeCase {"express type", &decodeAs<RVExpressTypeEnum>, "9", 0},
    DecodeCase {"product group", &decodeAs<RVProductGroupEnum>, "product_calendar", 16},
    DecodeCase {"product group", &decodeAs<RVProductGroupEnum>, "pagevo", 16},
    DecodeCase {"coupon type", &decodeAs<RVCouponType>, "Percent", 2},
    DecodeCase {"coupon type", &decodeAs<RVCouponType>, "gratis", 0},
    DecodeCase {"image export", &decodeAs<RVImageExportTypeEnum>, "wqo, gallery", 6},
    DecodeCase {"image export", &decodeAs<RVImageExportTypeEnum>, "image_export_unkown", 0}));
// clang-format on

/// The keys of an encoded text as a set, upper-cased: the key order and the case of the
/// discount letters are not fixed.
QSet<QString> keySet(const QString &theEncoded)
{
    // Empty parts are skipped, so an empty text gives an empty set rather than a set with one
    // empty key. Keys that differ only in case fall together, so "b,B" counts as one.
    QSet<QString> keys;
    for (const QString &key : theEncoded.split(QLatin1Char(','), Qt::SkipEmptyParts))
        keys.insert(key.toUpper());
    return keys;
}

// Expected keys must be written in upper case, since keySet() upper-cases what it compares them
// with.
QSet<QString> keys(std::initializer_list<const char *> theKeys)
{
    QSet<QString> set;
    for (const char *key : theKeys)
        set.insert(QString::fromUtf8(key));
    return set;
}

TEST(RVAPMEnumEncode, WritesTheKeysOfSingleBitsOnly)
{
    EXPECT_EQ(encodeDeliveryType(DELIVERY_TYPE_POINT_OF_SALE), QString());
    EXPECT_EQ(keySet(encodeDeliveryType(DELIVERY_TYPE_ON_SITE)), keys({"2"}));
    EXPECT_EQ(keySet(encodeInputSource(INPUT_SOURCE_KIOSK)), keys({"4"}));
    // 5 is 1 | 4, so both keys come out. A value whose bits have no key gives an empty text, as 2
    // does for the arrangement and 64 for the product group.
    EXPECT_EQ(keySet(encodeInputSource(RVInputSource(5))), keys({"1", "4"}));
    EXPECT_EQ(encodeProductArrangement(RVProductArrangement(2)), QString());
    EXPECT_EQ(encodeProductArrangement(PRODUCT_ARRANGEMENT_PHOTOBOOK), QStringLiteral("PHOTOBOOK"));
    EXPECT_EQ(encodeProductGroupEnum(RVProductGroupEnum(64)), QString());
    // Several keys share one value: "pagevo" and "product_calendar" both decode to 16. Which of
    // them is written back is left open, so any one is accepted, but not a list of them.
    EXPECT_TRUE(
        keys({"PAGEVO", "CALENDAR", "PRODUCT_CALENDAR"}).contains(encodeProductGroupEnum(PRODUCT_GROUP_PAGEVO)));
    // Either case of a letter may come back, and 5 has the bits of B and F.
    EXPECT_EQ(keySet(encodeDiscountModel(DISCOUNT_MODEL_P)), keys({"B", "L"}));
    EXPECT_EQ(keySet(encodeDiscountModel(DISCOUNT_MODEL_Z)), keys({"B", "F"}));
}

TEST(RVAPMEnumEncode, KeepsTheCaseOfPaymentClassesAndDiscountLetters)
{
    // The payment classes name XML elements, read from value to key.
    EXPECT_EQ(encodeExclusivePaymentClass(PAYMENT_CLASS_PAY_METHODS), QStringLiteral("pay_methods"));
    EXPECT_EQ(encodeExclusivePaymentClass(PAYMENT_CLASS_CREDIT_CARDS), QStringLiteral("credit_cards"));
    EXPECT_EQ(encodeExclusivePaymentClass(PAYMENT_CLASS_ONLINE_TRANSFER_METHODS),
              QStringLiteral("online_transfer_methods"));
    EXPECT_EQ(globalMapDiscountModelString().size(), 15);
    // Joining the keys and passing them through keySet() counts those that differ by more than
    // case, nine of them. The map's own size of 15 counts upper and lower case separately.
    EXPECT_EQ(keySet(tableDiscountModel().keys().join(QLatin1Char(','))).size(), 9);
    EXPECT_EQ(globalMapPaymentTypeString().size(), 16);
    EXPECT_EQ(globalDeliveryTypeDefaultKey(), QStringLiteral("DELIVERY_TYPE_UNKNOWN"));
    EXPECT_EQ(globalDiscountModelDefaultValue(), DISCOUNT_MODEL_FUTURE_EXTENSION);
}

QString encodedTables()
{
    QStringList lines;
    // 3, 5, 7, 15, 31 and 63 set several bits at once, and -1 sets all of them, so the order in
    // which keys are joined can show. 0 covers the case with no bits set.
    for (qint32 value : {0, 1, 2, 3, 5, 7, 15, 31, 63, -1}) {
        lines << encodeDeliveryType(RVDeliveryType(value)) << encodeInputSource(RVInputSource(value))
              << encodeDiscountModel(RVDiscountModel(value)) << encodeProductGroupEnum(RVProductGroupEnum(value))
              << encodeProductArrangement(RVProductArrangement(value)) << encodeTransferModel(RVTransferModel(value))
              << encodeExpressTypeEnum(RVExpressTypeEnum(value)) << encodePaymentType(RVPaymentType(value))
              << encodeImageExportTypeEnum(RVImageExportTypeEnum(value));
    }
    return lines.join(QLatin1Char('\n'));
}

// Qt's hashes iterate in an order that depends on the seed, so an encoder that walked one directly
// could write "1,2" in one run and "2,1" in the next. The plain text is compared here, not
// keySet(), so a change of order or letter case fails as well.
TEST(RVAPMEnumEncode, SameUnderEveryHashSeed)
{
    RVHashSeedDeterminism::expectSameUnderEveryHashSeed(encodedTables);
}

} // namespace
