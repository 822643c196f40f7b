#include "guiwidgets/parameters/RVParameterDescriptionImpl.h"
#include "guiwidgets/parameters/RVParameterDescriptionNumberImpl.h"
#include "guiwidgets/tests/parameters/RVParameterFixtures.h"
#include "testsupport/RVMessageCapture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Mapping
{
    const char *label;
    QVariant defaultValue;
    QVariant value;
    QVariant uiValue;
};

TEST(RVParameterDescriptionNumber, ValuesMapOntoTheUserVisibleScale)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Mapping rows[] = {
        {"554", 0, 554, 55},
        {"555 goes up", 0, 555, 56},
        {"5 is a half, away from zero", 0, 5, 1},
        {"-5 is a half, away from zero", 0, -5, -1},
        {"double default keeps the fraction", 0.0, 5, 0.5},
        {"text maps like its number", 0, QStringLiteral("420"), 42},
        {"no clamping", 0, 2000, 200},
        {"1e300 saturates", 0, 1e300, INT_MAX},
        {"-1e300 saturates", 0, -1e300, INT_MIN},
        {"1e300 in a double", 0.0, 1e300, 1e299},
        {"NaN passes", 0, nan, nan},
        {"a type without number passes", 0, rvListVariant(), rvListVariant()},
    };
    for (const Mapping &row : rows) {
        SCOPED_TRACE(row.label);
        const auto number = rvNumber(QStringLiteral("width"), row.defaultValue, row.value);
        const QVariant ui = number->uiValue();
        EXPECT_EQ(ui.userType(), row.uiValue.userType());
        if (row.uiValue.userType() == QMetaType::Double && std::isnan(row.uiValue.toDouble())) {
            EXPECT_TRUE(std::isnan(ui.toDouble()));
        } else if (row.uiValue.userType() == QMetaType::Double) {
            EXPECT_DOUBLE_EQ(ui.toDouble(), row.uiValue.toDouble());
        } else if (row.uiValue.userType() == QMetaType::Int) {
            EXPECT_EQ(ui.toInt(), row.uiValue.toInt());
        }
    }
}

TEST(RVParameterDescriptionNumber, UIValuesMapBackToTheValueRange)
{
    const Mapping rows[] = {
        {"55", 0, 55, 550},
        {"150 is not clamped", 0, 150, 1500},
        {"a half step rounds away from zero", 0, 0.05, 1},
        {"-0.05", 0, -0.05, -1},
        {"text", 0, QStringLiteral("42"), 420},
        {"double", 0.0, 55.5, 555.0},
        {"1e300 saturates", 0, 1e300, INT_MAX},
        {"an infinite result keeps the argument", 0, 1e308, 1e308},
    };
    for (const Mapping &row : rows) {
        SCOPED_TRACE(row.label);
        const auto number = rvNumber(QStringLiteral("width"), row.defaultValue, 0);
        // Here the row's uiValue column holds the value that is expected to be stored.
        number->setUIValue(row.value);
        EXPECT_EQ(number->value(), row.uiValue);
        EXPECT_EQ(number->value().userType(), row.uiValue.userType());
    }
}

TEST(RVParameterDescriptionNumber, WithoutAUsableScaleValuesPassThrough)
{
    RVParameterDescriptionNumber plain;
    plain.setDefaultValue(0);
    plain.setRange(0, 1000);
    plain.setValue(554);
    EXPECT_EQ(plain.uiValue(), QVariant(554));
    plain.setUIValue(7);
    EXPECT_EQ(plain.value(), QVariant(7));
    EXPECT_EQ(plain.minUserVisibleValue(), plain.min());
    EXPECT_EQ(plain.maxUserVisibleValue(), QVariant(1000));

    // Equal bounds on either side would divide by zero.
    using Ranges = void (*)(RVParameterDescriptionNumber &);
    const Ranges equalBounds[] = {
        [](RVParameterDescriptionNumber &n) { n.setRange(10, 10); },
        [](RVParameterDescriptionNumber &n) { n.setUserVisibleRange(5.0, 5.0); },
        [](RVParameterDescriptionNumber &n) { n.setRange(std::nan(""), 10); },
        [](RVParameterDescriptionNumber &n) { n.setUserVisibleRange(-INFINITY, INFINITY); },
    };
    for (const Ranges ranges : equalBounds) {
        RVParameterDescriptionNumber number = *rvNumber(QStringLiteral("width"), 0, 30);
        ranges(number);
        EXPECT_EQ(number.uiValue(), QVariant(30));
        number.setUIValue(7);
        EXPECT_EQ(number.value(), QVariant(7));
        EXPECT_EQ(number.defaultUIValue(), QVariant(0));
    }
}

