#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

/// The shipping costs of the group's transfer article in transfer model 1.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogTransferTreeItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    explicit RVPriceListDialogTransferTreeItem(const RVPriceListConfig &theConfig);

public slots:
    void updateView() override;
};
