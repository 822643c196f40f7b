/*
 * Runs the price dialog around one configuration, myConfig. A choice of order source, tab,
 * currency or product arrives in a userChanged slot, which stores it in myConfig and then emits
 * the signal that both pages are connected to. The kiosk order source and the tab of KIOSK_GROUP
 * are tied: choosing one selects the other, so userChangedOrderSource and userChangedShippingGroup
 * can call each other through the widgets. Storing the new value before touching the other widget
 * is what ends that exchange. updateView then redraws the parts that depend on the page, the
 * source and the group.
 */
#include "pricelistdialog/dialog/RVPriceListDialog.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/ordering/RVAPMShippingGroup.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/ordering/RVOrderingDetails.h"
#include "apm/prices/RVAPMGlobalStatus.h"
#include "apm/prices/RVCurrency.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/registry/RVProductRegistry.h"
#include "core/config/RVKeyAccountFileTimeStampManager.h"
#include "guiwidgets/frame/RVGUIWidgetsConfig.h"
#include "pricelistdialog/calculator/RVPriceCalculatorWidget.h"
#include "pricelistdialog/widgets/RVPriceListWidget.h"
#include "ui_RVPriceListDialog.h"

#include <QButtonGroup>
#include <QLocale>
#include <QPushButton>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// The shipping group that goes with RVOrderSource::kioskOnSite(): entering or leaving its tab
// switches the order source, and the other way round.
const int KIOSK_GROUP = 23;
/// The express list's narrowest width, in average characters.
const int MINIMUM_EXPRESS_CHARACTERS = 20;

/// The currency's generic name, or its code when the currency table does not know it.
QString currencyName(const QString &theCode)
{
    const RVCurrency *currency = RVCurrencyConfig::instance()->currency(theCode);
    return currency ? currency->genericName() : theCode;
}

} // namespace

// Lays the text out in a document of its own with the label's font and no margin. No text width is
// set, so idealWidth is that of the unwrapped line; it is rounded up, 211.2 to 212, so that the
// last fraction of a pixel cannot force a wrap.
int RVPriceListDialog::headlineWidth(const QString &theText) const
{
    QTextDocument document;
    document.setDefaultFont(myUi->myHeadlineLabel->font());
    document.setDocumentMargin(0);
    document.setHtml(QStringLiteral("<h2>%1</h2>").arg(theText));
    return int(std::ceil(document.idealWidth()));
}

