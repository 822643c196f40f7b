// One rebuild of the price calculator for a book of 30 add-ons in the four add-on groups it
// walks (tick boxes and counted frames, videos, an exclusive group of wall holders, designs),
// at 30 pages and 3 copies: the whole update() against the createBill() inside it, in one
// run, so the share of the rebuild spent pricing the bill is measured on the same load.
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVAPMBill.h"
#include "apm/prices/RVOrderStatistic.h"
#include "apm/registry/RVPageOrganizationCalculatorAPM.h"
#include "apm/registry/RVProductRegistry.h"
#include "bench/RVBenchPriceList.h"
#include "bench/RVBenchTiming.h"
#include "core/config/RVKeyAccount.h"
#include "pricelistdialog/calculator/RVCalculatorWidget.h"
#include "productbase/pages/RVPageCountOrganizationListModel.h"
#include "productbase/pages/RVPageOrganizationManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// Writes a synthetic price list and its companion files to a temporary folder, loads them through
// the application's own singletons, and builds an RVCalculatorWidget on the one book in the list.
// main() then sets pages, ticks and counts through the widget's real controls, checks that the
// result is a fully priced calculator, and times update() and createBill() on that state. The
// files have to be in place before the account number is set and the registry is asked for the
// book. The exit code is 1 when the setup or its check fails, 2 when update() misses the target
// and 0 otherwise.
constexpr int ACCOUNT = 9;
constexpr int BOOK = 3001;
constexpr int RUNS = 20;
constexpr double TARGET_MS = 50;

// Gives a base price and a bulk level from 5 items that is a tenth cheaper. The tenth is an
// integer division, so 2999 becomes 2999 - 299 = 2700 and 101 becomes 91.
QString prices(int thePrice)
{
    return QStringLiteral("<base_prices><price type=\"b\" price=\"%1\"/>"
                          "<price type=\"b\" level=\"1\" quantity=\"5\" price=\"%2\"/></base_prices>")
        .arg(thePrice)
        .arg(thePrice - thePrice / 10);
}

// Links the add-on to BOOK and derives its price from the id: 800 costs 100 and 806 costs 106. The
// multi-argument arg() fills all five places in one pass and takes strings only, hence the
// QString::number calls.
QString addOn(int theId, const QString &theClass, const QString &theHead)
{
    return QStringLiteral("<add_on id=\"%1\" name=\"Zusatz %1\" editor_name=\"Zusatz %1\" product_class=\"%2\">"
                          "<order_txt_lines head=\"%3\"><line>TYPE=%2</line></order_txt_lines><linked_articles>"
                          "<linked_article id=\"%4\"/></linked_articles>%5</add_on>")
        .arg(QString::number(theId), theClass, theHead, QString::number(BOOK), prices(100 + theId % 50));
}

/// 12 in the default group (5 tick boxes, 7 counted frames), 3 videos, 10 wall holders of
/// which one is shown, 5 designs; and the page package.
QString addOns()
{
    // The ids run on from 800 in the order of these loops: 801 to 805 GL, 806 to 812 FR, 813 to
    // 815 VID, 816 to 825 WH, 826 to 830 DSN. main() picks controls by the literal ids 800, 801
    // and 806, so a changed loop or count shifts what it finds.
    QString result = addOn(800, QStringLiteral("PG1"), QStringLiteral("[PAGES]"));
    int id = 801;
    for (int i = 1; i <= 5; ++i)
        result += addOn(id++, QStringLiteral("GL%1").arg(i), QStringLiteral("[GLOSS]"));
    for (int i = 1; i <= 7; ++i)
        result += addOn(id++, QStringLiteral("FR%1").arg(i), QStringLiteral("[FRAME]"));
    for (int i = 1; i <= 3; ++i)
        result += addOn(id++, QStringLiteral("VID%1").arg(i), QStringLiteral("[VIDEO]"));
    // Ten articles share four classes: i % 4 gives WH1 to WH4 twice and then WH1 and WH2 again,
    // all within the ^WH[1-4]$ pattern of the exclusive group in addons.xml.
    for (int i = 0; i < 10; ++i)
        result += addOn(id++, QStringLiteral("WH%1").arg(1 + i % 4), QStringLiteral("[WALL_HOLDER]"));
    for (int i = 1; i <= 5; ++i)
        result += addOn(id++, QStringLiteral("DSN%1").arg(i), QStringLiteral("[DESIGN]"));
    return result;
}

