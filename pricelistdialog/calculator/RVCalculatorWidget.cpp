/*
 * Shows what one configured product costs and lets the user vary pages, add-ons and copies. Data
 * runs in a circle: createStatistic() reads the controls, createBill() prices what it read, and
 * updateUi() deletes those controls and builds new ones set from that bill. Two maps connect the
 * halves: myControlProducts names the product behind a control, and myExclusiveComboBoxes leads
 * from an amount control to the combo box that picks its add-on. Both hold raw pointers that are
 * valid only until clear(). User input arrives through the deferred triggerUpdate(), while
 * setConfig() rebuilds at once.
 */
#include "pricelistdialog/calculator/RVCalculatorWidget.h"

#include "apm/addons/RVExclusiveAddOnListModel.h"
#include "apm/addons/RVProductAddOn.h"
#include "apm/addons/RVProductAddOnGroup.h"
#include "apm/addons/RVProductRegistryAddOns.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "apm/fees/RVProductRegistryExpressFees.h"
#include "apm/fees/RVProductRegistryTransferFees.h"
#include "apm/ordering/RVAPMShippingGroupManager.h"
#include "apm/prices/RVAPMBill.h"
#include "apm/prices/RVAPMBillPosition.h"
#include "apm/prices/RVAPMStatus.h"
#include "apm/prices/RVCurrencyConfig.h"
#include "apm/prices/RVOrderStatistic.h"
#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"
#include "productbase/pages/RVPageCountOrganizationListModel.h"
#include "productbase/pages/RVPageOrganizationManager.h"
#include "productbase/types/RVProductType.h"
#include "productproperties/context/RVProductContext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Columns 0 to 8: labels span 0 to 2, then come unit price (3), amount (4), price per copy (5),
// number of copies (6) and totals (7). Column 8 holds nothing and takes the spare width.
const int COLUMN_COUNT = 9;
// Any negative amount makes formatPrice() return an empty text, so this value leaves a label
// blank, whereas 0 is printed as a price.
const int NO_PRICE = -1;
const RVProductGroupEnum ALL_PRODUCT_GROUPS = RVProductGroupEnum(4095);

} // namespace

RVCalculatorWidget::RVCalculatorWidget(QWidget *theParent)
    : QWidget(theParent)
    , myLayout(new QGridLayout(this))
{
}

RVCalculatorWidget::~RVCalculatorWidget() = default;

int RVCalculatorWidget::perCopy(int theValue, int theCopies)
{
    // A photo product billed only as packages has no plain copies to share the value.
    return theCopies > 0 ? theValue / theCopies : 0;
}

void RVCalculatorWidget::setConfig(const RVPriceListConfig &theConfig)
{
    // The comparison needs the old product, so it comes before the assignment. Clearing drops the
    // old product's controls, and the new one starts with one copy and no add-ons. If the product
    // is unchanged, the controls stay until update() has read them, so a new currency or express
    // type keeps the user's choices.
    if (theConfig.currentProduct() != myConfig.currentProduct())
        clear();
    myConfig = theConfig;
    update();
}

void RVCalculatorWidget::triggerUpdate()
{
    // The rebuild deletes the control whose signal got us here: let that signal return first.
    QTimer::singleShot(0, this, &RVCalculatorWidget::update);
}

void RVCalculatorWidget::update()
{
    // The bill must exist before updateUi() runs, because updateUi() starts by deleting the
    // controls that createStatistic() reads. In the reverse order every rebuild would fall back to
    // a single plain copy. The labels keep only formatted text, so the bill can be freed on
    // return.
    std::unique_ptr<RVAPMBill> bill(createBill());
    updateUi(bill.get());
}

