#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

class RVProductAddOn;
class RVProductPagevo;

/// The page package of a photo book; it never lowers the book's lowest price.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogBookPageIncrementTreeItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogBookPageIncrementTreeItem(const RVPriceListConfig &theConfig, RVProductPagevo *theBook,
                                               RVProductAddOn *thePagePackage);

public slots:
    void updateView() override;

private:
    RVProductPagevo *const myProduct;
    RVProductAddOn *const myPagePackage;
};
