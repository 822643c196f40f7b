/*
 * Drives the calculator widget as a user would and checks its texts and counts. A test that needs
 * products starts a fresh process, builds a Catalogue with the shipping groups it wants and then a
 * Calculator, which wraps the widget and finds its controls. The widget answers a changed control
 * with a rebuild from the event loop, so after such a change a test runs processEvents() before it
 * reads results, and looks the controls up again. Amounts come from createStatistic(), prices from
 * the label grid.
 */
#include "pricelistdialog/calculator/RVCalculatorWidget.h"

#include "apm/addons/RVExclusiveAddOnListModel.h"
#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVOrderStatistic.h"
#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/pages/RVPageCountOrganizationListModel.h"
#include "testsupport/RVTestChild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>

#include <gtest/gtest.h>
#include <string>

using namespace RVPriceListCatalogue;

namespace {

/// A calculator on the A4 book (24 to 96 pages, step 4), or another article, for the mail order.
class Calculator
{
public:
    explicit Calculator(int theArticleId = BOOK_A4)
        : myArticleId(theArticleId)
    {
        setConfig(Catalogue::product(theArticleId), RVOrderSource::onlineMailOrder(), EXPRESS_TYPE_0);
    }

    // Told apart by its model, since the exclusive add-on choice is a combo box too. Null when the
    // widget offers no page choice.
    QComboBox *pageCountBox()
    {
        for (QComboBox *box : myWidget.findChildren<QComboBox *>()) {
            if (dynamic_cast<RVPageCountOrganizationListModel *>(box->model()))
                return box;
        }
        return nullptr;
    }
    // Add-on counters are spin boxes as well, so the widget is asked which product a box counts.
    // It keeps looking for the article given to the constructor, even after setConfig() has shown
    // another; control() serves that case.
    QSpinBox *copiesBox()
    {
        for (QSpinBox *box : myWidget.findChildren<QSpinBox *>()) {
            if (myWidget.findProduct(box) == Catalogue::product(myArticleId))
                return box;
        }
        return nullptr;
    }
    // thePages must be a count the model offers, and the page box must exist. The events processed
    // here run the rebuild, so pointers to controls fetched earlier are stale afterwards.
    void choosePages(int thePages)
    {
        auto *model = dynamic_cast<RVPageCountOrganizationListModel *>(pageCountBox()->model());
        pageCountBox()->setCurrentIndex(model->indexForPages(thePages));
        QCoreApplication::processEvents();
    }
    int shownPages()
    {
        auto *model = dynamic_cast<RVPageCountOrganizationListModel *>(pageCountBox()->model());
        return int(model->pagesAtIndex(pageCountBox()->currentIndex()));
    }
    // Answers with a marker text when the position is empty or holds no label, so that a missing
    // label differs from an empty one.
    QString cell(int theRow, int theColumn)
    {
        auto *layout = static_cast<QGridLayout *>(myWidget.layout());
        QLayoutItem *item = layout->itemAtPosition(theRow, theColumn);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        return label ? label->text() : QStringLiteral("<none>");
    }
    QString text(const char *theObjectName)
    {
        auto *label = myWidget.findChild<QLabel *>(QLatin1String(theObjectName));
        return label ? label->text() : QStringLiteral("<none>");
    }
    /// The input control that counts theArticleId (an add-on, or the copies).
    QWidget *control(int theArticleId)
    {
        // The first widget that the calculator maps to the product wins; add-ons and copies are
        // found alike by article number.
        for (QWidget *widget : myWidget.findChildren<QWidget *>()) {
            RVProductAbstract *product = myWidget.findProduct(widget);
            if (product && product->articleID() == theArticleId)
                return widget;
        }
        return nullptr;
    }
    // Null also when the control is of another kind, so asking for QCheckBox or QSpinBox checks
    // the kind too. The inner call takes the plain overload, as T cannot be deduced from the
    // argument.
    template <typename T>
    T *control(int theArticleId)
    {
        return qobject_cast<T *>(control(theArticleId));
    }
    /// The grid row of theWidget, -1 when it is not in the grid.
    int rowOf(QWidget *theWidget)
    {
        auto *layout = static_cast<QGridLayout *>(myWidget.layout());
        const int index = theWidget ? layout->indexOf(theWidget) : -1;
        if (index < 0)
            return -1;
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        layout->getItemPosition(index, &row, &column, &rows, &columns);
        return row;
    }
    /// The label of the row whose column 0 reads theText, in theColumn.
    QString cellBeside(const QString &theText, int theColumn)
    {
        // The first label with this text decides the row, so the text should occur once in the
        // widget. The marker for a missing row differs from the one cell() gives for a missing
        // label.
        for (QLabel *label : myWidget.findChildren<QLabel *>()) {
            if (label->text() == theText)
                return cell(rowOf(label), theColumn);
        }
        return QStringLiteral("<no row>");
    }
    void setConfig(RVProductAbstract *theProduct, const RVOrderSource &theSource, RVExpressTypeEnum theExpress)
    {
        RVPriceListConfig config(theProduct, theSource);
        config.setExpressType(RVExpressType(theExpress));
        myWidget.setConfig(config);
    }
    // Distinguishes 0, a product listed but not chosen, from -1, a product absent from the
    // statistic. A number unknown to the article registry is looked up among the add-ons.
    int count(int theArticleId)
    {
        RVProductAbstract *product = Catalogue::product(theArticleId);
        if (!product)
            product = RVProductRegistryAddOns::instance()->productWithArticleID(theArticleId);
        return myWidget.createStatistic().value(product, -1);
    }

