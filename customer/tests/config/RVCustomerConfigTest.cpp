/*
 * Tests what customer.xml, or its absence, makes of required fields, address layouts, the primary
 * country and the measurement system. The configuration is read once per process, so a test that
 * depends on the file runs in a child process and creates its Edition there before the first
 * question to config(). Tests with a single file run their whole body in one child; those that
 * need several start a child per case and pass the case through an environment variable. Layout
 * parsing, unit conversion and type words are tested directly.
 */
#include "customer/config/RVCustomerConfig.h"

#include "customer/config/RVCountryList.h"
#include "customer/config/RVMeasurement.h"
#include "customer/tests/RVCustomerFixture.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

using namespace RVCustomerFixture;

namespace {

// Several entries are odd on purpose: " fax" has a leading space, one layout names two types,
// "nonsense" is no field, one row is empty, "bogus" is no layout type and "Inch" has a capital.
// The tests with damaged files start from this text too.
const QByteArray CUSTOMER_XML = "<customerconfig>"
                                "<customer><mustfield>phone</mustfield><mustfield> fax</mustfield>"
                                "<suppress>title</suppress><business enabled=\"yes\"/></customer>"
                                "<layouts>"
                                "<layout type=\"company, private\"><row><item mustfield=\"true\">street</item>"
                                "<item columnCount=\"3\" rowCount=\"2\">nonsense</item></row><row/></layout>"
                                "<layout type=\"bogus\"><row><item>zip</item></row></layout>"
                                "</layouts>"
                                "<countries primaryCountry=\"LU\" measurement=\"Inch\"/>"
                                "</customerconfig>";

// Writes each item as field name and column width, so "city:4" is the city over four columns.
QStringList names(const QList<RVCustomerAddressLayoutItem> &theItems)
{
    QStringList result;
    for (const RVCustomerAddressLayoutItem &item : theItems)
        result.append(QStringLiteral("%1:%2").arg(item.type().votxFieldName()).arg(item.columnCount()));
    return result;
}

RVCustomerConfig *config()
{
    return RVCustomerConfig::instance();
}

} // namespace

TEST(RVCustomerConfigTest, MissingFileGivesTheDefaults)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Has to exist before the first config() call, which reads the file and keeps the result.
    const Edition edition;
    const RVMessageCapture capture;
    EXPECT_TRUE(config()->requiredFields().isEmpty());
    EXPECT_FALSE(config()->isBusinessCustomer());
    EXPECT_TRUE(config()->primaryCountry().isEmpty());
    const RVCustomerAddressLayout privateLayout = config()->addressLayout(CUSTOMER_ADDRESS_LAYOUT_PRIVATE);
    EXPECT_EQ(privateLayout.rowCount(), 6);
    EXPECT_EQ(privateLayout.columnCount(), 3);
    // The widths in each row checked here add up to 5: 1+2+2 in this row, 1+4 for zip and city,
    // and 5 for company. columnCount() is 3, which is the number of items in this row.
    EXPECT_EQ(
        names(privateLayout.layout(0)),
        (QStringList {QStringLiteral("salutation:1"), QStringLiteral("firstname:2"), QStringLiteral("lastname:2")}));
    EXPECT_EQ(names(privateLayout.layout(4)), (QStringList {QStringLiteral("zip:1"), QStringLiteral("city:4")}));
    // The six rows are 0 to 5; an index past them gives an empty row.
    EXPECT_TRUE(privateLayout.layout(6).isEmpty());
    EXPECT_EQ(privateLayout.allItems().size(), 9);
    const RVCustomerAddressLayout companyLayout = config()->addressLayout(CUSTOMER_ADDRESS_LAYOUT_COMPANY);
    EXPECT_EQ(names(companyLayout.layout(0)), (QStringList {QStringLiteral("company:5")}));
    EXPECT_EQ(companyLayout.type(), CUSTOMER_ADDRESS_LAYOUT_COMPANY);
    // 3 is private and company combined. Defaults exist for the single types only.
    EXPECT_FALSE(config()->addressLayout(RVCustomerAddressLayoutType(3)).isValid());

    // The list of required fields is empty, so this comes from the default company layout and
    // holds for that type alone.
    EXPECT_TRUE(config()->isRequiredField(QStringLiteral("company"), CUSTOMER_ADDRESS_LAYOUT_COMPANY));
    EXPECT_FALSE(config()->isRequiredField(QStringLiteral("company"), CUSTOMER_ADDRESS_LAYOUT_PRIVATE));
    EXPECT_FALSE(config()->isRequiredField(QStringLiteral("company"), CUSTOMER_ADDRESS_LAYOUT_NONE));
    EXPECT_EQ(RVCustomerFieldType(CUSTOMER_FIELD_COMPANY).fullDescription(CUSTOMER_ADDRESS_LAYOUT_COMPANY),
              QStringLiteral("Firma*"));
    EXPECT_EQ(RVCustomerFieldType(CUSTOMER_FIELD_COMPANY).fullDescription(CUSTOMER_ADDRESS_LAYOUT_PRIVATE),
              QStringLiteral("Firma"));

    // Germany first: metric.
    EXPECT_EQ(config()->measurementSystem(), RVCustomerConfig::METRIC);
    // Lengths go in as millimetres and come out as centimetres, without a trailing zero: 125 gives
    // 12.5 and 210 gives 21.
    EXPECT_EQ(RVMeasurement::lengthWithUnit(125), QStringLiteral("12.5 cm"));
    EXPECT_EQ(RVMeasurement::areaWithUnit(QSizeF(210, 297)), QStringLiteral("21 x 29.7 cm"));
}

