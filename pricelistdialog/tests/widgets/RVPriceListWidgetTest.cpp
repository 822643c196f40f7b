/*
 * Checks the price list page against a test catalogue: rows, texts, order, colours and signals of
 * its product, express fee and transfer trees. A test first builds a Catalogue and asserts that it
 * was read, then mostly creates a Page, switches group, currency, order source or product on it,
 * and compares what the trees display. The catalogue has to exist before the page, since the page
 * fills its trees while being set up; as the later local, the page is also destroyed first. All
 * tests but one run their body only where inFreshProcess() is true; the exception starts child
 * processes itself and compares their reports.
 */
#include "pricelistdialog/widgets/RVPriceListWidget.h"

#include "apm/catalogue/RVProductPagevo.h"
#include "apm/prices/RVAPMBill.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVAPMStatus.h"
#include "apm/prices/RVOrderStatistic.h"
#include "guiwidgets/frame/RVAppearanceConfig.h"
#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogGroupTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogTransferTreeHeaderItem.h"
#include "pricelistdialog/items/RVPriceListDialogTransferTreeItem.h"
#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "pricelistdialog/tests/widgets/RVPriceListTreeSupport.h"
#include "testsupport/RVMessageCapture.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestWatchdog.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace RVPriceListCatalogue;

namespace {

const QString OTHER_DELIVERY = QStringLiteral("Bitte wählen Sie einen anderen Lieferweg");
// The shape names are compared with the displayed text of top-level rows by exact match, so they
// must agree with the catalogue's shape names to the character, including the sizes in brackets.
const QString SHAPE_13 = QStringLiteral("Orlavo Fotobuch Individuell");
const QString SHAPE_7 = QStringLiteral("Orlavo Fotobuch Quer (28 x 21 cm)");
const QString SHAPE_4 = QStringLiteral("Orlavo Fotobuch Groß (21 x 28 cm)");
const QString SHAPE_12 = QStringLiteral("Orlavo Fotobuch Panorama XXL (42 x 30 cm)");
const QString SHAPE_11 = QStringLiteral("Orlavo Fotobuch Panorama (38 x 29 cm)");

/// A page on the catalogue, showing shipping group 1 for the mail order, standard express.
class Page
{
public:
    Page()
        : myPage(RVPriceListConfig(nullptr, RVOrderSource::onlineMailOrder()), nullptr)
    {
        // Both changes rebuild what the page shows, so a new Page already has filled trees. The
        // tests rely on group 1 being the starting point unless they switch themselves.
        myPage.changeExpressType(RVExpressType(EXPRESS_TYPE_0));
        myPage.changeShippingGroup(1);
    }

    // Looks the tree up by its object name, by default the product tree. Renaming a widget in the
    // page breaks these lookups at run time, not at compile time.
    QTreeWidget *tree(const char *theName = "myProductsTreeWidget")
    {
        return myPage.findChild<QTreeWidget *>(QLatin1String(theName));
    }
    bool shows(const char *theName)
    {
        QWidget *widget = myPage.findChild<QWidget *>(QLatin1String(theName));
        // isHidden() is asked rather than !isVisible(), because several tests never show the page:
        // its children are then not visible, yet only those hidden themselves count as hidden. A
        // name that no widget carries also counts as not shown.
        return widget && !widget->isHidden();
    }
    QTreeWidgetItem *topLevel(const QString &theName)
    {
        // Without Qt::MatchRecursive the search covers top-level rows only, so an add-on such as
        // "Rahmen" below a product is not found here. The match is on the displayed text, escaping
        // included.
        const QList<QTreeWidgetItem *> found = tree()->findItems(theName, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    RVPriceListWidget myPage;
};

// Rows in pre-order, each parent directly before its children, whether or not it is expanded. With
// everything expanded this is the order on screen from top to bottom, which the colour test
// depends on.
QList<QTreeWidgetItem *> allRows(QTreeWidget *theTree)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItemIterator it(theTree); *it; ++it)
        rows << *it;
    return rows;
}

TEST(RVPriceListWidgetTest, TreeOfAShippingGroup)
{
    // Where this returns false the test ends without checks of its own; the body below runs only
    // in the process for which it returns true. The same guard opens the other tests, so that one
    // test's catalogue does not meet another's.
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    // Created before the page, because the rows are built while Page is constructed and a message
    // from that time would otherwise be missed.
    RVMessageCapture messages;
    Page page;

    // Storage, rejected, page package and free theme: no rows of their own. Books by shape
    // sequence (13 first, 7 before 4, 12 before 11), merged where their shape names fall.
    EXPECT_EQ(topLevelNames(page.tree()),
              (QStringList {QStringLiteral("10 x 15 Abzug"), QStringLiteral("A&lt;b&gt;&amp;C"), SHAPE_13, SHAPE_7,
                            SHAPE_4, SHAPE_12, SHAPE_11, QStringLiteral("Wandkalender")}));
    // Page makes two changes in its constructor, yet the product with the unknown shape may be
    // reported only once in total.
    EXPECT_EQ(messages.count(QStringLiteral("unknown shape for product: 3007")), 1);
    EXPECT_TRUE(page.myPage.productTreeHasChildren());

    // One shape group with its two book groups ordered by binding name; the A4 book carries
    // its base price, its page package and the frame add-on, which also hangs under the print.
    QTreeWidgetItem *large = page.topLevel(SHAPE_4);
    ASSERT_TRUE(large);
    ASSERT_EQ(large->childCount(), 2);
    EXPECT_EQ(large->child(0)->text(0), QStringLiteral("Hardcover"));
    EXPECT_EQ(large->child(1)->text(0), QStringLiteral("Softcover"));
    QStringList bookRows;
    for (int i = 0; i < large->child(0)->childCount(); ++i)
        bookRows << large->child(0)->child(i)->text(0);
    EXPECT_EQ(bookRows,
              (QStringList {QStringLiteral("Grundpreis für 24 Seiten"),
                            QStringLiteral("Weitere 4 Seiten (max 96 Seiten)"), QStringLiteral("Rahmen")}));
    QTreeWidgetItem *print = page.topLevel(QStringLiteral("10 x 15 Abzug"));
    // The null check comes first in the condition, so a missing row fails the assertion instead of
    // being dereferenced.
    ASSERT_TRUE(print && print->childCount() == 1);
    EXPECT_EQ(print->child(0)->text(0), QStringLiteral("Rahmen"));
    // Group rows, product rows and add-on rows share one item type. Telling them apart therefore
    // takes a dynamic_cast, as the test of the switches does.
    for (QTreeWidgetItem *row : allRows(page.tree()))
        EXPECT_EQ(row->type(), RVPriceListDialogAbstractTreeItem::ITEM_TYPE);

    // A shipping group without articles: the header alone.
    page.myPage.changeShippingGroup(9);
    EXPECT_EQ(page.tree()->topLevelItemCount(), 0);
    EXPECT_EQ(page.tree()->headerItem()->text(0), QStringLiteral("Produkt"));
    EXPECT_FALSE(page.myPage.productTreeHasChildren());
}

TEST(RVPriceListWidgetTest, PriceColumns)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // Product rows keep their prices when expanded: the print has a child and still shows its
    // price below. Only group rows blank theirs.
    page.myPage.expandAll();