    int myArticleId;
    RVCalculatorWidget myWidget;
};

// The limit of 10 order items becomes the maximum of counters such as the frame's. GROUPS_1_4
// builds on this constant and must stay below it, since constants of one file are initialised in
// order.
const QByteArray GROUP_1 = QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" max_order_items=\"10\"/>");
const QByteArray GROUPS_1_4 =
    GROUP_1 + QByteArrayLiteral("<group id=\"4\" name=\"Kalkulator\" max_order_items=\"10\"/>");

TEST(RVCalculatorWidgetTest, PagePackagesAndCopiesSurviveTheRebuild)
{
    // Outside the fresh process the body is skipped; the registries and the key account are shared
    // by the whole process, so tests must not see each other's.
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUP_1);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator;
    ASSERT_NE(calculator.pageCountBox(), nullptr);
    ASSERT_NE(calculator.copiesBox(), nullptr);
    EXPECT_EQ(calculator.shownPages(), 24);
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 0);

    // 8 pages above the book's minimum of 24, at 4 pages a package, make 2 packages; with 3 copies
    // they become 6.
    calculator.choosePages(32);
    EXPECT_EQ(calculator.count(BOOK_A4), 1);
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 2);

    calculator.copiesBox()->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(calculator.count(BOOK_A4), 3);
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 6);
    EXPECT_EQ(calculator.shownPages(), 32);
    EXPECT_EQ(calculator.copiesBox()->value(), 3);
    // Shown per copy: 6 packages / 3 copies = 2.
    EXPECT_EQ(calculator.cell(2, 4), QStringLiteral("2"));

    // 3 books of 25,00, 6 page packages of 4,00 and the shipping of 4,95 for fewer than 20.
    EXPECT_EQ(calculator.text("CalculatorTotalPriceLabel"), calculator.myWidget.formatPrice(3 * 2500 + 6 * 400 + 495));
    EXPECT_EQ(calculator.text("CalculatorTotalPriceHintLabel"), QStringLiteral("Gesamtpreis"));
    EXPECT_EQ(calculator.text("ProductName"), Catalogue::product(BOOK_A4)->editorName());
}

