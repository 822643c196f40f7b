/*
 * Checks how amounts in cents are written as currency text, first for single currency elements and
 * then for the configuration that joins the currencies of an edition with the table in
 * currencies.xml. The first currency in the ordering details is the primary one, the second the
 * secondary one, whose factor divides the amount. The configuration is a singleton, so each of its
 * tests runs in a fresh process and writes its edition before the first instance() call.
 */
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVXMLLoader.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <QFile>

#include <gtest/gtest.h>
#include <limits>

using namespace RVCatalogueFixture;

namespace {

/// A currency element of currencies.xml with theChildren.
RVCurrency currency(const QString &theChildren)
{
    QDomDocument document;
    RVXMLLoader::parse(
        QStringLiteral("<currencies><currency isocode=\"XXX\">%1</currency></currencies>").arg(theChildren),
        QStringLiteral("currency"), &document);
    return RVCurrency(document.documentElement().firstChildElement());
}

// An element without children is written with two decimals, a comma and the euro sign behind the
// amount; each child replaces one of these. Surplus decimals are cut, not rounded: 45 cents with
// one decimal give 0,4. Further decimals are filled with zeros: 5 cents with three give 0,050. The
// smallest int is among the cases because its positive counterpart does not fit into an int.
TEST(RVCurrencyTest, Formats)
{
    const QString front = QStringLiteral("<symbolinfront>yes</symbolinfront>");
    const struct
    {
        QString children;
        int cents;
        bool withSymbol;
        bool html;
        // Held as UTF-8, which is why the comparison converts it with fromUtf8.
        const char *text;
    } cases[] = {
        {QString(), 123456, true, false, "1234,56 \u20AC"},
        {front, 123456, true, false, "\u20AC 1234,56"},
        {QString(), -5, false, false, "- 0,05"},
        {QString(), 7, false, false, "0,07"},
        {QString(), 1200, false, false, "12,00"},
        {QString(), std::numeric_limits<int>::min(), false, false, "- 21474836,48"},
        {QStringLiteral("<decimalplaces>0</decimalplaces>"), 123456, false, false, "1234"},
        {QStringLiteral("<decimalplaces>1</decimalplaces>"), 123405, false, false, "1234,0"},
        {QStringLiteral("<decimalplaces>1</decimalplaces>"), 45, false, false, "0,4"},
        {QStringLiteral("<decimalplaces>1</decimalplaces>"), 5, false, false, "0,0"},
        {QStringLiteral("<decimalplaces>3</decimalplaces>"), 5, false, false, "0,050"},
        {QStringLiteral("<decimalplaces>3</decimalplaces><decimalsep>.</decimalsep>"), 123456, false, false,
         "1234.560"},
        {QString(), 123456, true, true, "1234,56 &euro;"},
        // An empty child counts as missing; without an HTML symbol the plain one is used.
        {QStringLiteral("<symbol>CHF</symbol><symbolHTML></symbolHTML><decimalsep/>"), 99, true, true, "0,99 CHF"},
        {QStringLiteral("<symbolinfront>YES</symbolinfront><symbol>\u00A3</symbol>"), 1, true, false, "\u00A3 0,01"},
    };
    // format() takes the HTML flag before the symbol flag, the reverse of their order in the
    // table.
    for (const auto &c : cases)
        EXPECT_EQ(currency(c.children).format(c.cents, c.html, c.withSymbol), QString::fromUtf8(c.text))
            << c.children.toStdString() << " " << c.cents;
}

TEST(RVCurrencyTest, WithoutIsoCodeWarns)
{
    const RVMessageCapture capture;
    QDomDocument document;
    ASSERT_TRUE(RVXMLLoader::parse(QStringLiteral("<c><currency/></c>"), QStringLiteral("currency"), &document));
    // The constructor gives the warning, so the capture has to exist by now. The currency stays
    // usable and writes with the defaults.
    const RVCurrency nameless(document.documentElement().firstChildElement());
    EXPECT_EQ(capture.count(QStringLiteral("found currency without isocode")), 1);
    EXPECT_EQ(nameless.format(250, false, true), QStringLiteral("2,50 \u20AC"));
}

/// An edition with theCurrencies in its ordering details and theTable as currencies.xml
/// (none when null), for the configuration's first use in a fresh process.
class CurrencyEdition
{
public:
    CurrencyEdition(const QString &theCurrencies, const QByteArray &theTable)
    {
        // Null and empty differ here: an empty but non-null table would still be written as a
        // file.
        if (!theTable.isNull())
            myResources.writeShipped(QStringLiteral("currencies.xml"), theTable);
        myResources.writeOrderingDetails(
            V1_ACCOUNT, QStringLiteral("<content><currencies>%1</currencies></content>").arg(theCurrencies).toUtf8());
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    }

