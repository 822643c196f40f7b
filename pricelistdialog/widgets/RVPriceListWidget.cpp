/*
 * Fills one page with three trees and keeps them in step with myConfig. A change slot first lets
 * the base class store the new value, then updateUi decides which labels and trees show, colours
 * and sizes the trees and signals the group rows. Rows are built anew only on a change of shipping
 * group, and the new group must be stored before that, because the create methods read it from
 * myConfig.
 */
#include "pricelistdialog/widgets/RVPriceListWidget.h"

#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/registry/RVProductRegistry.h"
#include "pricelistdialog/items/RVPriceListDialogExpressTreeHeaderItem.h"
#include "pricelistdialog/items/RVPriceListDialogExpressTreeItem.h"
#include "pricelistdialog/items/RVPriceListDialogTransferTreeHeaderItem.h"
#include "pricelistdialog/items/RVPriceListDialogTransferTreeItem.h"
#include "ui_RVPriceListWidget.h"

RVPriceListWidget::RVPriceListWidget(const RVPriceListConfig &theConfig, QWidget *theParent)
    : RVPriceListWidgetAbstract(theConfig, theParent)
    , myUi(new Ui_RVPriceListWidget)
{
    myUi->setupUi(this);
    setupUi();
}

RVPriceListWidget::~RVPriceListWidget() = default;

void RVPriceListWidget::setupUi()
{
    setupTreeWidget(myUi->myProductsTreeWidget, true);
    // Only the product tree is connected to currentItemChanged, so a click in the other two trees
    // leaves the current product as it is.
    setupTreeWidget(myUi->myTransferTreeWidget, false);
    setupTreeWidget(myUi->myExpressFeeTreeWidget, false);
}

bool RVPriceListWidget::productTreeHasChildren() const
{
    return anyItemHasChildren(myUi->myProductsTreeWidget);
}

void RVPriceListWidget::changeShippingGroup(RVAPMShippingGroupId theShippingGroupId)
{
    RVPriceListWidgetAbstract::changeShippingGroup(theShippingGroupId);
    createProductTree(myUi->myProductsTreeWidget, myConfig);
    createTransferTree();
    createExpressTree();
    collapseAll();
    // Comes after collapseAll, which would close the row again, and before updateUi, which colours
    // and sizes the rows that open here while the tree's signals are blocked.
    ensureProductVisible(myUi->myProductsTreeWidget, myConfig.currentProduct());
    updateUi();
}

void RVPriceListWidget::createExpressTree()
{
    const QList<RVProductAbstract *> fees =
        RVProductRegistryExpressFees::instance()->expressFeeProducts(myConfig.shippingGroupId());
    QTreeWidget *tree = myUi->myExpressFeeTreeWidget;
    tree->clear();
    // Without fees the tree stays without rows, and showAndHideWidgets hides it together with its
    // heading.
    if (fees.isEmpty())
        return;
    auto *header = new RVPriceListDialogExpressTreeHeaderItem(myConfig, fees);
    connect(this, &RVPriceListWidget::updateItems, header, &RVPriceListDialogAbstractTreeItem::updateItem);
    connect(header, &RVPriceListDialogExpressTreeHeaderItem::columnCountChanged, this,
            &RVPriceListWidget::expressColumnCountChanged);
    QList<QTreeWidgetItem *> rows;
    for (const RVProductAbstract *fee : fees) {
        auto *row = new RVPriceListDialogExpressTreeItem(myConfig, fee);
        connect(this, &RVPriceListWidget::updateItems, row, &RVPriceListDialogAbstractTreeItem::updateItem);
        rows.append(row);
    }
    // The tree takes ownership of header and rows. The previous header is deleted here, as clear()
    // removes only the rows.
    tree->setHeaderItem(header);
    tree->addTopLevelItems(rows);
}

void RVPriceListWidget::createTransferTree()
{
    QTreeWidget *tree = myUi->myTransferTreeWidget;
    tree->clear();
    // The row exists for TRANSFER_MODEL_1 only; with TRANSFER_MODEL_2 the product tree marks its
    // transfer columns instead and this tree is hidden.
    if (myConfig.transferModel() != TRANSFER_MODEL_1)
        return;
    auto *header = new RVPriceListDialogTransferTreeHeaderItem(myConfig);
    auto *row = new RVPriceListDialogTransferTreeItem(myConfig);
    connect(this, &RVPriceListWidget::updateItems, header, &RVPriceListDialogAbstractTreeItem::updateItem);
    connect(this, &RVPriceListWidget::updateItems, row, &RVPriceListDialogAbstractTreeItem::updateItem);
    connect(header, &RVPriceListDialogTransferTreeHeaderItem::columnCountChanged, this,
            &RVPriceListWidget::transferColumnCountChanged);
    tree->setHeaderItem(header);
    tree->addTopLevelItem(row);
}