TEST(RVCalculatorWidgetTest, PackagePricedProductsKeepTheChosenCopies)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // A photo product sold singly and in packages of 10 to 19 and of 20 and more.
    const int photoPackage = 1005;
    // Twelve single prints would cost 12 * 20 = 240, unlike the package's 150, so the expected
    // sums below tell the package price from the single price.
    const QString photoPackages = RVCatalogueFixture::article(
        photoPackage, QStringLiteral("Fotopaket"), 1, QStringLiteral("trivial"), QStringLiteral("[PRINT]"),
        QStringLiteral("P11"), QString(),
        prices(entry(QStringLiteral("type=\"b\" quantity=\"1\" price=\"20\"")) +
               entry(QStringLiteral("type=\"P\" level=\"1\" quantity=\"10\" price=\"150\"")) +
               entry(QStringLiteral("type=\"P\" level=\"2\" quantity=\"20\" price=\"250\""))));
    // The limit of 50 leaves room for the 20 copies of the last case, which the usual 10 would cut
    // off.
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" max_order_items=\"50\"/>"), CURRENCIES,
                              QByteArray(), photoPackages);
    ASSERT_TRUE(catalogue.isRead());
    // The cases must cover both a photo product and another one; this stops the test if the
    // fixture no longer gives them.
    ASSERT_TRUE(Catalogue::product(photoPackage)->isFotoProduct());
    ASSERT_FALSE(Catalogue::product(PACKAGE_CALENDAR)->isFotoProduct());
    struct Case
    {
        int article;
        int copies;
        int products;
    };
    // The calendar's package of 1 to 10 holds 3 copies; 12 prints fill a package of up to 19
    // only in part; 20 prints fill theirs. Packages of model P ship free.
    for (const Case &c :
         {Case {PACKAGE_CALENDAR, 3, 1500}, Case {photoPackage, 12, 150}, Case {photoPackage, 20, 250}}) {
        SCOPED_TRACE(std::to_string(c.article) + " x " + std::to_string(c.copies));
        Calculator calculator(c.article);
        ASSERT_NE(calculator.copiesBox(), nullptr);
        calculator.copiesBox()->setValue(c.copies);
        QCoreApplication::processEvents();
        // The rebuild has replaced the box, so it is fetched and checked anew.
        ASSERT_NE(calculator.copiesBox(), nullptr);
        EXPECT_EQ(calculator.copiesBox()->value(), c.copies);
        EXPECT_EQ(calculator.count(c.article), c.copies);
        EXPECT_EQ(calculator.cellBeside(QStringLiteral("Ihr gestaltetes Produkt"), 5), QStringLiteral("Paketpreis"));
        EXPECT_EQ(calculator.cellBeside(QStringLiteral("Ihr gestaltetes Produkt"), 7),
                  calculator.myWidget.formatPrice(c.products));
        EXPECT_EQ(calculator.cellBeside(QStringLiteral("Versandkosten"), 7), calculator.myWidget.formatPrice(0));
        EXPECT_EQ(calculator.text("CalculatorTotalPriceLabel"), calculator.myWidget.formatPrice(c.products));
        // A rebuild of its own, as any other change makes, keeps them.
        calculator.myWidget.update();
        EXPECT_EQ(calculator.copiesBox()->value(), c.copies);
        EXPECT_EQ(calculator.count(c.article), c.copies);
    }
}

TEST(RVCalculatorWidgetTest, ManyChangesBeforeTheTimerRebuildCleanly)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUP_1);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator;
    // QPointer turns null when the box is deleted, which makes the replacement visible below.
    const QPointer<QSpinBox> copies = calculator.copiesBox();
    // The values alternate 2, 3, 2, 3 and so on; the tenth, at i = 9, is 2 + 1 = 3. The same box
    // takes all ten, as no events are processed in between.
    for (int i = 0; i < 10; ++i)
        copies->setValue(2 + i % 2);
    QCoreApplication::processEvents();
    // The old controls are gone and the maps know only the new ones.
    EXPECT_TRUE(copies.isNull());
    EXPECT_EQ(calculator.copiesBox()->value(), 3);
    EXPECT_EQ(calculator.count(BOOK_A4), 3);
}

