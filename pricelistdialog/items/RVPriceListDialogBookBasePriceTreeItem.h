/*
 * Declares a leaf row that answers a group's price queries from one book and draws that book's
 * base price.
 */
#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

class RVProductPagevo;

/// The base price of a photo book for its minimum pages.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogBookBasePriceTreeItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogBookBasePriceTreeItem(const RVPriceListConfig &theConfig, RVProductPagevo *theBook);

    int minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int theColumn) override;
    int minBaseTransferPrice(int theColumn) override;
    int minUnitTransferPrice(int theColumn) override;

public slots:
    void updateView() override;

private:
    // Not deleted by this class, and used without a null check, so the book must outlive the row.
    RVProductPagevo *const myProduct;
};
