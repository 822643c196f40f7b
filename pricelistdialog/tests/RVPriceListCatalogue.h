/*
 * Writes a small price list with its settings files to test resources and lets the application's
 * own registries read them. The string helpers build XML from the inside out: entry() makes one
 * price, prices() wraps the prices of an article or fee, and priceList() joins articles, add-ons
 * and fees into the document. Catalogue's constructor puts the files in place first and only then
 * sets the key account and asks for the ordering details; a test checks isRead() before it relies
 * on product(). Article numbers, types and limits are shared with the tests as constants.
 */
#pragma once

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/registry/RVPageOrganizationCalculatorAPM.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "productbase/checkers/RVProductChecker.h"
#include "productbase/checkers/RVProductCheckerRegistry.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "productbase/types/RVProductType.h"
#include "testsupport/RVGuiTestHelpers.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <random>

/*
 * The price list of the price list page's tests, read by the real registries (use it in a
 * fresh process). Shipping group 1 has a transfer of model 1 with two limits, express fees
 * of types 2 and 3, prints with a running and an ended offer, a package of model P, books of
 * the shapes 4 (two bindings), 7, 11, 12 and 13 and one without shape, a frame add-on under a
 * print and a book, a page package and a free theme, a storage and a rejected article.
 * Group 2 has a transfer of model 2 and articles with transfer prices, group 3 no transfer
 * article and one poster priced at 6 limits. Group 4 holds the calculator's book (26 to 60
 * pages in steps of 2, a product count of 4 in its description) with the page package, a
 * tick-box add-on, a counted frame, a design add-on and an exclusive pair of wall holders
 * (the wooden one its default), and an express fee of 0. Currencies: EUR, and CHF at a
 * factor of 2.
 */
namespace RVPriceListCatalogue {

// The ordering details and the price list are written under this number, and the Catalogue
// constructor makes it the current key account; the three uses must agree for the files to be
// found.
const int ACCOUNT = 114;
// Its offer runs for 30 days from the day of the test run: 19 instead of 25, and 15 from 100
// pieces.
const int OFFER_PRINT = 1001;
// Its name contains escaped angle brackets and an ampersand, which the XML parser turns back into
// the bare characters. Its offer ended 30 days before the run, so the two prints cover both sides
// of the end date.
const int ESCAPED_PRINT = 1002;
const int PACKAGE_CALENDAR = 4001;
const int REJECTED_CALENDAR = 4002;
const int BOOK_A4 = 3001;
const int BOOK_A4_SOFT = 3002;
const int BOOK_LANDSCAPE = 3003;
const int BOOK_SHAPELESS = 3007;
const int FRAME = 801;
// Linked to BOOK_A4 and CALCULATOR_BOOK. The add-on's XML in priceList() writes 803 as a literal,
// so both places must change together.
const int PAGE_PACKAGE = 803;
// Used for the article in priceList() and in RejectingChecker, so the calendar is in the file but
// fails the check.
const char *const REJECTED_TYPE = "CAL13";

const int CALCULATOR_GROUP = 4;
const int CALCULATOR_BOOK = 3008;
const char *const CALCULATOR_BOOK_TYPE = "ALB8";
/// Selectable in the shopping cart: a tick box.
const int GLOSS = 811;
/// Counted in a spin box.
const int OAK_FRAME = 812;
// Its count is limited by CALCULATOR_PRODUCT_COUNT, not by the group's maximum order items.
const int DESIGN = 813;
const int METAL_HOLDER = 814;
const int WOODEN_HOLDER = 815;
const int CALCULATOR_PRODUCT_COUNT = 4;

/// The print of the kiosk group, which allows the kiosk order way.
const int KIOSK_PRINT = 1004;
const int KIOSK_GROUP = 23;

/// The price list's time stamp, the date of the dialog's date line.
const QDateTime PRICE_LIST_DATE(QDate(2026, 11, 2), QTime(10, 0));

const QByteArray CURRENCIES = QByteArrayLiteral("<c id=\"EUR\"/><c id=\"CHF\" factor=\"2\"/>");

// Source and delivery type are fixed here, so theAttributes must not name them again: a repeated
// attribute makes the XML ill-formed. Prices are whole hundredths, 2500 for 25,00.
inline QString entry(const QString &theAttributes)
{
    return QStringLiteral("<price input_source=\"0\" delivery_type=\"1\" %1/>").arg(theAttributes);
}

inline QString prices(const QString &theEntries)
{
    return QStringLiteral("<base_prices>%1</base_prices>").arg(theEntries);
}

// theDays is text, not a number, so that a range such as 2-4 fits. The express entry is 1 day for
// every article that uses this.
inline QString shippingTimes(const QString &theDays)
{
    return QStringLiteral("<shipping_times><shipping_time delivery_type=\"1\" express=\"0\" days=\"%1\"/>"
                          "<shipping_time delivery_type=\"1\" express=\"1\" days=\"1\"/></shipping_times>")
        .arg(theDays);
}

// Counts from today, so an offer stays running (30) or ended (-30) whenever the tests run.
inline QString offerDate(int theDays)
{
    return QDate::currentDate().addDays(theDays).toString(Qt::ISODate);
}

// The second price applies from 100 copies and lies 100 lower: BOOK_A4 costs 2500, then 2400. A
// price below 100 would make it negative. The books made here share group 1 and a range of 24 to
// 96 pages in steps of 4.
inline QString book(int theId, const QString &theName, const QString &theType, int thePrice)
{
    // theName also goes into the editor_name attribute as it is, so it must be valid XML text.
    return RVCatalogueFixture::article(
        theId, theName, 1, QStringLiteral("photobook"), QStringLiteral("[BOOK]"), theType,
        QStringLiteral("min_pages=\"24\" max_pages=\"96\" page_step=\"4\" editor_name=\"%1\"").arg(theName),
        prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"%1\"").arg(thePrice)) +
               entry(QStringLiteral("type=\"b\" level=\"1\" quantity=\"100\" price=\"%1\"").arg(thePrice - 100))) +
            shippingTimes(QStringLiteral("5")));
}

