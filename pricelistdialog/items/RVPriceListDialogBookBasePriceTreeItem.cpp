/*
 * Shows what a photo book costs at its minimum page count and reports the same book prices to the
 * group row above, which looks for the lowest.
 */
#include "pricelistdialog/items/RVPriceListDialogBookBasePriceTreeItem.h"

#include "apm/catalogue/RVProductPagevo.h"
#include "productbase/pages/RVPageOrganizationManager.h"

RVPriceListDialogBookBasePriceTreeItem::RVPriceListDialogBookBasePriceTreeItem(const RVPriceListConfig &theConfig,
                                                                               RVProductPagevo *theBook)
    : RVPriceListDialogAbstractTreeItem(theConfig)
    , myProduct(theBook)
{
}

int RVPriceListDialogBookBasePriceTreeItem::minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int)
{
    return myProduct->priceAtBound(priceKey(), theLimit);
}

int RVPriceListDialogBookBasePriceTreeItem::minBaseTransferPrice(int)
{
    // The column is ignored because this row keeps no table of minima.
    return myProduct->baseTransferPrice(priceKey());
}

int RVPriceListDialogBookBasePriceTreeItem::minUnitTransferPrice(int)
{
    return myProduct->unitTransferPrice(priceKey());
}

void RVPriceListDialogBookBasePriceTreeItem::updateView()
{
    writeTextToColumn(
        0,
        tr("Grundpreis für %1 Seiten").arg(RVPageOrganizationManager::instance()->minPages(myProduct->productType())));
    // The limits come from the shipping group and the prices from the book. The result is the
    // first unused column, from which old text is emptied.
    createEmptyColumns(writeDiscountLimitsToColumns(1, discountLimits(), priceKey(), myProduct));
}