    // An unreadable file gives an empty array, which the caller must rule out before building an
    // edition from it.
    static QByteArray shipped()
    {
        QFile file(QStringLiteral(RV_TEST_SOURCE_DIR "/../../resources/currencies.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    Resources myResources;
};

TEST(RVCurrencyConfigTest, TheShippedCurrencies)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const QByteArray shipped = CurrencyEdition::shipped();
    ASSERT_FALSE(shipped.isEmpty());
    const CurrencyEdition edition(QStringLiteral("<c id=\"EUR\"/><c id=\"CHF\" factor=\"2\"/>"), shipped);
    const RVCurrencyConfig *config = RVCurrencyConfig::instance();
    EXPECT_EQ(config->fullText(123456, true, false, false), QStringLiteral("1234,56 \u20AC"));
    EXPECT_EQ(config->fullText(123456, true, true, false), QStringLiteral("1234,56 &euro;"));
    // The secondary amount is converted by 1 / 2 and truncated.
    EXPECT_EQ(config->fullText(999, true, false, true), QStringLiteral("CHF 4.99"));
    // -999 / 2 is -499.5 and becomes -499: the cut goes towards zero, so negative amounts mirror
    // positive ones.
    EXPECT_EQ(config->text(-999, true), QStringLiteral("- 4.99"));
    EXPECT_EQ(config->currencySymbol(true, true), QStringLiteral("CHF"));
    // These currencies are in the table but not in the edition, so the lookup is not limited to
    // the edition's own. JPY has no decimals and drops the 56, KWD has three and gains a zero.
    const struct
    {
        const char *code;
        const char *text;
    } codes[] = {{"GBP", "\u00A3 1234.56"},  {"DKK", "1234,56 kr."}, {"SEK", "1234,56 kr"}, {"PLN", "1234,56 z\u0142"},
                 {"CZK", "1234,56 K\u010D"}, {"JPY", "\u00A5 1234"}, {"KWD", "KD 1234.560"}};
    for (const auto &c : codes) {
        const RVCurrency *currency = config->currency(QString::fromLatin1(c.code));
        // Asserted because the next line dereferences the pointer, and an unknown code gives null,
        // as USD shows below.
        ASSERT_TRUE(currency) << c.code;
        EXPECT_EQ(currency->format(123456, false, true), QString::fromUtf8(c.text)) << c.code;
    }
    const RVMessageCapture capture;
    EXPECT_EQ(config->currency(QStringLiteral("USD")), nullptr);
    EXPECT_EQ(capture.count(QStringLiteral("unknown currency: 'USD'")), 1);
}

TEST(RVCurrencyConfigTest, AnEditionCurrencyTheTableLacksIsWrittenInEuro)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Neither CHF nor SEK is in the table. EUR steps in for the primary currency although DKK
    // comes first, so it is found by its code and not by its position.
    const CurrencyEdition edition(QStringLiteral("<c id=\"CHF\"/><c id=\"SEK\" factor=\"2\"/>"),
                                  "<currencies><currency isocode=\"DKK\"><symbol>kr.</symbol></currency>"
                                  "<currency isocode=\"EUR\"/></currencies>");
    const RVMessageCapture capture;
    const RVCurrencyConfig *config = RVCurrencyConfig::instance();
    EXPECT_EQ(capture.count(QStringLiteral("currency \"CHF\" unknown")), 1);
    EXPECT_EQ(config->fullText(1999, true, false, false), QStringLiteral("19,99 \u20AC"));
    // No secondary currency to show it in: the amount stays as it is.
    EXPECT_EQ(config->fullText(1999, true, false, true), QStringLiteral("19,99 \u20AC"));
    EXPECT_EQ(config->fullText(5, false, false, false), QStringLiteral("0,05"));
    // Only the primary currency is reported: the unknown SEK leaves no message.
    EXPECT_EQ(capture.messages().size(), 1);
}

TEST(RVCurrencyConfigTest, WithoutTableTheDefaultEntryWrites)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // A null table means no currencies.xml is written, so the configuration has to build its own
    // entry, which writes euro.
    const CurrencyEdition edition(QStringLiteral("<c id=\"CHF\"/>"), QByteArray());
    const RVMessageCapture capture;
    const RVCurrencyConfig *config = RVCurrencyConfig::instance();
    EXPECT_EQ(capture.count(QStringLiteral("no currencies defined, building default entry")), 1);
    EXPECT_EQ(config->fullText(1234, true, true, false), QStringLiteral("12,34 &euro;"));
    // With no secondary currency the amount is not converted, and text() leaves out the symbol.
    EXPECT_EQ(config->text(1234, true), QStringLiteral("12,34"));
}

} // namespace
