/*
 * Drives the price list dialog through its child widgets and checks what a host would notice:
 * texts, signals, hidden or disabled controls and the configurations of the two pages. A test
 * loads a catalogue first, with groups, currencies and order sources passed as XML fragments, and
 * then builds the dialog on it. Tabs, order way buttons, express list and pages influence one
 * another, so later steps in a test rely on the state left by earlier ones. The layout tests also
 * show the dialog at fixed sizes and save screenshots.
 */
#include "pricelistdialog/dialog/RVPriceListDialog.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/prices/RVOrderStatistic.h"
#include "core/config/RVKeyAccount.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "guiwidgets/controls/RVElidingComboBox.h"
#include "guiwidgets/controls/RVElidingRadioButton.h"
#include "pricelistdialog/calculator/RVCalculatorWidget.h"
#include "pricelistdialog/tests/RVPriceListCatalogue.h"
#include "pricelistdialog/widgets/RVPriceListWidgetAbstract.h"
#include "productbase/pages/RVPageCountOrganizationListModel.h"
#include "testsupport/RVStagedResources.h"
#include "testsupport/RVTestChild.h"
#include "testsupport/RVTestEnvironment.h"
#include "testsupport/RVTextsCut.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace RVPriceListCatalogue;

namespace {

// Listed gifts first: the tabs follow the listing, not the ids.
const QByteArray GROUPS = QByteArrayLiteral("<group id=\"2\" name=\"Geschenke\"/><group id=\"1\" name=\"Fotos\"/>"
                                            "<group id=\"3\" name=\"\"/>");

template <typename T>
T *child(QWidget &theDialog, const char *theName)
{
    // The type is matched as well as the name, and a base class matches too, so QWidget finds a
    // control of any kind. The result is null if nothing fits, and many callers dereference it
    // without a check.
    return theDialog.findChild<T *>(QLatin1String(theName));
}

QString text(QWidget &theDialog, const char *theName)
{
    auto *label = child<QLabel>(theDialog, theName);
    return label ? label->text() : QStringLiteral("<none>");
}

QList<RVPriceListWidgetAbstract *> pages(QWidget &theDialog)
{
    // The search covers the whole widget tree, so it also finds the page that the stack is not
    // showing.
    return theDialog.findChildren<RVPriceListWidgetAbstract *>();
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
    // Three groups are listed but only two get a tab: group 3 has an empty name here. The same
    // group does get one where it is listed as "Poster".
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Geschenke"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Fotos"));
    // The A4 book belongs to group 1, which is listed second, so its tab has index 1.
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
    // The calculator sits at index 1 of the stack. The toggle button names the page it leads to,
    // not the one being shown, which is why its text is now "Preisliste".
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
    // The last constructor argument picks the wording of the date line: true gives the non-binding
    // form, false plain "Verkaufspreise".
    EXPECT_TRUE(text(dialog, "myDateLabel").startsWith(QStringLiteral("Unverbindliche Verkaufspreise - ")));
    // Both receivers append to the same list, which records the order between the two signals. Two
    // separate spies would only give a count for each.
    QStringList order;
    QObject::connect(&dialog, &RVPriceListDialog::shippingGroupChanged,
                     [&](int theId) { order << QStringLiteral("group %1").arg(theId); });
    QObject::connect(&dialog, &RVPriceListDialog::productChanged,
                     [&](RVProductAbstract *theProduct) { order << (theProduct ? "product" : "no product"); });
    child<QTabBar>(dialog, "myShippingGroupTabBar")->setCurrentIndex(0);
    // Further reports may follow, so only the first two are fixed: the new group first, then the
    // loss of the book, which is not part of group 2.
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
    // The stack still stands at its first page, although the value 0 stands for neither page as
    // far as the toggle text is concerned.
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
    // The dialog is not shown in this test, so isVisible() would be false for every child.
    // isHidden() looks only at whether the widget itself was hidden.
    EXPECT_FALSE(child<QFrame>(dialog, "myCurrencyChoiceFrame")->isHidden());
    EXPECT_TRUE(
        child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->text().startsWith(QStringLiteral("Preise in ")));
    QSignalSpy currencies(&dialog, &RVPriceListDialog::currencyChanged);
    child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->click();
    ASSERT_EQ(currencies.count(), 1);
    EXPECT_TRUE(currencies.at(0).at(0).toBool());
}

TEST(RVPriceListDialogTest, CurrencyReachesBothPagesAndRepricesTheCalculator)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceCalculator, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), false);
    // Looked up on each call, so the checks after the currency change do not depend on the old
    // label still existing.
    auto total = [&dialog] { return dialog.findChild<QLabel *>(QStringLiteral("CalculatorTotalPriceLabel")); };
    ASSERT_NE(total(), nullptr);
    EXPECT_TRUE(total()->text().endsWith(QStringLiteral("\u20ac"))) << total()->text().toStdString();
    child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->click();
    // Both pages must take the currency, including the one that is out of sight, or toggling would
    // bring up prices in the old one.
    for (RVPriceListWidgetAbstract *page : pages(dialog))
        EXPECT_TRUE(page->config().showSecondCurrency());
    ASSERT_NE(total(), nullptr);
    EXPECT_TRUE(total()->text().startsWith(QStringLiteral("CHF"))) << total()->text().toStdString();
}