TEST(RVCalculatorWidgetTest, SpinBoxesNeverGoNegativeForAGroupWithoutLimit)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    // The fixture's ordering details name no groups, so the manager gives no limit (-1).
    Calculator calculator;
    const QList<QSpinBox *> boxes = calculator.myWidget.findChildren<QSpinBox *>();
    ASSERT_FALSE(boxes.isEmpty());
    for (QSpinBox *box : boxes) {
        EXPECT_GE(box->minimum(), 0);
        EXPECT_GE(box->maximum(), box->minimum());
    }
    // Minimum and maximum meet: without a limit, one copy is the only choice.
    EXPECT_EQ(calculator.copiesBox()->minimum(), 1);
    EXPECT_EQ(calculator.copiesBox()->maximum(), 1);
}

TEST(RVCalculatorWidgetTest, PageCountBelowTheMinimumGivesNoPackages)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator;
    // A page organisation starting below the book's 24 pages.
    RVPageCountOrganizationListModel model;
    model.setPageOrganization(RVPageCountOrganization(16, 96, 4));
    QComboBox box;
    box.setModel(&model);
    struct Case
    {
        int pages;
        int packages;
    };
    // Packages count from the book's minimum, not the model's: 16 and 20 would give -2 and -1 and
    // must come out as 0, 28 gives (28 - 24) / 4 = 1 and 96 gives 72 / 4 = 18.
    for (const Case &c : {Case {16, 0}, Case {20, 0}, Case {24, 0}, Case {28, 1}, Case {96, 18}}) {
        box.setCurrentIndex(model.indexForPages(c.pages));
        EXPECT_EQ(calculator.myWidget.calculatePagePackageCount(&box, &model), c.packages) << c.pages;
    }
}

TEST(RVCalculatorWidgetTest, PhotoProductHasNoBasePriceRow)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUP_1);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator(OFFER_PRINT);
    ASSERT_TRUE(Catalogue::product(OFFER_PRINT)->isFotoProduct());
    EXPECT_EQ(calculator.myWidget.findChild<QLabel *>(QStringLiteral("BasePrice")), nullptr);
    for (QLabel *label : calculator.myWidget.findChildren<QLabel *>())
        EXPECT_FALSE(label->text().startsWith(QStringLiteral("Grundpreis")));
    calculator.copiesBox()->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(calculator.count(OFFER_PRINT), 3);
    EXPECT_EQ(calculator.copiesBox()->value(), 3);
}

// Needs no catalogue or fresh process, as perCopy() is static and works on numbers alone.
TEST(RVCalculatorWidgetTest, PerCopyShareIsZeroWithoutCopies)
{
    struct Case
    {
        int value;
        int copies;
        int share;
    };
    // Integer division drops the rest, so 7 / 3 gives 2. Copies of 0 or below give 0 instead of a
    // division.
    for (const Case &c : {Case {6, 3, 2}, Case {7, 3, 2}, Case {6, 0, 0}, Case {6, -1, 0}, Case {0, 0, 0}})
        EXPECT_EQ(RVCalculatorWidget::perCopy(c.value, c.copies), c.share) << c.value << "/" << c.copies;
}

TEST(RVCalculatorWidgetTest, TickedAddOnFollowsTheCopies)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS_1_4);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator(CALCULATOR_BOOK);
    ASSERT_NE(calculator.control<QCheckBox>(GLOSS), nullptr);
    EXPECT_EQ(calculator.count(GLOSS), 0);
    calculator.control<QCheckBox>(GLOSS)->setChecked(true);
    QCoreApplication::processEvents();
    // The tick was set at one copy; raising the copies to 3 must raise its count to 3 without
    // another click.
    calculator.copiesBox()->setValue(3);
    QCoreApplication::processEvents();

    EXPECT_EQ(calculator.count(CALCULATOR_BOOK), 3);
    EXPECT_EQ(calculator.count(GLOSS), 3);
    auto *tick = calculator.control<QCheckBox>(GLOSS);
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->isChecked());
    // Unit price, and the line price of one copy.
    const int row = calculator.rowOf(tick);
    EXPECT_EQ(calculator.cell(row, 3), calculator.myWidget.formatPrice(300));
    EXPECT_EQ(calculator.cell(row, 5), calculator.cell(row, 3));
}

