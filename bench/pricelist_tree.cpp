// The price list page on a shipping group of 500 articles with 6 discount limits each:
// building the product tree (a change of group) against one change of order source, which
// lets the rows redraw without rebuilding the tree, in one run; and the delegate's cached
// documents after 10 currency toggles.
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVOrderSource.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVDirectoryConfig.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVVersionConfig.h"
#include "pricelistdialog/views/RVPriceListItemDelegate.h"
#include "pricelistdialog/widgets/RVPriceListWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

// Writes a price list, ordering details and currencies to a temporary folder, opens an
// RVPriceListWidget on them and drives it through the calls a user's choices would make. Each run
// first changes the shipping group and then the order source, and the shortest time of each kind
// is kept. The folder has to be set as resource path and filled before the account number is set
// and the page is built. The tree's size is checked after the timing, and a wrong size or an
// unexpected delegate ends the run with 1.
constexpr int ACCOUNT = 8;
constexpr int ARTICLES = 500;
constexpr int LIMITS = 6;
constexpr int RUNS = 3;
constexpr int TOGGLES = 10;

QString article(int theIndex)
{
    QString prices;
    // One quantity per level. Raising LIMITS without adding numbers here would fill the extra
    // levels with quantity 0.
    const int quantities[LIMITS] = {1, 5, 10, 20, 50, 100};
    // Each level costs 50 less than the one before, and the index shifts the whole row: article 0
    // goes from 1000 down to 750, article 499 from 1499 down to 1249.
    for (int level = 0; level < LIMITS; ++level)
        prices += QStringLiteral("<price input_source=\"0\" delivery_type=\"1\" type=\"b\" level=\"%1\" "
                                 "quantity=\"%2\" price=\"%3\"/>")
                      .arg(level)
                      .arg(quantities[level])
                      .arg(1000 + theIndex - 50 * level);
    return QStringLiteral("<article id=\"%1\" name=\"Abzug %2\" group=\"1\" arrangement=\"trivial\">"
                          "<order_txt_lines head=\"[PRINT]\"><line>TYPE=P10</line></order_txt_lines>"
                          "<base_prices>%3</base_prices></article>")
        .arg(10000 + theIndex)
        .arg(theIndex)
        .arg(prices);
}

// Succeeds only if the file opens and takes the full length; an existing file is replaced.
bool write(const QString &thePath, const QByteArray &theContent)
{
    QFile file(thePath);
    return file.open(QIODevice::WriteOnly) && file.write(theContent) == theContent.size();
}

// Times a single call in wall-clock time; main() does the repeating and keeps the minimum.
double milliseconds(const std::function<void()> &theWork)
{
    QElapsedTimer timer;
    timer.start();
    theWork();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    RVDirectoryConfig *directories = RVDirectoryConfig::instance();
    // Both paths point to the temporary folder, so neither resources nor written files touch a
    // real installation.
    directories->setResourcePath(folder.path());
    directories->setWriteableResourcePath(folder.path());
    QString articles;
    for (int i = 0; i < ARTICLES; ++i)
        articles += article(i);
    const QString version = RVVersionConfig::instance()->votxProtocolVersion();
    // The file names carry the account and the protocol version. The first failed write skips the
    // others and ends the run.
    if (!write(folder.filePath(QStringLiteral("pricelist-%1-%2.xml").arg(ACCOUNT).arg(version)),
               QStringLiteral("<pricelist><articles>%1</articles><transfers><transfer id=\"9201\" group=\"1\">"
                              "<base_prices><price price=\"495\"/></base_prices></transfer></transfers></pricelist>")
                   .arg(articles)
                   .toUtf8()) ||
        !write(folder.filePath(QStringLiteral("orderingdetails-%1-%2.xml").arg(ACCOUNT).arg(version)),
               "<content><currencies><c id=\"EUR\"/><c id=\"CHF\" factor=\"2\"/></currencies>"
               "<groups><group id=\"1\" name=\"Fotos\" transfer_model=\"1\"/></groups></content>") ||
        !write(folder.filePath(QStringLiteral("currencies.xml")),
               "<currencies><currency isocode=\"EUR\"><symbol>E</symbol><decimalsep>,</decimalsep>"
               "<symbolinfront>no</symbolinfront><decimalplaces>2</decimalplaces></currency>"
               "<currency isocode=\"CHF\"><symbol>CHF</symbol><decimalsep>.</decimalsep>"
               "<symbolinfront>yes</symbolinfront><decimalplaces>2</decimalplaces></currency></currencies>"))
        return 1;
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    // Called for its effect alone: whatever its first use sets up happens here and not inside the
    // first timed build.
    RVOrderingDetails::instance();

    RVPriceListWidget page(RVPriceListConfig(nullptr, RVOrderSource::onlineMailOrder()), nullptr);
    auto *tree = page.findChild<QTreeWidget *>(QStringLiteral("myProductsTreeWidget"));
    double build = 0;
    double update = 0;
    for (int run = 0; run < RUNS; ++run) {
        const double built = milliseconds([&] { page.changeShippingGroup(1); });
        // The page starts with the online source, so run 0 switches to CD, run 1 back to online
        // and run 2 to CD again. Each call thus names a different source from the last; repeating
        // one might measure no change at all.
        const double updated = milliseconds(
            [&] { page.changeOrderSource(run % 2 ? RVOrderSource::onlineMailOrder() : RVOrderSource::cdMailOrder()); });
        // The first run sets the value, because the minimum with the initial 0 would stay 0.
        build = run == 0 ? built : std::min(build, built);
        update = run == 0 ? updated : std::min(update, updated);
    }
    // One top-level row per article, and at least seven columns: six limits and one more. A
    // smaller tree would make the times meaningless.
    if (tree->topLevelItemCount() != ARTICLES || tree->headerItem()->columnCount() < LIMITS + 1)
        return 1;
    auto *delegate = qobject_cast<RVPriceListItemDelegate *>(tree->itemDelegate());
    if (!delegate)
        return 1;
    // The last timed run left the CD source selected, so this returns to the starting source
    // before the documents are counted.
    page.changeOrderSource(RVOrderSource::onlineMailOrder());
    const int before = delegate->cachedDocumentCount();
    // Even toggles pass true and odd ones false, five of each. If documents of earlier currencies
    // were kept, the second count would exceed the first; both are printed and not tested.
    for (int toggle = 0; toggle < TOGGLES; ++toggle)
        page.changeCurrency(toggle % 2 == 0);
    std::printf("tree of %d articles x %d limits: build %.1f ms, changeOrderSource %.1f ms; update / build %.2f\n",
                ARTICLES, LIMITS, build, update, update / build);
    std::printf("delegate documents: %d before, %d after %d currency toggles\n", before,
                delegate->cachedDocumentCount(), TOGGLES);
    return 0;
}