/// An extra article for priceList(): the kiosk group's print.
inline QString kioskPrint()
{
    // Shares product type P10 with OFFER_PRINT; the two differ in number and shipping group. The
    // price entry names no quantity.
    return RVCatalogueFixture::article(KIOSK_PRINT, QStringLiteral("10 x 15 Sofortdruck"), KIOSK_GROUP,
                                       QStringLiteral("trivial"), QStringLiteral("[PRINT]"), QStringLiteral("P10"),
                                       QString(), prices(entry(QStringLiteral("type=\"b\" price=\"35\""))));
}

/// An add-on of the calculator's book.
inline QString calculatorAddOn(int theId, const QString &theName, const QString &theClass, const QString &theHead,
                               const QString &theType, int thePrice)
{
    // One arg() call with all values replaces the markers in a single pass, so a percent sign
    // inside a name or the price XML is not taken for a marker. That overload takes strings only,
    // hence QString::number().
    return QStringLiteral("<add_on id=\"%1\" name=\"%2\" editor_name=\"%2\" product_class=\"%3\">"
                          "<order_txt_lines head=\"%4\"><line>TYPE=%5</line></order_txt_lines>"
                          "<linked_articles><linked_article id=\"%6\"/></linked_articles>%7</add_on>")
        .arg(QString::number(theId), theName, theClass, theHead, theType, QString::number(CALCULATOR_BOOK),
             prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"%1\"").arg(thePrice))));
}

/// The groups of the catalogue fixture's addons.xml, which this one replaces, with a tick-box
/// class in the default group, an exclusive wall-holder group and a design group.
inline QByteArray addOnsXml()
{
    // The patterns match the product_class of the add-ons: FR1 and FR2 fall under the first, GL1
    // under the tick-box one, and WH1 and WH2 form the exclusive pair with WH2 as default. The
    // theme's class 30 matches none of them.
    return QByteArrayLiteral(
        "<addOnGroups>"
        "<addOnGroup id=\"DEFAULT\"><addOn>^FR[0-9]$</addOn><addOn>^PG[1-9]$</addOn>"
        "<addOn selectableInShoppingCart=\"true\">^GL[1-5]$</addOn></addOnGroup>"
        "<addOnGroup id=\"[VIDEO]\"><addOn maxAmount=\"1\">^VID[1-9]$</addOn></addOnGroup>"
        "<addOnGroup id=\"[WALL_HOLDER]\" exclusive=\"true\"><addOn selectableInShoppingCart=\"true\">^WH1$</addOn>"
        "<addOn selectableInShoppingCart=\"true\" default=\"true\">^WH2$</addOn></addOnGroup>"
        "<addOnGroup id=\"Design\"><addOn>^DSN[0-9]$</addOn></addOnGroup>"
        "</addOnGroups>");
}