TEST(RVCalculatorWidgetTest, SpinBoxesShowAmountsPerCopyWithinTheirLimit)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS_1_4);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator(CALCULATOR_BOOK);
    // The frame by the group's maximum order items, the design by the product count.
    ASSERT_NE(calculator.control<QSpinBox>(OAK_FRAME), nullptr);
    ASSERT_NE(calculator.control<QSpinBox>(DESIGN), nullptr);
    EXPECT_EQ(calculator.control<QSpinBox>(OAK_FRAME)->maximum(), 10);
    EXPECT_EQ(calculator.control<QSpinBox>(DESIGN)->maximum(), CALCULATOR_PRODUCT_COUNT);

    // The box holds 2 per copy, the statistic 2 * 3 = 6, and column 5 the price of one copy, 2 *
    // 150 = 300.
    calculator.control<QSpinBox>(OAK_FRAME)->setValue(2);
    QCoreApplication::processEvents();
    calculator.copiesBox()->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(calculator.count(OAK_FRAME), 6);
    ASSERT_NE(calculator.control<QSpinBox>(OAK_FRAME), nullptr);
    EXPECT_EQ(calculator.control<QSpinBox>(OAK_FRAME)->value(), 2);
    const int row = calculator.rowOf(calculator.control(OAK_FRAME));
    EXPECT_EQ(calculator.cell(row, 5), calculator.myWidget.formatPrice(2 * 150));
}

TEST(RVCalculatorWidgetTest, ExclusiveGroupShowsItsDefaultUntilAnotherIsChosen)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS_1_4);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator(CALCULATOR_BOOK);
    auto *choice = calculator.myWidget.findChild<QComboBox *>(QStringLiteral("PartLabel"));
    ASSERT_NE(choice, nullptr);
    auto *model = dynamic_cast<RVExclusiveAddOnListModel *>(choice->model());
    ASSERT_NE(model, nullptr);
    auto *holders = RVProductRegistryAddOns::instance();
    // The default is preselected in the choice but not ordered: its tick box is still empty.
    EXPECT_EQ(model->addOnAtIndex(choice->currentIndex()), holders->productWithArticleID(WOODEN_HOLDER));
    ASSERT_NE(calculator.control<QCheckBox>(WOODEN_HOLDER), nullptr);
    EXPECT_FALSE(calculator.control<QCheckBox>(WOODEN_HOLDER)->isChecked());
    // 0 and -1 both pass, as it does not matter here whether an add-on not chosen is listed or
    // absent.
    EXPECT_LE(calculator.count(WOODEN_HOLDER), 0);

    // Choosing only swaps which holder the tick box stands for; the count comes with the tick
    // below.
    choice->setCurrentIndex(
        model->indexForAddOn(static_cast<RVProductAddOn *>(holders->productWithArticleID(METAL_HOLDER))));
    QCoreApplication::processEvents();
    ASSERT_NE(calculator.control<QCheckBox>(METAL_HOLDER), nullptr) << "the choice fell back to the default";
    calculator.control<QCheckBox>(METAL_HOLDER)->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(calculator.count(METAL_HOLDER), 1);
    EXPECT_LE(calculator.count(WOODEN_HOLDER), 0);
    // Ticking caused another rebuild, which must keep both the choice and the tick.
    ASSERT_NE(calculator.control<QCheckBox>(METAL_HOLDER), nullptr);
    EXPECT_TRUE(calculator.control<QCheckBox>(METAL_HOLDER)->isChecked());
}

