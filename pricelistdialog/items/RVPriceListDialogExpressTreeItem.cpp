/*
 * Draws one express fee with a price for each of its own limits, so its row can be shorter than
 * the header, which follows the longest fee.
 */
#include "pricelistdialog/items/RVPriceListDialogExpressTreeItem.h"

#include "apm/catalogue/RVProductAbstract.h"
#include "apm/prices/RVDiscountLimit.h"

RVPriceListDialogExpressTreeItem::RVPriceListDialogExpressTreeItem(const RVPriceListConfig &theConfig,
                                                                   const RVProductAbstract *theProduct)
    : RVPriceListDialogAbstractTreeItem(theConfig)
    , myProduct(theProduct)
{
    updateView();
}

void RVPriceListDialogExpressTreeItem::updateView()
{
    // Has to come first, since an earlier pass with fewer limits may have shrunk columns that are
    // now filled again.
    resetSizeHints();
    writeTextToColumn(0, myProduct->name().toHtmlEscaped());
    const RVDiscountLimitList limits = sortedLimits(myProduct);
    int column = 1;
    if (limits.isEmpty())
        setRightAligned(column++, otherDeliveryText());
    for (const RVDiscountLimit &limit : limits) {
        QString text = currencyValue(myProduct->priceAtBound(priceKey(), limit), false, false);
        // This is the blank that currencyValue returns for no price.
        if (text == QLatin1String(" ") && column == 1)
            text = otherDeliveryText();
        setRightAligned(column++, text);
    }
    clearSurplusColumns(column, true);
    setExpressIcon(true);
}