    // This order fixes the column indexes used below: 1 is the price, 3 the price from 100
    // products, 4 the package of 10, 6 the delivery time. The last column has no heading.
    EXPECT_EQ(
        rowTexts(page.tree()->headerItem()),
        (QStringList {QStringLiteral("Produkt"), QStringLiteral("Preis (in \u20ac)"), QStringLiteral("ab 1 Produkten"),
                      QStringLiteral("ab 100 Produkten"), QStringLiteral("für 10 Produkte"),
                      QStringLiteral("ab 11 Produkten"), QStringLiteral("Lieferzeit"), QString()}));
    // A running offer strikes the regular price out in red; an ended one does not. The name
    // is escaped, so it shows as written.
    QTreeWidgetItem *print = page.topLevel(QStringLiteral("10 x 15 Abzug"));
    ASSERT_TRUE(print);
    // The cell holds rich text: the current price first, then the regular one struck through.
    // Amounts are kept in hundredths, so 19 and 25 become 0,19 and 0,25.
    EXPECT_EQ(print->text(1), QStringLiteral("0,19 <s style=\"color: red;\">0,25</s>"));
    EXPECT_EQ(print->text(3), QStringLiteral("0,15"));
    // A shipping time with two different bounds is written as a range; the calendar further down
    // shows the form with a single number.
    EXPECT_EQ(print->text(6), QStringLiteral("2 - 4 Arbeitstage"));
    // An add-on shows its price of 0 as an amount.
    EXPECT_EQ(print->child(0)->text(1), QStringLiteral("0,00"));
    QTreeWidgetItem *escaped = page.topLevel(QStringLiteral("A&lt;b&gt;&amp;C"));
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->text(1), QStringLiteral("0,30"));
    // No first price: the other-delivery text; packages of model P are marked.
    QTreeWidgetItem *calendar = page.topLevel(QStringLiteral("Wandkalender"));
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->text(1), OTHER_DELIVERY);
    // One star is the mark in a group of transfer model 1. In a group of model 2 the mark has
    // three, as one and two stars already stand at the headings of its transfer columns.
    EXPECT_EQ(calendar->text(4), QStringLiteral("15,00 *"));
    EXPECT_EQ(calendar->text(6), QStringLiteral("3 Arbeitstage"));
    // Express fees of a positive price exist in the group for a product with an express
    // shipping time.
    EXPECT_FALSE(print->icon(0).isNull());
    EXPECT_TRUE(escaped->icon(0).isNull());

    // Transfer model 2: the two transfer columns after the limits.
    page.myPage.changeShippingGroup(2);
    const QStringList header = rowTexts(page.tree()->headerItem());
    // Guards the at() calls below, which must not be given an index beyond the end of the list.
    ASSERT_GE(header.size(), 8);
    EXPECT_EQ(header.at(6), QStringLiteral("Versandkosten*"));
    EXPECT_EQ(header.at(7), QStringLiteral("Mengenzuschlag**"));
    QTreeWidgetItem *cushion = page.topLevel(QStringLiteral("Kissen"));
    ASSERT_TRUE(cushion);
    EXPECT_EQ(cushion->text(6), QStringLiteral("3,00"));
    EXPECT_EQ(cushion->text(7), QStringLiteral("1,00"));
}