TEST(RVCalculatorWidgetTest, ExpressRowOnlyForAFeeAboveZero)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS_1_4);
    ASSERT_TRUE(catalogue.isRead());
    struct Case
    {
        int article;
        RVExpressTypeEnum express;
        int product;
        int shipping;
        int expressFee;
    };
    // Group 1 charges 9,90 for express type 1 and ships for 4,95; the calculator's group
    // charges 0 and has no shipping article.
    for (const Case &c : {Case {BOOK_A4, EXPRESS_TYPE_1, 2500, 495, 990}, Case {BOOK_A4, EXPRESS_TYPE_0, 2500, 495, 0},
                          Case {CALCULATOR_BOOK, EXPRESS_TYPE_1, 3000, 0, 0}}) {
        // The constructor shows the article with EXPRESS_TYPE_0, and setConfig() then changes only
        // the express type, for the same product and source.
        Calculator calculator(c.article);
        calculator.setConfig(Catalogue::product(c.article), RVOrderSource::onlineMailOrder(), c.express);
        // Tells a missing row from a row with a price of 0. For BOOK_A4 with express the total is
        // 2500 + 495 + 990 = 3985.
        EXPECT_EQ(calculator.cellBeside(QStringLiteral("Expresszuschlag"), 7),
                  c.expressFee > 0 ? calculator.myWidget.formatPrice(c.expressFee) : QStringLiteral("<no row>"))
            << c.article << " " << c.express;
        EXPECT_EQ(calculator.cellBeside(QStringLiteral("Versandkosten"), 7),
                  calculator.myWidget.formatPrice(c.shipping));
        EXPECT_EQ(calculator.text("CalculatorTotalPriceLabel"),
                  calculator.myWidget.formatPrice(c.product + c.shipping + c.expressFee));
    }
}

TEST(RVCalculatorWidgetTest, ProductNotOrderableThisWayShowsNameAndHint)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS_1_4);
    ASSERT_TRUE(catalogue.isRead());
    // Priced for the online mail order only.
    Calculator calculator(CALCULATOR_BOOK);
    calculator.setConfig(Catalogue::product(CALCULATOR_BOOK), RVOrderSource::cdPointOfSale(), EXPRESS_TYPE_0);
    QStringList names;
    // Lists all descendants, so one more widget left from the full view, named or not, fails the
    // comparison. The order counts too.
    for (QWidget *widget : calculator.myWidget.findChildren<QWidget *>())
        names << widget->objectName();
    EXPECT_EQ(names, (QStringList {QStringLiteral("ProductName"), QStringLiteral("OtherDeliveryHint")}));
    EXPECT_EQ(calculator.cell(1, 0), QStringLiteral("Bitte wählen Sie einen anderen Lieferweg"));
}

TEST(RVCalculatorWidgetTest, AnotherProductStartsFromItsDefaults)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS_1_4);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator;
    calculator.choosePages(32);
    calculator.copiesBox()->setValue(3);
    QCoreApplication::processEvents();
    ASSERT_EQ(calculator.count(BOOK_A4), 3);

    calculator.setConfig(Catalogue::product(CALCULATOR_BOOK), RVOrderSource::onlineMailOrder(), EXPRESS_TYPE_0);
    // control() instead of copiesBox(), which would still look for BOOK_A4.
    ASSERT_NE(calculator.control<QSpinBox>(CALCULATOR_BOOK), nullptr);
    EXPECT_EQ(calculator.control<QSpinBox>(CALCULATOR_BOOK)->value(), 1);
    // The book's own minimum; neither the 32 pages nor the 3 copies chosen before carry over.
    EXPECT_EQ(calculator.shownPages(), 26);
    EXPECT_EQ(calculator.count(CALCULATOR_BOOK), 1);
    // The package is linked to this book too, so it is listed with 0, while BOOK_A4 has left the
    // statistic and gives -1.
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 0);
    EXPECT_EQ(calculator.count(BOOK_A4), -1);
}

// An empty configuration needs no registry data, so this runs without a catalogue or fresh
// process.
TEST(RVCalculatorWidgetTest, NoProductShowsNothing)
{
    RVCalculatorWidget widget;
    widget.setConfig(RVPriceListConfig());
    EXPECT_TRUE(widget.findChildren<QLabel *>().isEmpty());
    EXPECT_TRUE(widget.createStatistic().isEmpty());
}

} // namespace
