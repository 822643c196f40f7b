/*
 * Collects the lowest prices of the rows below, column by column, and shows them while the group
 * is collapsed. The top-level group walks its children in updateData; a nested group answers those
 * queries from its own children and stores each result in its own table. updateView then just
 * reads the table, so a nested group must draw after the top-level pass. Child rows price with
 * their own configuration copy, which must be current before that pass.
 */
#include "pricelistdialog/items/RVPriceListDialogGroupTreeItem.h"

#include "apm/prices/RVDiscountLimit.h"

#include <algorithm>

RVPriceListDialogGroupTreeItem::RVPriceListDialogGroupTreeItem(const RVPriceListConfig &theConfig,
                                                               RVProductAbstract *theProduct)
    : RVPriceListDialogAbstractTreeItem(theConfig)
    , myProduct(theProduct)
{
}

void RVPriceListDialogGroupTreeItem::clearTables()
{
    myMinPrices.clear();
    for (int i = 0; i < childCount(); ++i) {
        if (auto *group = dynamic_cast<RVPriceListDialogGroupTreeItem *>(child(i)))
            group->clearTables();
    }
}

// Only a shape group runs the pass; it fills its book groups' tables on the way.
void RVPriceListDialogGroupTreeItem::updateData()
{
    // The qualified call is needed because QObject has a parent() as well. A top-level item has no
    // parent item and goes on.
    if (QTreeWidgetItem::parent())
        return;
    // A column that is no longer filled must not keep an old entry.
    clearTables();
    const RVDiscountLimitList limits = discountLimits();
    // The first value creates the entry and later ones can only lower it: 500 and then 300 leave
    // 300.
    const auto lower = [this](int theColumn, int theValue) {
        const auto at = myMinPrices.find(theColumn);
        if (at == myMinPrices.end())
            myMinPrices.insert(theColumn, theValue);
        else
            *at = std::min(*at, theValue);
    };
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->type() != ITEM_TYPE)
            continue;
        auto *row = static_cast<RVPriceListDialogAbstractTreeItem *>(child(i));
        int column = 1;
        for (const RVDiscountLimit &limit : limits) {
            if (limit.discountModel() == DISCOUNT_MODEL_I)
                continue;
            // Passing the real column makes a nested group store its minimum there; leaf rows
            // ignore it.
            const int value = row->minPriceForDiscountLimit(limit, column);
            // A negative value means no price. A 0 is kept here, whereas the transfer prices below
            // must be above 0 to count.
            if (value >= 0)
                lower(column, value);
            ++column;
        }
        if (isTransferModel2Item()) {
            int value = row->minBaseTransferPrice(column);
            if (value > 0)
                lower(column, value);
            ++column;
            value = row->minUnitTransferPrice(column);
            if (value > 0)
                lower(column, value);
        }
    }
}

// Asks each row below through theAsk and returns the smallest answer, or NO_PRICE if there are no
// rows.
template <typename Ask>
int RVPriceListDialogGroupTreeItem::childMinimum(int theColumn, Ask theAsk)
{
    int minimum = NO_PRICE;
    for (int i = 0; i < childCount(); ++i) {
        if (child(i)->type() == ITEM_TYPE)
            minimum = std::min(minimum, theAsk(static_cast<RVPriceListDialogAbstractTreeItem *>(child(i))));
    }
    // The value -1 marks a query passed down from another group, whose result is not stored.
    if (theColumn != -1)
        myMinPrices[theColumn] = minimum;
    return minimum;
}

int RVPriceListDialogGroupTreeItem::minPriceForDiscountLimit(const RVDiscountLimit &theLimit, int theColumn)
{
    return childMinimum(theColumn, [&theLimit](RVPriceListDialogAbstractTreeItem *theRow) {
        return theRow->minPriceForDiscountLimit(theLimit, -1);
    });
}

int RVPriceListDialogGroupTreeItem::minBaseTransferPrice(int theColumn)
{
    return childMinimum(theColumn,
                        [](RVPriceListDialogAbstractTreeItem *theRow) { return theRow->minBaseTransferPrice(-1); });
}

int RVPriceListDialogGroupTreeItem::minUnitTransferPrice(int theColumn)
{
    return childMinimum(theColumn,
                        [](RVPriceListDialogAbstractTreeItem *theRow) { return theRow->minUnitTransferPrice(-1); });
}

void RVPriceListDialogGroupTreeItem::updateView()
{
    const bool expanded = isExpanded();
    // Every price column is written, so no old text outlives a change of the limits.
    const RVDiscountLimitList limits = discountLimits();
    const int limitColumns = int(std::count_if(limits.cbegin(), limits.cend(), [](const RVDiscountLimit &theLimit) {
        return theLimit.discountModel() != DISCOUNT_MODEL_I;
    }));
    // At least one column is kept, matching the delivery hint that product rows write without
    // limits. Two counted limits with transfer model 2 give four price columns, and the shipping
    // time goes to column 5.
    const int priceColumns = std::max(1, limitColumns) + (isTransferModel2Item() ? 2 : 0);
    int last = 1;
    for (int column = 1; column <= priceColumns; ++column) {
        const auto at = myMinPrices.constFind(column);
        QString text;
        // Entries of 0 and NO_PRICE leave the cell empty, as does an expanded group, whose rows
        // show their own prices.
        if (!expanded && at != myMinPrices.constEnd() && *at >= 1 && *at != NO_PRICE)
            text = tr("ab %1").arg(currencyValue(*at, false, false));
        setData(column, Qt::DisplayRole, text);
        last = column;
    }
    ++last;
    if (expanded)
        setData(last, Qt::DisplayRole, QString());
    else
        createShippingTimeColumn(last, myProduct);
    createShippingTimeIcon(myProduct);
    createEmptyColumns(last + 1);
}

// Receives items of other rows too and ignores them. The stored minima are reused, as expanding
// changes no price.
void RVPriceListDialogGroupTreeItem::updateTreeItem(QTreeWidgetItem *theItem)
{
    if (theItem == this)
        updateView();
}
