#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

/// The header of the express fee tree: the headings of the first fee article's limits.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogExpressTreeHeaderItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogExpressTreeHeaderItem(const RVPriceListConfig &theConfig, const RVProductAbstract *theProduct);

signals:
    void columnCountChanged(int theColumnCount);

public slots:
    void updateView() override;

private:
    const RVProductAbstract *const myProduct;
};