TEST(RVCustomerConfigTest, ConfiguredFieldsAndLayouts)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Edition edition(orderingDetails(), CUSTOMER_XML);
    // The names are kept as written, space included. Fields are compared exactly, so " fax" does
    // not make the fax field required below, while phone is required even without a layout type.
    EXPECT_EQ(config()->requiredFields(), (QStringList {QStringLiteral("phone"), QStringLiteral(" fax")}));
    EXPECT_TRUE(config()->isSuppressedField(QStringLiteral("title")));
    EXPECT_TRUE(RVCustomerFieldType(CUSTOMER_FIELD_TITLE).isSuppressedField());
    EXPECT_FALSE(RVCustomerFieldType(CUSTOMER_FIELD_FAX).isRequiredField(CUSTOMER_ADDRESS_LAYOUT_NONE));
    EXPECT_TRUE(RVCustomerFieldType(CUSTOMER_FIELD_PHONE).isRequiredField(CUSTOMER_ADDRESS_LAYOUT_NONE));
    EXPECT_TRUE(config()->isBusinessCustomer());

    // One layout for both types; no default fills private or company.
    EXPECT_FALSE(config()->addressLayout(CUSTOMER_ADDRESS_LAYOUT_PRIVATE).isValid());
    EXPECT_TRUE(config()->addressLayout(CUSTOMER_ADDRESS_LAYOUT_PRIVATE).allItems().isEmpty());
    const RVCustomerAddressLayout both = config()->addressLayout(RVCustomerAddressLayoutType(3));
    ASSERT_TRUE(both.isValid());
    // The empty row counts, so the layout has two rows and the second has no items.
    EXPECT_EQ(both.rowCount(), 2);
    EXPECT_TRUE(both.layout(1).isEmpty());
    ASSERT_EQ(both.layout(0).size(), 2);
    // An unknown field name leaves an invalid item in its place, with its spans kept, so the other
    // items do not move.
    EXPECT_FALSE(both.layout(0).at(1).isValid());
    EXPECT_EQ(both.layout(0).at(1).rowCount(), 2);
    EXPECT_TRUE(both.isRequiredField(QStringLiteral("street")));
    // The mark on the street item counts only for the exact type of its layout. Asking for private
    // alone finds no layout and so no required street.
    EXPECT_TRUE(config()->isRequiredField(QStringLiteral("street"), RVCustomerAddressLayoutType(3)));
    EXPECT_FALSE(config()->isRequiredField(QStringLiteral("street"), CUSTOMER_ADDRESS_LAYOUT_PRIVATE));
    const RVCustomerAddressLayout copy = both;
    EXPECT_EQ(copy.type(), RVCustomerAddressLayoutType(3));
    EXPECT_EQ(copy, both);
    EXPECT_FALSE(copy == RVCustomerAddressLayout::buildDefaultLayout(CUSTOMER_ADDRESS_LAYOUT_PRIVATE));
    EXPECT_FALSE(RVCustomerAddressLayout::buildDefaultLayout(RVCustomerAddressLayoutType(3)).isValid());

    // "Inch" is not "inch"; the primary country is found by its code.
    EXPECT_EQ(config()->measurementSystem(), RVCustomerConfig::METRIC);
    // Luxemburg is second in the list, so the configured code takes precedence over the first
    // place.
    EXPECT_EQ(RVCountryList::instance()->defaultCountry(), QStringLiteral("Luxemburg"));
}

