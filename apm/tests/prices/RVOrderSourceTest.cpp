/*
 * Checks the pair of input source and delivery type, the price key built on it and the express
 * type. Parameterised cases read the pair from attributes of an element, and the remaining tests
 * cover named pairs, ordering, hash and text forms. The express type is read from comma-separated
 * keys whose bits are combined, and is also looked up by its German display name.
 */
#include "apm/prices/RVAPMPriceKey.h"
#include "apm/prices/RVExpressType.h"

#include <QDomDocument>

#include <gtest/gtest.h>
#include <ostream>

namespace {

// A null pointer stands for a missing attribute. In the expected numbers -1 is a missing or empty
// value and -2 a text that was not recognised.
struct SourceCase
{
    const char *inputSource;
    const char *deliveryType;
    qint32 expectedInput;
    qint32 expectedDelivery;
    bool valid;
};

// GoogleTest finds this overload through the namespace of SourceCase and uses it to print the
// parameter. Null pointers are replaced because streaming a null char pointer is undefined.
void PrintTo(const SourceCase &theCase, std::ostream *theStream)
{
    *theStream << (theCase.inputSource ? theCase.inputSource : "(none)") << " / "
               << (theCase.deliveryType ? theCase.deliveryType : "(none)");
}

class RVOrderSourceElement : public ::testing::TestWithParam<SourceCase>
{
};

TEST_P(RVOrderSourceElement, ReadsBothHalves)
{
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("price"));
    if (GetParam().inputSource)
        element.setAttribute(QStringLiteral("input_source"), QString::fromUtf8(GetParam().inputSource));
    if (GetParam().deliveryType)
        element.setAttribute(QStringLiteral("delivery_type"), QString::fromUtf8(GetParam().deliveryType));
    const RVOrderSource source(element);
    EXPECT_EQ(qint32(source.inputSource()), GetParam().expectedInput);
    EXPECT_EQ(qint32(source.deliveryType()), GetParam().expectedDelivery);
    // Validity belongs to the pair, not to each half: 4 is valid with 2 but not with 1, and 1 is
    // not valid with 2. An unrecognised half, -2, makes the pair invalid, while a pair with both
    // halves missing counts as valid.
    EXPECT_EQ(source.isValid(), GetParam().valid);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Attributes, RVOrderSourceElement, ::testing::Values(
    SourceCase {nullptr, nullptr, -1, -1, true},
    SourceCase {"", "", -1, -1, true},
    SourceCase {"0", "1", 0, 1, true},
    SourceCase {"4", "2", 4, 2, true},
    SourceCase {"4", "1", 4, 1, false},
    SourceCase {"1", "2", 1, 2, false},
    SourceCase {"x", "1", -2, 1, false},
    SourceCase {"1", "post", 1, -2, false},
    SourceCase {" 1 ", "0 ", 1, 0, true}));
// clang-format on

TEST(RVOrderSource, NamedSourcesAndOrder)
{
    EXPECT_EQ(RVOrderSource::onlinePointOfSale(), RVOrderSource(INPUT_SOURCE_ONLINE, DELIVERY_TYPE_POINT_OF_SALE));
    EXPECT_EQ(RVOrderSource::onlineMailOrder(), RVOrderSource(INPUT_SOURCE_ONLINE, DELIVERY_TYPE_MAIL_ORDER));
    EXPECT_EQ(RVOrderSource::cdPointOfSale(), RVOrderSource(INPUT_SOURCE_CD, DELIVERY_TYPE_POINT_OF_SALE));
    EXPECT_EQ(RVOrderSource::cdMailOrder(), RVOrderSource(INPUT_SOURCE_CD, DELIVERY_TYPE_MAIL_ORDER));
    EXPECT_EQ(RVOrderSource::kioskOnSite(), RVOrderSource(INPUT_SOURCE_KIOSK, DELIVERY_TYPE_ON_SITE));
    EXPECT_TRUE(RVOrderSource::kioskOnSite().isValid());
    // By input source first, then delivery type.
    EXPECT_TRUE(RVOrderSource::onlineMailOrder() < RVOrderSource::cdPointOfSale());
    EXPECT_TRUE(RVOrderSource::cdPointOfSale() < RVOrderSource::cdMailOrder());
    // The order is strict, so a source is not less than itself.
    EXPECT_FALSE(RVOrderSource::cdMailOrder() < RVOrderSource::cdMailOrder());

    const RVAPMPriceKey key(RVOrderSource::cdMailOrder(), -1, DISCOUNT_MODEL_ANY);
    EXPECT_EQ(key, RVAPMPriceKey(RVOrderSource::cdMailOrder(), -1, DISCOUNT_MODEL_ANY));
    EXPECT_NE(key, RVAPMPriceKey(RVOrderSource::cdMailOrder(), 0, DISCOUNT_MODEL_ANY));
    // The level is compared before the model: -1 is below 2 although ANY sorts after B, as the
    // next line shows at equal levels.
    EXPECT_TRUE(key < RVAPMPriceKey(RVOrderSource::cdMailOrder(), 2, DISCOUNT_MODEL_B));
    EXPECT_TRUE(RVAPMPriceKey(RVOrderSource::cdMailOrder(), -1, DISCOUNT_MODEL_B) < key);
}

