/*
 * Builds the headings of the express fee tree from the longest limit list among the fees and
 * announces the resulting column count.
 */
#include "pricelistdialog/items/RVPriceListDialogExpressTreeHeaderItem.h"

#include "apm/prices/RVDiscountLimit.h"

RVPriceListDialogExpressTreeHeaderItem::RVPriceListDialogExpressTreeHeaderItem(
    const RVPriceListConfig &theConfig, const QList<RVProductAbstract *> &theFees)
    : RVPriceListDialogAbstractTreeItem(theConfig)
    , myFees(theFees)
{
    // Nothing can be connected to columnCountChanged yet, so this first count reaches no slot.
    updateView();
}

RVDiscountLimitList RVPriceListDialogExpressTreeHeaderItem::longestLimits() const
{
    RVDiscountLimitList longest;
    for (const RVProductAbstract *fee : myFees) {
        const RVDiscountLimitList limits = sortedLimits(fee);
        if (limits.size() > longest.size())
            longest = limits;
    }
    return longest;
}

void RVPriceListDialogExpressTreeHeaderItem::updateView()
{
    setData(0, Qt::DisplayRole, QString());
    configureColumnAsHeader(0);
    const RVDiscountLimitList limits = longestLimits();
    int column = 1;
    if (limits.isEmpty())
        setRightAligned(column++, tr("Preis (in %1)").arg(currencySymbol()));
    for (const RVDiscountLimit &limit : limits)
        setRightAligned(column++, describeDiscountLimit(limit));
    // The closing empty column is counted too: three limits fill columns 1 to 3, column 4 stays
    // empty and 5 is emitted.
    setData(column, Qt::DisplayRole, QString());
    clearSurplusColumns(column + 1, false);
    emit columnCountChanged(column + 1);
}