void RVPriceListWidget::expressColumnCountChanged(int theColumnCount)
{
    myUi->myExpressFeeTreeWidget->setColumnCount(theColumnCount);
}

void RVPriceListWidget::transferColumnCountChanged(int theColumnCount)
{
    myUi->myTransferTreeWidget->setColumnCount(theColumnCount);
}

void RVPriceListWidget::showAndHideWidgets()
{
    const bool model2 = myConfig.transferModel() == TRANSFER_MODEL_2;
    const bool hasExpress =
        !RVProductRegistryExpressFees::instance()->expressFeeProducts(myConfig.shippingGroupId()).isEmpty();
    myUi->myBaseTransferHintLabel->setVisible(model2);
    myUi->myUnitTransferHintLabel->setVisible(model2);
    myUi->myTransferHeadLabel->setVisible(!model2);
    myUi->myTransferTreeWidget->setVisible(!model2);
    myUi->myExpressFeeHeadLabel->setVisible(hasExpress);
    myUi->myExpressFeeTreeWidget->setVisible(hasExpress);
    // The mark is *** with TRANSFER_MODEL_2, where the two other transfer hints are shown as well,
    // and * otherwise.
    myUi->myNoTransferHintLabel->setText(tr("<small>%1\tFür dieses Angebot entfallen die Versandkosten</small>")
                                             .arg(model2 ? QStringLiteral("***") : QStringLiteral("*")));
    myUi->myNoTransferHintLabel->setVisible(RVProductRegistry::instance()->containsDiscountModel(
        myConfig.shippingGroupId(), myConfig.priceKey(), DISCOUNT_MODEL_P));
}

void RVPriceListWidget::configureTrees()
{
    configureTree(myUi->myProductsTreeWidget, myConfig.transferModel() == TRANSFER_MODEL_2);
    configureTree(myUi->myTransferTreeWidget, false);
    configureTree(myUi->myExpressFeeTreeWidget, false);
    resizeColumns();
}

void RVPriceListWidget::resizeColumns()
{
    // Qualified because the method without parameters hides the base class's overload that takes a
    // tree.
    RVPriceListWidgetAbstract::resizeColumns(myUi->myProductsTreeWidget);
    RVPriceListWidgetAbstract::resizeColumns(myUi->myTransferTreeWidget);
    RVPriceListWidgetAbstract::resizeColumns(myUi->myExpressFeeTreeWidget);
}

void RVPriceListWidget::updateUi()
{
    if (myUpdating) {
        myUpdateAgain = true;
        return;
    }
    myUpdating = true;
    do {
        // Reset before the work, so that a call arriving during the pass is still noted at the
        // loop's test. One such call gives two passes; several within the same pass still add just
        // one.
        myUpdateAgain = false;
        showAndHideWidgets();
        configureTrees();
        emit updateGroupItems(myConfig);
    } while (myUpdateAgain);
    myUpdating = false;
}

void RVPriceListWidget::changeOrderSource(const RVOrderSource &theOrderSource)
{
    RVPriceListWidgetAbstract::changeOrderSource(theOrderSource);
    updateUi();
}

void RVPriceListWidget::changeCurrency(bool theShowSecondCurrency)
{
    RVPriceListWidgetAbstract::changeCurrency(theShowSecondCurrency);
    updateUi();
}

// A product of another group brings that group's trees with it.
void RVPriceListWidget::changeProduct(RVProductAbstract *theProduct)
{
    // currentItemChanged stores the product before it emits productChanged, so a product handed
    // back from there ends here without another pass.
    if (theProduct == myConfig.currentProduct())
        return;
    // Read before the base call, since setting the product can also change the group.
    // changeShippingGroup then does the update and the scrolling itself, hence the early return
    // below.
    const int group = myConfig.shippingGroupId();
    RVPriceListWidgetAbstract::changeProduct(theProduct);
    if (myConfig.shippingGroupId() != group) {
        changeShippingGroup(myConfig.shippingGroupId());
        return;
    }
    updateUi();
    ensureProductVisible(myUi->myProductsTreeWidget, myConfig.currentProduct());
}

void RVPriceListWidget::collapseAll()
{
    myUi->myProductsTreeWidget->collapseAll();
    emit updateGroupItems(myConfig);
    // Stripes and column widths depend on which rows are open, so they are worked out again after
    // the change.
    configureTrees();
}

void RVPriceListWidget::expandAll()
{
    myUi->myProductsTreeWidget->expandAll();
    emit updateGroupItems(myConfig);
    configureTrees();
}