void RVCalculatorWidget::clear()
{
    // The maps go first, so that they never hold pointers to deleted controls. List models are
    // children of their combo boxes and are deleted with them.
    myControlProducts.clear();
    myExclusiveComboBoxes.clear();
    // takeAt() hands over the layout item but not its widget, so both are deleted here. It returns
    // null once the layout is empty, which ends the loop.
    while (QLayoutItem *item = myLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// Collects the contents of a single copy first and multiplies at the end. With no controls, as
// after clear(), the result is one copy of the current product; without a current product it is
// empty.
RVOrderStatistic RVCalculatorWidget::createStatistic() const
{
    RVOrderStatistic result;
    RVProductAbstract *current = myConfig.currentProduct();
    if (!current)
        return result;
    RVOrderStatistic oneCopy;
    oneCopy.add(current, 1);
    int copies = 1;
    // The amount controls and the page count box are keys of this map. An exclusive combo box is
    // not: it only decides which product findProduct() returns for the amount control beside it.
    for (auto it = myControlProducts.cbegin(); it != myControlProducts.cend(); ++it) {
        QWidget *control = it.key();
        RVProductAbstract *product = findProduct(control);
        int count = 0;
        if (auto *comboBox = qobject_cast<QComboBox *>(control)) {
            count = calculatePagePackageCount(comboBox,
                                              dynamic_cast<RVPageCountOrganizationListModel *>(comboBox->model()));
        } else if (auto *checkBox = qobject_cast<QCheckBox *>(control)) {
            count = checkBox->isChecked() ? 1 : 0;
        } else if (auto *spinBox = qobject_cast<QSpinBox *>(control)) {
            // The copies spin box is registered under the current product itself. Its value
            // becomes the multiplier and count stays 0, because the product was already added once
            // above.
            if (product == current)
                copies = spinBox->value();
            else
                count = spinBox->value();
        }
        if (product)
            oneCopy.add(product, count);
    }
    // Add-on amounts are per copy, so they scale too: a book with 2 page packages, ordered 3
    // times, gives 3 books and 6 packages. addOnCountPerCopy() and indexForPageCount() divide by
    // the copies again when they read the bill.
    result.add(oneCopy, copies);
    return result;
}

RVAPMBill *RVCalculatorWidget::createBill() const
{
    RVAPMStatus status;
    status.setOrderSource(myConfig.orderSource());
    RVExpressType expressType(EXPRESS_TYPE_0);
    RVProductAbstract *product = myConfig.currentProduct();
    // The configured express type counts only if the product can be delivered that way; otherwise
    // the bill is made with EXPRESS_TYPE_0.
    if (product && product->isExpressable(myConfig.orderSource().deliveryType(), myConfig.expressType()))
        expressType = myConfig.expressType();
    return new RVAPMBill(myConfig.shippingGroupId(), createStatistic(), expressType, status, 0);
}

RVProductAbstract *RVCalculatorWidget::findProduct(QWidget *theControl) const
{
    // A null entry marks a control in an exclusive row. Its add-on is looked up in the combo box
    // at the time of the call, so after a switch from one add-on to another the same check box or
    // spin box orders the newly selected one.
    if (RVProductAbstract *product = myControlProducts.value(theControl))
        return product;
    QComboBox *comboBox = myExclusiveComboBoxes.value(theControl);
    if (!comboBox)
        return nullptr;
    auto *model = dynamic_cast<RVExclusiveAddOnListModel *>(comboBox->model());
    return model ? model->addOnAtIndex(comboBox->currentIndex()) : nullptr;
}

int RVCalculatorWidget::productCount(RVAPMBill *theBill) const
{
    RVProductAbstract *product = myConfig.currentProduct();
    if (!theBill || !product)
        return 0;
    // The copies ordered, as the lines cover them: a package line prices one unit, which
    // may hold more items than were ordered.
    int count = 0;
    // Tells a product without a line from one whose lines cover 0 items: only the former may fall
    // back to 1 below.
    bool priced = false;
    for (RVAPMBillPositionAbstract *abstract : theBill->billPositions(product)) {
        if (auto *position = dynamic_cast<RVAPMBillPosition *>(abstract)) {
            count += position->countItems();
            priced = true;
        }
    }
    // Reads as (priced || photo product) ? count : 1. A photo product without a line therefore
    // yields 0, and callers must expect that before dividing; perCopy() does.
    return priced || product->isFotoProduct() ? count : 1;
}

int RVCalculatorWidget::calculateProductsPrice(RVAPMBill *theBill)
{
    if (!theBill)
        return 0;
    // Shipping and the express fee have rows of their own, so their products are left out of this
    // sum. Otherwise the products price would contain them as well.
    const RVProductAbstract *transfer =
        RVProductRegistryTransferFees::instance()->transferProduct(myConfig.shippingGroupId());
    const RVProductAbstract *express =
        RVProductRegistryExpressFees::instance()->expressFeeProduct(myConfig.shippingGroupId(), myConfig.expressType());
    int sum = 0;
    // Covers the product and its add-ons for all copies together. Entries that are not an
    // RVAPMBillPosition have no unit price to read here and are skipped.
    for (RVAPMBillPositionAbstract *abstract : theBill->billPositions(RVProductGroup(ALL_PRODUCT_GROUPS))) {
        auto *position = dynamic_cast<RVAPMBillPosition *>(abstract);
        if (position && position->product() != transfer && position->product() != express)
            sum += position->unitPrice() * position->unitCount();
    }
    return sum;
}

int RVCalculatorWidget::calculatePagePackageCount(QComboBox *theComboBox,
                                                  RVPageCountOrganizationListModel *theModel) const
{
    auto *book = dynamic_cast<RVProductPagevo *>(myConfig.currentProduct());
    if (!book || !theModel || !theComboBox)
        return 0;
    // Signed, so a page count below the minimum gives no packages rather than billions.
    const int pages = int(theModel->pagesAtIndex(theComboBox->currentIndex()));
    // perCopy() serves as a division that survives an increment of 0. With a minimum of 26 pages
    // and an increment of 8, 42 pages give (42 - 26) / 8 = 2 packages, and 10 pages give -2, which
    // is raised to 0.
    return std::max(0, perCopy(pages - book->minPages(), book->pageIncrement()));
}

// The inverse of calculatePagePackageCount(): turns the billed packages back into a page count, so
// that the rebuilt combo box shows what the user chose.
int RVCalculatorWidget::indexForPageCount(RVProductPagevo *theProduct, RVProductAddOn *thePagePackage,
                                          RVAPMBill *theBill, RVPageCountOrganizationListModel *theModel) const
{
    if (!theProduct || !theBill || !theModel)
        return 0;
    RVAPMBillPosition *position = theBill->billPosition(thePagePackage);
    int pages = theProduct->minPages();
    // The bill holds the packages of all copies. With 6 packages for 3 copies, a minimum of 26 and
    // an increment of 8, this gives 26 + 8 * 2 = 42 pages. Without a line the minimum stands.
    if (position)
        pages += theProduct->pageIncrement() * perCopy(position->unitCount(), productCount(theBill));
    return theModel->indexForPages(pages);
}

RVProductAddOn *RVCalculatorWidget::currentAddOnInGroup(RVProductAddOnGroup *theGroup, RVAPMBill *theBill) const
{
    if (!theGroup)
        return nullptr;
    // The first add-on of the group that has a line in the bill wins. This is how a choice in an
    // exclusive combo box finds its way into the rebuilt row.
    for (RVProductAddOn *addOn : theGroup->addOns()) {
        if (theBill && theBill->billPosition(addOn))
            return addOn;
    }
    // Nothing of this group is billed, so the row offers the default for the current article. A
    // null result makes createExclusiveAddOnsRow() leave the row out.
    RVProductAbstract *product = myConfig.currentProduct();
    return product ? theGroup->defaultAddOn(product->articleID()) : nullptr;
}

int RVCalculatorWidget::indexForAddOnGroup(RVProductAddOnGroup *theGroup, RVAPMBill *theBill,
                                           RVExclusiveAddOnListModel *theModel) const
{
    // -1 is the index a QComboBox uses for no selection.
    return theModel ? theModel->indexForAddOn(currentAddOnInGroup(theGroup, theBill)) : -1;
}

QString RVCalculatorWidget::formatPrice(int theCents) const
{
    if (theCents < 0)
        return QString();
    return RVCurrencyConfig::instance()->fullText(theCents, true, false, myConfig.showSecondCurrency());
}

void RVCalculatorWidget::updateUi(RVAPMBill *theBill)
{
    clear();
    RVProductAbstract *product = myConfig.currentProduct();
    if (!product || !theBill)
        return;
    myLayout->addWidget(createProductNameLabel(), 0, 0, Qt::AlignLeft);
    // Only the name and a hint are shown. No control is registered in this state, so the next
    // statistic starts again from one copy without add-ons.
    if (!product->isOrderableThisWay(myConfig.orderSource())) {
        myLayout->addWidget(createOtherDeliveryLabel(), 1, 0, 1, COLUMN_COUNT, Qt::AlignHCenter);
        return;
    }
    // First row for add-ons. Row 0 holds the name and row 1 the base price. Page packages take row
    // 2 and push the add-ons to row 3; a photo product has no base price row, so its add-ons start
    // in row 1.
    int row = 2;
    if (product->isKindOfBook()) {
        RVProductAddOn *pagePackage = RVProductRegistryAddOns::instance()->findPagePackage(product->articleID());
        if (pagePackage) {
            myLayout->addWidget(createPageCountLabel(), 0, 1);
            if (QComboBox *comboBox = createPageCountComboBox(theBill, pagePackage))
                myLayout->addWidget(comboBox, 0, 2, 1, 3);
        }
        if (QLabel *label = createBasePriceBookLabel())
            myLayout->addWidget(label, 1, 0, 1, 3, Qt::AlignLeft);
        myLayout->addWidget(createBasePrice(theBill), 1, 3, Qt::AlignRight);
        myLayout->addWidget(createBaseAmountLabel(), 1, 4, Qt::AlignHCenter);
        // The base price appears twice on purpose of the columns: as unit price and, with the
        // fixed amount of 1, as price per copy. Each cell needs its own label, since a widget can
        // sit in the layout only once.
        myLayout->addWidget(createBasePrice(theBill), 1, 5, Qt::AlignRight);
        if (pagePackage) {
            myLayout->addWidget(createPagePackageLabel(), 2, 0, 1, 3, Qt::AlignLeft);
            myLayout->addWidget(createPagePackagePrice(theBill, pagePackage), 2, 3, Qt::AlignRight);
            myLayout->addWidget(createPagePackageAmount(theBill, pagePackage), 2, 4, Qt::AlignCenter);
            myLayout->addWidget(createPagePackageTotalPrice(theBill, pagePackage), 2, 5, Qt::AlignRight);
            row = 3;
        }
    } else if (product->isFotoProduct()) {
        row = 1;
    } else {
        myLayout->addWidget(createBasePriceLabel(), 1, 0, 1, 3, Qt::AlignLeft);
        myLayout->addWidget(createBasePrice(theBill), 1, 3, Qt::AlignRight);
        myLayout->addWidget(createBaseAmountLabel(), 1, 4, Qt::AlignHCenter);
        myLayout->addWidget(createBasePrice(theBill), 1, 5, Qt::AlignRight);
    }
    // The first row below the add-ons; everything further down is placed relative to it. If r is
    // 6, the designed product is in row 7, shipping in 8, and the second rule in 9, or in 10 when
    // an express fee occupies row 9.
    const int r = createAddOnRows(theBill, row);
    myLayout->addWidget(createHorizontalRow(), r, 0, 1, COLUMN_COUNT);
    myLayout->addWidget(createDesignedProductLabel(), r + 1, 0, 1, 3, Qt::AlignLeft);
    myLayout->addWidget(createProductPriceLabel(theBill), r + 1, 5, Qt::AlignRight);
    myLayout->addWidget(createProductCountSpinBox(theBill), r + 1, 6);
    myLayout->addWidget(createProductsPriceLabel(theBill), r + 1, 7, Qt::AlignRight);
    myLayout->addWidget(createShippingCostLabel(), r + 2, 0, 1, 3, Qt::AlignLeft);
    myLayout->addWidget(createShippingPriceLabel(theBill), r + 2, 7, Qt::AlignRight);
    int n = r + 3;
    if (theBill->priceOfExpressFee() > 0) {
        myLayout->addWidget(createExpressCostLabel(), r + 3, 0, 1, 3, Qt::AlignLeft);
        myLayout->addWidget(createExpressPriceLabel(theBill), r + 3, 7, Qt::AlignRight);
        n = r + 4;
    }
    myLayout->addWidget(createHorizontalRow(), n, 0, 1, COLUMN_COUNT);
    myLayout->addWidget(createTotalCostLabel(), n + 1, 0, 1, 3, Qt::AlignLeft);
    myLayout->addWidget(createTotalPriceLabel(theBill), n + 1, 7, Qt::AlignRight);
    // The empty row below the total and the empty last column take up spare space, which keeps the
    // bill together at the top left.
    myLayout->setRowStretch(n + 2, 10);
    myLayout->setColumnStretch(8, 10);
    myLayout->setColumnMinimumWidth(4, 80);
}

int RVCalculatorWidget::createAddOnRows(RVAPMBill *theBill, int theRow)
{
    // Each helper returns the next free row. A group that shows nothing returns the row it was
    // given, so no gap appears.
    for (RVProductAddOnGroup *group : RVProductRegistryAddOns::instance()->allAddOnGroups()) {
        theRow = group->isExclusive() ? createExclusiveAddOnsRow(group, theBill, theRow)
                                      : createNormaleAddOnRows(group, theBill, theRow);
    }
    return theRow;
}

int RVCalculatorWidget::createNormaleAddOnRows(RVProductAddOnGroup *theGroup, RVAPMBill *theBill, int theRow)
{
    // The current product is used without a check here and in several create methods below;
    // updateUi() has already returned if there is none.
    const int articleId = myConfig.currentProduct()->articleID();
    for (RVProductAddOn *addOn : theGroup->addOns()) {
        // Page packages are left out because a book shows them in their own row, controlled by the
        // page count box.
        if (!addOn->isCompatibleWithArticleId(articleId) || addOn->isPagePackage() || addOn->isFreeTheme())
            continue;
        myLayout->addWidget(createAddOnLabel(addOn), theRow, 0, 1, 3, Qt::AlignLeft);
        theRow = createAddOnRow(addOn, theBill, theRow, nullptr);
    }
    return theRow;
}

int RVCalculatorWidget::createExclusiveAddOnsRow(RVProductAddOnGroup *theGroup, RVAPMBill *theBill, int theRow)
{
    RVProductAddOn *addOn = currentAddOnInGroup(theGroup, theBill);
    if (!addOn)
        return theRow;
    // The whole group shares one row. The combo box has to exist before createAddOnRow(), which
    // ties the amount control to it.
    QComboBox *comboBox = createExclusiveAddOnComboBox(theGroup, addOn);
    myLayout->addWidget(comboBox, theRow, 0, 1, 3, Qt::AlignLeft);
    return createAddOnRow(addOn, theBill, theRow, comboBox);
}

int RVCalculatorWidget::createAddOnRow(RVProductAddOn *theAddOn, RVAPMBill *theBill, int theRow,
                                       QComboBox *theExclusiveComboBox)
{
    // The hint replaces price and amount. As no amount control is registered, the next statistic
    // does not contain this add-on.
    if (!theAddOn->isOrderableThisWay(myConfig.orderSource())) {
        myLayout->addWidget(createOtherDeliveryLabel(), theRow, 3, 1, 4, Qt::AlignHCenter);
        return theRow + 1;
    }
    myLayout->addWidget(createAddOnUnitPrice(theAddOn, theBill), theRow, 3, Qt::AlignRight);
    QWidget *amount = theAddOn->isSelectableInShoppingCart()
        ? createAddOnCheckBox(theAddOn, theBill, theExclusiveComboBox)
        : createAddOnSpinBox(theAddOn, theBill, theExclusiveComboBox);
    myLayout->addWidget(amount, theRow, 4, Qt::AlignHCenter);
    myLayout->addWidget(createAddOnPriceLabel(theAddOn, theBill), theRow, 5, Qt::AlignRight);
    return theRow + 1;
}

QLabel *RVCalculatorWidget::createLabel(const QString &theText, const QString &theObjectName)
{
    // The parent is this widget, but a label placed in the layout lives only until clear() deletes
    // it. The object name lets a style sheet address it.
    auto *label = new QLabel(theText, this);
    label->setObjectName(theObjectName);
    return label;
}

QLabel *RVCalculatorWidget::createPriceLabel(int theCents)
{
    return createLabel(formatPrice(theCents));
}

QLabel *RVCalculatorWidget::createProductNameLabel()
{
    return createLabel(myConfig.currentProduct()->editorName(), QStringLiteral("ProductName"));
}

QLabel *RVCalculatorWidget::createPageCountLabel()
{
    return createLabel(tr("mit"), QStringLiteral("ProductName"));
}

QComboBox *RVCalculatorWidget::createPageCountComboBox(RVAPMBill *theBill, RVProductAddOn *thePagePackage)
{
    auto *book = dynamic_cast<RVProductPagevo *>(myConfig.currentProduct());
    if (!book || !thePagePackage)
        return nullptr;
    auto *comboBox = new QComboBox(this);
    auto *model = new RVPageCountOrganizationListModel;
    // setModel() does not take ownership, so the parent ensures that the model is deleted with the
    // combo box.
    model->setParent(comboBox);
    model->setPageOrganization(
        RVPageOrganizationManager::instance()->pageCountOrganzation(RVProductType(book->orderTxtType())));
    comboBox->setModel(model);
    comboBox->setCurrentIndex(indexForPageCount(book, thePagePackage, theBill, model));
    // Connected only after the index is set. Otherwise filling the box during a rebuild would
    // schedule another rebuild, and so on without end. The other controls below follow the same
    // order.
    connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &RVCalculatorWidget::triggerUpdate);
    myControlProducts.insert(comboBox, thePagePackage);
    return comboBox;
}

QLabel *RVCalculatorWidget::createBasePriceBookLabel()
{
    auto *book = dynamic_cast<RVProductPagevo *>(myConfig.currentProduct());
    if (!book)
        return nullptr;
    return createLabel(tr("Grundpreis für %1 Seiten").arg(book->minPages()), QStringLiteral("PartLabel"));
}

QLabel *RVCalculatorWidget::createBasePriceLabel()
{
    return createLabel(tr("Grundpreis"), QStringLiteral("PartLabel"));
}

QLabel *RVCalculatorWidget::createBasePrice(RVAPMBill *theBill)
{
    RVAPMBillPosition *position = theBill->billPosition(myConfig.currentProduct());
    if (!position)
        return createLabel(QString());
    return createLabel(formatPrice(position->unitPrice()), QStringLiteral("BasePrice"));
}

QLabel *RVCalculatorWidget::createBaseAmountLabel()
{
    return createLabel(QStringLiteral("1"));
}

QLabel *RVCalculatorWidget::createPagePackageLabel()
{
    auto *book = dynamic_cast<RVProductPagevo *>(myConfig.currentProduct());
    // An empty label rather than null, because updateUi() adds this result unchecked; it does
    // check the one from createBasePriceBookLabel().
    if (!book)
        return createLabel(QString());
    return createLabel(tr("Weitere %1 Seiten").arg(book->pageIncrement()), QStringLiteral("PartLabel"));
}

QLabel *RVCalculatorWidget::createPagePackagePrice(RVAPMBill *theBill, RVProductAddOn *thePagePackage)
{
    return createAddOnUnitPrice(thePagePackage, theBill);
}

QLabel *RVCalculatorWidget::createPagePackageAmount(RVAPMBill *theBill, RVProductAddOn *thePagePackage)
{
    return createLabel(QString::number(addOnCountPerCopy(thePagePackage, theBill)));
}

QLabel *RVCalculatorWidget::createPagePackageTotalPrice(RVAPMBill *theBill, RVProductAddOn *thePagePackage)
{
    return createAddOnPriceLabel(thePagePackage, theBill);
}

QLabel *RVCalculatorWidget::createAddOnLabel(RVProductAddOn *theAddOn)
{
    return createLabel(theAddOn->editorName(), QStringLiteral("PartLabel"));
}

QComboBox *RVCalculatorWidget::createExclusiveAddOnComboBox(RVProductAddOnGroup *theGroup, RVProductAddOn *theCurrent)
{
    auto *comboBox = new QComboBox(this);
    comboBox->setObjectName(QStringLiteral("PartLabel"));
    auto *model = new RVExclusiveAddOnListModel;
    model->setParent(comboBox);
    model->setAddOnGroup(theGroup, myConfig.currentProduct()->articleID());
    comboBox->setModel(model);
    comboBox->setCurrentIndex(model->indexForAddOn(theCurrent));
    connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &RVCalculatorWidget::triggerUpdate);
    return comboBox;
}

