#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

/// One express fee article with its prices at its own limits.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogExpressTreeItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogExpressTreeItem(const RVPriceListConfig &theConfig, const RVProductAbstract *theProduct);

public slots:
    void updateView() override;

private:
    const RVProductAbstract *const myProduct;
};
