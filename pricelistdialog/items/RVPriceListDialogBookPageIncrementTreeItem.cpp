/*
 * Draws the price of additional pages for a photo book, taking the page counts from the book's
 * product type and the prices from a separate page package.
 */
#include "pricelistdialog/items/RVPriceListDialogBookPageIncrementTreeItem.h"

#include "apm/addons/RVProductAddOn.h"
#include "apm/catalogue/RVProductPagevo.h"
#include "productbase/pages/RVPageOrganizationManager.h"

RVPriceListDialogBookPageIncrementTreeItem::RVPriceListDialogBookPageIncrementTreeItem(
    const RVPriceListConfig &theConfig, RVProductPagevo *theBook, RVProductAddOn *thePagePackage)
    : RVPriceListDialogAbstractTreeItem(theConfig)
    , myProduct(theBook)
    , myPagePackage(thePagePackage)
{
}

void RVPriceListDialogBookPageIncrementTreeItem::updateView()
{
    RVPageOrganizationManager *pages = RVPageOrganizationManager::instance();
    writeTextToColumn(0,
                      tr("Weitere %1 Seiten (max %2 Seiten)")
                          .arg(pages->pageIncrement(myProduct->productType()))
                          .arg(pages->maxPages(myProduct->productType())));
    // Passing the package and not the book makes the offer price, transfer prices and shipping
    // time come from the package too.
    createEmptyColumns(writeDiscountLimitsToColumns(1, discountLimits(), priceKey(), myPagePackage));
}