TEST(RVPriceListWidgetTest, PackagePricesAreMarkedByTheTransferModelOfTheirShippingGroup)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The shipping groups of the ordering details, not the transfer articles, decide the mark.
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" transfer_model=\"1\"/>"
                                                "<group id=\"2\" name=\"Geschenke\" transfer_model=\"2\"/>"
                                                "<group id=\"3\" name=\"Poster\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // Each case names its column by heading instead of index, since the columns differ from group
    // to group. The headings show how package levels are written: a level up to 10 is "für 10
    // Produkte", and the open one after it begins at 10 + 1, so "ab 11 Produkten".
    const struct
    {
        int group;
        const char *article;
        QString heading, text;
    } cases[] = {
        {1, "Wandkalender", QStringLiteral("für 10 Produkte"), QStringLiteral("15,00 *")},
        // The last package level has no upper limit: it is headed by where it begins.
        {1, "Wandkalender", QStringLiteral("ab 11 Produkten"), QStringLiteral("12,00 *")},
        {2, "Kissen", QStringLiteral("für 5 Produkte"), QStringLiteral("40,00 ***")},
        {2, "Kissen", QStringLiteral("ab 6 Produkten"), QStringLiteral("35,00 ***")},
        // Not a package: no mark.
        {2, "Kissen", QStringLiteral("Preis (in \u20ac)"), QStringLiteral("10,00")},
        {2, "Puzzle", QStringLiteral("ab 10 Produkten"), QStringLiteral("4,50")},
    };
    for (const auto &c : cases) {
        // The brackets are needed: they make the second operand a std::string first. Without them
        // the article and the blank would be two char pointers, which cannot be added.
        SCOPED_TRACE(c.article + (" " + c.heading).toStdString());
        page.myPage.changeShippingGroup(c.group);
        const int column = rowTexts(page.tree()->headerItem()).indexOf(c.heading);
        // Rejects two results at once: -1 for a heading that is missing and 0 for the product name
        // column, which never holds a price.
        ASSERT_GT(column, 0);
        QTreeWidgetItem *row = page.topLevel(QString::fromUtf8(c.article));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text(column), c.text);
    }
    // The page still shows group 2 here, the group of the last case, so the hint must explain the
    // mark with three stars. A case of another group added at the end would change what this line
    // sees.
    EXPECT_TRUE(page.myPage.findChild<QLabel *>(QStringLiteral("myNoTransferHintLabel"))
                    ->text()
                    .startsWith(QStringLiteral("<small>***\t")));
    page.myPage.resize(1400, 400);
    page.myPage.show();
    EXPECT_TRUE(
        page.myPage.grab().save(RVStagedResources::screenshotPath(QStringLiteral("pricelist_page_package_mark.png"))));
}

TEST(RVPriceListWidgetTest, OfferRunsUntilItsEndInTheRowAndTheBillAlike)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // One offer article per case: its number, its name, the end of its offer, and whether the
    // offer must still be running at the time of the test.
    struct Case
    {
        int article;
        const char *name;
        QString end;
        bool running;
    };
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The ends lie around the present moment. The last second of today is still ahead, midnight at
    // the start of today has been reached, and midnight at the start of tomorrow is ahead although
    // its time of day is the same as in the second case. Comparing dates alone could not tell the
    // first two apart.
    const QList<Case> cases {{1011, "Angebot bis heute Abend", today + QStringLiteral("T23:59:59"), true},
                             {1012, "Angebot bis heute früh", today + QStringLiteral("T00:00:00"), false},
                             {1013, "Angebot bis morgen", offerDate(1) + QStringLiteral("T00:00:00"), true}};
    // The articles differ only in number, name, model and offer end; each costs 19 with a regular
    // price of 25. A difference in the result can thus only come from the end date.
    QString offers;
    for (const Case &c : cases)
        offers += RVCatalogueFixture::article(
            c.article, QString::fromUtf8(c.name), 1, QStringLiteral("trivial"), QStringLiteral("[PRINT]"),
            QStringLiteral("P%1").arg(c.article), QString(),
            prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"19\" non_offer_price=\"25\" "
                                        "end_offer_date=\"%1\"")
                             .arg(c.end))));
    const Catalogue catalogue(QByteArray(), CURRENCIES, QByteArray(), offers);
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem *row = page.topLevel(QString::fromUtf8(c.name));
        ASSERT_NE(row, nullptr);
        // The ended offer still costs 0,19: its end removes the struck regular price, not the
        // price itself.
        EXPECT_EQ(row->text(1),
                  c.running ? QStringLiteral("0,19 <s style=\"color: red;\">0,25</s>") : QStringLiteral("0,19"));
        // The bill is computed apart from the page, but for the same group, order source and
        // express type and for one piece, so that both judge the same price entry.
        RVOrderStatistic statistic;
        statistic.add(Catalogue::product(c.article), 1);
        RVAPMStatus status;
        status.setOrderSource(RVOrderSource::onlineMailOrder());
        const RVAPMBill bill(1, statistic, RVExpressType(EXPRESS_TYPE_0), status, 0);
        ASSERT_NE(bill.billPosition(Catalogue::product(c.article)), nullptr);
        // -1 is the bill's value for no regular price to show, which keeps it distinct from a real
        // price of 0.
        EXPECT_EQ(bill.billPosition(Catalogue::product(c.article))->nonOfferPrice(), c.running ? 25 : -1);
    }
}