TEST(RVPriceListDialogTest, UnknownSecondCurrencyShowsItsCode)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS, QByteArrayLiteral("<c id=\"EUR\"/><c id=\"XYZ\" factor=\"2\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    // A code without a known name is shown as it is, while EUR is still spelled out as "Euro" in
    // the other button.
    EXPECT_EQ(child<QRadioButton>(dialog, "mySecondCurrencyRadioButton")->text(), QStringLiteral("Preise in XYZ"));
    EXPECT_EQ(child<QRadioButton>(dialog, "myPrimaryCurrencyRadioButton")->text(), QStringLiteral("Preise in Euro"));
}

TEST(RVPriceListDialogTest, GroupWithoutArticlesGetsNoTab)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // The add-ons of the catalogue belong to no group of their own.
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"9\" name=\"Leer\"/><group id=\"1\" name=\"Fotos\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    // Guards the premise: without add-ons in the catalogue, the test could not show that they fail
    // to give the empty group 9 a tab.
    ASSERT_FALSE(RVProductRegistryAddOns::instance()->allAddOns().isEmpty());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), false);
    auto *tabs = child<QTabBar>(dialog, "myShippingGroupTabBar");
    ASSERT_EQ(tabs->count(), 1);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Fotos"));
}

TEST(RVPriceListDialogTest, WithoutSecondCurrencyTheChoiceIsHidden)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS, QByteArrayLiteral("<c id=\"EUR\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    // With the euro alone there is nothing to choose, so the whole frame goes rather than just the
    // second button.
    EXPECT_TRUE(child<QFrame>(dialog, "myCurrencyChoiceFrame")->isHidden());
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
    // The frame around the order ways is a separate widget from those checked above, and it is
    // hidden through this switch.
    dialog.showAsUnconfiguredGeneric(true);
    EXPECT_TRUE(child<QWidget>(dialog, "myOrderSourceFrame")->isHidden());
}

// The kiosk tab between the two others.
const QByteArray KIOSK_GROUPS = QByteArrayLiteral(
    "<group id=\"1\" name=\"Fotos\"/><group id=\"23\" name=\"Sofortdruck\"/><group id=\"2\" name=\"Geschenke\"/>");
// These fragments serve twice: they are joined into the catalogue's order sources, and the
// parameterised test searches the joined text for them to decide which buttons to expect. Both
// uses must therefore share the exact same text.
const QByteArray ONLINE_POS = QByteArrayLiteral("<s input_source=\"0\" delivery_type=\"0\"/>");
const QByteArray ONLINE_MAIL =
    QByteArrayLiteral("<s input_source=\"0\" delivery_type=\"1\"><permitted_pay_method id=\"4\"/></s>");
const QByteArray CD_POS = QByteArrayLiteral("<s input_source=\"1\" delivery_type=\"0\"/>");

