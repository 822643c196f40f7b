/*
 * Checks how the unit price of a designed book is put together from its own price, page packages,
 * additional content, map areas and video areas. A fixture writes an add-on grouping and a price
 * list, then selects the account, and the calculator looks up the add-ons linked to its book. Each
 * test varies what is linked or priced: all parts present, none linked, one linked without a
 * price, or no product at all. Registry and account are shared by the whole process, so every test
 * body runs in a process of its own.
 */
#include "apm/prices/RVProductPriceCalculator.h"

#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/registry/RVProductRegistry.h"
#include "apm/tests/registry/RVCatalogueFixture.h"
#include "core/config/RVKeyAccount.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVTestChild.h"

#include <gtest/gtest.h>

using namespace RVCatalogueFixture;

namespace {

// One base price of type "b"; callers leave the element out entirely for an article without a
// price.
QString priced(int theCents)
{
    return QStringLiteral("<base_prices><price type=\"b\" price=\"%1\"/></base_prices>").arg(theCents);
}

/// An add-on of 3001 and, unless it is the page package, of 3004.
QString addOn(int theId, const QString &theClass, const QString &theHead, const QString &thePrices)
{
    // Which books an add-on belongs to is decided here: 3002 is in neither list, and 3004 misses
    // only the page package.
    const QString links = theHead == QLatin1String("[PAGES]")
        ? QStringLiteral("<linked_article id=\"3001\"/>")
        : QStringLiteral("<linked_article id=\"3001\"/><linked_article id=\"3004\"/>");
    // All texts go into one arg() call, which replaces them in a single pass, so a percent sign
    // inside an inserted text is not taken for a place marker. The class fills three places: name,
    // product class and order text line.
    return QStringLiteral("<add_on id=\"%1\" name=\"%2\" product_class=\"%2\">"
                          "<order_txt_lines head=\"%3\"><line>TYPE=%2</line></order_txt_lines>"
                          "<linked_articles>%4</linked_articles>%5</add_on>")
        .arg(QString::number(theId), theClass, theHead, links, thePrices);
}

/*
 * Two books of 26 to 154 pages in steps of 4 at 20.00, 3001 with a page package (3.00),
 * content of the price classes 11 (0.50) and 21 (0.80, and 22 without a price), a map area
 * (5.00) and a video area (7.00); 3002 with none of them, 3004 with all but the page
 * package. A book of 24 pages only, and the transfer of their shipping group.
 */
class DesignedProducts
{
public:
    DesignedProducts()
    {
        // The patterns sort add-ons by product class. They are anchored at both ends, so "11" and
        // "21" match the two-digit pattern and "PG1" does not.
        myResources.writeShipped(QStringLiteral("addons.xml"),
                                 "<addOnGroups><addOnGroup id=\"DEFAULT\"><addOn>^PG[1-9]$</addOn>"
                                 "<addOn>^[12][0-9]$</addOn><addOn>^LM1$</addOn></addOnGroup>"
                                 "<addOnGroup id=\"[VIDEO]\"><addOn>^VID[1-9]$</addOn></addOnGroup></addOnGroups>");
        const auto designed = [](int theId, const QString &thePages) {
            return article(theId, QStringLiteral("Fotobuch %1").arg(theId), 1, QStringLiteral("photobook"),
                           QStringLiteral("[BOOK]"), QStringLiteral("ALB6"), thePages, priced(2000));
        };
        // Pages run from 26 in steps of 4. The third book has the same minimum and maximum, so it
        // cannot grow.
        const QString books = designed(3001, QStringLiteral("min_pages=\"26\" max_pages=\"154\" page_step=\"4\"")) +
            designed(3002, QStringLiteral("min_pages=\"26\" max_pages=\"154\" page_step=\"4\"")) +
            designed(3003, QStringLiteral("min_pages=\"24\" max_pages=\"24\" page_step=\"4\"")) +
            designed(3004, QStringLiteral("min_pages=\"26\" max_pages=\"154\" page_step=\"4\""));
        const QString addOns = addOn(801, QStringLiteral("PG1"), QStringLiteral("[PAGES]"), priced(300)) +
            addOn(802, QStringLiteral("11"), QStringLiteral("[DESIGN]"), priced(50)) +
            addOn(803, QStringLiteral("21"), QStringLiteral("[DESIGN]"), priced(80)) +
            addOn(804, QStringLiteral("22"), QStringLiteral("[DESIGN]"), QString()) +
            addOn(805, QStringLiteral("LM1"), QStringLiteral("[MAP]"), priced(500)) +
            addOn(806, QStringLiteral("VID1"), QStringLiteral("[VIDEO]"), priced(700));
        myResources.writePriceList(
            V1_ACCOUNT,
            QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons><transfers>"
                           "<transfer id=\"9201\" group=\"1\">%3</transfer></transfers></pricelist>")
                .arg(books, addOns, priced(495))
                .toUtf8());
        // The account is selected last, when both files are in place, so that a catalogue read for
        // it finds them.
        RVKeyAccount::instance()->setKeyAccountNumber(V1_ACCOUNT);
    }