TEST(RVPriceListWidgetTest, GroupRowsShowTheLowestPricesWhileCollapsed)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // The row starts collapsed, so it shows the minimum over both of its binding groups. The
    // hardcover alone begins at 25,00, as its own row shows, hence 19,00 for the shape.
    QTreeWidgetItem *large = page.topLevel(SHAPE_4);
    ASSERT_TRUE(large);
    // The softcover (19,00) is the lowest at the first limits; the page package (4,00)
    // never lowers the minimum; no book has a price at the package limits.
    EXPECT_EQ(large->text(1), QStringLiteral("ab 19,00"));
    EXPECT_EQ(large->text(3), QStringLiteral("ab 18,00"));
    EXPECT_EQ(large->text(4), QString());
    EXPECT_EQ(large->child(0)->text(1), QStringLiteral("ab 25,00"));
    EXPECT_EQ(large->child(0)->text(6), QStringLiteral("5 Arbeitstage"));
    // The delivery time appears at the hardcover group but is not carried up to the shape row
    // above it.
    EXPECT_EQ(large->text(6), QString());

    // Expanding blanks the minimum, because the rows below now show the prices themselves;
    // collapsing must bring back the same text, and a tooltip that offers the details.
    large->setExpanded(true);
    EXPECT_EQ(large->text(1), QString());
    large->setExpanded(false);
    EXPECT_EQ(large->text(1), QStringLiteral("ab 19,00"));
    EXPECT_EQ(large->data(0, Qt::ToolTipRole).toString(), QStringLiteral("Preisdetails einblenden"));
}

/// Every cell of the product tree, as "column: text".
QStringList cells(QTreeWidget *theTree)
{
    QStringList texts;
    for (QTreeWidgetItem *row : allRows(theTree)) {
        // Starts at column 1, so that the names, which are not amounts, stay out of the search for
        // old prices.
        for (int column = 1; column < row->columnCount(); ++column)
            texts << QStringLiteral("%1: %2").arg(column).arg(row->text(column));
    }
    return texts;
}

TEST(RVPriceListWidgetTest, SwitchesLeaveNoOldPrices)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // Rebuilt from a group of 6 limits.
    page.myPage.changeShippingGroup(3);
    page.myPage.changeShippingGroup(1);

    // The second currency writes every amount anew, in the group rows too.
    page.myPage.changeCurrency(true);
    // The first currency writes amounts with a comma and the second with a point, so a comma left
    // in any cell is a price that was not rewritten. The shape row goes from 19,00 to 9.50.
    for (const QString &cell : cells(page.tree()))
        EXPECT_FALSE(cell.contains(QLatin1Char(','))) << qPrintable(cell);
    EXPECT_EQ(page.topLevel(SHAPE_4)->text(1), QStringLiteral("ab 9.50"));
    page.myPage.changeCurrency(false);
    EXPECT_EQ(page.topLevel(SHAPE_4)->text(1), QStringLiteral("ab 19,00"));

    // Another order source without prices or shipping times: no group keeps an old minimum,
    // and the header's surplus columns take no room.
    QTreeWidgetItem *header = page.tree()->headerItem();
    // The column count is taken before the switch, because the header keeps it afterwards: columns
    // no longer needed are emptied and shrunk, not removed.
    const int wide = header->columnCount();
    page.myPage.changeOrderSource(RVOrderSource::kioskOnSite());
    EXPECT_EQ(rowTexts(header).mid(0, 3),
              (QStringList {QStringLiteral("Produkt"), QStringLiteral("Preis (in \u20ac)"), QString()}));
    ASSERT_EQ(header->columnCount(), wide);
    // The reduced header uses columns 0 to 2: product, price and the one without a heading.
    // Everything from 3 on is surplus.
    for (int column = 3; column < wide; ++column) {
        EXPECT_EQ(header->text(column), QString());
        // A size of 0 by 0 has to be set explicitly. A role never set would give an invalid QSize
        // of -1 by -1 and fail here.
        EXPECT_EQ(header->data(column, Qt::SizeHintRole).toSize(), QSize(0, 0));
    }
    // Column 1 is left out of this comma check; for the group rows, the next loop covers it by
    // looking for a leftover "ab " text.
    for (QTreeWidgetItem *row : allRows(page.tree())) {
        for (int column = 2; column < row->columnCount(); ++column)
            EXPECT_FALSE(row->text(column).contains(QLatin1Char(','))) << qPrintable(row->text(0));
    }
    for (QTreeWidgetItem *row : allRows(page.tree())) {
        if (dynamic_cast<RVPriceListDialogGroupTreeItem *>(row)) {
            for (int column = 1; column < row->columnCount(); ++column)
                EXPECT_FALSE(row->text(column).startsWith(QStringLiteral("ab "))) << qPrintable(row->text(0));
        }
    }
}

