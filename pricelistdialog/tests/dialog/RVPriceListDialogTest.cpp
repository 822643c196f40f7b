#include "pricelistdialog/dialog/RVPriceListDialog.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>

#include <gtest/gtest.h>

using namespace RVPriceListCatalogue;

namespace {

// Listed gifts first: the tabs follow the listing, not the ids.
const QByteArray GROUPS = QByteArrayLiteral("<group id=\"2\" name=\"Geschenke\"/><group id=\"1\" name=\"Fotos\"/>"
                                            "<group id=\"3\" name=\"\"/>");

template <typename T>
T *child(QWidget &theDialog, const char *theName)
{
    return theDialog.findChild<T *>(QLatin1String(theName));
}

QString text(QWidget &theDialog, const char *theName)
{
    auto *label = child<QLabel>(theDialog, theName);
    return label ? label->text() : QStringLiteral("<none>");
}

TEST(RVPriceListDialogTest, HeadLineTabsAndPages)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), false);
    auto *tabs = child<QTabBar>(dialog, "myShippingGroupTabBar");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Geschenke"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Fotos"));
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(text(dialog, "myHeadlineLabel"), QStringLiteral("<h2>Preis&uuml;bersicht</h2>"));
    EXPECT_TRUE(text(dialog, "myDateLabel").startsWith(QStringLiteral("Verkaufspreise - Stand vom: ")));

    // The retailer's name is shown as text, never as markup.
    QPixmap logo(120, 60);
    logo.fill(Qt::red);
    dialog.setKeyAccount(logo, QStringLiteral("bei <i>Meier</i>"), QStringLiteral("Foto <b>Meier</b>"));
    dialog.updateView();
    EXPECT_EQ(text(dialog, "myHeadlineLabel"),
              QStringLiteral("<h2>Foto &lt;b&gt;Meier&lt;/b&gt; - Preis&uuml;bersicht</h2>"));

    auto *toggle = child<QPushButton>(dialog, "myToggleButton");
    EXPECT_EQ(toggle->text(), QStringLiteral("Preiskalkulator"));
    dialog.toggleWidget();
    EXPECT_EQ(toggle->text(), QStringLiteral("Preisliste"));
    EXPECT_EQ(child<QStackedWidget>(dialog, "myStack")->currentIndex(), 1);
    EXPECT_TRUE(text(dialog, "myHeadlineLabel").endsWith(QStringLiteral("Preiskalkulator</h2>")));
    dialog.resize(1000, 600);
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_list_dialog.png"))));
}

TEST(RVPriceListDialogTest, TabSwitchReportsInOrder)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceCalculator, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), true);
    EXPECT_TRUE(text(dialog, "myDateLabel").startsWith(QStringLiteral("Unverbindliche Verkaufspreise - ")));
    QStringList order;
    QObject::connect(&dialog, &RVPriceListDialog::shippingGroupChanged,
                     [&](int theId) { order << QStringLiteral("group %1").arg(theId); });
    QObject::connect(&dialog, &RVPriceListDialog::productChanged,
                     [&](RVProductAbstract *theProduct) { order << (theProduct ? "product" : "no product"); });
    child<QTabBar>(dialog, "myShippingGroupTabBar")->setCurrentIndex(0);
    ASSERT_GE(order.size(), 2);
    EXPECT_EQ(order.mid(0, 2), (QStringList {QStringLiteral("group 2"), QStringLiteral("no product")}));
}

TEST(RVPriceListDialogTest, NoPageKeepsTheFormsToggleText)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::Widget(0), RVOrderSource::onlineMailOrder(), nullptr, false);
    EXPECT_EQ(child<QPushButton>(dialog, "myToggleButton")->text(), QStringLiteral("KALKULATOR"));
    EXPECT_EQ(child<QStackedWidget>(dialog, "myStack")->currentIndex(), 0);
    // No product: group 5 has no tab, yet the head line is filled.
    EXPECT_EQ(text(dialog, "myHeadlineLabel"), QStringLiteral("<h2>Preiskalkulator</h2>"));
    dialog.toggleWidget();
    EXPECT_EQ(child<QPushButton>(dialog, "myToggleButton")->text(), QStringLiteral("KALKULATOR"));
}

TEST(RVPriceListDialogTest, CurrencyChoiceNamesBothCurrencies)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    EXPECT_FALSE(child<QFrame>(dialog, "myCurrencyChoiceFrame")->isHidden());
    EXPECT_TRUE(
        child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->text().startsWith(QStringLiteral("Preise in ")));
    QSignalSpy currencies(&dialog, &RVPriceListDialog::currencyChanged);
    child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->click();
    ASSERT_EQ(currencies.count(), 1);
    EXPECT_TRUE(currencies.at(0).at(0).toBool());
}

TEST(RVPriceListDialogTest, UnknownSecondCurrencyShowsItsCode)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS, QByteArrayLiteral("<c id=\"EUR\"/><c id=\"XYZ\" factor=\"2\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    EXPECT_EQ(child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->text(), QStringLiteral("Preise in XYZ"));
    EXPECT_EQ(child<QRadioButton>(dialog, "myPrimaryCurrencyRadioButton")->text(), QStringLiteral("Preise in Euro"));
}

TEST(RVPriceListDialogTest, WithoutAllowedOrderWaysAllFramesAreHidden)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The fixture's ordering details allow no order way.
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    for (const char *name : {"myCDOrderFrame", "myOnlineOrderFrame", "myKOOrderFrame", "myInstructionsLabel",
                             "myTipLabel", "myPOSPricesLabel"})
        EXPECT_TRUE(child<QWidget>(dialog, name)->isHidden()) << name;
    dialog.showAsUnconfiguredGeneric(true);
    EXPECT_TRUE(child<QWidget>(dialog, "myOrderSourceFrame")->isHidden());
}

} // namespace