TEST(RVCustomerConfigTest, CompanyOnlyAndUnknownPrimaryCountry)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The root element is named differently here, and the configuration is still read.
    const Edition edition(orderingDetails(),
                          "<c><layouts><layout type=\"company\"><row><item>company</item></row></layout></layouts>"
                          "<countries primaryCountry=\"ZZ\" measurement=\"inch\"/></c>");
    // A single configured layout is enough to switch the defaults off, so private stays without
    // one.
    EXPECT_FALSE(config()->addressLayout(CUSTOMER_ADDRESS_LAYOUT_PRIVATE).isValid());
    EXPECT_TRUE(config()->addressLayout(CUSTOMER_ADDRESS_LAYOUT_COMPANY).isValid());
    // No country has the code ZZ, so the first in the list is used.
    EXPECT_EQ(RVCountryList::instance()->defaultCountry(), QStringLiteral("Deutschland"));
    // The configured unit wins over the country: Germany alone would give metric.
    EXPECT_EQ(config()->measurementSystem(), RVCustomerConfig::INCH);
    // 30 / 25.4 * 16 is 18.9 sixteenths, cut to 18, which is 1 2/16 or 1 1/8. Rounding would have
    // given 1 3/16.
    EXPECT_EQ(RVMeasurement::lengthWithUnit(30), QStringLiteral("1 1/8\""));
    // 254 mm is exactly 10 inches, so no fraction is shown. 30.9 is cut to 30 first; taken as it
    // is, it would reach 19 sixteenths, or 1 3/16.
    EXPECT_EQ(RVMeasurement::areaWithUnit(QSizeF(254, 30.9)), QStringLiteral("10\" x 1 1/8\""));
}

TEST(RVCustomerConfigTest, InchFromTheFirstCountry)
{
    // The system is fixed at its first use, so each first country gets a process of its own,
    // with Great Britain second.
    const char *const FIRST_COUNTRY = "RV_TEST_FIRST_COUNTRY";
    // The child runs this same test and takes this branch: it reports the system as a number and
    // returns, so it starts no children itself.
    if (RVTestChild::isChild()) {
        const Edition edition(orderingDetails("<countries><c id=\"" + qgetenv(FIRST_COUNTRY) +
                                              "\" name=\"First\"/><c id=\"GB\" name=\"UK\"/></countries>"));
        RVTestChild::report(QString::number(config()->measurementSystem()));
        return;
    }
    struct Case
    {
        const char *iso;
        int system;
    };
    // The code has to match whole and in capitals: "us" and "USA" both give metric. Great Britain
    // in second place does not change that.
    const Case cases[] = {{"GB", RVCustomerConfig::INCH},    {"US", RVCustomerConfig::INCH},
                          {"IE", RVCustomerConfig::INCH},    {"us", RVCustomerConfig::METRIC},
                          {"USA", RVCustomerConfig::METRIC}, {"DE", RVCustomerConfig::METRIC}};
    for (const Case &c : cases) {
        RVTestChild child;
        child.start({{QString::fromLatin1(FIRST_COUNTRY), QString::fromLatin1(c.iso)}});
        // The child has to finish before its report is read.
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().toStdString();
        EXPECT_EQ(child.reportedText(), QString::number(c.system)) << c.iso;
    }
}

TEST(RVCustomerConfigTest, InchesAndSixteenths)
{
    struct Case
    {
        int millimetres;
        const char *text;
    };
    // Sixteenths are cut, not rounded: 25 mm is 15.7 of them and gives 15/16, and 2 mm is 1.26 and
    // gives 1/16. A fraction keeps its leading 0, but zero itself is just "0". 254 and 508 are
    // exact inches, where a result slightly too small would show as 9 15/16 or 19 15/16.
    const Case cases[] = {{25, "0 15/16"}, {0, "0"},      {254, "10"},  {30, "1 1/8"}, {508, "20"},
                          {13, "0 1/2"},   {20, "0 3/4"}, {7, "0 1/4"}, {2, "0 1/16"}};
    for (const Case &c : cases)
        EXPECT_EQ(RVMeasurement::inch(c.millimetres), QString::fromLatin1(c.text)) << c.millimetres;
    // The index is the number of sixteenths. Fractions are reduced, as 6/16 to 3/8, except that 0
    // stays "0/16".
    const char *fractions[] = {"0/16", "1/16", "1/8", "3/16",  "1/4", "5/16",  "3/8", "7/16",
                               "1/2",  "9/16", "5/8", "11/16", "3/4", "13/16", "7/8", "15/16"};
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ(RVMeasurement::sixteenthInch(n), QString::fromLatin1(fractions[n])) << n;
}