TEST(RVPriceListWidgetTest, ExpressAndShippingCostTrees)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // One row per fee, the lowest express type first; the header from the fee with the most
    // limits, so that every price stands under a heading.
    QTreeWidget *express = page.tree("myExpressFeeTreeWidget");
    ASSERT_EQ(express->topLevelItemCount(), 2);
    // Name, price, two further limits and a last column without heading make 5. The header follows
    // Express 2 with its three prices; had it followed Express 1, which has one, 14,90 and 9,90
    // would stand under no heading.
    EXPECT_EQ(express->columnCount(), 5);
    EXPECT_EQ(rowTexts(express->headerItem()),
              (QStringList {QString(), QStringLiteral("Preis (in \u20ac)"), QStringLiteral("ab 5 Produkten"),
                            QStringLiteral("ab 10 Produkten"), QString()}));
    EXPECT_EQ(express->topLevelItem(0)->text(0), QStringLiteral("Express 1"));
    EXPECT_EQ(express->topLevelItem(0)->text(1), QStringLiteral("9,90"));
    EXPECT_FALSE(express->topLevelItem(0)->icon(0).isNull());
    EXPECT_EQ(rowTexts(express->topLevelItem(1)).mid(0, 4),
              (QStringList {QStringLiteral("Express 2"), QStringLiteral("19,90"), QStringLiteral("14,90"),
                            QStringLiteral("9,90")}));
    for (int row = 0; row < express->topLevelItemCount(); ++row) {
        for (int column = 1; column < express->columnCount(); ++column) {
            // A cell of nothing but blanks counts as unpriced. The check below reads as an
            // implication: where there is a price, there must be a heading.
            const bool priced = !express->topLevelItem(row)->text(column).trimmed().isEmpty();
            EXPECT_TRUE(!priced || !express->headerItem()->text(column).isEmpty()) << row << "," << column;
        }
    }
    page.myPage.resize(1000, 700);
    EXPECT_TRUE(page.myPage.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_list_express.png"))));
    // A transfer of model 1 with two limits: 3 columns, headings from column 0.
    QTreeWidget *transfer = page.tree("myTransferTreeWidget");
    // This tree has no name column, so its prices begin in column 0: 4,95 at first and 0,00 from
    // 20 products. This is also why column 0 is left-aligned and the price columns after it are
    // right-aligned.
    EXPECT_EQ(transfer->columnCount(), 3);
    EXPECT_EQ(rowTexts(transfer->headerItem()),
              (QStringList {QStringLiteral("Preis (in \u20ac)"), QStringLiteral("ab 20 Produkten"), QString()}));
    EXPECT_EQ(transfer->headerItem()->data(0, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    EXPECT_EQ(transfer->headerItem()->data(1, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
    ASSERT_EQ(transfer->topLevelItemCount(), 1);
    EXPECT_EQ(transfer->topLevelItem(0)->text(0), QStringLiteral("4,95"));
    EXPECT_EQ(transfer->topLevelItem(0)->text(1), QStringLiteral("0,00"));
}

TEST(RVPriceListWidgetTest, ShippingCostRowsOnlyForATransferOfModel1)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    // Group 2's transfer is of the other model, group 3 has none: the header names the price
    // alone and asks for two columns, the row stays empty.
    const struct
    {
        int group;
        QStringList header, row;
        int columns;
    } cases[] = {
        {1,
         {QStringLiteral("Preis (in \u20ac)"), QStringLiteral("ab 20 Produkten"), QString()},
         {QStringLiteral("4,95"), QStringLiteral("0,00"), QString()},
         3},
        {2, {QStringLiteral("Preis (in \u20ac)"), QString()}, {}, 2},
        {3, {QStringLiteral("Preis (in \u20ac)"), QString()}, {}, 2},
    };
    // One header through every group: the surplus columns of a wider one lose their text.
    RVPriceListDialogTransferTreeHeaderItem header {RVPriceListConfig()};
    // The widest case comes first and has to stay there: going from 3 columns to 2 leaves column 2
    // as the surplus one whose text must disappear.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        RVPriceListConfig config(nullptr, RVOrderSource::onlineMailOrder());
        config.setShippingGroupId(c.group);
        // A new spy for each case counts the signal of one update only. It must arrive even when
        // the number stays the same, as between groups 2 and 3, which both ask for 2 columns.
        QSignalSpy counts(&header, &RVPriceListDialogTransferTreeHeaderItem::columnCountChanged);
        header.updateItem(config);
        ASSERT_EQ(counts.count(), 1);
        EXPECT_EQ(counts.first().first().toInt(), c.columns);
        EXPECT_EQ(rowTexts(&header).mid(0, c.columns), c.header);
        for (int column = c.columns; column < header.columnCount(); ++column)
            EXPECT_EQ(header.text(column), QString()) << column;
        // For groups 2 and 3 the row has no columns at all, which rowTexts() turns into an empty
        // list, not a list of empty texts.
        const RVPriceListDialogTransferTreeItem row(config);
        EXPECT_EQ(rowTexts(&row), c.row);
    }
}

TEST(RVPriceListWidgetTest, WhatThePageShows)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // The express and transfer trees are shown together with their head labels. The two transfer
    // hints belong to groups 2 and 3, whose product trees have the columns marked with one and two
    // stars; group 1 lists its shipping costs in the transfer tree instead.
    const struct
    {
        int group;
        bool express, transfer, transferHints, noTransferHint;
        int transferRows;
    } cases[] = {{1, true, true, false, true, 1}, {2, false, false, true, true, 0}, {3, false, false, true, false, 0}};
    for (const auto &c : cases) {
        page.myPage.changeShippingGroup(c.group);
        EXPECT_EQ(page.shows("myExpressFeeTreeWidget"), c.express) << c.group;
        EXPECT_EQ(page.shows("myExpressFeeHeadLabel"), c.express) << c.group;
        EXPECT_EQ(page.shows("myTransferTreeWidget"), c.transfer) << c.group;
        EXPECT_EQ(page.shows("myTransferHeadLabel"), c.transfer) << c.group;
        EXPECT_EQ(page.shows("myBaseTransferHintLabel"), c.transferHints) << c.group;
        EXPECT_EQ(page.shows("myUnitTransferHintLabel"), c.transferHints) << c.group;
        EXPECT_EQ(page.shows("myNoTransferHintLabel"), c.noTransferHint) << c.group;
        EXPECT_EQ(page.tree("myTransferTreeWidget")->topLevelItemCount(), c.transferRows) << c.group;
    }
    // The loop ended on group 3, where this label is hidden, so the page goes back to group 2
    // before the text is read.
    page.myPage.changeShippingGroup(2);
    EXPECT_TRUE(page.myPage.findChild<QLabel *>(QStringLiteral("myNoTransferHintLabel"))
                    ->text()
                    .startsWith(QStringLiteral("<small>***\t")));
}

TEST(RVPriceListWidgetTest, TheTreeDoesNotFollowTheOrderOfThePriceList)
{
    const char *const seedVariable = "RV_PRICE_LIST_SHUFFLE_SEED";
    // Both roles live in this test: a child builds the trees for one seed and reports them as
    // text, while the parent starts the children and compares. inFreshProcess() would not do,
    // because the parent has work of its own here.
    if (RVTestChild::isChild()) {
        const Catalogue catalogue(QByteArray(), CURRENCIES, QByteArray(), QString(),
                                  qEnvironmentVariable(seedVariable).toUInt());
        // Returning without a report is noticed by the parent, whose search for "Wandkalender"
        // then fails and prints the child's error output.
        if (!catalogue.isRead())
            return;
        Page page;
        QStringList trees;
        // The header and all rows of the three trees are reported for every group, so a change of
        // order anywhere in them shows up as a differing line.
        for (int group : {1, 2, 3, 4}) {
            page.myPage.changeShippingGroup(group);
            page.myPage.expandAll();
            trees << describeTree(page.tree()) << describeTree(page.tree("myExpressFeeTreeWidget"))
                  << describeTree(page.tree("myTransferTreeWidget"));
        }
        RVTestChild::report(trees.join(QLatin1Char('\n')));
        return;
    }
    // The price list as written, then its articles and add-ons in three other orders.
    QString written;
    // Seed 0 must come first: its report becomes the reference in written, with which the other
    // three are compared.
    for (unsigned seed : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        RVTestChild child;
        child.start({{QString::fromLatin1(seedVariable), QString::number(seed)}});
        const QString tree = child.waitForReport();
        EXPECT_TRUE(child.waitForFinished()) << child.standardError().right(2000).toStdString();
        // Keeps the comparison meaningful, since two empty reports would be equal as well.
        ASSERT_TRUE(tree.contains(QStringLiteral("Wandkalender"))) << child.standardError().right(2000).toStdString();
        if (seed == 0)
            written = tree;
        else
            EXPECT_EQ(tree.split(QLatin1Char('\n')), written.split(QLatin1Char('\n')));
    }
}

TEST(RVPriceListWidgetTest, SelectionReportsTheProductAndItsEchoChangesNothing)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    QList<RVProductAbstract *> changed;
    QObject::connect(&page.myPage, &RVPriceListWidgetAbstract::productChanged, &page.myPage,
                     [&changed](RVProductAbstract *theProduct) { changed << theProduct; });
    QTreeWidgetItem *large = page.topLevel(SHAPE_4);
    ASSERT_TRUE(large);
    // A group row stands for no single product, so making it current must not report one.
    page.tree()->setCurrentItem(large);
    EXPECT_EQ(changed.count(), 0);
    // The first row below the hardcover group is the base price of the A4 book. Selecting such a
    // price row reports the book it belongs to.
    page.tree()->setCurrentItem(large->child(0)->child(0));
    ASSERT_EQ(changed.count(), 1);
    RVProductAbstract *book = Catalogue::product(BOOK_A4);
    EXPECT_EQ(changed.first(), book);
    // The receiver of productChanged may hand the same product back to the page. As it is already
    // the current one, this must not start an update; otherwise selection and update could keep
    // triggering each other.
    QSignalSpy updates(&page.myPage, &RVPriceListWidgetAbstract::updateGroupItems);
    page.myPage.changeProduct(book);
    EXPECT_EQ(updates.count(), 0);

    // A product of another group brings that group's transfer model and trees.
    page.myPage.changeProduct(Catalogue::product(5001));
    EXPECT_EQ(page.myPage.config().shippingGroupId(), 2);
    EXPECT_EQ(page.myPage.config().transferModel(), TRANSFER_MODEL_2);
    EXPECT_TRUE(page.topLevel(QStringLiteral("Kissen")));

    // Expanding all touches only the product tree.
    page.myPage.changeShippingGroup(1);
    page.myPage.expandAll();
    EXPECT_TRUE(page.topLevel(SHAPE_4)->isExpanded());
    page.myPage.collapseAll();
    EXPECT_FALSE(page.topLevel(SHAPE_4)->isExpanded());
}

