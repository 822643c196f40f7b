#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

/// The row of an article or add-on: its name and its prices at the group's limits.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogProductTreeItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogProductTreeItem(const RVPriceListConfig &theConfig, RVProductAbstract *theProduct);

    int minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int theColumn) override;
    int minBaseTransferPrice(int theColumn) override;
    int minUnitTransferPrice(int theColumn) override;

public slots:
    void updateView() override;

private:
    RVProductAbstract *const myProduct;
};
