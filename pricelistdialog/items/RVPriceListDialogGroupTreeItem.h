#pragma once

#include "pricelistdialog/items/RVPriceListDialogAbstractTreeItem.h"

#include <QMap>

/// A shape group (no product) or the book group of a photo book: the lowest prices of the rows below, "ab %1" while
/// collapsed.
class RVPRICELISTDIALOG_EXPORT RVPriceListDialogGroupTreeItem : public RVPriceListDialogAbstractTreeItem
{
    Q_OBJECT
public:
    RVPriceListDialogGroupTreeItem(const RVPriceListConfig &theConfig, RVProductAbstract *theProduct);

    int minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int theColumn) override;
    int minBaseTransferPrice(int theColumn) override;
    int minUnitTransferPrice(int theColumn) override;

    /// The lowest price per column, as the shape group's pass left it.
    const QMap<int, int> &minPrices() const { return myMinPrices; }

public slots:
    void updateView() override;
    void updateData() override;
    /// Redraws when theItem is this row (expanded or collapsed).
    void updateTreeItem(QTreeWidgetItem *theItem);

private:
    template <typename Ask>
    int childMinimum(int theColumn, Ask theAsk);
    void clearTables();

    RVProductAbstract *const myProduct;
    QMap<int, int> myMinPrices;
};