QLabel *RVCalculatorWidget::createAddOnUnitPrice(RVProductAddOn *theAddOn, RVAPMBill *theBill)
{
    if (!theAddOn)
        return createPriceLabel(0);
    // An add-on that is not in the bill shows its own price, so the user sees the cost before
    // choosing it.
    RVAPMBillPosition *position = theBill->billPosition(theAddOn);
    return createPriceLabel(position ? position->unitPrice() : theAddOn->price());
}

int RVCalculatorWidget::addOnCountPerCopy(RVProductAddOn *theAddOn, RVAPMBill *theBill) const
{
    RVAPMBillPosition *position = theAddOn ? theBill->billPosition(theAddOn) : nullptr;
    return position ? perCopy(position->unitCount(), productCount(theBill)) : 0;
}

void RVCalculatorWidget::registerAddOnControl(QWidget *theControl, RVProductAddOn *theAddOn,
                                              QComboBox *theExclusiveComboBox)
{
    // The null entry is needed: createStatistic() walks only myControlProducts, and the null sends
    // findProduct() on to the combo box.
    if (theExclusiveComboBox) {
        myControlProducts.insert(theControl, nullptr);
        myExclusiveComboBoxes.insert(theControl, theExclusiveComboBox);
    } else {
        myControlProducts.insert(theControl, theAddOn);
    }
}