TEST(RVPriceListDialogTest, KioskWayAndKioskTabFollowEachOther)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(KIOSK_GROUPS, CURRENCIES, ONLINE_POS + ONLINE_MAIL, kioskPrint());
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlinePointOfSale(),
                             Catalogue::product(BOOK_A4), false);
    auto *tabs = child<QTabBar>(dialog, "myShippingGroupTabBar");
    auto *kiosk = child<QRadioButton>(dialog, "myKOButton");
    // With the kiosk tab in the middle, index 0 and index 2 can be told apart: the steps below
    // leave it once to a chosen tab and once to the first tab.
    ASSERT_EQ(tabs->count(), 3);
    ASSERT_EQ(tabs->tabText(1), QStringLiteral("Sofortdruck"));
    EXPECT_FALSE(child<QWidget>(dialog, "myKOOrderFrame")->isHidden());
    EXPECT_EQ(tabs->currentIndex(), 0);
    QSignalSpy sources(&dialog, &RVPriceListDialog::orderSourceChanged);
    // Two signals are watched because the kiosk way is only reported by orderSourceChanged.
    // globalOrderSourceChanged has to stay silent until the kiosk is left.
    QSignalSpy globalSources(&dialog, &RVPriceListDialog::globalOrderSourceChanged);
    QList<int> groups;
    QObject::connect(&dialog, &RVPriceListDialog::shippingGroupChanged, [&](int theId) { groups << theId; });

    // The kiosk way takes the kiosk tab with it; the host hears of no global change.
    kiosk->click();
    EXPECT_EQ(tabs->currentIndex(), 1);
    // Only the last report is compared, so intermediate ones are allowed. The check for an empty
    // list has to come first because last() needs an element.
    ASSERT_FALSE(groups.isEmpty());
    EXPECT_EQ(groups.last(), KIOSK_GROUP);
    ASSERT_FALSE(sources.isEmpty());
    EXPECT_TRUE(sources.last().at(0).value<RVOrderSource>().isKioskOnSite());
    EXPECT_TRUE(globalSources.isEmpty());
    for (RVPriceListWidgetAbstract *page : pages(dialog)) {
        EXPECT_TRUE(page->config().orderSource().isKioskOnSite());
        EXPECT_EQ(page->config().shippingGroupId(), KIOSK_GROUP);
    }

    // Leaving the kiosk tab returns to the global order source.
    const RVOrderSource global = RVAPMGlobalStatus::instance()->orderSource();
    // If the global source were the kiosk itself, leaving the kiosk tab could not be seen to
    // restore anything.
    ASSERT_FALSE(global.isKioskOnSite());
    tabs->setCurrentIndex(2);
    EXPECT_FALSE(kiosk->isChecked());
    // Looks for the checked order way. The currency buttons are radio buttons too and have a
    // checked one of their own, so the children of their frame are skipped.
    QAbstractButton *globalButton = nullptr;
    for (QRadioButton *button : dialog.findChildren<QRadioButton *>()) {
        if (button->isChecked() && button->parentWidget() != child<QWidget>(dialog, "myCurrencyChoiceFrame"))
            globalButton = button;
    }
    ASSERT_NE(globalButton, nullptr);
    // The expected button is derived from the global source read above, so the check does not
    // assume which of the two online ways is in force.
    EXPECT_EQ(globalButton->objectName(),
              global == RVOrderSource::onlineMailOrder() ? QStringLiteral("myOnlineMailOrderRadioButton")
                                                         : QStringLiteral("myOnlinePOSRadioButton"));
    // One report in total, counted since before the kiosk click, so it can only come from leaving
    // the kiosk tab.
    ASSERT_EQ(globalSources.count(), 1);
    EXPECT_EQ(globalSources.at(0).at(0).value<RVOrderSource>(), global);

    // The kiosk tab takes the kiosk way with it.
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(kiosk->isChecked());

    // Another way while the kiosk tab is current moves to the first tab.
    child<QRadioButton>(dialog, "myOnlineMailOrderRadioButton")->click();
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(kiosk->isChecked());
    EXPECT_EQ(globalSources.last().at(0).value<RVOrderSource>(), RVOrderSource::onlineMailOrder());
    for (RVPriceListWidgetAbstract *page : pages(dialog)) {
        EXPECT_EQ(page->config().orderSource(), RVOrderSource::onlineMailOrder());
        // The first tab is "Fotos" with id 1, and the hidden page has to follow it as well.
        EXPECT_EQ(page->config().shippingGroupId(), 1);
    }
}

TEST(RVPriceListDialogTest, KioskGroupAtConstructionChecksTheKioskWay)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(KIOSK_GROUPS, CURRENCIES, ONLINE_MAIL, kioskPrint());
    ASSERT_TRUE(catalogue.isRead());
    // The order source passed in is mail order, yet the product belongs to the kiosk group. The
    // product's group wins, so the dialog starts on the kiosk tab with the kiosk way checked.
    RVPriceListDialog dialog(RVPriceListDialog::PriceCalculator, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(KIOSK_PRINT), false);
    EXPECT_TRUE(child<QRadioButton>(dialog, "myKOButton")->isChecked());
    EXPECT_EQ(child<QTabBar>(dialog, "myShippingGroupTabBar")->currentIndex(), 1);
    // The pages were made with the kiosk way already in the configuration.
    const QList<RVPriceListWidgetAbstract *> all = pages(dialog);
    // Fixes the number of pages, so that the loop below cannot pass by running over an empty list.
    ASSERT_EQ(all.size(), 2);
    for (RVPriceListWidgetAbstract *page : all)
        EXPECT_TRUE(page->config().orderSource().isKioskOnSite());
}

struct OrderWays
{
    // Also becomes the suffix of the test's name, so it has to be unique among the cases and made
    // of letters, digits or underscores.
    const char *name;
    // The allowed order sources, built from the fragments above. The flags that follow state which
    // parts of the dialog they should make visible.
    QByteArray sources;
    bool instructions;
    bool tip;
    bool cdFrame;
    bool onlineFrame;
};

class RVPriceListDialogOrderWaysTest : public ::testing::TestWithParam<OrderWays>
{
};