/// theExtraArticles join the articles (kioskPrint(), say). A seed other than 0 shuffles the
/// articles and the add-ons, so that the file lists them in another order.
inline QByteArray priceList(const QString &theExtraArticles = QString(), unsigned theShuffleSeed = 0)
{
    using RVCatalogueFixture::article;
    // An empty theExtraArticles joins to nothing. Several extra articles in one string stay
    // together as one element when the list is shuffled. The poster's six price levels, from 1 to
    // 100 pieces, make it the article with the most limits, and the two gifts of group 2 carry
    // transfer prices of their own.
    QStringList articles {
        theExtraArticles,
        article(OFFER_PRINT, QStringLiteral("10 x 15 Abzug"), 1, QStringLiteral("trivial"), QStringLiteral("[PRINT]"),
                QStringLiteral("P10"), QStringLiteral("editor_name=\"10 x 15 Abzug\""),
                prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"19\" non_offer_price=\"25\" "
                                            "end_offer_date=\"%1T00:00:00\"")
                                 .arg(offerDate(30))) +
                       entry(QStringLiteral("type=\"b\" level=\"1\" quantity=\"100\" price=\"15\""))) +
                    shippingTimes(QStringLiteral("2-4"))),
        article(ESCAPED_PRINT, QStringLiteral("A&lt;b&gt;&amp;C"), 1, QStringLiteral("trivial"),
                QStringLiteral("[PRINT]"), QStringLiteral("P13"), QString(),
                prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"30\" non_offer_price=\"40\" "
                                            "end_offer_date=\"%1T00:00:00\"")
                                 .arg(offerDate(-30))))),
        article(1003, QStringLiteral("Lager"), 1, QStringLiteral("trivial"), QStringLiteral("[storage]"),
                QStringLiteral("P9"), QString(), prices(entry(QStringLiteral("type=\"b\" price=\"5\"")))),
        article(PACKAGE_CALENDAR, QStringLiteral("Wandkalender"), 1, QStringLiteral("calendar"),
                QStringLiteral("[CALENDAR]"), QStringLiteral("CAL12"), QString(),
                prices(entry(QStringLiteral("type=\"P\" level=\"2\" quantity=\"1\" price=\"1500\"")) +
                       entry(QStringLiteral("type=\"P\" level=\"3\" quantity=\"11\" price=\"1200\""))) +
                    shippingTimes(QStringLiteral("3"))),
        article(REJECTED_CALENDAR, QStringLiteral("Tischkalender"), 1, QStringLiteral("calendar"),
                QStringLiteral("[CALENDAR]"), QString::fromLatin1(REJECTED_TYPE), QString(),
                prices(entry(QStringLiteral("type=\"b\" price=\"900\"")))),
        book(BOOK_A4, QStringLiteral("Fotobuch A4"), QStringLiteral("ALB6"), 2500),
        book(BOOK_A4_SOFT, QStringLiteral("Fotobuch A4 Soft"), QStringLiteral("ALB13"), 1900),
        book(BOOK_LANDSCAPE, QStringLiteral("Fotobuch quer"), QStringLiteral("ALB7"), 2700),
        book(3004, QStringLiteral("Fotobuch frei"), QStringLiteral("ALB9"), 3000),
        book(3005, QStringLiteral("Fotobuch Leder"), QStringLiteral("ALB35"), 6000),
        book(3006, QStringLiteral("Fotobuch Panorama"), QStringLiteral("ALB31"), 4000),
        book(BOOK_SHAPELESS, QStringLiteral("Fotobuch ohne Form"), QStringLiteral("ALB16"), 2000),
        article(5001, QStringLiteral("Kissen"), 2, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                QStringLiteral("CAL12"), QString(),
                prices(entry(QStringLiteral("type=\"b\" price=\"1000\" transfer_base_price=\"300\" "
                                            "transfer_unit_price=\"100\"")) +
                       entry(QStringLiteral("type=\"P\" level=\"1\" quantity=\"1\" price=\"4000\"")) +
                       entry(QStringLiteral("type=\"P\" level=\"2\" quantity=\"6\" price=\"3500\"")))),
        article(5002, QStringLiteral("Puzzle"), 2, QStringLiteral("gift"), QStringLiteral("[GIFT]"),
                QStringLiteral("CAL6"), QString(),
                prices(entry(QStringLiteral("type=\"b\" price=\"500\" transfer_base_price=\"200\" "
                                            "transfer_unit_price=\"50\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"1\" quantity=\"10\" price=\"450\"")))),
        article(6001, QStringLiteral("Poster"), 3, QStringLiteral("trivial"), QStringLiteral("[POSTER]"),
                QStringLiteral("P20"), QString(),
                prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"900\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"1\" quantity=\"5\" price=\"800\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"2\" quantity=\"10\" price=\"700\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"3\" quantity=\"20\" price=\"600\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"4\" quantity=\"50\" price=\"500\"")) +
                       entry(QStringLiteral("type=\"b\" level=\"5\" quantity=\"100\" price=\"400\"")))),
        article(CALCULATOR_BOOK, QStringLiteral("Fotobuch Kalkulator"), CALCULATOR_GROUP, QStringLiteral("photobook"),
                QStringLiteral("[BOOK]"), QString::fromLatin1(CALCULATOR_BOOK_TYPE),
                QStringLiteral("min_pages=\"26\" max_pages=\"60\" page_step=\"2\" editor_name=\"Fotobuch Hoch\""),
                prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"3000\""))) +
                    shippingTimes(QStringLiteral("5")))};
    // Each add-on names the articles it belongs to in linked_articles. The page package is linked
    // to two books, so one add-on serves both BOOK_A4 and CALCULATOR_BOOK; the theme has no
    // base_prices at all. The last five come from calculatorAddOn() and are linked to
    // CALCULATOR_BOOK alone.
    QStringList addOns {
        QStringLiteral("<add_on id=\"%1\" name=\"Rahmen\" editor_name=\"Rahmen\" product_class=\"FR1\">"
                       "<order_txt_lines head=\"[FRAME]\"><line>TYPE=R1</line></order_txt_lines>"
                       "<linked_articles><linked_article id=\"%2\"/><linked_article id=\"%3\"/></linked_articles>"
                       "%4</add_on>")
            .arg(QString::number(FRAME), QString::number(OFFER_PRINT), QString::number(BOOK_A4),
                 prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"0\"")))),
        QStringLiteral("<add_on id=\"803\" name=\"Seiten\" product_class=\"PG1\">"
                       "<order_txt_lines head=\"[PAGES]\"><line>TYPE=S1</line></order_txt_lines>"
                       "<linked_articles><linked_article id=\"%1\"/><linked_article id=\"%2\"/></linked_articles>"
                       "%3</add_on>")
            .arg(QString::number(BOOK_A4), QString::number(CALCULATOR_BOOK),
                 prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"400\"")))),
        QStringLiteral("<add_on id=\"804\" name=\"Thema\" product_class=\"30\">"
                       "<order_txt_lines head=\"[DESIGN]\"><line>TYPE=T1</line></order_txt_lines>"
                       "<linked_articles><linked_article id=\"%1\"/></linked_articles></add_on>")
            .arg(QString::number(BOOK_A4)),
        calculatorAddOn(GLOSS, QStringLiteral("Glanzveredelung"), QStringLiteral("GL1"), QStringLiteral("[GLOSS]"),
                        QStringLiteral("G1"), 300),
        calculatorAddOn(OAK_FRAME, QStringLiteral("Rahmen Eiche"), QStringLiteral("FR2"), QStringLiteral("[FRAME]"),
                        QStringLiteral("R2"), 150),
        calculatorAddOn(DESIGN, QStringLiteral("Gestaltungsservice"), QStringLiteral("DSN1"),
                        QStringLiteral("[DESIGN]"), QStringLiteral("D1"), 200),
        calculatorAddOn(METAL_HOLDER, QStringLiteral("Aufhänger Metall"), QStringLiteral("WH1"),
                        QStringLiteral("[WALL_HOLDER]"), QStringLiteral("W1"), 500),
        calculatorAddOn(WOODEN_HOLDER, QStringLiteral("Aufhänger Holz"), QStringLiteral("WH2"),
                        QStringLiteral("[WALL_HOLDER]"), QStringLiteral("W2"), 700)};
    // Shipping for group 1 costs 495 and is free from 20 pieces. Express type 2 stands before type
    // 1 and has three levels: 1990, 1490 from 5 and 990 from 10. Groups 3 and 4 get no transfer,
    // and group 4's express fee is 0, which gives the tests a fee without a row. These prices do
    // not use entry(), so they carry no source or delivery type.
    const QString fees =
        QStringLiteral("<transfers><transfer id=\"9201\" group=\"1\">%1</transfer>"
                       "<transfer id=\"9202\" group=\"2\" model=\"2\">%2</transfer></transfers>"
                       "<express_fees><express_fee id=\"9302\" name=\"Express 2\" group=\"1\" express=\"2\">%3"
                       "</express_fee><express_fee id=\"9301\" name=\"Express 1\" group=\"1\" express=\"1\">%4"
                       "</express_fee><express_fee id=\"9304\" name=\"Express frei\" group=\"4\" express=\"1\">%5"
                       "</express_fee></express_fees>")
            .arg(prices(QStringLiteral("<price price=\"495\"/><price level=\"1\" quantity=\"20\" price=\"0\"/>")),
                 prices(QStringLiteral("<price price=\"0\"/>")),
                 prices(QStringLiteral("<price price=\"1990\"/><price level=\"1\" quantity=\"5\" price=\"1490\"/>"
                                       "<price level=\"2\" quantity=\"10\" price=\"990\"/>")),
                 prices(QStringLiteral("<price price=\"990\"/>")), prices(QStringLiteral("<price price=\"0\"/>")));
    // Seed 0 keeps the order written above. Another seed gives a repeatable order, since the
    // generator starts from it; the add-ons are shuffled with the numbers that follow those used
    // for the articles, and the fees keep their places.
    if (theShuffleSeed != 0) {
        std::mt19937 random(theShuffleSeed);
        std::shuffle(articles.begin(), articles.end(), random);
        std::shuffle(addOns.begin(), addOns.end(), random);
    }
    // The four values go in with one arg() call for the same reason as in calculatorAddOn(): the
    // nested XML is not searched for markers. XML without a declaration is read as UTF-8, so this
    // encoding keeps the umlauts of the names.
    return QStringLiteral("<pricelist timestamp=\"%4\"><articles>%1</articles><add_ons>%2</add_ons>%3</pricelist>")
        .arg(articles.join(QString()), addOns.join(QString()), fees, PRICE_LIST_DATE.toString(Qt::ISODate))
        .toUtf8();
}