TEST(RVPriceListWidgetTest, ASlotThatChangesTheCurrencyDuringTheUpdateDoesNotHang)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // Declared before the change of currency, so that it is alive during the whole nested update.
    const RVTestWatchdog watchdog(30);
    // The second emission is the page's own update's: the slot enters the update again.
    int calls = 0;
    QObject::connect(&page.myPage, &RVPriceListWidgetAbstract::updateGroupItems, &page.myPage,
                     [&](const RVPriceListConfig &) {
                         // The slot changes the currency only on the second emission, so it cannot
                         // itself cause endless nesting. In order: 1 is the base's emission for
                         // the outer change, 2 the page's update, in which the slot sets the
                         // second currency, 3 the base's emission for that nested change, and 4
                         // the repeated outer update.
                         if (++calls == 2)
                             page.myPage.changeCurrency(true);
                     });
    page.myPage.changeCurrency(false);
    EXPECT_TRUE(page.myPage.config().showSecondCurrency());
    // The base's emission of the nested change, then the outer update once more.
    EXPECT_EQ(calls, 4);
    // The nested change came last and must win: the row shows the second currency although the
    // outer call asked for the first.
    EXPECT_EQ(page.topLevel(SHAPE_4)->text(1), QStringLiteral("ab 9.50"));
}