TEST_P(RVPriceListDialogOrderWaysTest, InstructionsAndTipFollowTheAllowedWays)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const OrderWays &ways = GetParam();
    const Catalogue catalogue(GROUPS, CURRENCIES, ways.sources);
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    EXPECT_EQ(!child<QWidget>(dialog, "myInstructionsLabel")->isHidden(), ways.instructions);
    EXPECT_EQ(!child<QWidget>(dialog, "myTipLabel")->isHidden(), ways.tip);
    EXPECT_EQ(!child<QWidget>(dialog, "myCDOrderFrame")->isHidden(), ways.cdFrame);
    EXPECT_EQ(!child<QWidget>(dialog, "myOnlineOrderFrame")->isHidden(), ways.onlineFrame);
    // The kiosk frame stays hidden in each case, as neither the groups nor the sources used here
    // include the kiosk.
    EXPECT_TRUE(child<QWidget>(dialog, "myKOOrderFrame")->isHidden());
    // The expected state of the three buttons comes from the sources themselves. For "TwoPickups"
    // the text holds no mail fragment, so the mail button must be hidden while both pickup buttons
    // show.
    EXPECT_EQ(!child<QWidget>(dialog, "myOnlineMailOrderRadioButton")->isHidden(), ways.sources.contains(ONLINE_MAIL));
    EXPECT_EQ(!child<QWidget>(dialog, "myOnlinePOSRadioButton")->isHidden(), ways.sources.contains(ONLINE_POS));
    EXPECT_EQ(!child<QWidget>(dialog, "myCDPOSRadioButton")->isHidden(), ways.sources.contains(CD_POS));
}

// In these cases the instructions appear once there is more than one way, and the tip once pickup
// and mail are both possible. "TwoPickups" has two ways but no mail, hence instructions without
// the tip; "OnlyMail" has a single way and gets neither. The CD frame follows the presence of a CD
// source.
INSTANTIATE_TEST_SUITE_P(
    Cases, RVPriceListDialogOrderWaysTest,
    ::testing::Values(OrderWays {"OnlyMail", ONLINE_MAIL, false, false, false, true},
                      OrderWays {"PickupAndMail", ONLINE_POS + ONLINE_MAIL, true, true, false, true},
                      OrderWays {"CdPickupAndOnlineMail", CD_POS + ONLINE_MAIL, true, true, true, true},
                      OrderWays {"TwoPickups", CD_POS + ONLINE_POS, true, false, true, true}),
    [](const ::testing::TestParamInfo<OrderWays> &theInfo) { return std::string(theInfo.param.name); });

QStringList entries(QWidget &theDialog)
{
    // Joins each entry's text with its stored express type, so one list comparison covers both.
    // The entry "Express 1" that carries the value 2 becomes "Express 1=2".
    auto *list = child<QComboBox>(theDialog, "myExpressTypeComboBox");
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << QStringLiteral("%1=%2").arg(list->itemText(i)).arg(list->itemData(i).toInt());
    return texts;
}

TEST(RVPriceListDialogTest, ExpressListHoldsTheStandardAndThePricedFees)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"1\" name=\"Fotos\"/><group id=\"2\" name=\"Geschenke\"/>"
                                                "<group id=\"4\" name=\"Kalkulator\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), false);
    auto *list = child<QComboBox>(dialog, "myExpressTypeComboBox");
    auto *tabs = child<QTabBar>(dialog, "myShippingGroupTabBar");
    ASSERT_FALSE(list->isHidden());
    const QString standard = QStringLiteral("Standardproduktion und Standardversand=1");
    EXPECT_EQ(entries(dialog), (QStringList {standard, QStringLiteral("Express 1=2"), QStringLiteral("Express 2=3")}));
    EXPECT_TRUE(list->isEnabled());

    // A fee of 0, and no fee at all: the standard entry alone, disabled.
    for (int tab : {2, 1}) {
        // The index follows the listing above: 2 is group 4 and 1 is group 2. Starting from tab 0,
        // both steps change the tab, so the list is filled again each time.
        tabs->setCurrentIndex(tab);
        EXPECT_EQ(entries(dialog), QStringList {standard}) << tab;
        EXPECT_FALSE(list->isEnabled()) << tab;
        EXPECT_FALSE(child<QWidget>(dialog, "myShippingTimeLabel")->isEnabled()) << tab;
        EXPECT_FALSE(child<QWidget>(dialog, "myExpressIconLabel")->isEnabled()) << tab;
    }

    // On the calculator page the product decides: none (the tab dropped it) disables the list
    // and sets the pages to the standard; an expressable book enables it.
    QList<int> express;
    QObject::connect(&dialog, &RVPriceListDialog::expressTypeChanged,
                     [&](const RVExpressType &theType) { express << int(theType.value()); });
    // Group 1 is the one whose fees filled the list earlier, so a lack of fees is not what
    // disables the list after the toggle.
    tabs->setCurrentIndex(0);
    dialog.toggleWidget();
    EXPECT_FALSE(list->isEnabled());
    ASSERT_FALSE(express.isEmpty());
    EXPECT_EQ(express.last(), int(EXPRESS_TYPE_0));
    // States the premise for the enabled list: a book that could not be sent express would have to
    // leave it disabled.
    ASSERT_TRUE(Catalogue::product(BOOK_A4)->isExpressable());
    dialog.setProduct(Catalogue::product(BOOK_A4));
    EXPECT_TRUE(list->isEnabled());
    EXPECT_EQ(entries(dialog).size(), 3);
}