// The ten colours all differ, so a colour read from the page identifies its role.
inline QByteArray appearance()
{
    return QByteArrayLiteral("<appearance><colors>"
                             "<config role=\"pricelist-background\" color=\"#f8f8f0\"/>"
                             "<config role=\"pricelist-background-2\" color=\"#ecece0\"/>"
                             "<config role=\"pricelist-alternate-background\" color=\"#e4eef8\"/>"
                             "<config role=\"pricelist-alternate-background-2\" color=\"#d4e0ee\"/>"
                             "<config role=\"pricelist-text\" color=\"#101013\"/>"
                             "<config role=\"pricelist-transfer-background\" color=\"#f8eccc\"/>"
                             "<config role=\"pricelist-transfer-background-2\" color=\"#eed8a4\"/>"
                             "<config role=\"pricelist-transfer-alternate-background\" color=\"#f4e4bc\"/>"
                             "<config role=\"pricelist-transfer-alternate-background-2\" color=\"#e4cc90\"/>"
                             "<config role=\"pricelist-transfer-text\" color=\"#601018\"/>"
                             "</colors></appearance>");
}

/// Rejects one calendar type and the types of the add-ons, as the article checker does.
class RejectingChecker : public RVProductChecker
{
public:
    Type type() const override { return ArticleChecker; }
    bool isValid(const RVProductType &theType) const override
    {
        // Besides the calendar, the list holds the TYPE values of the eight add-ons in
        // priceList(); a new add-on needs its value here to be rejected as well.
        static const QStringList rejected = {QString::fromLatin1(REJECTED_TYPE),
                                             QStringLiteral("R1"),
                                             QStringLiteral("S1"),
                                             QStringLiteral("T1"),
                                             QStringLiteral("G1"),
                                             QStringLiteral("R2"),
                                             QStringLiteral("D1"),
                                             QStringLiteral("W1"),
                                             QStringLiteral("W2")};
        return !rejected.contains(theType.productName());
    }
};