TEST(RVPriceListWidgetTest, OrderIsAStrictWeakOrderingPerKind)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    QList<const RVProductPagevo *> books;
    QStringList names;
    for (RVProductAbstract *product : RVProductRegistry::instance()->productsForShippingGroup(1, true)) {
        // The cast alone does not decide: a product also has to call itself a kind of book before
        // compareBooks is tried on it.
        if (auto *book = dynamic_cast<const RVProductPagevo *>(product); book && product->isKindOfBook())
            books << book;
        names << product->name();
    }
    // Adds a shape name, which is sorted among the product names at top level, and two names that
    // differ in a number of one and two digits.
    names << SHAPE_4 << QStringLiteral("Poster 10") << QStringLiteral("Poster 9");
    // With too few books the loops over triples would pass without having compared much.
    ASSERT_GE(books.size(), 6);
    // Sorting with a comparison that breaks these rules is undefined behaviour in the standard
    // library. Tried on all triples are: no item before itself, no two items each before the
    // other, and transitivity both of "before" and of "neither before the other". The last is what
    // a comparison that mixes several criteria loses most easily.
    const auto check = [](const auto &theItems, const auto &theLess) {
        for (const auto &a : theItems) {
            EXPECT_FALSE(theLess(a, a));
            for (const auto &b : theItems) {
                if (theLess(a, b)) {
                    EXPECT_FALSE(theLess(b, a));
                }
                for (const auto &c : theItems) {
                    if (theLess(a, b) && theLess(b, c)) {
                        EXPECT_TRUE(theLess(a, c));
                    }
                    const bool ab = !theLess(a, b) && !theLess(b, a);
                    const bool bc = !theLess(b, c) && !theLess(c, b);
                    if (ab && bc) {
                        EXPECT_TRUE(!theLess(a, c) && !theLess(c, a));
                    }
                }
            }
        }
    };
    check(books, compareBooks);
    check(names, compareAlpha);
}

TEST(RVPriceListWidgetTest, ProductsOnlyHasNoBookOrAddOnRows)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    // The setting has to be in the configuration when the page is built, so this test makes its
    // own page; the Page helper uses a configuration without it.
    RVPriceListConfig config(nullptr, RVOrderSource::onlineMailOrder());
    config.setShowProductsOnly(true);
    RVPriceListWidget page(config, nullptr);
    page.changeShippingGroup(1);
    auto *tree = page.findChild<QTreeWidget *>(QStringLiteral("myProductsTreeWidget"));
    EXPECT_EQ(rowTexts(tree->headerItem()), QStringList {QStringLiteral("Produkt")});
    for (QTreeWidgetItem *row : allRows(tree)) {
        EXPECT_NE(row->text(0), QStringLiteral("Rahmen"));
        EXPECT_FALSE(row->text(0).startsWith(QStringLiteral("Grundpreis")));
    }
    const QList<QTreeWidgetItem *> large = tree->findItems(SHAPE_4, Qt::MatchExactly, 0);
    ASSERT_EQ(large.size(), 1);
    ASSERT_EQ(large.first()->childCount(), 2);
    // The two binding groups remain as rows, but no books hang below them.
    EXPECT_EQ(large.first()->child(0)->childCount(), 0);
}

