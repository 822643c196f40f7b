#pragma once

#include "apm/prices/RVDiscountLimitList.h"
#include "pricelistdialog/config/RVPriceListConfig.h"
#include "rvpricelistdialog_export.h"

#include <QObject>
#include <QTreeWidgetItem>

#include <limits>

class RVDiscountLimit;
class RVProductAbstract;

/*
 * A row of the price list trees: a QObject that takes the page's configuration signals and
 * a QTreeWidgetItem that the tree owns. Each row keeps its own configuration copy and
 * writes its columns from the price engine when a new one reaches it.
 *
 * Cells are HTML (the item delegate draws them so): names and amounts are escaped, only the
 * rows' own markup is rich text.
 */
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogAbstractTreeItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    static constexpr int ITEM_TYPE = QTreeWidgetItem::UserType + 1;
    /// No price, when the lowest price is sought.
    static constexpr int NO_PRICE = std::numeric_limits<int>::max();

    explicit RVPriceListDialogAbstractTreeItem(const RVPriceListConfig &theConfig);
    ~RVPriceListDialogAbstractTreeItem() override;

    virtual int minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int theColumn);
    virtual int minBaseTransferPrice(int theColumn);
    virtual int minUnitTransferPrice(int theColumn);

    static QString otherDeliveryText();

    const RVPriceListConfig &config() const { return myConfig; }

public slots:
    void updateItem(const RVPriceListConfig &theConfig);
    virtual void updateView() = 0;
    virtual void updateData();

protected:
    RVAPMPriceKey priceKey() const { return myConfig.priceKey(); }
    bool showProductNameOnly() const { return myConfig.showProductsOnly(); }
    bool showShippingTimes() const { return myConfig.showShippingTimes(); }
    RVExpressType expressType() const { return myConfig.expressType(); }
    RVTransferModel transferModel() const { return myConfig.transferModel(); }
    bool isTransferModel2Item() const { return myConfig.transferModel() == TRANSFER_MODEL_2; }
    bool showSecondCurrency() const { return myConfig.showSecondCurrency(); }
    RVOrderSource orderSource() const { return myConfig.orderSource(); }
    int shippingGroupId() const { return myConfig.shippingGroupId(); }

    RVProductAbstract *transferProduct() const;
    RVDiscountLimitList discountLimits() const;
    RVDiscountLimitList transferDiscountLimits() const;
    /// theProduct's limits for the price key, sorted.
    RVDiscountLimitList sortedLimits(const RVProductAbstract *theProduct) const;

    /// The plain currency symbol of the shown currency, escaped for a cell.
    QString currencySymbol() const;
    /// The amount, or the blank " " for no price (below 0, or 0 unless theShowZero); escaped.
    QString currencyValue(int theCents, bool theShowZero, bool theWithSymbol) const;
    QString describeDiscountLimit(const RVDiscountLimit &theLimit) const;
    int writeDiscountLimitsToColumns(int theFirstColumn, const RVDiscountLimitList &theLimits,
                                     const RVAPMPriceKey &theKey, const RVProductAbstract *theProduct);
    void createShippingTimeColumn(int theColumn, const RVProductAbstract *theProduct);
    void createShippingTimeIcon(const RVProductAbstract *theProduct);
    bool hasValidExpressCost(const RVProductAbstract *theProduct, const RVExpressType &theExpressType) const;
    void createEmptyColumns(int theFirstColumn);
    /// Empties the columns from theFirstColumn to the row's own last one; with theZeroSize
    /// they take no room either.
    void clearSurplusColumns(int theFirstColumn, bool theZeroSize);
    /// Gives the columns that an earlier configuration shrank their size back.
    void resetSizeHints();
    void writeTextToColumn(int theColumn, const QString &theText);
    void writePriceToColumn(int theColumn, int theCents);
    void configureColumnAsHeader(int theColumn);
    void setRightAligned(int theColumn, const QString &theText);
    void setExpressIcon(bool theShown);

private:
    RVPriceListConfig myConfig;
};