TEST(RVPriceListDialogTest, ExpandAndCollapseNeedATreeWithChildren)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(QByteArrayLiteral("<group id=\"1\" name=\"Fotos\"/><group id=\"3\" name=\"Poster\"/>"));
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(),
                             Catalogue::product(BOOK_A4), false);
    // The label and the two buttons act as one unit and are checked together in three states: a
    // group with child rows, one without, and the calculator page.
    const char *const controls[] = {"myDetailsLabel", "myExpandButton", "myCollapseButton"};
    for (const char *name : controls)
        EXPECT_TRUE(child<QWidget>(dialog, name)->isEnabled()) << name;
    // The poster's group has rows without children.
    child<QTabBar>(dialog, "myShippingGroupTabBar")->setCurrentIndex(1);
    for (const char *name : controls)
        EXPECT_FALSE(child<QWidget>(dialog, name)->isEnabled()) << name;
    dialog.toggleWidget();
    for (const char *name : controls)
        EXPECT_FALSE(child<QWidget>(dialog, name)->isEnabled()) << name;
}

QPixmap logo()
{
    // Painted at run time, so the tests need no image on disk. A QPixmap needs a running GUI
    // application.
    QPixmap pixmap(120, 60);
    pixmap.fill(QColor(0x20, 0x50, 0x90));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Foto Meier"));
    return pixmap;
}

/// The groups of an edition with prints, books and the kiosk.
const QByteArray EDITION_GROUPS = QByteArrayLiteral("<group id=\"1\" name=\"Fotos\" max_order_items=\"10\"/>"
                                                    "<group id=\"4\" name=\"Fotobücher\" max_order_items=\"10\"/>"
                                                    "<group id=\"23\" name=\"Sofortdruck\"/>");

TEST(RVPriceListDialogTest, HostOpensBothPagesOverTheEdition)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(EDITION_GROUPS, CURRENCIES, ONLINE_POS + ONLINE_MAIL, kioskPrint());
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    auto *tabs = child<QTabBar>(dialog, "myShippingGroupTabBar");
    // Unlike groups 1 and 4, the kiosk group only has something to offer because kioskPrint() was
    // added to the catalogue.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Fotobücher"));
    QList<RVProductAbstract *> products;
    QObject::connect(&dialog, &RVPriceListDialog::productChanged,
                     [&](RVProductAbstract *theProduct) { products << theProduct; });
    dialog.setKeyAccount(logo(), QStringLiteral("bei Foto Meier"), QStringLiteral("Foto Meier"));
    dialog.setProduct(Catalogue::product(BOOK_A4));
    ASSERT_FALSE(products.isEmpty());
    EXPECT_EQ(products.last(), Catalogue::product(BOOK_A4));
    EXPECT_EQ(text(dialog, "myHeadlineLabel"), QStringLiteral("<h2>Foto Meier - Preis&uuml;bersicht</h2>"));
    EXPECT_FALSE(child<QLabel>(dialog, "myKeyAccountLogoLabel")->isHidden());
    // The date follows the default locale of the machine, so the expected text is formatted the
    // same way instead of being written out.
    EXPECT_EQ(text(dialog, "myDateLabel"),
              QStringLiteral("Verkaufspreise - Stand vom: ") +
                  QLocale().toString(PRICE_LIST_DATE.date(), QLocale::ShortFormat));
    dialog.resize(1000, 800);
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_list_host.png"))));

    // The calculator on the book of 30 pages, 3 copies, with the gloss ticked.
    dialog.setProduct(Catalogue::product(CALCULATOR_BOOK));
    dialog.toggleWidget();
    auto *calculator = dialog.findChild<RVCalculatorWidget *>();
    ASSERT_NE(calculator, nullptr);
    // Finds the control that belongs to an article by asking the calculator which product a widget
    // stands for. The return type is spelled out because the lambda returns both a widget and
    // nullptr. Callers cast the result to the control they expect, which gives null if the article
    // has none or another kind.
    auto controlOf = [calculator](int theArticleId) -> QWidget * {
        for (QWidget *widget : calculator->findChildren<QWidget *>()) {
            if (calculator->findProduct(widget) && calculator->findProduct(widget)->articleID() == theArticleId)
                return widget;
        }
        return nullptr;
    };
    auto *pages = qobject_cast<QComboBox *>(controlOf(PAGE_PACKAGE));
    ASSERT_NE(pages, nullptr);
    // The model translates a page count into its row. The row number itself is not the number of
    // pages.
    auto *model = dynamic_cast<RVPageCountOrganizationListModel *>(pages->model());
    pages->setCurrentIndex(model->indexForPages(30));
    // Pending events are handled after each change, and the next control is looked up only then,
    // so it is found in the calculator as it stands after the previous step.
    QCoreApplication::processEvents();
    qobject_cast<QCheckBox *>(controlOf(GLOSS))->setChecked(true);
    QCoreApplication::processEvents();
    qobject_cast<QSpinBox *>(controlOf(CALCULATOR_BOOK))->setValue(3);
    QCoreApplication::processEvents();
    // The gloss is a check box without a quantity, yet it is counted once per copy: one tick with
    // three books gives 3. A default of -1 would show up if an article were missing.
    EXPECT_EQ(calculator->createStatistic().value(Catalogue::product(CALCULATOR_BOOK), -1), 3);
    EXPECT_EQ(calculator->createStatistic().value(RVProductRegistryAddOns::instance()->productWithArticleID(GLOSS), -1),
              3);
    // 3 books of 30,00, 2 page packages of 4,00 and the gloss of 3,00 each; the group ships
    // without a shipping article.
    EXPECT_EQ(calculator->findChild<QLabel *>(QStringLiteral("CalculatorTotalPriceLabel"))->text(),
              calculator->formatPrice(3 * (3000 + 2 * 400 + 300)));
    // The base price stays at one bare book, 3000, whatever is added. The total above comes to 3 *
    // (3000 + 800 + 300) = 3 * 4100 = 12300, in hundredths of the currency unit.
    EXPECT_EQ(calculator->findChild<QLabel *>(QStringLiteral("BasePrice"))->text(), calculator->formatPrice(3000));
    EXPECT_EQ(text(dialog, "myHeadlineLabel"), QStringLiteral("<h2>Foto Meier - Preiskalkulator</h2>"));
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_calculator_host.png"))));
}

