/*
 * Exercises the price calculator page on its own and inside the dialog that hosts it, with
 * products from a catalogue loaded at the start of a test. The catalogue has to exist before the
 * page, because the page's configuration looks up its product there. Tests then change product,
 * group, currency or copies and compare what the page reports by signal with what its
 * configuration holds and what the calculator's child widgets show. Those widgets are looked up by
 * object name or by product, and mostly again after a change.
 */
#include "pricelistdialog/calculator/RVPriceCalculatorWidget.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVOrderStatistic.h"
#include "pricelistdialog/calculator/RVCalculatorWidget.h"
#include "pricelistdialog/dialog/RVPriceListDialog.h"
#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace RVPriceListCatalogue;

namespace {

/// The calculator page on the A4 book in group 1 for the mail order.
class Page
{
public:
    Page()
        : myPage(config(), nullptr)
    {
        // Runs inside the constructor, so a QSignalSpy that a test attaches afterwards does not
        // count this group change.
        myPage.changeShippingGroup(1);
    }

    static RVPriceListConfig config()
    {
        RVPriceListConfig config(Catalogue::product(BOOK_A4), RVOrderSource::onlineMailOrder());
        config.setShowProductsOnly(true);
        return config;
    }
    // Searched anew on each call. The result is null if the page has no such child, and the tests
    // dereference it directly.
    RVCalculatorWidget *calculator() { return myPage.findChild<RVCalculatorWidget *>(); }
    QString shownProduct()
    {
        // A missing label gives an empty string, so a comparison with a product name fails instead
        // of crashing.
        auto *label = calculator()->findChild<QLabel *>(QStringLiteral("ProductName"));
        return label ? label->text() : QString();
    }

    RVPriceCalculatorWidget myPage;
};

RVProductAbstract *configProduct(const QSignalSpy &theSpy, int theIndex)
{
    // Each entry of the spy is one emission, and its first argument is the configuration as
    // recorded at that moment. theIndex must be below the spy's count, so the tests assert the
    // count first.
    return theSpy.at(theIndex).at(0).value<RVPriceListConfig>().currentProduct();
}

TEST(RVPriceCalculatorWidgetTest, ChangeProductReportsBeforeItStores)
{
    // Where this returns false, the test ends here without a single check.
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    EXPECT_NE(page.calculator()->findChild<QLabel *>(QStringLiteral("CalculatorTotalPriceLabel")), nullptr);
    QSignalSpy configs(&page.myPage, &RVPriceCalculatorWidget::configChanged);
    QSignalSpy products(&page.myPage, &RVPriceListWidgetAbstract::productChanged);

    // The current product: one report, nothing else moves.
    page.myPage.changeProduct(Catalogue::product(BOOK_A4));
    ASSERT_EQ(configs.count(), 1);
    EXPECT_EQ(configProduct(configs, 0), Catalogue::product(BOOK_A4));
    EXPECT_EQ(products.count(), 0);

    // A new one: reported with the old product, then stored and made current in the tree.
    page.myPage.changeProduct(Catalogue::product(OFFER_PRINT));
    ASSERT_EQ(configs.count(), 2);
    EXPECT_EQ(configProduct(configs, 1), Catalogue::product(BOOK_A4));
    // The report and the page disagree on purpose of the order: the signal carried the A4 book
    // while config() now holds the print. A receiver that needs the new product has to read
    // config() after the call.
    EXPECT_EQ(page.myPage.config().currentProduct(), Catalogue::product(OFFER_PRINT));
    EXPECT_EQ(products.count(), 0);
}

TEST(RVPriceCalculatorWidgetTest, GroupWithoutTheProductEmptiesTheCalculator)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    QSignalSpy configs(&page.myPage, &RVPriceCalculatorWidget::configChanged);
    page.myPage.changeShippingGroup(2);
    ASSERT_EQ(configs.count(), 1);
    EXPECT_EQ(configProduct(configs, 0), nullptr);
    // With no labels left, lookups such as the total price label give null in this state.
    EXPECT_TRUE(page.calculator()->findChildren<QLabel *>().isEmpty());
}

