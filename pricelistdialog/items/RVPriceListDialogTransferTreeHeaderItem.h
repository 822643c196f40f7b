#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

/// The header of the shipping cost tree: the transfer article's limits from column 0 on.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogTransferTreeHeaderItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    explicit RVPriceListDialogTransferTreeHeaderItem(const RVPriceListConfig &theConfig);

signals:
    void columnCountChanged(int theColumnCount);

public slots:
    void updateView() override;
};