TEST(RVOrderSource, SquishStringHashAndDebugLabels)
{
    struct Case
    {
        RVOrderSource source;
        const char *squish;
        uint hash;
        const char *label;
    };
    // The hash is the input source plus 2605 times the delivery type, so 4 and 2 give 4 + 5210 =
    // 5214. For two missing halves the sum is -2606, which wraps as an unsigned number. The short
    // string joins the two numbers with an underscore, leaves a missing half empty and falls back
    // to the label texts for numbers outside the enums.
    const Case cases[] = {
        {RVOrderSource::onlineMailOrder(), "0_1", 2605, "INPUT_SOURCE_NET DELIVERY_TYPE_MAILORDER"},
        {RVOrderSource::kioskOnSite(), "4_2", 4 + 2 * 2605, "INPUT_SOURCE_KIOSK DELIVERY_TYPE_ON_SITE"},
        {RVOrderSource::cdPointOfSale(), "1_0", 1, "INPUT_SOURCE_CD DELIVERY_TYPE_POS"},
        {RVOrderSource(INPUT_SOURCE_NONE, DELIVERY_TYPE_NONE), "_", uint(-1 - 2605),
         "INPUT_SOURCE_UNKNOWN DELIVERY_TYPE_UNKNOWN"},
        {RVOrderSource(RVInputSource(3), RVDeliveryType(7)), "INPUT_SOURCE_UNKNOWN_DELIVERY_TYPE_UNKNOWN", 3 + 7 * 2605,
         "INPUT_SOURCE_UNKNOWN DELIVERY_TYPE_UNKNOWN"},
    };
    for (const Case &theCase : cases) {
        EXPECT_EQ(theCase.source.toSquishString(), QString::fromUtf8(theCase.squish));
        EXPECT_EQ(qHash(theCase.source), theCase.hash) << theCase.squish;
        QString label;
        QDebug(&label) << theCase.source;
        EXPECT_EQ(label.trimmed(), QString::fromUtf8(theCase.label));
    }
    // From an element without attributes.
    QDomDocument document;
    EXPECT_EQ(RVOrderSource(document.createElement(QStringLiteral("price"))).toSquishString(), QStringLiteral("_"));
    EXPECT_TRUE(RVOrderSource::kioskOnSite().isKioskOnSite());
    EXPECT_FALSE(RVOrderSource::cdMailOrder().isCDPointOfSale());
    // A default-constructed source is not valid, unlike the one read from an element without
    // attributes.
    EXPECT_FALSE(RVOrderSource().isValid());
}

TEST(RVExpressType, DisplayNames)
{
    EXPECT_EQ(RVExpressType(EXPRESS_TYPE_0).humanReadableName(),
              QStringLiteral("Standardproduktion und Standardversand"));
    EXPECT_EQ(RVExpressType().humanReadableName(), QStringLiteral("unbekannter Expresstyp"));
    // A known type without a display name of its own has a different text from the
    // default-constructed type above.
    EXPECT_EQ(RVExpressType(EXPRESS_TYPE_2).humanReadableName(), QStringLiteral("Undefiniert"));
    EXPECT_EQ(RVExpressType::createFromHumanReadable(QStringLiteral("Standardproduktion und Standardversand")),
              RVExpressType(EXPRESS_TYPE_0));
    // An unknown name gives the default type, which is not valid, and no error.
    EXPECT_EQ(RVExpressType::createFromHumanReadable(QStringLiteral("Blitz")), RVExpressType());
    EXPECT_FALSE(RVExpressType().isValid());
    EXPECT_TRUE(RVExpressType(EXPRESS_TYPE_1).isValid());
}

TEST(RVExpressType, ReadsKeyListsAsTheirOr)
{
    EXPECT_EQ(RVExpressType().value(), EXPRESS_TYPE_NONE);
    EXPECT_EQ(RVExpressType(QStringLiteral("0")).value(), EXPRESS_TYPE_0);
    EXPECT_EQ(RVExpressType(QStringLiteral(" 2 ")).value(), EXPRESS_TYPE_2);
    // Key "0" has the value 1 and key "1" the value 2, so the list combines to 1 | 2 = 3.
    EXPECT_EQ(RVExpressType(QStringLiteral("0,1")).value(), RVExpressTypeEnum(3));
    // An unknown key in a list is skipped and the rest still counts.
    EXPECT_EQ(RVExpressType(QStringLiteral("x,1")).value(), EXPRESS_TYPE_1);
    EXPECT_EQ(RVExpressType(QString()).value(), EXPRESS_TYPE_NONE);
    EXPECT_TRUE(RVExpressType(EXPRESS_TYPE_0) < RVExpressType(EXPRESS_TYPE_1));
    EXPECT_NE(RVExpressType(EXPRESS_TYPE_0), RVExpressType());
}

} // namespace