TEST(RVCustomerConfigTest, HostileCustomerXmlGivesDefaults)
{
    QRandomGenerator random(9506);
    // The rounds alternate between the full configuration and a layouts element that holds 2400
    // characters of text and no child elements.
    const QByteArray seeds[] = {CUSTOMER_XML, QByteArray("<c><layouts>") + QByteArray(300 * 8, 'x') + "</layouts></c>"};
    for (int round = 0; round < 200; ++round) {
        const QByteArray text = mutate(seeds[round % 2], &random);
        // A text that is refused gives a null root; its children are null as well, so the loop
        // below does not run.
        const QDomElement root = answer(text);
        for (QDomElement layout = root.firstChildElement(QStringLiteral("layouts")).firstChildElement();
             !layout.isNull(); layout = layout.nextSiblingElement()) {
            const RVCustomerAddressLayout read(layout);
            for (const RVCustomerAddressLayoutItem &item : read.allItems())
                EXPECT_TRUE(item.type().type() >= 0 && item.type().type() <= 52);
        }
    }
}

TEST(RVCustomerConfigTest, HostileCustomerXmlFilesGiveDefaults)
{
    // Read once per process: each mutated file is read by a child of its own.
    if (RVTestChild::isChild()) {
        // The seed comes from the parent, so the number printed on a failure is enough to build
        // the same file again.
        QRandomGenerator random(quint32(qEnvironmentVariableIntValue("RV_CUSTOMER_XML_SEED")));
        const RVMessageCapture capture;
        const Edition edition(orderingDetails(), mutate(CUSTOMER_XML, &random));
        for (RVCustomerAddressLayoutType type :
             {CUSTOMER_ADDRESS_LAYOUT_PRIVATE, CUSTOMER_ADDRESS_LAYOUT_COMPANY, RVCustomerAddressLayoutType(3)}) {
            for (const RVCustomerAddressLayoutItem &item : config()->addressLayout(type).allItems())
                EXPECT_TRUE(item.type().type() >= 0 && item.type().type() <= 52);
        }
        // The answers are not compared, since damage may change them; the calls only have to
        // return.
        config()->isBusinessCustomer();
        config()->primaryCountry();
        EXPECT_TRUE(config()->measurementSystem() == RVCustomerConfig::METRIC ||
                    config()->measurementSystem() == RVCustomerConfig::INCH);
        RVCountryList::instance()->defaultCountry();
        return;
    }
    for (int seed = 1; seed <= 8; ++seed) {
        RVTestChild child;
        // Seeds 9507 to 9514, one damaged file per child.
        child.start({{QStringLiteral("RV_CUSTOMER_XML_SEED"), QString::number(9506 + seed)}});
        EXPECT_TRUE(child.waitForFinished()) << seed;
        // A failed check in the child shows up here as a non-zero exit code, and the end of its
        // output is printed to tell which one it was.
        EXPECT_EQ(child.exitCode(), 0) << seed << child.standardOutput().right(2000).constData();
    }
}

TEST(RVCustomerConfigTest, LayoutTypeWords)
{
    EXPECT_EQ(EnumHelper::decodeCustomerAddressLayoutType(QStringLiteral("Private")), CUSTOMER_ADDRESS_LAYOUT_PRIVATE);
    // Words are split at commas, trimmed and compared without regard to case, and their values are
    // combined: company and private together give 3.
    EXPECT_EQ(EnumHelper::decodeCustomerAddressLayoutType(QStringLiteral(" company , private")), 3);
    // Neither an unknown word nor the empty one after the comma adds anything, so the result is 0.
    EXPECT_EQ(EnumHelper::decodeCustomerAddressLayoutType(QStringLiteral("x,")), 0);
    EXPECT_EQ(EnumHelper::encodeExclusiveCustomerAddressLayoutType(CUSTOMER_ADDRESS_LAYOUT_COMPANY),
              QStringLiteral("COMPANY"));
}