    bool isRead() const { return RVProductRegistry::instance()->lastLoadSucceeded(); }
    // The look-up goes through the registry singleton, so a DesignedProducts object must exist
    // first for these articles to be there.
    static RVProductAbstract *book(int theId) { return RVProductRegistry::instance()->productWithArticleID(theId); }

private:
    Resources myResources;
};

const RVAPMPriceKey KEY(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);

TEST(RVProductPriceCalculatorTest, PagePackagesAndContentCounts)
{
    // When this is not the fresh process, the test ends here without touching the singletons.
    if (!RVTestChild::inFreshProcess())
        return;
    const DesignedProducts products;
    ASSERT_TRUE(products.isRead());
    // Packages are the pages above the minimum divided by the step, rounded down: (34 - 26) / 4 =
    // 2, (36 - 26) / 4 = 2.5 and so 2, (154 - 26) / 4 = 32. The book with a fixed page count gives
    // 0 at 40 pages, not 4.
    const struct
    {
        int book;
        int pages;
        int packages;
    } cases[] = {{3001, 34, 2}, {3001, 36, 2}, {3001, 26, 0}, {3001, 154, 32}, {3003, 40, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(RVProductPriceCalculator(DesignedProducts::book(c.book), c.pages).countPagePackages(), c.packages)
            << c.book << " " << c.pages;

    RVProductPriceCalculator calculator(DesignedProducts::book(3001), 34);
    calculator.setAdditionalContent({{QStringLiteral("11"), 7}, {QStringLiteral("21"), 3}});
    // Class 11 is reduced by 5 here, from 7 to 2, while class 21 keeps its 3. With only 2 items of
    // class 11, as further down, the result is 0 and not negative.
    EXPECT_EQ(calculator.correctedAdditionalContent(), (QMap<QString, int> {{"11", 2}, {"21", 3}}));
    EXPECT_EQ(calculator.countAdditionalContents(), 5);
    calculator.setAdditionalContent({{QStringLiteral("11"), 2}});
    EXPECT_EQ(calculator.correctedAdditionalContent().value(QStringLiteral("11")), 0);
    // No video area buys no video add-on.
    calculator.setVideoAddOn(QStringLiteral("VID1"));
    EXPECT_TRUE(calculator.boughtVideoAreas().isEmpty());
    // The name of the add-on and the number of areas are set separately, and both are needed
    // before anything is bought.
    calculator.setCountVideoAreas(1);
    EXPECT_EQ(calculator.boughtVideoAreas().value(RVProductRegistryAddOns::instance()->productWithArticleID(806), 0),
              1);
}

TEST(RVProductPriceCalculatorTest, TheUnitPriceIsTheSumOfTheFiveParts)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const DesignedProducts products;
    ASSERT_TRUE(products.isRead());
    const QMap<QString, int> content {{QStringLiteral("11"), 7}, {QStringLiteral("21"), 3}};
    const RVProductPriceCalculator full(DesignedProducts::book(3001), 34, 2, 1, content, QStringLiteral("VID1"));
    EXPECT_EQ(full.priceOfProduct(KEY), 2000);
    EXPECT_EQ(full.priceOfPagePackages(KEY), 2 * 300);
    // The price uses the corrected counts, 2 and 3, not the 7 and 3 that were passed in: 100 + 240
    // = 340.
    EXPECT_EQ(full.priceOfContents(KEY), 2 * 50 + 3 * 80);
    EXPECT_EQ(full.priceOfLocrAreas(KEY), 2 * 500);
    EXPECT_EQ(full.priceOfVideoAreas(KEY), 700);
    // The five parts add up to 4640.
    EXPECT_EQ(full.unitPrice(KEY), 2000 + 600 + 340 + 1000 + 700);
    // Without a key the price is the one for an online mail order at no particular level.
    EXPECT_EQ(full.unitPrice(), full.unitPrice(KEY));
    EXPECT_TRUE(full.isOrderable(KEY));
    EXPECT_EQ(full.productName(), QStringLiteral("Fotobuch 3001"));

    // The other book has none of the add-ons: only its own price, with a warning per part.
    const RVMessageCapture capture;
    // Created after the capture, so that warnings from construction and from pricing are both
    // counted.
    const RVProductPriceCalculator bare(DesignedProducts::book(3002), 34, 2, 1, content, QStringLiteral("VID1"));
    EXPECT_EQ(bare.unitPrice(KEY), 2000);
    // Two messages, one for each content class, 11 and 21.
    EXPECT_EQ(capture.count(QStringLiteral("Content nicht spezifiziert")), 2);
    EXPECT_EQ(capture.count(QStringLiteral("Locr Karten Zuschlagsartikel nicht gefunden. Fotobuch 3002")), 1);
    EXPECT_EQ(capture.count(QStringLiteral("Video Zuschlagsartikel VID1 nicht gefunden")), 1);
    // An add-on that is not linked does not block the order; only one that is linked but has no
    // price does, as the next test shows.
    EXPECT_TRUE(bare.isOrderable(KEY));

    // Without a page-package add-on the other four parts remain.
    const RVProductPriceCalculator unpaged(DesignedProducts::book(3004), 34, 2, 1, content, QStringLiteral("VID1"));
    // The count follows from the pages alone and is still 2; only the list of bought packages is
    // empty.
    EXPECT_EQ(unpaged.countPagePackages(), 2);
    EXPECT_TRUE(unpaged.boughtPagePackages().isEmpty());
    EXPECT_EQ(unpaged.unitPrice(KEY), 2000 + 340 + 1000 + 700);
}

TEST(RVProductPriceCalculatorTest, OrderableOnlyWhenEveryPartHasAPrice)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const DesignedProducts products;
    ASSERT_TRUE(products.isRead());
    // At the minimum of 26 pages no package is needed, so the book's own price decides.
    RVProductPriceCalculator calculator(DesignedProducts::book(3001), 26);
    EXPECT_TRUE(calculator.isOrderable(KEY));
    // Class 22 is linked to this book but has no price.
    calculator.setAdditionalContent({{QStringLiteral("22"), 1}});
    EXPECT_FALSE(calculator.isOrderable(KEY));
    // Kiosk orders have no prices at all.
    calculator.setAdditionalContent({});
    EXPECT_FALSE(calculator.isOrderable(RVAPMPriceKey(RVOrderSource::kioskOnSite(), -1, DISCOUNT_MODEL_ANY)));

    const RVProductPriceCalculator nothing(nullptr, 30);
    EXPECT_EQ(nothing.productName(), QStringLiteral("unknown product"));
    EXPECT_EQ(nothing.unitPrice(KEY), 0);
    EXPECT_FALSE(nothing.isOrderable(KEY));
    EXPECT_TRUE(nothing.boughtPagePackages().isEmpty());
}

} // namespace