TEST(RVPriceListWidgetTest, RowColoursAlternateAndMarkTheTransferColumns)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    RVAppearanceConfig *appearance = RVAppearanceConfig::instance();
    // Reads the colour actually stored at the cell, not the one painted, so the page does not have
    // to be shown.
    const auto background = [](QTreeWidgetItem *theRow, int theColumn) {
        return theRow->data(theColumn, Qt::BackgroundRole).value<QBrush>().color();
    };
    QTreeWidgetItem *first = page.tree()->topLevelItem(0);
    QTreeWidgetItem *second = page.tree()->topLevelItem(1);
    // Two patterns overlap: even and odd columns use different shades, and every second visible
    // row uses the alternate pair.
    EXPECT_EQ(background(first, 0), appearance->color(COLOR_ROLE_PRICELIST_BACKGROUND));
    EXPECT_EQ(background(first, 1), appearance->color(COLOR_ROLE_PRICELIST_BACKGROUND_2));
    EXPECT_EQ(background(second, 0), appearance->color(COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND));
    EXPECT_EQ(first->data(0, Qt::ForegroundRole).value<QBrush>().color(), appearance->color(COLOR_ROLE_PRICELIST_TEXT));
    // Expanding the first row re-colours the rows below it so that visible rows alternate.
    first->setExpanded(true);
    // The print has one child. Collapsed, the second top-level row was visible row 1 and took the
    // alternate colour; now the child is row 1, and the second row becomes row 2 with the plain
    // colour.
    EXPECT_EQ(background(first->child(0), 0), appearance->color(COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND));
    EXPECT_EQ(background(second, 0), appearance->color(COLOR_ROLE_PRICELIST_BACKGROUND));

    // Transfer model 2: the columns under the two transfer headings are marked, with a
    // shipping time column after them (group 4) or without one (groups 2 and 3).
    const struct
    {
        int group;
        bool shippingTimes;
    } cases[] = {{4, true}, {3, false}, {2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group);
        page.myPage.changeShippingGroup(c.group);
        page.myPage.expandAll();
        const QStringList header = rowTexts(page.tree()->headerItem());
        // The position is looked up because it depends on the number of limits in the group. The
        // marked pair is this column and the next.
        const int base = header.indexOf(QStringLiteral("Versandkosten*"));
        ASSERT_GT(base, 0);
        EXPECT_EQ(header.value(base + 1), QStringLiteral("Mengenzuschlag**"));
        EXPECT_EQ(header.contains(QStringLiteral("Lieferzeit")), c.shippingTimes);
        // Starts anew for each group and flips after every row. This matches the screen only
        // because all rows were expanded before.
        bool alternate = false;
        for (QTreeWidgetItem *row : allRows(page.tree())) {
            SCOPED_TRACE(row->text(0).toStdString());
            // Equal counts make the loop below cover the full width of the header, including
            // columns that are empty in the row.
            ASSERT_EQ(row->columnCount(), header.size());
            for (int column = 0; column < row->columnCount(); ++column) {
                // The transfer columns are decided first, whatever their parity; the rest go by
                // even and odd. In the second row, for instance, base takes the alternate transfer
                // colour, base + 1 its second shade, and column 1 the second shade of the ordinary
                // alternate colour.
                const RVColorRole expected = column == base
                    ? (alternate ? COLOR_ROLE_PRICELIST_TRANSFER_ALTERNATE_BACKGROUND
                                 : COLOR_ROLE_PRICELIST_TRANSFER_BACKGROUND)
                    : column == base + 1 ? (alternate ? COLOR_ROLE_PRICELIST_TRANSFER_ALTERNATE_BACKGROUND_2
                                                      : COLOR_ROLE_PRICELIST_TRANSFER_BACKGROUND_2)
                    : column % 2 == 0
                    ? (alternate ? COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND : COLOR_ROLE_PRICELIST_BACKGROUND)
                    : (alternate ? COLOR_ROLE_PRICELIST_ALTERNATE_BACKGROUND_2 : COLOR_ROLE_PRICELIST_BACKGROUND_2);
                EXPECT_EQ(background(row, column), appearance->color(expected)) << column;
                EXPECT_EQ(row->data(column, Qt::ForegroundRole).value<QBrush>().color(),
                          appearance->color(column == base || column == base + 1 ? COLOR_ROLE_PRICELIST_TRANSFER_TEXT
                                                                                 : COLOR_ROLE_PRICELIST_TEXT))
                    << column;
            }
            alternate = !alternate;
        }
    }
    page.myPage.resize(1400, 400);
    EXPECT_TRUE(page.myPage.grab().save(
        RVStagedResources::screenshotPath(QStringLiteral("pricelist_page_transfer_columns.png"))));
}

TEST(RVPriceListWidgetTest, Screenshot)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    // These pictures are for looking at; the test itself only requires that they can be saved. The
    // expanded rows bring a print with its add-on, a shape, its bindings and the rows of a book
    // into one picture.
    page.myPage.resize(1100, 700);
    page.topLevel(QStringLiteral("10 x 15 Abzug"))->setExpanded(true);
    page.topLevel(SHAPE_4)->setExpanded(true);
    page.topLevel(SHAPE_4)->child(0)->setExpanded(true);
    page.myPage.show();
    const QImage image = page.myPage.grab().toImage();
    EXPECT_TRUE(image.save(RVStagedResources::screenshotPath(QStringLiteral("pricelist_page.png"))));
    // The first picture is already taken at this point, so the switch to transfer model 2 affects
    // only the second.
    page.myPage.changeShippingGroup(2);
    EXPECT_TRUE(
        page.myPage.grab().save(RVStagedResources::screenshotPath(QStringLiteral("pricelist_page_model2.png"))));
}

} // namespace