// Writes the files one after another and stops at the first failure, because the calls are joined
// by &&. The patterns in addons.xml must match the product classes made in addOns(); FR and DSN
// allow a single digit, so a tenth frame would no longer match.
bool install(const QTemporaryDir &theFolder)
{
    const QString book = QStringLiteral("<article id=\"%1\" name=\"Fotobuch\" editor_name=\"Fotobuch\" group=\"1\" "
                                        "arrangement=\"photobook\" min_pages=\"24\" max_pages=\"200\" page_step=\"2\">"
                                        "<order_txt_lines head=\"[BOOK]\"><line>TYPE=ALB6</line></order_txt_lines>%2"
                                        "</article>")
                             .arg(BOOK)
                             .arg(prices(2999));
    const QByteArray list =
        QStringLiteral("<pricelist><articles>%1</articles><add_ons>%2</add_ons><transfers>"
                       "<transfer id=\"9201\" group=\"1\"><base_prices><price price=\"495\"/></base_prices>"
                       "</transfer></transfers></pricelist>")
            .arg(book, addOns())
            .toUtf8();
    return rvBenchInstallPriceList(theFolder, ACCOUNT, list) &&
        rvBenchWrite(theFolder.filePath(QStringLiteral("addons.xml")),
                     "<addOnGroups><addOnGroup id=\"DEFAULT\"><addOn>^PG[1-9]$</addOn><addOn>^FR[0-9]$</addOn>"
                     "<addOn selectableInShoppingCart=\"true\">^GL[1-5]$</addOn></addOnGroup>"
                     "<addOnGroup id=\"[VIDEO]\"><addOn>^VID[1-9]$</addOn></addOnGroup>"
                     "<addOnGroup id=\"[WALL_HOLDER]\" exclusive=\"true\"><addOn selectableInShoppingCart=\"true\">"
                     "^WH[1-4]$</addOn></addOnGroup><addOnGroup id=\"Design\"><addOn>^DSN[0-9]$</addOn>"
                     "</addOnGroup></addOnGroups>") &&
        rvBenchWrite(theFolder.filePath(
                         QStringLiteral("orderingdetails-%1-%2.xml")
                             .arg(QString::number(ACCOUNT), RVVersionConfig::instance()->votxProtocolVersion())),
                     "<content><currencies><c id=\"EUR\"/></currencies>"
                     "<groups><group id=\"1\" name=\"Fotos\" max_order_items=\"99\"/></groups><order_sources>"
                     "<s input_source=\"0\" delivery_type=\"1\"><permitted_pay_method id=\"4\"/></s>"
                     "</order_sources></content>") &&
        rvBenchWrite(theFolder.filePath(QStringLiteral("currencies.xml")),
                     "<currencies><currency isocode=\"EUR\"><symbol>E</symbol><decimalsep>,</decimalsep>"
                     "<symbolinfront>no</symbolinfront><decimalplaces>2</decimalplaces></currency></currencies>");
}

// Finds the control of an article by asking the calculator which product each child widget of type
// T stands for, and returns the first match or null. The type is part of the search: an article is
// found only through the kind of widget it is shown with.
template <typename T>
T *control(RVCalculatorWidget &theWidget, int theArticleId)
{
    for (T *widget : theWidget.findChildren<T *>()) {
        RVProductAbstract *product = theWidget.findProduct(widget);
        if (product && product->articleID() == theArticleId)
            return widget;
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    // Takes the library's own flags out of argv. No benchmark is registered here; the timing is
    // done by bestNanoseconds below.
    benchmark::Initialize(&argc, argv);

    QTemporaryDir folder;
    if (!install(folder))
        return 1;
    // Registered before the account is set and before this program first uses the product
    // registry.
    RVPageOrganizationManager::instance()->addCalculator(new RVPageOrganizationCalculatorAPM);
    RVKeyAccount::instance()->setKeyAccountNumber(ACCOUNT);
    RVProductAbstract *book = RVProductRegistry::instance()->productWithArticleID(BOOK);
    if (!book)
        return 1;

    RVCalculatorWidget calculator;
    calculator.setConfig(RVPriceListConfig(book, RVOrderSource::onlineMailOrder()));
    // 30 pages, 3 copies, a tick and a count: the choices a rebuild carries.
    auto *pages = control<QComboBox>(calculator, 800);
    // Stays null both when there is no page combo box and when its model is of another type, so
    // the one test below covers both.
    auto *model = pages ? dynamic_cast<RVPageCountOrganizationListModel *>(pages->model()) : nullptr;
    if (!model)
        return 1;
    // The combo box wants a row, not a page count, so the model translates 30 pages into its
    // index.
    pages->setCurrentIndex(model->indexForPages(30));
    // Rebuild with the new page count first; the controls below are looked up afterwards, so no
    // widget pointer is carried over the rebuild.
    calculator.update();
    control<QCheckBox>(calculator, 801)->setChecked(true);
    control<QSpinBox>(calculator, 806)->setValue(2);
    control<QSpinBox>(calculator, BOOK)->setValue(3);
    // Delivers the events that the changes above have queued, so that the checks and timings start
    // from a settled widget.
    QCoreApplication::processEvents();
    // The static_cast relies on the calculator's layout being a QGridLayout; another layout class
    // would need a change here.
    const int rows = static_cast<QGridLayout *>(calculator.layout())->rowCount();
    const std::unique_ptr<RVAPMBill> priced(calculator.createBill());
    // Every add-on priced for the order way, none replaced by the other-delivery hint.
    if (calculator.createStatistic().value(book, -1) != 3 || rows < 25 || priced->totalFinalCost() <= 0 ||
        calculator.findChild<QLabel *>(QStringLiteral("OtherDeliveryHint")))
        return 1;

    // Repeats the rebuild with unchanged choices, so the runs all do the same work.
    const qint64 update = bestNanoseconds(RUNS, [&] { calculator.update(); });
    // The temporary unique_ptr deletes the bill inside the timed call, so the figure covers
    // creating and destroying it.
    const qint64 bill = bestNanoseconds(RUNS, [&] { std::unique_ptr<RVAPMBill>(calculator.createBill()); });
    const double updateMs = double(update) / 1e6;
    std::printf("calculator of 30 add-ons, %d grid rows: update %.2f ms (target %.0f ms), createBill %.2f ms; "
                "createBill / update %.2f\n",
                rows, updateMs, TARGET_MS, double(bill) / 1e6, double(bill) / double(update));
    // The comparison is strict: exactly 50 ms counts as a miss and returns 2.
    return updateMs < TARGET_MS ? 0 : 2;
}
