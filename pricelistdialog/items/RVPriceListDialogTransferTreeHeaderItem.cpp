/*
 * Writes the headings of the shipping cost tree from column 0 on, one for each transfer limit, and
 * announces the column count.
 */
#include "pricelistdialog/items/RVPriceListDialogTransferTreeHeaderItem.h"

#include "apm/prices/RVDiscountLimit.h"

RVPriceListDialogTransferTreeHeaderItem::RVPriceListDialogTransferTreeHeaderItem(const RVPriceListConfig &theConfig)
    : RVPriceListDialogAbstractTreeItem(theConfig)
{
    updateView();
}

void RVPriceListDialogTransferTreeHeaderItem::updateView()
{
    const RVDiscountLimitList limits = transferDiscountLimits();
    int column = 0;
    if (limits.isEmpty()) {
        writeTextToColumn(column++, tr("Preis (in %1)").arg(currencySymbol()));
    }
    for (const RVDiscountLimit &limit : limits) {
        setData(column, Qt::DisplayRole, describeDiscountLimit(limit));
        configureColumnAsHeader(column++);
    }
    // The empty last column is part of the count: two limits fill columns 0 and 1, and 3 is
    // emitted.
    setData(column++, Qt::DisplayRole, QString());
    emit columnCountChanged(column);
    clearSurplusColumns(column, false);
}