/// The rows of theTree that show whole in the height of its viewport.
int visibleRows(QTreeWidget *theTree)
{
    int rows = 0;
    // The iterator also visits items inside collapsed parents. Their rectangle is invalid, and the
    // test below leaves them out.
    for (QTreeWidgetItemIterator it(theTree); *it; ++it) {
        const QRect row = theTree->visualItemRect(*it);
        // QRect::bottom() is the last row of pixels inside the rectangle, so it must be strictly
        // less than the height. In a viewport of 100 pixels, a row with top 80 and height 20 has
        // bottom 99 and counts; one pixel lower it does not.
        rows += row.isValid() && row.top() >= 0 && row.bottom() < theTree->viewport()->height();
    }
    return rows;
}

TEST(RVPriceListDialogTest, BothPagesFitAThousandPixelsAndTheTreeTakesTheFreeHeight)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(EDITION_GROUPS, CURRENCIES, ONLINE_POS + ONLINE_MAIL, kioskPrint());
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    dialog.setKeyAccount(logo(), QStringLiteral("bei Foto Meier"), QStringLiteral("Foto Meier"));
    dialog.setProduct(Catalogue::product(OFFER_PRINT));
    // A widget cannot be laid out narrower than its layout's minimum, so this has to hold for the
    // resize below to be kept.
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
    dialog.resize(1000, 800);
    dialog.show();
    // Heights and row positions are only meaningful once the dialog is shown and its layout has
    // run.
    QCoreApplication::processEvents();
    // If the content needed more room, the dialog would come out larger than the size asked for.
    EXPECT_EQ(dialog.size(), QSize(1000, 800));
    auto *list = child<QTreeWidget>(dialog, "myProductsTreeWidget");
    ASSERT_NE(list, nullptr);
    // The group's products above the express and shipping trees; every pixel the dialog
    // grows goes to the products.
    EXPECT_EQ(list->topLevelItemCount(), 8);
    EXPECT_GE(visibleRows(list), 4);
    EXPECT_FALSE(child<QTreeWidget>(dialog, "myExpressFeeTreeWidget")->isHidden());
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_list_1000.png"))));
    const int height = list->height();
    dialog.resize(1000, 1000);
    QCoreApplication::processEvents();
    // The dialog grows from 800 to 1000 pixels, and the list has to gain the full 200. A smaller
    // gain would mean that another widget takes part of the free height.
    EXPECT_EQ(list->height(), height + 200);
    EXPECT_GE(visibleRows(list), 8);

    // The calculator on a book: names scroll rather than being cut.
    dialog.setProduct(Catalogue::product(CALCULATOR_BOOK));
    dialog.toggleWidget();
    QCoreApplication::processEvents();
    // Checked again because the calculator page with a book brings other controls and so another
    // minimum width.
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
    dialog.resize(1000, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.width(), 1000);
    QTreeWidget *products = nullptr;
    for (QTreeWidget *tree : dialog.findChildren<QTreeWidget *>()) {
        if (tree->objectName() == QLatin1String("myProductTree"))
            products = tree;
    }
    ASSERT_NE(products, nullptr);
    ASSERT_GT(products->topLevelItemCount(), 0);
    const QString name = products->topLevelItem(0)->text(0);
    // The column must be wider than the name as measured in the tree's own font, so the name is
    // not elided. The next check adds that the column exceeds the viewport, which is what gives
    // the scroll bar a range.
    EXPECT_GT(products->columnWidth(0), products->fontMetrics().horizontalAdvance(name)) << name.toStdString();
    EXPECT_GT(products->horizontalScrollBar()->maximum(), 0) << "the name is wider than the tree";
    EXPECT_TRUE(dialog.grab().save(RVStagedResources::screenshotPath(QStringLiteral("price_calculator_1000.png"))));
}

