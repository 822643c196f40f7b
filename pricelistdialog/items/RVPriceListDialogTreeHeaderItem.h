#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

/// The header of the product tree: the limit headings, the transfer and shipping-time columns.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogTreeHeaderItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    explicit RVPriceListDialogTreeHeaderItem(const RVPriceListConfig &theConfig);

public slots:
    void updateView() override;
};