TEST(RVPriceCalculatorWidgetTest, CurrencyChangeKeepsTheProductAndReprices)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue;
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    auto *total = page.calculator()->findChild<QLabel *>(QStringLiteral("CalculatorTotalPriceLabel"));
    ASSERT_NE(total, nullptr);
    // The text is copied before the change, since the label itself may be updated or replaced by
    // it.
    const QString inEuro = total->text();
    page.myPage.changeCurrency(true);
    total = page.calculator()->findChild<QLabel *>(QStringLiteral("CalculatorTotalPriceLabel"));
    ASSERT_NE(total, nullptr);
    EXPECT_NE(total->text(), inEuro);
    EXPECT_TRUE(total->text().contains(QStringLiteral("CHF"))) << total->text().toStdString();
    EXPECT_EQ(page.shownProduct(), Catalogue::product(BOOK_A4)->editorName());
}

TEST(RVPriceCalculatorWidgetTest, GrabbedWithABookOfThreeCopies)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" max_order_items=\"10\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    Page page;
    page.myPage.resize(900, 420);
    page.calculator()->findChild<QComboBox *>()->setCurrentIndex(2);
    QCoreApplication::processEvents();
    const QList<QSpinBox *> boxes = page.calculator()->findChildren<QSpinBox *>();
    // last() needs a non-empty list, and QSpinBox clamps setValue() to its range, so the 3 only
    // arrives if the maximum allows it.
    ASSERT_FALSE(boxes.isEmpty());
    boxes.last()->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.myPage.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_calculator.png"))));
}

TEST(RVPriceCalculatorWidgetTest, TreeClickOnAnotherProductStartsItFromOneCopy)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" max_order_items=\"10\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    // The dialog hands the tree's choice back to the page, as the host sees it.
    RVPriceListDialog dialog(RVPriceListDialog::PriceCalculator, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), false);
    auto *page = dialog.findChild<RVPriceCalculatorWidget *>();
    ASSERT_NE(page, nullptr);
    auto *calculator = page->findChild<RVCalculatorWidget *>();
    // Finds the spin box for the product itself by skipping those without a product and those of
    // add-ons. It is called again after the product changes, because the earlier box need not
    // survive.
    auto copies = [calculator] {
        for (QSpinBox *box : calculator->findChildren<QSpinBox *>()) {
            if (calculator->findProduct(box) && !calculator->findProduct(box)->isAddOn())
                return box;
        }
        // The cast gives both return statements the same type, which the deduced return type of
        // the lambda requires.
        return static_cast<QSpinBox *>(nullptr);
    };
    ASSERT_NE(copies(), nullptr);
    copies()->setValue(3);
    QCoreApplication::processEvents();
    // Makes sure the 3 was taken. Otherwise the 1 expected at the end could simply be the starting
    // value.
    ASSERT_EQ(copies()->value(), 3);

    auto *tree = page->findChild<QTreeWidget *>(QStringLiteral("myProductTree"));
    const QList<QTreeWidgetItem *> found =
        tree->findItems(Catalogue::product(OFFER_PRINT)->name(), Qt::MatchContains | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty());
    // The tree signals the new current item during this call, so the checks below need no event
    // processing.
    tree->setCurrentItem(found.first());
    EXPECT_EQ(page->config().currentProduct(), Catalogue::product(OFFER_PRINT));
    EXPECT_EQ(calculator->findChild<QLabel *>(QStringLiteral("ProductName"))->text(),
              Catalogue::product(OFFER_PRINT)->editorName());
    ASSERT_NE(copies(), nullptr);
    EXPECT_EQ(copies()->value(), 1);
    // The default of -1 tells a product without an entry from a counted one: the print gives 1,
    // the book left behind gives -1.
    EXPECT_EQ(calculator->createStatistic().value(Catalogue::product(OFFER_PRINT), -1), 1);
    EXPECT_EQ(calculator->createStatistic().value(Catalogue::product(BOOK_A4), -1), -1);
}

} // namespace