QWidget *RVCalculatorWidget::createAddOnCheckBox(RVProductAddOn *theAddOn, RVAPMBill *theBill,
                                                 QComboBox *theExclusiveComboBox)
{
    auto *checkBox = new QCheckBox(this);
    RVAPMBillPosition *position = theBill->billPosition(theAddOn);
    checkBox->setChecked(position && position->unitCount() > 0);
    connect(checkBox, &QCheckBox::toggled, this, &RVCalculatorWidget::triggerUpdate);
    registerAddOnControl(checkBox, theAddOn, theExclusiveComboBox);
    return checkBox;
}

QWidget *RVCalculatorWidget::createAddOnSpinBox(RVProductAddOn *theAddOn, RVAPMBill *theBill,
                                                QComboBox *theExclusiveComboBox)
{
    auto *spinBox = new QSpinBox(this);
    int maximum = RVAPMShippingGroupManager::instance()->maxOrderItems(myConfig.shippingGroupId());
    // For a design the limit comes from the product context of the current product instead of the
    // shipping group.
    if (theAddOn->isDesign())
        maximum = RVProductContext(RVProductType(myConfig.currentProduct()->orderTxtType())).productCount();
    // An unknown group has no limit (-1); setMaximum would drag the minimum below 0 with it.
    spinBox->setRange(0, std::max(0, maximum));
    // The range must be set first, since a QSpinBox clamps its value: with the default range of 0
    // to 99, a value of 120 would become 99.
    spinBox->setValue(addOnCountPerCopy(theAddOn, theBill));
    spinBox->setMinimumWidth(50);
    connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &RVCalculatorWidget::triggerUpdate);
    registerAddOnControl(spinBox, theAddOn, theExclusiveComboBox);
    return spinBox;
}

