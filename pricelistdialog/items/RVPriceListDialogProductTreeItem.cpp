/*
 * Draws an article or add-on with its prices at the shipping group's limits and gives the group
 * row above the figures for its minimum.
 */
#include "pricelistdialog/items/RVPriceListDialogProductTreeItem.h"

#include "apm/catalogue/RVProductAbstract.h"

RVPriceListDialogProductTreeItem::RVPriceListDialogProductTreeItem(const RVPriceListConfig &theConfig,
                                                                   RVProductAbstract *theProduct)
    : RVPriceListDialogAbstractTreeItem(theConfig)
    , myProduct(theProduct)
{
}

// Add-ons never lower a group's minimum.
int RVPriceListDialogProductTreeItem::minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int)
{
    // The answer may be negative when there is no price; the group's pass drops such values.
    return myProduct->isAddOn() ? NO_PRICE : myProduct->priceAtBound(priceKey(), theLimit);
}

int RVPriceListDialogProductTreeItem::minBaseTransferPrice(int)
{
    return myProduct->isAddOn() ? NO_PRICE : myProduct->baseTransferPrice(priceKey());
}

int RVPriceListDialogProductTreeItem::minUnitTransferPrice(int)
{
    return myProduct->isAddOn() ? NO_PRICE : myProduct->unitTransferPrice(priceKey());
}

void RVPriceListDialogProductTreeItem::updateView()
{
    writeTextToColumn(0, myProduct->name().toHtmlEscaped());
    // In this mode the row ends after its name: prices, shipping time and express icon are not
    // written.
    if (showProductNameOnly())
        return;
    // The returned column is where the leftovers of a wider earlier layout begin.
    const int next = writeDiscountLimitsToColumns(1, discountLimits(), priceKey(), myProduct);
    createShippingTimeIcon(myProduct);
    createEmptyColumns(next);
}
