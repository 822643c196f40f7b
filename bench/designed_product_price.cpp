// The unit price of a designed product as the editor shows it: a book of 200 pages with
// page packages, five paid contents, two map areas and one video area, against one
// priceFor of its base article, in one run.
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVProductPriceCalculator.h"
#include "apm/registry/RVProductRegistry.h"
#include "bench/RVBenchPriceList.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVKeyAccount.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int ACCOUNT = 7;
// The one article id shared by the article entry, the link in every add-on and the registry
// look-up in main; they have to agree.
constexpr int BOOK = 3001;
constexpr int CALLS = 20000;

// Price tiers used unchanged by the article and by each add-on.
QString prices()
{
    return QStringLiteral("<base_prices><price type=\"b\" price=\"2999\"/>"
                          "<price type=\"b\" level=\"1\" quantity=\"5\" price=\"2799\"/></base_prices>");
}

// One add-on linked to BOOK. theClass fills every %2, so it is the name, the product class and the
// TYPE line at once: PG1 gives TYPE=PG1.
QString addOn(int theId, const QString &theClass, const QString &theHead)
{
    // The five-argument arg() fills all places in one pass, so inserted text is not searched for
    // place markers again.
    return QStringLiteral("<add_on id=\"%1\" name=\"%2\" product_class=\"%2\"><order_txt_lines head=\"%3\">"
                          "<line>TYPE=%2</line></order_txt_lines><linked_articles><linked_article id=\"%4\"/>"
                          "</linked_articles>%5</add_on>")
        .arg(QString::number(theId), theClass, theHead, QString::number(BOOK), prices());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    // The page range decides the package count checked below: from 24 to 200 pages in steps of 4
    // is (200 - 24) / 4 = 44.
    const QString book = QStringLiteral("<article id=\"%1\" name=\"Fotobuch\" group=\"1\" arrangement=\"photobook\" "
                                        "min_pages=\"24\" max_pages=\"200\" page_step=\"4\"><order_txt_lines "
                                        "head=\"[BOOK]\"><line>TYPE=ALB6</line></order_txt_lines>%2</article>")
                             .arg(BOOK)
                             .arg(prices());
    // The class names have to match the patterns written to addons.xml below: PG1 fits ^PG[1-9]$,
    // LM1 fits ^LM1$ and VID1 fits ^VID[1-9]$.
    QString addOns = addOn(801, QStringLiteral("PG1"), QStringLiteral("[PAGES]")) +
        addOn(802, QStringLiteral("LM1"), QStringLiteral("[MAP]")) +
        addOn(803, QStringLiteral("VID1"), QStringLiteral("[VIDEO]"));
    // Each class is used twice, as an add-on name and as a key of the content map, and must fit
    // ^[123][0-9]$.
    const QStringList classes {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("20"), QStringLiteral("21"),
                               QStringLiteral("30")};
    // Ids run from 810 to 814, clear of 801 to 803 above.
    for (int i = 0; i < classes.size(); ++i)
        addOns += addOn(810 + i, classes.at(i), QStringLiteral("[DESIGN]"));
    const QByteArray list = QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons><transfers>"
                                           "<transfer id=\"9201\" group=\"1\"><base_prices><price price=\"495\"/>"
                                           "</base_prices></transfer></transfers></pricelist>")
                                .arg(book, addOns)
                                .toUtf8();
    if (!rvBenchInstallPriceList(folder, ACCOUNT, list) ||
        !rvBenchWrite(folder.filePath(QStringLiteral("addons.xml")),
                      "<addOnGroups><addOnGroup id=\"DEFAULT\"><addOn>^PG[1-9]$</addOn><addOn>^[123][0-9]$</addOn>"
                      "<addOn>^LM1$</addOn></addOnGroup><addOnGroup id=\"[VIDEO]\"><addOn>^VID[1-9]$</addOn>"
                      "</addOnGroup></addOnGroups>"))
        return 1;
    // The same number the price list was installed under, set before the registry is first asked
    // for a product.
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    RVProductAbstract *product = RVProductRegistry::instance()->productWithArticleID(BOOK);
    if (!product)
        return 1;

    // Five classes with the value 3 each.
    QMap<QString, int> content;
    for (const QString &priceClass : classes)
        content.insert(priceClass, 3);
    const RVProductPriceCalculator designed(product, 200, 2, 1, content, QStringLiteral("VID1"));
    const RVAPMPriceKey key(RVOrderSource::onlineMailOrder(), -1, DISCOUNT_MODEL_ANY);
    // Guards the figures: without 44 packages, or with a unit price no higher than the base
    // article's, the add-ons would not have entered the price and the ratio would mean nothing.
    if (designed.countPagePackages() != 44 || designed.unitPrice(key) <= designed.priceOfProduct(key))
        return 1;

    double unitPrice = 0;
    double priceFor = 0;
    // Both measurements alternate within a run, so a slow phase of the machine tends to touch
    // both; the lowest of three runs is kept for each.
    for (int run = 0; run < 3; ++run) {
        const double designedRun =
            nanosecondsPerCall([&] { benchmark::DoNotOptimize(designed.unitPrice(key)); }, CALLS);
        const double articleRun = nanosecondsPerCall(
            [&] { benchmark::DoNotOptimize(product->priceFor(key, 1, 1, nullptr, nullptr)); }, CALLS);
        // The first run is taken as it is, because the initial 0 would win every std::min.
        unitPrice = run == 0 ? designedRun : std::min(unitPrice, designedRun);
        priceFor = run == 0 ? articleRun : std::min(priceFor, articleRun);
    }
    std::printf("designed book (44 page packages, 5 contents, 2 map areas, 1 video area): unitPrice %.0f ns\n",
                unitPrice);
    std::printf("priceFor of the base article: %.0f ns; unitPrice / priceFor: %.1f\n", priceFor, unitPrice / priceFor);
    return 0;
}