RVPriceListDialog::RVPriceListDialog(Widget theWidget, const RVOrderSource &theOrderSource,
                                     RVProductAbstract *theProduct, bool theNonBindingPrices, QWidget *theParent,
                                     Qt::WindowFlags theFlags)
    : QDialog(theParent, theFlags | Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , myConfig(theProduct, theOrderSource)
    , myWidget(theWidget)
    , myNonBindingPrices(theNonBindingPrices)
    , myUi(new Ui_RVPriceListDialog)
{
    myUi->setupUi(this);
    // The order of the steps matters. setupTabBar may click an order source button, so the buttons
    // must be registered and connected before it. The pages copy myConfig when they are built, so
    // they come after that possible change of source. selectShippingGroup reports to the pages and
    // therefore runs last.
    setupOrderSources();
    setupCurrencies();
    setupTabBar();
    setupStackWidget();
    setupButtonBox();
    setupKeyAccountLogo();
    setupHeadline();
    setupCollapsExpandButtons();
    setupExpressTypeComboBox();
    selectShippingGroup();
    // Without a tab nothing selected a group, so the head line would keep its placeholders.
    if (tabOfShippingGroup(myConfig.shippingGroupId()) < 0)
        updateView();
}

// Defined here because the unique_ptr can delete the form only where Ui_RVPriceListDialog is
// complete.
RVPriceListDialog::~RVPriceListDialog() = default;

RVOrderingDetails *RVPriceListDialog::orderingDetails()
{
    return RVOrderingDetails::instance();
}

bool RVPriceListDialog::canCdPointOfSale() const
{
    return orderingDetails()->canCdPointOfSale();
}

bool RVPriceListDialog::canCdMailOrder() const
{
    return orderingDetails()->canCdMailOrder();
}

bool RVPriceListDialog::canOnlinePointOfSale() const
{
    return orderingDetails()->canOnlinePointOfSale();
}

bool RVPriceListDialog::canOnlineMailOrder() const
{
    return orderingDetails()->canOnlineMailOrder();
}

bool RVPriceListDialog::canKioskOnSite() const
{
    return orderingDetails()->canKioskOnSite();
}

bool RVPriceListDialog::canCd() const
{
    return canCdPointOfSale() || canCdMailOrder();
}

bool RVPriceListDialog::canOnline() const
{
    return canOnlineMailOrder() || canOnlinePointOfSale();
}

void RVPriceListDialog::setupOrderSources()
{
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    // The pairs serve both directions: userChangedOrderSource looks up the source of a clicked
    // button, changeOrderSource the button of a source.
    const QList<QPair<QAbstractButton *, RVOrderSource>> buttons = {
        {myUi->myCDPOSRadioButton, RVOrderSource::cdPointOfSale()},
        {myUi->myCDMailOrderRadioButton, RVOrderSource::cdMailOrder()},
        {myUi->myOnlinePOSRadioButton, RVOrderSource::onlinePointOfSale()},
        {myUi->myOnlineMailOrderRadioButton, RVOrderSource::onlineMailOrder()},
        {myUi->myKOButton, RVOrderSource::kioskOnSite()}};
    for (const auto &button : buttons) {
        group->addButton(button.first);
        myOrderSourceButtons.insert(button.first, button.second);
    }
    connect(group, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &RVPriceListDialog::userChangedOrderSource);
    myUi->myCDOrderFrame->setVisible(canCd());
    myUi->myOnlineOrderFrame->setVisible(canOnline());
    myUi->myKOOrderFrame->setVisible(canKioskOnSite());
    updateOrderWayButtons();
}

void RVPriceListDialog::updateOrderWayButtons()
{
    updateRadioButton(myUi->myCDPOSRadioButton, canCdPointOfSale(), RVOrderSource::cdPointOfSale());
    updateRadioButton(myUi->myCDMailOrderRadioButton, canCdMailOrder(), RVOrderSource::cdMailOrder());
    updateRadioButton(myUi->myOnlinePOSRadioButton, canOnlinePointOfSale(), RVOrderSource::onlinePointOfSale());
    updateRadioButton(myUi->myOnlineMailOrderRadioButton, canOnlineMailOrder(), RVOrderSource::onlineMailOrder());
    updateRadioButton(myUi->myKOButton, canKioskOnSite(), RVOrderSource::kioskOnSite());
    // Counts the ways on offer, as instructions make sense only with a choice. CD and online at
    // the point of sale alone give 1 + 0 + 1 + 0 + 0 = 2, so the label shows; a single way hides
    // it.
    const int allowed = int(canCdPointOfSale()) + int(canCdMailOrder()) + int(canOnlinePointOfSale()) +
        int(canOnlineMailOrder()) + int(canKioskOnSite());
    myUi->myInstructionsLabel->setVisible(allowed > 1);
}

void RVPriceListDialog::updateRadioButton(QAbstractButton *theButton, bool theAllowed, const RVOrderSource &theSource)
{
    theButton->setVisible(theAllowed);
    // setChecked does not raise the group's buttonClicked, so showing the configured source does
    // not count as a choice by the user.
    theButton->setChecked(myConfig.orderSource() == theSource);
}

void RVPriceListDialog::setupCurrencies()
{
    auto *group = new QButtonGroup(this);
    // The ids are what userChangedCurrency receives: 1 stands for the second currency.
    group->addButton(myUi->myPrimaryCurrencyRadioButton, 0);
    group->addButton(myUi->mySecondCurrencyRadioButton, 1);
    connect(group, qOverload<int>(&QButtonGroup::buttonClicked), this, &RVPriceListDialog::userChangedCurrency);
}

void RVPriceListDialog::setupTabBar()
{
    deleteTabs();
    QList<const RVAPMShippingGroup *> groups = RVAPMShippingGroupManager::instance()->values();
    std::stable_sort(groups.begin(), groups.end(), lessThanPriceListTabPosition);
    for (const RVAPMShippingGroup *group : groups) {
        // Without the add-ons: the registry adds all of them to any group, so every group
        // would look as if it had products.
        if (group->name().isEmpty() ||
            RVProductRegistry::instance()->productsForShippingGroup(group->id(), false).isEmpty())
            continue;
        // Skipped groups get no tab, so a tab's index says nothing about the group's id or its
        // place in the sorted list. The map keeps the link, and tabOfShippingGroup searches it
        // backwards.
        myTabShippingGroups.insert(myUi->myShippingGroupTabBar->addTab(group->name()), group->id());
    }
    // A group without a tab falls back to the first one: tabOfShippingGroup gives -1, which max
    // raises to 0.
    if (myConfig.shippingGroupId() != -1)
        myUi->myShippingGroupTabBar->setCurrentIndex(std::max(0, tabOfShippingGroup(myConfig.shippingGroupId())));
    if (myConfig.shippingGroupId() == KIOSK_GROUP)
        changeOrderSource(RVOrderSource::kioskOnSite());
    // Connected last, because adding the first tab and setting the index above already change the
    // current tab; userChangedShippingGroup would otherwise run before the pages exist and
    // overwrite the configured group.
    connect(myUi->myShippingGroupTabBar, &QTabBar::currentChanged, this, &RVPriceListDialog::userChangedShippingGroup);
}

void RVPriceListDialog::deleteTabs()
{
    while (myUi->myShippingGroupTabBar->count() > 0)
        myUi->myShippingGroupTabBar->removeTab(0);
    myTabShippingGroups.clear();
}

int RVPriceListDialog::tabOfShippingGroup(int theShippingGroupId) const
{
    for (auto it = myTabShippingGroups.cbegin(); it != myTabShippingGroups.cend(); ++it) {
        if (it.value() == theShippingGroupId)
            return it.key();
    }
    return -1;
}

void RVPriceListDialog::setupStackWidget()
{
    setupWidget(PriceList);
    setupWidget(PriceCalculator);
    showWidget(myWidget);
}

void RVPriceListDialog::setupWidget(Widget theWidget)
{
    // A copy, so that setShowProductsOnly below reaches the calculator page alone and neither
    // myConfig nor the price list.
    RVPriceListConfig config = myConfig;
    RVPriceListWidgetAbstract *page = nullptr;
    if (theWidget == PriceList) {
        page = new RVPriceListWidget(config, myUi->myStack);
    } else if (theWidget == PriceCalculator) {
        config.setShowProductsOnly(true);
        page = new RVPriceCalculatorWidget(config, myUi->myStack);
    }
    if (!page)
        return;
    // The connections go to the slots of the common base class, so one set serves both pages. The
    // hidden page follows too and is up to date when it is shown.
    connect(this, &RVPriceListDialog::orderSourceChanged, page, &RVPriceListWidgetAbstract::changeOrderSource);
    connect(this, &RVPriceListDialog::shippingGroupChanged, page, &RVPriceListWidgetAbstract::changeShippingGroup);
    connect(this, &RVPriceListDialog::currencyChanged, page, &RVPriceListWidgetAbstract::changeCurrency);
    connect(this, &RVPriceListDialog::expressTypeChanged, page, &RVPriceListWidgetAbstract::changeExpressType);
    connect(this, &RVPriceListDialog::collapseAll, page, &RVPriceListWidgetAbstract::collapseAll);
    connect(this, &RVPriceListDialog::expandAll, page, &RVPriceListWidgetAbstract::expandAll);
    connect(this, &RVPriceListDialog::productChanged, page, &RVPriceListWidgetAbstract::changeProduct);
    // This closes a circle: a product reported by one page comes back through the dialog's
    // productChanged to both pages, the sender included. A page must not answer changeProduct with
    // a new productChanged each time, or the two would call each other without end.
    connect(page, &RVPriceListWidgetAbstract::productChanged, this, &RVPriceListDialog::userChangedProduct);
    myStackIndices.insert(theWidget, myUi->myStack->addWidget(page));
}

void RVPriceListDialog::showWidget(Widget theWidget)
{
    if (theWidget != PriceList && theWidget != PriceCalculator)
        return;
    myWidget = theWidget;
    // The enum values are not stack positions, so the index comes from the map that setupWidget
    // filled.
    myUi->myStack->setCurrentIndex(myStackIndices.value(theWidget, 0));
    // The button names the page it leads to, not the one on show.
    myUi->myToggleButton->setText(theWidget == PriceList ? tr("Preiskalkulator") : tr("Preisliste"));
}

void RVPriceListDialog::toggleWidget()
{
    if (myWidget == PriceList)
        showWidget(PriceCalculator);
    else if (myWidget == PriceCalculator)
        showWidget(PriceList);
    // The headline, the express list and the expand buttons depend on the visible page, so they
    // are refreshed after the switch.
    updateView();
}

void RVPriceListDialog::setupButtonBox()
{
    QPushButton *close = myUi->myButtonBox->addButton(tr("Schließen"), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(myUi->myToggleButton, &QPushButton::clicked, this, &RVPriceListDialog::toggleWidget);
}

void RVPriceListDialog::setupKeyAccountLogo()
{
    // Stays hidden until setKeyAccount brings a pixmap that is not null.
    myUi->myKeyAccountLogoLabel->hide();
}

void RVPriceListDialog::setupHeadline()
{
    if (orderingDetails()->hasSecondaryCurrency()) {
        myUi->myPrimaryCurrencyRadioButton->setText(
            tr("Preise in %1").arg(currencyName(orderingDetails()->currency())));
        myUi->mySecondCurrencyRadioButton->setText(
            tr("Preise in %1").arg(currencyName(orderingDetails()->secondaryCurrency())));
        myUi->myCurrencyChoiceFrame->show();
    } else {
        myUi->myCurrencyChoiceFrame->hide();
    }
    myUi->myExpressIconLabel->setPixmap(RVGUIWidgetsConfig::loadPixmapById(QStringLiteral("ico_expressable"), 'a'));
    // The tip shows only if the customer can choose between the point of sale and mail order,
    // whether by CD or online. Two point of sale ways without any mail order do not count.
    myUi->myTipLabel->setVisible((canCdPointOfSale() || canOnlinePointOfSale()) &&
                                 (canCdMailOrder() || canOnlineMailOrder()));
}

void RVPriceListDialog::setupCollapsExpandButtons()
{
    // Signal to signal: the click is passed on as the dialog's own collapseAll, which reaches both
    // pages.
    connect(myUi->myCollapseButton, &QToolButton::clicked, this, &RVPriceListDialog::collapseAll);
    connect(myUi->myExpandButton, &QToolButton::clicked, this, &RVPriceListDialog::expandAll);
}

void RVPriceListDialog::updateExpandCollapsButtons()
{
    auto *page = qobject_cast<RVPriceListWidgetAbstract *>(myUi->myStack->currentWidget());
    // There is no page while setupTabBar runs, and a kiosk group can already lead here through
    // updateView; the buttons then stay enabled.
    const bool enabled = !page || page->productTreeHasChildren();
    myUi->myDetailsLabel->setEnabled(enabled);
    myUi->myCollapseButton->setEnabled(enabled);
    myUi->myExpandButton->setEnabled(enabled);
}

void RVPriceListDialog::setupExpressTypeComboBox()
{
    const bool shown = RVProductRegistryExpressFees::instance()->containsExpressFeeProducts();
    myUi->myExpressTypeComboBox->setVisible(shown);
    myUi->myShippingTimeLabel->setVisible(shown);
    myUi->myExpressIconLabel->setVisible(shown);
    // Narrower than its longest entry where the dialog must fit a small screen: the entry
    // is elided then, and its tool tip reads it whole.
    myUi->myExpressTypeComboBox->setMinimumWidth(myUi->myExpressTypeComboBox->fontMetrics().averageCharWidth() *
                                                 MINIMUM_EXPRESS_CHARACTERS);
    // Filled before the connection is made, so that this first filling sends no
    // expressTypeChanged.
    updateExpressTypeComboBox();
    connect(myUi->myExpressTypeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &RVPriceListDialog::userChangedExpressType);
}

// Rebuilds the list for the current group and order source. Clearing it and adding the first entry
// both change the current index, so once the list is connected a rebuild returns to the first
// entry and reports that through userChangedExpressType.
void RVPriceListDialog::updateExpressTypeComboBox()
{
    QComboBox *list = myUi->myExpressTypeComboBox;
    list->clear();
    list->addItem(RVExpressType(EXPRESS_TYPE_0).humanReadableName(), int(EXPRESS_TYPE_0));
    bool added = false;
    for (RVExpressTypeEnum type : {EXPRESS_TYPE_1, EXPRESS_TYPE_2}) {
        RVProductAbstract *fee = RVProductRegistryExpressFees::instance()->expressFeeProduct(myConfig.shippingGroupId(),
                                                                                             RVExpressType(type));
        // An express type is offered only if the group has a fee product for it with a price above
        // 0 under the current price key. The type is kept as item data because positions shift: if
        // only EXPRESS_TYPE_2 qualifies, it sits at index 1.
        if (fee && fee->price(myConfig.priceKey(), 1, 1) > 0) {
            list->addItem(fee->name(), int(type));
            added = true;
        }
    }
    bool enabled = added;
    // On the calculator page the chosen product decides, not the fees: without a product, or with
    // one that cannot be sent by express, the list is disabled.
    if (qobject_cast<RVPriceCalculatorWidget *>(myUi->myStack->currentWidget())) {
        RVProductAbstract *product = myConfig.currentProduct();
        enabled = product && product->isExpressable();
        if (!enabled && myConfig.expressType().value() != EXPRESS_TYPE_0)
            userChangedExpressType(0);
    }
    list->setEnabled(enabled);
    myUi->myShippingTimeLabel->setEnabled(enabled);
    myUi->myExpressIconLabel->setEnabled(enabled);
}

void RVPriceListDialog::userChangedExpressType(int theCurrentIndex)
{
    // The index is -1 when the list has just been cleared; there is no item data then, so 0 is
    // used.
    const int value =
        theCurrentIndex < 0 ? 0 : myUi->myExpressTypeComboBox->itemData(theCurrentIndex, Qt::UserRole).toInt();
    emit expressTypeChanged(RVExpressType(RVExpressTypeEnum(value)));
}

void RVPriceListDialog::updateView()
{
    // The empty label beside the hint keeps its row only while the hint shows: the height is
    // the price tree's.
    const bool pointOfSale = myConfig.orderSource().isCDPointOfSale();
    myUi->myPOSPricesLabel->setVisible(pointOfSale);
    myUi->DUMMYLABEL->setVisible(pointOfSale);
    const QString prefix = myKeyAccountName.isEmpty() ? QString() : myKeyAccountName + QStringLiteral(" - ");
    const QString title = myWidget == PriceList ? tr("Preis&uuml;bersicht") : tr("Preiskalkulator");
    // The two-argument form of arg fills both places in one pass, so a "%1" inside the name would
    // stay as it is. The name is escaped because the label shows rich text; the title is not, as
    // it already contains an HTML entity.
    myUi->myHeadlineLabel->setText(QStringLiteral("<h2>%2%1</h2>").arg(title, prefix.toHtmlEscaped()));
    // A long host name wraps the head line; a usual one keeps it on one line, and the express
    // list beside it gives way first.
    const int titleWidth = headlineWidth(title);
    // The minimum is the full width, but at most twice the title's. With a title of 200 pixels, a
    // headline of 350 keeps its 350, while one of 500 gets 400 and has to wrap.
    myUi->myHeadlineLabel->setMinimumWidth(std::min(headlineWidth(prefix.toHtmlEscaped() + title), 2 * titleWidth));
    // Without a time stamp the price list has no date to name.
    const QDate date = RVKeyAccountFileTimeStampManager::instance()->pricelistTimeStamp().date();
    if (date.isValid())
        myUi->myDateLabel->setText(
            (myNonBindingPrices ? tr("Unverbindliche Verkaufspreise - ") : tr("Verkaufspreise - ")) +
            tr("Stand vom: %1").arg(QLocale().toString(date, QLocale::ShortFormat)));
    else
        myUi->myDateLabel->setText(myNonBindingPrices ? tr("Unverbindliche Verkaufspreise") : tr("Verkaufspreise"));
    updateExpressTypeComboBox();
    updateExpandCollapsButtons();
}

void RVPriceListDialog::selectKOTab()
{
    // Without a kiosk tab the first one is taken.
    myUi->myShippingGroupTabBar->setCurrentIndex(std::max(0, tabOfShippingGroup(KIOSK_GROUP)));
}

void RVPriceListDialog::jumpToNonKOTab()
{
    const int kioskTab = tabOfShippingGroup(KIOSK_GROUP);
    // The test for a kiosk tab comes first because tabOfShippingGroup gives -1 without one, and
    // the index of an empty tab bar is -1 as well.
    if (kioskTab >= 0 && myUi->myShippingGroupTabBar->currentIndex() == kioskTab)
        myUi->myShippingGroupTabBar->setCurrentIndex(0);
}

void RVPriceListDialog::changeOrderSource(const RVOrderSource &theSource)
{
    for (auto it = myOrderSourceButtons.cbegin(); it != myOrderSourceButtons.cend(); ++it) {
        if (it.value() == theSource) {
            // Clicking the button takes the same path as the user's choice, so
            // userChangedOrderSource stores and reports the source. A source without a button
            // changes nothing.
            it.key()->click();
            return;
        }
    }
}

void RVPriceListDialog::userChangedOrderSource(QAbstractButton *theButton)
{
    const bool wasKiosk = myConfig.orderSource().isKioskOnSite();
    // Stored before the tab moves: selectKOTab may lead to userChangedShippingGroup, which must
    // already find the kiosk source in myConfig, or it would click the kiosk button again.
    myConfig.setOrderSource(
        myOrderSourceButtons.value(theButton, RVOrderSource(RVInputSource(-2), RVDeliveryType(-2))));
    const bool isKiosk = myConfig.orderSource().isKioskOnSite();
    if (wasKiosk && !isKiosk)
        jumpToNonKOTab();
    else if (!wasKiosk && isKiosk)
        selectKOTab();
    updateView();
    emit orderSourceChanged(myConfig.orderSource());
    // The kiosk source belongs to this dialog's kiosk tab, so it is reported to the pages but not
    // as the global order source.
    if (!isKiosk)
        emit globalOrderSourceChanged(myConfig.orderSource());
}

void RVPriceListDialog::userChangedShippingGroup(int theTabBarIndex)
{
    const int id = myTabShippingGroups.value(theTabBarIndex, -1);
    // An index without a group, such as -1 from an empty tab bar, leaves the configuration as it
    // is.
    if (id == -1)
        return;
    const bool wasKiosk = myConfig.orderSource().isKioskOnSite();
    myConfig.setShippingGroupId(id);
    // True only when the kiosk tab is entered or left. Entering it clicks the kiosk button;
    // leaving it returns to the source held by RVAPMGlobalStatus. Moving between two other tabs,
    // say groups 5 and 7, keeps the source.
    if (wasKiosk != (id == KIOSK_GROUP))
        changeOrderSource(id == KIOSK_GROUP ? RVOrderSource::kioskOnSite()
                                            : RVAPMGlobalStatus::instance()->orderSource());
    emit shippingGroupChanged(myConfig.shippingGroupId());
    // Setting the group may have dropped the current product, so the pages are told which one is
    // left. After a move from a product of group 5 to the tab of group 7 they receive a null
    // pointer.
    emit productChanged(myConfig.currentProduct());
    updateView();
}

void RVPriceListDialog::userChangedCurrency(int theId)
{
    myConfig.setShowSecondCurrency(theId == 1);
    emit currencyChanged(myConfig.showSecondCurrency());
    updateView();
}

void RVPriceListDialog::userChangedProduct(RVProductAbstract *theProduct)
{
    myConfig.setCurrentProduct(theProduct);
    // The product can decide whether express is available, so the list is rebuilt before the pages
    // hear of the product.
    updateExpressTypeComboBox();
    emit productChanged(theProduct);
}

void RVPriceListDialog::setProduct(RVProductAbstract *theProduct)
{
    myConfig.setCurrentProduct(theProduct);
    // The product must be stored first, as the tab is looked up by the group it brings. If that
    // group has no tab, selectShippingGroup returns without a signal, and the emit below is what
    // still informs the pages.
    selectShippingGroup();
    emit productChanged(myConfig.currentProduct());
}

void RVPriceListDialog::selectShippingGroup()
{
    const int tab = tabOfShippingGroup(myConfig.shippingGroupId());
    if (tab < 0)
        return;
    {
        // The tab bar sends currentChanged only if the index really changes. Blocking it and
        // calling the slot directly makes the slot run exactly once, even when the tab was already
        // current. The inner block ends the blocking before that call.
        const QSignalBlocker blocker(myUi->myShippingGroupTabBar);
        myUi->myShippingGroupTabBar->setCurrentIndex(tab);
    }
    userChangedShippingGroup(tab);
}

void RVPriceListDialog::setKeyAccount(const QPixmap &theLogo, const QString &thePlace, const QString &theName)
{
    myUi->myKeyAccountLogoLabel->setPixmap(theLogo);
    myUi->myKeyAccountLogoLabel->setVisible(!theLogo.isNull());
    myUi->myPOSPricesLabel->setText(
        QStringLiteral("<html><b>") +
        tr("Bei Bestellungen mittels CD-ROM gelten die %1 ausgeh&auml;ngten Preise.").arg(thePlace.toHtmlEscaped()) +
        QStringLiteral("</b><html>"));
    // A button would take an "&" of the place's name as a shortcut mark and drop it.
    const QString place = QString(thePlace).replace(QLatin1Char('&'), QLatin1String("&&"));
    myUi->myCDPOSRadioButton->setText(tr("%1 abgeben / Produkte abholen.").arg(place));
    myUi->myOnlinePOSRadioButton->setText(tr("%1 abholen.").arg(place));
    myUi->myKOButton->setText(tr("Sofortdruck %1.").arg(place));
    // Only stored here: the headline takes up the name with the next updateView.
    myKeyAccountName = theName;
}

void RVPriceListDialog::showAsUnconfiguredGeneric(bool theUnconfigured)
{
    // Hides the choice of order source as a whole; the source in myConfig stays in force.
    myUi->myOrderSourceFrame->setVisible(!theUnconfigured);
}