TEST(RVParameterDescriptionNumber, RangesAndTheirDefaults)
{
    RVParameterDescriptionNumber number;
    EXPECT_EQ(number.min(), QVariant(2.2250738585072014e-308));
    EXPECT_EQ(number.max(), QVariant(1.7976931348623157e308));
    EXPECT_EQ(number.minUserVisibleValue(), number.min());

    // A user-visible range without a value range puts every ordinary value at its minimum.
    number.setDefaultValue(0.0);
    number.setValue(500.0);
    number.setUserVisibleRange(0, 100);
    EXPECT_NEAR(number.uiValue().toDouble(), 0.0, 1e-300);
    EXPECT_EQ(number.minUserVisibleValue(), QVariant(0));

    // Without a default there is no type, and a mapped value converts to nothing.
    RVParameterDescriptionNumber untyped;
    untyped.setValue(500);
    untyped.setRange(0, 1000);
    untyped.setUserVisibleRange(0, 100);
    EXPECT_FALSE(untyped.uiValue().isValid());
    untyped.setUIValue(5);
    EXPECT_FALSE(untyped.value().isValid());
}

TEST(RVParameterDescriptionNumber, CopiesKeepTheirOwnRangesAndCompareThem)
{
    const auto first = rvNumber(QStringLiteral("width"), 0, 500);
    RVParameterDescriptionNumber copy = *first;
    EXPECT_TRUE(copy == *first);
    copy.setRange(0, 2000);
    EXPECT_EQ(first->max(), QVariant(1000));
    EXPECT_EQ(first->uiValue(), QVariant(50));
    EXPECT_EQ(copy.uiValue(), QVariant(25));
    EXPECT_TRUE(copy != *first);

    RVParameterDescriptionNumber other = *first;
    other.setUserVisibleRange(0, 101);
    EXPECT_FALSE(other == *first);

    const QScopedPointer<RVParameterDescriptionAbstract> clone(first->clone());
    EXPECT_NE(dynamic_cast<RVParameterDescriptionNumber *>(clone.data()), nullptr);
    EXPECT_TRUE(*clone == *first);
}

TEST(RVParameterDescriptionNumber, ComparingBodiesOfTwoClassesWarns)
{
    RVParameterDescriptionNumberImpl number;
    RVParameterDescriptionImpl generic;
    RVMessageCapture capture;
    EXPECT_FALSE(number.equals(&generic));
    EXPECT_EQ(capture.count(QStringLiteral(
                  "RVParameterDescriptionNumberImpl::Comparing RVParameterDescriptions of different types ?")),
              1);
    EXPECT_TRUE(generic.equals(&number)) << "the generic body adds nothing of its own";
}

TEST(RVParameterDescriptionNumber, XmlStoresOnlyTheValue)
{
    const auto number = rvNumber(QStringLiteral("width"), 0, 550);
    const QString text = rvXmlText([&number](QDomElement &theRoot) { number->toXml(theRoot); });
    EXPECT_EQ(text, QStringLiteral("<root width=\"550\"/>"));
    const auto reader = rvNumber(QStringLiteral("width"), 0, 1);
    reader->setRange(0, 2000);
    QDomDocument document;
    document.setContent(text);
    reader->setXML(document.documentElement());
    EXPECT_EQ(reader->value(), QVariant(550));
    EXPECT_EQ(reader->max(), QVariant(2000));
}

} // namespace
