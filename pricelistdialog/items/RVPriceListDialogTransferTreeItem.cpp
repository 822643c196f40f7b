/*
 * Writes the transfer article's shipping costs from column 0 on, in the same sorted order that the
 * header uses for its headings.
 */
#include "pricelistdialog/items/RVPriceListDialogTransferTreeItem.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVDiscountLimit.h"

RVPriceListDialogTransferTreeItem::RVPriceListDialogTransferTreeItem(const RVPriceListConfig &theConfig)
    : RVPriceListDialogAbstractTreeItem(theConfig)
{
    updateView();
}

void RVPriceListDialogTransferTreeItem::updateView()
{
    const RVProductAbstract *transfer = transferProduct();
    if (!transfer || transfer->transferModel() != TRANSFER_MODEL_1)
        return;
    int column = 0;
    // Zero is shown as an amount here, so free shipping stays distinct from a missing price, which
    // is blank.
    for (const RVDiscountLimit &limit : sortedLimits(transfer))
        setRightAligned(column++, currencyValue(transfer->priceAtBound(priceKey(), limit), true, false));
    setData(column++, Qt::DisplayRole, QString());
    clearSurplusColumns(column, false);
}