/// The dialog shown at theSize, grabbed as theName.
void showAt(RVPriceListDialog &theDialog, const QSize &theSize, const QString &theName)
{
    theDialog.resize(theSize);
    theDialog.show();
    QCoreApplication::processEvents();
    // Only the width is compared: the dialog may open taller than theSize where its content needs
    // more height, as it does for 1000 by 700.
    EXPECT_EQ(theDialog.width(), theSize.width());
    // The picture is named after the size asked for, not the one reached, for example
    // "price_calculator_host_texts_1000x700.png".
    EXPECT_TRUE(theDialog.grab().save(RVStagedResources::screenshotPath(
        QStringLiteral("%1_%2x%3.png").arg(theName).arg(theSize.width()).arg(theSize.height()))));
}

/// Every elided order way carries its whole text as tool tip.
void expectElidedWaysWithToolTips(RVPriceListDialog &theDialog)
{
    for (auto *button : theDialog.findChildren<RVElidingRadioButton *>()) {
        // isVisibleTo() asks whether the button would show along with the dialog, which leaves out
        // the order ways that are not allowed. A button that shows its whole text passes without a
        // look at its tool tip.
        if (button->isVisibleTo(&theDialog) && button->shownText() != button->plainText()) {
            EXPECT_EQ(button->toolTip(), button->plainText());
        }
    }
}

// The calculator on a book with the host's key account and the express choice shown: the
// dialog fits 1000 pixels, and every text is whole or elided with its whole text as tool
// tip; the price list page as well.
TEST(RVPriceListDialogTest, CalculatorOnABookFitsAThousandPixelsWithEveryHostText)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(EDITION_GROUPS, CURRENCIES, ONLINE_POS + ONLINE_MAIL, kioskPrint());
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    dialog.setKeyAccount(logo(), QStringLiteral("bei Foto Meier & Söhne"), QStringLiteral("Foto Meier & Söhne"));
    // The place's "&" is part of the name, not a shortcut mark that the button drops.
    auto *pickUp = child<RVElidingRadioButton>(dialog, "myOnlinePOSRadioButton");
    ASSERT_NE(pickUp, nullptr);
    EXPECT_EQ(pickUp->plainText(), QStringLiteral("bei Foto Meier & Söhne abholen."));
    dialog.setProduct(Catalogue::product(CALCULATOR_BOOK));
    // The dialog was opened on the price list, so this brings up the calculator. The loop below
    // names its first round "calculator" and toggles at the end of each round, so these names have
    // to keep the same order as the pages.
    dialog.toggleWidget();
    auto *express = child<QComboBox>(dialog, "myExpressTypeComboBox");
    ASSERT_NE(express, nullptr);
    ASSERT_FALSE(express->isHidden());
    const QString standard = QStringLiteral("Standardproduktion und Standardversand");
    EXPECT_EQ(express->currentText(), standard);
    for (const char *page : {"calculator", "list"}) {
        SCOPED_TRACE(page);
        EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
        // 700 pixels are less than the dialog's least height: it opens taller.
        for (const QSize size : {dialog.sizeHint(), QSize(1000, 700), QSize(1000, 800)}) {
            SCOPED_TRACE(size.height());
            showAt(dialog, size, QStringLiteral("price_%1_host_texts").arg(QLatin1String(page)));
            // Comparing with an empty list, rather than checking for emptiness, makes a failure
            // print the texts that were cut.
            EXPECT_EQ(rvTextsCut(dialog), QStringList());
            // Drawn whole, or with an ellipsis and the whole entry as tool tip; a plain list
            // cuts the entry off mid-word ("Standardproduktion und").
            auto *eliding = qobject_cast<RVElidingComboBox *>(express);
            // The cast is null if the form holds a plain combo box. The message then gives the
            // width at hand and the width wanted.
            ASSERT_NE(eliding, nullptr) << express->width() << " of " << express->sizeHint().width() << " px";
            if (eliding->shownText() != standard) {
                // U+2026 is the single ellipsis character, so three separate dots would not match.
                EXPECT_TRUE(eliding->shownText().endsWith(QChar(0x2026))) << eliding->shownText().toStdString();
                EXPECT_EQ(eliding->toolTip(), standard);
            }
            expectElidedWaysWithToolTips(dialog);
        }
        dialog.toggleWidget();
    }
}