/// The catalogue and its ordering details read, the checker registered, the appearance and
/// the express icon in place. theGroups, theCurrencies and theOrderSources: the ordering
/// details' shipping group, currency and order source elements; theExtraArticles join the
/// price list, whose records theShuffleSeed shuffles (see priceList()).
class Catalogue
{
public:
    // The order matters: the files are written before the key account is set and the ordering
    // details are first asked for, so that these find complete files. With the defaults the
    // ordering details name two currencies and no groups or order sources.
    explicit Catalogue(const QByteArray &theGroups = QByteArray(), const QByteArray &theCurrencies = CURRENCIES,
                       const QByteArray &theOrderSources = QByteArray(), const QString &theExtraArticles = QString(),
                       unsigned theShuffleSeed = 0)
    {
        myResources.writeShipped(QStringLiteral("addons.xml"), addOnsXml());
        // The product count that limits the design add-on.
        myResources.writeShipped(QStringLiteral("products/calculator.xml"),
                                 QStringLiteral("<p><product name=\"%1\" numOfProducts=\"%2\"/></p>")
                                     .arg(QString::fromLatin1(CALCULATOR_BOOK_TYPE))
                                     .arg(CALCULATOR_PRODUCT_COUNT)
                                     .toUtf8());
        myResources.writeShipped(QStringLiteral("appearance.xml"), appearance());
        // EUR puts its symbol behind the amount with a decimal comma, CHF in front with a point,
        // so a mix-up shows in the text. The hex escapes are the UTF-8 bytes of the euro sign; the
        // character after them is no hex digit, or it would be read into the last escape.
        myResources.writeShipped(
            QStringLiteral("currencies.xml"),
            "<currencies><currency isocode=\"EUR\"><name>Euro</name><symbol>\xe2\x82\xac</symbol>"
            "<decimalsep>,</decimalsep><symbolinfront>no</symbolinfront>"
            "<decimalplaces>2</decimalplaces></currency><currency isocode=\"CHF\">"
            "<name>Schweizer Franken</name><symbol>CHF</symbol><decimalsep>.</decimalsep>"
            "<symbolinfront>yes</symbolinfront><decimalplaces>2</decimalplaces></currency></currencies>");
        // The currencies element is always there, while groups and order sources are left out
        // altogether when empty. Without groups a test gets shipping groups with no order limit.
        myResources.writeOrderingDetails(
            ACCOUNT,
            "<content><currencies>" + theCurrencies + "</currencies>" +
                (theGroups.isEmpty() ? QByteArray() : "<groups>" + theGroups + "</groups>") +
                (theOrderSources.isEmpty() ? QByteArray() : "<order_sources>" + theOrderSources + "</order_sources>") +
                QByteArrayLiteral("</content>"));
        myResources.writePriceList(ACCOUNT, priceList(theExtraArticles, theShuffleSeed));
        myIcons.write(QStringLiteral("express.png"), rvPng(QSize(16, 16), Qt::blue));
        myIconsLoaded = myIcons.iconList(R"(<icon id="ico_expressable" a="express.png"/>)");
        // The registry gets the address of a member, so the destructor has to take it out before
        // this object goes.
        RVProductCheckerRegistry::instance()->registerChecker(&myChecker);
        // Kept by the manager for the life of the (fresh) process.
        RVPageOrganizationManager::instance()->addCalculator(new RVPageOrganizationCalculatorAPM);
        RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
        // Its shipping groups give the transfer models.
        RVOrderingDetails::instance();
    }

    // The body runs before the members are destroyed, so the registry lets go of myChecker while
    // it still exists.
    ~Catalogue() { RVProductCheckerRegistry::instance()->unregisterChecker(&myChecker); }

    // The registry is asked last: if the resources are not in place or the icons failed to load,
    // the condition stops before RVProductRegistry::instance() is touched. Tests assert this
    // first, as product() has nothing to find otherwise.
    bool isRead() const
    {
        return myResources.isPointed() && myIconsLoaded && RVProductRegistry::instance()->lastLoadSucceeded();
    }

    // Finds articles only; add-ons are looked up in RVProductRegistryAddOns. The tests' count()
    // relies on null for a number that is no article.
    static RVProductAbstract *product(int theId) { return RVProductRegistry::instance()->productWithArticleID(theId); }

private:
    RVCatalogueFixture::Resources myResources;
    RVGuiResourceFixture myIcons;
    bool myIconsLoaded = false;
    RejectingChecker myChecker;
};

} // namespace RVPriceListCatalogue
