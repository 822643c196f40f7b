/*
 * Rebuilds the header row of the price tree from the configuration. A running column index walks
 * over the headings, so a part that is left out gives its column to the next one; whatever lies
 * beyond the last column written is cleared.
 */
#include "pricelistdialog/items/RVPriceListDialogTreeHeaderItem.h"

#include "apm/prices/RVDiscountLimit.h"

RVPriceListDialogTreeHeaderItem::RVPriceListDialogTreeHeaderItem(const RVPriceListConfig &theConfig)
    : RVPriceListDialogAbstractTreeItem(theConfig)
{
    updateView();
}

void RVPriceListDialogTreeHeaderItem::updateView()
{
    resetSizeHints();
    writeTextToColumn(0, tr("Produkt"));
    int column = 1;
    if (!showProductNameOnly()) {
        const RVDiscountLimitList limits = discountLimits();
        if (limits.isEmpty()) {
            setRightAligned(column++, tr("Preis (in %1)").arg(currencySymbol()));
        } else {
            for (const RVDiscountLimit &limit : limits) {
                if (limit.discountModel() != DISCOUNT_MODEL_I)
                    setRightAligned(column++, describeDiscountLimit(limit));
            }
        }
        if (isTransferModel2Item()) {
            setRightAligned(column, tr("Versandkosten*"));
            setData(column, Qt::ToolTipRole,
                    tr("Versandkosten beinhalten Versand & Verpackung (in %1)").arg(currencySymbol()));
            setRightAligned(column + 1, tr("Mengenzuschlag**"));
            setData(column + 1, Qt::ToolTipRole,
                    tr("Mengenzuschlag für jeden weiteren Artikel (in %1)").arg(currencySymbol()));
            column += 2;
        }
        if (showShippingTimes())
            setRightAligned(column++, tr("Lieferzeit"));
        // An empty closing column still counts, so clearSurplusColumns() starts behind it.
        setData(column++, Qt::DisplayRole, QString());
    }
    // Columns of an earlier configuration take no room.
    clearSurplusColumns(column, true);
}