// Every order way names the host's place: the row of ways gives way within 1000 pixels.
TEST(RVPriceListDialogTest, EveryOrderWayNamesTheHostsPlaceWithinAThousandPixels)
{
    if (!RVTestChild::inFreshProcess())
        return;
    // Completes the four combinations of input source and delivery type, so the row of order ways
    // is at its fullest.
    const QByteArray cdMail = QByteArrayLiteral("<s input_source=\"1\" delivery_type=\"1\"/>");
    const Catalogue catalogue(EDITION_GROUPS, CURRENCIES, ONLINE_POS + ONLINE_MAIL + CD_POS + cdMail, kioskPrint());
    ASSERT_TRUE(catalogue.isRead());
    RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(), nullptr, false);
    // A place as long as a shop's full name and address.
    dialog.setKeyAccount(logo(), QStringLiteral("bei Foto Meier & Söhne, Marktplatz 12 in Neustadt an der Weinstraße"),
                         QStringLiteral("Foto Meier & Söhne"));
    dialog.setProduct(Catalogue::product(CALCULATOR_BOOK));
    dialog.toggleWidget();
    // The minimum width must not grow with the long place name. The buttons give way by eliding
    // instead.
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
    showAt(dialog, QSize(1000, 800), QStringLiteral("price_calculator_every_way"));
    EXPECT_EQ(rvTextsCut(dialog), QStringList());
    expectElidedWaysWithToolTips(dialog);
    // The helper above also passes if no text is elided at all. This check makes sure that at
    // least one long way really carries a tool tip.
    EXPECT_NE(child<RVElidingRadioButton>(dialog, "myCDPOSRadioButton")->toolTip(), QString());

    // The CD way at the shop names the place once more, in the hint on its prices.
    child<QAbstractButton>(dialog, "myCDPOSRadioButton")->click();
    QCoreApplication::processEvents();
    auto *hint = child<QLabel>(dialog, "myPOSPricesLabel");
    ASSERT_FALSE(hint->isHidden());
    // The label's text holds the "&" of the name in its escaped form "&amp;", unlike the plain
    // text of the radio buttons.
    EXPECT_TRUE(hint->text().contains(QStringLiteral("Foto Meier &amp; Söhne, Marktplatz 12")));
    // Word wrap lets the long hint grow in height. On a single line it would push up the dialog's
    // minimum width, which is checked next.
    EXPECT_TRUE(hint->wordWrap());
    EXPECT_LE(dialog.minimumSizeHint().width(), 1000);
    showAt(dialog, QSize(1000, 800), QStringLiteral("price_list_cd_shop"));
    EXPECT_EQ(rvTextsCut(dialog), QStringList());
}

TEST(RVPriceListDialogTest, WithoutATimeStampTheDateLineNamesNoDate)
{
    if (!RVTestChild::inFreshProcess())
        return;
    const Catalogue catalogue(GROUPS);
    ASSERT_TRUE(catalogue.isRead());
    // The same price list, written without its time stamp.
    const QFileInfo file = RVKeyAccount::instance()->resourceXMLFileInfo(RVKeyAccount::PricelistFile, false);
    QByteArray content = RVTestEnvironment::readFile(file.absoluteFilePath());
    // replace() does nothing if the attribute is absent, so without this check the test could go
    // on with an unchanged price list.
    ASSERT_TRUE(content.contains("timestamp="));
    // Renaming the attribute keeps the XML well formed and leaves the rest of the price list as it
    // was.
    content.replace("timestamp=", "created=");
    QFile out(file.absoluteFilePath());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(content);
    // Closing writes out the buffered content, which has to be on disk before the time stamp is
    // read again.
    out.close();
    // The catalogue was loaded while the time stamp was still there, so the manager has to read
    // the rewritten price list before a dialog is built.
    RVKeyAccountFileTimeStampManager::instance()->reloadTimeStamp(RVKeyAccount::PricelistFile);
    for (const bool nonBinding : {false, true}) {
        RVPriceListDialog dialog(RVPriceListDialog::PriceList, RVOrderSource::onlineMailOrder(),
                                 Catalogue::product(BOOK_A4), nonBinding);
        dialog.updateView();
        // The whole text is compared, so a leftover " - Stand vom: " without a date would fail in
        // either wording.
        EXPECT_EQ(text(dialog, "myDateLabel"),
                  nonBinding ? QStringLiteral("Unverbindliche Verkaufspreise") : QStringLiteral("Verkaufspreise"));
    }
}

} // namespace