QLabel *RVCalculatorWidget::createAddOnPriceLabel(RVProductAddOn *theAddOn, RVAPMBill *theBill)
{
    RVAPMBillPosition *position = theAddOn ? theBill->billPosition(theAddOn) : nullptr;
    if (!position)
        return createPriceLabel(0);
    const int copies = productCount(theBill);
    // Price for one copy: at 250 cents a unit, 6 units for 3 copies give 250 * 2 = 500. With no
    // copies to share the units, the label stays blank.
    return createPriceLabel(copies > 0 ? position->unitPrice() * perCopy(position->unitCount(), copies) : NO_PRICE);
}

QLabel *RVCalculatorWidget::createOtherDeliveryLabel()
{
    return createLabel(RVPriceListDialogAbstractTreeItem::otherDeliveryText(), QStringLiteral("OtherDeliveryHint"));
}

QWidget *RVCalculatorWidget::createHorizontalRow()
{
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *RVCalculatorWidget::createDesignedProductLabel()
{
    return createLabel(tr("Ihr gestaltetes Produkt"));
}

QLabel *RVCalculatorWidget::createProductPriceLabel(RVAPMBill *theBill)
{
    // A package has one price for several items, so a price per copy is replaced by a text.
    if (theBill->billPositions(myConfig.currentProduct()).containsPackage())
        return createLabel(tr("Paketpreis"));
    const int copies = productCount(theBill);
    // An average in whole cents, rounded down: 1000 cents for 3 copies show as 333, so this figure
    // times the copies can fall slightly short of the products price beside it.
    return createPriceLabel(copies > 0 ? perCopy(calculateProductsPrice(theBill), copies) : NO_PRICE);
}

QSpinBox *RVCalculatorWidget::createProductCountSpinBox(RVAPMBill *theBill)
{
    auto *spinBox = new QSpinBox(this);
    const int maximum = RVAPMShippingGroupManager::instance()->maxOrderItems(myConfig.shippingGroupId());
    spinBox->setRange(1, std::max(1, maximum));
    // The lower bound of 1 also applies when productCount() returns 0, so the box then shows 1.
    spinBox->setValue(productCount(theBill));
    spinBox->setMinimumWidth(50);
    connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &RVCalculatorWidget::triggerUpdate);
    // Registering it under the current product is what makes createStatistic() read this box as
    // the number of copies.
    myControlProducts.insert(spinBox, myConfig.currentProduct());
    return spinBox;
}

QLabel *RVCalculatorWidget::createProductsPriceLabel(RVAPMBill *theBill)
{
    return createPriceLabel(calculateProductsPrice(theBill));
}

QLabel *RVCalculatorWidget::createShippingCostLabel()
{
    return createLabel(tr("Versandkosten"));
}

QLabel *RVCalculatorWidget::createShippingPriceLabel(RVAPMBill *theBill)
{
    return createPriceLabel(theBill->transferFee());
}

QLabel *RVCalculatorWidget::createExpressCostLabel()
{
    return createLabel(tr("Expresszuschlag"));
}

QLabel *RVCalculatorWidget::createExpressPriceLabel(RVAPMBill *theBill)
{
    return createPriceLabel(theBill->priceOfExpressFee());
}

QLabel *RVCalculatorWidget::createTotalCostLabel()
{
    return createLabel(tr("Gesamtpreis"), QStringLiteral("CalculatorTotalPriceHintLabel"));
}

QLabel *RVCalculatorWidget::createTotalPriceLabel(RVAPMBill *theBill)
{
    // Taken from the bill, not added up from the rows above.
    return createLabel(formatPrice(theBill->totalFinalCost()), QStringLiteral("CalculatorTotalPriceLabel"));
}
