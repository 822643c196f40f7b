/*
 * Places a product tree beside the calculator and keeps both on the same configuration. The
 * handlers for order source, shipping group, currency and express type let the base class store
 * the new value first, then emit configChanged, and finally reconfigure the tree through
 * updateUi(). The signal is connected to the calculator's setConfig(), so emitting it reprices the
 * product before the handler goes on.
 */
#include "pricelistdialog/calculator/RVPriceCalculatorWidget.h"

#include "ui_RVPriceCalculatorWidget.h"

#include <QHeaderView>

RVPriceCalculatorWidget::RVPriceCalculatorWidget(const RVPriceListConfig &theConfig, QWidget *theParent)
    : RVPriceListWidgetAbstract(theConfig, theParent)
    , myUi(new Ui_RVPriceCalculatorWidget)
{
    // Creates the tree and the calculator, so it must precede every other use of myUi.
    myUi->setupUi(this);
    setupTreeWidget(myUi->myProductTree, true);
    // Long product names scroll instead of being cut at the splitter.
    myUi->myProductTree->header()->setStretchLastSection(false);
    myUi->myProductTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(this, &RVPriceCalculatorWidget::configChanged, myUi->myCalculatorWidget, &RVCalculatorWidget::setConfig);
}

RVPriceCalculatorWidget::~RVPriceCalculatorWidget() = default;

bool RVPriceCalculatorWidget::productTreeHasChildren() const
{
    return anyItemHasChildren(myUi->myProductTree);
}

void RVPriceCalculatorWidget::changeOrderSource(const RVOrderSource &theOrderSource)
{
    // Must come before the signal: config() is read when emitting, and the calculator would
    // otherwise be handed the old order source.
    RVPriceListWidgetAbstract::changeOrderSource(theOrderSource);
    emit configChanged(config());
    updateUi();
}

void RVPriceCalculatorWidget::changeShippingGroup(RVAPMShippingGroupId theShippingGroupId)
{
    RVPriceListWidgetAbstract::changeShippingGroup(theShippingGroupId);
    // The tree first, so the calculator prices the product the tree shows as current.
    createProductTree(myUi->myProductTree, myConfig);
    // Works on the items just created, so it has to follow createProductTree().
    ensureProductVisible(myUi->myProductTree, myConfig.currentProduct());
    emit configChanged(config());
    updateUi();
}

void RVPriceCalculatorWidget::changeCurrency(bool theShowSecondCurrency)
{
    RVPriceListWidgetAbstract::changeCurrency(theShowSecondCurrency);
    emit configChanged(config());
    updateUi();
}

void RVPriceCalculatorWidget::changeExpressType(const RVExpressType &theExpressType)
{
    RVPriceListWidgetAbstract::changeExpressType(theExpressType);
    emit configChanged(config());
    updateUi();
}

void RVPriceCalculatorWidget::changeProduct(RVProductAbstract *theProduct)
{
    // The calculator hears of a new product only with the next change, once it is stored.
    emit configChanged(config());
    if (myConfig.currentProduct() == theProduct)
        return;
    RVPriceListWidgetAbstract::changeProduct(theProduct);
    ensureProductVisible(myUi->myProductTree, theProduct);
}

void RVPriceCalculatorWidget::updateUi()
{
    // Reconfigures the existing tree items; only changeShippingGroup() builds the tree anew.
    configureTrees();
}

void RVPriceCalculatorWidget::configureTrees()
{
    configureTree(myUi->myProductTree, false);
}

void RVPriceCalculatorWidget::expandAll()
{
    myUi->myProductTree->expandAll();
}

void RVPriceCalculatorWidget::collapseAll()
{
    myUi->myProductTree->collapseAll();
}
