#include "pricelistdialog/calculator/RVCalculatorWidget.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVAPMBill.h"
#include "apm/prices/RVOrderStatistic.h"
#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "productbase/pages/RVPageCountOrganization.h"
#include "productbase/pages/RVPageCountOrganizationListModel.h"
#include "testsupport/RVTestChild.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>

#include <gtest/gtest.h>
#include <memory>

using namespace RVPriceListCatalogue;

namespace {

/// A calculator on the A4 book (24 to 96 pages, step 4) for the mail order in group 1.
class Calculator
{
public:
    explicit Calculator(int theArticleId = BOOK_A4)
        : myArticleId(theArticleId)
    {
        RVPriceListConfig config(Catalogue::product(theArticleId), RVOrderSource::onlineMailOrder());
        config.setExpressType(RVExpressType(EXPRESS_TYPE_0));
        myWidget.setConfig(config);
    }

    QComboBox *pageCountBox()
    {
        for (QComboBox *box : myWidget.findChildren<QComboBox *>()) {
            if (dynamic_cast<RVPageCountOrganizationListModel *>(box->model()))
                return box;
        }
        return nullptr;
    }
    QSpinBox *copiesBox()
    {
        for (QSpinBox *box : myWidget.findChildren<QSpinBox *>()) {
            if (myWidget.findProduct(box) == Catalogue::product(myArticleId))
                return box;
        }
        return nullptr;
    }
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

const int PAGE_PACKAGE = 803;
const QByteArray GROUP_1 = QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" max_order_items=\"10\"/>");

TEST(RVCalculatorWidgetTest, PagePackagesAndCopiesSurviveTheRebuild)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUP_1);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator;
    ASSERT_NE(calculator.pageCountBox(), nullptr);
    ASSERT_NE(calculator.copiesBox(), nullptr);
    EXPECT_EQ(calculator.shownPages(), 24);
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 0);

    calculator.choosePages(32);
    EXPECT_EQ(calculator.count(BOOK_A4), 1);
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 2);

    calculator.copiesBox()->setValue(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(calculator.count(BOOK_A4), 3);
    EXPECT_EQ(calculator.count(PAGE_PACKAGE), 6);
    EXPECT_EQ(calculator.shownPages(), 32);
    EXPECT_EQ(calculator.copiesBox()->value(), 3);
    EXPECT_EQ(calculator.cell(2, 4), QStringLiteral("2"));

    // Every amount is the engine's own for the same statistic.
    const std::unique_ptr<RVAPMBill> bill(calculator.myWidget.createBill());
    EXPECT_EQ(calculator.text("CalculatorTotalPriceLabel"), calculator.myWidget.formatPrice(bill->totalFinalCost()));
    EXPECT_EQ(calculator.text("CalculatorTotalPriceHintLabel"), QStringLiteral("Gesamtpreis"));
    EXPECT_EQ(calculator.text("ProductName"), Catalogue::product(BOOK_A4)->editorName());
}

TEST(RVCalculatorWidgetTest, ManyChangesBeforeTheTimerRebuildCleanly)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUP_1);
    ASSERT_TRUE(catalogue.isRead());
    Calculator calculator;
    const QPointer<QSpinBox> copies = calculator.copiesBox();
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

TEST(RVCalculatorWidgetTest, PerCopyShareIsZeroWithoutCopies)
{
    struct Case
    {
        int value;
        int copies;
        int share;
    };
    for (const Case &c : {Case {6, 3, 2}, Case {7, 3, 2}, Case {6, 0, 0}, Case {6, -1, 0}, Case {0, 0, 0}})
        EXPECT_EQ(RVCalculatorWidget::perCopy(c.value, c.copies), c.share) << c.value << "/" << c.copies;
}

TEST(RVCalculatorWidgetTest, NoProductShowsNothing)
{
    RVCalculatorWidget widget;
    widget.setConfig(RVPriceListConfig());
    EXPECT_TRUE(widget.findChildren<QLabel *>().isEmpty());
    EXPECT_TRUE(widget.createStatistic().isEmpty());
}

} // namespace
