#pragma once

#include "pricelistdialog/config/RVPriceListConfig.h"
#include "rvpricelistdialog_export.h"

#include <QMap>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;
class RVAPMBill;
class RVExclusiveAddOnListModel;
class RVOrderStatistic;
class RVPageCountOrganizationListModel;
class RVProductAbstract;
class RVProductAddOn;
class RVProductAddOnGroup;
class RVProductPagevo;

/*
 * The price of one designed product as a small bill: base price, page packages, add-ons,
 * copies, shipping, express surcharge and total. After each change the controls become an
 * order statistic, the price engine bills it and every row is rebuilt from that bill; the
 * controls themselves carry the user's choices from one rebuild to the next.
 */
class RVPRICELISTDIALOG_EXPORT RVCalculatorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit RVCalculatorWidget(QWidget *theParent = nullptr);
    ~RVCalculatorWidget() override;

    void clear();
    RVOrderStatistic createStatistic() const;
    /// Owned by the caller.
    RVAPMBill *createBill() const;
    void updateUi(RVAPMBill *theBill);

    RVProductAbstract *findProduct(QWidget *theControl) const;
    /// The copies of the current product that theBill prices, package lines counted by the
    /// items they cover; 1 for a product other than a photo product that has no line.
    int productCount(RVAPMBill *theBill) const;
    int calculateProductsPrice(RVAPMBill *theBill);
    int calculatePagePackageCount(QComboBox *theComboBox, RVPageCountOrganizationListModel *theModel) const;
    int indexForPageCount(RVProductPagevo *theProduct, RVProductAddOn *thePagePackage, RVAPMBill *theBill,
                          RVPageCountOrganizationListModel *theModel) const;
    RVProductAddOn *currentAddOnInGroup(RVProductAddOnGroup *theGroup, RVAPMBill *theBill) const;
    int indexForAddOnGroup(RVProductAddOnGroup *theGroup, RVAPMBill *theBill,
                           RVExclusiveAddOnListModel *theModel) const;
    QString formatPrice(int theCents) const;

    int createAddOnRows(RVAPMBill *theBill, int theRow);
    int createNormaleAddOnRows(RVProductAddOnGroup *theGroup, RVAPMBill *theBill, int theRow);
    int createExclusiveAddOnsRow(RVProductAddOnGroup *theGroup, RVAPMBill *theBill, int theRow);
    int createAddOnRow(RVProductAddOn *theAddOn, RVAPMBill *theBill, int theRow, QComboBox *theExclusiveComboBox);

    QLabel *createProductNameLabel();
    QLabel *createPageCountLabel();
    QComboBox *createPageCountComboBox(RVAPMBill *theBill, RVProductAddOn *thePagePackage);
    QLabel *createBasePriceBookLabel();
    QLabel *createBasePriceLabel();
    QLabel *createBasePrice(RVAPMBill *theBill);
    QLabel *createBaseAmountLabel();
    QLabel *createPagePackageLabel();
    QLabel *createPagePackagePrice(RVAPMBill *theBill, RVProductAddOn *thePagePackage);
    QLabel *createPagePackageAmount(RVAPMBill *theBill, RVProductAddOn *thePagePackage);
    QLabel *createPagePackageTotalPrice(RVAPMBill *theBill, RVProductAddOn *thePagePackage);
    QLabel *createAddOnLabel(RVProductAddOn *theAddOn);
    QComboBox *createExclusiveAddOnComboBox(RVProductAddOnGroup *theGroup, RVProductAddOn *theCurrent);
    QLabel *createAddOnUnitPrice(RVProductAddOn *theAddOn, RVAPMBill *theBill);
    QWidget *createAddOnCheckBox(RVProductAddOn *theAddOn, RVAPMBill *theBill, QComboBox *theExclusiveComboBox);
    QWidget *createAddOnSpinBox(RVProductAddOn *theAddOn, RVAPMBill *theBill, QComboBox *theExclusiveComboBox);
    QLabel *createAddOnPriceLabel(RVProductAddOn *theAddOn, RVAPMBill *theBill);
    QLabel *createOtherDeliveryLabel();
    QWidget *createHorizontalRow();
    QLabel *createDesignedProductLabel();
    QLabel *createProductPriceLabel(RVAPMBill *theBill);
    QSpinBox *createProductCountSpinBox(RVAPMBill *theBill);
    QLabel *createProductsPriceLabel(RVAPMBill *theBill);
    QLabel *createShippingCostLabel();
    QLabel *createShippingPriceLabel(RVAPMBill *theBill);
    QLabel *createExpressCostLabel();
    QLabel *createExpressPriceLabel(RVAPMBill *theBill);
    QLabel *createTotalCostLabel();
    QLabel *createTotalPriceLabel(RVAPMBill *theBill);

    /// theValue / theCopies, 0 when there are no copies to share it.
    static int perCopy(int theValue, int theCopies);

public slots:
    void setConfig(const RVPriceListConfig &theConfig);
    void triggerUpdate();
    /// Rebuilds all rows; hides QWidget::update() in this class.
    void update();

private:
    QLabel *createLabel(const QString &theText, const QString &theObjectName = QString());
    QLabel *createPriceLabel(int theCents);
    /// The per-copy count of theAddOn's position, 0 without one.
    int addOnCountPerCopy(RVProductAddOn *theAddOn, RVAPMBill *theBill) const;
    void registerAddOnControl(QWidget *theControl, RVProductAddOn *theAddOn, QComboBox *theExclusiveComboBox);

    QGridLayout *myLayout;
    RVPriceListConfig myConfig;
    QMap<QWidget *, RVProductAbstract *> myControlProducts;
    QMap<QWidget *, QComboBox *> myExclusiveComboBoxes;
};
